// The main-menu fixture: the game application without a window, a real effect system with a
// small menu animation and zombie hand written to a temporary resource folder (tracks at known
// places), memory images in the image variables the menu reads, every sound variable set to its
// id + 1 and played into a recording sound manager, and helpers that build the menu, step it and
// read what it did.
#pragma once
#include "effects/Reanimator.h"
#include "game/VoveApp.h"
#include "game/widget/GameSelector.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorla
{
class MemoryImage;
}

class PlayerInfo;

namespace TarvonTest
{

// Where the test animation puts its tracks (every frame alike).
constexpr float kBgRightX = 10.75f;
constexpr float kBgRightY = 20.25f;
constexpr float kBgLeftX = 3.0f;
constexpr float kBgLeftY = 4.0f;
// Frames of "anim_open"; at rate 30 and 10 fps of definition time it ends after this many updates.
constexpr int kOpenUpdates = 10;

// The game application whose immediate redraw only notes what was up when it was asked for,
// and which notes every dialog opened and answers it at once (with its first button unless the
// test chose another answer), so that modal waits end after one step.
class MenuTestApp : public VoveApp
{
public:
	struct OpenedDialog
	{
		int mId;
		std::string mHeader;
		std::string mLines;
	};

	int mDrawDirtyCalls = 0;
	bool mLoadingDialogAtDraw = false;
	// The answer every dialog gets (its first button by default).
	int mAnswer = 1000;
	std::vector<OpenedDialog> mOpened;

	bool DrawDirtyStuff() override;
	Vorla::Dialog* DoDialog(int theDialogId, bool isModal, const std::string& theDialogHeader,
		const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode) override;
	using VoveApp::AddDialog;
	void AddDialog(int theDialogId, Vorla::Dialog* theDialog) override;
	// The ids of the dialogs opened, in order.
	std::vector<int> OpenedIds() const;
};

class GameSelectorTest : public TempDirTest
{
protected:
	void SetUp() override;
	void TearDown() override;

	// Loads the stand-in particle effects (the trophy's sparkle).
	void LoadParticles();
	// A profile of that name, made current.
	PlayerInfo* AddPlayer(const std::string& theName = "Ann", int theLevel = 1);
	GameSelector* MakeMenu();
	// Updates the widget tree (the menu and its buttons) theCount times.
	void Step(int theCount = 1);
	// Steps until the opening has ended (sign state past 0).
	void FinishOpening();
	Reanimation* Picture();
	Reanimation* Reanim(uint32_t theId);
	// The sound ids played since the last call (the id a sound variable holds is its id + 1).
	std::vector<int64_t> TakeSounds();
	static int64_t SoundId(int64_t theVariable) { return theVariable; }
	// The menu's button of that id.
	NewVoveButton* Button(int theId);
	std::vector<NewVoveButton*> AllButtons();

	ManualClock mClock { 1000 };
	LogCapture mLogs;
	RecordingSystemUI mUI;
	std::vector<std::string> mSoundLog;
	std::unique_ptr<MenuTestApp> mApp;
	GameSelector* mMenu = nullptr;
	std::vector<std::unique_ptr<Vorla::MemoryImage>> mImages;
};

} // namespace TarvonTest
