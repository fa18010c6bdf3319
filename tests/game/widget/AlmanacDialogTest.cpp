// The almanac headless: what it is made of, its pages and previews, the plant grid's hits, its
// input through the widget manager, what the index and plants pages draw, and that an almanac
// opened over a paused level leaves the level as it was.
#include "game/widget/AlmanacDialog.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvStringFile.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Music.h"
#include "game/Plant.h"
#include "game/PoolEffect.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "tests/game/widget/GameWidgetTestKit.h"
#include "tests/game/BoardDrawTestKit.h"
#include "tests/game/widget/AlmanacTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using AlmanacDialogTest = AlmanacTest;

// Looks for theText inside each recorded run, wherever it was drawn. Text split over two runs is
// not found, and the record keeps earlier draws, so tests clear it before the draw they look at.
bool Drew(const std::vector<std::string>& theDrawn, const std::string& theText)
{
	return std::any_of(theDrawn.begin(), theDrawn.end(),
		[&](const std::string& aLine) { return aLine.find(theText) != std::string::npos; });
}

TEST_F(AlmanacDialogTest, OpensAsAFramelessFullWindowDialogOnTheIndexWithTwoPreviewsOffTheBoard)
{
	LogCapture aLogs;
	Open();
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_ALMANAC), mDialog);
	// A focused dialog: keys reach it, and its load time is traced.
	EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, mDialog);
	EXPECT_TRUE(aLogs.Contains("almanac load time: "));
	EXPECT_EQ(D().mId, VOVE_DIALOG_ALMANAC);
	EXPECT_EQ(Vorla::TRect<int>(D().mX, D().mY, D().mWidth, D().mHeight), Vorla::TRect<int>(0, 0, 800, 600));
	EXPECT_FALSE(D().drawFrame);
	EXPECT_EQ(D().firstButton, nullptr);
	EXPECT_EQ(D().secondButton, nullptr);
	EXPECT_EQ(D().mTrackedResourceGroups, std::vector<std::string> { "DelayLoad_Almanac" });
	EXPECT_EQ(D().page, ALMANAC_PAGE_INDEX);
	EXPECT_EQ(D().selectedSeed, PEASHOOTER);
	EXPECT_EQ(D().selectedRirira, RIRIRA);

	ASSERT_NE(D().previewPlant, nullptr);
	// The index's preview is not the selection: selectedSeed is PEASHOOTER while the plant shown
	// is a sunflower, so neither can be worked out from the other on this page.
	EXPECT_EQ(D().previewPlant->seedType, SUNFLOWER);
	EXPECT_EQ(D().previewPlant->x, 167);
	EXPECT_EQ(D().previewPlant->y, 255);
	EXPECT_EQ(D().previewPlant->board, nullptr);
	EXPECT_FALSE(D().previewPlant->IsOnBoard());
	ASSERT_NE(D().previewRirira, nullptr);
	EXPECT_EQ(D().previewRirira->ririraType, RIRIRA);
	EXPECT_EQ(D().previewRirira->posX, 535.0f);
	EXPECT_EQ(D().previewRirira->posY, 215.0f);
	EXPECT_EQ(D().previewRirira->board, nullptr);
	EXPECT_EQ(D().previewRirira->fromWave, -3);
	EXPECT_TRUE(D().indexButton->hidden);
	EXPECT_FALSE(D().plantButton->hidden);
	EXPECT_FALSE(D().ririraButton->hidden);
	EXPECT_FALSE(D().closeButton->hidden);
}

// What one button should look like. The rows are built before the dialog is opened, so they hold
// ways to reach the button and its pictures, not the objects themselves.
struct ButtonRow
{
	const char* mName;
	// A pointer to member, applied to the open dialog with D().*mField, which lets one loop check
	// four differently named fields.
	GameButton* AlmanacDialog::*mField;
	int mId;
	const char* mLabel;
	Vorla::TRect<int> mRect;
	// The address of the resource variable, read only at the comparison, so a picture loaded by
	// Open is seen. In mOver and mOverlay a null address means that the button should have no such
	// picture.
	Vorla::Image** mImage;
	Vorla::Image** mOver;
	Vorla::Image** mOverlay;
	Vorla::Color mColor;
	int mTextX;
	int mTextY;
	// True for a button drawn as stone; its row leaves the pictures, colour and text offsets as
	// fillers that are not compared.
	bool mStone;
};

