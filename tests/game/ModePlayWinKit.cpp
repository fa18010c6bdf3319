// The mode-play fixture's whole plays: a lawn kept by a player's plan through the real input, up
// to a survival stage ended by its own waves and its chooser back.
#include "tests/game/ModePlayTestKit.h"

#include "effects/TarvStringFile.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/SeedChooserScreen.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace TarvonTest
{
namespace
{

// The phases in which the boss's lowered head takes damage.
bool BossHeadDown(const Ririra& theBoss)
{
	return theBoss.phase == PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT || theBoss.phase == PHASE_BOSS_HEAD_SPIT ||
		theBoss.phase == PHASE_BOSS_HEAD_IDLE_AFTER_SPIT;
}

int Health(const Ririra& theRirira)
{
	return theRirira.bodyHealth + theRirira.helmHealth + theRirira.shieldHealth;
}

// Of the live zombies other than the boss left of theX, the one with the most health, the nearest
// the house of equals; or null.
Ririra* NearingRirira(Board& theBoard, float theX)
{
	Ririra* aNearest = nullptr;
	for (Ririra& aRirira : theBoard.zombies)
	{
		if (aRirira.IsDeadOrDying() || aRirira.mindControlled || aRirira.ririraType == BOSS || !aRirira.IsOnBoard() ||
			aRirira.posX >= theX)
			continue;
		if (aNearest == nullptr || Health(aRirira) > Health(*aNearest) ||
			(Health(aRirira) == Health(*aNearest) && aRirira.posX < aNearest->posX))
			aNearest = &aRirira;
	}
	return aNearest;
}

// Whether a plant for the boss set now stands there when it lowers its head: the boss is still to
// come, or it is past its entry and its head is down, or its next stomp (none while its counter
// stands below 0) comes ten seconds after its head goes down.
bool BossSpotsWanted(Board& theBoard, Ririra* theBoss)
{
	if (theBoss == nullptr)
		return !theBoard.firstPlainRiriraSwapped;
	if (theBoss->IsDeadOrDying() || theBoss->phase == PHASE_BOSS_ENTER)
		return false;
	return BossHeadDown(*theBoss) || theBoss->bossStompCounter < 0 ||
		theBoss->bossStompCounter > theBoss->bossHeadCounter + 1000;
}

// The bank's packet of theSeed, or null.
const SeedPacket* PacketOf(Board& theBoard, SeedType theSeed)
{
	for (int i = 0; i < theBoard.seedBank->numPackets; i++)
		if (theBoard.seedBank->seedPackets[i].packetType == theSeed)
			return &theBoard.seedBank->seedPackets[i];
	return nullptr;
}

} // namespace

bool ModePlayTest::TryPlant(SeedType theSeed, int theCol, int theRow)
{
	Board& aBoard = TheBoard();
	if (theCol < 0 || theCol > 8 || theRow < 0 || theRow >= 6 || aBoard.CanPlantAt(theCol, theRow, theSeed) != PLANTING_OK)
		return false;
	const int aPacket = ReadyPacket(theSeed);
	if (aPacket < 0)
		return false;
	ClickBankPacket(aPacket);
	ClickCell(theCol, theRow);
	// A packet the cell refused after all is given back.
	if (aBoard.cursorObject->cursorType != HELD_NOTHING)
		RightClickBoard(aBoard.GridToPixelX(theCol, theRow) + 40, aBoard.GridToPixelY(theCol, theRow) + 50);
	return PlantOn(theCol, theRow, theSeed) != nullptr;
}

bool ModePlayTest::KeepTheLawn(const LawnPlan& thePlan)
{
	Board& aBoard = TheBoard();
	if (aBoard.cursorObject->cursorType != HELD_NOTHING)
	{
		RightClickBoard(aBoard.GridToPixelX(0, 0) + 40, aBoard.GridToPixelY(0, 0) + 50);
		return true;
	}
	// Money picked up where the board itself takes the click (a coin under a widget over the
	// board, or under the menu button the board draws itself, is left: the release would open the
	// menu).
	const GameButton* aMenu = aBoard.menuButton;
	for (Coin& aCoin : aBoard.coins)
	{
		if (aCoin.dead || aCoin.isBeingCollected || aCoin.coinType < COIN_SILVER_DOLLAR || aCoin.coinType > COIN_SUN_LARGE)
			continue;
		const int x = aBoard.mX + static_cast<int>(aCoin.posX) + aCoin.width / 2;
		const int y = aBoard.mY + static_cast<int>(aCoin.posY) + aCoin.height / 2;
		int aWidgetX = 0;
		int aWidgetY = 0;
		if (App().mWidgetManager->GetWidgetAt(x, y, &aWidgetX, &aWidgetY) != &aBoard)
			continue;
		if (aMenu != nullptr && aWidgetX >= aMenu->x && aWidgetX < aMenu->x + aMenu->width && aWidgetY >= aMenu->y &&
			aWidgetY < aMenu->y + aMenu->height)
			continue;
		ClickCoin(aCoin);
		return true;
	}
	// By the boss: the right columns, its middle rows first.
	Ririra* aBoss = aBoard.GetBossRirira();
	if (aBoss != nullptr && !aBoss->IsDeadOrDying() && BossHeadDown(*aBoss))
		for (SeedType aSeed : thePlan.bossAnswers)
			for (int aCol : {7, 8, 6})
				for (int aRow : {2, 1, 3, 0, 4, 5})
					if (TryPlant(aSeed, aCol, aRow))
						return true;
	// In front of the strongest zombie nearing the house, or anywhere in its row for a plant that
	// burns a row.
	if (Ririra* aNear = NearingRirira(aBoard, thePlan.nearX))
	{
		const Vorla::TPoint<int> aMiddle = Middle(*aNear);
		const int aCol = aBoard.PixelToGridXKeepOnBoard(aMiddle.mX, aMiddle.mY);
		const bool aBossLives = aBoss != nullptr && !aBoss->IsDeadOrDying();
		for (SeedType aSeed : thePlan.answers)
		{
			if (aBossLives &&
				std::find(thePlan.bossAnswers.begin(), thePlan.bossAnswers.end(), aSeed) != thePlan.bossAnswers.end())
				continue;
			if (aSeed == JALAPENO)
			{
				for (int aRowCol = 0; aRowCol < 9; aRowCol++)
					if (TryPlant(aSeed, aRowCol, aNear->row))
						return true;
				continue;
			}
			for (int aTry : {aCol - 1, aCol, aCol - 2})
				if (TryPlant(aSeed, aTry, aNear->row))
					return true;
		}
	}
	// The boss's spots first while they are wanted; then the first empty spot that takes its
	// plant, the sun saved for it while its packet waits for sun alone. In the boss's last 25
	// seconds before it lowers its head, the sun its one-shot plants cost is kept for them from
	// every spot but the sun makers'.
	if (BossSpotsWanted(aBoard, aBoss))
		for (const LawnSpot& aSpot : thePlan.spots)
			if (aSpot.forTheBoss && PlantOn(aSpot.col, aSpot.row, aSpot.seed) == nullptr &&
				TryPlant(aSpot.seed, aSpot.col, aSpot.row))
				return true;
	int aKept = 0;
	if (aBoss != nullptr && !aBoss->IsDeadOrDying() && aBoss->bossHeadCounter < 2500)
		for (SeedType aSeed : thePlan.bossAnswers)
			aKept += aBoard.GetCurrentPlantCost(aSeed, SEED_NONE);
	for (const LawnSpot& aSpot : thePlan.spots)
	{
		if (aSpot.forTheBoss || PlantOn(aSpot.col, aSpot.row, aSpot.seed) != nullptr ||
			aBoard.CanPlantAt(aSpot.col, aSpot.row, aSpot.seed) != PLANTING_OK)
			continue;
		const bool aMakesSun = aSpot.seed == SUNFLOWER || aSpot.seed == SUN_SHROOM;
		if (!aMakesSun && aBoard.sunMoney - aBoard.GetCurrentPlantCost(aSpot.seed, SEED_NONE) < aKept)
			continue;
		if (TryPlant(aSpot.seed, aSpot.col, aSpot.row))
			return true;
		if (const SeedPacket* aPacket = PacketOf(aBoard, aSpot.seed); aPacket != nullptr && aPacket->active)
			return false;
	}
	return false;
}

std::string ModePlayTest::LawnText()
{
	Board& aBoard = TheBoard();
	std::ostringstream aText;
	aText << "wave " << aBoard.currentWave << " of " << aBoard.numWaves << ", update " << App().mUpdateCount;
	if (Ririra* aBoss = aBoard.GetBossRirira())
		aText << ", boss " << aBoss->bodyHealth << " of " << aBoss->bodyMaxHealth;
	aText << ", sun " << aBoard.sunMoney << ", " << CountPlants() << " plants; " << ZombiesText() << "; "
		  << PacketsText();
	return aText.str();
}

testing::AssertionResult ModePlayTest::HoldTheLawn(const LawnPlan& thePlan, const std::function<bool()>& theDone,
	int theMaxSteps, std::string_view theWhat)
{
	bool aLost = false;
	auto aDoneOrLost = [&]
	{
		aLost = App().gameScene == APP_SCENE_RIRIRAS_WON;
		return aLost || theDone();
	};
	if (auto r = PlayUntil(aDoneOrLost, theMaxSteps, theWhat, [&] { KeepTheLawn(thePlan); }); !r)
		return r << " (" << LawnText() << ")";
	if (aLost)
		return testing::AssertionFailure() << "the zombies won before " << theWhat << " (" << LawnText() << ")";
	return testing::AssertionSuccess();
}

testing::AssertionResult ModePlayTest::StageEndedByItsWaves(const LawnPlan& thePlan, int theMaxSteps)
{
	Board* aBoard = &TheBoard();
	const int aStage = aBoard->challenge->survivalStage;
	const int aFlags = aBoard->GetSurvivalFlagsCompleted();
	if (auto r = HoldTheLawn(thePlan, [&] { return aBoard->nextSurvivalStageCounter > 0; }, theMaxSteps,
			"the stage's end");
		!r)
		return r;
	if (aBoard->currentWave != aBoard->numWaves)
		return testing::AssertionFailure() << "the stage ended at wave " << aBoard->currentWave << " of "
										   << aBoard->numWaves;
	if (AdviceShown() != TarvStringTranslate("[ADVICE_MORE_RIRIRAS]"))
		return testing::AssertionFailure() << "the won stage says \"" << AdviceShown() << "\"";
	if (aBoard->GetSurvivalFlagsCompleted() <= aFlags)
		return testing::AssertionFailure() << aBoard->GetSurvivalFlagsCompleted() << " flags after the stage, "
										   << aFlags << " before";
	auto aChooserBack = [&]
	{
		SeedChooserScreen* aChooser = App().seedChooserScreen;
		return App().gameScene == APP_SCENE_LEVEL_INTRO && aChooser != nullptr && aChooser->mMouseVisible &&
			aChooser->mY == 0 && aChooser->chooserState == CHOOSER_STATE_CHOOSING;
	};
	if (auto r = PlayUntil(aChooserBack, 12000, "the chooser of the next stage"); !r)
		return r << " (scene " << App().gameScene << ", " << App().GetDialogCount() << " dialogs, counter "
				 << aBoard->nextSurvivalStageCounter << ")";
	if (App().board != aBoard || aBoard->challenge->survivalStage != aStage + 1)
		return testing::AssertionFailure() << "the next stage is not stage " << aStage + 1 << " on the same board";
	const int aKept = static_cast<int>(SavedProfile().ChallengeRecord(App().gameMode));
	if (aKept != aBoard->GetSurvivalFlagsCompleted())
		return testing::AssertionFailure() << "the profile on disk keeps " << aKept << " flags of "
										   << aBoard->GetSurvivalFlagsCompleted();
	return testing::AssertionSuccess();
}

} // namespace TarvonTest
