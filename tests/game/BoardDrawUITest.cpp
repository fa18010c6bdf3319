// The board's interface drawing: shovel, coin bank, bottom interface, progress meter with its
// counters and flags, level name, boss readout, level-end fade, health bars and the developer
// overlays.
#include "effects/TarvStringFile.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"
#include "tests/game/ActorTestKit.h"
#include "tests/game/BoardDrawTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using Vorla::Color;
using Vorla::TRect;

// Each test sets up a board with Make, puts images of known size or a logging font into the game's
// variables, calls one Draw method and checks the recorded calls. Positions, cels, colours and
// draw modes come from a RecordingImage, while texts come from the font, because TextLogFont
// paints nothing.
class BoardDrawUITest : public ActorTest
{
protected:
	BoardDrawUITest()
	{
		// The expected texts are built from these entries, so they must be loaded before a test
		// draws. FLAGS_COMPLETED wraps ONE_FLAG or COUNT_FLAGS, which is how "2 flags completed"
		// comes about.
		EXPECT_TRUE(TarvStringListReadItems("[LEVEL]\nLevel\n\n[SUN]\nsun\n\n[MATCHES]\nmatches\n\n[SQUIRRELS]\n"
											"squirrels\n\n[BRAINS]\nbrains\n\n[FLAGS_COMPLETED]\n{FLAGS} completed\n\n"
											"[ONE_FLAG]\n1 flag\n\n[COUNT_FLAGS]\n{COUNT} flags\n"));
	}

	// Sets level 5 and a finished adventure on every call, so a test that needs other values has
	// to assign them after Make. Tests with a case table call it once per case, so that one case's
	// changes are not carried into the next.
	Board& Make(int theMode = GAME_MODE_ADVENTURE, AppScene theScene = APP_SCENE_PLAYING,
		StageBackground theBackground = BACKGROUND_DAY)
	{
		Board& aBoard = MakeActorBoard(theMode, theBackground, theScene);
		aBoard.level = 5;
		mPlayer->finishedAdventure = 1;
		return aBoard;
	}

	// The texts of the font, drawn by theDraw.
	template <typename Fn> std::vector<DrawnText> TextsOf(Vorla::_Font*& theFont, Fn theDraw)
	{
		ScopedFont aFont(theFont);
		RecordingImage aScreen(800, 600);
		Vorla::Graphics g(&aScreen);
		theDraw(&g);
		return aFont.Texts();
	}

	// Gathers the calls of all draws made through mG during a test. A test that draws a second
	// time clears mCalls first, or the old calls would be counted again.
	RecordingImage mScreen { 800, 600 };
	Vorla::Graphics mG { &mScreen };
	ScopedImages mImages;
};

TEST_F(BoardDrawUITest, TheShovelStandsBesideTheBank)
{
	Vorla::Image* aBank = mImages.Put(Vorla::IMAGE_SHOVELBANK, 70, 72);
	Vorla::Image* aShovel = mImages.Put(Vorla::IMAGE_SHOVEL, 76, 76);
	// The expected left edge of the shovel's bank for each number of seed packets. In the
	// adventure, five and six packets share 456 and more packets push it right, while the two
	// other modes stand at 600 with three and with six packets.
	const struct
	{
		int mode;
		int packets;
		int x;
	} kCases[] = {
		{ GAME_MODE_ADVENTURE, 5, 456 },
		{ GAME_MODE_ADVENTURE, 6, 456 },
		{ GAME_MODE_ADVENTURE, 7, 516 },
		{ GAME_MODE_ADVENTURE, 8, 532 },
		{ GAME_MODE_ADVENTURE, 9, 568 },
		{ GAME_MODE_ADVENTURE, 10, 609 },
		{ GAME_MODE_SLOT_MACHINE, 3, 600 },
		{ GAME_MODE_SQUIRREL, 6, 600 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.x);
		Make(aCase.mode);
		mBoard->showShovel = true;
		mBoard->seedBank->numPackets = aCase.packets;
		WideScreen aScreen;
		mBoard->DrawShovel(aScreen.G());
		const std::vector<DrawCall> aBanks = CallsOf(aScreen.mImage, aBank);
		const std::vector<DrawCall> aShovels = CallsOf(aScreen.mImage, aShovel);
		ASSERT_EQ(aBanks.size(), 1u);
		ASSERT_EQ(aShovels.size(), 1u);
		EXPECT_EQ(WideScreen::X(aBanks[0]), aCase.x);
		EXPECT_EQ(WideScreen::Y(aBanks[0]), 0);
		// The shovel is placed relative to its bank, 7 px left and 3 px up. With ten packets the
		// bank is at 609 and the shovel at 602.
		EXPECT_EQ(WideScreen::X(aShovels[0]), aCase.x - 7);
		EXPECT_EQ(WideScreen::Y(aShovels[0]), -3);
	}

	// Goes on with the board of the last case, where showShovel is still true. A shovel held in
	// the cursor leaves the bank drawn but empty, and only clearing showShovel removes both.
	mBoard->cursorObject->cursorType = HELD_SHOVEL;
	mBoard->DrawShovel(&mG);
	EXPECT_EQ(CallsOf(mScreen, aBank).size(), 1u);
	EXPECT_TRUE(CallsOf(mScreen, aShovel).empty());
	mBoard->showShovel = false;
	mScreen.mCalls.clear();
	mBoard->DrawShovel(&mG);
	EXPECT_TRUE(mScreen.mCalls.empty());
}

