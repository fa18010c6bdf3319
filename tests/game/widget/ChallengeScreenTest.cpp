// The challenge screen headless: its unlock rules, the buttons it makes, the lock-break animation
// and its draws, the quick clicks that reveal the limbo page, its tool tips, its buttons and its
// drawing, on the game application without Init (memory images, fixed-metric fonts, recorded
// sounds), with profiles from the application's profile manager in a temporary folder.
#include "game/widget/ChallengeScreen.h"

#include "effects/TarvFoley.h"
#include "effects/TarvStringFile.h"
#include "framework/ButtonWidget.h"
#include "framework/Common.h"
#include "framework/MTRand.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/GameButton.h"
#include "game/widget/ToolTipWidget.h"
#include "tests/game/system/SaveGameTestKit.h"
#include "tests/game/widget/GameWidgetTestKit.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{

// Runs the challenge screen against profiles whose beaten modes and unlock flags are set by hand,
// then reads back button state, recorded sounds, logged text lines and recorded image calls. A
// typical case prepares a player, builds a screen with Make or Show, optionally sends clicks or
// updates, and finishes with Draw. The player has to be ready before the screen is built, because
// the constructor decides which buttons are locked and whether an unlock animation starts. Image
// and font globals point at the fixture's own objects, and its destructor takes the screens down
// before it clears the fonts.
constexpr int64_t kPaperSound = 21;

// The table row at a page's grid cell (row x 5 + col).
int IndexAt(ChallengePage thePage, int theCell)
{
	// The first match in table order wins, and -1 means the cell is empty. Callers put the result
	// straight into gChallengeDefs or challengeButtons, so they must ask for cells that exist.
	// Mini-game cell 0 is row 15, for example, whose mode number is 16.
	for (int i = 0; i < NUM_CHALLENGE_MODES; i++)
		if (gChallengeDefs[i].page == thePage && gChallengeDefs[i].row * 5 + gChallengeDefs[i].col == theCell)
			return i;
	return -1;
}

// Holds the images, fonts, sound and profile a challenge screen needs, with helpers to build, draw
// and inspect one. Screens come in two kinds with different owners: those from Make belong to
// mScreen, those from Show belong to the application.
class ChallengeScreenTest : public GameWidgetTest
{
protected:
	ChallengeScreenTest()
	{
		// The application data folder is switched to the temporary one before the userdata path is
		// asked for, so the profile files are created there.
		Vorla::MkDir(mTemp.File("user"));
		Vorla::SetAppDataFolder(mTemp.File("user"));
		Vorla::MkDir(Vorla::GetAppDataPath("userdata"));
		Vorla::IMAGE_CHALLENGE_BACKGROUND = MakeImage(800, 600);
		Vorla::IMAGE_CHALLENGE_WINDOW = MakeImage(116, 119);
		Vorla::IMAGE_CHALLENGE_WINDOW_HIGHLIGHT = MakeImage(116, 119);
		Vorla::IMAGE_CHALLENGE_BLANK = MakeImage(104, 115);
		// The column and row counts matter as much as the size: 312 x 468 pixels in 4 columns and
		// 6 rows gives 78 x 78 cells. The survival sheet keeps the same cell size with 2 columns,
		// so it holds 12 cells.
		Vorla::IMAGE_CHALLENGE_THUMBNAILS = MakeImage(78 * 4, 78 * 6);
		Vorla::IMAGE_CHALLENGE_THUMBNAILS->mNumCols = 4;
		Vorla::IMAGE_CHALLENGE_THUMBNAILS->mNumRows = 6;
		Vorla::IMAGE_SURVIVAL_THUMBNAILS = MakeImage(78 * 2, 78 * 6);
		Vorla::IMAGE_SURVIVAL_THUMBNAILS->mNumCols = 2;
		Vorla::IMAGE_SURVIVAL_THUMBNAILS->mNumRows = 6;
		Vorla::IMAGE_LOCK = MakeImage(40, 50);
		Vorla::IMAGE_LOCK_OPEN = MakeImage(40, 50);
		Vorla::IMAGE_TROPHY = MakeImage(60, 60);
		Vorla::IMAGE_MINIGAME_TROPHY = MakeImage(50, 50);
		Vorla::IMAGE_SEEDCHOOSER_BUTTON2 = MakeImage(111, 26);
		Vorla::IMAGE_SEEDCHOOSER_BUTTON2_GLOW = MakeImage(111, 26);
		Vorla::IMAGE_BLANK = MakeImage(1, 1);
		// These globals borrow fixture members. The destructor must null them again, or they would
		// point at destroyed fonts once the test ends.
		Vorla::FONT_HOUSEOFTERROR28 = &mTitleFont;
		Vorla::FONT_CONTINUUMBOLD14 = &mRecordFont;
		Vorla::FONT_CONTINUUMBOLD14OUTLINE = &mOutlineFont;
		// The fake sound manager has to list the id as loaded, and SOUND_PAPER has to carry the
		// same id, for PaperPlays to find the sound in the log.
		static_cast<FakeSoundManager*>(App().mSoundManager)->mLoadedIds.push_back(kPaperSound);
		Vorla::SOUND_PAPER = kPaperSound;
		TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
		App().foley = new TarvFoley();
	}

	// Takes things down in reverse: first the screen owned by mScreen, then the application's own,
	// then whatever waits in the safe-delete list. Only then are the foley data, the sound id and
	// the fonts withdrawn, so a screen never outlives what it draws and plays with.
	~ChallengeScreenTest() override
	{
		mScreen.reset();
		if (App().challengeScreen != nullptr)
			App().KillChallengeScreen();
		App().ProcessSafeDeleteList();
		TarvFoleyDispose();
		Vorla::SOUND_PAPER = 0;
		Vorla::FONT_HOUSEOFTERROR28 = nullptr;
		Vorla::FONT_CONTINUUMBOLD14 = nullptr;
		Vorla::FONT_CONTINUUMBOLD14OUTLINE = nullptr;
		Vorla::SetAppDataFolder("");
	}

	// The current player: theFinished adventure, theBeaten modes beaten.
	PlayerInfo* Player(bool theFinished, const std::vector<int>& theBeaten = {})
	{
		// The one profile is reused, so a loop can call this for each case. The fields below are
		// reset every time, which keeps trophies and unlock flags of an earlier case from leaking
		// into the next.
		PlayerInfo* aPlayer = App().profileMgr->GetProfile("Ann");
		if (aPlayer == nullptr)
			aPlayer = App().profileMgr->AddProfile("Ann");
		EXPECT_NE(aPlayer, nullptr);
		// NOTE: the profile manager reads the profile's file again when asked for it by name.
		aPlayer->finishedAdventure = theFinished ? 1 : 0;
		std::fill(std::begin(aPlayer->challengeRecords), std::end(aPlayer->challengeRecords), 0u);
		// With the four flags at zero, a new screen starts no unlock animation. A test that wants
		// one sets its flag after this call and before it builds the screen.
		aPlayer->hasNewMinigame = 0;
		aPlayer->hasNewSurvival = 0;
		aPlayer->hasNewVaseBreaker = 0;
		aPlayer->hasNewIRirira = 0;
		// A record of 10 counts as beaten on each page the tests look at. Mini-games already count
		// with 1, but survival modes share this helper.
		for (int aMode : theBeaten)
			aPlayer->ChallengeRecord(aMode) = 10;
		App().playerInfo = aPlayer;
		return aPlayer;
	}

	// Both ends are included: Modes(16, 19) gives the four modes 16, 17, 18 and 19. A last mode
	// below the first gives an empty list.
	static std::vector<int> Modes(int theFirst, int theLast)
	{
		std::vector<int> aModes;
		for (int m = theFirst; m <= theLast; m++)
			aModes.push_back(m);
		return aModes;
	}

