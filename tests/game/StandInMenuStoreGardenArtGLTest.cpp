// The drawn stand-in set where the game places two things side by side, as a player sees it: the
// tree of wisdom's shop button beside the speed-up button Revid Zuzo's gift shows, the menu's
// trophy under its sparkle and the almanac's and the store's shadows under their feet, and the
// store's word for an item to come beside the snail. The places are the game's; the pictures
// must fit them. With TARVON_WRITE_ART_REVIEW set, the screens are written as review pictures.
#include "effects/Reanimator.h"
#include "framework/MemoryImage.h"
#include "framework/Font.h"
#include "framework/WidgetManager.h"
#include "effects/TarvStringFile.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/StoreScreen.h"
#include "game/system/StoreItem.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

void FinishedWithTheTree(PlayerInfo& thePlayer)
{
	thePlayer.level = 1;
	thePlayer.finishedAdventure = 1;
	thePlayer.coins = 4000;
	thePlayer.purchases[STORE_ITEM_TREE_OF_WISDOM] = 1;
	thePlayer.purchases[STORE_ITEM_TREE_FOOD] = kConsumableBase + 5;
	for (int i = 0; i < NUM_CHALLENGE_MODES; i++)
		thePlayer.challengeRecords[i] = 1;
}

class StandInMenuStoreGardenArtGLTest : public WholeGameTest
{
protected:
	StandInMenuStoreGardenArtGLTest() { UseStandInArtSet(mResDir); }

	testing::AssertionResult AtMenu()
	{
		if (auto r = StartGame(); !r)
			return r;
		if (auto r = ReturningPlayer("Gardener", FinishedWithTheTree); !r)
			return r;
		if (auto r = ReachMainMenu(); !r)
			return r;
		PushWindowFocus();
		UnrasterizedFrames aFramesUnseen;
		return StepUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu open");
	}

	// The pixels of theRect that differ between two screens.
	static std::vector<Vorla::TPoint<int>> Differing(const std::vector<uint32_t>& theOne,
		const std::vector<uint32_t>& theOther, const Vorla::TRect<int>& theRect)
	{
		std::vector<Vorla::TPoint<int>> aPoints;
		for (int y = std::max(theRect.mY, 0); y < std::min(theRect.mY + theRect.mHeight, 600); y++)
			for (int x = std::max(theRect.mX, 0); x < std::min(theRect.mX + theRect.mWidth, 800); x++)
				if (theOne[size_t(y) * 800 + size_t(x)] != theOther[size_t(y) * 800 + size_t(x)])
					aPoints.push_back({ x, y });
		return aPoints;
	}
};

TEST_F(StandInMenuStoreGardenArtGLTest, TheTreesShopButtonEndsWhereTheSpeedUpButtonBegins)
{
	ASSERT_TRUE(AtMenu());
	App().KillGameSelector();
	App().PreNewGame(GAME_MODE_TREE_OF_WISDOM, false);
	ASSERT_NE(App().board, nullptr);
	{
		UnrasterizedFrames aFramesUnseen;
		ASSERT_TRUE(StepUntil([&] { return App().gameScene == APP_SCENE_PLAYING; }, 3000, "the tree in play"));
	}
	Board& aBoard = *App().board;
	ASSERT_NE(aBoard.storeButton, nullptr);
	// Revid Zuzo's gift of tree food shows the speed-up button beside the shop.
	aBoard.fastButton->hidden = false;
	std::vector<uint32_t> aWith;
	ASSERT_TRUE(PresentedScreen(2, &aWith));
	WriteReviewPicture(aWith, "tree-shop-and-speed-up");
	aBoard.fastButton->hidden = true;
	std::vector<uint32_t> aWithout;
	ASSERT_TRUE(PresentedScreen(2, &aWithout));
	const GameButton& aShop = *aBoard.storeButton;
	const Vorla::TRect<int> aShopRect(aBoard.mX + aShop.x, aBoard.mY + aShop.y,
		Vorla::ImageWidth(Vorla::IMAGE_ZENSHOPBUTTON), Vorla::ImageHeight(Vorla::IMAGE_ZENSHOPBUTTON));
	EXPECT_FALSE(Differing(aWith, aWithout, Vorla::TRect<int>(0, 0, 800, 600)).empty()) << "the speed-up button drawn";
	EXPECT_TRUE(Differing(aWith, aWithout, aShopRect).empty()) << "the speed-up button over the shop button";
}

