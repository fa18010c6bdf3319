// The achievements on a game application that was constructed but never initialised, with its
// per-user folder in a temporary folder, its real widget manager, the real sound manager on
// SDL's dummy driver and the stand-in set's images, fonts and sounds: the table, granting,
// the grants a profile already qualifies for, and the list's scrolling and mouse handling.
#include "game/widget/AchievementsScreen.h"

#include "framework/Common.h"
#include "framework/PakInterface.h"
#include "framework/SDLSoundManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/GameSelector.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/widget/AchievementsTestKit.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

// Pins the table that the other tests index into: its length, three sample rows and the icon cell
// computed from an index.
TEST(AchievementListTest, RowsHoldTheTextsAndIconCells)
{
	// With 20 entries the valid indices run from 0 to 19, which is why the out-of-range test below
	// starts its upper end at 20.
	EXPECT_EQ(std::size(gAchievementList), 20u);
	const struct
	{
		int mIndex;
		const char* mName;
		const char* mDescription;
	} kRows[] = {
		{ ACHIEVEMENT_HOME_VOVE_SECURITY, "Home Vove Security", "Complete Adventure Mode." },
		{ ACHIEVEMENT_SUNNY_DAYS, "Sunny Days", "Get 8000 sun during a single level." },
		{ ACHIEVEMENT_FACIAL_HAIR_MODE, "Facial Hair Mode", "Enable Facial Hair Mode" },
	};
	for (const auto& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mIndex);
		EXPECT_STREQ(gAchievementList[aRow.mIndex].name, aRow.mName);
		EXPECT_STREQ(gAchievementList[aRow.mIndex].description, aRow.mDescription);
	}
	for (const AchievementDefinition& aDef : gAchievementList)
	{
		EXPECT_NE(aDef.name, nullptr);
		EXPECT_NE(aDef.description, nullptr);
	}

	// Cells are 70 x 70, seven to a row: x is index % 7 * 70 and y is index / 7 * 70. Index 6 ends
	// the first row at x 420, index 7 wraps to (0, 70), and index 19 gives 5 * 70 = 350 and 2 * 70
	// = 140.
	const struct
	{
		int mIndex;
		int mX, mY;
	} kCells[] = { { 0, 0, 0 }, { 6, 420, 0 }, { 7, 0, 70 }, { 19, 350, 140 } };
	for (const auto& aCell : kCells)
	{
		SCOPED_TRACE(aCell.mIndex);
		EXPECT_EQ(GetAchievementIconRect(aCell.mIndex), Vorla::TRect<int>(aCell.mX, aCell.mY, 70, 70));
	}
}

// Fixture that puts together by hand the parts of the application the achievements need, since
// Init is not called. Tests add what they want on top: Player() for a current profile, MakeBoard()
// for a level, List() for the menu with its list.
class AchievementsTest : public AppTest
{
protected:
	void SetUp() override
	{
		mApp = std::make_unique<VoveApp>();
		UsePickingResourceManager(*mApp);
		mApp->mResourceDir = StandInFolder();
		Vorla::SetResourceFolder(mApp->mResourceDir);
		ASSERT_TRUE(mStandInPak.Loaded());
		// The sound manager has to be in place before the achievement resources load, because the
		// sounds checked below are loaded into it.
		mApp->mSoundManager = new Vorla::SDLSoundManager();
		ASSERT_TRUE(mApp->mSoundManager->Initialized());
		ASSERT_TRUE(LoadAchievementResources(*mApp));
		// The ids are range-checked before they index mSounds. Both sounds must really be loaded,
		// or the tests that expect silence would pass without proving anything.
		for (int64_t aSound : { Vorla::SOUND_ACHIEVEMENT, Vorla::SOUND_GRAVEBUTTON })
		{
			ASSERT_GE(aSound, 0);
			ASSERT_LT(aSound, Vorla::kMaxSounds);
			ASSERT_NE(Sounds().mSounds[aSound], nullptr);
		}
		// The tests tell the announcement from the button press by sound id alone, so the two ids
		// must differ.
		ASSERT_NE(Vorla::SOUND_ACHIEVEMENT, Vorla::SOUND_GRAVEBUTTON);
	}