	// A screen outside the widget manager, as the presentation has it.
	ChallengeScreen& Make(ChallengePage thePage)
	{
		// The new screen is built before the old one is destroyed, and the old one goes in this
		// same assignment. A reference from an earlier Make is dead afterwards.
		mScreen = std::make_unique<ChallengeScreen>(&App(), thePage);
		return *mScreen;
	}

	// A screen as the game shows it: in the widget manager with the focus.
	ChallengeScreen& Show(ChallengePage thePage)
	{
		// The application owns this screen, and the widget manager passes it updates and mouse
		// events. Tests that use UpdateWidgets, MouseTo or Click to drive the screen therefore
		// need Show rather than Make.
		App().ShowChallengeScreen(thePage);
		return *App().challengeScreen;
	}

	// Each call starts with a new canvas and empty font logs, so the results describe exactly one
	// drawing. The returned reference lasts until the next Draw; checks on an earlier canvas must
	// come before it.
	RecordingImage& Draw(ChallengeScreen& theScreen)
	{
		mCanvas = std::make_unique<RecordingImage>(800, 600);
		for (FixedFont* aFont : { &mTitleFont, &mRecordFont, &mOutlineFont, &mZarudozeviFont, &mLinesFont })
			aFont->mDrawn->clear();
		Vorla::Graphics g(mCanvas.get());
		theScreen.Draw(&g);
		return *mCanvas;
	}

	// The calls of an image at a point.
	static std::vector<DrawCall> At(const RecordingImage& theCanvas, Vorla::Image* theImage, double x, double y)
	{
		std::vector<DrawCall> aCalls;
		// Positions are compared exactly, so this suits pictures drawn at whole pixels. Scaled
		// pictures carry their place in a matrix and are checked with ExpectScaledAt instead.
		for (const DrawCall& aCall : CallsOf(theCanvas, theImage))
			if (aCall.mX == x && aCall.mY == y)
				aCalls.push_back(aCall);
		return aCalls;
	}

	// The lines a font drew, as "y text" (the x of a centred line depends on the font's metric).
	static std::vector<std::string> Lines(FixedFont& theFont)
	{
		std::vector<std::string> aLines;
		// A logged line reads "x,y text", and everything up to the first comma is cut. "700,73
		// 0/10" becomes "73 0/10", and commas in the text itself survive.
		for (const std::string& aLine : *theFont.mDrawn)
			aLines.push_back(aLine.substr(aLine.find(',') + 1));
		return aLines;
	}

	// The whole line must match, including its leading coordinates; a part of a line isn't enough.
	static bool Has(const std::vector<std::string>& theLines, const std::string& theLine)
	{
		return std::find(theLines.begin(), theLines.end(), theLine) != theLines.end();
	}

	// The "x,y text" line a centred text at (x, y) leaves in a fixed font's log.
	static std::string Centred(const std::string& theText, int x, int y)
	{
		// The width counts bytes, not code points, so the result fits plain ASCII text. The
		// halving is done on integers and drops a half pixel.
		const int aWidth = FixedFont::kCharWidth * int(theText.size());
		return std::to_string(x - aWidth / 2) + "," + std::to_string(y) + " " + theText;
	}

	// A picture drawn scaled by theScale from its top-left corner (x, y).
	static void ExpectScaledAt(const DrawCall& theCall, float theScale, float x, float y, int theWidth, int theHeight)
	{
		EXPECT_EQ(theCall.mOp, "BltMatrix");
		EXPECT_NEAR(theCall.mMatrix.m00, theScale, 1e-5);
		EXPECT_NEAR(theCall.mMatrix.m11, theScale, 1e-5);
		// The matrix moves the picture by its centre, so half the scaled size is added to the
		// corner. The 60 x 60 trophy at scale 0.5 with its corner at (718, 26) gives 718 + 15 =
		// 733 and 26 + 15 = 41.
		EXPECT_NEAR(theCall.mMatrix.m02, x + theWidth * theScale / 2, 1e-3);
		EXPECT_NEAR(theCall.mMatrix.m12, y + theHeight * theScale / 2, 1e-3);
	}

	// Counts over the whole sound log and not since the last call, so a result of 1 at the end of
	// a test proves the sound wasn't repeated.
	int PaperPlays() const
	{
		const std::vector<int64_t> aSounds = PlayedSounds();
		return int(std::count(aSounds.begin(), aSounds.end(), kPaperSound));
	}

	FixedFont mTitleFont;
	FixedFont mRecordFont;
	FixedFont mOutlineFont;
	std::unique_ptr<ChallengeScreen> mScreen;
	std::unique_ptr<RecordingImage> mCanvas;
};

// ---- Unlock rules ----

struct UnlockCase
{
	const char* mName;
	bool mFinished;
	std::vector<int> mBeaten;
	// The mode number, which starts at 1. The screen's methods and button array take the table
	// row, so the test passes mMode - 1.
	int mMode;
	// Zero means the button is open; any other value locks it.
	int mMoreTrophies;
	// Counts steps rather than trophies, and the two may differ. With 7 survival trophies the
	// endless mode lacks 3 trophies but is one step away, while with 6 both values are 4.
	int mAccomplishments;
	bool mDebug = false;
	bool mPresentation = false;
};

