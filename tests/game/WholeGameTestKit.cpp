// The whole-game fixture: bounded main-loop steps, a player's ways through the screens, and the
// screen read back.
#include "tests/game/WholeGameTestKit.h"

#include "framework/ButtonWidget.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveMower.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/AwardScreen.h"
#include "framework/GLFunctions.h"
#include "game/widget/GameButton.h"
#include "game/widget/DifficultyDialog.h"
#include "game/widget/ExtraOptionsDialog.h"
#include "game/widget/GameSelector.h"
#include "game/widget/NewOptionsDialog.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/TitleScreen.h"
#include "game/widget/VoveDialog.h"
#include "game/widget/ChallengeScreen.h"
#include "tests/game/StandInSetTestKit.h"
#include "effects/TarvStringFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

namespace TarvonTest
{

namespace fs = std::filesystem;

namespace
{

// The entries UnrasterizedFrames replaced, and the framebuffer bound through it.
PFNGLBINDFRAMEBUFFERPROC gRealBindFramebuffer = nullptr;
PFNGLCLEARPROC gRealClear = nullptr;
PFNGLDRAWARRAYSPROC gRealDrawArrays = nullptr;
PFNGLDRAWELEMENTSPROC gRealDrawElements = nullptr;
// Zero is the window's own framebuffer, so a nonzero value means that drawing goes offscreen.
GLuint gBoundFramebuffer = 0;
// The depth of nested scopes. The outermost one replaces the GL entries and puts them back.
int gUnrasterizedScopes = 0;

// The binding is noted before the call is passed on, because the wrappers below decide by it
// whether to draw.
void BindFramebufferWatched(GLenum theTarget, GLuint theFramebuffer)
{
	gBoundFramebuffer = theFramebuffer;
	gRealBindFramebuffer(theTarget, theFramebuffer);
}

// Clears of the window are dropped, while those of an offscreen framebuffer go through, so that
// what is rendered there stays right for frames drawn after the scope. The two draw wrappers keep
// the same rule.
void ClearOffscreenOnly(GLbitfield theMask)
{
	if (gBoundFramebuffer != 0)
		gRealClear(theMask);
}

void DrawArraysOffscreenOnly(GLenum theMode, GLint theFirst, GLsizei theCount)
{
	if (gBoundFramebuffer != 0)
		gRealDrawArrays(theMode, theFirst, theCount);
}

void DrawElementsOffscreenOnly(GLenum theMode, GLsizei theCount, GLenum theType, const void* theIndices)
{
	if (gBoundFramebuffer != 0)
		gRealDrawElements(theMode, theCount, theType, theIndices);
}

} // namespace

// The GL entries must be loaded and the context current before a scope begins, since the binding
// is queried at once and the present entries are the ones put back at the end.
UnrasterizedFrames::UnrasterizedFrames()
{
	// A scope within another leaves the outer one's entries in place.
	if (gUnrasterizedScopes++ > 0)
		return;
	// The watcher sees only later binds, so the framebuffer bound at this moment has to be asked
	// for. Without this, a scope begun during offscreen work would take its draws for the
	// window's.
	GLint aBound = 0;
	Vorla::gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &aBound);
	gBoundFramebuffer = GLuint(aBound);
	// NOTE: without framebuffer objects every draw goes to the window.
	gRealBindFramebuffer = Vorla::gGL.BindFramebuffer;
	if (gRealBindFramebuffer != nullptr)
		Vorla::gGL.BindFramebuffer = &BindFramebufferWatched;
	gRealClear = std::exchange(Vorla::gGL.Clear, &ClearOffscreenOnly);
	gRealDrawArrays = std::exchange(Vorla::gGL.DrawArrays, &DrawArraysOffscreenOnly);
	gRealDrawElements = std::exchange(Vorla::gGL.DrawElements, &DrawElementsOffscreenOnly);
}

// With two nested scopes the count goes 2, 1, 0: the inner end returns early and the outer one
// restores the entries. A bind entry that was null is put back as null.
UnrasterizedFrames::~UnrasterizedFrames()
{
	if (--gUnrasterizedScopes > 0)
		return;
	Vorla::gGL.BindFramebuffer = gRealBindFramebuffer;
	Vorla::gGL.Clear = gRealClear;
	Vorla::gGL.DrawArrays = gRealDrawArrays;
	Vorla::gGL.DrawElements = gRealDrawElements;
}

// Init's outcome is read from mShutdown: an application that is already shutting down after it did
// not start.
testing::AssertionResult WholeGameTest::StartGame()
{
	MakeApp().Init();
	if (mApp->mShutdown)
		return testing::AssertionFailure() << "the game did not start";
	return testing::AssertionSuccess();
}

// theDone runs before each step and once after the last, so up to theMaxSteps + 1 times. It may
// therefore also record what it sees along the way, as LeftToTheZombies does with the mowers.
testing::AssertionResult WholeGameTest::StepUntil(const std::function<bool()>& theDone, int theMaxSteps,
	std::string_view theWhat)
{
	for (int aStep = 0; aStep < theMaxSteps; aStep++)
	{
		if (theDone())
			return testing::AssertionSuccess();
		if (!StepOnce())
			return testing::AssertionFailure() << "the main loop ended while waiting for " << theWhat;
	}
	if (theDone())
		return testing::AssertionSuccess();
	return testing::AssertionFailure() << "no " << theWhat << " after " << theMaxSteps << " main-loop steps";
}

// The window gets no clears or draws during the wait, so a test that reads the screen afterwards
// needs a new frame first. The scope ends on return, whether or not the condition was met.
testing::AssertionResult WholeGameTest::PlayUntil(const std::function<bool()>& theDone, int theMaxSteps,
	std::string_view theWhat)
{
	UnrasterizedFrames aFramesUnseen;
	return StepUntil(theDone, theMaxSteps, theWhat);
}