	// Takes things down in order of dependence: the menu while the widget manager still exists,
	// then the application's borrowed pointers to the board and the profile, then the board, which
	// was built on the application, and the application after it. This also runs when SetUp
	// stopped at a failed assertion, so nothing beyond the checks here may be assumed to exist.
	void TearDown() override
	{
		if (mApp != nullptr)
		{
			if (mApp->gameSelector != nullptr)
				TearDownList();
			mApp->board = nullptr;
			mApp->playerInfo = nullptr;
		}
		mBoard.reset();
		mApp.reset();
		ClearAchievementResources();
	}

	VoveApp& A() { return *mApp; }
	// The unchecked cast holds because SetUp installs an SDLSoundManager; a test that swaps in
	// another kind must not use this.
	Vorla::SDLSoundManager& Sounds() { return *static_cast<Vorla::SDLSoundManager*>(mApp->mSoundManager); }

	// A new profile that becomes the current player.
	PlayerInfo& Player()
	{
		PlayerInfo* aPlayer = A().profileMgr->AddProfile("Ann");
		// An ASSERT macro needs a function returning void, so this helper and List() use EXPECT
		// for their pointers.
		EXPECT_NE(aPlayer, nullptr);
		A().playerInfo = aPlayer;
		return *aPlayer;
	}
	// The fixture owns the board and the application gets a plain pointer to it. Clear A().board
	// before resetting mBoard, or the application is left pointing at a destroyed board.
	void MakeBoard()
	{
		mBoard = std::make_unique<Board>(mApp.get());
		A().board = mBoard.get();
	}
	// The main menu's own list, added to the widget manager with the menu, moved to (0, theY)
	// and given the focus. The application owns the menu, the menu its list.
	AchievementsWidget& List(int theY = 0)
	{
		// Call TearDownList() before asking for a second list: this overwrites gameSelector, and
		// the earlier menu would stay registered with the widget manager with nothing left to
		// delete it.
		A().gameSelector = new GameSelector(mApp.get());
		A().mWidgetManager->AddWidget(A().gameSelector);
		mWidget = A().gameSelector->achievementsWidget;
		EXPECT_NE(mWidget, nullptr);
		EXPECT_EQ(mWidget->mWidgetManager, A().mWidgetManager);
		mWidget->Move(0, theY);
		A().mWidgetManager->SetFocus(mWidget);
		return *mWidget;
	}
	void Updates(int theCount)
	{
		// Steps the list directly instead of going through the widget manager, so one call is
		// exactly one scroll step and the menu's own update does not run in between.
		for (int i = 0; i < theCount; i++)
			mWidget->Update();
	}
	void StopSounds()
	{
		Sounds().StopAllSounds();
	}
	// Removes the main menu with its list, for the next row of a table.
	void TearDownList()
	{
		// The menu leaves the widget manager before it is deleted, since the manager would
		// otherwise keep a pointer to a freed widget. Nulling gameSelector afterwards tells
		// TearDown that there is nothing left to remove.
		A().mWidgetManager->RemoveWidget(A().gameSelector);
		delete A().gameSelector;
		A().gameSelector = nullptr;
		mWidget = nullptr;
	}

	ScopedStandInPak mStandInPak;
	std::unique_ptr<VoveApp> mApp;
	std::unique_ptr<Board> mBoard;
	// Borrowed from the menu: valid from List() until TearDownList(), null otherwise.
	AchievementsWidget* mWidget = nullptr;
};

// ---- Granting ----