// For a finished adventure, trophies plus three cells are open on the mini-game page: 4 trophies
// open cells 0 to 6, cell 7 needs 1 more and cell 8 needs 2. Before the adventure is finished,
// cell 3 needs 1 and later cells 2, whatever was beaten. The two puzzle series open one mode at a
// time, each counting only its own wins, and the endless survival mode needs 10 trophies.
TEST_F(ChallengeScreenTest, UnlockRulesByPageSeriesAndState)
{
	const int kSurvival3 = gChallengeDefs[IndexAt(CHALLENGE_PAGE_SURVIVAL, 3)].challengeMode;
	const int kMini = gChallengeDefs[IndexAt(CHALLENGE_PAGE_MINIGAME, 0)].challengeMode;
	const UnlockCase kCases[] = {
		{ "unfinished survival cell 0", false, {}, 1, 0, 0 },
		{ "unfinished survival cell 2", false, {}, 3, 0, 0 },
		{ "unfinished survival cell 3", false, {}, kSurvival3, 1, 1 },
		{ "unfinished survival cell 4", false, {}, 5, 2, 2 },
		{ "unfinished survival cell 9", false, Modes(1, 5), 10, 2, 2 },
		{ "unfinished mini-game cell 2", false, {}, kMini + 2, 0, 0 },
		{ "unfinished mini-game cell 3", false, {}, kMini + 3, 1, 1 },
		{ "unfinished mini-game cell 4", false, {}, kMini + 4, 2, 2 },
		{ "finished 4 trophies cell 6", true, Modes(16, 19), kMini + 6, 0, 0 },
		{ "finished 4 trophies cell 7", true, Modes(16, 19), kMini + 7, 1, 1 },
		{ "finished 4 trophies cell 8", true, Modes(16, 19), kMini + 8, 2, 2 },
		{ "endless with 6 survival trophies", true, Modes(1, 6), 13, 4, 4 },
		{ "endless with 7 survival trophies", true, Modes(1, 7), 13, 3, 1 },
		{ "endless with 9 survival trophies", true, Modes(1, 9), 13, 1, 1 },
		{ "endless with 10 survival trophies", true, Modes(1, 10), 13, 0, 0 },
		{ "vase breaker 4 after 1-3, unfinished", false, Modes(51, 53), 54, 1, 1 },
		{ "vase breaker 5 after 1-3, unfinished", false, Modes(51, 53), 55, 2, 2 },
		{ "vase breaker 10 after 1-3, unfinished", false, Modes(51, 53), 60, 2, 2 },
		{ "vase breaker 2 after 1", false, { 51 }, 52, 0, 0 },
		{ "vase breaker 3 after 1", false, { 51 }, 53, 1, 1 },
		{ "vase breaker 4 after 1, unfinished", false, { 51 }, 54, 2, 2 },
		{ "vase breaker 10, finished, none beaten", true, {}, 60, 9, 9 },
		{ "I, Ririra 4 after 1-3, unfinished", false, Modes(61, 63), 64, 1, 1 },
		{ "I, Ririra 6 after 1-3, unfinished", false, Modes(61, 63), 66, 2, 2 },
		{ "I, Ririra 2 after 1", false, { 61 }, 62, 0, 0 },
		{ "I, Ririra 3 after 1", false, { 61 }, 63, 1, 1 },
		{ "I, Ririra 4 after 1, unfinished", false, { 61 }, 64, 2, 2 },
		{ "I, Ririra 10, finished, none beaten", true, {}, 70, 9, 9 },
		{ "the vase breakers do not open the I, Ririra series", true, Modes(51, 59), 62, 1, 1 },
		{ "limbo", false, {}, 40, 0, 0 },
		{ "limbo's endless rows, finished", true, {}, 11, 0, 1 },
		{ "debug, a blank tile otherwise", false, {}, 10, 0, 0, true },
		{ "debug, a late puzzle", true, {}, 60, 0, 0, true },
		{ "presentation, the final boss", false, {}, GAME_MODE_FINAL_BOSS, 1, 1, false, true },
		{ "presentation, a late mini-game", false, {}, kMini + 12, 0, 0, false, true },
		{ "presentation, a late puzzle", false, {}, 60, 0, 0, false, true },
	};
	for (const UnlockCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		PlayerInfo* aPlayer = Player(aCase.mFinished);
		std::fill(std::begin(aPlayer->challengeRecords), std::end(aPlayer->challengeRecords), 0u);
		for (int aMode : aCase.mBeaten)
			aPlayer->ChallengeRecord(aMode) = 10;
		// Debug keys, game mode and scene are written for every case, also when the case doesn't
		// use them, so that a debug or presentation case can't open modes for those after it.
		App().mDebugKeysEnabled = aCase.mDebug;
		App().gameMode = aCase.mPresentation ? GAME_MODE_UPSELL : GAME_MODE_ADVENTURE;
		App().gameScene = aCase.mPresentation ? APP_SCENE_LEVEL_INTRO : APP_SCENE_CHALLENGE_SCREEN;
		// The mini-game page serves all cases, even for survival, puzzle and limbo modes. The
		// rules go by the mode's own row, and buttons for all rows exist whichever page is shown.
		ChallengeScreen& aScreen = Make(CHALLENGE_PAGE_MINIGAME);
		EXPECT_EQ(aScreen.MoreTrophiesNeeded(aCase.mMode - 1), aCase.mMoreTrophies);
		EXPECT_EQ(aScreen.AccomplishmentsNeeded(aCase.mMode - 1), aCase.mAccomplishments);
		// The lock follows the trophy count alone. Row 10 in limbo shows the difference: it needs
		// 0 trophies and 1 accomplishment, and its button is enabled.
		EXPECT_EQ(aScreen.challengeButtons[aCase.mMode - 1]->mDisabled, aCase.mMoreTrophies != 0);
	}
}

// NOTE: the screen reads the player as a precondition; without one it shows a new player's page.
TEST_F(ChallengeScreenTest, WithoutAPlayerTheScreenShowsANewPlayersPage)
{
	ChallengeScreen& aScreen = Show(CHALLENGE_PAGE_SURVIVAL);
	EXPECT_EQ(aScreen.MoreTrophiesNeeded(2), 0);
	EXPECT_EQ(aScreen.MoreTrophiesNeeded(IndexAt(CHALLENGE_PAGE_SURVIVAL, 3)), 1);
	EXPECT_EQ(aScreen.unlockState, UNLOCK_STATE_OFF);
	// The update and the drawing run without a player too, so neither may rely on one being there.
	// The counter then reads 0/10.
	UpdateWidgets();
	RecordingImage& aCanvas = Draw(aScreen);
	EXPECT_TRUE(Has(Lines(mLinesFont), "73 0/10"));
	EXPECT_FALSE(CallsOf(aCanvas, Vorla::IMAGE_LOCK).empty());
}

// ---- Construction ----

TEST_F(ChallengeScreenTest, TheScreenAddsItsButtonsInOrderAtTheirPlaces)
{
	Player(false);
	ChallengeScreen& aScreen = Show(CHALLENGE_PAGE_SURVIVAL);
	EXPECT_FALSE(aScreen.mClip);
	EXPECT_EQ(aScreen.mTrackedResourceGroups, std::vector<std::string> { "DelayLoad_ChallengeScreen" });
	// The order of insertion is part of what is checked: the challenge buttons come after the page
	// buttons and therefore lie over them where the two overlap, as the last limbo row does.
	std::vector<Vorla::Widget*> anExpected = { aScreen.backButton };
	anExpected.insert(anExpected.end(), std::begin(aScreen.pageButtons), std::end(aScreen.pageButtons));
	anExpected.insert(anExpected.end(), std::begin(aScreen.challengeButtons), std::end(aScreen.challengeButtons));
	EXPECT_EQ(std::vector<Vorla::Widget*>(aScreen.mWidgets.begin(), aScreen.mWidgets.end()), anExpected);

	const NewVoveButton* aBack = aScreen.backButton;
	EXPECT_EQ(aBack->mId, 100);
	EXPECT_EQ(Vorla::TRect<int>(aBack->mX, aBack->mY, aBack->mWidth, aBack->mHeight), Vorla::TRect<int>(18, 568, 111, 26));
	EXPECT_EQ(aBack->mLabel, Tr("[BACK_TO_MENU]"));
	EXPECT_EQ(aBack->textDownOffsetX, 1);
	EXPECT_EQ(aBack->textDownOffsetY, 1);
	EXPECT_EQ(aBack->mColors[0], Vorla::Color(42, 42, 90, 255));
	EXPECT_EQ(aBack->mColors[1], Vorla::Color(42, 42, 90, 255));

	for (int i = 0; i < 4; i++)
	{
		SCOPED_TRACE(i);
		const Vorla::ButtonWidget* aPage = aScreen.pageButtons[i];
		// The three id ranges are kept apart: 100 for the back button, 200 plus the table row for
		// modes and 300 plus the page for page buttons. Pressing a button is told apart by these
		// numbers.
		EXPECT_EQ(aPage->mId, 300 + i);
		// Page buttons stand side by side, 100 pixels each. The limbo button, number 2, starts at
		// x = 400, which is why other tests click it at (450, 570).
		EXPECT_EQ(Vorla::TRect<int>(aPage->mX, aPage->mY, aPage->mWidth, aPage->mHeight),
			Vorla::TRect<int>(200 + 100 * i, 540, 100, 75));
		EXPECT_EQ(aPage->mLabel, i == 2 ? "Limbo Page" : TarvReplaceNumberString("[PAGE_X]", "{PAGE}", i));
		EXPECT_FALSE(aPage->mVisible);
		EXPECT_EQ(aPage->mDisabled, i == CHALLENGE_PAGE_SURVIVAL);
	}
	struct Place
	{
		int mMode;
		Vorla::TRect<int> mRect;
	};
	// The survival grid starts lower than the others, at y = 125 instead of 93, so places are
	// checked on both kinds of page. The width of 104 and height of 115 are the same throughout.
	const Place kPlaces[] = {
		{ 1, { 38, 125, 104, 115 } },
		{ 13, { 38 + 310, 125 + 290, 104, 115 } },
		{ 16, { 38, 93, 104, 115 } },
		{ 71, { 38 + 620, 93 + 357, 104, 115 } },
	};
	for (const Place& aPlace : kPlaces)
	{
		SCOPED_TRACE(aPlace.mMode);
		const Vorla::ButtonWidget* aButton = aScreen.challengeButtons[aPlace.mMode - 1];
		EXPECT_EQ(aButton->mId, 200 + aPlace.mMode - 1);
		EXPECT_EQ(Vorla::TRect<int>(aButton->mX, aButton->mY, aButton->mWidth, aButton->mHeight), aPlace.mRect);
		EXPECT_TRUE(aButton->mLabel.empty());
		EXPECT_TRUE(aButton->mFrameNoDraw);
		// Buttons of other pages are made as well but stay hidden, so changing the page only has
		// to change visibility and locks, not create widgets.
		EXPECT_EQ(aButton->mVisible, gChallengeDefs[aPlace.mMode - 1].page == CHALLENGE_PAGE_SURVIVAL);
	}
}

