// The bungee zombie: it drops from the sky onto a target cell, waits, grabs the cell's top plant
// and rises away with it (or sets down a zombie it carried). Its height above the cell is
// `altitude`; its target is `targetCol` and its row.
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"

#include <vector>

namespace
{
constexpr float kBungeeStep = 8.0f;

Reanimation* BodyOf(Ririra* theRirira)
{
	if (theRirira->app == nullptr || theRirira->app->effectSystem == nullptr || theRirira->bodyReanimId == 0)
		return nullptr;
	return theRirira->app->ReanimationTryToGet(theRirira->bodyReanimId);
}

void Foley(Ririra* theRirira, FoleyType theFoley)
{
	if (theRirira->app != nullptr)
		theRirira->app->PlayFoley(theFoley);
}

Plant* TargetPlant(Ririra* theRirira)
{
	if (theRirira->board == nullptr || theRirira->targetPlantId == 0)
		return nullptr;
	return theRirira->board->plants.DataArrayTryToGet(theRirira->targetPlantId);
}

bool IsUntakeable(const Plant* thePlant)
{
	return thePlant->seedType == COB_CANNON || thePlant->seedType == GRAVE_BUSTER;
}
} // namespace

void Ririra::UpdateRiriraBungee()
{
	if (IsDeadOrDying() || iceTrapCounter > 0 || butterCounter > 0)
		return;
	switch (phase)
	{
	case PHASE_BUNGEE_DROPPING:
	case PHASE_BUNGEE_DROPPING_CLOSE:
	{
		const float aBefore = altitude;
		altitude -= kBungeeStep;
		if (aBefore >= 2596.0f && altitude < 2596.0f && relatedRiriraId == 0)
			Foley(this, FOLEY_GRASSSTEP);
		BungeeLanding();
		break;
	}
	case PHASE_BUNGEE_LANDED:
		if (phaseCounter < 1)
		{
			BungeeStealTarget();
			phase = PHASE_BUNGEE_GRABBING;
		}
		break;
	case PHASE_BUNGEE_GRABBING:
		if (Reanimation* aBody = BodyOf(this); aBody == nullptr || aBody->loopCount > 0)
		{
			BungeeLiftTarget();
			phase = PHASE_BUNGEE_RISING;
		}
		break;
	case PHASE_BUNGEE_RISING:
		altitude += kBungeeStep;
		if (altitude >= 600.0f)
			DieNoLoot();
		break;
	case PHASE_BUNGEE_PREVIEW:
		altitude = static_cast<float>(TarvAnimateCurve(200, 0, phaseCounter, 40, 0, TarvCurves::SinWave));
		if (phaseCounter == 0)
			phaseCounter = 200;
		break;
	default:
		break;
	}
	x = static_cast<int>(posX);
	y = static_cast<int>(posY);
}

void Ririra::BungeeLanding()
{
	if (phase == PHASE_BUNGEE_DROPPING && altitude < 1500.0f && app != nullptr && !app->IsFinalBossLevel())
	{
		Foley(this, FOLEY_BUNGEE_SCREAM);
		phase = PHASE_BUNGEE_DROPPING_CLOSE;
	}
	if (altitude > 40.0f || board == nullptr)
		return;

	if (Plant* anUmbrella = board->FindUmbrellaPlant(targetCol, row))
	{
		app->PlaySample(Vorla::SOUND_BOING);
		Foley(this, FOLEY_THROW2);
		anUmbrella->DoSpecial();
		phase = PHASE_BUNGEE_RISING;
		hitUmbrella = true;
		renderOrder = Board::MakeRenderOrder(RENDER_LAYER_TOP, 0, 1);
		return;
	}
	if (altitude > 0.0f)
		return;

	altitude = 0.0f;
	if (relatedRiriraId != 0)
	{
		if (Ririra* aCarried = board->RiriraTryToGet(relatedRiriraId))
		{
			aCarried->heightState = HEIGHT_NORMAL;
			aCarried->StartWalkAnim(0);
		}
		relatedRiriraId = 0;
		PlayRiriraReanim("anim_raise", ReanimLoopType::OnceAndHold, 0, 36.0f);
		phase = PHASE_BUNGEE_RISING;
		return;
	}
	phase = PHASE_BUNGEE_LANDED;
	phaseCounter = 300;
	PlayRiriraReanim("anim_idle", ReanimLoopType::Loop, 5, 24.0f);
	if (Reanimation* aBody = BodyOf(this))
		aBody->animTime = 0.5f;
}

void Ririra::BungeeStealTarget()
{
	PlayRiriraReanim("anim_grab", ReanimLoopType::OnceAndHold, 20, 24.0f);
	if (board == nullptr)
		return;
	Plant* aPlant = board->GetTopPlantAt(targetCol, row, PICK_FOR_PLANT_UPDATE);
	if (aPlant == nullptr || aPlant->NotOnGround() || IsUntakeable(aPlant))
		return;
	targetPlantId = board->plants.DataArrayGetID(aPlant);
	aPlant->bungeeState = PLANT_BUNGEE_TARGETED;
	renderOrder = Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, row, 0);
}

