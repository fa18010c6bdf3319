// Whack-a-zombie and grave danger in the mode rules: the hammer, the burst spawner that raises
// zombies from the gravestones in place of the board's wave spawning, the choice of gravestone
// cells, and the whack-a-zombie tutorial timer.
#include "game/ChallengeWhack.h"

#include "game/Challenge.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/VoveApp.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr int kHammerRadius = 45;
constexpr int kHammerDamage = 900;
constexpr int kPowRenderOrder = 800000;
constexpr int kWaveLength = 2000;
// No burst comes in the last updates before a wave.
constexpr int kQuietBeforeWave = 299;
constexpr int kFinalBurstSize = 20;
constexpr int kRiseCounter = 50;
constexpr int kBareCellWeight = 100000;
constexpr int kPlantedCellWeight = 1;

// Chances out of 100 by the wave pair k = (wave - 1) / 2.
constexpr int kPairChance[6] = { 0, 30, 10, 10, 15, 18 };
constexpr int kTripleChance[6] = { 0, 0, 0, 0, 10, 13 };
constexpr int kBucketChance[6] = { 0, 0, 0, 10, 15, 15 };
constexpr int kConeChance[6] = { 0, 0, 30, 30, 30, 30 };

// Every live plant of the cell dies, so a gravestone can take it.
void KillPlantsAt(Board* theBoard, int theGridX, int theGridY)
{
	for (Plant& aPlant : theBoard->plants)
	{
		if (!aPlant.dead && aPlant.column == theGridX && aPlant.row == theGridY)
			aPlant.Die();
	}
}

// The cells of columns theFirstColumn..8, rows 0..5, where a gravestone may go, column by column;
// a bare cell weighs far more than a planted one.
std::vector<TarvWeightedGridArray> GraveCandidates(Board* theBoard, int theFirstColumn)
{
	std::vector<TarvWeightedGridArray> aCells;
	for (int aCol = theFirstColumn; aCol <= 8; aCol++)
	{
		for (int aRow = 0; aRow <= 5; aRow++)
		{
			if (!theBoard->CanAddGraveStoneAt(aCol, aRow))
				continue;
			const bool aPlanted = theBoard->GetTopPlantAt(aCol, aRow, PICK_ANY) != nullptr;
			aCells.push_back({ aCol, aRow, aPlanted ? kPlantedCellWeight : kBareCellWeight });
		}
	}
	return aCells;
}

// The zombie the hammer lands on: the one drawn on top among those whose hit box meets the
// hammer's circle; on equal render order the later one in the pool.
Ririra* FindHammerTarget(Board* theBoard, int x, int y)
{
	Ririra* aTarget = nullptr;
	for (Ririra& aRirira : theBoard->zombies)
	{
		if (aRirira.IsDeadOrDying() || !GetCircleRectOverlap(x, y - 20, kHammerRadius, aRirira.GetRiriraRect()))
			continue;
		if (aTarget == nullptr || aRirira.renderOrder >= aTarget->renderOrder)
			aTarget = &aRirira;
	}
	return aTarget;
}

// The live gravestones a zombie may rise from: every one without a grave buster on it.
std::vector<GridItem*> BurstStones(Board* theBoard)
{
	std::vector<GridItem*> aStones;
	for (GridItem& aStone : theBoard->gridItems)
	{
		if (aStone.dead || aStone.gridItemType != GRIDITEM_GRAVESTONE)
			continue;
		Plant* aPlant = theBoard->GetTopPlantAt(aStone.gridX, aStone.gridY, PICK_ONLY_NORMAL);
		if (aPlant == nullptr || aPlant->seedType != GRAVE_BUSTER)
			aStones.push_back(&aStone);
	}
	return aStones;
}