// Locks are decided when the page is set up and not worked out again on updates. The rule itself
// reads the player afresh, so after the records change MoreTrophiesNeeded says 0 while the button
// remains disabled.
TEST_F(ChallengeScreenTest, LockedButtonsStayLockedWhenARecordChangesLater)
{
	PlayerInfo* aPlayer = Player(false);
	ChallengeScreen& aScreen = Show(CHALLENGE_PAGE_MINIGAME);
	const int aLocked = IndexAt(CHALLENGE_PAGE_MINIGAME, 3);
	const int anOpen = IndexAt(CHALLENGE_PAGE_MINIGAME, 0);
	EXPECT_TRUE(aScreen.challengeButtons[aLocked]->mDisabled);
	EXPECT_FALSE(aScreen.challengeButtons[aLocked]->mDoFinger);
	EXPECT_FALSE(aScreen.challengeButtons[anOpen]->mDisabled);
	EXPECT_TRUE(aScreen.challengeButtons[anOpen]->mDoFinger);
	aPlayer->finishedAdventure = 1;
	for (int m = 16; m <= 35; m++)
		aPlayer->ChallengeRecord(m) = 1;
	UpdateWidgets();
	aScreen.UpdateButtons();
	EXPECT_EQ(aScreen.MoreTrophiesNeeded(aLocked), 0);
	EXPECT_TRUE(aScreen.challengeButtons[aLocked]->mDisabled);
}

// Two conditions must both hold: debug mode and a page that is the mini-games or limbo. Even then
// just buttons 1 and 2 appear, so survival and puzzle can't be reached from here.
TEST_F(ChallengeScreenTest, PageButtonsShowOnlyInDebugModeOnTheMiniGameAndLimboPages)
{
	Player(true);
	struct PageCase
	{
		ChallengePage mPage;
		bool mDebug;
		bool mShown;
	};
	const PageCase kCases[] = {
		{ CHALLENGE_PAGE_MINIGAME, true, true },
		{ CHALLENGE_PAGE_LIMBO, true, true },
		{ CHALLENGE_PAGE_SURVIVAL, true, false },
		{ CHALLENGE_PAGE_PUZZLE, true, false },
		{ CHALLENGE_PAGE_MINIGAME, false, false },
	};
	for (const PageCase& aCase : kCases)
	{
		// Packs the page and the debug flag into one number for the failure message: the limbo
		// page in debug mode reads 21.
		SCOPED_TRACE(int(aCase.mPage) * 10 + int(aCase.mDebug));
		App().debugMode = aCase.mDebug;
		ChallengeScreen& aScreen = Make(aCase.mPage);
		EXPECT_EQ(aScreen.ShowPageButtons(), aCase.mShown);
		for (int i = 0; i < 4; i++)
			EXPECT_EQ(aScreen.pageButtons[i]->mVisible, aCase.mShown && (i == 1 || i == 2)) << "button " << i;
	}
}

struct PendingCase
{
	const char* mName;
	ChallengePage mPage;
	// A pointer to the member, so that one loop can set and check four different flags of the
	// player.
	int32_t PlayerInfo::*mFlag;
	std::vector<int> mBeaten;
	int mIndex;
};

// The expected rows follow from the unlock rules. Four mini-game trophies open cells 0 to 6, and
// row 15 + 6 is 21. Two survival trophies open cells 0 to 4, so row 4. Vase breakers 51 to 53 open
// mode 54, row 53, and mode 61 opens mode 62, row 61.
TEST_F(ChallengeScreenTest, APendingUnlockAnimatesTheLastOpenRowAndIsClearedInMemoryOnly)
{
	const PendingCase kCases[] = {
		{ "mini-games", CHALLENGE_PAGE_MINIGAME, &PlayerInfo::hasNewMinigame, Modes(16, 19), 21 },
		{ "survival", CHALLENGE_PAGE_SURVIVAL, &PlayerInfo::hasNewSurvival, Modes(1, 2), 4 },
		{ "vase breakers", CHALLENGE_PAGE_PUZZLE, &PlayerInfo::hasNewVaseBreaker, Modes(51, 53), 53 },
		{ "I, Ririra", CHALLENGE_PAGE_PUZZLE, &PlayerInfo::hasNewIRirira, { 61 }, 61 },
	};
	for (const PendingCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		PlayerInfo* aPlayer = Player(true, aCase.mBeaten);
		aPlayer->*aCase.mFlag = 1;
		// The profile is saved with the flag set, so the file has something to lose. If the
		// constructor wrote the profile, the byte comparison below would differ, because the flag
		// in memory is already 0 by then.
		ASSERT_TRUE(aPlayer->SaveDetails());
		const Bytes aSaved = FileBytes(aPlayer->GetUserFileName());
		ChallengeScreen& aScreen = Make(aCase.mPage);
		EXPECT_EQ(aScreen.unlockState, UNLOCK_STATE_SHAKING);
		EXPECT_EQ(aScreen.unlockCountdown, 100);
		EXPECT_EQ(aScreen.unlockChallengeIndex, aCase.mIndex);
		EXPECT_FALSE(aScreen.challengeButtons[aCase.mIndex]->mDisabled);
		EXPECT_EQ(aPlayer->*aCase.mFlag, 0);
		EXPECT_EQ(FileBytes(aPlayer->GetUserFileName()), aSaved);
		mScreen.reset();
		std::fill(std::begin(aPlayer->challengeRecords), std::end(aPlayer->challengeRecords), 0u);
	}
}

// A pending flag must survive a screen that doesn't show its animation. Otherwise opening limbo or
// the presentation would use it up, and the player would never see the lock break on the right
// page.
TEST_F(ChallengeScreenTest, TheLimboPageAndThePresentationStartNoAnimation)
{
	PlayerInfo* aPlayer = Player(true, Modes(16, 19));
	aPlayer->hasNewMinigame = 1;
	aPlayer->hasNewSurvival = 1;
	EXPECT_EQ(Make(CHALLENGE_PAGE_LIMBO).unlockState, UNLOCK_STATE_OFF);
	App().gameMode = GAME_MODE_UPSELL;
	App().gameScene = APP_SCENE_LEVEL_INTRO;
	ChallengeScreen& aShown = Make(CHALLENGE_PAGE_MINIGAME);
	EXPECT_EQ(aShown.unlockState, UNLOCK_STATE_OFF);
	EXPECT_EQ(aShown.unlockChallengeIndex, -1);
	EXPECT_EQ(aPlayer->hasNewMinigame, 1);
	EXPECT_EQ(aPlayer->hasNewSurvival, 1);
}

TEST_F(ChallengeScreenTest, WithNoOpenRowTheAnimationStaysOnRowZero)
{
	Player(false);
	ChallengeScreen& aScreen = Make(CHALLENGE_PAGE_PUZZLE);
	// The last open row of the page in table order: the limbo page ends with the second
	// presentation mode.
	aScreen.SetUnlockChallengeIndex(CHALLENGE_PAGE_LIMBO, false);
	EXPECT_EQ(aScreen.unlockChallengeIndex, 71);
	// No table row belongs to this page value, so the search finds nothing and leaves 0, which is
	// still a valid row. The idle value -1 isn't used here.
	aScreen.SetUnlockChallengeIndex(MAX_CHALLENGE_PAGES, false);
	EXPECT_EQ(aScreen.unlockChallengeIndex, 0);
}

