// Portal combat as the program plays it: the real game on the stand-in set with its window and GL
// renderer, dummy audio and the manual clock, a returning player who has the mode open, the mode
// entered by the challenge screen's button. Its four portals are drawn on their cells, a zombie
// walking into one comes out of its partner, and with nothing planted the mowers go and a zombie
// walks into the house. The win needs the boss beaten by belt plants, which no scripted player
// does in bounded time; the unit tests pin the win rule.
#include "game/VoveApp.h"

#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "game/Board.h"
#include "game/GridItem.h"
#include "game/Ririra.h"
#include "game/VoveMower.h"
#include "tests/game/ModePlayTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

class PortalCombatPlayGLTest : public ModePlayTest
{
protected:
	// Where a portal on a cell stands: it carries what passes its column's left edge, so its
	// picture stands on that edge, from above the cell to its foot.
	Vorla::TRect<int> CellRect(int theCol, int theRow)
	{
		return Vorla::TRect<int>(theCol * 80 - 20, App().board->GridToPixelY(theCol, theRow) - 40, 100, 140);
	}
};

TEST_F(PortalCombatPlayGLTest, TheFourPortalsAreDrawnOnTheirCells)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_PORTAL_COMBAT));
	std::vector<std::pair<int, int>> aCells;
	for (GridItem& anItem : App().board->gridItems)
		if (!anItem.dead && anItem.IsOpenPortal())
			aCells.emplace_back(anItem.gridX, anItem.gridY);
	ASSERT_EQ(aCells.size(), 4u);
	// The portals' appearing played and their sparkles begun, the board is held still so that the
	// loop presents the same moment three times: with the portals; with their animations drawn
	// clear, which leaves the lawn and the sparkles; and with the sparkles drawn clear too.
	Board* aBoard = App().board;
	auto aSparkling = [&]
	{
		for (GridItem& anItem : aBoard->gridItems)
			if (!anItem.dead && anItem.IsOpenPortal() && App().ParticleTryToGet(anItem.gridItemParticleId) == nullptr)
				return false;
		return true;
	};
	{
		UnrasterizedFrames aFramesUnseen;
		ASSERT_TRUE(UpdateUntil(aSparkling, 500, "the portals' sparkles"));
		ASSERT_TRUE(RunUpdates(20));
	}
	std::vector<Reanimation*> aReanims;
	std::vector<TarvParticleSystem*> aSparkles;
	for (GridItem& anItem : aBoard->gridItems)
		if (!anItem.dead && anItem.IsOpenPortal())
		{
			aReanims.push_back(App().ReanimationTryToGet(anItem.gridItemReanimId));
			aSparkles.push_back(App().ParticleTryToGet(anItem.gridItemParticleId));
			ASSERT_NE(aReanims.back(), nullptr);
		}
	const Vorla::Color kClear(255, 255, 255, 0);
	std::vector<uint32_t> aShown;
	std::vector<uint32_t> aNoPortals;
	std::vector<uint32_t> aLawn;
	aBoard->paused = true;
	testing::AssertionResult aLooked = PresentedScreen(2, &aShown);
	for (Reanimation* aReanim : aReanims)
		aReanim->colorOverride = kClear;
	if (aLooked)
		aLooked = PresentedScreen(2, &aNoPortals);
	for (TarvParticleSystem* aSparkle : aSparkles)
		aSparkle->OverrideColor(nullptr, kClear);
	if (aLooked)
		aLooked = PresentedScreen(2, &aLawn);
	for (size_t i = 0; i < aReanims.size(); i++)
	{
		aReanims[i]->colorOverride = Vorla::Color::White;
		aSparkles[i]->OverrideColor(nullptr, Vorla::Color::White);
	}
	aBoard->paused = false;
	ASSERT_TRUE(aLooked);
	WriteReviewPicture(aShown, "portal_combat_portals");
	WriteReviewPicture(aLawn, "portal_combat_portals_cleared");
	for (const auto& [aCol, aRow] : aCells)
	{
		SCOPED_TRACE("portal at " + std::to_string(aCol) + ", " + std::to_string(aRow));
		const std::vector<uint32_t> aCell = Crop(aShown, CellRect(aCol, aRow));
		// The portal with its sparkles covers about 450 to 3800 pixels of its cell, its ring
		// alone 50 to 470 (the circles' sparkles lie over much of their rings).
		EXPECT_GT(DifferingPixels(aCell, Crop(aLawn, CellRect(aCol, aRow))), 300);
		EXPECT_GT(DifferingPixels(aCell, Crop(aNoPortals, CellRect(aCol, aRow))), 30);
	}
	// A lawn cell with no portal draws alike all three times.
	EXPECT_EQ(DifferingPixels(Crop(aShown, CellRect(5, 2)), Crop(aLawn, CellRect(5, 2))), 0);
	App().KillBoard();
	App().Shutdown();
}

