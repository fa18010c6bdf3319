// Revid Zuzo blinking in the store, on the drawn stand-in set as a player sees it: the real
// program and a returning player, the store opened from the menu, the screen read back. His
// closed eyelids lie over his eyes, which the blink hides, and nowhere else (not on his hat).
// With TARVON_WRITE_ART_REVIEW set, the blink is written as a review picture.
#include "game/VoveApp.h"

#include "effects/Reanimator.h"
#include "framework/WidgetManager.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace TarvonTest
{
namespace
{

// The box round the pixels where two screens differ: left, top, right, bottom and their count.
struct Change
{
	int mLeft = 800, mTop = 600, mRight = -1, mBottom = -1, mCount = 0;
};

Change ChangeBetween(const std::vector<uint32_t>& theOne, const std::vector<uint32_t>& theOther)
{
	Change aChange;
	for (int y = 0; y < 600; y++)
		for (int x = 0; x < 800; x++)
			if (theOne[size_t(y * 800 + x)] != theOther[size_t(y * 800 + x)])
			{
				aChange.mLeft = std::min(aChange.mLeft, x);
				aChange.mTop = std::min(aChange.mTop, y);
				aChange.mRight = std::max(aChange.mRight, x);
				aChange.mBottom = std::max(aChange.mBottom, y);
				aChange.mCount++;
			}
	return aChange;
}

class ZuzoBlinkArtGLTest : public WholeGameTest
{
protected:
	ZuzoBlinkArtGLTest() { UseStandInArtSet(mResDir); }

	std::vector<uint32_t> Screen()
	{
		return ReadPresentedScreen(App().mWidgetManager);
	}
};

TEST_F(ZuzoBlinkArtGLTest, HisClosedEyelidsLieOverHisEyesNotOnHisHat)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(ReturningPlayer("Shopper", [](PlayerInfo& p) { p.level = 30; }));
	ASSERT_TRUE(ReachMainMenu());
	App().KillGameSelector();
	App().ShowStoreScreen();
	ASSERT_NE(App().GetDialog(VOVE_DIALOG_STORE), nullptr);
	ASSERT_TRUE(StepUntil([&] { return App().crazyZuzoPhase == ZUZO_PHASE_IDLE; }, 1000, "Zuzo in the store"));
	Reanimation* aZuzo = App().ReanimationTryToGet(App().crazyZuzoReanimId);
	ASSERT_NE(aZuzo, nullptr);

	// The next update starts a blink; a few later his eyelids are closed.
	App().crazyZuzoBlinkCounter = 1;
	ASSERT_TRUE(RunUpdates(5));
	Reanimation* aBlink = App().ReanimationTryToGet(uint32_t(App().crazyZuzoBlinkReanimId));
	ASSERT_NE(aBlink, nullptr) << "no blink";
	const std::vector<uint32_t> aBlinking = Screen();
	WriteReviewPicture(aBlinking, "store-zuzo-blinking");

	// At the same moment: the eyelids drawn clear (his eyes still hidden), then his eyes shown.
	const Vorla::Color aColor = aBlink->colorOverride;
	aBlink->colorOverride = Vorla::Color(255, 255, 255, 0);
	const std::vector<uint32_t> aNeither = Screen();
	aZuzo->AssignRenderGroupToTrack("Zuzo_eye", RENDER_GROUP_NORMAL);
	const std::vector<uint32_t> anOpen = Screen();
	aZuzo->AssignRenderGroupToTrack("Zuzo_eye", RENDER_GROUP_HIDDEN);
	aBlink->colorOverride = aColor;

	const Change anEyes = ChangeBetween(anOpen, aNeither);
	const Change aLids = ChangeBetween(aBlinking, aNeither);
	ASSERT_GT(anEyes.mCount, 200) << "his open eyes";
	ASSERT_GT(aLids.mCount, 200) << "his closed eyelids";
	// The lids cover his eyes' place, a few pixels of their rims at most beyond it.
	EXPECT_GE(aLids.mLeft, anEyes.mLeft - 4);
	EXPECT_LE(aLids.mRight, anEyes.mRight + 4);
	EXPECT_GE(aLids.mTop, anEyes.mTop - 4);
	EXPECT_LE(aLids.mBottom, anEyes.mBottom + 4);
	EXPECT_GE((aLids.mRight - aLids.mLeft) * 10, (anEyes.mRight - anEyes.mLeft) * 8) << "as wide as his eyes";
}

} // namespace
} // namespace TarvonTest