// ---- Lock-break animation ----

TEST_F(ChallengeScreenTest, TheLockShakesWithTheGlobalDrawsThenOpensAndFades)
{
	PlayerInfo* aPlayer = Player(true, Modes(16, 19));
	aPlayer->hasNewMinigame = 1;
	ChallengeScreen& aScreen = Show(CHALLENGE_PAGE_MINIGAME);
	const int aRow = aScreen.unlockChallengeIndex;
	ASSERT_EQ(aRow, 21);
	constexpr uint32_t kSeed = 4711;
	// Seeded after the screen is shown, so anything drawn from the generator while building it has
	// no effect. The local generator starts from the same seed and predicts the shake values in
	// step.
	Vorla::SRand(kSeed);
	Vorla::MTRand aReference(kSeed);
	Vorla::MTRand anAfterShake(kSeed);
	const int aX = aScreen.challengeButtons[aRow]->mX;
	const int aY = aScreen.challengeButtons[aRow]->mY;
	// The countdown falls by one per update. Updates 1 to 99 shake the lock, update 100 switches
	// to opening with 50 left, update 125 leaves 25, and update 150 ends the animation.
	for (int anUpdate = 1; anUpdate <= 150; anUpdate++)
	{
		SCOPED_TRACE(anUpdate);
		UpdateWidgets();
		EXPECT_FALSE(aScreen.challengeButtons[aRow]->mDisabled);
		if (anUpdate < 100)
		{
			// Two values are taken per update, x before y, each from -2 up to 2. A swapped order
			// or one extra draw from the global generator would put all later updates out of step,
			// and that includes the drawing done after update 1.
			const float anX = -2.0f + aReference.Next(4.0f);
			const float aYShake = -2.0f + aReference.Next(4.0f);
			ASSERT_EQ(aScreen.lockShakeX, anX);
			ASSERT_EQ(aScreen.lockShakeY, aYShake);
			ASSERT_EQ(PaperPlays(), 0);
		}
		if (anUpdate == 1)
		{
			RecordingImage& aCanvas = Draw(aScreen);
			const std::vector<DrawCall> aLock = CallsOf(aCanvas, Vorla::IMAGE_LOCK);
			ASSERT_FALSE(aLock.empty());
			// While the lock shakes, the button is enabled yet still looks locked, with a "?" for
			// a name and a dark thumbnail. The 52 is half the button's width of 104.
			EXPECT_TRUE(Has(*mZarudozeviFont.mDrawn, Centred("?", aX + 52, aY + 96)));
			// Thumbnails are drawn in row order from row 15, so row 21 is the entry at index 6.
			EXPECT_EQ(
				CallsOf(aCanvas, Vorla::IMAGE_CHALLENGE_THUMBNAILS)[aRow - 15].mColor, Vorla::Color(92, 92, 92, 255));
		}
		if (anUpdate == 100)
		{
			// A copy of the generator's state, taken as the shaking ends. It replaces the seeded
			// placeholder and is compared with the global generator after the opening.
			anAfterShake = Vorla::gMTRand;
			EXPECT_EQ(PaperPlays(), 1);
			EXPECT_EQ(aScreen.unlockState, UNLOCK_STATE_OPENING);
			EXPECT_EQ(aScreen.unlockCountdown, 50);
			EXPECT_EQ(aScreen.lockShakeX, 0.0f);
			RecordingImage& aCanvas = Draw(aScreen);
			EXPECT_EQ(
				CallsOf(aCanvas, Vorla::IMAGE_CHALLENGE_THUMBNAILS)[aRow - 15].mColor, Vorla::Color(92, 92, 92, 255));
			EXPECT_FALSE(Has(*mZarudozeviFont.mDrawn, Centred("?", aX + 52, aY + 96)));
		}
		if (anUpdate == 125)
		{
			ASSERT_EQ(aScreen.unlockCountdown, 25);
			RecordingImage& aCanvas = Draw(aScreen);
			EXPECT_EQ(CallsOf(aCanvas, Vorla::IMAGE_CHALLENGE_THUMBNAILS)[aRow - 15].mColor,
				Vorla::Color(255, 255, 255, 255));
			const std::vector<DrawCall> anOpen = CallsOf(aCanvas, Vorla::IMAGE_LOCK_OPEN);
			ASSERT_EQ(anOpen.size(), 1u);
			EXPECT_EQ(anOpen[0].mColor, Vorla::Color(255, 255, 255, 255));
		}
		if (anUpdate == 149)
		{
			EXPECT_EQ(aScreen.unlockState, UNLOCK_STATE_OPENING);
		}
	}
	EXPECT_EQ(aScreen.unlockState, UNLOCK_STATE_OFF);
	EXPECT_EQ(aScreen.unlockChallengeIndex, -1);
	EXPECT_EQ(PaperPlays(), 1);
	// The opening makes no draws: the generator is where it was once the lock stopped shaking.
	EXPECT_EQ(Vorla::Rand(1000.0f), anAfterShake.Next(1000.0f));
	RecordingImage& aCanvas = Draw(aScreen);
	EXPECT_TRUE(CallsOf(aCanvas, Vorla::IMAGE_LOCK_OPEN).empty());
}

TEST_F(ChallengeScreenTest, TheOpeningLocksFadeFollowsTheCountdown)
{
	PlayerInfo* aPlayer = Player(true, Modes(16, 19));
	aPlayer->hasNewMinigame = 1;
	ChallengeScreen& aScreen = Make(CHALLENGE_PAGE_MINIGAME);
	aScreen.unlockState = UNLOCK_STATE_OPENING;
	struct FadeCase
	{
		int mCountdown;
		int mGrey;
		int mAlpha;
	};
	// The two fades run one after the other. From 50 down to 25 the thumbnail brightens from 92 to
	// 255 with the lock still solid, and from 25 to 0 the lock fades from 255 to 0.
	const FadeCase kCases[] = { { 50, 92, 255 }, { 25, 255, 255 }, { 0, 255, 0 } };
	for (const FadeCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mCountdown);
		aScreen.unlockCountdown = aCase.mCountdown;
		RecordingImage& aCanvas = Draw(aScreen);
		const int aGrey = aCase.mGrey;
		EXPECT_EQ(CallsOf(aCanvas, Vorla::IMAGE_CHALLENGE_THUMBNAILS)[21 - 15].mColor,
			Vorla::Color(aGrey, aGrey, aGrey, 255));
		const std::vector<DrawCall> anOpen = CallsOf(aCanvas, Vorla::IMAGE_LOCK_OPEN);
		// At zero opacity the lock may be skipped or drawn fully transparent, as both look the
		// same on the screen.
		if (aCase.mAlpha == 0)
			EXPECT_TRUE(anOpen.empty() || anOpen[0].mColor.mAlpha == 0);
		else
		{
			ASSERT_EQ(anOpen.size(), 1u);
			EXPECT_EQ(anOpen[0].mColor.mAlpha, aCase.mAlpha);
		}
	}
}

// ---- The limbo page ----