TEST_F(AchievementsTest, GrantingSetsTheFlagOnceAndAnnouncesOnlyOnABoard)
{
	using Strings = std::vector<std::pair<std::string, std::string>>;
	// One grant of Sunny Days: the state before it, the arguments, and the flags and advice
	// expected after it. mStrings holds text replacements, keyed by the English text, that are in
	// force during the grant.
	struct Case
	{
		const char* mName;
		bool mProfile;
		bool mEarnedBefore;
		bool mBoard;
		bool mShow;
		Strings mStrings;
		bool mEarned;
		bool mShown;
		// The board's advice afterwards; empty for none.
		const char* mAdvice;
	};
	// The announcement looks up both "%s Achievement!" and the achievement's name, then puts the
	// name in place of %s. With "Succes : %s" and "Jours de soleil" the label becomes "Succes :
	// Jours de soleil". The format is replaceable text, so other conversions must come through as
	// plain characters: "%d for %s %n" gives "%d for Sunny Days %n", where a printf-style call
	// would look for arguments that were not passed.
	const Case kCases[] = {
		{ "no profile", false, false, true, true, {}, false, false, "" },
		{ "already earned", true, true, true, true, {}, true, false, "" },
		{ "not shown", true, false, true, false, {}, true, false, "" },
		{ "shown without a board", true, false, false, true, {}, true, false, "" },
		{ "shown on a board", true, false, true, true, {}, true, true, "Sunny Days Achievement!" },
		{ "a format with conversions", true, false, true, true, { { "%s Achievement!", "%d for %s %n" } }, true,
			true, "%d for Sunny Days %n" },
		{ "a format without a name", true, false, true, true, { { "%s Achievement!", "Well done!" } }, true, true,
			"Well done!" },
		{ "a translated name", true, false, true, true,
			{ { "Sunny Days", "Jours de soleil" }, { "%s Achievement!", "Succes : %s" } }, true, true,
			"Succes : Jours de soleil" },
	};
	int aProfiles = 0;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// A sound still playing or a string set by the row before would show up in this row's
		// checks, so both are cleared first.
		StopSounds();
		A().mStringProperties.clear();
		for (const auto& aString : aCase.mStrings)
			A().SetString(aString.first, aString.second);
		PlayerInfo* aPlayer = nullptr;
		A().playerInfo = nullptr;
		if (aCase.mProfile)
		{
			// The counter gives each row its own profile name, so no row picks up flags that an
			// earlier one set.
			aPlayer = A().profileMgr->AddProfile("P" + std::to_string(aProfiles++));
			ASSERT_NE(aPlayer, nullptr);
			aPlayer->earnedAchievements[ACHIEVEMENT_SUNNY_DAYS] = aCase.mEarnedBefore;
			A().playerInfo = aPlayer;
		}
		if (aCase.mBoard)
			MakeBoard();

		ReportAchievement::GiveAchievement(mApp.get(), ACHIEVEMENT_SUNNY_DAYS, aCase.mShow);

		if (aPlayer != nullptr)
		{
			EXPECT_EQ(aPlayer->earnedAchievements[ACHIEVEMENT_SUNNY_DAYS], aCase.mEarned);
			EXPECT_EQ(aPlayer->shownAchievements[ACHIEVEMENT_SUNNY_DAYS], aCase.mShown);
			// The grant must touch one slot: every other achievement stays neither earned nor
			// shown.
			for (int i = 0; i < NUM_ACHIEVEMENTS; i++)
			{
				if (i == ACHIEVEMENT_SUNNY_DAYS)
					continue;
				EXPECT_FALSE(aPlayer->earnedAchievements[i] || aPlayer->shownAchievements[i]) << i;
			}
		}
		// Advice text and sound go together, so the expected text also decides whether the sound
		// should be playing. A row with a board but no announcement must leave the label empty.
		const bool isAnnounced = *aCase.mAdvice != '\0';
		if (mBoard != nullptr)
		{
			ASSERT_NE(mBoard->advice, nullptr);
			EXPECT_STREQ(mBoard->advice->label, aCase.mAdvice);
			if (isAnnounced)
			{
				EXPECT_EQ(mBoard->advice->style, MESSAGE_STYLE_HINT_TALL_SHORT);
				EXPECT_EQ(mBoard->advice->displayTime, 250);
				EXPECT_EQ(mBoard->helpIndex, ADVICE_NONE);
			}
		}
		EXPECT_EQ(PlayingInstances(Sounds(), Vorla::SOUND_ACHIEVEMENT) > 0, isAnnounced);
		// The application lets go of the board before it is destroyed. The next row then starts
		// without one unless it asks for it.
		A().board = nullptr;
		mBoard.reset();
	}
}