TEST_F(BoardDrawUITest, TheZenToolBarShowsOwnedToolsWithTheirCounts)
{
	Vorla::Image* aBank = mImages.Put(Vorla::IMAGE_SHOVELBANK, 70, 72);
	Vorla::Image* aCan = mImages.Put(Vorla::IMAGE_WATERINGCAN, 60, 60);
	Vorla::Image* aFertilizer = mImages.Put(Vorla::IMAGE_FERTILIZER, 60, 60);
	Vorla::Image* aBarrow = mImages.Put(Vorla::IMAGE_ZEN_WHEELBARROW, 60, 60);
	Make(GAME_MODE_ZEN_GARDEN, APP_SCENE_PLAYING, BACKGROUND_ZEN_GARDEN);
	// Overrides the value from Make. With the adventure unfinished the bar starts at x 30, and in
	// the second half of this test, with it finished, at 0.
	mPlayer->finishedAdventure = 0;
	// Fertilizer bought and used up.
	mPlayer->purchases[STORE_ITEM_FERTILIZER] = kConsumableBase;
	{
		// The block ends the font swap before the second half, which looks at images only.
		ScopedFont aFont(Vorla::FONT_HOUSEOFTERROR16);
		WideScreen aScreen;
		mBoard->DrawZenButtons(aScreen.G());
		const std::vector<DrawCall> aBanks = CallsOf(aScreen.mImage, aBank);
		// Only the watering can and the fertilizer have slots here, 70 px apart at 30 and 100. The
		// purchase value kConsumableBase stands for a count of zero: the slot stays, but its tool
		// is dimmed to grey 96 and labelled "x0".
		ASSERT_EQ(aBanks.size(), 2u);
		EXPECT_EQ(WideScreen::X(aBanks[0]), 30);
		EXPECT_EQ(WideScreen::X(aBanks[1]), 100);
		const std::vector<DrawCall> aCans = CallsOf(aScreen.mImage, aCan);
		ASSERT_EQ(aCans.size(), 1u);
		EXPECT_EQ(WideScreen::X(aCans[0]), 28);
		EXPECT_EQ(WideScreen::Y(aCans[0]), -6);
		const std::vector<DrawCall> aBags = CallsOf(aScreen.mImage, aFertilizer);
		ASSERT_EQ(aBags.size(), 1u);
		// Each tool has its own offset in its slot: the can is 2 px left of slot 30, giving 28,
		// and the fertilizer 6 px left of slot 100, giving 94.
		EXPECT_EQ(WideScreen::X(aBags[0]), 94);
		EXPECT_EQ(WideScreen::Y(aBags[0]), -7);
		EXPECT_EQ(aBags[0].mColor, Color(96, 96, 96, 255));
		const std::vector<DrawnText> aTexts = aFont.Texts();
		ASSERT_EQ(aTexts.size(), 1u);
		EXPECT_EQ(aTexts[0].mText, "x0");
		// Fonts get the place before the context's translation.
		EXPECT_EQ(aTexts[0].mX, 164 - 20);
		EXPECT_EQ(aTexts[0].mY, 65);
		EXPECT_EQ(aTexts[0].mColor, Color::White);
	}

	// Every tool owned after the adventure: the bar starts at 0, the wheelbarrow after seven slots.
	for (int anItem : { 14, 15, 16, 26, 17, 19 })
		mPlayer->purchases[anItem] = kConsumableBase + 3;
	mPlayer->finishedAdventure = 1;
	mBoard->tutorialState = TUTORIAL_ZEN_GARDEN_FERTILIZE_PLANTS;
	// The tutorial state makes the fertilizer flash, and the colour follows mainCounter. The
	// counter is fixed at 30 so that the expected value can be worked out with the same
	// GetFlashingColor call.
	mBoard->mainCounter = 30;
	WideScreen aScreen;
	mBoard->DrawZenButtons(aScreen.G());
	EXPECT_EQ(WideScreen::X(CallsOf(aScreen.mImage, aBank).at(0)), 0);
	const std::vector<DrawCall> aBags = CallsOf(aScreen.mImage, aFertilizer);
	ASSERT_EQ(aBags.size(), 1u);
	EXPECT_EQ(aBags[0].mColor, GetFlashingColor(30, 75));
	const std::vector<DrawCall> aBarrows = CallsOf(aScreen.mImage, aBarrow);
	ASSERT_EQ(aBarrows.size(), 1u);
	// Seven slots of 70 px put the eighth at 490, and the wheelbarrow sits 7 px left of that, at
	// 483.
	EXPECT_EQ(WideScreen::X(aBarrows[0]), 7 * 70 - 7);
	EXPECT_EQ(WideScreen::Y(aBarrows[0]), -3);

	// A tool in the cursor leaves its slot empty.
	mBoard->cursorObject->cursorType = HELD_FERTILIZER;
	// A new screen, since the fertilizer drawn on aScreen would otherwise still be found.
	WideScreen aHeld;
	mBoard->DrawZenButtons(aHeld.G());
	EXPECT_TRUE(CallsOf(aHeld.mImage, aFertilizer).empty());
}

