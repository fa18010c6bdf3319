// The garden and the tree of wisdom as a player meets them on the drawn stand-in set, by clicks
// into the main loop and the frames it presents: a potted plant sold with the money sign, where
// the amount Revid Zuzo offers in his bubble is the amount the money box gains; and the tree's
// first visit, after which its shop button and the speed-up button stand apart.
#include "game/VoveApp.h"

#include "framework/ImageFont.h"
#include "game/Board.h"
#include "game/CursorObject.h"
#include "game/Plant.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/VoveDialog.h"
#include "tests/game/ModePlayTestKit.h"
#include "tests/support/ReviewPicture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest::GardenSalePlay
{
namespace
{


// A text drawn into a frame: what it says and where its glyphs lie on the screen.
struct DrawnText
{
	std::string mText;
	Vorla::TRect<int> mBounds;
};

std::vector<DrawnText> gDrawnTexts;

bool KeepText(const Vorla::DrawnString& theString)
{
	gDrawnTexts.push_back({std::string(theString.mText), theString.mBounds});
	return true;
}

// While it lives, every text drawn is kept in gDrawnTexts (and drawn as before).
class KeptTexts
{
public:
	KeptTexts() :
		mOld(std::exchange(Vorla::gDrawStringHook, KeepText))
	{
		gDrawnTexts.clear();
	}
	~KeptTexts() { Vorla::gDrawStringHook = mOld; }
	KeptTexts(const KeptTexts&) = delete;
	KeptTexts& operator=(const KeptTexts&) = delete;

private:
	Vorla::DrawStringHook mOld;
};

// The dollars a text names after its first "$" ("$990,990" is 990990); -1 without one.
long long DollarsIn(const std::string& theText)
{
	const size_t aSign = theText.find('$');
	if (aSign == std::string::npos)
		return -1;
	long long aValue = -1;
	for (size_t i = aSign + 1; i < theText.size(); i++)
	{
		const char c = theText[i];
		if (std::isdigit(static_cast<unsigned char>(c)))
			aValue = (aValue < 0 ? 0 : aValue * 10) + (c - '0');
		else if (c != ',' || aValue < 0)
			break;
	}
	return aValue;
}

// The dollars of the last text kept whose glyphs lie inside theArea and that names an amount.
long long DollarsShownIn(const Vorla::TRect<int>& theArea)
{
	for (auto it = gDrawnTexts.rbegin(); it != gDrawnTexts.rend(); ++it)
		if (theArea.Contains(it->mBounds.mX, it->mBounds.mY) && DollarsIn(it->mText) >= 0)
			return DollarsIn(it->mText);
	return -1;
}

// Revid Zuzo's bubble in the garden, and the money box at the foot of the screen.
const Vorla::TRect<int> kBubbleArea(285, 20, 300, 170);
const Vorla::TRect<int> kMoneyBoxArea(300, 540, 300, 60);

class GardenSalePlayGLTest : public ModePlayTest
{
protected:
	// A click on what shows theType; a failure when nothing does.
	testing::AssertionResult ClickOn(GameObjectType theType)
	{
		const Vorla::TPoint<int> aPoint = PointOfObject(theType);
		if (aPoint.mX < 0)
			return testing::AssertionFailure() << "nothing of object type " << int(theType) << " shows";
		ClickBoard(aPoint.mX, aPoint.mY);
		return testing::AssertionSuccess();
	}

	Plant* PottedPlantShown()
	{
		for (Plant& aPlant : TheBoard().plants)
			if (!aPlant.dead && aPlant.pottedPlantIndex != -1)
				return &aPlant;
		return nullptr;
	}

	ScopedUtcZone mZone;
};

// The money sign on a full-grown peashooter: the sale's dialog waits in a loop of its own, where a
// script reads the frames drawn meanwhile and answers yes once Revid Zuzo's offer shows.
TEST_F(GardenSalePlayGLTest, TheOfferInRevidZuzosBubbleIsWhatTheMoneyBoxGains)
{
	ASSERT_TRUE(OpenTheGarden(
		[](PlayerInfo& thePlayer)
		{
			thePlayer.coins = 99099;
			PottedPlant& aRecord = PotTheOnlyPlant(thePlayer, PEASHOOTER, 3, 1);
			aRecord.plantAge = 3;
			aRecord.feedingsPerGrow = 3;
		}));
	Plant* aPlant = PottedPlantShown();
	ASSERT_NE(aPlant, nullptr);
	const int aPlantX = aPlant->x + 40;
	const int aPlantY = aPlant->y + 40;

	long long anOffer = -1;
	long long aBoxBefore = -1;
	const int aCoins = App().playerInfo->coins;
	{
		KeptTexts aTexts;
		PresentedFrames aFrames;
		int aFramesAtDialog = -1;
		int aScriptUpdates = 0;
		UpdateScript aScript(
			[&]
			{
				auto* aDialog = dynamic_cast<VoveDialog*>(App().GetDialog(VOVE_DIALOG_CONFIRM_SELL));
				if (aDialog == nullptr || anOffer >= 0)
					return;
				mClock.Advance(10);
				if (++aScriptUpdates > 3000)
				{
					App().KillDialog(VOVE_DIALOG_CONFIRM_SELL);
					return;
				}
				if (aFramesAtDialog < 0)
				{
					aFramesAtDialog = aFrames.Count();
					gDrawnTexts.clear();
					return;
				}
				// A person reads the offer once a frame or two have shown it, then says yes.
				if (aFrames.Count() < aFramesAtDialog + 2 || aDialog->firstButton == nullptr ||
					aDialog->firstButton->mDisabled)
					return;
				anOffer = DollarsShownIn(kBubbleArea);
				aBoxBefore = DollarsShownIn(kMoneyBoxArea);
				WriteReviewPicture(aFrames.Last(), "garden-offer");
				if (anOffer >= 0)
					ClickMiddleOf(aDialog->firstButton);
			});
		App().mWidgetManager->AddWidget(&aScript);

		ASSERT_TRUE(ClickOn(GAME_OBJECT_MONEY_SIGN));
		ASSERT_EQ(TheBoard().cursorObject->cursorType, HELD_MONEY_SIGN);
		PushMouseMove(aPlantX + TheBoard().mX, aPlantY + TheBoard().mY);
		ASSERT_TRUE(RunUpdates(2));
		ClickBoard(aPlantX, aPlantY);
		ASSERT_TRUE(
			StepUntil([&] { return App().GetDialog(VOVE_DIALOG_CONFIRM_SELL) == nullptr; }, 200, "the sale's answer"));
		ASSERT_GT(anOffer, 0) << "no amount read in the bubble; the last text: "
							  << (gDrawnTexts.empty() ? "" : gDrawnTexts.back().mText);
	}
	EXPECT_EQ(aBoxBefore, 10LL * aCoins) << "the money box before the sale";
	ASSERT_EQ(PottedPlantShown(), nullptr) << "the plant was sold";

	// The money box a moment later, as the loop presents it.
	const int aGained = App().playerInfo->coins - aCoins;
	EXPECT_GT(aGained, 0);
	KeptTexts aTexts;
	std::vector<uint32_t> aScreen;
	ASSERT_TRUE(Look(&aScreen));
	WriteReviewPicture(aScreen, "garden-sold");
	const long long aBoxAfter = DollarsShownIn(kMoneyBoxArea);
	EXPECT_EQ(aBoxAfter - aBoxBefore, anOffer)
		<< "offered $" << anOffer << ", the box went from $" << aBoxBefore << " to $" << aBoxAfter;
	EXPECT_EQ(10LL * aGained, anOffer);
	App().KillBoard();
	App().Shutdown();
}

// After the tree's first visit, whose talk ends by showing the menu, shop and speed-up buttons,
// the presented frame shows the sky between the shop button's right end and the speed-up
// button's plate.
TEST_F(GardenSalePlayGLTest, TheTreesShopButtonAndSpeedUpButtonStandApart)
{
	ASSERT_TRUE(OpenTheGarden([](PlayerInfo& thePlayer) { thePlayer.purchases[STORE_ITEM_TREE_OF_WISDOM] = 1; }));
	// The player owns no other garden: the next-garden button leads on to the tree.
	ASSERT_TRUE(ClickOn(GAME_OBJECT_NEXT_GARDEN));
	ASSERT_TRUE(PlayUntilInPlay("the tree after its talk"));
	ASSERT_EQ(App().gameMode, GAME_MODE_TREE_OF_WISDOM);
	ASSERT_TRUE(PlayUntil([&] { return App().crazyZuzoPhase == ZUZO_PHASE_OFF; }, 1000, "Revid Zuzo gone", [] {}));
	Board& aBoard = TheBoard();
	ASSERT_FALSE(aBoard.storeButton->hidden);
	ASSERT_FALSE(aBoard.fastButton->hidden);
	std::vector<uint32_t> aScreen;
	ASSERT_TRUE(Look(&aScreen));
	WriteReviewPicture(aScreen, "tree-buttons");

	// Across the buttons' common height, a column is sky when every pixel of it is light.
	const int aTop = std::max(aBoard.storeButton->y, aBoard.fastButton->y + 5) + 6;
	const int aBottom = std::min(aBoard.storeButton->y + aBoard.storeButton->height, aBoard.fastButton->y + 46) - 6;
	auto isSky = [&](int x)
	{
		for (int y = aTop; y < aBottom; y++)
		{
			const uint32_t aPixel = ScreenAt(aScreen, x, y);
			if (std::min({int(aPixel >> 16 & 0xFF), int(aPixel >> 8 & 0xFF), int(aPixel & 0xFF)}) < 150)
				return false;
		}
		return true;
	};
	// From the shop button's middle rightwards: its last column, then the sky up to the plate.
	int x = aBoard.storeButton->x + aBoard.storeButton->width / 2;
	while (x < 800 && !isSky(x))
		x++;
	const int aShopEnd = x;
	while (x < 800 && isSky(x))
		x++;
	ASSERT_LT(x, 800) << "no speed-up button right of the shop button";
	EXPECT_GE(x - aShopEnd, 8) << "columns of sky from " << aShopEnd << " to the speed-up button's plate at " << x;
	App().KillBoard();
	App().Shutdown();
}

} // namespace
} // namespace TarvonTest::GardenSalePlay