TEST_F(AchievementsTest, IndicesOutsideTheTableGrantNothing)
{
	PlayerInfo& aPlayer = Player();
	MakeBoard();
	// -1 and 20 lie just outside the table's two ends; -1000 and 1 << 30 lie far outside, where an
	// unchecked index would reach well beyond the flag arrays.
	for (int anIndex : { -1, 20, -1000, 1 << 30 })
	{
		SCOPED_TRACE(anIndex);
		ReportAchievement::GiveAchievement(mApp.get(), anIndex, true);
		for (int i = 0; i < NUM_ACHIEVEMENTS; i++)
			EXPECT_FALSE(aPlayer.earnedAchievements[i] || aPlayer.shownAchievements[i]) << i;
		EXPECT_EQ(PlayingInstances(Sounds(), Vorla::SOUND_ACHIEVEMENT), 0);
	}
	// Nor does a grant without an application.
	ReportAchievement::GiveAchievement(nullptr, ACHIEVEMENT_SUNNY_DAYS, true);
	// There is nothing to inspect after a call without an application; returning without a crash
	// is the whole check.
	ReportAchievement::AchievementInitForPlayer(nullptr);
}

// ---- What a profile already qualifies for ----

TEST_F(AchievementsTest, AProfileIsGrantedWhatItAlreadyQualifiesFor)
{
	// mSetUp changes a fresh profile, and mEarned lists exactly what it should then hold. The list
	// must be in ascending order, because the result is collected by index.
	struct Case
	{
		const char* mName;
		std::function<void(PlayerInfo&)> mSetUp;
		std::vector<int> mEarned;
	};
	const Case kCases[] = {
		{ "a new profile", [](PlayerInfo&) {}, {} },
		{ "adventure finished", [](PlayerInfo& p) { p.finishedAdventure = 1; },
			{ ACHIEVEMENT_HOME_VOVE_SECURITY } },
		{ "every trophy",
			[](PlayerInfo& p) {
				p.finishedAdventure = 1;
				// A record of 10 in every slot is enough for the trophies but well under the 100
				// that Towering Wisdom takes, so that achievement is not expected here.
				for (uint32_t& aRecord : p.challengeRecords)
					aRecord = 10;
			},
			{ ACHIEVEMENT_HOME_VOVE_SECURITY, ACHIEVEMENT_NOBEL_PEAS_PRIZE } },
		{ "tree of wisdom at 100", [](PlayerInfo& p) { p.ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = 100; },
			{ ACHIEVEMENT_TOWERING_WISDOM } },
		{ "tree of wisdom at 99", [](PlayerInfo& p) { p.ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = 99; }, {} },
		{ "every store plant",
			[](PlayerInfo& p) {
				// Slots 0 to 8 are the nine purchases that count. The next row stops at 7 and
				// earns nothing, which shows that the last one is required too.
				for (int i = 0; i <= 8; i++)
					p.purchases[i] = 1;
			},
			{ ACHIEVEMENT_MORTICULTURALIST } },
		{ "all store plants but the Imitater",
			[](PlayerInfo& p) {
				for (int i = 0; i < 8; i++)
					p.purchases[i] = 1;
			},
			{} },
		{ "adventure finished twice", [](PlayerInfo& p) { p.finishedAdventure = 2; },
			{ ACHIEVEMENT_HOME_VOVE_SECURITY, ACHIEVEMENT_ZOMBOLOGIST } },
		{ "adventure finished and the yeti's level reached",
			[](PlayerInfo& p) {
				p.finishedAdventure = 1;
				// The level is read from the yeti's definition, so the row keeps up with that
				// table. Finishing the adventure once at the starting level is not enough, as the
				// "adventure finished" row shows.
				p.level = GetRiriraDefinition(RIRIRA_YETI).startingLevel;
			},
			{ ACHIEVEMENT_HOME_VOVE_SECURITY, ACHIEVEMENT_ZOMBOLOGIST } },
	};
	int aProfiles = 0;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		PlayerInfo* aPlayer = A().profileMgr->AddProfile("P" + std::to_string(aProfiles++));
		ASSERT_NE(aPlayer, nullptr);
		aCase.mSetUp(*aPlayer);
		A().playerInfo = aPlayer;

		ReportAchievement::AchievementInitForPlayer(mApp.get());

		std::vector<int> anEarned;
		for (int i = 0; i < NUM_ACHIEVEMENTS; i++)
		{
			if (aPlayer->earnedAchievements[i])
				anEarned.push_back(i);
			// There is no board at the main menu: nothing is announced.
			EXPECT_FALSE(aPlayer->shownAchievements[i]) << i;
		}
		EXPECT_EQ(anEarned, aCase.mEarned);
	}
	EXPECT_EQ(PlayingInstances(Sounds(), Vorla::SOUND_ACHIEVEMENT), 0);

	// Without a current player the call has no profile to grant to and must simply return.
	A().playerInfo = nullptr;
	ReportAchievement::AchievementInitForPlayer(mApp.get());
}