TEST_F(BoardDrawUITest, TheCoinBankFadesOverItsLastTicks)
{
	Vorla::Image* aBank = mImages.Put(Vorla::IMAGE_COINBANK, 120, 40);
	Make();
	mPlayer->coins = 123;
	// With 5 ticks left the bank and its text are drawn at alpha 85, a third of 255. With 40 left
	// the alpha is held at 255.
	mBoard->coinBankFadeCount = 5;
	const std::vector<DrawnText> aTexts =
		TextsOf(Vorla::FONT_CONTINUUMBOLD14, [&](Vorla::Graphics* g) { mBoard->DrawUICoinBank(g); });
	// Drawn a second time because TextsOf used a screen of its own, and the bank image has to be
	// found on mScreen.
	mBoard->DrawUICoinBank(&mG);
	const std::vector<DrawCall> aBanks = CallsOf(mScreen, aBank);
	ASSERT_EQ(aBanks.size(), 1u);
	EXPECT_EQ(aBanks[0].mX, 316 - 116);
	EXPECT_EQ(aBanks[0].mY, 599 - 40);
	EXPECT_EQ(aBanks[0].mColor, Color(255, 255, 255, 85));
	ASSERT_EQ(aTexts.size(), 1u);
	const std::string aMoney = A().GetMoneyString(123);
	EXPECT_EQ(aTexts[0].mText, aMoney);
	// The amount is aligned to the right and ends at x 316 whatever its length. At 10 px a
	// character, a text of four characters would start at 276.
	EXPECT_EQ(aTexts[0].mX, 316 - 10 * int(aMoney.size()));
	EXPECT_EQ(aTexts[0].mY, 623 - 40);
	EXPECT_EQ(aTexts[0].mColor, Color(180, 255, 90, 85));

	mBoard->coinBankFadeCount = 40;
	mScreen.mCalls.clear();
	mBoard->DrawUICoinBank(&mG);
	EXPECT_EQ(CallsOf(mScreen, aBank).at(0).mColor.mAlpha, 255);

	// Outside play (and without Revid Zuzo) and once faded, nothing.
	for (AppScene aScene : { APP_SCENE_LEVEL_INTRO, APP_SCENE_PLAYING })
	{
		A().gameScene = aScene;
		// Each round breaks one condition only: the intro has ticks left but is the wrong scene,
		// and the playing scene has no ticks left.
		mBoard->coinBankFadeCount = aScene == APP_SCENE_PLAYING ? 0 : 5;
		mScreen.mCalls.clear();
		mBoard->DrawUICoinBank(&mG);
		EXPECT_TRUE(mScreen.mCalls.empty());
	}
}

TEST_F(BoardDrawUITest, TheAquariumDrawsWavesAndTheGreenhouseOverlayAdditively)
{
	// Twelve columns of 160 px, so cel n starts at source x 160 * n and cel 8 at 1280.
	Vorla::Image* aSide = mImages.Put(Vorla::IMAGE_WAVESIDE, 160 * 12, 60, 12, 1);
	Vorla::Image* aCenter = mImages.Put(Vorla::IMAGE_WAVECENTER, 160 * 12, 60, 12, 1);
	Vorla::Image* anOverlay = mImages.Put(Vorla::IMAGE_BACKGROUND_GREENHOUSE_OVERLAY, 400, 300);
	Make(GAME_MODE_ZEN_GARDEN, APP_SCENE_PLAYING, BACKGROUND_AQUARIUM);
	// Cel |(24 / 8) mod 22 - 11| = 8.
	mBoard->mainCounter = 24;
	// For mainCounter 24 the steps are 24 / 8 = 3, then 3 - 11 = -8, whose absolute value picks
	// cel 8. Taking the absolute value makes the animation run back and forth through the cels
	// instead of jumping from the last to the first.
	mBoard->DrawUIBottom(&mG);
	const std::vector<DrawCall> aSides = CallsOf(mScreen, aSide);
	const std::vector<DrawCall> aCenters = CallsOf(mScreen, aCenter);
	ASSERT_EQ(aSides.size(), 2u);
	ASSERT_EQ(aCenters.size(), 3u);
	EXPECT_EQ(aSides[0].mX, 0);
	EXPECT_EQ(aSides[0].mSrc, TRect<int>(8 * 160, 0, 160, 60));
	// The right edge reuses the left edge's cel, mirrored, at x 640 = 800 - 160. The three centre
	// pieces at 160, 320 and 480 close the gap between the two edges.
	EXPECT_EQ(aSides[1].mOp, "StretchBltMirror");
	EXPECT_EQ(aSides[1].mRect, TRect<int>(640, 40, 160, 60));
	EXPECT_EQ(aSides[1].mSrc, TRect<int>(8 * 160, 0, 160, 60));
	for (int i = 0; i < 3; i++)
		EXPECT_EQ(aCenters[size_t(i)].mX, 160 + 160 * i);
	for (const DrawCall& aCall : mScreen.mCalls)
	{
		if (aCall.mSource == aSide || aCall.mSource == aCenter)
		{
			EXPECT_EQ(aCall.mDrawMode, 1);
		}
	}
	const std::vector<DrawCall> anOverlays = CallsOf(mScreen, anOverlay);
	ASSERT_EQ(anOverlays.size(), 1u);
	// The 400 x 300 overlay is stretched over the whole 800 x 600 screen.
	EXPECT_EQ(anOverlays[0].mRect, TRect<int>(0, 0, 800, 600));
	EXPECT_EQ(anOverlays[0].mDrawMode, 1);
	// The additive mode must be undone on the shared context, or whatever is drawn next through it
	// would be added to the picture too.
	EXPECT_EQ(mG.GetDrawMode(), 0);
}