TEST_F(AlmanacDialogTest, ItsFourButtonsFollowTheTable)
{
	const Vorla::Color kInk(42, 42, 90, 255);
	const ButtonRow kRows[] = {
		{ "close", &AlmanacDialog::closeButton, 0, "[CLOSE_BUTTON]", { 676, 567, 89, 26 },
			&Vorla::IMAGE_ALMANAC_CLOSEBUTTON, &Vorla::IMAGE_ALMANAC_CLOSEBUTTONHIGHLIGHT, nullptr, kInk, -8, 1,
			false },
		{ "index", &AlmanacDialog::indexButton, 3, "[ALMANAC_INDEX]", { 32, 567, 164, 26 },
			&Vorla::IMAGE_ALMANAC_INDEXBUTTON, &Vorla::IMAGE_ALMANAC_INDEXBUTTONHIGHLIGHT, nullptr, kInk, 8, 1, false },
		{ "plants", &AlmanacDialog::plantButton, 1, "[VIEW_PLANTS]", { 130, 345, 156, 42 },
			&Vorla::IMAGE_SEEDCHOOSER_BUTTON, nullptr, &Vorla::IMAGE_SEEDCHOOSER_BUTTON_GLOW, Vorla::Color::White, 0,
			-1, false },
		{ "zombies", &AlmanacDialog::ririraButton, 2, "[VIEW_RIRIRAS]", { 487, 345, 210, 48 }, nullptr, nullptr,
			nullptr, Vorla::Color(), 0, 0, true },
	};
	Open();
	for (const ButtonRow& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mName);
		GameButton* aButton = D().*aRow.mField;
		ASSERT_NE(aButton, nullptr);
		EXPECT_EQ(aButton->id, aRow.mId);
		EXPECT_EQ(aButton->label, Tr(aRow.mLabel));
		EXPECT_EQ(Vorla::TRect<int>(aButton->x, aButton->y, aButton->width, aButton->height), aRow.mRect);
		EXPECT_EQ(aButton->parentWidget, mDialog);
		EXPECT_EQ(aButton->drawStoneButton, aRow.mStone);
		EXPECT_EQ(aButton->downImage, nullptr);
		// The stone row has a null mImage, so going on would dereference a null pointer in the
		// next check.
		if (aRow.mStone)
			continue;
		EXPECT_EQ(aButton->buttonImage, *aRow.mImage);
		EXPECT_EQ(aButton->overImage, aRow.mOver != nullptr ? *aRow.mOver : nullptr);
		EXPECT_EQ(aButton->overOverlayImage, aRow.mOverlay != nullptr ? *aRow.mOverlay : nullptr);
		EXPECT_EQ(aButton->colors[0], aRow.mColor);
		EXPECT_EQ(aButton->colors[1], aRow.mColor);
		EXPECT_EQ(aButton->textOffsetX, aRow.mTextX);
		EXPECT_EQ(aButton->textOffsetY, aRow.mTextY);
	}
	// Checked outside the loop because ButtonRow has no field for a disabled picture.
	EXPECT_EQ(D().plantButton->disabledImage, Vorla::IMAGE_SEEDCHOOSER_BUTTON_DISABLED);
}

TEST_F(AlmanacDialogTest, TheSelectionTuneStartsUnlessAPausedLevelIsUnderneath)
{
	struct Case
	{
		const char* mName;
		bool mBoard;
		bool mPaused;
		MusicTune mTune;
	};
	const Case kCases[] = {
		{ "no board", false, false, MUSIC_TUNE_SELECTION },
		{ "running board", true, false, MUSIC_TUNE_SELECTION },
		{ "paused board", true, true, MUSIC_TUNE_DAY },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The last case's almanac is closed and then freed before its board is deleted, so each
		// case opens a new dialog over its own board.
		mApp->KillAlmanacDialog();
		mApp->ProcessSafeDeleteList();
		DeleteBoard();
		if (aCase.mBoard)
			MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY).paused = aCase.mPaused;
		// Set after the board is made and just before Open, so that a change to the selection tune
		// can only come from opening the almanac. In the paused case the day tune must survive.
		mMusic->currentTune = MUSIC_TUNE_DAY;
		Open();
		EXPECT_EQ(mMusic->currentTune, aCase.mTune);
	}
}

// One card to open. The type that a row is not about is SEED_NONE or RIRIRA_NONE, and mX and mY
// are where the preview should stand.
struct PageCase
{
	const char* mName;
	SeedType mSeed;
	RiriraType mRirira;
	AlmanacPage mPage;
	int mX;
	int mY;
};