TEST_F(ChallengeScreenTest, FiveQuickClicksOnEmptySpaceRevealTheLimboPage)
{
	struct ClickCase
	{
		ChallengePage mPage;
		int mGap;
		bool mRevealed;
	};
	const ClickCase kCases[] = {
		{ CHALLENGE_PAGE_MINIGAME, 15, true },
		{ CHALLENGE_PAGE_SURVIVAL, 15, true },
		{ CHALLENGE_PAGE_PUZZLE, 20, true },
		{ CHALLENGE_PAGE_MINIGAME, 25, false },
	};
	for (const ClickCase& aCase : kCases)
	{
		SCOPED_TRACE(std::to_string(aCase.mPage) + " every " + std::to_string(aCase.mGap));
		Player(true);
		ChallengeScreen& aScreen = Show(aCase.mPage);
		for (int aClick = 1; aClick <= 6; aClick++)
		{
			// Quickness is measured in application updates. Five clicks 20 apart span 80 updates
			// and reveal the button; 25 apart they span 100 and don't, not even at the sixth
			// click.
			App().mUpdateCount += aCase.mGap;
			Click(400, 20);
			// The fifth click reveals the page, and the sixth must neither hide it nor undo it.
			const bool isRevealed = aCase.mRevealed && aClick >= 5;
			ASSERT_EQ(aScreen.limboPageRevealed, isRevealed) << "click " << aClick;
			ASSERT_EQ(aScreen.pageButtons[CHALLENGE_PAGE_LIMBO]->mVisible, isRevealed) << "click " << aClick;
		}
		App().KillChallengeScreen();
		App().ProcessSafeDeleteList();
	}
}

TEST_F(ChallengeScreenTest, TheLimboButtonOpensThePageWithEveryModeOpen)
{
	PlayerInfo* aPlayer = Player(false);
	aPlayer->hasNewMinigame = 1;
	ChallengeScreen& aScreen = Show(CHALLENGE_PAGE_MINIGAME);
	// The animation the flag started is switched off by hand, so no lock is left over when the
	// limbo page is drawn at the end.
	aScreen.unlockState = UNLOCK_STATE_OFF;
	aScreen.unlockChallengeIndex = -1;
	for (int aClick = 0; aClick < 5; aClick++)
	{
		App().mUpdateCount += 3;
		Click(400, 20);
	}
	ASSERT_TRUE(aScreen.pageButtons[CHALLENGE_PAGE_LIMBO]->mVisible);
	// Drops the sounds recorded so far, leaving the press on the limbo button as the only one that
	// can be in the log.
	mSoundLog.clear();
	Click(450, 570);
	EXPECT_EQ(aScreen.pageIndex, CHALLENGE_PAGE_LIMBO);
	EXPECT_EQ(PlayedSounds(), std::vector<int64_t> { kButtonClickSound });
	EXPECT_TRUE(aScreen.pageButtons[CHALLENGE_PAGE_LIMBO]->mDisabled);
	int aShown = 0;
	for (int i = 0; i < NUM_CHALLENGE_MODES; i++)
	{
		const Vorla::ButtonWidget* aButton = aScreen.challengeButtons[i];
		if (!aButton->mVisible)
			continue;
		aShown++;
		EXPECT_FALSE(aButton->mDisabled) << "row " << i;
	}
	// The player hasn't finished the adventure, yet all 21 modes shown are enabled, and the
	// drawing below has neither locks nor blank tiles.
	EXPECT_EQ(aShown, 21);
	RecordingImage& aCanvas = Draw(aScreen);
	EXPECT_TRUE(CallsOf(aCanvas, Vorla::IMAGE_LOCK).empty());
	EXPECT_TRUE(CallsOf(aCanvas, Vorla::IMAGE_CHALLENGE_BLANK).empty());
	EXPECT_EQ(CallsOf(aCanvas, Vorla::IMAGE_CHALLENGE_THUMBNAILS).size(), 21u);
}

// ---- Tool tips ----

struct TipCase
{
	const char* mName;
	bool mFinished;
	std::vector<int> mBeaten;
	ChallengePage mPage;
	int mMode;
	// The key of the expected text, or null when no tip may appear.
	const char* mText;
};

// A tip needs a locked button exactly one accomplishment away. The endless mode with 7 trophies
// lacks 3 trophies but counts as one step, so it has a tip; mini-game cell 8 is two steps away and
// has none.
TEST_F(ChallengeScreenTest, LockedButtonsOneStepAwayExplainThemselves)
{
	const int kSurvival3 = gChallengeDefs[IndexAt(CHALLENGE_PAGE_SURVIVAL, 3)].challengeMode;
	const int kMini7 = gChallengeDefs[IndexAt(CHALLENGE_PAGE_MINIGAME, 7)].challengeMode;
	const int kMini8 = gChallengeDefs[IndexAt(CHALLENGE_PAGE_MINIGAME, 8)].challengeMode;
	const TipCase kCases[] = {
		{ "survival cell 3, unfinished", false, {}, CHALLENGE_PAGE_SURVIVAL, kSurvival3, "[FINISH_ADVENTURE_TOOLTIP]" },
		{ "vase breaker 3 after 1", false, { 51 }, CHALLENGE_PAGE_PUZZLE, 53, "[ONE_MORE_SCARY_POTTER_TOOLTIP]" },
		{ "vase breaker 4 after 1-3, unfinished", false, Modes(51, 53), CHALLENGE_PAGE_PUZZLE, 54,
			"[FINISH_ADVENTURE_TOOLTIP]" },
		{ "I, Ririra 4 after 1-3, unfinished", false, Modes(61, 63), CHALLENGE_PAGE_PUZZLE, 64,
			"[FINISH_ADVENTURE_TOOLTIP]" },
		{ "I, Ririra 2, finished", true, {}, CHALLENGE_PAGE_PUZZLE, 62, "[ONE_MORE_IRIRIRA_TOOLTIP]" },
		{ "endless with 7 trophies", true, Modes(1, 7), CHALLENGE_PAGE_SURVIVAL, 13, "[10_SURVIVAL_TOOLTIP]" },
		{ "survival cell after 2 trophies", true, Modes(1, 2), CHALLENGE_PAGE_SURVIVAL, 6,
			"[ONE_MORE_SURVIVAL_TOOLTIP]" },
		{ "mini-game cell 7", true, Modes(16, 19), CHALLENGE_PAGE_MINIGAME, kMini7, "[ONE_MORE_CHALLENGE_TOOLTIP]" },
		{ "a blank tile", true, Modes(16, 19), CHALLENGE_PAGE_MINIGAME, kMini8, nullptr },
		{ "an open button", true, Modes(16, 19), CHALLENGE_PAGE_MINIGAME, 16, nullptr },
	};
	for (const TipCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		PlayerInfo* aPlayer = Player(aCase.mFinished);
		std::fill(std::begin(aPlayer->challengeRecords), std::end(aPlayer->challengeRecords), 0u);
		for (int aMode : aCase.mBeaten)
			aPlayer->ChallengeRecord(aMode) = 10;
		ChallengeScreen& aScreen = Show(aCase.mPage);
		const Vorla::ButtonWidget* aButton = aScreen.challengeButtons[aCase.mMode - 1];
		MouseTo(aButton->mX + 30, aButton->mY + 40);
		UpdateWidgets();
		ASSERT_EQ(aScreen.toolTip->visible, aCase.mText != nullptr);
		if (aCase.mText == nullptr)
			continue;
		EXPECT_EQ(aScreen.toolTip->label, Tr(aCase.mText));
		EXPECT_TRUE(aScreen.toolTip->center);
		// The tip is centred over the button, 104 / 2 = 52 from its left edge, and doesn't follow
		// the mouse, which rests at 30.
		EXPECT_EQ(aScreen.toolTip->x, aButton->mX + 52);
		EXPECT_EQ(aScreen.toolTip->y, aButton->mY);
	}
}

// Each condition is switched off alone and the tip is seen to return before the next one, so
// neither check can pass because of the other.
TEST_F(ChallengeScreenTest, NoToolTipWithTheMouseOutsideOrWithoutFocus)
{
	Player(false);
	ChallengeScreen& aScreen = Show(CHALLENGE_PAGE_SURVIVAL);
	const Vorla::ButtonWidget* aButton = aScreen.challengeButtons[IndexAt(CHALLENGE_PAGE_SURVIVAL, 3)];
	MouseTo(aButton->mX + 30, aButton->mY + 40);
	UpdateWidgets();
	ASSERT_TRUE(aScreen.toolTip->visible);
	App().mHasFocus = false;
	UpdateWidgets();
	EXPECT_FALSE(aScreen.toolTip->visible);
	App().mHasFocus = true;
	UpdateWidgets();
	ASSERT_TRUE(aScreen.toolTip->visible);
	WM().mMouseIn = false;
	UpdateWidgets();
	EXPECT_FALSE(aScreen.toolTip->visible);
}

