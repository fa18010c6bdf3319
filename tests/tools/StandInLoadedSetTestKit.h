// A stand-in set's package read through the game's own file layer and resource manager under an
// application that makes no window, for the tests that load the set as the loading thread does:
// its resource list parsed, its definitions and pictures found by name, pictures drawn into
// memory images by the software triangle fillers.
#pragma once
#include "effects/Reanimator.h"
#include "effects/TarvCommonHost.h"
#include "effects/TarvParticle.h"
#include "effects/TarvResourceManager.h"
#include "effects/Trail.h"
#include "effects/raster/TarvSWTri.h"
#include "framework/Common.h"
#include "framework/PakInterface.h"
#include "framework/VorlaApp.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/ButtonlessApp.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TarvonTest
{

// The names of a table cell that lists several, space-separated ("anim_idle anim_face").
inline std::vector<std::string> Words(std::string_view theText)
{
	std::vector<std::string> aList;
	for (std::string_view aRest = theText; !aRest.empty();)
	{
		const size_t anEnd = std::min(aRest.find(' '), aRest.size());
		if (anEnd > 0)
			aList.emplace_back(aRest.substr(0, anEnd));
		aRest.remove_prefix(std::min(anEnd + 1, aRest.size()));
	}
	return aList;
}

// An application object that makes no window and keeps its error boxes.
class WindowlessApp final : public ButtonlessApp<Vorla::VorlaApp>
{
public:
	std::vector<std::string> mPopups;

	void MakeWindow() override {}
	void Popup(const std::string& theText) override { mPopups.push_back(theText); }
};

class StandInLoadedSetTest : public TempDirTest
{
protected:
	// A file layer of the test's own: the package it adds goes with the test.
	PakInterface mPak;
	ScopedSwap<PakInterface*> mPakSwap { gPakInterface, &mPak };

	// The set whose main.pak lies in theFolder as the resource folder, the test's own folder as
	// the user's, and the set's resource list parsed.
	void LoadSet(const std::string& theFolder)
	{
		Vorla::MkDir(mTemp.File("user"));
		mApp = std::make_unique<WindowlessApp>();
		mApp->mResourceDir = theFolder;
		Vorla::SetResourceFolder(mApp->mResourceDir);
		Vorla::SetAppDataFolder(mTemp.File("user"));
		gPakInterface->RefreshModResourceDir();
		ASSERT_TRUE(gPakInterface->AddPakFile(Vorla::GetResourcePath("main.pak")));
		delete mApp->mResourceManager;
		mManager = new TarvResourceManager(mApp.get());
		mApp->mResourceManager = mManager;
		ASSERT_TRUE(mManager->ParseResourcesFile("properties/resources.xml")) << mManager->GetErrorText();
		Tarv_SWTri_AddAllDrawTriFuncs();
	}

	void TearDown() override
	{
		ReanimatorFreeDefinitions();
		TarvParticleFreeDefinitions();
		TrailFreeDefinitions();
		TarvSetHostHooks({});
		delete mManager;
		if (mApp != nullptr)
			mApp->mResourceManager = nullptr;
		mApp.reset();
		Vorla::SetResourceFolder("");
		Vorla::SetAppDataFolder("");
	}

	LogCapture mLogs;
	std::unique_ptr<WindowlessApp> mApp;
	TarvResourceManager* mManager = nullptr;
};

} // namespace TarvonTest
