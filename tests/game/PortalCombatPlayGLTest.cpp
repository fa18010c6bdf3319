// Portal combat as the program plays it: the real game on the stand-in set with its window and GL
// renderer, dummy audio and the manual clock, a returning player who has the mode open, the mode
// entered by the challenge screen's button. Its four portals are drawn on their cells, a zombie
// walking into one comes out of its partner, and with nothing planted the mowers go and a zombie
// walks into the house. The win needs the boss beaten by belt plants, which no scripted player
// does in bounded time; the unit tests pin the win rule.
#include "game/VoveApp.h"

#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/GridItem.h"
#include "game/Ririra.h"
#include "game/VoveMower.h"
#include "effects/Reanimator.h"
#include "tests/game/ModePlayTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

// On the flat set, whose portal pictures cover most of their cells.
class PortalCombatPlayGLTest : public ModePlayTest
{
protected:
	PortalCombatPlayGLTest() : ModePlayTest(FlatSet {}) {}

	// The pixels, every other one, where a portal on a cell stands: it carries what passes its
	// column's left edge, so its picture stands on that edge, from above the cell to its foot.
	std::vector<uint32_t> CellPixels(int theCol, int theRow)
	{
		const int x = theCol * 80 - 20;
		const int y = App().board->GridToPixelY(theCol, theRow) - 40;
		std::vector<uint32_t> aPixels;
		for (int dy = 0; dy < 140; dy += 2)
			for (int dx = 0; dx < 100; dx += 2)
				aPixels.push_back(ScreenPixel(x + dx, y + dy));
		return aPixels;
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
	// The portals' appearing played, each cell is read with its portal drawn and then with the
	// portals' animations drawn clear, which leaves the lawn there.
	ASSERT_TRUE(RunUpdates(60));
	// The widget manager draws only what changed.
	App().mWidgetManager->MarkAllDirty();
	App().mWidgetManager->DrawScreen();
	std::vector<std::vector<uint32_t>> aShown;
	for (const auto& aCell : aCells)
		aShown.push_back(CellPixels(aCell.first, aCell.second));
	const std::vector<uint32_t> aLawnShown = CellPixels(5, 2);
	std::vector<Reanimation*> aReanims;
	for (GridItem& anItem : App().board->gridItems)
		if (!anItem.dead && anItem.IsOpenPortal())
			aReanims.push_back(App().ReanimationTryToGet(anItem.gridItemReanimId));
	for (Reanimation* aReanim : aReanims)
	{
		ASSERT_NE(aReanim, nullptr);
		aReanim->colorOverride = Vorla::Color(255, 255, 255, 0);
	}
	App().mWidgetManager->MarkAllDirty();
	App().mWidgetManager->DrawScreen();
	for (size_t i = 0; i < aCells.size(); i++)
		EXPECT_GT(DifferingPixels(aShown[i], CellPixels(aCells[i].first, aCells[i].second)), 100)
			<< "portal at " << aCells[i].first << ", " << aCells[i].second;
	// A lawn cell with no portal draws alike both times.
	EXPECT_EQ(DifferingPixels(aLawnShown, CellPixels(5, 2)), 0);
	for (Reanimation* aReanim : aReanims)
		aReanim->colorOverride = Vorla::Color::White;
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
