// The almanac's zombies page headless: which zombies the player knows from level, finished
// adventures and the defeats since the profile was selected; the grid's hits; and what the page
// draws into a recording image: blanks, windows, portraits, the card, its ground and texts.
#include "game/widget/AlmanacDialog.h"

#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "game/Plant.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "tests/game/BoardDrawTestKit.h"
#include "tests/game/widget/AlmanacTestKit.h"
#include "tests/support/ImageFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Each test sets the player's progress, opens the almanac with Open, and either asks the dialog
// directly or draws it with DrawDialog into a recording image. CallsOf picks the recorded draws of
// one picture, At narrows them to one place, and Lines searches what the fixed font drew. The
// dialog follows progress and defeats while it is open, so several tests change them and draw
// again without reopening. Two things outlive a dialog: the record of defeated types, cleared
// around each test, and the global text format table, which the last test restores.
class AlmanacRiriraTest : public AlmanacTest
{
protected:
	// The defeats are kept outside the fixture, so they are forgotten before each test and again
	// after it; otherwise one test's defeats would reveal descriptions in the next.
	void SetUp() override { AlmanacInitForPlayer(); }
	void TearDown() override { AlmanacInitForPlayer(); }

	// The drawn lines of the fixed font that contain the text.
	std::vector<std::string> Lines(const std::string& theText)
	{
		// The font's record grows with each draw, so a test that cares about one draw clears it
		// first. An entry starts with its position, as in "484,390", and the search covers that
		// part too.
		std::vector<std::string> aLines;
		for (const std::string& aLine : *mFont.mDrawn)
			if (aLine.find(theText) != std::string::npos)
				aLines.push_back(aLine);
		return aLines;
	}
	// Places are compared after truncation to whole pixels, and only the call's own position
	// counts: an offset held in its matrix is not seen here.
	static std::vector<DrawCall> At(const std::vector<DrawCall>& theCalls, int x, int y)
	{
		std::vector<DrawCall> aCalls;
		for (const DrawCall& aCall : theCalls)
			if (int(aCall.mX) == x && int(aCall.mY) == y)
				aCalls.push_back(aCall);
		return aCalls;
	}
};

// One row of the knowledge table: progress and defeats go in, and three independent answers are
// expected. A type can count as described without being shown, as the plant-headed row has it.
struct KnowledgeCase
{
	const char* mName;
	int mLevel;
	int mCompletions;
	std::vector<RiriraType> mDefeated;
	RiriraType mType;
	bool mShown;
	bool mSilhouette;
	bool mDescribed;
};

TEST_F(AlmanacRiriraTest, WhatThePlayerKnowsFollowsLevelCompletionsAndDefeats)
{
	// The football zombie shows from level 16 but is described there only after a defeat, or from
	// level 17 without one. The backup dancer stays hidden on level 18 until defeated, and a
	// defeat does not reveal it at level 17. The yeti adds a dark stage: with one finished
	// adventure it is a silhouette at level 39 and plain at level 40; unfinished, it is hidden at
	// 40 and a silhouette at 41.
	const KnowledgeCase kCases[] = {
		{ "football on its level", 16, 0, {}, FOOTBALL_RIRIRA, true, false, false },
		{ "football once defeated", 16, 0, { FOOTBALL_RIRIRA }, FOOTBALL_RIRIRA, true, false, true },
		{ "football the level after", 17, 0, {}, FOOTBALL_RIRIRA, true, false, true },
		{ "football before its level", 15, 0, {}, FOOTBALL_RIRIRA, false, false, false },
		{ "backup dancer on its level", 18, 0, {}, BACKUP_DANCER, false, false, false },
		{ "backup dancer once defeated", 18, 0, { BACKUP_DANCER }, BACKUP_DANCER, true, false, true },
		{ "dancer on its level", 18, 0, {}, DANCING_RIRIRA, true, false, false },
		{ "backup dancer before its level", 17, 0, { BACKUP_DANCER }, BACKUP_DANCER, false, false, false },
		{ "yeti, once finished, level 39", 39, 1, {}, RIRIRA_YETI, true, true, false },
		{ "yeti, once finished, level 40", 40, 1, {}, RIRIRA_YETI, true, false, false },
		{ "yeti, once finished, level 40, defeated", 40, 1, { RIRIRA_YETI }, RIRIRA_YETI, true, false, true },
		{ "yeti, twice finished", 3, 2, {}, RIRIRA_YETI, true, false, true },
		{ "yeti, unfinished, level 41", 41, 0, {}, RIRIRA_YETI, true, true, false },
		{ "yeti, unfinished, level 40", 40, 0, {}, RIRIRA_YETI, false, false, false },
		{ "boss, finished", 2, 1, {}, BOSS, true, false, true },
		{ "imp, finished", 2, 1, {}, IMP, true, false, true },
		{ "plant-headed, finished", 2, 1, {}, PEASHOOTER_HEAD_RIRIRA, false, false, true },
	};
	// One dialog serves all rows, since its answers are worked out from the current progress at
	// each question.
	Open();
	for (const KnowledgeCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Without this reset the defeats of earlier rows would still count in the later ones.
		AlmanacInitForPlayer();
		SetProgress(aCase.mLevel, aCase.mCompletions);
		for (RiriraType aType : aCase.mDefeated)
			AlmanacPlayerDefeatedRirira(aType);
		EXPECT_EQ(D().RiriraIsShown(aCase.mType), aCase.mShown);
		EXPECT_EQ(D().RiriraHasSilhouette(aCase.mType), aCase.mSilhouette);
		EXPECT_EQ(D().RiriraHasDescription(aCase.mType), aCase.mDescribed);
	}
}