TEST_F(AlmanacDialogTest, ShowPlantAndShowRiriraOpenTheirPageWithTheirPreviewInItsPlace)
{
	// The plant rows differ by an offset for the kind. Against the peashooter's (578, 140), the
	// grave buster stands 55 lower, the tall nut 18 lower, the flower pot 20 higher, the coffee
	// bean 20 lower, and the cob cannon 40 further left.
	const PageCase kCases[] = {
		{ "peashooter", PEASHOOTER, RIRIRA_NONE, ALMANAC_PAGE_PLANTS, 578, 140 },
		{ "grave buster", GRAVE_BUSTER, RIRIRA_NONE, ALMANAC_PAGE_PLANTS, 578, 195 },
		{ "tall nut", TALL_NUT, RIRIRA_NONE, ALMANAC_PAGE_PLANTS, 578, 158 },
		{ "flower pot", FLOWER_POT, RIRIRA_NONE, ALMANAC_PAGE_PLANTS, 578, 120 },
		{ "coffee bean", COFFEE_BEAN, RIRIRA_NONE, ALMANAC_PAGE_PLANTS, 578, 160 },
		{ "cob cannon", COB_CANNON, RIRIRA_NONE, ALMANAC_PAGE_PLANTS, 538, 140 },
		{ "football", SEED_NONE, FOOTBALL_RIRIRA, ALMANAC_PAGE_RIRIRAS, 559, 175 },
		// Kinds the grid never shows still get their card.
		{ "plant-headed", SEED_NONE, PEASHOOTER_HEAD_RIRIRA, ALMANAC_PAGE_RIRIRAS, 559, 175 },
	};
	for (const PageCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Open(aCase.mSeed, aCase.mRirira);
		EXPECT_EQ(D().page, aCase.mPage);
		EXPECT_TRUE(D().plantButton->hidden);
		EXPECT_TRUE(D().ririraButton->hidden);
		EXPECT_FALSE(D().indexButton->hidden);
		// The index holds both previews, but a plants or zombies page keeps only its own; the
		// other pointer must be null, not left over from the page before.
		if (aCase.mPage == ALMANAC_PAGE_PLANTS)
		{
			ASSERT_NE(D().previewPlant, nullptr);
			EXPECT_EQ(D().previewRirira, nullptr);
			EXPECT_EQ(D().selectedSeed, aCase.mSeed);
			EXPECT_EQ(D().previewPlant->seedType, aCase.mSeed);
			EXPECT_EQ(D().previewPlant->x, aCase.mX);
			EXPECT_EQ(D().previewPlant->y, aCase.mY);
			EXPECT_EQ(D().previewPlant->board, nullptr);
		}
		else
		{
			EXPECT_EQ(D().previewPlant, nullptr);
			ASSERT_NE(D().previewRirira, nullptr);
			EXPECT_EQ(D().selectedRirira, aCase.mRirira);
			EXPECT_EQ(D().previewRirira->ririraType, aCase.mRirira);
			// Ririra positions are floats and the table holds ints; whole numbers this small
			// convert exactly, so plain equality is sound.
			EXPECT_EQ(D().previewRirira->posX, float(aCase.mX));
			EXPECT_EQ(D().previewRirira->posY, float(aCase.mY));
		}
	}
}

TEST_F(AlmanacDialogTest, PagesOutsideTheThreeAndTypesOutsideTheTablesChangeNothingVisible)
{
	Open();
	// Both calls must give up before they touch the page: the dialog is still on the index
	// afterwards and still has its preview plant.
	D().ShowPlant(static_cast<SeedType>(49));
	D().ShowRirira(static_cast<RiriraType>(33));
	EXPECT_EQ(D().page, ALMANAC_PAGE_INDEX);
	EXPECT_NE(D().previewPlant, nullptr);

	// A page value of 3 is not simply ignored: both previews are dropped and none is made, while
	// the buttons checked stand as they do on the index.
	D().SetPage(static_cast<AlmanacPage>(3));
	EXPECT_EQ(D().previewPlant, nullptr);
	EXPECT_EQ(D().previewRirira, nullptr);
	EXPECT_TRUE(D().indexButton->hidden);
	EXPECT_FALSE(D().plantButton->hidden);
}