// Each round waits up to 300 steps and then clicks the middle of the screen, to move on whatever
// waits for the player. The board has to exist already: a missing one after a round ends the wait
// as a failure. With 200 rounds the bound is 60000 steps.
testing::AssertionResult WholeGameTest::PlayUntilInPlay(std::string_view theWhat)
{
	for (int aTry = 0; aTry < 200; aTry++)
	{
		if (PlayUntil([&] { return mApp->gameScene == APP_SCENE_PLAYING; }, 300, theWhat))
			return testing::AssertionSuccess();
		if (mApp->board == nullptr)
			return testing::AssertionFailure() << "the board went before " << theWhat;
		PushClick(400, 300);
	}
	return testing::AssertionFailure() << "no " << theWhat;
}

// The target is relative to the present count, so calls can follow one another without
// bookkeeping. One update may take up to 203 steps before the wait fails, which leaves room for
// queued events and draws.
testing::AssertionResult WholeGameTest::RunUpdates(uint32_t theCount)
{
	const uint32_t anEnd = mApp->mUpdateCount + theCount;
	// A step runs at most one update; the others handle an event or draw.
	return StepUntil([&] { return mApp->mUpdateCount >= anEnd; }, int(theCount) * 3 + 200,
		std::to_string(theCount) + " updates");
}

// The limit is in game updates, not in main-loop steps, and the condition is looked at between
// updates. A loop that ends or stalls is reported with RunUpdates' own message.
testing::AssertionResult WholeGameTest::UpdateUntil(const std::function<bool()>& theDone, int theMaxUpdates,
	std::string_view theWhat)
{
	for (int i = 0; i < theMaxUpdates; i++)
	{
		if (theDone())
			return testing::AssertionSuccess();
		if (testing::AssertionResult aStep = RunUpdates(1); !aStep)
			return aStep;
	}
	return testing::AssertionFailure() << theWhat << " not within " << theMaxUpdates << " updates";
}

// Rows are searched from the top and each from the left in steps of 3, so the result is the
// highest hit and, within its row, the leftmost. An object narrower than the step can be missed.
// With no hit both coordinates are -1, which callers have to test before clicking.
Vorla::TPoint<int> WholeGameTest::PointOfObject(Board& theBoard, GameObjectType theType)
{
	for (int y = 0; y < 600; y += 3)
	{
		for (int x = 0; x < 800; x += 3)
		{
			HitResult aHit;
			if (theBoard.MouseHitTest(x, y, &aHit) && aHit.objectType == theType)
				return { x, y };
		}
	}
	return { -1, -1 };
}

// One entry per living zombie: type, health, x, row and phase. A zombie of type 0 with health 270
// at x 612.4 in row 2 and phase 1 reads "0:270@612/2 1". With none alive the text is just the
// first word.
std::string WholeGameTest::Zombies(Board& theBoard)
{
	std::string aText = "zombies";
	for (Ririra& aRirira : theBoard.zombies)
		if (!aRirira.dead)
			aText += " " + std::to_string(aRirira.ririraType) + ":" + std::to_string(aRirira.bodyHealth) + "@" +
				std::to_string(int(aRirira.posX)) + "/" + std::to_string(aRirira.row) + " " +
				std::to_string(aRirira.phase);
	return aText;
}

// Pixels past the end of the shorter picture are not counted, and an empty picture gives 0. A zero
// therefore means equal pictures only when both have the same size.
int WholeGameTest::DifferingPixels(const std::vector<uint32_t>& theOne, const std::vector<uint32_t>& theOther)
{
	int aCount = 0;
	for (size_t i = 0; i < theOne.size() && i < theOther.size(); i++)
		aCount += theOne[i] != theOther[i] ? 1 : 0;
	return aCount;
}

// Draws outside the main loop: neither the clock nor the update count is moved here, so the game's
// state stays as it was for the pixels read next.
void WholeGameTest::Redraw()
{
	mApp->mWidgetManager->MarkAllDirty();
	mApp->mWidgetManager->DrawScreen();
}

// theScreen may be null when the caller wants the frames kept on the window but not their pixels;
// a local buffer takes them then.
testing::AssertionResult WholeGameTest::ShowPresentedScreen(std::vector<uint32_t>* theScreen)
{
	std::vector<uint32_t> aScreen;
	return PresentedFrame(kPresentedFramesPerReading, true, theScreen != nullptr ? theScreen : &aScreen);
}

// Unlike ShowPresentedScreen this needs a buffer from the caller, and the frames are not kept on
// the window.
testing::AssertionResult WholeGameTest::PresentedScreen(int theFrames, std::vector<uint32_t>* theScreen)
{
	return PresentedFrame(theFrames, false, theScreen);
}

// Frames are awaited one at a time, so each has its own bound of 2000 steps and a failure names
// the frame that did not come. On failure theScreen is left as it was.
testing::AssertionResult WholeGameTest::PresentedFrame(int theFrames, bool theKeep, std::vector<uint32_t>* theScreen)
{
	PresentedFrames aFrames;
	if (theKeep)
		aFrames.KeepOnWindow(theFrames);
	for (int aFrame = 1; aFrame <= theFrames; aFrame++)
		if (auto aResult = StepUntil([&] { return aFrames.Count() >= aFrame; }, 2000,
				"frame " + std::to_string(aFrame) + " presented");
			!aResult)
			return aResult;
	*theScreen = aFrames.Last();
	return testing::AssertionSuccess();
}

int WholeGameTest::FillPixels(const Vorla::TRect<int>& theRect, const char* theImage)
{
	return FillPixels(theRect.mX, theRect.mY, theRect.mWidth, theRect.mHeight, theImage);
}