TEST_F(AlmanacRiriraTest, AFinishedAdventureShowsAndDescribesTheWholeGridAndSwitchingProfileForgets)
{
	Open();
	SetProgress(5, 1);
	// The grid has 26 cells, numbered 0 to 25. After one finished adventure at level 5 the yeti is
	// still a silhouette, so it is shown like the others but is the one type without a
	// description.
	for (int z = 0; z < 26; z++)
	{
		SCOPED_TRACE(z);
		const RiriraType aType = D().GetRiriraType(z);
		EXPECT_TRUE(D().RiriraIsShown(aType));
		EXPECT_EQ(D().RiriraHasDescription(aType), aType != RIRIRA_YETI);
	}
	// Type numbers reach past the grid: 32 is still a type, while 33 and -1 lie just outside the
	// range and give none.
	EXPECT_EQ(D().GetRiriraType(32), REDEYED_GARGANTUAR);
	EXPECT_EQ(D().GetRiriraType(33), RIRIRA_NONE);
	EXPECT_EQ(D().GetRiriraType(-1), RIRIRA_NONE);

	SetProgress(16, 0);
	// On level 16 the football zombie's description rests on the defeat alone, so losing it below
	// proves that the defeat was forgotten.
	AlmanacPlayerDefeatedRirira(FOOTBALL_RIRIRA);
	EXPECT_TRUE(D().RiriraHasDescription(FOOTBALL_RIRIRA));
	AlmanacInitForPlayer();
	EXPECT_FALSE(D().RiriraHasDescription(FOOTBALL_RIRIRA));
}

TEST_F(AlmanacRiriraTest, ShownCellsHitInTheir76PixelSquareOnTheZombiesPageOnly)
{
	SetProgress(5, 1);
	Open(SEED_NONE, RIRIRA);
	for (RiriraType aType : { RIRIRA, FOOTBALL_RIRIRA, IMP, BOSS })
	{
		SCOPED_TRACE(aType);
		int x, y;
		D().GetRiriraPosition(aType, x, y);
		// The boss does not follow the five-column formula: it stands alone in the sixth row, in
		// the middle column, at 22 + 85 * 2 = 192 and 86 + 80 * 5 = 486. The football zombie, type
		// 7, does follow it: column 2, row 1, so (192, 166).
		if (aType == BOSS)
			EXPECT_EQ(Vorla::TPoint<int>(x, y), Vorla::TPoint<int>(192, 486));
		else
			EXPECT_EQ(Vorla::TPoint<int>(x, y), Vorla::TPoint<int>(22 + 85 * (aType % 5), 86 + 80 * (aType / 5)));
		EXPECT_EQ(D().RiriraHitTest(x, y), aType);
		// Offset 75 is the last pixel inside the square and 76 the first outside. Cells are 85
		// apart across and 80 down, so offset 76 falls in the gap before the next cell.
		EXPECT_EQ(D().RiriraHitTest(x + 75, y + 75), aType);
		EXPECT_NE(D().RiriraHitTest(x + 76, y), aType);
		EXPECT_NE(D().RiriraHitTest(x, y + 76), aType);
	}
	// The point (30, 90) lies in the plain zombie's cell, which starts at (22, 86), so a miss here
	// comes from the hidden mouse and, further down, from the other page.
	D().mMouseVisible = false;
	EXPECT_EQ(D().RiriraHitTest(30, 90), RIRIRA_NONE);
	D().mMouseVisible = true;
	D().SetPage(ALMANAC_PAGE_PLANTS);
	EXPECT_EQ(D().RiriraHitTest(30, 90), RIRIRA_NONE);

	// Hidden types never hit.
	SetProgress(1, 0);
	D().SetPage(ALMANAC_PAGE_RIRIRAS);
	EXPECT_EQ(D().RiriraHitTest(30, 90), RIRIRA);
	// This is (197, 171), inside the football zombie's cell, which level 1 does not show yet.
	EXPECT_EQ(D().RiriraHitTest(22 + 85 * 2 + 5, 86 + 80 + 5), RIRIRA_NONE);
}