TEST_F(BoardDrawUITest, AFullMeterShowsTheWholeBarAndTheFlags)
{
	// Two rows of 30 px: the first is the meter itself, and the second is the strip laid over it
	// as the level advances.
	Vorla::Image* aMeter = mImages.Put(Vorla::IMAGE_FLAGMETER, 150, 60, 1, 2);
	Vorla::Image* aParts = mImages.Put(Vorla::IMAGE_FLAGMETERPARTS, 75, 25, 3, 1);
	Make();
	mBoard->numWaves = 20;
	mBoard->currentWave = 10;
	mBoard->flagRaiseCounter = 50;
	mBoard->progressMeterWidth = 150;
	ASSERT_TRUE(mBoard->HasProgressMeter());
	mBoard->DrawProgressMeter(&mG);

	const std::vector<DrawCall> aMeters = CallsOf(mScreen, aMeter);
	ASSERT_EQ(aMeters.size(), 2u);
	EXPECT_EQ(aMeters[0].mX, 600);
	EXPECT_EQ(aMeters[0].mY, 575);
	// The strip comes from the second row, hence source y 30, and lands on the same place as the
	// meter. At full width it starts at source x 0 and covers 143 of the cel's 150 px.
	EXPECT_EQ(aMeters[1].mSrc, TRect<int>(0, 30, 143, 30));
	EXPECT_EQ(aMeters[1].mRect, TRect<int>(600, 575, 143, 30));

	// Pole and flag of each of the two flags, then the head.
	const std::vector<DrawCall> aPieces = CallsOf(mScreen, aParts);
	// Two flags for 20 waves, each a pole and a flag, plus the head make five pieces. The source x
	// tells them apart: 25 is the pole, 50 the flag and 0 the head.
	ASSERT_EQ(aPieces.size(), 5u);
	EXPECT_EQ(aPieces[0].mX, 673);
	EXPECT_EQ(aPieces[0].mY, 571);
	EXPECT_EQ(aPieces[0].mSrc.mX, 25);
	// The flag of wave 10 halfway up: 572 - 7.
	EXPECT_EQ(aPieces[1].mX, 673);
	EXPECT_EQ(aPieces[1].mY, 565);
	EXPECT_EQ(aPieces[1].mSrc.mX, 50);
	// The second flag stands 67 px left of the first, since the meter runs from right to left. Its
	// wave has not come, so it rests at y 572.
	EXPECT_EQ(aPieces[2].mX, 606);
	EXPECT_EQ(aPieces[3].mY, 572);
	EXPECT_EQ(aPieces[4].mSrc.mX, 0);
	// On a full meter the head is at 595, just left of the meter's own edge at 600.
	EXPECT_EQ(aPieces[4].mX, 150 - 135 + 580);

	// Once the flag's wave is past, the flag is fully up at 572 - 14 = 558, although
	// flagRaiseCounter is still 50.
	mBoard->currentWave = 11;
	mScreen.mCalls.clear();
	mBoard->DrawProgressMeter(&mG);
	EXPECT_EQ(CallsOf(mScreen, aParts).at(1).mY, 558);
}

TEST_F(BoardDrawUITest, ALevelWithoutWavesHasNoFlags)
{
	Vorla::Image* aParts = mImages.Put(Vorla::IMAGE_FLAGMETERPARTS, 75, 25, 3, 1);
	mImages.Put(Vorla::IMAGE_FLAGMETER, 150, 60, 1, 2);
	Make();
	mPlayer->finishedAdventure = 0;
	// With no waves there is no flag to place, so neither pole nor flag may be drawn, while the
	// head is still there.
	mBoard->numWaves = 0;
	mBoard->progressMeterWidth = 10;
	mBoard->DrawProgressMeter(&mG);
	// Only the head.
	EXPECT_EQ(CallsOf(mScreen, aParts).size(), 1u);
}

TEST_F(BoardDrawUITest, ModesCountOnTheMeterInsteadOfFlags)
{
	mImages.Put(Vorla::IMAGE_FLAGMETER, 150, 60, 1, 2);
	// Each row fills the one value its mode reads, sun or score, and leaves the other at 0. The
	// sun count is held between 0 and the goal: 2500 reads as 2000 and -30 as 0.
	const struct
	{
		int mode;
		int sun;
		int score;
		const char* text;
	} kCases[] = {
		{ GAME_MODE_SLOT_MACHINE, 2500, 0, "2000/2000 sun" },
		{ GAME_MODE_SLOT_MACHINE, -30, 0, "0/2000 sun" },
		{ GAME_MODE_ZOMBIQUARIUM, 400, 0, "400/1000 sun" },
		{ GAME_MODE_DADERODER, 0, 12, "12/75 matches" },
		{ GAME_MODE_SQUIRREL, 0, 3, "3/7 squirrels" },
		{ GAME_MODE_I_RIRIRA_1, 0, 2, "2/5 brains" },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.text);
		Make(aCase.mode);
		mBoard->progressMeterWidth = 1;
		mBoard->sunMoney = aCase.sun;
		mBoard->challenge->challengeScore = aCase.score;
		const std::vector<DrawnText> aTexts =
			TextsOf(Vorla::FONT_DWARVENTARVCRAFT12, [&](Vorla::Graphics* g) { mBoard->DrawProgressMeter(g); });
		ASSERT_EQ(aTexts.size(), 1u);
		EXPECT_EQ(aTexts[0].mText, aCase.text);
		// The text is centred on x 675, the middle of the 150 px meter at 600. "3/7 squirrels" has
		// 13 characters, so it starts at 675 - 65 = 610.
		EXPECT_EQ(aTexts[0].mX, 675 - 10 * int(std::string(aCase.text).size()) / 2);
		EXPECT_EQ(aTexts[0].mY, 589);
		EXPECT_EQ(aTexts[0].mColor, Color(224, 187, 98, 255));
	}
}