void Ririra::BungeeLiftTarget()
{
	PlayRiriraReanim("anim_raise", ReanimLoopType::OnceAndHold, 0, 36.0f);
	baseAnimRate = 36.0f;
	Plant* aPlant = TargetPlant(this);
	if (aPlant == nullptr)
		return;
	aPlant->bungeeState = PLANT_BUNGEE_LIFTED;
	Foley(this, FOLEY_FLOOP);
	if (app != nullptr && aPlant->bodyReanimId != 0)
	{
		if (Reanimation* aPlantBody = app->ReanimationTryToGet(aPlant->bodyReanimId))
			aPlantBody->animRate = 0.1f;
	}
	if (aPlant->seedType == CATTAIL && board->GetPumpkinAt(aPlant->column, aPlant->row) != nullptr)
		board->NewPlant(aPlant->column, aPlant->row, LILY_PAD, SEED_NONE);
	if (app != nullptr && app->IsIRiriraLevel() && board->challenge != nullptr)
		board->challenge->IRiriraPlantDropRemainingSun(aPlant);
}

void Ririra::BungeeDropPlant()
{
	if (phase != PHASE_BUNGEE_GRABBING)
		return;
	if (Plant* aPlant = TargetPlant(this))
	{
		if (aPlant->bungeeState == PLANT_BUNGEE_TARGETED)
			aPlant->bungeeState = PLANT_BUNGEE_NONE;
		else if (aPlant->bungeeState == PLANT_BUNGEE_LIFTED)
			aPlant->Die();
	}
	targetPlantId = 0;
}

void Ririra::BungeeDropRirira(Ririra* theRirira, int theGridX, int theGridY)
{
	if (board == nullptr || theRirira == nullptr)
		return;
	targetCol = theGridX;
	row = theGridY;
	renderOrder = Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, row, 4);
	posX = static_cast<float>(board->GridToPixelX(theGridX, theGridY));
	posY = GetPosYBasedOnRow(theGridY);
	PlayRiriraReanim("anim_raise", ReanimLoopType::Loop, 0, 36.0f);

	relatedRiriraId = board->RiriraGetID(theRirira);
	theRirira->posX = posX - 15.0f;
	theRirira->SetRow(theGridY);
	theRirira->posY = theRirira->GetPosYBasedOnRow(theGridY);
	theRirira->heightState = HEIGHT_CARRIED_BY_BUNGEE;
	theRirira->PlayRiriraReanim("anim_idle", ReanimLoopType::Loop, 0, 12.0f);
	theRirira->renderOrder = renderOrder + 1;
}

void Ririra::PickBungeeRiriraTarget(int theColumn)
{
	if (board == nullptr)
		return;
	// A bungee picking again gives up its own claim first, so its old cell counts as free.
	targetCol = -1;
	// The last sunflower that no bungee has claimed yet is spared.
	const bool aSpareSun = board->CountSunFlowers() - CountBungeesTargetingSunFlowers() == 1;
	std::vector<TarvWeightedGridArray> aCells;
	for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
	{
		if (theColumn != -1 && aCol != theColumn)
			continue;
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		{
			if (board->GetGraveStoneAt(aCol, aRow) != nullptr || board->gridSquareType[aCol][aRow] == CELL_DIRT)
				continue;
			Plant* aPlant = board->GetTopPlantAt(aCol, aRow, PICK_FOR_PLANT_UPDATE);
			if (aPlant != nullptr && (IsUntakeable(aPlant) || (aSpareSun && aPlant->MakesSun())))
				continue;
			if (board->BungeeIsTargetingCell(aCol, aRow))
				continue;
			aCells.push_back({ aCol, aRow, aPlant != nullptr ? 10000 : 1 });
		}
	}
	if (aCells.empty())
	{
		DieNoLoot();
		return;
	}
	const TarvWeightedGridArray* aPick = TarvPickFromWeightedGridArray(aCells.data(), static_cast<int>(aCells.size()));
	targetCol = aPick->x;
	row = aPick->y;
	renderOrder = Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, row, 4);
	posX = static_cast<float>(board->GridToPixelX(targetCol, row));
	posY = GetPosYBasedOnRow(row);
}

int Ririra::CountBungeesTargetingSunFlowers()
{
	if (board == nullptr)
		return 0;
	int aCount = 0;
	for (Ririra& aRirira : board->zombies)
	{
		if (aRirira.ririraType != BUNGEE_RIRIRA || aRirira.IsDeadOrDying())
			continue;
		Plant* aPlant = board->GetTopPlantAt(aRirira.targetCol, aRirira.row, PICK_FOR_PLANT_UPDATE);
		if (aPlant != nullptr && aPlant->MakesSun())
			aCount++;
	}
	return aCount;
}