TEST_F(AlmanacDialogTest, PlantCellsHitInsideTheirPacketOnlyForOwnedTypes)
{
	OwnAll();
	Open(PEASHOOTER);
	// The picks cover the grid's edges: 0 is the first cell, 7 ends the first row, 8 starts the
	// second, 30 lies inside and 47 is the last of six rows of eight.
	for (int i : { 0, 7, 8, 30, 47 })
	{
		SCOPED_TRACE(i);
		// The column is the remainder and the row the quotient by 8. Type 30 is in column 6, row
		// 3, so its corner is (26 + 312, 92 + 234) = (338, 326).
		const int x = 26 + 52 * (i % 8);
		const int y = 92 + 78 * (i / 8);
		int aX, aY;
		D().GetSeedPosition(static_cast<SeedType>(i), aX, aY);
		EXPECT_EQ(aX, x);
		EXPECT_EQ(aY, y);
		EXPECT_EQ(D().SeedHitTest(x, y), i);
		// A packet is 50 by 70 inside a cell of 52 by 78, so offsets 49 and 69 are its last
		// pixels, while 50 and 70 fall in the gap before the next packet.
		EXPECT_EQ(D().SeedHitTest(x + 49, y + 69), i);
		EXPECT_NE(D().SeedHitTest(x + 50, y), i);
		EXPECT_NE(D().SeedHitTest(x, y + 70), i);
	}
	// The imitater has its own box outside the grid: x from 20 to 53 and y from 23 to 68 hit, and
	// the points at x 54, y 69 and x 19 are each one pixel out.
	EXPECT_EQ(D().SeedHitTest(20, 23), IMITATER);
	EXPECT_EQ(D().SeedHitTest(53, 68), IMITATER);
	EXPECT_EQ(D().SeedHitTest(54, 30), SEED_NONE);
	EXPECT_EQ(D().SeedHitTest(30, 69), SEED_NONE);
	EXPECT_EQ(D().SeedHitTest(19, 30), SEED_NONE);

	// The point (30, 100) lies in the peashooter's packet, x 26 to 75 and y 92 to 161, so a miss
	// here comes from the hidden mouse, and below from the page, not from the position.
	D().mMouseVisible = false;
	EXPECT_EQ(D().SeedHitTest(30, 100), SEED_NONE);
	D().mMouseVisible = true;
	D().SetPage(ALMANAC_PAGE_RIRIRAS);
	EXPECT_EQ(D().SeedHitTest(30, 100), SEED_NONE);

	// A level-1 player owns the peashooter only.
	SetProgress(1, 0);
	// Types 40 to 48 are owned through purchases, in slots 0 to 8, and not through the level, so
	// lowering the progress alone would leave them owned after OwnAll.
	for (int i = 40; i <= 48; i++)
		mPlayer->purchases[i - 40] = 0;
	D().SetPage(ALMANAC_PAGE_PLANTS);
	EXPECT_EQ(D().SeedHitTest(30, 100), PEASHOOTER);
	// x 80 is inside type 1's packet, which spans 78 to 127, so it is the lack of ownership that
	// makes this a miss.
	EXPECT_EQ(D().SeedHitTest(80, 100), SEED_NONE);
	EXPECT_EQ(D().SeedHitTest(30, 30), SEED_NONE);
}

TEST_F(AlmanacDialogTest, ClickingAPlantMakesItsPreviewOnceAndAZombieCellItsZombie)
{
	OwnAll();
	Open(PEASHOOTER);
	Plant* aFirst = D().previewPlant;
	// The click lands on the plant already shown. The same pointer and no sound mean that the
	// dialog left its preview alone instead of building an equal one.
	Click(26 + 10, 92 + 10);
	EXPECT_EQ(D().previewPlant, aFirst);
	EXPECT_TRUE(TakeSounds().empty());

	// Column 2 of the first row is type 2, the cherry bomb; the click is at (140, 102).
	Click(26 + 52 * 2 + 10, 92 + 10);
	EXPECT_EQ(D().selectedSeed, CHERRY_BOMB);
	ASSERT_NE(D().previewPlant, nullptr);
	EXPECT_EQ(D().previewPlant->seedType, CHERRY_BOMB);
	EXPECT_EQ(TakeSounds(), std::vector<int64_t> { kTap });

	// The zombie grid starts at (22, 86) with cells 85 by 80 apart. Type 7 in row 1, column 2
	// means five to a row, and the click falls at (232, 206).
	D().SetPage(ALMANAC_PAGE_RIRIRAS);
	// The football cell: type 7, row 1, column 2.
	Click(22 + 85 * 2 + 40, 86 + 80 + 40);
	EXPECT_EQ(D().selectedRirira, FOOTBALL_RIRIRA);
	ASSERT_NE(D().previewRirira, nullptr);
	EXPECT_EQ(D().previewRirira->ririraType, FOOTBALL_RIRIRA);
	EXPECT_EQ(D().previewRirira->posX, 559.0f);
	EXPECT_EQ(TakeSounds(), std::vector<int64_t> { kTap });
	Ririra* aZombie = D().previewRirira;
	Click(22 + 85 * 2 + 40, 86 + 80 + 40);
	EXPECT_EQ(D().previewRirira, aZombie);
	EXPECT_TRUE(TakeSounds().empty());
}

// One press and release at a point: mPage is the page it starts on, mSounds what the press alone
// plays, and mAfter the page once the button is released.
struct PressCase
{
	const char* mName;
	AlmanacPage mPage;
	int x;
	int y;
	std::vector<int64_t> mSounds;
	AlmanacPage mAfter;
	bool mClosed;
};