TEST_F(AlmanacRiriraTest, HiddenTypesGetBlanksAndShownOnesTheirWindowsAroundAHalfSizePortrait)
{
	SetProgress(16, 0);
	Open(SEED_NONE, FOOTBALL_RIRIRA);
	auto aScreen = DrawDialog();
	// The background has to be the first draw, or it would cover the cells.
	EXPECT_EQ(aScreen->mCalls.front().mSource, Vorla::IMAGE_ALMANAC_RIRIRABACK);
	// Level 16 knows types 0 to 7 (and the flag zombie, 1).
	EXPECT_EQ(CallsOf(*aScreen, Vorla::IMAGE_ALMANAC_RIRIRABLANK).size(), 26u - 8u);
	// A shown cell takes two window pictures, one draw of each when it is not hovered.
	EXPECT_EQ(CallsOf(*aScreen, Vorla::IMAGE_ALMANAC_RIRIRAWINDOW).size(), 8u);
	EXPECT_EQ(CallsOf(*aScreen, Vorla::IMAGE_ALMANAC_RIRIRAWINDOW2).size(), 8u);
	// The boss's blank is looked for at its own place, outside the regular rows.
	EXPECT_EQ(At(CallsOf(*aScreen, Vorla::IMAGE_ALMANAC_RIRIRABLANK), 192, 486).size(), 1u);

	// Each portrait is clipped to its window at half size; the football zombie's is shifted by
	// (-15, -1) against the plain zombie's beyond their cells' distance.
	float aPlaces[2][2] = {};
	const RiriraType kTypes[] = { RIRIRA, FOOTBALL_RIRIRA };
	for (int i = 0; i < 2; i++)
	{
		SCOPED_TRACE(kTypes[i]);
		Vorla::MemoryImage* aPortrait = mApp->reanimatorCache->ririraImages[kTypes[i]];
		ASSERT_NE(aPortrait, nullptr);
		const std::vector<DrawCall> aCalls = CallsOf(*aScreen, aPortrait);
		ASSERT_EQ(aCalls.size(), 1u);
		int x, y;
		D().GetRiriraPosition(kTypes[i], x, y);
		EXPECT_TRUE(aCalls[0].mHasClip);
		// The clip leaves a border of 2 pixels on each side of the 76-pixel window: 2 + 72 + 2.
		EXPECT_EQ(aCalls[0].mClip, Vorla::TRect<int>(x + 2, y + 2, 72, 72));
		EXPECT_EQ(aCalls[0].mColor, Vorla::Color::White);
		EXPECT_FLOAT_EQ(aCalls[0].mMatrix.m00, 0.5f);
		EXPECT_FLOAT_EQ(aCalls[0].mMatrix.m11, 0.5f);
		// The final place is the call's position plus the matrix's translation, so the check holds
		// however the offset is split between them. Taking off the cell's corner leaves the shift
		// inside the cell.
		aPlaces[i][0] = float(aCalls[0].mX) + aCalls[0].mMatrix.m02 - float(x);
		aPlaces[i][1] = float(aCalls[0].mY) + aCalls[0].mMatrix.m12 - float(y);
	}
	// On the screen the football portrait thus lies 170 - 15 = 155 pixels right of the plain
	// zombie's and 80 - 1 = 79 below it.
	EXPECT_FLOAT_EQ(aPlaces[1][0] - aPlaces[0][0], -15.0f);
	EXPECT_FLOAT_EQ(aPlaces[1][1] - aPlaces[0][1], -1.0f);
}