// ---- Buttons ----

TEST_F(ChallengeScreenTest, PageButtonsChangeThePageAndEveryPressClicks)
{
	Player(true);
	App().debugMode = true;
	ChallengeScreen& aScreen = Show(CHALLENGE_PAGE_LIMBO);
	const Vorla::ButtonWidget* aMini = aScreen.pageButtons[CHALLENGE_PAGE_MINIGAME];
	ASSERT_TRUE(aMini->mVisible);
	// Below the limbo page's last row, which reaches over the page buttons' top.
	Click(aMini->mX + 50, aMini->mY + 40);
	EXPECT_EQ(aScreen.pageIndex, CHALLENGE_PAGE_MINIGAME);
	EXPECT_TRUE(aMini->mDisabled);
	EXPECT_EQ(aScreen.pageButtons[CHALLENGE_PAGE_MINIGAME]->mColors[0], Vorla::Color(64, 64, 64, 255));
	EXPECT_EQ(aScreen.pageButtons[CHALLENGE_PAGE_LIMBO]->mColors[0], Vorla::Color(255, 240, 0, 255));
	EXPECT_FALSE(aScreen.pageButtons[CHALLENGE_PAGE_LIMBO]->mDisabled);
	EXPECT_TRUE(aScreen.challengeButtons[15]->mVisible);
	EXPECT_FALSE(aScreen.challengeButtons[40]->mVisible);
	// A disabled page button takes no press.
	Click(aMini->mX + 50, aMini->mY + 40);
	// Two presses but one sound: the first changed the page and disabled the button under the
	// mouse, so the second had nothing to press.
	EXPECT_EQ(PlayedSounds(), std::vector<int64_t> { kButtonClickSound });
}

// ---- Drawing ----

TEST_F(ChallengeScreenTest, ThePageDrawsItsBackgroundTitleCounterAndTrophy)
{
	struct PageDraw
	{
		ChallengePage mPage;
		const char* mTitle;
		const char* mCounter;
	};
	// The mini-game counter shows the four beaten modes out of 20. Limbo has no counter, although
	// the small trophy is drawn there as on the other pages.
	const PageDraw kPages[] = {
		{ CHALLENGE_PAGE_SURVIVAL, "[PICK_AREA]", "0/10" },
		{ CHALLENGE_PAGE_MINIGAME, "[PICK_CHALLENGE]", "4/20" },
		{ CHALLENGE_PAGE_LIMBO, "[PICK_CHALLENGE]", nullptr },
		{ CHALLENGE_PAGE_PUZZLE, "[SCARY_POTTER]", "0/18" },
	};
	Player(true, Modes(16, 19));
	for (const PageDraw& aPage : kPages)
	{
		SCOPED_TRACE(aPage.mTitle);
		RecordingImage& aCanvas = Draw(Make(aPage.mPage));
		ASSERT_FALSE(aCanvas.mCalls.empty());
		// The background must be the first call, since it would cover anything drawn before it.
		EXPECT_EQ(aCanvas.mCalls[0].mSource, Vorla::IMAGE_CHALLENGE_BACKGROUND);
		EXPECT_EQ(aCanvas.mCalls[0].mX, 0);
		EXPECT_EQ(aCanvas.mCalls[0].mY, 0);
		EXPECT_EQ(*mTitleFont.mDrawn, std::vector<std::string> { Centred(Tr(aPage.mTitle), 400, 58) });
		if (aPage.mCounter != nullptr)
			EXPECT_EQ(*mLinesFont.mDrawn, std::vector<std::string> { Centred(aPage.mCounter, 739, 73) });
		else
			EXPECT_TRUE(mLinesFont.mDrawn->empty());
		const std::vector<DrawCall> aTrophy = CallsOf(aCanvas, Vorla::IMAGE_TROPHY);
		ASSERT_EQ(aTrophy.size(), 1u);
		ExpectScaledAt(aTrophy[0], 0.5f, 718, 26, 60, 60);
	}
}

TEST_F(ChallengeScreenTest, ButtonsDrawByTheirLockState)
{
	PlayerInfo* aPlayer = Player(true, Modes(16, 19));
	ChallengeScreen& aScreen = Show(CHALLENGE_PAGE_MINIGAME);
	const int aLocked = IndexAt(CHALLENGE_PAGE_MINIGAME, 7);
	const int aBlank = IndexAt(CHALLENGE_PAGE_MINIGAME, 8);
	const int x = aScreen.challengeButtons[aLocked]->mX;
	const int y = aScreen.challengeButtons[aLocked]->mY;
	RecordingImage& aCanvas = Draw(aScreen);

	// The offsets centre pictures of different sizes on the button. The 78 wide thumbnail on a 104
	// wide button gives (104 - 78) / 2 = 13, and the 116 x 119 frame on 104 x 115 gives -6 and -2.
	const std::vector<DrawCall> aThumb = At(aCanvas, Vorla::IMAGE_CHALLENGE_THUMBNAILS, x + 13, y + 4);
	ASSERT_EQ(aThumb.size(), 1u);
	EXPECT_EQ(aThumb[0].mColor, Vorla::Color(92, 92, 92, 255));
	const std::vector<DrawCall> aFrame = At(aCanvas, Vorla::IMAGE_CHALLENGE_WINDOW_HIGHLIGHT, x - 6, y - 2);
	ASSERT_EQ(aFrame.size(), 1u);
	EXPECT_EQ(aFrame[0].mColor, Vorla::Color::White);
	EXPECT_TRUE(Has(Lines(mZarudozeviFont), std::to_string(y + 96) + " ?"));
	const std::vector<DrawCall> aLock = CallsOf(aCanvas, Vorla::IMAGE_LOCK);
	// One lock on the whole page: modes further away are blank tiles without a lock or a frame.
	ASSERT_EQ(aLock.size(), 1u);
	ExpectScaledAt(aLock[0], 0.7f, x + 24, y + 9, 40, 50);

	const int bx = aScreen.challengeButtons[aBlank]->mX;
	const int by = aScreen.challengeButtons[aBlank]->mY;
	EXPECT_EQ(At(aCanvas, Vorla::IMAGE_CHALLENGE_BLANK, bx, by).size(), 1u);
	EXPECT_TRUE(At(aCanvas, Vorla::IMAGE_CHALLENGE_WINDOW_HIGHLIGHT, bx - 6, by - 2).empty());
	// Beaten modes wear the trophy at the frame's corner.
	const int ox = aScreen.challengeButtons[15]->mX;
	const int oy = aScreen.challengeButtons[15]->mY;
	EXPECT_EQ(At(aCanvas, Vorla::IMAGE_MINIGAME_TROPHY, ox - 6, oy - 2).size(), 1u);
	EXPECT_EQ(CallsOf(aCanvas, Vorla::IMAGE_MINIGAME_TROPHY).size(), 4u);
	// Seven open modes and the locked one next in line show thumbnails; the other 12 of the 20 are
	// blank.
	EXPECT_EQ(CallsOf(aCanvas, Vorla::IMAGE_CHALLENGE_THUMBNAILS).size(), 8u);
	EXPECT_EQ(CallsOf(aCanvas, Vorla::IMAGE_CHALLENGE_BLANK).size(), 12u);
	(void)aPlayer;
}