TEST_F(AlmanacDialogTest, ButtonsSoundOnPressAndActOnRelease)
{
	// The hidden rows use the same points as the visible ones, (40, 570) and (140, 350), on pages
	// where those buttons are hidden, so only visibility can explain their silence.
	const PressCase kCases[] = {
		{ "view plants", ALMANAC_PAGE_INDEX, 140, 350, { kTap }, ALMANAC_PAGE_PLANTS, false },
		{ "view zombies", ALMANAC_PAGE_INDEX, 500, 350, { kGraveButton }, ALMANAC_PAGE_RIRIRAS, false },
		{ "index", ALMANAC_PAGE_PLANTS, 40, 570, { kTap }, ALMANAC_PAGE_INDEX, false },
		{ "close", ALMANAC_PAGE_RIRIRAS, 680, 570, { kTap }, ALMANAC_PAGE_RIRIRAS, true },
		{ "hidden index", ALMANAC_PAGE_INDEX, 40, 570, {}, ALMANAC_PAGE_INDEX, false },
		{ "hidden view plants", ALMANAC_PAGE_PLANTS, 140, 350, {}, ALMANAC_PAGE_PLANTS, false },
	};
	for (const PressCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Open();
		D().SetPage(aCase.mPage);
		Press(aCase.x, aCase.y);
		EXPECT_EQ(TakeSounds(), aCase.mSounds);
		// Read between press and release: the sound has played by now, but the page must not have
		// changed yet.
		EXPECT_EQ(D().page, aCase.mPage);
		Release(aCase.x, aCase.y);
		EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_ALMANAC) == nullptr, aCase.mClosed);
		// For a closed dialog the page is not looked at, since the dialog has already left the
		// application and only waits for ProcessSafeDeleteList to free it.
		if (!aCase.mClosed)
		{
			EXPECT_EQ(D().page, aCase.mAfter);
		}
		mApp->ProcessSafeDeleteList();
	}
}

TEST_F(AlmanacDialogTest, TheCloseButtonEndsTheModalWaitOfTheSeedChoosersAlmanacButton)
{
	Start(30);
	ManualClock aClock { 1000 };
	// The fixture's answerer leaves the almanac to the script.
	mAnswerer.mIds = { VOVE_DIALOG_SEED_CHOOSER_WARNING };
	// At each update of the nested loop the opener runs while the almanac is open: a press and a
	// release of the almanac's close button through the widget manager; after kGiveUp updates
	// with the almanac still open the wait ends by an answer, so that a close that fails ends
	// the test.
	constexpr int kGiveUp = 50;
	int anUpdatesWhileOpen = 0;
	bool isPressed = false;
	UpdateScript aScript([&] {
		Vorla::Dialog* anAlmanac = mApp->GetDialog(VOVE_DIALOG_ALMANAC);
		if (anAlmanac == nullptr)
			return;
		// Counts only updates with the almanac open. In a good run the click comes at the first of
		// them and the count stays far below the limit.
		if (++anUpdatesWhileOpen >= kGiveUp)
		{
			anAlmanac->ButtonDepress(Vorla::DIALOG_BUTTON_OK);
			return;
		}
		if (isPressed)
			return;
		// Set before the events are sent, so that an update reached while they are handled cannot
		// click a second time.
		isPressed = true;
		Vorla::WidgetManager* aManager = mApp->mWidgetManager;
		aManager->MouseMove(680, 570);
		aManager->MouseDown(680, 570, 1);
		aManager->MouseUp(680, 570, 1);
	});
	mApp->mWidgetManager->AddWidget(&aScript);
	ASSERT_FALSE(C().almanacButton->hidden);
	// The chooser's almanac button, as its release calls it: the almanac and its wait.
	LogCapture aLogs;
	// This call does not return until the almanac's wait is over, so the script had to be in the
	// widget manager before it.
	C().ButtonDepress(103);
	// The script is a local object, so the manager must let go of it before the test returns and
	// destroys it.
	mApp->mWidgetManager->RemoveWidget(&aScript);
	EXPECT_TRUE(isPressed);
	// Tells the two ways out apart: the dialog is gone after a forced answer as well, but then the
	// count has reached kGiveUp.
	EXPECT_LT(anUpdatesWhileOpen, kGiveUp);
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_ALMANAC), nullptr);
}

TEST_F(AlmanacDialogTest, EscapeGoesBackToTheIndexThenClosesAndOtherKeysDoNothing)
{
	Open(PEASHOOTER);
	for (Vorla::KeyCode aKey : { Vorla::KEYCODE_RETURN, Vorla::KEYCODE_SPACE })
	{
		mApp->mWidgetManager->KeyDown(aKey);
		EXPECT_EQ(D().page, ALMANAC_PAGE_PLANTS);
	}
	// Escape takes one step at a time: from a plants or zombies page to the index, and from the
	// index out of the dialog.
	mApp->mWidgetManager->KeyDown(Vorla::KEYCODE_ESCAPE);
	EXPECT_EQ(D().page, ALMANAC_PAGE_INDEX);
	mApp->mWidgetManager->KeyDown(Vorla::KEYCODE_RETURN);
	EXPECT_NE(mApp->GetDialog(VOVE_DIALOG_ALMANAC), nullptr);
	// INT_MAX is the result of a dialog that has not been answered, so Return neither closed the
	// almanac nor gave it a result.
	EXPECT_EQ(D().mResult, INT_MAX);
	mApp->mWidgetManager->KeyDown(Vorla::KEYCODE_ESCAPE);
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_ALMANAC), nullptr);
	mApp->ProcessSafeDeleteList();

	Open(SEED_NONE, RIRIRA);
	mApp->mWidgetManager->KeyDown(Vorla::KEYCODE_ESCAPE);
	EXPECT_EQ(D().page, ALMANAC_PAGE_INDEX);
}