TEST_F(PortalCombatPlayGLTest, AZombieWalkingIntoAPortalComesOutOfItsPartner)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_PORTAL_COMBAT));
	Board* aBoard = App().board;
	std::map<unsigned, int> aRows;
	unsigned aCarried = 0;
	int aFrom = -1;
	int aTo = -1;
	std::optional<UnrasterizedFrames> aWalkUnseen(std::in_place);
	ASSERT_TRUE(UpdateUntil(
		[&]
		{
			for (Ririra& aRirira : aBoard->zombies)
			{
				if (aRirira.dead)
					continue;
				const unsigned anId = IdOfRirira(aRirira);
				auto aSeen = aRows.find(anId);
				if (aSeen != aRows.end() && aSeen->second != aRirira.row && aRirira.lastPortalX != 0)
				{
					aCarried = anId;
					aFrom = aSeen->second;
					aTo = aRirira.row;
					return true;
				}
				aRows[anId] = aRirira.row;
			}
			return false;
		},
		6000, "a zombie carried"));
	aWalkUnseen.reset();
	// The starting portals pair row 0 with row 1 and row 3 with row 4.
	const std::map<int, int> aPartner { { 0, 1 }, { 1, 0 }, { 3, 4 }, { 4, 3 } };
	ASSERT_TRUE(aPartner.contains(aFrom)) << aFrom;
	EXPECT_EQ(aPartner.at(aFrom), aTo);
	Ririra* aRirira = RiriraById(aCarried);
	ASSERT_NE(aRirira, nullptr);
	EXPECT_NE(aRirira->ririraType, BOSS);
	EXPECT_TRUE(aRirira->lastPortalX == 2 || aRirira->lastPortalX == 9) << aRirira->lastPortalX;
	App().KillBoard();
	App().Shutdown();
}

TEST_F(PortalCombatPlayGLTest, WithNothingPlantedTheMowersGoAndAZombieWalksIn)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_PORTAL_COMBAT));
	Board* aBoard = App().board;
	// A mower goes by running at the first zombie of its row, or under the boss's ball, which
	// crushes it; which of them happens first follows the level's random draws.
	bool aMowerWent = false;
	std::optional<FewerDrawnFrames> aFewerDraws(std::in_place, App());
	std::optional<UnrasterizedFrames> aFramesUnseen(std::in_place);
	ASSERT_TRUE(UpdateUntil(
		[&]
		{
			if (App().board != aBoard)
				return true;
			for (VoveMower& aMower : aBoard->voveMowers)
				aMowerWent = aMowerWent || aMower.mowerState == MOWER_RUNNING || aMower.mowerState == MOWER_CRUSHED;
			return App().gameScene == APP_SCENE_RIRIRAS_WON;
		},
		30000, "the zombies-won scene"));
	aFramesUnseen.reset();
	aFewerDraws.reset();
	EXPECT_TRUE(aMowerWent);
	EXPECT_EQ(App().gameScene, APP_SCENE_RIRIRAS_WON);
	ASSERT_TRUE(StepUntil([&] { return App().GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr; }, 20000,
		"the game-over dialog"));
	EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_LOST);
	App().KillBoard();
	App().Shutdown();
}

} // namespace
} // namespace TarvonTest