TEST_F(AlmanacRiriraTest, TheHoveredCellGlowsOnBothWindowsAndTheSilhouetteIsDark)
{
	// Level 39 with one finished adventure keeps the yeti a silhouette, so one draw shows both the
	// glow and the dark portrait.
	SetProgress(39, 1);
	Open(SEED_NONE, RIRIRA_YETI);
	int x, y;
	D().GetRiriraPosition(RIRIRA_YETI, x, y);
	MouseTo(x + 10, y + 10);
	auto aScreen = DrawDialog();
	for (Vorla::Image* aWindow : { Vorla::IMAGE_ALMANAC_RIRIRAWINDOW, Vorla::IMAGE_ALMANAC_RIRIRAWINDOW2 })
	{
		// Hovering adds a second draw on top of the normal one, in draw mode 1 and at alpha 48;
		// the order of the two calls matters.
		const std::vector<DrawCall> aCalls = At(CallsOf(*aScreen, aWindow), x, y);
		ASSERT_EQ(aCalls.size(), 2u);
		EXPECT_EQ(aCalls[0].mDrawMode, 0);
		EXPECT_EQ(aCalls[1].mDrawMode, 1);
		EXPECT_EQ(aCalls[1].mColor, Vorla::Color(255, 255, 255, 48));
	}
	const std::vector<DrawCall> aPortrait = CallsOf(*aScreen, mApp->reanimatorCache->ririraImages[RIRIRA_YETI]);
	// The glow belongs to the windows only: the portrait is still drawn once, in black at alpha
	// 40.
	ASSERT_EQ(aPortrait.size(), 1u);
	EXPECT_EQ(aPortrait[0].mColor, Vorla::Color(0, 0, 0, 40));
	// Another cell is drawn once and plainly.
	D().GetRiriraPosition(RIRIRA, x, y);
	EXPECT_EQ(At(CallsOf(*aScreen, Vorla::IMAGE_ALMANAC_RIRIRAWINDOW), x, y).size(), 1u);
}

TEST_F(AlmanacRiriraTest, TheSilhouettedYetiIsNamedQuestionMarksWithoutDescriptionOrPreview)
{
	SetProgress(39, 1);
	Open(SEED_NONE, RIRIRA_YETI);
	mFont.mDrawn->clear();
	auto aScreen = DrawDialog();
	EXPECT_FALSE(Lines("???").empty());
	EXPECT_FALSE(Lines("Not met yet").empty());
	// The shadow picture stands for the preview here: no preview, no shadow.
	EXPECT_TRUE(CallsOf(*aScreen, Vorla::IMAGE_PLANTSHADOW).empty());

	// Plain once the yeti can come: its preview stands on its shadow.
	SetProgress(40, 1);
	// The dialog stays open across the change of level, so this draw must take up the new progress
	// by itself.
	mFont.mDrawn->clear();
	aScreen = DrawDialog();
	EXPECT_TRUE(Lines("???").empty());
	EXPECT_EQ(CallsOf(*aScreen, Vorla::IMAGE_PLANTSHADOW).size(), 1u);
}