// The application must have been started. The steps depend on each other: the focus event, the
// start of loading, its end, the title screen's notice of that end, and only then the click, which
// would be lost if it came sooner.
testing::AssertionResult WholeGameTest::ReachMainMenu()
{
	PushWindowFocus();
	// The title screen starts the loading thread once it has been drawn.
	if (auto aResult = StepUntil([&] { return mApp->mLoadingThreadStarted.load(); }, 2000, "the loading thread");
		!aResult)
		return aResult;
	// Loading runs on a real thread while the steps run on the manual clock, so a count of steps
	// could not bound it. Waiting for the thread here keeps the next bound independent of the
	// machine's speed.
	mApp->WaitForLoadingThread();
	if (auto aResult = StepUntil([&] { return mApp->titleScreen != nullptr && mApp->titleScreen->loadingComplete; },
			2000, "the title screen's notice of the loaded game");
		!aResult)
		return aResult;
	// A click anywhere on the title screen, which takes it once loading is complete.
	PushClick(400, 300);
	return StepUntil([&] { return mApp->gameScene == APP_SCENE_GAME_SELECTOR && mApp->gameSelector != nullptr; }, 2000,
		"the main menu");
}

// Makes theName the current player as if from an earlier session. An existing profile of that name
// is taken up and edited, so what theEdit leaves alone keeps its old value.
testing::AssertionResult WholeGameTest::ReturningPlayer(const char* theName,
	const std::function<void(PlayerInfo&)>& theEdit)
{
	if (mApp->profileMgr == nullptr)
		return testing::AssertionFailure() << "no profile manager: ReturningPlayer comes after Init";
	PlayerInfo* aProfile = mApp->profileMgr->GetProfile(theName);
	if (aProfile == nullptr)
		aProfile = mApp->profileMgr->AddProfile(theName);
	if (aProfile == nullptr)
		return testing::AssertionFailure() << "the profile " << theName << " could not be made";
	// The edit comes before the writes, so that the files on disk hold it too. An empty function
	// is allowed and skipped, since calling one would throw.
	if (theEdit)
		theEdit(*aProfile);
	if (!mApp->profileMgr->Save() || !aProfile->SaveDetails())
		return testing::AssertionFailure() << "the profile " << theName << " could not be written";
	// playerInfo takes the very profile that the manager handed out, so later changes through it
	// reach that object and not a copy.
	mApp->playerInfo = aProfile;
	mApp->RegistryWriteString("CurUser", theName);
	return testing::AssertionSuccess();
}

// For a game without a player, where the dialog comes up by itself. The player counts as made only
// when the profile is set and no dialog is left open, so the next click reaches the menu.
testing::AssertionResult WholeGameTest::CreatePlayer(const char* theName)
{
	if (auto aResult =
			StepUntil([&] { return mApp->GetDialog(VOVE_DIALOG_CREATE_USER) != nullptr; }, 5000, "the new-player dialog");
		!aResult)
		return aResult;
	PushText(theName);
	PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
	return StepUntil([&] { return mApp->playerInfo != nullptr && mApp->GetDialogCount() == 0; }, 2000, "the player");
}

namespace
{

// Whether the widget manager can find theWidget anywhere: it takes the mouse and clicks, and it
// and every container above it, up to the manager, are shown.
bool CanBeFound(const Vorla::Widget* theWidget, const Vorla::WidgetManager* theManager)
{
	if (theWidget->mDisabled || !theWidget->mMouseVisible)
		return false;
	const Vorla::WidgetContainer* aContainer = theWidget;
	// The walk starts at the widget itself, so its own visibility is checked too. A widget that is
	// not attached under the manager runs into a null parent; the cast of null gives null, and the
	// answer is false.
	while (aContainer != theManager)
	{
		const auto* aWidget = dynamic_cast<const Vorla::Widget*>(aContainer);
		if (aWidget == nullptr || !aWidget->mVisible)
			return false;
		aContainer = aContainer->mParent;
	}
	return true;
}

} // namespace

// NOTE: a widget the manager cannot find is told at once, without a look at each point: the tests
// wait on these step by step until a hidden button shows.
std::vector<Vorla::TPoint<int>> WholeGameTest::WidgetPoints(Vorla::Widget* theWidget, bool theFirstOnly)
{
	// The widget is sampled every 3 pixels, and points where another widget takes the mouse are
	// left out. Rows come first, so the middle entry callers click lies about halfway down but not
	// always halfway across: an uncovered 60 by 30 widget gives 10 rows of 20 points, and entry
	// 100 is at its left edge, 15 below the top.
	std::vector<Vorla::TPoint<int>> aPoints;
	if (!CanBeFound(theWidget, mApp->mWidgetManager))
		return aPoints;
	const Vorla::TPoint<int> aPos = theWidget->GetAbsPos();
	for (int y = aPos.mY; y < aPos.mY + theWidget->mHeight; y += 3)
		for (int x = aPos.mX; x < aPos.mX + theWidget->mWidth; x += 3)
		{
			int aWidgetX = 0;
			int aWidgetY = 0;
			if (mApp->mWidgetManager->GetWidgetAt(x, y, &aWidgetX, &aWidgetY) == theWidget)
			{
				aPoints.push_back({ x, y });
				if (theFirstOnly)
					return aPoints;
			}
		}
	return aPoints;
}

std::vector<Vorla::TPoint<int>> WholeGameTest::VisiblePoints(Vorla::Widget* theWidget)
{
	return WidgetPoints(theWidget, false);
}

// Stops at the first point found and accepts null, which makes it cheap enough to ask before each
// step of a wait.
bool WholeGameTest::ShowsAPoint(Vorla::Widget* theWidget)
{
	return theWidget != nullptr && !WidgetPoints(theWidget, true).empty();
}

// Without a menu the list is empty rather than an error, so a test can poll this until the tablet
// shows.
std::vector<Vorla::TPoint<int>> WholeGameTest::AdventureTabletPoints()
{
	if (mApp->gameSelector == nullptr)
		return {};
	return TabletPoints(mApp->gameSelector->adventureButton);
}

std::vector<Vorla::TPoint<int>> WholeGameTest::TabletPoints(Vorla::Widget* theTablet)
{
	if (theTablet == nullptr)
		return {};
	return VisiblePoints(theTablet);
}