TEST_F(StandInMenuStoreGardenArtGLTest, TheMenusTrophySparklesOnItAndEachShadowLiesUnderItsBuilding)
{
	ASSERT_TRUE(AtMenu());
	GameSelector& aMenu = *App().gameSelector;
	Reanimation* aPicture = App().ReanimationTryToGet(aMenu.selectorReanimID);
	ASSERT_NE(aPicture, nullptr);
	// The trophy from the left backdrop's place + (12, 345); its sparkle at (85, 330) falls on its
	// figure's top: the picture's column under the sparkle holds the figure in its upper half.
	ReanimatorTransform aLeft;
	aPicture->GetCurrentTransform(aPicture->FindTrackIndex("SelectorScreen_BG_Left"), &aLeft);
	auto* aTrophy = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_SUNFLOWER_TROPHY);
	ASSERT_NE(aTrophy, nullptr);
	const int aCelWidth = aTrophy->GetCelWidth();
	const int aColumn = 85 - int(aLeft.x + 12.0f);
	ASSERT_GE(aColumn, 0) << "the sparkle left of the trophy";
	ASSERT_LT(aColumn, aCelWidth) << "the sparkle right of the trophy";
	const uint32_t* aBits = aTrophy->GetBits();
	int anInk = 0;
	for (int y = 0; y < aTrophy->GetCelHeight() / 2; y++)
		anInk += (aBits[size_t(y) * size_t(aTrophy->mWidth) + size_t(aColumn)] >> 24) > 128 ? 1 : 0;
	EXPECT_GT(anInk, 4) << "the trophy's figure under its sparkle";

	// The shadows: the book's under the almanac (from (260, 390), its foot at y 440), the
	// store's under the store (from (337, 447), its foot at y 497), and none elsewhere.
	ASSERT_TRUE(aMenu.almanacButton->mVisible && aMenu.storeButton->mVisible);
	ReanimatorTrackInstance* aShadow = aPicture->GetTrackInstanceByName("almanac_key_shadow");
	ASSERT_NE(aShadow, nullptr);
	const int aGroup = aShadow->renderGroup;
	// As presented, and at that moment without the shadows' track.
	const PresentedAndRedrawn aRead =
		ReadPresentedThenRedrawn(App().mWidgetManager, [&] { aShadow->renderGroup = -1; });
	aShadow->renderGroup = aGroup;
	const std::vector<uint32_t>& aWith = aRead.mPresented;
	const std::vector<uint32_t>& aWithout = aRead.mRedrawn;
	WriteReviewPicture(aWith, "menu-trophy-and-shadows");
	const Vorla::TRect<int> kBookFoot(250, 425, 70, 35);
	const Vorla::TRect<int> kStoreFoot(325, 482, 80, 30);
	int aBook = 0;
	int aStore = 0;
	for (const Vorla::TPoint<int>& aPoint : Differing(aWith, aWithout, Vorla::TRect<int>(0, 0, 800, 600)))
	{
		const bool isBook = kBookFoot.Contains(aPoint.mX, aPoint.mY);
		const bool isStore = kStoreFoot.Contains(aPoint.mX, aPoint.mY);
		aBook += isBook ? 1 : 0;
		aStore += isStore ? 1 : 0;
		EXPECT_TRUE(isBook || isStore) << "a shadow at " << aPoint.mX << ", " << aPoint.mY;
		if (!isBook && !isStore)
			break;
	}
	EXPECT_GT(aBook, 100) << "the almanac's shadow";
	EXPECT_GT(aStore, 100) << "the store's shadow";
}

TEST_F(StandInMenuStoreGardenArtGLTest, TheStoresWordForAnItemToComeKeepsOffTheSnailBesideIt)
{
	ASSERT_TRUE(AtMenu());
	// The wheelbarrow comes only with a second garden: the snail's page shows it to come.
	App().KillGameSelector();
	App().ShowStoreScreen();
	auto* aStore = dynamic_cast<StoreScreen*>(App().GetDialog(VOVE_DIALOG_STORE));
	ASSERT_NE(aStore, nullptr);
	aStore->page = StorePages(3);
	int aBarrowX = -1;
	int aSnailX = -1;
	for (int aSlot = 0; aSlot < 8; aSlot++)
	{
		int x = 0;
		int y = 0;
		StoreScreen::GetStorePosition(aSlot, x, y);
		if (aStore->GetStoreItemType(aSlot) == STORE_ITEM_WHEELBARROW)
			aBarrowX = x;
		if (aStore->GetStoreItemType(aSlot) == STORE_ITEM_STINKY)
			aSnailX = x;
	}
	ASSERT_GE(aBarrowX, 0);
	ASSERT_GE(aSnailX, 0);
	ASSERT_TRUE(aStore->IsComingSoon(STORE_ITEM_WHEELBARROW));
	// The word is centred in the 60 pixels from the item's x; the snail's turning picture is
	// drawn 24 left of its own slot.
	const int aWordRight = aBarrowX + 30 + Vorla::FONT_HOUSEOFTERROR16->StringWidth(TarvStringTranslate("[COMING_SOON]")) / 2;
	auto* aSnail = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_REANIM_STINKY_TURN3);
	ASSERT_NE(aSnail, nullptr);
	int aFirstColumn = aSnail->mWidth;
	const uint32_t* aBits = aSnail->GetBits();
	for (int y = 0; y < aSnail->mHeight; y++)
		for (int x = 0; x < aSnail->mWidth; x++)
			if ((aBits[size_t(y) * size_t(aSnail->mWidth) + size_t(x)] >> 24) > 64)
				aFirstColumn = std::min(aFirstColumn, x);
	EXPECT_LT(aWordRight, aSnailX - 24 + aFirstColumn) << "the word over the snail";
	if (ReviewPicturesAsked())
	{
		ASSERT_TRUE(RunUpdates(400));
		WriteReviewPicture(App().mWidgetManager, "store-coming-soon-and-snail");
	}
}

} // namespace
} // namespace TarvonTest