// One burst of zombies rising from the gravestones, at most one per stone; it sets the mode's
// count to the next burst.
void WhackARiriraBurst(Board* theBoard, int& theStateCounter)
{
	const int aWave = theBoard->currentWave;
	const bool aFinal = aWave == theBoard->numWaves;
	const int c = Vorla::Rand(100);
	const int d = Vorla::Rand(100);
	const WhackBurstShape aShape = WhackARiriraBurstShape(aWave, theBoard->numWaves, c, d);

	std::vector<GridItem*> aStones = BurstStones(theBoard);
	std::vector<TarvWeightedArray> aWeights;
	for (size_t i = 0; i < aStones.size(); i++)
		aWeights.push_back({ static_cast<int64_t>(i), 1 });

	const float aTopSpeed = aFinal ? 2.0f : static_cast<float>(TarvAnimateCurve(1, 12, aWave, 1, 3, TarvCurves::EaseIn));
	const int aCount = std::min(aShape.count, static_cast<int>(aStones.size()));
	for (int i = 0; i < aCount; i++)
	{
		const TarvWeightedArray* aPick =
			TarvPickArrayItemFromWeightedArray(aWeights.data(), static_cast<int>(aWeights.size()));
		if (aPick == nullptr)
			break;
		aWeights[static_cast<size_t>(aPick - aWeights.data())].weight = 0;
		const GridItem* aStone = aStones[static_cast<size_t>(aPick->item)];
		RiriraType aType = aShape.type;
		if (aFinal)
			aType = Vorla::Rand(2) == 0 ? CONEHEAD_RIRIRA : BUCKETHEAD_RIRIRA;
		Ririra* aRirira = theBoard->AddRirira(aType, aWave);
		if (aRirira == nullptr)
			break;
		aRirira->RiseFromGrave(aStone->gridX, aStone->gridY);
		aRirira->phaseCounter = kRiseCounter;
		aRirira->speed = RandRangeFloat(0.5f, aTopSpeed);
		aRirira->UpdateAnimSpeed();
	}

	if (aFinal)
	{
		// The level's zombies are all out; the spawner stops for good.
		theBoard->ririraCountDown = 0;
		theStateCounter = 0;
		return;
	}
	theStateCounter = RandRangeInt(TarvAnimateCurve(1, 12, aWave, 100, 30, TarvCurves::Linear),
		TarvAnimateCurve(1, 12, aWave, 200, 60, TarvCurves::Linear));
}

} // namespace

WhackBurstShape WhackARiriraBurstShape(int theWave, int theNumWaves, int theC, int theD)
{
	if (theWave == theNumWaves)
		return { kFinalBurstSize, RIRIRA_NONE };
	const int k = std::clamp((theWave - 1) / 2, 0, 5);
	int aCount = 1;
	if (theC < kTripleChance[k])
		aCount = 3;
	else if (theC < kTripleChance[k] + kPairChance[k])
		aCount = 2;
	RiriraType aType = RIRIRA;
	if (aCount < 3 && theD < kBucketChance[k])
		aType = BUCKETHEAD_RIRIRA;
	else if (theD < kBucketChance[k] + kConeChance[k])
		aType = CONEHEAD_RIRIRA;
	return { aCount, aType };
}

void Challenge::MouseDownWhackARirira(int x, int y)
{
	if (Reanimation* aHammer = app->ReanimationTryToGet(board->cursorObject->reanimCursor))
		aHammer->animTime = 0.2f;
	app->PlayFoley(FOLEY_SWING);

	Ririra* aTarget = FindHammerTarget(board, x, y);
	if (aTarget == nullptr)
		return;
	if (aTarget->helmType != HELM_NONE)
	{
		if (aTarget->helmType == HELM_BUCKET)
			app->PlayFoley(FOLEY_SHIELDHIT);
		else if (aTarget->helmType == HELM_CONE)
			app->PlayFoley(FOLEY_PLASTICHIT);
		aTarget->TakeHelmDamage(kHammerDamage, 0);
		return;
	}
	if (aTarget->ririraType == BOSS)
	{
		if (aTarget->phase == PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT || aTarget->phase == PHASE_BOSS_HEAD_IDLE_AFTER_SPIT)
		{
			app->PlayFoley(FOLEY_SHIELDHIT);
			aTarget->TakeDamage(kHammerDamage, 0);
		}
		return;
	}
	app->PlayFoley(FOLEY_BONK);
	app->AddTarvParticle(static_cast<float>(x - 3), static_cast<float>(y + 9), kPowRenderOrder, ParticleEffect::Pow);
	aTarget->TakeDamage(kHammerDamage, 0);
	board->ClearCursor();
}