// Call it after StartGame. The profile is written before the menu is reached, so the menu comes up
// for this player.
testing::AssertionResult WholeGameTest::FinishedPlayerAtMenu(const char* theName, int theDifficulty)
{
	if (auto r = ReturningPlayer(theName,
			[](PlayerInfo& p)
			{
				p.level = 1;
				p.finishedAdventure = 1;
			});
		!r)
		return r;
	if (auto r = ReachMainMenu(); !r)
		return r;
	// The menu's buttons take clicks once its opening has shown them.
	if (auto r = StepUntil([&] { return ShowsAPoint(mApp->gameSelector->optionsButton); }, 3000,
			"the menu's options button");
		!r)
		return r;
	return ChooseDifficulty(theDifficulty);
}

// Starts at the main menu with its options button taking clicks, as FinishedPlayerAtMenu leaves
// it.
testing::AssertionResult WholeGameTest::OpenCreditsNote()
{
	ClickMiddleOf(mApp->gameSelector->optionsButton);
	if (auto r = StepUntil([&] { return mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS) != nullptr; }, 200, "the options");
		!r)
		return r;
	// The dialog exists as soon as it can be looked up; a few updates are run before its buttons
	// are examined.
	if (auto r = RunUpdates(3); !r)
		return r;
	auto* anOptions = dynamic_cast<NewOptionsDialog*>(mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS));
	// The same button serves as the way to the main menu when the options are opened over a board,
	// so its label tells which of the two it is. LeaveBoardToMainMenu checks it for the other one.
	if (anOptions->backToMainButton->mLabel != TarvStringTranslate("[CREDITS]") ||
		!anOptions->backToMainButton->mVisible)
		return testing::AssertionFailure() << "the options show no credits button";
	// Part of the button lies under the back button, so the click goes where it shows.
	const std::vector<Vorla::TPoint<int>> aPoints = VisiblePoints(anOptions->backToMainButton);
	if (aPoints.empty())
		return testing::AssertionFailure() << "the credits button takes no click";
	PushClick(aPoints[aPoints.size() / 2].mX, aPoints[aPoints.size() / 2].mY);
	return StepUntil(
		[&] { return mApp->awardScreen != nullptr && mApp->awardScreen->awardType == AWARD_TYPE_CREDITS_NOTE; }, 200,
		"the credits note");
}

// The note is closed with the space bar, after a few updates that let it come up.
testing::AssertionResult WholeGameTest::OpenCredits()
{
	if (auto r = OpenCreditsNote(); !r)
		return r;
	if (auto r = RunUpdates(3); !r)
		return r;
	PushKey(SDLK_SPACE, SDL_SCANCODE_SPACE);
	return StepUntil([&] { return mApp->creditScreen != nullptr; }, 200, "the credits");
}

// The manual clock stands still unless moved, so it goes forward before the step for the loop to
// find time passed. False means that the main loop has ended.
bool WholeGameTest::StepOnce()
{
	mClock.Advance(10);
	return mApp->UpdateAppStep(nullptr);
}

// Steps without moving the clock until the queue is empty, so that queued input is handled with no
// time passing. Peeking with no buffer only counts the events. The limit of 10 steps keeps a queue
// that refills from holding the test up.
void WholeGameTest::TakeEvents()
{
	for (int i = 0; i < 10 && SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; i++)
		mApp->UpdateAppStep(nullptr);
}

// PushClick leaves the events in the queue, whereas here they are run through the loop before the
// return, so the caller can look at the effect on its next line.
void WholeGameTest::ClickNow(int x, int y)
{
	PushClick(x, y);
	TakeEvents();
}

// Every second pixel is looked at in both directions, so a fully covered 100 by 60 area counts
// 1500 and not 6000; thresholds have to allow for that. Each sample is a separate read from GL.
int WholeGameTest::FillPixels(int x, int y, int theWidth, int theHeight, std::string_view theImage)
{
	int aCount = 0;
	for (int aY = y; aY < y + theHeight; aY += 2)
	{
		for (int aX = x; aX < x + theWidth; aX += 2)
			aCount += ShowsFill(ScreenPixel(aX, aY), theImage) ? 1 : 0;
	}
	return aCount;
}

// The same count on a picture already read back. The area is cut to the 800 by 600 screen so that
// no index leaves the vector: x -10 with width 30 looks at 0 to 18, ten columns.
int WholeGameTest::FillPixels(const std::vector<uint32_t>& theScreen, int x, int y, int theWidth, int theHeight,
	std::string_view theImage)
{
	int aCount = 0;
	for (int aY = std::max(y, 0); aY < std::min(y + theHeight, 600); aY += 2)
		for (int aX = std::max(x, 0); aX < std::min(x + theWidth, 800); aX += 2)
			aCount += ShowsFill(ScreenAt(theScreen, aX, aY), theImage) ? 1 : 0;
	return aCount;
}

// A new object gets the current player's id and loads the rest, so tests see what was written to
// disk and not what the running game has in memory. A current player is required.
PlayerInfo WholeGameTest::SavedProfile()
{
	PlayerInfo aSaved;
	aSaved.profileId = mApp->playerInfo->profileId;
	aSaved.LoadDetails();
	return aSaved;
}