TEST_F(ChallengeScreenTest, HoveredAndPressedButtonsDrawTheirWayAndStartTheirMode)
{
	Player(true, Modes(16, 19));
	ChallengeScreen& aScreen = Show(CHALLENGE_PAGE_MINIGAME);
	Vorla::ButtonWidget* aButton = aScreen.challengeButtons[15];
	const int x = aButton->mX;
	const int y = aButton->mY;
	MouseTo(x + 50, y + 50);
	RecordingImage& aHovered = Draw(aScreen);
	EXPECT_EQ(At(aHovered, Vorla::IMAGE_CHALLENGE_WINDOW, x - 6, y - 2).size(), 1u);
	bool isRed = false;
	// A name stands at 96 when it fits on one line and starts at 88 when it is split, so either
	// height will do. The check looks at the position, not at the colour.
	for (const std::string& aLine : Lines(mZarudozeviFont))
		isRed = isRed || aLine.rfind(std::to_string(y + 96) + " ", 0) == 0 || aLine.rfind(std::to_string(y + 88), 0) == 0;
	EXPECT_TRUE(isRed);

	// The button is held down and not released, so the screen is still there to be drawn.
	// Thumbnail, frame and trophy all move by one pixel right and down.
	WM().MouseDown(x + 50, y + 50, 1);
	RecordingImage& aPressed = Draw(aScreen);
	EXPECT_EQ(At(aPressed, Vorla::IMAGE_CHALLENGE_THUMBNAILS, x + 14, y + 5).size(), 1u);
	EXPECT_EQ(At(aPressed, Vorla::IMAGE_CHALLENGE_WINDOW, x - 5, y - 1).size(), 1u);
	EXPECT_EQ(At(aPressed, Vorla::IMAGE_MINIGAME_TROPHY, x - 5, y - 1).size(), 1u);
	EXPECT_EQ(PlayedSounds(), std::vector<int64_t> { kButtonClickSound });
}

TEST_F(ChallengeScreenTest, EndlessModesShowTheirRecords)
{
	PlayerInfo* aPlayer = Player(true, Modes(1, 10));
	aPlayer->ChallengeRecord(GAME_MODE_SCARY_POTTER_ENDLESS) = 3;
	aPlayer->ChallengeRecord(GAME_MODE_SURVIVAL_POOL_ENDLESS) = 12;
	ASSERT_TRUE(TarvStringListReadItems("[LONGEST_STREAK]\nLongest streak: {STREAK}\n"));
	// Debug keys open the endless modes without their conditions; the vase breaker one would
	// otherwise need nine earlier wins.
	App().mDebugKeysEnabled = true;
	{
		ChallengeScreen& aScreen = Make(CHALLENGE_PAGE_PUZZLE);
		const Vorla::ButtonWidget* aButton = aScreen.challengeButtons[60 - 1];
		Draw(aScreen);
		const std::string aFlags = Tr(VoveApp::Pluralize(3, "[ONE_FLAG]", "[COUNT_FLAGS]").c_str());
		const std::vector<std::string> anExpected = { Centred(aFlags, aButton->mX + 48, aButton->mY + 48) };
		// The same text goes out twice at the same place, once in the outline font and once in the
		// plain one, so both logs must be equal.
		EXPECT_EQ(*mOutlineFont.mDrawn, anExpected);
		EXPECT_EQ(*mRecordFont.mDrawn, anExpected);
	}
	{
		ChallengeScreen& aScreen = Make(CHALLENGE_PAGE_SURVIVAL);
		const Vorla::ButtonWidget* aButton = aScreen.challengeButtons[13 - 1];
		Draw(aScreen);
		ASSERT_FALSE(mOutlineFont.mDrawn->empty());
		EXPECT_EQ(*mOutlineFont.mDrawn, *mRecordFont.mDrawn);
		std::string aText;
		for (const std::string& aLine : *mRecordFont.mDrawn)
		{
			// The conversion stops at the comma and yields x; the part after the comma yields y in
			// the same way.
			const int aLineX = std::stoi(aLine);
			const int aLineY = std::stoi(aLine.substr(aLine.find(',') + 1));
			// The record is wrapped, so its lines are only held to a range of heights, and their
			// joined text is compared instead of their exact places.
			EXPECT_GE(aLineY, aButton->mY + 15);
			EXPECT_LT(aLineY, aButton->mY + 215);
			EXPECT_GE(aLineX, aButton->mX - 200);
			aText += aLine.substr(aLine.find(' ') + 1);
		}
		// The lines joined, without the spaces the wrapping may break at.
		std::string aStreak = TarvReplaceNumberString(Tr("[LONGEST_STREAK]"), "{STREAK}", 12);
		std::erase(aStreak, ' ');
		std::erase(aText, ' ');
		EXPECT_EQ(aText, aStreak);
	}
}

struct NameCase
{
	const char* mName;
	const char* mText;
	int mIndex;
	// Each entry is a height below the button's top, a space and the text expected there.
	std::vector<std::string> mLines;
};

// Up to 12 code points stay on one line at 96; longer names use 88 and 102, and a name without a
// space stays whole at 88. The split takes the first space past half the length, or an earlier one
// if there is no other. With 20 code points half is 10, so the space at 11 is used and not the one
// at 8. Survival names search from 7, which makes it the one at 8.
TEST_F(ChallengeScreenTest, NamesWrapByCodePointsAtTheRightSpace)
{
	// Row 0 is an open survival button, row 15 an open mini-game button.
	const NameCase kCases[] = {
		{ "12 code points", "Abcdef ghijk", 15, { "96 Abcdef ghijk" } },
		{ "13 with a space past half", "Abcdefgh ijkl", 15, { "88 Abcdefgh", "102 ijkl" } },
		{ "13 with the only space early", "Abc defghijkl", 15, { "88 Abc", "102 defghijkl" } },
		{ "survival splits after 7", "Abcdefgh ij klmnopqr", 0, { "88 Abcdefgh", "102 ij klmnopqr" } },
		{ "others split after half", "Abcdefgh ij klmnopqr", 15, { "88 Abcdefgh ij", "102 klmnopqr" } },
		{ "13 without a space", "Abcdefghijklm", 15, { "88 Abcdefghijklm" } },
		{ "12 code points in 13 bytes", "Abcd\xC3\xA9" "fghijkl", 15, { "96 Abcd\xC3\xA9" "fghijkl" } },
		{ "a broken sequence counts by lead bytes", "Abcdefghijk\xC3", 15, { "96 Abcdefghijk\xC3" } },
	};
	Player(true, Modes(1, 2));
	for (const NameCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		const std::string aKey = gChallengeDefs[aCase.mIndex].challengeName;
		// Replaces the text behind the mode's own name key, so the screen draws the case's text
		// through its normal lookup. Later cases on the same row overwrite it again.
		ASSERT_TRUE(TarvStringListReadItems((aKey + "\n" + aCase.mText + "\n").c_str()));
		ChallengeScreen& aScreen = Make(gChallengeDefs[aCase.mIndex].page);
		const int y = aScreen.challengeButtons[aCase.mIndex]->mY;
		Draw(aScreen);
		std::vector<std::string> anExpected;
		for (const std::string& aLine : aCase.mLines)
		{
			// Reads the leading height and makes it absolute. For a button at y = 93, "88
			// Abcdefgh" becomes "181 Abcdefgh".
			const int anOffset = std::stoi(aLine);
			anExpected.push_back(std::to_string(y + anOffset) + aLine.substr(aLine.find(' ')));
		}
		// This button's lines: parts of its name, at its name's heights.
		std::vector<std::string> aDrawn;
		// Neighbours in the same grid row write at the same heights in the same font. A line is
		// therefore kept only if its text is also part of this case's name.
		for (const std::string& aLine : Lines(mZarudozeviFont))
		{
			const int aLineY = std::stoi(aLine);
			const std::string aText = aLine.substr(aLine.find(' ') + 1);
			if (aLineY >= y + 80 && aLineY <= y + 110 && std::string(aCase.mText).find(aText) != std::string::npos)
				aDrawn.push_back(aLine);
		}
		EXPECT_EQ(aDrawn, anExpected);
	}
}

} // namespace TarvonTest