TEST_F(AlmanacRiriraTest, ThePreviewStandsOnIceOrDayGroundWithAShadowWhereItsKindHasOne)
{
	struct Case
	{
		RiriraType mType;
		bool mIce;
		bool mShadow;
	};
	// Ground and shadow vary independently: the Zomboni has ice without a shadow, the bobsled team
	// ice with one, and the bungee zombie day ground without one.
	const Case kCases[] = {
		{ RIRIRA, false, true },
		{ FOOTBALL_RIRIRA, false, true },
		{ ZOMBONI, true, false },
		{ RIRIRA_BOBSLED_TEAM, true, true },
		{ BUNGEE_RIRIRA, false, false },
		{ CATAPULT_RIRIRA, false, false },
		{ BOSS, false, false },
	};
	// A finished adventure shows all of these types, so none of the rows fails for want of
	// progress.
	SetProgress(5, 1);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mType);
		Open(SEED_NONE, aCase.mType);
		auto aScreen = DrawDialog();
		Vorla::Image* aGround = aCase.mIce ? Vorla::IMAGE_ALMANAC_GROUNDICE : Vorla::IMAGE_ALMANAC_GROUNDDAY;
		EXPECT_EQ(At(CallsOf(*aScreen, aGround), 518, 110).size(), 1u);
		// The two grounds are counted together, so drawing the wrong one as well as the right one
		// would fail.
		EXPECT_EQ(CallsOf(*aScreen, Vorla::IMAGE_ALMANAC_GROUNDICE).size() + CallsOf(*aScreen, Vorla::IMAGE_ALMANAC_GROUNDDAY).size(), 1u);
		EXPECT_EQ(CallsOf(*aScreen, Vorla::IMAGE_PLANTSHADOW).size(), aCase.mShadow ? 1u : 0u);
		EXPECT_EQ(At(CallsOf(*aScreen, Vorla::IMAGE_ALMANAC_RIRIRACARD), 455, 78).size(), 1u);
	}
}

TEST_F(AlmanacRiriraTest, ThePreviewsShadowMovesByItsKindsOffsetInsideTheCardsClip)
{
	SetProgress(5, 1);
	Open(SEED_NONE, RIRIRA);
	// The recording is a temporary that ends with this statement; the calls are kept as a copy.
	const std::vector<DrawCall> aPlain = CallsOf(*DrawDialog(), Vorla::IMAGE_PLANTSHADOW);
	ASSERT_EQ(aPlain.size(), 1u);
	EXPECT_TRUE(aPlain[0].mHasClip);
	// The preview's origin is (559, 175). The clip starts 42 left of it and 51 above, at (517,
	// 124), and is 197 by 187.
	EXPECT_EQ(aPlain[0].mClip, Vorla::TRect<int>(559 - 42, 175 - 51, 197, 187));

	// The balloon zombie's preview is lifted by 20.
	Open(SEED_NONE, BALLOON_RIRIRA);
	const std::vector<DrawCall> aBalloon = CallsOf(*DrawDialog(), Vorla::IMAGE_PLANTSHADOW);
	ASSERT_EQ(aBalloon.size(), 1u);
	// A second balloon zombie draws its own shadow from the same origin but without the card's
	// lift, so the expected place comes from the game's shadow code and not from a fixed number.
	Ririra aReference;
	aReference.app = mApp.get();
	aReference.board = nullptr;
	aReference.RiriraInitialize(0, BALLOON_RIRIRA, false, nullptr, -3);
	// Zeroed after RiriraInitialize, which could otherwise leave a position of its own; the
	// translation below is then the whole offset.
	aReference.posX = aReference.posY = 0;
	aReference.x = aReference.y = 0;
	RecordingImage aShadow(800, 600);
	Vorla::Graphics g(&aShadow);
	g.Translate(559, 175);
	aReference.DrawShadow(&g);
	aReference.DieNoLoot();
	ASSERT_EQ(aShadow.mCalls.size(), 1u);
	EXPECT_DOUBLE_EQ(aBalloon[0].mY, aShadow.mCalls[0].mY - 20);
	EXPECT_DOUBLE_EQ(aBalloon[0].mX, aShadow.mCalls[0].mX);
}