// Starts at the main menu. The mini-game tablet is the default and also serves the limbo page,
// which is reached from the mini-game page.
testing::AssertionResult WholeGameTest::OpenChallengePage(ChallengePage thePage)
{
	GameSelector* aMenu = mApp->gameSelector;
	if (aMenu == nullptr)
		return testing::AssertionFailure() << "not at the main menu";
	Vorla::Widget* aTablet = aMenu->minigameButton;
	bool isLocked = aMenu->minigamesLocked;
	if (thePage == CHALLENGE_PAGE_SURVIVAL)
	{
		aTablet = aMenu->survivalButton;
		isLocked = aMenu->survivalLocked;
	}
	else if (thePage == CHALLENGE_PAGE_PUZZLE)
	{
		aTablet = aMenu->puzzleButton;
		isLocked = aMenu->puzzleLocked;
	}
	// Checked before the click because the fallback below calls the listener directly, without the
	// checks a real click would pass.
	if (isLocked)
		return testing::AssertionFailure() << "the menu's tablet for page " << int(thePage) << " is locked";
	const std::vector<Vorla::TPoint<int>> aPoints = TabletPoints(aTablet);
	auto* aButton = dynamic_cast<Vorla::ButtonWidget*>(aTablet);
	if (!aPoints.empty())
		PushClick(aPoints[aPoints.size() / 2].mX, aPoints[aPoints.size() / 2].mY);
	else if (aButton != nullptr)
	{
		// NOTE: the stand-in menu puts its tablets on top of each other, and a tablet wholly
		// under another takes no click; it is pressed and released through its listener, as
		// the widget manager would.
		aMenu->ButtonPress(aButton->mId);
		aMenu->ButtonDepress(aButton->mId);
	}
	else
		return testing::AssertionFailure() << "the tablet for page " << int(thePage) << " is missing";
	const ChallengePage aFirstPage = thePage == CHALLENGE_PAGE_LIMBO ? CHALLENGE_PAGE_MINIGAME : thePage;
	// Builds a wait condition for one page. The page is captured by value, since the inner
	// function outlives this call. A set widget manager means that the screen has been added and
	// can take clicks.
	auto aShows = [&](ChallengePage theShown) {
		return [this, theShown] {
			return mApp->gameScene == APP_SCENE_CHALLENGE_SCREEN && mApp->challengeScreen != nullptr &&
				mApp->challengeScreen->mWidgetManager != nullptr && mApp->challengeScreen->pageIndex == theShown;
		};
	};
	if (auto aResult = StepUntil(aShows(aFirstPage), 300, "the challenge screen"); !aResult)
		return aResult;
	if (thePage != CHALLENGE_PAGE_LIMBO)
		return testing::AssertionSuccess();
	const Vorla::TPoint<int> anEmpty = ChallengeScreenEmptyPoint();
	if (anEmpty.mX < 0)
		return testing::AssertionFailure() << "no empty space on the challenge screen";
	// Five clicks a few updates apart, well inside the quick series.
	for (int aClick = 0; aClick < 5; aClick++)
	{
		PushClick(anEmpty.mX, anEmpty.mY);
		if (auto aResult = RunUpdates(2); !aResult)
			return aResult;
	}
	// The screen is fetched again, because the updates between the clicks could have closed or
	// replaced it.
	ChallengeScreen* aScreen = mApp->challengeScreen;
	if (aScreen == nullptr || !aScreen->limboPageRevealed)
		return testing::AssertionFailure() << "five quick clicks left the limbo page hidden";
	ClickMiddleOf(aScreen->pageButtons[CHALLENGE_PAGE_LIMBO]);
	return StepUntil(aShows(CHALLENGE_PAGE_LIMBO), 200, "the limbo page");
}

// The offset of 25 and 35 moves the click from the packet's corner to its inside: a bank at x 10
// with a packet at 85 is clicked at 120. theIndex is not checked and must be a packet of the bank.
void WholeGameTest::ClickSeedPacket(Board& theBoard, int theIndex)
{
	const SeedPacket& aPacket = theBoard.seedBank->seedPackets[theIndex];
	ClickNow(theBoard.seedBank->x + aPacket.x + 25, theBoard.seedBank->y + aPacket.y + 35);
}

// EnterMiniGame returns once the board exists, which leaves the caller room for what comes before
// play, such as ChooseSeeds. This waits on until the game is being played.
testing::AssertionResult WholeGameTest::PlayMiniGame(const char* theName, GameMode theMode, int theDifficulty)
{
	if (auto aResult = EnterMiniGame(theName, theMode, theDifficulty); !aResult)
		return aResult;
	return StepUntil([&] { return mApp->board != nullptr && mApp->gameScene == APP_SCENE_PLAYING; }, 3000,
		"the mini-game in play");
}

// A negative theDifficulty leaves the setting alone. The application must be started but still
// before the main menu, since the profile is written first and the menu is then reached with it.
testing::AssertionResult WholeGameTest::EnterMiniGame(const char* theName, GameMode theMode, int theDifficulty)
{
	if (theMode < 1 || theMode > NUM_CHALLENGE_MODES)
		return testing::AssertionFailure() << "mode " << int(theMode) << " has no button";
	// A cell opens with three trophies more than its index, so a mode further down the page
	// needs every cell before its own beaten.
	const ChallengeDefinition& aModeDef = gChallengeDefs[theMode - 1];
	// Cells are counted five to a row. A mode in row 3, column 2 has index 17, so cells 0 to 16
	// are marked as beaten; one in row 0, column 3 still gets the minimum, cells 0 to 9 without
	// its own.
	const int aBeatenCells = std::max(10, aModeDef.row * 5 + aModeDef.col);
	auto aBeatOthers = [theMode, aBeatenCells](PlayerInfo& thePlayer)
	{
		thePlayer.level = 1;
		thePlayer.finishedAdventure = 1;
		// The mode to be played is left out, so that a record found for it later comes from the
		// play itself.
		for (const ChallengeDefinition& aDef : gChallengeDefs)
			if (aDef.page == CHALLENGE_PAGE_MINIGAME && aDef.row * 5 + aDef.col < aBeatenCells &&
				aDef.challengeMode != theMode)
				thePlayer.ChallengeRecord(aDef.challengeMode) = 1;
	};
	if (auto aResult = ReturningPlayer(theName, aBeatOthers); !aResult)
		return aResult;
	if (auto aResult = ReachMainMenu(); !aResult)
		return aResult;
	if (theDifficulty >= 0)
	{
		// The menu's buttons wake once its opening has played.
		if (auto aResult = StepUntil([&] { return mApp->gameSelector->selectorState == SELECTOR_IDLE; }, 3000,
				"the menu open");
			!aResult)
			return aResult;
		if (auto aResult = ChooseDifficulty(theDifficulty); !aResult)
			return aResult;
	}
	if (auto aResult = OpenChallengePage(CHALLENGE_PAGE_MINIGAME); !aResult)
		return aResult;
	return StartChallenge(theMode);
}