TEST_F(BoardDrawUITest, TheMeterShowsOnWaveLevelsAndCountingModes)
{
	// In the adventure a width of 0 hides the meter, while the slot machine and
	// GAME_MODE_DADERODER show it even then. The garden and the vase mode hide it even at width
	// 10.
	const struct
	{
		int mode;
		int width;
		bool shown;
	} kCases[] = {
		{ GAME_MODE_ADVENTURE, 1, true },
		{ GAME_MODE_ADVENTURE, 0, false },
		{ GAME_MODE_SLOT_MACHINE, 0, true },
		{ GAME_MODE_DADERODER, 0, true },
		{ GAME_MODE_ZEN_GARDEN, 10, false },
		{ GAME_MODE_SCARY_POTTER_2, 10, false },
		{ GAME_MODE_SURVIVAL_DAY_NORMAL, 10, true },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mode);
		Make(aCase.mode);
		mBoard->progressMeterWidth = aCase.width;
		EXPECT_EQ(mBoard->HasProgressMeter(), aCase.shown);
	}
}

TEST_F(BoardDrawUITest, TheLevelNameStandsLeftOfTheMeter)
{
	Make();
	mBoard->level = 13;
	std::vector<DrawnText> aTexts = TextsOf(Vorla::FONT_HOUSEOFTERROR16, [&](Vorla::Graphics* g) { mBoard->DrawLevel(g); });
	ASSERT_EQ(aTexts.size(), 1u);
	// Levels are named in groups of ten, so level 13 is the third of the second group.
	EXPECT_EQ(aTexts[0].mText, "Level 2-3");
	// The nine characters take 90 px and the name is aligned to the right. It ends at 780 without
	// a meter and at 593 with one, which keeps it clear of the meter's left edge at 600.
	EXPECT_EQ(aTexts[0].mX, 780 - 90);
	EXPECT_EQ(aTexts[0].mY, 595);

	mBoard->progressMeterWidth = 20;
	aTexts = TextsOf(Vorla::FONT_HOUSEOFTERROR16, [&](Vorla::Graphics* g) { mBoard->DrawLevel(g); });
	EXPECT_EQ(aTexts.at(0).mX, 593 - 90);
}

TEST_F(BoardDrawUITest, SurvivalNamesCountTheFlags)
{
	Make(GAME_MODE_SURVIVAL_DAY_ENDLESS);
	// The name is read from the challenge's own definition, so the test holds whatever the mode is
	// called.
	const std::string aName = TarvStringTranslate(A().GetCurrentChallengeDef().challengeName);
	std::vector<DrawnText> aTexts = TextsOf(Vorla::FONT_HOUSEOFTERROR16, [&](Vorla::Graphics* g) { mBoard->DrawLevel(g); });
	EXPECT_EQ(aTexts.at(0).mText, aName);

	mBoard->challenge->survivalStage = 2;
	const int aFlags = mBoard->GetSurvivalFlagsCompleted();
	// With one flag the text would come from ONE_FLAG, so the expected plural below is right only
	// for two or more.
	ASSERT_GT(aFlags, 1);
	aTexts = TextsOf(Vorla::FONT_HOUSEOFTERROR16, [&](Vorla::Graphics* g) { mBoard->DrawLevel(g); });
	EXPECT_EQ(aTexts.at(0).mText, aName + " - " + std::to_string(aFlags) + " flags completed");
}

TEST_F(BoardDrawUITest, TheBossReadoutShowsWhilePlaying)
{
	Make();
	std::vector<DrawnText> aTexts = TextsOf(Vorla::FONT_DWARVENTARVCRAFT18, [&](Vorla::Graphics* g) { mBoard->DrawBossHp(g); });
	ASSERT_EQ(aTexts.size(), 1u);
	// Without a boss on the board the readout is still drawn and shows 0.
	EXPECT_EQ(aTexts[0].mText, "Ravevez HP: 0");
	EXPECT_EQ(aTexts[0].mX, 5);
	EXPECT_EQ(aTexts[0].mY, 595);
	EXPECT_EQ(aTexts[0].mColor, Color(255, 0, 0, 255));

	// The slot is taken straight from the array without the usual setup, so only the type and
	// health set here are relied on.
	Ririra* aBoss = mBoard->zombies.DataArrayAlloc();
	aBoss->ririraType = BOSS;
	aBoss->bodyHealth = 4321;
	aTexts = TextsOf(Vorla::FONT_DWARVENTARVCRAFT18, [&](Vorla::Graphics* g) { mBoard->DrawBossHp(g); });
	EXPECT_EQ(aTexts.at(0).mText, "Ravevez HP: 4321");

	// The boss is still on the board, so the scene alone has to silence the readout.
	A().gameScene = APP_SCENE_LEVEL_INTRO;
	EXPECT_TRUE(TextsOf(Vorla::FONT_DWARVENTARVCRAFT18, [&](Vorla::Graphics* g) { mBoard->DrawBossHp(g); }).empty());
}