TEST_F(AlmanacDialogTest, TheHandShowsOverOwnedCellsShownZombiesAndShownButtonsAndThePoolMovesOn)
{
	struct Case
	{
		const char* mName;
		AlmanacPage mPage;
		int x;
		int y;
		int mCursor;
	};
	// The unowned plant is type 1, whose packet begins at x 78, and the hidden zombie is the
	// football cell at (197, 171). Both points lie inside a cell, so the pointer cursor comes from
	// what the player has, not from a gap.
	const Case kCases[] = {
		{ "owned plant", ALMANAC_PAGE_PLANTS, 30, 100, Vorla::CURSOR_HAND },
		{ "unowned plant", ALMANAC_PAGE_PLANTS, 80, 100, Vorla::CURSOR_POINTER },
		{ "shown zombie", ALMANAC_PAGE_RIRIRAS, 30, 90, Vorla::CURSOR_HAND },
		{ "hidden zombie", ALMANAC_PAGE_RIRIRAS, 22 + 85 * 2 + 5, 86 + 80 + 5, Vorla::CURSOR_POINTER },
		{ "close button", ALMANAC_PAGE_PLANTS, 680, 570, Vorla::CURSOR_HAND },
		{ "hidden view button", ALMANAC_PAGE_PLANTS, 140, 350, Vorla::CURSOR_POINTER },
		{ "shown view button", ALMANAC_PAGE_INDEX, 140, 350, Vorla::CURSOR_HAND },
	};
	Open();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		D().SetPage(aCase.mPage);
		MouseTo(aCase.x, aCase.y);
		// Read after the mouse move and right before the update, so the difference of one belongs
		// to that single update, whatever the page or cursor.
		const int aCounter = mApp->poolEffect->poolCounter;
		UpdateDialog();
		EXPECT_EQ(mApp->mCursorNum, aCase.mCursor);
		EXPECT_EQ(mApp->poolEffect->poolCounter, aCounter + 1);
	}
}

TEST_F(AlmanacDialogTest, TheIndexShowsItsBackTitleAndBothPreviews)
{
	Open();
	// Opening may already have drawn text; clearing the record makes the title found below come
	// from this draw.
	mFont.mDrawn->clear();
	auto aScreen = DrawDialog();
	ASSERT_FALSE(aScreen->mCalls.empty());
	// The back has to be the very first call, as a picture drawn later would cover what is already
	// on the screen.
	EXPECT_EQ(aScreen->mCalls.front().mSource, Vorla::IMAGE_ALMANAC_INDEXBACK);
	EXPECT_TRUE(Drew(*mFont.mDrawn, Tr("[SUBURBAN_ALMANAC_INDEX]")));
	EXPECT_TRUE(CallsOf(*aScreen, Vorla::IMAGE_ALMANAC_PLANTBACK).empty());
}

TEST_F(AlmanacDialogTest, ThePlantsPageDrawsOwnedPacketsAndFlashesTheHoveredOne)
{
	SetProgress(4, 0);
	Open(PEASHOOTER);
	// The mouse goes to (83, 97), five pixels inside type 1's packet.
	MouseTo(26 + 52 + 5, 92 + 5);
	auto aScreen = DrawDialog();
	EXPECT_EQ(aScreen->mCalls.front().mSource, Vorla::IMAGE_ALMANAC_PLANTBACK);
	// Level 4 owns types 0 to 3.
	EXPECT_EQ(CallsOf(*aScreen, Vorla::IMAGE_SEEDS).size(), 4u);
	// There is one flash, for the hovered packet alone, and it sits on the packet's corner (78,
	// 92), not at the mouse.
	const std::vector<DrawCall> aFlash = CallsOf(*aScreen, Vorla::IMAGE_SEEDPACKETFLASH);
	ASSERT_EQ(aFlash.size(), 1u);
	EXPECT_EQ(aFlash[0].mX, 26 + 52);
	EXPECT_EQ(aFlash[0].mY, 92);
	EXPECT_TRUE(CallsOf(*aScreen, Vorla::IMAGE_ALMANAC_IMITATER).empty());
	const std::vector<DrawCall> aCard = CallsOf(*aScreen, Vorla::IMAGE_ALMANAC_PLANTCARD);
	ASSERT_EQ(aCard.size(), 1u);
	EXPECT_EQ(aCard[0].mX, 459);
	EXPECT_EQ(aCard[0].mY, 86);

	// Once bought, the imitater's packet is drawn once, with the mouse still over type 1. Moving
	// onto it adds a second draw of the same picture at (20, 23), the corner of its hit box.
	Buy(IMITATER);
	EXPECT_EQ(CallsOf(*DrawDialog(), Vorla::IMAGE_ALMANAC_IMITATER).size(), 1u);
	MouseTo(30, 30);
	const std::vector<DrawCall> anImitater = CallsOf(*DrawDialog(), Vorla::IMAGE_ALMANAC_IMITATER);
	ASSERT_EQ(anImitater.size(), 2u);
	EXPECT_EQ(anImitater[1].mX, 20);
	EXPECT_EQ(anImitater[1].mY, 23);
}

