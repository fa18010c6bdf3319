// Shared pieces of the dialog tests: the game application constructed without a window, its
// per-user folder in a temporary folder, every image and font variable filled with a small
// stand-in (a 20 x 20 image, a font of fixed metrics) so that dialogs can size and lay out,
// an application that records the button ids it routes, and helpers for the board and profiles.
#pragma once
#include "framework/Common.h"
#include "framework/Dialog.h"
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/VoveDialog.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TempDir.h"
#include "tests/support/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{

// Fills every image and font variable that is still null, and empties them again afterwards.
class StandInResourceVariables
{
public:
	StandInResourceVariables()
	{
		mImage.Create(20, 20);
#define RESOURCE_FILL_Image(theName)                                                                                   \
	if (Vorla::theName == nullptr)                                                                                     \
		Vorla::theName = &mImage;
#define RESOURCE_FILL_Font(theName)                                                                                    \
	if (Vorla::theName == nullptr)                                                                                     \
		Vorla::theName = &mFont;
#define RESOURCE_FILL_Sound(theName)
#define RESOURCE_ID(theName, theKind, theGroup) RESOURCE_FILL_##theKind(theName)
#include "game/ResourceIdList.h"
#undef RESOURCE_FILL_Image
#undef RESOURCE_FILL_Font
#undef RESOURCE_FILL_Sound
	}
	~StandInResourceVariables()
	{
#define RESOURCE_CLEAR_Image(theName)                                                                                  \
	if (Vorla::theName == &mImage)                                                                                     \
		Vorla::theName = nullptr;
#define RESOURCE_CLEAR_Font(theName)                                                                                   \
	if (Vorla::theName == &mFont)                                                                                      \
		Vorla::theName = nullptr;
#define RESOURCE_CLEAR_Sound(theName)
#define RESOURCE_ID(theName, theKind, theGroup) RESOURCE_CLEAR_##theKind(theName)
#include "game/ResourceIdList.h"
#undef RESOURCE_CLEAR_Image
#undef RESOURCE_CLEAR_Font
#undef RESOURCE_CLEAR_Sound
	}
	StandInResourceVariables(const StandInResourceVariables&) = delete;
	StandInResourceVariables& operator=(const StandInResourceVariables&) = delete;

	Vorla::MemoryImage mImage;
	FixedFont mFont;
};

// The game application that writes every routed button id into mRouted before routing it.
class RoutingVoveApp : public VoveApp
{
public:
	std::vector<int> mRouted;
	// Run inside every frame's update, before the game's update (1-based update number).
	std::function<void(uint32_t)> mOnUpdate;

	void ButtonDepress(int theId) override
	{
		mRouted.push_back(theId);
		VoveApp::ButtonDepress(theId);
	}
	void UpdateFrames() override
	{
		if (mOnUpdate)
			mOnUpdate(mUpdateCount + 1);
		VoveApp::UpdateFrames();
	}
};

class DialogHubTest : public TempDirTest
{
protected:
	DialogHubTest()
	{
		Vorla::SetAppDataFolder(mTemp.File("user"));
		Vorla::MkDir(Vorla::GetAppDataPath("userdata"));
		mApp = std::make_unique<RoutingVoveApp>();
		gVoveApp = mApp.get();
		Vorla::TRect<int> aGame(0, 0, 800, 600);
		mApp->mWidgetManager->Resize(aGame, aGame);
	}
	~DialogHubTest() override
	{
		mApp->mOnUpdate = nullptr;
		RemoveBoard();
		for (int anId = 0; anId < 100; anId++)
			mApp->Vorla::VorlaAppBase::KillDialog(anId);
		mApp->ProcessSafeDeleteList();
		for (Vorla::Widget* aWidget :
			std::vector<Vorla::Widget*>(mApp->mWidgetManager->mWidgets.begin(), mApp->mWidgetManager->mWidgets.end()))
			mApp->mWidgetManager->RemoveWidget(aWidget);
		mApp.reset();
		Vorla::SetAppDataFolder("");
	}

	RoutingVoveApp& App() { return *mApp; }
	Vorla::WidgetManager& WM() { return *mApp->mWidgetManager; }

	// A board of the application, in the widget manager.
	Board* AddBoard()
	{
		Board* aBoard = new Board(mApp.get());
		aBoard->Resize(0, 0, 800, 600);
		mApp->board = aBoard;
		WM().AddWidget(aBoard);
		return aBoard;
	}
	void RemoveBoard()
	{
		if (mApp->board == nullptr)
			return;
		WM().RemoveWidget(mApp->board);
		delete mApp->board;
		mApp->board = nullptr;
	}

	// A plain game dialog added to the registry under theId.
	VoveDialog* AddPlainDialog(int theId, bool isModal = true)
	{
		VoveDialog* aDialog = new VoveDialog(mApp.get(), theId, isModal, "", "", "", Vorla::DIALOG_MODE_NONE);
		mApp->AddDialog(theId, aDialog);
		return aDialog;
	}

	// Profiles written to disk through the application's manager, in the given order.
	void AddProfiles(const std::vector<std::string>& theNames)
	{
		for (const std::string& aName : theNames)
		{
			PlayerInfo* aPlayer = mApp->profileMgr->AddProfile(aName);
			ASSERT_NE(aPlayer, nullptr) << aName;
			aPlayer->SaveDetails();
		}
		mApp->profileMgr->Save();
	}
	PlayerInfo* Profile(const std::string& theName)
	{
		auto anIt = mApp->profileMgr->profiles.find(theName);
		return anIt == mApp->profileMgr->profiles.end() ? nullptr : &anIt->second;
	}

	template <typename T>
	T* DialogAs(int theId)
	{
		return dynamic_cast<T*>(mApp->GetDialog(theId));
	}

	// The ids of the open dialogs, in the order they were opened.
	std::vector<int> OpenDialogs() const
	{
		std::vector<int> anIds;
		for (Vorla::Dialog* aDialog : mApp->mDialogList)
			anIds.push_back(aDialog->mId);
		return anIds;
	}

	ManualClock mClock{1000};
	LogCapture mLogs;
	StandInResourceVariables mResources;
	std::unique_ptr<RoutingVoveApp> mApp;
};

} // namespace TarvonTest