TEST_F(BoardDrawUITest, TheFadeDarkensOrWhitensTheBoard)
{
	// The alpha grows as the counter runs from 200 down to 0, in line with 255 * (200 - counter) /
	// 200: 199 gives 1.275, drawn as 1, and 100 gives 127.5, drawn as 128. Counters above 200 stay
	// at 0 and -1 means no fade. Levels 9 and 49 fade to black in the adventure, but level 9 of a
	// mini-game fades to white.
	const struct
	{
		const char* name;
		int mode;
		int level;
		int counter;
		bool drawn;
		Color color;
	} kCases[] = {
		// A fill of alpha 0 reaches no image.
		{ "start", GAME_MODE_ADVENTURE, 5, 200, false, Color() },
		{ "long before", GAME_MODE_ADVENTURE, 5, 600, false, Color() },
		{ "just after the start", GAME_MODE_ADVENTURE, 5, 199, true, Color(255, 255, 255, 1) },
		{ "end", GAME_MODE_ADVENTURE, 5, 0, true, Color(255, 255, 255, 255) },
		{ "after level 9", GAME_MODE_ADVENTURE, 9, 0, true, Color(0, 0, 0, 255) },
		{ "after level 49", GAME_MODE_ADVENTURE, 49, 100, true, Color(0, 0, 0, 128) },
		{ "after level 10", GAME_MODE_ADVENTURE, 10, 0, true, Color(255, 255, 255, 255) },
		{ "a mini-game's level 9", GAME_MODE_SLOT_MACHINE, 9, 0, true, Color(255, 255, 255, 255) },
		{ "no fade", GAME_MODE_ADVENTURE, 5, -1, false, Color() },
		{ "an endless survival stage", GAME_MODE_SURVIVAL_DAY_ENDLESS, 5, 0, false, Color() },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Make(aCase.mode);
		mBoard->level = aCase.level;
		mBoard->boardFadeOutCounter = aCase.counter;
		RecordingImage aScreen(800, 600);
		Vorla::Graphics g(&aScreen);
		mBoard->DrawFadeOut(&g);
		const std::vector<DrawCall> aFills = aScreen.Calls("FillRect");
		ASSERT_EQ(aFills.size(), aCase.drawn ? 1u : 0u);
		if (!aCase.drawn)
			continue;
		EXPECT_EQ(aFills[0].mRect, TRect<int>(0, 0, mBoard->mWidth, mBoard->mHeight));
		EXPECT_EQ(aFills[0].mColor, aCase.color);
	}
}

