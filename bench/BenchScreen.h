// The screen a drawing benchmark draws to without starting the game: the bench window at the
// game's screen size with a graphics context on the renderer's screen image, and when opened on a
// data folder the game's resource manager reading that folder's "resources.xml".
#pragma once

#include <memory>

#include "bench/BenchDataFolder.h"
#include "bench/BenchWindow.h"
#include "effects/TarvCommon.h"
#include "effects/TarvResourceManager.h"
#include "framework/Common.h"
#include "framework/Graphics.h"
#include "framework/PakInterface.h"

namespace TarvonBench
{

class Screen
{
public:
	Screen() = default;
	Screen(const Screen&) = delete;
	Screen& operator=(const Screen&) = delete;

	// False with the failing step printed.
	bool Open()
	{
		if (!mWindow.Open(kTarvScreenWidth, kTarvScreenHeight))
			return false;
		mGraphics = std::make_unique<Vorla::Graphics>(mWindow.Renderer().GetScreenImage());
		return true;
	}

	// Opens the screen with theData's "res" as the resource folder and its "save" as the per-user
	// folder, and the game's resource manager in place of the framework's.
	bool Open(const DataFolder& theData)
	{
		if (!Open())
			return false;
		mOnData = true;
		Vorla::SetResourceFolder(theData.File("res"));
		Vorla::SetAppDataFolder(theData.File("save"));
		gPakInterface->RefreshModResourceDir();
		delete mWindow.App()->mResourceManager;
		mManager = new TarvResourceManager(mWindow.App());
		mWindow.App()->mResourceManager = mManager;
		if (!mManager->ParseResourcesFile("resources.xml"))
			return BenchWindow::Fail("resource list");
		return true;
	}

	~Screen()
	{
		mGraphics.reset();
		if (!mOnData)
			return;
		delete mManager;
		if (mWindow.App() != nullptr)
			mWindow.App()->mResourceManager = nullptr;
		Vorla::SetResourceFolder("");
		Vorla::SetAppDataFolder("");
	}

	Vorla::VorlaAppBase* App() { return mWindow.App(); }
	Vorla::GLInterface& Renderer() { return mWindow.Renderer(); }
	Vorla::Graphics* Context() { return mGraphics.get(); }
	// Waits until the driver has drawn everything sent so far.
	void Finish() { BenchWindow::Finish(); }

private:
	BenchWindow mWindow;
	bool mOnData = false;
	TarvResourceManager* mManager = nullptr;
	std::unique_ptr<Vorla::Graphics> mGraphics;
};

} // namespace TarvonBench