// A plant with the one ground picture its card should use. The pictures are held as addresses of
// the resource variables and are read during the check.
struct GroundCase
{
	const char* mName;
	SeedType mSeed;
	Vorla::Image** mGround;
	// The pool water's base picture, null for dry ground.
	Vorla::Image** mWater;
};

TEST_F(AlmanacDialogTest, ThePreviewStandsOnTheGroundOfItsKind)
{
	const GroundCase kCases[] = {
		{ "lily pad", LILY_PAD, &Vorla::IMAGE_ALMANAC_GROUNDPOOL, &Vorla::IMAGE_POOL_BASE },
		{ "sea shroom", SEA_SHROOM, &Vorla::IMAGE_ALMANAC_GROUNDNIGHTPOOL, &Vorla::IMAGE_POOL_BASE_NIGHT },
		{ "puff shroom", PUFF_SHROOM, &Vorla::IMAGE_ALMANAC_GROUNDNIGHT, nullptr },
		{ "grave buster", GRAVE_BUSTER, &Vorla::IMAGE_ALMANAC_GROUNDNIGHT, nullptr },
		{ "plantern", PLANTERN, &Vorla::IMAGE_ALMANAC_GROUNDNIGHT, nullptr },
		{ "flower pot", FLOWER_POT, &Vorla::IMAGE_ALMANAC_GROUNDROOF, nullptr },
		{ "peashooter", PEASHOOTER, &Vorla::IMAGE_ALMANAC_GROUNDDAY, nullptr },
	};
	OwnAll();
	// These are the pictures themselves, copied before any card is opened here, so they must
	// already be loaded by now.
	Vorla::Image* const kGrounds[] = { Vorla::IMAGE_ALMANAC_GROUNDDAY, Vorla::IMAGE_ALMANAC_GROUNDNIGHT,
		Vorla::IMAGE_ALMANAC_GROUNDPOOL, Vorla::IMAGE_ALMANAC_GROUNDNIGHTPOOL, Vorla::IMAGE_ALMANAC_GROUNDROOF };
	for (const GroundCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Open(aCase.mSeed);
		auto aScreen = DrawDialog();
		for (Vorla::Image* aGround : kGrounds)
		{
			const std::vector<DrawCall> aCalls = CallsOf(*aScreen, aGround);
			// The wanted ground is drawn exactly once and the other four not at all, which also
			// catches a card that paints one ground over another.
			ASSERT_EQ(aCalls.size(), aGround == *aCase.mGround ? 1u : 0u);
			if (aCalls.empty())
				continue;
			EXPECT_EQ(aCalls[0].mX, 521);
			EXPECT_EQ(aCalls[0].mY, 107);
		}
		// Gathers the day base first and the night base after it, so a night picture in front for
		// the sea shroom also proves that no day water was drawn.
		std::vector<DrawCall> aWater;
		for (Vorla::Image** aPool : { &Vorla::IMAGE_POOL_BASE, &Vorla::IMAGE_POOL_BASE_NIGHT })
			for (const DrawCall& aCall : CallsOf(*aScreen, *aPool))
				aWater.push_back(aCall);
		if (aCase.mWater == nullptr)
		{
			EXPECT_TRUE(aWater.empty());
			continue;
		}
		ASSERT_FALSE(aWater.empty());
		EXPECT_EQ(aWater[0].mSource, *aCase.mWater);
		EXPECT_TRUE(aWater[0].mHasClip);
		// The water is clipped to x 475 to 800 and y 0 to 500, which keeps it off the grid on the
		// left.
		EXPECT_EQ(aWater[0].mClip, Vorla::TRect<int>(475, 0, 325, 500));
	}
}

