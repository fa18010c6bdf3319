// The store and the almanac of the drawn stand-in set as a player meets them: the real program
// and a returning player at the menu. Read back, Revid Zuzo leaves his bubble's "click to
// continue" line clear while he talks in the store, and the almanac's cards write their
// descriptions on the sheet, a few pixels below its edge, not on the plate above it. With
// TARVON_WRITE_ART_REVIEW set, the store and the two cards are written as review pictures.
#include "game/VoveApp.h"

#include "effects/Reanimator.h"
#include "framework/Font.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AlmanacDialog.h"
#include "game/widget/StoreScreen.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// The sheet's paper, faint stains on it included.
bool IsSheet(uint32_t thePixel)
{
	const int r = int((thePixel >> 16) & 0xFF);
	const int g = int((thePixel >> 8) & 0xFF);
	const int b = int(thePixel & 0xFF);
	return r > 215 && g > 195 && b > 140 && r >= b;
}

class StandInStoreAndAlmanacArtGLTest : public WholeGameTest
{
protected:
	StandInStoreAndAlmanacArtGLTest() { UseStandInArtSet(mResDir); }

	std::vector<uint32_t> Screen()
	{
		Redraw();
		return ReadScreen(App().mWidgetManager);
	}

	testing::AssertionResult AtMenu(const std::function<void(PlayerInfo&)>& theEdit)
	{
		if (auto r = StartGame(); !r)
			return r;
		if (auto r = ReturningPlayer("Shopper", theEdit); !r)
			return r;
		return ReachMainMenu();
	}
};

TEST_F(StandInStoreAndAlmanacArtGLTest, ZuzoLeavesTheClickToContinueLineClearInTheStore)
{
	ASSERT_TRUE(AtMenu([](PlayerInfo& p) { p.level = 30; }));
	App().KillGameSelector();
	App().ShowStoreScreen();
	ASSERT_NE(App().GetDialog(VOVE_DIALOG_STORE), nullptr);
	ASSERT_TRUE(StepUntil([&] { return App().crazyZuzoPhase == ZUZO_PHASE_IDLE; }, 1000, "Zuzo in the store"));
	// An idle remark, which waits for no click but shows the line.
	App().CrazyZuzoTalkIndex(2015);
	ASSERT_TRUE(RunUpdates(30));
	ASSERT_FALSE(App().crazyZuzoMessageText.empty());
	Reanimation* aZuzo = App().ReanimationTryToGet(App().crazyZuzoReanimId);
	ASSERT_NE(aZuzo, nullptr);
	// As presented, and at that moment without him.
	const Vorla::Color aColor = aZuzo->colorOverride;
	const PresentedAndRedrawn aRead = ReadPresentedThenRedrawn(
		App().mWidgetManager, [&] { aZuzo->colorOverride = Vorla::Color(255, 255, 255, 0); });
	aZuzo->colorOverride = aColor;
	const std::vector<uint32_t>& aWith = aRead.mPresented;
	const std::vector<uint32_t>& aWithout = aRead.mRedrawn;
	WriteReviewPicture(aWith, "store-zuzo-talking");

	// The line is written centred on x 202 on the baseline y 150 (the store's bubble at
	// (105, -58) and Zuzo's place (-42, +68) in the store): none of its box's pixels down to the
	// baseline is his. NOTE: the brim of his pot, bobbing as he talks, reaches the row two below
	// the baseline on some frames, where this line has no letter.
	Vorla::_Font* aFont = Vorla::FONT_PICO129;
	ASSERT_NE(aFont, nullptr);
	const std::string aLine = App().GetString("CLICK_TO_CONTINUE", "click to continue");
	ASSERT_EQ(aLine.find_first_of("gjpqy"), std::string::npos) << "a letter below the baseline: " << aLine;
	const int aWidth = aFont->StringWidth(aLine);
	int aCovered = 0;
	for (int y = 150 - aFont->GetAscent(); y <= 150; y++)
		for (int x = 202 - aWidth / 2 - 2; x < 202 + aWidth / 2 + 2; x++)
			aCovered += aWith[size_t(y) * 800 + size_t(x)] != aWithout[size_t(y) * 800 + size_t(x)] ? 1 : 0;
	EXPECT_EQ(aCovered, 0) << "\"" << aLine << "\" under Revid Zuzo";
}

// A card of the almanac and the first row of its description box.
struct Card
{
	const char* mName;
	SeedType mSeed;
	RiriraType mRirira;
	int mDescriptionTop;
};

TEST_F(StandInStoreAndAlmanacArtGLTest, TheCardsWriteTheirDescriptionsOnTheSheetBelowItsEdge)
{
	ASSERT_TRUE(AtMenu([](PlayerInfo& p) { p.level = 16; }));
	// The description boxes start at x 484 (485 on the plant card), 258 wide.
	const Card kCards[] = {
		{ "almanac-plant-card", PEASHOOTER, RIRIRA_NONE, 309 },
		{ "almanac-zombie-card", SEED_NONE, RIRIRA, 377 },
	};
	for (const Card& aCard : kCards)
	{
		SCOPED_TRACE(aCard.mName);
		App().DoAlmanacDialog(aCard.mSeed, aCard.mRirira);
		ASSERT_TRUE(RunUpdates(10));
		const std::vector<uint32_t> aScreen = Screen();
		WriteReviewPicture(App().mWidgetManager, aCard.mName);
		// The four rows above the box, across it, are the sheet's own paper.
		int anOffSheet = 0;
		for (int y = aCard.mDescriptionTop - 4; y < aCard.mDescriptionTop; y++)
			for (int x = 490; x < 736; x++)
				anOffSheet += IsSheet(aScreen[size_t(y) * 800 + size_t(x)]) ? 0 : 1;
		EXPECT_EQ(anOffSheet, 0) << "pixels off the sheet above y " << aCard.mDescriptionTop;
		ASSERT_TRUE(App().KillAlmanacDialog());
		ASSERT_TRUE(RunUpdates(2));
	}
}

} // namespace
} // namespace TarvonTest