// A hit on the screen itself, not on a child, means empty space. Points are counted from 0, which
// fits a screen lying at the window's origin. Both coordinates are -1 when the screen is missing
// or fully covered.
Vorla::TPoint<int> WholeGameTest::ChallengeScreenEmptyPoint()
{
	ChallengeScreen* aScreen = mApp->challengeScreen;
	if (aScreen == nullptr)
		return { -1, -1 };
	for (int y = 2; y < aScreen->mHeight; y += 6)
		for (int x = 2; x < aScreen->mWidth; x += 6)
		{
			int aWidgetX = 0;
			int aWidgetY = 0;
			if (mApp->mWidgetManager->GetWidgetAt(x, y, &aWidgetX, &aWidgetY) == aScreen)
				return { x, y };
		}
	return { -1, -1 };
}

// Modes count from 1 and the buttons from 0, hence the range check before the index.
testing::AssertionResult WholeGameTest::StartChallenge(GameMode theMode)
{
	ChallengeScreen* aScreen = mApp->challengeScreen;
	if (aScreen == nullptr)
		return testing::AssertionFailure() << "not at the challenge screen";
	if (theMode < 1 || theMode > NUM_CHALLENGE_MODES)
		return testing::AssertionFailure() << "mode " << int(theMode) << " has no button";
	Vorla::ButtonWidget* aButton = aScreen->challengeButtons[theMode - 1];
	if (!aButton->mVisible || aButton->mDisabled)
		return testing::AssertionFailure() << "mode " << int(theMode) << "'s button is hidden or locked";
	ClickMiddleOf(aButton);
	// The three conditions belong together: a board alone could be seen while the challenge screen
	// is still closing.
	return StepUntil(
		[&] { return mApp->board != nullptr && mApp->gameMode == theMode && mApp->challengeScreen == nullptr; }, 600,
		"a board of mode " + std::to_string(int(theMode)));
}

// Success means that the menu has accepted the click, not that a board exists; callers wait for
// what they need next.
testing::AssertionResult WholeGameTest::ClickAdventureTablet()
{
	const std::vector<Vorla::TPoint<int>> aPoints = AdventureTabletPoints();
	if (aPoints.empty())
		return testing::AssertionFailure() << "the tablet is hidden under the other buttons";
	const Vorla::TPoint<int> aClick = aPoints[aPoints.size() / 2];
	PushClick(aClick.mX, aClick.mY);
	return StepUntil([&] { return mApp->gameSelector != nullptr && mApp->gameSelector->startingGame; }, 200,
		"the adventure's start");
}

// Clicks once and gives the result 200 steps. The three updates afterwards let a newly opened
// dialog settle before a caller clicks in it.
testing::AssertionResult WholeGameTest::ClickUntil(Vorla::Widget* theWidget, const std::function<bool()>& theDone,
	std::string_view theWhat)
{
	if (theWidget == nullptr)
		return testing::AssertionFailure() << "no widget for " << theWhat;
	const std::vector<Vorla::TPoint<int>> aPoints = VisiblePoints(theWidget);
	if (aPoints.empty())
		return testing::AssertionFailure() << "nothing to click for " << theWhat;
	PushClick(aPoints[aPoints.size() / 2].mX, aPoints[aPoints.size() / 2].mY);
	if (auto aResult = StepUntil(theDone, 200, theWhat); !aResult)
		return aResult;
	return RunUpdates(3);
}

// The id is captured by value so that the function can be kept, but it also holds the fixture and
// must not outlive it.
std::function<bool()> WholeGameTest::DialogOpen(int theId)
{
	return [this, theId] { return mApp->GetDialog(theId) != nullptr; };
}

// The button's position is relative to the board, so the board's own offset is added before half
// the size. A board at 0 with a button at x 680 and width 120 is clicked at 740.
testing::AssertionResult WholeGameTest::OpenBoardOptions()
{
	const Board* aBoard = mApp->board;
	if (aBoard == nullptr || aBoard->menuButton == nullptr)
		return testing::AssertionFailure() << "no board with a menu button";
	const GameButton* aMenu = aBoard->menuButton;
	PushClick(aBoard->mX + aMenu->x + aMenu->width / 2, aBoard->mY + aMenu->y + aMenu->height / 2);
	if (auto aResult = StepUntil(DialogOpen(VOVE_DIALOG_NEW_OPTIONS), 200, "the options"); !aResult)
		return aResult;
	return RunUpdates(3);
}