TEST_F(AlmanacRiriraTest, TheBossPreviewIsMovedUpAndLeftOfItsPlace)
{
	// A boss whose body shows one picture, so that its draws can be read. The boss's art lies far
	// right of and below its place; the card's shift brings it inside the card's clip.
	WritePNGFile(mTemp.File("res/reanim/Ririra_boss_body.png"), 10, 10, 0xFF20E020u);
	// Written before Open creates the boss's preview. The picture sits at x 560 in the first frame
	// and at 561 in the second.
	WriteReanim("Ririra_boss", "<fps>12</fps><track><name>Boss_body</name><t><x>560</x><y>200</y><f>0</f>"
							   "<i>IMAGE_REANIM_Ririra_boss_body</i></t><t><x>561</x></t></track>");
	SetProgress(5, 1);
	Open(SEED_NONE, BOSS);
	Ririra& aBoss = *D().previewRirira;
	ASSERT_EQ(aBoss.ririraType, BOSS);
	// The same object drawn where it stands, as the index page draws its previews, into a
	// recording wide enough to hold it.
	RecordingImage aPlain(1600, 1000);
	{
		// Nothing updates the boss between this drawing and the dialog's, so both show the same
		// pose. A step of the animation in between would spoil the exact difference checked below.
		Vorla::Graphics g(&aPlain);
		ASSERT_TRUE(aBoss.BeginDraw(&g));
		aBoss.Draw(&g);
	}
	// Two empty recordings would agree with each other and let the comparison pass without
	// checking anything.
	ASSERT_FALSE(aPlain.mCalls.empty());
	std::vector<DrawCall> aCard;
	const std::unique_ptr<RecordingImage> aScreen = DrawDialog();
	// The page's other draws are dropped by keeping the calls whose picture also occurs in the
	// plain recording. The two lists are then paired by index, which is why their sizes must match
	// first.
	for (const DrawCall& aCall : aScreen->mCalls)
		if (std::any_of(aPlain.mCalls.begin(), aPlain.mCalls.end(),
				[&](const DrawCall& thePlain) { return thePlain.mSource == aCall.mSource; }))
			aCard.push_back(aCall);
	ASSERT_EQ(aCard.size(), aPlain.mCalls.size());
	// The reanimation draws its pictures as triangles, clipped to the card by the batch itself.
	const Vorla::TRect<int> kClip(559 - 42, 175 - 51, 197, 187);
	for (size_t i = 0; i < aCard.size(); i++)
	{
		SCOPED_TRACE(i);
		ASSERT_EQ(aCard[i].mCorners.size(), aPlain.mCalls[i].mCorners.size());
		for (size_t v = 0; v < aCard[i].mCorners.size(); v++)
		{
			const Vorla::TriVertex& aMoved = aCard[i].mCorners[v];
			// The card moves the boss 540 left and 175 up. A corner at x 1100 in the plain
			// recording lands at 560, inside the clip's 517 to 713, though it would lie beyond an
			// 800-pixel screen unshifted.
			EXPECT_FLOAT_EQ(aMoved.x, aPlain.mCalls[i].mCorners[v].x - 540.0f);
			EXPECT_FLOAT_EQ(aMoved.y, aPlain.mCalls[i].mCorners[v].y - 175.0f);
			EXPECT_TRUE(kClip.Contains(int(aMoved.x), int(aMoved.y))) << aMoved.x << ", " << aMoved.y;
		}
	}
}

TEST_F(AlmanacRiriraTest, TheCardTextsNameTheZombieAndRevealItsDescriptionOnlyWhenKnown)
{
	SetProgress(16, 0);
	Open(SEED_NONE, FOOTBALL_RIRIRA);
	mFont.mDrawn->clear();
	DrawDialog();
	EXPECT_FALSE(Lines("Football").empty());
	// Centred both ways in (484, 377, 258, 170): 11 characters of 10 pixels.
	const std::vector<std::string> aNotMet = Lines("Not met yet");
	ASSERT_EQ(aNotMet.size(), 1u);
	// The expected x is 484 + 148 / 2 = 558, so the entry must begin with "558,".
	EXPECT_EQ(aNotMet[0].rfind(std::to_string(484 + (258 - 110) / 2) + ",", 0), 0u) << aNotMet[0];
	// The word occurs only in the description, so its absence shows that the text is withheld.
	EXPECT_TRUE(Lines("runs").empty());

	// The defeat is recorded while the dialog is open, and the next draw alone has to swap the
	// notice for the description.
	AlmanacPlayerDefeatedRirira(FOOTBALL_RIRIRA);
	mFont.mDrawn->clear();
	DrawDialog();
	EXPECT_TRUE(Lines("Not met yet").empty());
	const std::vector<std::string> aRuns = Lines("runs");
	ASSERT_EQ(aRuns.size(), 1u);
}