// ---- The list: size and scrolling ----

TEST_F(AchievementsTest, TheListIsSizedByItsPicturesAndStopsAtItsBottom)
{
	// Starts 50 pixels short of the lowest position, so that a full scroll of 435 pixels is
	// certain to run into the stop.
	AchievementsWidget& aList = List(-15600);
	// 600 (top picture) + 600 (bottom picture) + 15700; the rock of 100 x 150 less 25 x 50.
	EXPECT_EQ(aList.mWidth, 800);
	EXPECT_EQ(aList.mHeight, 16900);
	EXPECT_EQ(aList.moreButtonRect, Vorla::TRect<int>(710, 470, 75, 100));

	// The size of the wheel delta does not matter, just its sign: -120 here and -1 in the next
	// test both start the same scroll.
	aList.MouseWheel(-120);
	Updates(29);
	// The lowest position is 1200 + 50 - 16900 = -15650, so 50 of the 435 pixels are travelled and
	// the rest are cut off.
	EXPECT_EQ(aList.mY, 2 * 600 + 50 - 16900);
	EXPECT_EQ(aList.mY, -15650);
}

TEST_F(AchievementsTest, AScrollDecaysByOneEachUpdate)
{
	struct Case
	{
		const char* mName;
		int mStartY;
		std::function<void(AchievementsWidget&)> mStart;
		int mUpdates;
		int mEndY;
	};
	// A notch or arrow key sets the speed to 30, and an update lowers it by one before moving by
	// it: 29 + 28 + ... + 1 = 435 pixels over 29 updates, so -1000 ends at -1435 or -565. Upward
	// scrolls that would pass the top stop at -1: from -100 the sum would reach 335.
	const Case kCases[] = {
		{ "a wheel notch down", -1000, [](AchievementsWidget& w) { w.MouseWheel(-1); }, 29, -1435 },
		{ "a wheel notch up", -1000, [](AchievementsWidget& w) { w.MouseWheel(120); }, 29, -565 },
		{ "the Down key", -1000, [](AchievementsWidget& w) { w.KeyDown(Vorla::KEYCODE_DOWN); }, 29, -1435 },
		{ "the Up key", -1000, [](AchievementsWidget& w) { w.KeyDown(Vorla::KEYCODE_UP); }, 29, -565 },
		{ "another key", -1000, [](AchievementsWidget& w) { w.KeyDown(Vorla::KEYCODE_SPACE); }, 29, -1000 },
		{ "a wheel notch after an upward scroll",
			-1000,
			[](AchievementsWidget& w) {
				// A delta of 0 has no sign and keeps the direction of the last scroll. Setting the
				// field stands for an earlier upward scroll without running one.
				w.scrollDirection = 1;
				w.MouseWheel(0);
			},
			29, -565 },
		{ "scrolling up from the top", 0, [](AchievementsWidget& w) { w.MouseWheel(1); }, 29, -1 },
		{ "scrolling up near the top", -100, [](AchievementsWidget& w) { w.MouseWheel(1); }, 29, -1 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		AchievementsWidget& aList = List(aCase.mStartY);
		aCase.mStart(aList);
		for (int i = 0; i < aCase.mUpdates; i++)
		{
			aList.Update();
			// Once scrolled the list never sits at y 0 again.
			ASSERT_LT(aList.mY, 0) << i;
		}
		EXPECT_EQ(aList.mY, aCase.mEndY);
		// The scroll has run out: further updates leave the list where it is.
		Updates(5);
		// After 29 updates the speed of a scrolled list is still 1; the next update takes it to 0
		// and moves nothing, which is why the speed is checked after these extra updates.
		EXPECT_EQ(aList.mY, aCase.mEndY);
		EXPECT_EQ(aList.scrollSpeed, 0);
		// A new menu and list for each row, so that no direction or speed carries over.
		TearDownList();
	}
}

TEST_F(AchievementsTest, AScrollStartsAtFullSpeed)
{
	AchievementsWidget& aList = List(-1000);
	aList.MouseWheel(-1);
	EXPECT_EQ(aList.scrollSpeed, 30);
	Updates(1);
	// The speed drops to 29 before the first move, hence 29 pixels and not 30.
	EXPECT_EQ(aList.mY, -1029);
	Updates(27);
	// The 27 further updates move 28 + 27 + ... + 2 = 405 pixels, from -1029 to -1434, and leave
	// the last single pixel undone.
	EXPECT_EQ(aList.mY, -1434);
	EXPECT_EQ(aList.scrollSpeed, 2);
	// A new notch starts from full speed again, in the same direction when its delta is 0.
	aList.MouseWheel(0);
	EXPECT_EQ(aList.scrollSpeed, 30);
	EXPECT_EQ(aList.scrollDirection, -1);
}

TEST_F(AchievementsTest, TheMoreButtonScrollsDownThenBackUp)
{
	AchievementsWidget& aList = List(-1000);
	// The point is one pixel inside the button's top left corner. The same point hits the button
	// wherever the list has scrolled to.
	aList.MouseDown(711, 471, 1);
	aList.MouseUp(711, 471, 1);
	EXPECT_TRUE(aList.showingTop);
	EXPECT_EQ(aList.scrollDirection, -1);
	EXPECT_EQ(aList.scrollSpeed, 20);
	Updates(25);
	// The button starts at speed 20, so it covers 19 + 18 + ... + 1 = 190 pixels. 25 updates are
	// more than it needs, and the way back up covers the same distance and ends exactly at -1000.
	EXPECT_EQ(aList.mY, -1190);

	aList.MouseDown(711, 471, 1);
	aList.MouseUp(711, 471, 1);
	EXPECT_FALSE(aList.showingTop);
	EXPECT_EQ(aList.scrollDirection, 1);
	Updates(25);
	EXPECT_EQ(aList.mY, -1000);
}

// ---- The list: mouse and keys ----

TEST_F(AchievementsTest, APressOnEitherButtonPlaysTheGraveSound)
{
	// The corners pin the hit areas: the back button covers x 120 to 249 and y 35 to 114, the more
	// button x 710 to 784 and y 470 to 569. One pixel further right or down is already outside.
	const struct
	{
		const char* mName;
		int mX, mY;
		bool mSound;
	} kCases[] = {
		{ "back button, top left", 120, 35, true },
		{ "back button, bottom right", 249, 114, true },
		{ "right of the back button", 250, 60, false },
		{ "more button, top left", 710, 470, true },
		{ "more button, bottom right", 784, 569, true },
		{ "below the more button", 720, 570, false },
		{ "elsewhere", 400, 300, false },
	};
	AchievementsWidget& aList = List();
	for (const auto& aCase : kCases)
		for (int aClicks : { 1, 2, -1 })
		{
			SCOPED_TRACE(std::string(aCase.mName) + ", clicks " + std::to_string(aClicks));
			// Silences the press before, which would otherwise still count as playing.
			StopSounds();
			aList.MouseDown(aCase.mX, aCase.mY, aClicks);
			EXPECT_EQ(PlayingInstances(Sounds(), Vorla::SOUND_GRAVEBUTTON) > 0, aCase.mSound);
		}
	// A press alone scrolls nothing and starts no slide.
	EXPECT_EQ(aList.scrollSpeed, 0);
	EXPECT_FALSE(aList.showingTop);
	EXPECT_EQ(A().gameSelector->slideCounter, 0);
}

TEST_F(AchievementsTest, TheBackActionSlidesTheMenuBackAndFocusesIt)
{
	const struct
	{
		const char* mName;
		std::function<void(AchievementsWidget&)> mAct;
		bool mBack;
	} kCases[] = {
		{ "release on the back button", [](AchievementsWidget& w) { w.MouseUp(130, 40, 1); }, true },
		{ "Escape", [](AchievementsWidget& w) { w.KeyDown(Vorla::KEYCODE_ESCAPE); }, true },
		{ "release beside the back button", [](AchievementsWidget& w) { w.MouseUp(119, 40, 1); }, false },
		{ "Enter", [](AchievementsWidget& w) { w.KeyDown(Vorla::KEYCODE_RETURN); }, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		AchievementsWidget& aList = List();
		GameSelector& aMenu = *A().gameSelector;
		// Puts the menu where it stands while the list is showing, so that the slide's start can
		// be told from its goal at (0, 0).
		aMenu.Move(0, -600);
		aCase.mAct(aList);
		if (aCase.mBack)
		{
			// No update runs after the action, so these are the values the slide begins with: 75
			// steps to go, from -600 to 0.
			EXPECT_EQ(aMenu.slideCounter, 75);
			EXPECT_EQ(aMenu.startX, 0);
			EXPECT_EQ(aMenu.startY, -600);
			EXPECT_EQ(aMenu.destX, 0);
			EXPECT_EQ(aMenu.destY, 0);
			EXPECT_EQ(A().mWidgetManager->mFocusWidget, &aMenu);
		}
		else
		{
			// List() gave the focus to the list, so finding it still there shows that the action
			// was ignored.
			EXPECT_EQ(aMenu.slideCounter, 0);
			EXPECT_EQ(A().mWidgetManager->mFocusWidget, &aList);
		}
		EXPECT_EQ(aList.scrollSpeed, 0);
		TearDownList();
	}
}

TEST_F(AchievementsTest, WithoutAMainMenuTheBackActionDoesNothing)
{
	// Built directly, because List() would create the main menu that this test has to do without.
	AchievementsWidget aList(mApp.get());
	A().mWidgetManager->AddWidget(&aList);
	A().mWidgetManager->SetFocus(&aList);
	aList.MouseUp(130, 40, 1);
	aList.KeyDown(Vorla::KEYCODE_ESCAPE);
	EXPECT_EQ(A().mWidgetManager->mFocusWidget, &aList);
	// The list lives on the stack, so it must leave the widget manager before the test returns and
	// destroys it.
	A().mWidgetManager->RemoveWidget(&aList);
}

TEST_F(AchievementsTest, AReleaseOnTheMoreButtonTogglesItsPicture)
{
	AchievementsWidget& aList = List(-1000);
	for (bool anExpected : { true, false, true })
	{
		SCOPED_TRACE(anExpected);
		// (784, 569) is the last pixel inside the button: 710 + 75 - 1 and 470 + 100 - 1. The
		// release alone toggles the picture and starts the scroll; no press comes before it.
		aList.MouseUp(784, 569, 1);
		EXPECT_EQ(aList.showingTop, anExpected);
		EXPECT_EQ(aList.scrollDirection, anExpected ? -1 : 1);
		EXPECT_EQ(aList.scrollSpeed, 20);
	}
	// Clearing the speed makes a wrongly accepted release visible, since a hit would set it back
	// to 20. The two points that follow miss by one pixel, first to the right and then below.
	aList.scrollSpeed = 0;
	aList.MouseUp(785, 569, 1);
	aList.MouseUp(784, 570, 1);
	EXPECT_TRUE(aList.showingTop);
	EXPECT_EQ(aList.scrollSpeed, 0);
}

} // namespace
} // namespace TarvonTest