TEST_F(AlmanacDialogTest, TheCardNamesThePlantAndGivesCostAndWaitButNotForTheImitater)
{
	struct Case
	{
		const char* mName;
		SeedType mSeed;
		int mRefresh;
		// The wait line's last drawn run: the length word, right-aligned in (600, 520, 139, 50).
		const char* mWait;
	};
	const Case kCases[] = {
		{ "refresh 750", PEASHOOTER, 750, "fast" },
		{ "refresh 3000", POTATO_MINE, 3000, "slow" },
		{ "refresh 5000", CHERRY_BOMB, 5000, "very slow" },
	};
	OwnAll();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Pins the definition that the case rests on: if a plant's refresh time changes, the test
		// stops here instead of blaming the word on the card.
		ASSERT_EQ(GetPlantDefinition(aCase.mSeed).refreshTime, aCase.mRefresh);
		Open(aCase.mSeed);
		mFont.mDrawn->clear();
		DrawDialog();
		EXPECT_TRUE(Drew(*mFont.mDrawn, Plant::GetNameString(aCase.mSeed, SEED_NONE)));
		EXPECT_TRUE(Drew(*mFont.mDrawn, "Cost:"));
		// The leading space keeps a cost from matching the tail of a longer number: " 50" is not
		// found in " 150".
		EXPECT_TRUE(Drew(*mFont.mDrawn, " " + std::to_string(GetPlantDefinition(aCase.mSeed).seedCost)));
		EXPECT_TRUE(Drew(*mFont.mDrawn, "Recharge:"));
		// Each drawn run is "x,y text"; the word ends at the box's right edge (10 pixels a letter).
		const std::string aWord = aCase.mWait;
		// The whole text after the first space must equal the word, so "slow" does not match a run
		// that reads "very slow".
		const auto aLine = std::find_if(mFont.mDrawn->begin(), mFont.mDrawn->end(), [&](const std::string& theLine)
			{ return theLine.size() > aWord.size() && theLine.compare(theLine.find(' ') + 1, std::string::npos, aWord) == 0; });
		ASSERT_NE(aLine, mFont.mDrawn->end());
		// stoi reads the x and stops at the comma. For "slow" the run must start at 699, since 699
		// + 4 * 10 = 739 is the box's right edge.
		EXPECT_EQ(std::stoi(*aLine) + 10 * int(aWord.size()), 600 + 139) << *aLine;
	}
	// The imitater's card has neither line, so even the bare words, without their colons, must be
	// missing.
	Open(IMITATER);
	mFont.mDrawn->clear();
	DrawDialog();
	EXPECT_FALSE(Drew(*mFont.mDrawn, "Cost"));
	EXPECT_FALSE(Drew(*mFont.mDrawn, "Recharge"));
}

TEST_F(AlmanacDialogTest, AnAlmanacOverAPausedLevelLeavesTheLevelAsItWas)
{
	Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	aBoard.paused = true;
	aBoard.AddRiriraInRow(RIRIRA, 2, 0);
	aBoard.AddRiriraInRow(CONEHEAD_RIRIRA, 3, 0);
	aBoard.sunMoney = 75;
	const uint32_t aZombies = aBoard.zombies.size;
	const uint32_t aPlants = aBoard.plants.size;
	const uint32_t aCoins = aBoard.coins.size;
	auto& aReanimations = mApp->effectSystem->reanimationHolder->reanimations;
	// Counts the reanimations not marked dead. The holder's size is a different number, because a
	// dead one keeps its place until ProcessDeleteQueue frees it.
	auto aLive = [&]()
	{
		uint32_t aCount = 0;
		for (Reanimation& aReanim : aReanimations)
			aCount += aReanim.dead ? 0 : 1;
		return aCount;
	};
	// Sweeps first, so that dead reanimations left from the set-up are not part of the size taken
	// as the baseline.
	mApp->effectSystem->ProcessDeleteQueue();
	const uint32_t aReanims = aReanimations.size;
	const uint32_t aLiveReanims = aLive();
	bool aDefeated[33];
	std::copy(std::begin(gRiriraDefeated), std::end(gRiriraDefeated), aDefeated);

	// The visit covers both kinds of preview: a zombie card, then the plants page, each updated 20
	// times so that a preview has the chance to disturb the level.
	Open(SEED_NONE, FOOTBALL_RIRIRA);
	UpdateDialog(20);
	D().SetPage(ALMANAC_PAGE_PLANTS);
	UpdateDialog(20);
	// Shows that the preview really added live reanimations; without this, the return to the old
	// counts below would prove nothing.
	EXPECT_GT(aLive(), aLiveReanims);
	// The previews' reanimations die as the dialog leaves the widget manager, and the effect
	// system's next sweep frees them.
	mApp->KillAlmanacDialog();
	EXPECT_EQ(aLive(), aLiveReanims);
	mApp->ProcessSafeDeleteList();
	// The dialog has just been freed, so the fixture's pointer to it must not be kept.
	mDialog = nullptr;
	mApp->effectSystem->ProcessDeleteQueue();
	EXPECT_EQ(aReanimations.size, aReanims);

	EXPECT_EQ(aBoard.zombies.size, aZombies);
	EXPECT_EQ(aBoard.plants.size, aPlants);
	EXPECT_EQ(aBoard.coins.size, aCoins);
	EXPECT_EQ(aBoard.sunMoney, 75);
	EXPECT_FALSE(aBoard.levelAwardSpawned);
	// The defeat flags are global, outside the board, so they are compared with the copy taken
	// before the almanac opened.
	EXPECT_TRUE(std::equal(std::begin(gRiriraDefeated), std::end(gRiriraDefeated), aDefeated));
}

} // namespace
} // namespace TarvonTest