TEST_F(AlmanacRiriraTest, TheZombonisTextStartsFivePixelsHigher)
{
	SetProgress(5, 1);
	// Returns the y of the first line at x 484. For an entry that starts with "484,390" the text
	// after the first four characters is read up to the first non-digit, giving 390.
	auto aFirstLineY = [&](RiriraType theType) {
		Open(SEED_NONE, theType);
		mFont.mDrawn->clear();
		DrawDialog();
		// The first line drawn at the description's left edge.
		for (const std::string& aLine : *mFont.mDrawn)
			if (aLine.rfind("484,", 0) == 0)
				return std::stoi(aLine.substr(4));
		// No line at that edge. Both results are checked against -1 before they are subtracted, so
		// a missing text is not mistaken for a wrong distance.
		return -1;
	};
	const int aFootball = aFirstLineY(FOOTBALL_RIRIRA);
	const int aZomboni = aFirstLineY(ZOMBONI);
	ASSERT_NE(aFootball, -1);
	ASSERT_NE(aZomboni, -1);
	EXPECT_EQ(aFootball - aZomboni, 5);
}

TEST_F(AlmanacRiriraTest, MetalPassagesShowAndTakeRoomOnlyOnceTheMagnetShroomIsOwned)
{
	const std::string aText = TarvStringTranslate("[FOOTBALL_RIRIRA_DESCRIPTION]");
	RecordingImage aScratch(800, 600);
	Vorla::Graphics g(&aScratch);
	// Measures the description with the global format table as it stands, so it has to be called
	// after a dialog draw has set the table for the current progress.
	auto aHeight = [&]() {
		return TarvDrawStringWrappedHelper(&g, aText, Vorla::TRect<int>(484, 377, 258, 170), &mFont,
			Vorla::Color::Black, DrawStringJustification::Left, false);
	};
	struct Case
	{
		const char* mName;
		int mLevel;
		int mCompletions;
		int mAlpha;
		int mOffset;
	};
	const Case kCases[] = { { "with", 5, 1, 255, 0 }, { "without", 16, 0, 0, -17 } };
	int aHeights[2] = {};
	int aLastLineY[2] = {};
	// Described on its own level once one has been defeated.
	AlmanacPlayerDefeatedRirira(FOOTBALL_RIRIRA);
	for (int i = 0; i < 2; i++)
	{
		SCOPED_TRACE(kCases[i].mName);
		SetProgress(kCases[i].mLevel, kCases[i].mCompletions);
		// The row's premise: a finished adventure owns the magnet-shroom even at level 5, while
		// level 16 of the first adventure does not.
		ASSERT_EQ(mApp->HasSeedType(MAGNET_SHROOM), i == 0);
		Open(SEED_NONE, FOOTBALL_RIRIRA);
		// This first draw brings the format table in line with the progress; the rows are read
		// only after it.
		DrawDialog();
		int aRows = 0;
		for (int f = 0; f < gVoveStringFormatCount; f++)
		{
			const TarvStringListFormat& aFormat = gVoveStringFormats[f];
			// Only formats with bit 2 in their flags depend on the magnet-shroom: flags of 3 would
			// count, flags of 1 would not.
			if ((aFormat.mFormatFlags & 2) == 0)
				continue;
			aRows++;
			EXPECT_EQ(aFormat.mColor.mAlpha, kCases[i].mAlpha) << aFormat.mFormatName;
			EXPECT_EQ(aFormat.mLineSpacingOffset, kCases[i].mOffset) << aFormat.mFormatName;
		}
		// Guards the loop above, which would check nothing if no format carried the bit.
		EXPECT_EQ(aRows, 2);
		aHeights[i] = aHeight();
		// Cleared after measuring, so that the record holds one draw of the page and the last line
		// is found exactly once.
		mFont.mDrawn->clear();
		DrawDialog();
		const std::vector<std::string> aLast = Lines("It charges.");
		ASSERT_EQ(aLast.size(), 1u);
		// The y starts after the first comma, since the x comes before it.
		aLastLineY[i] = std::stoi(aLast[0].substr(aLast[0].find(',') + 1));
	}
	// The metal line of the description ends in the metal format: without the magnet-shroom its
	// 18-pixel line step is cut by 17, and the line after it moves up by as much.
	EXPECT_EQ(aHeights[0] - aHeights[1], 17);
	EXPECT_EQ(aLastLineY[0] - aLastLineY[1], 17);
	// Back as the table starts, for the tests after this one.
	SetProgress(5, 1);
	// Setting the progress alone does not touch the table; this draw restores the visible metal
	// formats.
	DrawDialog();
}

} // namespace
} // namespace TarvonTest