// Goes down through the options and the extra options to the difficulty dialog, then back up the
// same way, so it starts and ends at the main menu with no dialog open.
testing::AssertionResult WholeGameTest::ChooseDifficulty(int theDifficulty)
{
	if (mApp->gameSelector == nullptr)
		return testing::AssertionFailure() << "not at the main menu";
	if (auto r = ClickUntil(mApp->gameSelector->optionsButton, DialogOpen(VOVE_DIALOG_NEW_OPTIONS), "the options");
		!r)
		return r;
	auto* anOptions = dynamic_cast<NewOptionsDialog*>(mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS));
	if (auto r = ClickUntil(anOptions->extraOptionsButton, DialogOpen(VOVE_DIALOG_EXTRA_OPTIONS), "the extra options");
		!r)
		return r;
	auto* anExtra = dynamic_cast<ExtraOptionsDialog*>(mApp->GetDialog(VOVE_DIALOG_EXTRA_OPTIONS));
	if (auto r = ClickUntil(anExtra->difficultyButton, DialogOpen(VOVE_DIALOG_DIFFICULTY), "the difficulty dialog");
		!r)
		return r;
	auto* aDifficulty = dynamic_cast<DifficultyDialog*>(mApp->GetDialog(VOVE_DIALOG_DIFFICULTY));
	// Each press has to change the difficulty before the next one, so a dead button fails here and
	// is not pressed again. No press is made when the wanted value is already set, and a value not
	// reached in four presses is reported below.
	for (int aPress = 0; aPress < 4 && mApp->mDifficulty != theDifficulty; aPress++)
	{
		const int aBefore = mApp->mDifficulty;
		if (auto r = ClickUntil(aDifficulty->nextButton, [&] { return mApp->mDifficulty != aBefore; }, "the next difficulty");
			!r)
			return r;
	}
	if (mApp->mDifficulty != theDifficulty)
		return testing::AssertionFailure() << "the difficulty stays " << mApp->mDifficulty;
	if (auto r = ClickUntil(aDifficulty->backButton, DialogOpen(VOVE_DIALOG_EXTRA_OPTIONS), "the extra options again");
		!r)
		return r;
	// On the way back each dialog is looked up again: the pointers from the way down may belong to
	// dialogs closed in the meantime.
	anExtra = dynamic_cast<ExtraOptionsDialog*>(mApp->GetDialog(VOVE_DIALOG_EXTRA_OPTIONS));
	if (auto r = ClickUntil(anExtra->backButton, DialogOpen(VOVE_DIALOG_NEW_OPTIONS), "the options again"); !r)
		return r;
	anOptions = dynamic_cast<NewOptionsDialog*>(mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS));
	return ClickUntil(anOptions->backToGameButton, [&] { return mApp->GetDialogCount() == 0; }, "the menu again");
}

testing::AssertionResult WholeGameTest::LeaveBoardToMainMenu()
{
	if (mApp->board == nullptr || mApp->board->menuButton == nullptr)
		return testing::AssertionFailure() << "no board with a menu button";
	if (auto aResult = OpenBoardOptions(); !aResult)
		return aResult;
	auto* anOptions = dynamic_cast<NewOptionsDialog*>(mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS));
	if (anOptions == nullptr || anOptions->backToMainButton == nullptr)
		return testing::AssertionFailure() << "no options dialog with a main-menu button";
	// The button's meaning depends on where the options were opened, so its label is checked
	// before it is clicked.
	if (anOptions->backToMainButton->mLabel != TarvStringTranslate("[MAIN_MENU_BUTTON]"))
		return testing::AssertionFailure() << "the options' button reads " << anOptions->backToMainButton->mLabel;
	ClickMiddleOf(anOptions->backToMainButton);
	auto aLeft = [&] { return mApp->gameScene == APP_SCENE_GAME_SELECTOR && mApp->board == nullptr; };
	// Leaving may ask for confirmation or go straight to the menu, so the wait accepts either, and
	// the confirmation is answered only if the board is still there.
	if (auto aResult = StepUntil(
			[&] { return aLeft() || mApp->GetDialog(VOVE_DIALOG_CONFIRM_BACK_TO_MAIN) != nullptr; }, 200,
			"the leave confirmation or the main menu");
		!aResult)
		return aResult;
	if (!aLeft())
	{
		if (auto aResult = RunUpdates(3); !aResult)
			return aResult;
		auto* aConfirm = dynamic_cast<VoveDialog*>(mApp->GetDialog(VOVE_DIALOG_CONFIRM_BACK_TO_MAIN));
		if (aConfirm == nullptr || aConfirm->firstButton == nullptr)
			return testing::AssertionFailure() << "no leave confirmation with a first button";
		if (aConfirm->firstButton->mLabel != TarvStringTranslate("[LEAVE_BUTTON]"))
			return testing::AssertionFailure() << "the confirmation's button reads " << aConfirm->firstButton->mLabel;
		ClickMiddleOf(aConfirm->firstButton);
	}
	return StepUntil(aLeft, 200, "the main menu again");
}