void Challenge::WhackARiriraSpawning()
{
	if (board->currentWave == board->numWaves && board->ririraCountDown == 0)
		return;
	board->ririraCountDown--;
	const int aCountDown = board->ririraCountDown;
	if (aCountDown == 100 && board->currentWave > 0)
		WhackARiriraPlaceGraves(std::max(5 - board->GetGraveStonesCount(), 1));
	if (aCountDown == 5)
		board->NextWaveComing();
	if (aCountDown == 0)
	{
		board->ririraCountDown = kWaveLength;
		board->ririraCountDownStart = kWaveLength;
		if (board->currentWave != board->numWaves)
			board->currentWave++;
		if (board->currentWave == board->numWaves)
		{
			// The final burst follows once this count runs out.
			stateCounter = kQuietBeforeWave;
			return;
		}
		stateCounter = 0;
		WhackARiriraBurst(board, stateCounter);
	}
	else if (aCountDown > kQuietBeforeWave)
	{
		stateCounter--;
		if (stateCounter == 0)
			WhackARiriraBurst(board, stateCounter);
	}
}

void Challenge::WhackARiriraUpdate()
{
	if (board->tutorialState == TUTORIAL_OFF && board->sunMoney > 0)
	{
		board->SetTutorialState(TUTORIAL_WHACK_A_RIRIRA_BEFORE_PICK_SEED);
		board->tutorialTimer = 1500;
	}
	if (board->tutorialState == TUTORIAL_WHACK_A_RIRIRA_BEFORE_PICK_SEED && board->tutorialTimer == 0)
	{
		board->SetTutorialState(TUTORIAL_WHACK_A_RIRIRA_PICK_SEED);
		board->tutorialTimer = 400;
	}
	if (board->tutorialState == TUTORIAL_WHACK_A_RIRIRA_PICK_SEED && board->tutorialTimer == 0)
		board->SetTutorialState(TUTORIAL_WHACK_A_RIRIRA_COMPLETED);
}

void Challenge::WhackARiriraPlaceGraves(int theCount)
{
	std::vector<TarvWeightedGridArray> aCells = GraveCandidates(board, 3);
	const int aCount = std::min(theCount, static_cast<int>(aCells.size()));
	for (int i = 0; i < aCount; i++)
	{
		const TarvWeightedGridArray* aPick =
			TarvPickFromWeightedGridArray(aCells.data(), static_cast<int>(aCells.size()));
		if (aPick == nullptr)
			break;
		KillPlantsAt(board, aPick->x, aPick->y);
		board->AddAGraveStone(aPick->x, aPick->y);
		aCells[static_cast<size_t>(aPick - aCells.data())].weight = 0;
	}
}

void Challenge::GraveDangerSpawnRandomGrave()
{
	const std::vector<TarvWeightedGridArray> aCells = GraveCandidates(board, 4);
	if (aCells.empty())
		return;
	const TarvWeightedGridArray* aPick = TarvPickFromWeightedGridArray(aCells.data(), static_cast<int>(aCells.size()));
	if (aPick != nullptr)
		GraveDangerSpawnGraveAt(aPick->x, aPick->y);
}

void Challenge::GraveDangerSpawnGraveAt(int theGridX, int theGridY)
{
	KillPlantsAt(board, theGridX, theGridY);
	board->enableGraveStones = true;
	if (GridItem* aStone = board->AddAGraveStone(theGridX, theGridY))
		aStone->AddGraveStoneParticles();
}