TEST_F(BoardDrawUITest, AHealthBarFillsFromTheBottom)
{
	// The filled height is the bar's 55 px times value / max, cut to whole pixels: 150 of 300
	// gives 27.5, so 27. Values outside 0 to max are held at the ends.
	const struct
	{
		const char* name;
		int value;
		int max;
		int filled;
	} kCases[] = {
		{ "half", 150, 300, 27 },
		{ "full", 300, 300, 55 },
		{ "more than full", 900, 300, 55 },
		{ "below nothing", -20, 300, 0 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Make();
		RecordingImage aScreen(800, 600);
		Vorla::Graphics g(&aScreen);
		mBoard->DrawHealthbar(&g, 100, 200, 3, 55, Color(1, 2, 3, 255), aCase.value, aCase.max);
		const std::vector<DrawCall> aFills = aScreen.Calls("FillRect");
		ASSERT_GE(aFills.size(), 2u);
		// The black box is 1 px larger on every side, which leaves a thin frame around the grey
		// box drawn over it.
		EXPECT_EQ(aFills[0].mRect, TRect<int>(99, 199, 5, 57));
		EXPECT_EQ(aFills[0].mColor, Color(0, 0, 0, 255));
		EXPECT_EQ(aFills[1].mRect, TRect<int>(100, 200, 3, 55));
		EXPECT_EQ(aFills[1].mColor, Color(100, 100, 100, 255));
		// A fill of height 0 may be missing from the record, so two calls are accepted, but only
		// for the case that expects nothing filled.
		if (aFills.size() == 3)
		{
			// The bottom edge stays at 255 = 200 + 55 and the top moves: with 27 filled the
			// rectangle starts at y 228.
			EXPECT_EQ(aFills[2].mRect, TRect<int>(100, 255 - aCase.filled, 3, aCase.filled));
			EXPECT_EQ(aFills[2].mColor, Color(1, 2, 3, 255));
		}
		else
			EXPECT_EQ(aCase.filled, 0);
	}
	// Without a maximum only the two frame boxes.
	RecordingImage aScreen(800, 600);
	Vorla::Graphics g(&aScreen);
	// A maximum of 0 gives no share to work out and must not be divided by.
	mBoard->DrawHealthbar(&g, 100, 200, 3, 55, Color(1, 2, 3, 255), 10, 0);
	EXPECT_EQ(aScreen.Calls("FillRect").size(), 2u);
}

TEST_F(BoardDrawUITest, PlantBarsTakeTheColourAndPlaceOfTheirKind)
{
	// The offsets differ by at least 5 px and a bar is 3 px wide, so the bars of a pot, a pumpkin
	// and a plant at the same place do not overlap. The imitater row shows that the colour and
	// offset come from the imitated seed.
	const struct
	{
		SeedType seed;
		SeedType imitated;
		Color color;
		int dx;
	} kCases[] = {
		{ GATLING_PEA, SEED_NONE, Color(170, 120, 200, 255), 0 },
		{ LILY_PAD, SEED_NONE, Color(0, 237, 138, 255), -5 },
		{ IMITATER, LILY_PAD, Color(0, 237, 138, 255), -5 },
		{ FLOWER_POT, SEED_NONE, Color(148, 69, 0, 255), -5 },
		{ PUMPKIN, SEED_NONE, Color(255, 180, 40, 255), -10 },
		{ PEASHOOTER, SEED_NONE, Color(20, 255, 20, 255), 0 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(int(aCase.seed));
		Make();
		Plant* aPlant = mBoard->plants.DataArrayAlloc();
		aPlant->seedType = aCase.seed;
		aPlant->imitaterType = aCase.imitated;
		aPlant->x = 200;
		aPlant->y = 100;
		aPlant->health = 150;
		aPlant->maxHealth = 300;
		RecordingImage aScreen(800, 600);
		Vorla::Graphics g(&aScreen);
		mBoard->DrawPlantHealthBar(&g, aPlant);
		const std::vector<DrawCall> aFills = aScreen.Calls("FillRect");
		ASSERT_EQ(aFills.size(), 3u);
		EXPECT_EQ(aFills[2].mRect, TRect<int>(200 + aCase.dx, 100 + 55 - 27, 3, 27));
		EXPECT_EQ(aFills[2].mColor, aCase.color);

		// At zero health not even the frame is drawn, unlike a direct DrawHealthbar call, which
		// still draws its two boxes.
		aPlant->health = 0;
		aScreen.mCalls.clear();
		mBoard->DrawPlantHealthBar(&g, aPlant);
		EXPECT_TRUE(aScreen.mCalls.empty());
	}
}

TEST_F(BoardDrawUITest, TheShieldBarMovesLeftOfTheHelmBar)
{
	Make();
	Ririra* aRirira = mBoard->zombies.DataArrayAlloc();
	aRirira->x = 300;
	aRirira->y = 150;
	aRirira->bodyHealth = aRirira->bodyMaxHealth = 270;
	aRirira->shieldHealth = aRirira->shieldMaxHealth = 1100;
	// Returns the x and colour of each bar in drawing order. The creature is captured by
	// reference, so every call sees its current health, and each call uses a new screen.
	auto BarXs = [&]()
	{
		RecordingImage aScreen(800, 600);
		Vorla::Graphics g(&aScreen);
		mBoard->DrawRiriraHealthBars(&g, aRirira);
		std::vector<std::pair<int, Color>> aBars;
		const std::vector<DrawCall> aFills = aScreen.Calls("FillRect");
		// A bar with health left makes three fills, frame, backdrop and coloured part, so the
		// coloured ones are at 2, 5 and 8. This counting works only while every bar drawn has
		// something filled.
		for (size_t i = 2; i < aFills.size(); i += 3)
			aBars.emplace_back(aFills[i].mRect.mX, aFills[i].mColor);
		return aBars;
	};
	const Color aBody(144, 199, 0, 255);
	const Color aHelm(224, 224, 0, 255);
	const Color aShield(150, 56, 201, 255);
	// Without a helm the shield takes the place 5 px left of the body bar. Once there is a helm it
	// takes 295 and the shield moves on to 290.
	EXPECT_EQ(BarXs(), (std::vector<std::pair<int, Color>>{ { 300, aBody }, { 295, aShield } }));
	aRirira->helmHealth = aRirira->helmMaxHealth = 370;
	EXPECT_EQ(BarXs(), (std::vector<std::pair<int, Color>>{ { 300, aBody }, { 295, aHelm }, { 290, aShield } }));
	aRirira->bodyHealth = 0;
	aRirira->shieldHealth = 0;
	// The helm bar keeps its place at 295 when the body bar is gone, so the bars do not close up.
	EXPECT_EQ(BarXs(), (std::vector<std::pair<int, Color>>{ { 295, aHelm } }));
}

TEST_F(BoardDrawUITest, SpawnDebugTextHasShadowsAndSaysTooSoon)
{
	Make();
	mBoard->debugTextMode = DEBUG_TEXT_RIRIRA_SPAWN;
	mBoard->currentWave = 3;
	mBoard->numWaves = 20;
	mBoard->ririraCountDownStart = 2500;
	// 2500 - 2100 = 400 ticks have passed, the last value that still counts as too soon, and 400 /
	// 2500 gives the 16%. Further down, 2099 makes it 401 and the remark disappears.
	mBoard->ririraCountDown = 2100;
	// A negative health mark is shown as "before first wave" instead of a number.
	mBoard->ririraHealthToNextWave = -1;
	const std::vector<DrawnText> aTexts =
		TextsOf(Vorla::FONT_PICO129, [&](Vorla::Graphics* g) { mBoard->DrawDebugText(g); });
	std::vector<DrawnText> aHeads;
	std::vector<std::string> aWhiteLines;
	for (const DrawnText& aText : aTexts)
	{
		if (aText.mText.find("RIRIRA SPAWNING DEBUG") != std::string::npos)
			aHeads.push_back(aText);
		if (aText.mColor == Color::White)
			aWhiteLines.push_back(aText.mText);
	}
	// The heading is drawn five times, four black copies shifted around the place and then the
	// white one. White has to come last, or the shadows would cover it.
	ASSERT_EQ(aHeads.size(), 5u);
	const int kPlaces[5][2] = { { 10, 89 }, { 11, 91 }, { 9, 90 }, { 11, 90 }, { 10, 90 } };
	for (size_t i = 0; i < 5; i++)
	{
		EXPECT_EQ(aHeads[i].mX, kPlaces[i][0]);
		EXPECT_EQ(aHeads[i].mColor, i < 4 ? Color::Black : Color::White);
	}
	EXPECT_GE(aHeads[0].mY, 89);
	// The white lines are joined with "|", so one search covers them all and a failed check can
	// print the whole text.
	std::string aWhite;
	for (const std::string& aLine : aWhiteLines)
		aWhite += aLine + "|";
	EXPECT_NE(aWhite.find("CurrentWave: 3 of 20"), std::string::npos) << aWhite;
	EXPECT_NE(aWhite.find("TimeSinseLastSpawn: 400 (too soon)"), std::string::npos) << aWhite;
	EXPECT_NE(aWhite.find("RiriraCountDown: 2100/2500 (16%)"), std::string::npos) << aWhite;
	EXPECT_NE(aWhite.find("RiriraHealth: before first wave"), std::string::npos) << aWhite;
	EXPECT_EQ(aWhite.find("HugeWaveCountDown"), std::string::npos) << aWhite;

	mBoard->ririraCountDown = 2099;
	mBoard->ririraCountDownStart = 2500;
	// The huge wave line appears only while its countdown runs, which is why it was absent from
	// the first text.
	mBoard->hugeWaveCountDown = 12;
	aWhite.clear();
	for (const DrawnText& aText : TextsOf(Vorla::FONT_PICO129, [&](Vorla::Graphics* g) { mBoard->DrawDebugText(g); }))
		if (aText.mColor == Color::White)
			aWhite += aText.mText + "|";
	EXPECT_EQ(aWhite.find("(too soon)"), std::string::npos) << aWhite;
	EXPECT_NE(aWhite.find("HugeWaveCountDown: 12"), std::string::npos) << aWhite;
}

TEST_F(BoardDrawUITest, ANotStartedCountdownShowsNoShare)
{
	Make();
	mBoard->debugTextMode = DEBUG_TEXT_RIRIRA_SPAWN;
	// The start value is the divisor of the percentage, so a countdown that has not begun must
	// give 0% instead of dividing by zero.
	mBoard->ririraCountDownStart = 0;
	mBoard->ririraCountDown = 0;
	std::string aWhite;
	for (const DrawnText& aText : TextsOf(Vorla::FONT_PICO129, [&](Vorla::Graphics* g) { mBoard->DrawDebugText(g); }))
		if (aText.mColor == Color::White)
			aWhite += aText.mText + "|";
	EXPECT_NE(aWhite.find("RiriraCountDown: 0/0 (0%)"), std::string::npos) << aWhite;
}

TEST_F(BoardDrawUITest, EachDebugModeHasItsHeading)
{
	const struct
	{
		DebugTextMode mode;
		const char* heading;
	} kCases[] = {
		{ DEBUG_TEXT_MUSIC, "MUSIC DEBUG" },
		{ DEBUG_TEXT_MEMORY, "MEMORY DEBUG" },
		{ DEBUG_TEXT_COLLISION, "COLLISION DEBUG" },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.heading);
		Make();
		mBoard->debugTextMode = aCase.mode;
		const std::vector<DrawnText> aTexts =
			TextsOf(Vorla::FONT_PICO129, [&](Vorla::Graphics* g) { mBoard->DrawDebugText(g); });
		// Counts white texts that equal the heading exactly, so the black shadow copies do not add
		// to it.
		int aWhiteHeadings = 0;
		for (const DrawnText& aText : aTexts)
			aWhiteHeadings += aText.mText == aCase.heading && aText.mColor == Color::White;
		EXPECT_EQ(aWhiteHeadings, 1);
	}
	// A new board has no debug mode chosen and must draw no text.
	Make();
	EXPECT_TRUE(TextsOf(Vorla::FONT_PICO129, [&](Vorla::Graphics* g) { mBoard->DrawDebugText(g); }).empty());
}

TEST_F(BoardDrawUITest, MemoryDebugCountsTheLiveObjects)
{
	Make();
	mBoard->debugTextMode = DEBUG_TEXT_MEMORY;
	mBoard->plants.DataArrayAlloc();
	mBoard->plants.DataArrayAlloc();
	mBoard->coins.DataArrayAlloc();
	std::string aWhite;
	for (const DrawnText& aText : TextsOf(Vorla::FONT_PICO129, [&](Vorla::Graphics* g) { mBoard->DrawDebugText(g); }))
		if (aText.mColor == Color::White)
			aWhite += aText.mText + "|";
	// The closing "|" ends the number, so "plants 2|" cannot match a count such as 20. An array
	// with nothing in it still gets its line, as the zombies show.
	EXPECT_NE(aWhite.find("plants 2|"), std::string::npos) << aWhite;
	EXPECT_NE(aWhite.find("coins 1|"), std::string::npos) << aWhite;
	EXPECT_NE(aWhite.find("zombies 0|"), std::string::npos) << aWhite;
}

TEST_F(BoardDrawUITest, CollisionModeOutlinesPlantsAndShots)
{
	Make();
	Plant* aPlant = mBoard->NewPlant(2, 2, PEASHOOTER, SEED_NONE);
	ASSERT_NE(aPlant, nullptr);
	Projectile* aShot = mBoard->AddProjectile(200, 300, 325000, 2, PROJECTILE_PEA);
	ASSERT_NE(aShot, nullptr);
	// The outlines depend on the collision mode, so this first call, made before the mode is set,
	// must leave the screen empty.
	mBoard->DrawDebugObjectRects(&mG);
	EXPECT_TRUE(mScreen.mCalls.empty());

	mBoard->debugTextMode = DEBUG_TEXT_COLLISION;
	mBoard->DrawDebugObjectRects(&mG);
	std::vector<std::pair<TRect<int>, Color>> anOutlines;
	for (const DrawCall& aCall : mScreen.Calls("DrawRect"))
		anOutlines.emplace_back(aCall.mRect, aCall.mColor);
	// front and back may not be called on an empty vector, so the test has to stop here if nothing
	// was outlined.
	ASSERT_FALSE(anOutlines.empty());
	// The plant is outlined first and the shot last. Only the two ends are checked, against the
	// objects' own rectangles, so outlines in between do not matter.
	EXPECT_EQ(anOutlines.front().first, aPlant->GetPlantRect());
	EXPECT_EQ(anOutlines.front().second, Color(0, 255, 0, 255));
	EXPECT_EQ(anOutlines.back().first, aShot->GetProjectileRect());
	EXPECT_EQ(anOutlines.back().second, Color(255, 0, 0, 255));
}

TEST_F(BoardDrawUITest, VaseLevelsKnowWhenRevidZuzoTalks)
{
	Make(GAME_MODE_SCARY_POTTER_1);
	// The stage countdown is running in a vase mode, and the answer must still be no.
	mBoard->nextSurvivalStageCounter = 10;
	// Without Revid Zuzo on the board.
	EXPECT_FALSE(mBoard->IsScaryPotterZuzoTalking());
}

} // namespace
} // namespace TarvonTest