// For an adventure level in play. It ends with the continue dialog open and unanswered, so the
// test makes that choice itself.
testing::AssertionResult WholeGameTest::LeaveAndReturnToTheLevel()
{
	if (auto r = LeaveBoardToMainMenu(); !r)
		return r;
	if (auto r = PlayUntil([&] { return mApp->gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu open");
		!r)
		return r;
	if (auto r = ClickAdventureTablet(); !r)
		return r;
	return PlayUntil([&] { return mApp->GetDialog(VOVE_DIALOG_CONTINUE) != nullptr; }, 3000, "the continue dialog");
}

// theMowerRan may be null. It is set to true when a mower is seen running but is not cleared here,
// so the caller starts it at false.
testing::AssertionResult WholeGameTest::LeftToTheZombies(int theMaxSteps, bool* theMowerRan)
{
	Board* aBoard = mApp->board;
	if (aBoard == nullptr)
		return testing::AssertionFailure() << "no board";
	FewerDrawnFrames aFewerDraws(*mApp);
	// This runs before each step because a mower runs for a limited time and would be missed by a
	// look at the end. A changed board also ends the wait, and is checked first so that the mowers
	// of a board that is gone are not touched.
	const auto ZombiesWon = [&] {
		if (mApp->board != aBoard)
			return true;
		for (VoveMower& aMower : aBoard->voveMowers)
			if (theMowerRan != nullptr && aMower.mowerState == MOWER_RUNNING)
				*theMowerRan = true;
		return mApp->gameScene == APP_SCENE_RIRIRAS_WON;
	};
	// Held in an optional so that it can end before the function does, while the scope for fewer
	// frames lasts to the return.
	std::optional<UnrasterizedFrames> aFramesUnseen(std::in_place);
	if (auto aResult = StepUntil(ZombiesWon, theMaxSteps, "the zombies-won scene"); !aResult)
		return aResult;
	// The wait ended for one of two reasons; a replaced board is not a loss to the zombies.
	if (mApp->board != aBoard)
		return testing::AssertionFailure() << "the board went before the zombies won";
	// The game-over dialog is drawn as a player sees it.
	aFramesUnseen.reset();
	return StepUntil([&] { return mApp->GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr; }, 20000, "the game-over dialog");
}

// Call it once the win has been set off, for instance by a click on the trophy. The game may go on
// to either screen, so both are accepted, but the board must be gone first.
testing::AssertionResult WholeGameTest::LeaveWonBoard()
{
	return StepUntil(
		[&] {
			return mApp->board == nullptr &&
				(mApp->gameScene == APP_SCENE_AWARD_SCREEN || mApp->gameScene == APP_SCENE_CHALLENGE_SCREEN);
		},
		3000, "the award or challenge screen");
}

// The offsets of 40 and 50 move the click from the cell's corner to its inside: a cell at 200, 280
// on a board at the origin is clicked at 240, 330.
void WholeGameTest::ClickCell(int theCol, int theRow)
{
	Board* aBoard = mApp->board;
	ClickNow(aBoard->mX + aBoard->GridToPixelX(theCol, theRow) + 40, aBoard->mY + aBoard->GridToPixelY(theCol, theRow) + 50);
}

void WholeGameTest::ClickPacket(int theIndex)
{
	ClickSeedPacket(*mApp->board, theIndex);
}

// The chooser has to have reached the top of the window and be taking choices before the first
// click, because packet positions are worked out from its place.
testing::AssertionResult WholeGameTest::ChooseSeeds(const std::vector<SeedType>& thePicks)
{
	if (auto aResult = StepUntil(
			[&] {
				SeedChooserScreen* aChooser = mApp->seedChooserScreen;
				return aChooser != nullptr && aChooser->mMouseVisible && aChooser->mY == 0 &&
					aChooser->chooserState == CHOOSER_STATE_CHOOSING;
			},
			20000, "the seed chooser");
		!aResult)
		return aResult;
	SeedChooserScreen* aChooser = mApp->seedChooserScreen;
	const int aBankSize = mApp->board->seedBank->numPackets;
	for (SeedType aSeed : thePicks)
	{
		// Packets still on their way count as taken, and picks beyond the bank's size are ignored:
		// with 6 slots and 8 picks the last two are left.
		if (aChooser->seedsInBank + aChooser->seedsInFlight >= aBankSize)
			break;
		// A reference and not a copy, so that the check after the click reads the new state. A
		// seed that is not in the chooser, such as one picked twice, is skipped.
		const ChosenSeed& aChosen = aChooser->chosenSeeds[aSeed];
		if (aChosen.seedState != CHOSEN_SEED_IN_CHOOSER)
			continue;
		// The click has to be handled before the wait below: with the events merely queued no
		// packet would be in flight yet, and the wait would end at once.
		ClickNow(aChooser->mX + aChosen.x + 25, aChooser->mY + aChosen.y + 35);
		if (auto aResult = StepUntil([&] { return aChooser->seedsInFlight == 0; }, 500, "the packet in the bank");
			!aResult)
			return aResult;
		if (aChosen.seedState != CHOSEN_SEED_IN_BANK)
			return testing::AssertionFailure() << "seed " << int(aSeed) << " stayed out of the bank";
	}
	const GameButton* aStart = aChooser->startButton;
	// The start button shows whether the choice is enough, so too few picks fail here with the
	// count and not in a later wait.
	if (aStart->disabled)
		return testing::AssertionFailure() << aChooser->seedsInBank << " packets chosen, the start disabled";
	ClickNow(aChooser->mX + aStart->x + aStart->width / 2, aChooser->mY + aStart->y + aStart->height / 2);
	return testing::AssertionSuccess();
}

// Like OpenChallengePage it goes through the menu's listener when other widgets cover the sign. It
// does not wait for the result, which is left to the caller.
testing::AssertionResult WholeGameTest::PressAvatarSign()
{
	GameSelector* aMenu = mApp->gameSelector;
	if (aMenu == nullptr)
		return testing::AssertionFailure() << "not at the main menu";
	NewVoveButton* aSign = aMenu->ghoulmaskButton;
	if (auto aResult =
			StepUntil([&] { return aSign->mMouseVisible && aSign->mVisible; }, 1000, "the avatar sign taking clicks");
		!aResult)
		return aResult;
	const std::vector<Vorla::TPoint<int>> aPoints = VisiblePoints(aSign);
	if (!aPoints.empty())
		PushClick(aPoints[aPoints.size() / 2].mX, aPoints[aPoints.size() / 2].mY);
	else
	{
		aMenu->ButtonPress(aSign->mId);
		aMenu->ButtonDepress(aSign->mId);
	}
	return testing::AssertionSuccess();
}

// No check is made that the middle is uncovered or that the widget takes clicks. Where another
// widget may lie on top, callers use VisiblePoints.
void WholeGameTest::ClickMiddleOf(Vorla::Widget* theWidget)
{
	const Vorla::TPoint<int> aPos = theWidget->GetAbsPos();
	PushClick(aPos.mX + theWidget->mWidth / 2, aPos.mY + theWidget->mHeight / 2);
}

// Starts after StartGame and takes a returning player through the adventure tablet. The wait
// covers the level's opening as well, hence its long bound and the reduced drawing, which ends on
// return.
testing::AssertionResult WholeGameTest::OpenSeedChooser(const char* theName)
{
	if (auto r = ReturningPlayer(theName, [](PlayerInfo& p) {
			p.level = 11;
			p.finishedAdventure = 1;
		});
		!r)
		return r;
	if (auto r = ReachMainMenu(); !r)
		return r;
	if (auto r = StepUntil([&] { return !AdventureTabletPoints().empty(); }, 3000, "the adventure tablet"); !r)
		return r;
	PushWindowFocus();
	if (auto r = ClickAdventureTablet(); !r)
		return r;
	FewerDrawnFrames aFewerDraws(*mApp);
	return StepUntil(
		[&] {
			SeedChooserScreen* c = mApp->seedChooserScreen;
			return c != nullptr && c->mY == 0 && c->chooserState == CHOOSER_STATE_CHOOSING;
		},
		20000, "the seed chooser");
}

} // namespace TarvonTest
