// The zombies that act on a cell rather than walking into it. The bungee drops from the sky onto a
// target cell, waits, grabs the cell's top plant and rises away with it (or sets down a zombie it
// carried); its height above the cell is `altitude`, its target `targetCol` and its row. The
// ladder zombie props its ladder against a nut for every zombie to climb; the balloon floats
// until its balloon pops; the gargantuar smashes plants and throws the imp on its back.
#include "effects/Attachment.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/RiriraKit.h"
#include "game/VoveApp.h"

#include <vector>

using namespace RiriraKit;

namespace
{
// Altitude change per update, down and up alike: a drop from 3000 takes 375 updates, the rise from
// 0 to 600 takes 75.
constexpr float kBungeeStep = 8.0f;

// Looks the plant up by its id at each use, since it can die between the grab and the lift. Id 0
// means nothing was claimed; callers must be ready for null.
Plant* TargetPlant(Ririra* theRirira)
{
	if (theRirira->board == nullptr || theRirira->targetPlantId == 0)
		return nullptr;
	return theRirira->board->plants.DataArrayTryToGet(theRirira->targetPlantId);
}

// Asked when a cell is picked and again at the grab, because the cell's top plant can change while
// the bungee drops and waits.
bool IsUntakeable(const Plant* thePlant)
{
	return thePlant->seedType == COB_CANNON || thePlant->seedType == GRAVE_BUSTER;
}

// Tests app, board and challenge together, so code that got a brain from BrainInReach may use
// board->challenge without testing it again.
bool IsIRirira(Ririra* theRirira)
{
	return theRirira->app != nullptr && theRirira->app->IsIRiriraLevel() && theRirira->board != nullptr &&
		theRirira->board->challenge != nullptr;
}

GridItem* BrainInReach(Ririra* theRirira)
{
	return IsIRirira(theRirira) ? theRirira->board->challenge->IRiriraGetBrainTarget(theRirira) : nullptr;
}

// The vase on the cell the gargantuar stands in, on vase-breaking levels.
GridItem* PotUnderfoot(Ririra* theRirira)
{
	if (theRirira->app == nullptr || !theRirira->app->IsScaryPotterLevel() || theRirira->board == nullptr)
		return nullptr;
	Board* aBoard = theRirira->board;
	const int aX = static_cast<int>(theRirira->posX);
	const int aY = static_cast<int>(theRirira->posY);
	return aBoard->GetScaryPotAt(aBoard->PixelToGridXKeepOnBoard(aX, aY), aBoard->PixelToGridYKeepOnBoard(aX, aY));
}

// The smash lands: the plant in front is crushed with its cell, a spikerock only once it is worn
// down and at a cost to the gargantuar.
void GargantuarSmash(Ririra* theRirira)
{
	Board* aBoard = theRirira->board;
	if (Plant* aPlant = theRirira->FindPlantTarget(ATTACK_CHEW))
	{
		// A spikerock is not crushed at once: the smash costs the gargantuar 20 damage and wears
		// the plant. Its health is read after that hit, so the smash that wears it out also clears
		// the cell.
		if (aPlant->seedType == SPIKEROCK)
		{
			theRirira->TakeDamage(20, DAMAGE_WRECKS_VEHICLE);
			aPlant->SpikeRockTakeDamage();
			if (aPlant->health <= 0)
				theRirira->SquishAllInSquare(aPlant->column, aPlant->row, ATTACK_CHEW);
		}
		else
			theRirira->SquishAllInSquare(aPlant->column, aPlant->row, ATTACK_CHEW);
	}
	// Vase and brain are handled apart from the plant, so one smash can hit several things. The
	// challenge pointer is tested here because PotUnderfoot does not look at it.
	if (GridItem* aPot = PotUnderfoot(theRirira); aPot != nullptr && aBoard->challenge != nullptr)
		aBoard->challenge->ScaryPotterOpenPot(aPot);
	if (GridItem* aBrain = BrainInReach(theRirira))
		aBoard->challenge->IRiriraSquishBrain(aBrain);
	// Thump and shake come even when the smash met nothing, for instance when the plant died
	// during the swing.
	Foley(theRirira, FOLEY_GARGANTUAR_THUMP);
	aBoard->ShakeBoard(0, 3);
}

// How far the imp flies: the distance to x 360 (180 less under a roof), at least the floor, a
// little short of it at random when far away.
float ImpThrowDistance(Ririra* theRirira)
{
	const bool aRoof = theRirira->board->StageHasRoof();
	const float aDistance = theRirira->posX - 360.0f - (aRoof ? 180.0f : 0.0f);
	const float aFloor = aRoof ? -140.0f : 40.0f;
	// Without a roof, posX 380 gives 20 and is raised to 40, while posX 600 gives 240 less the
	// random part. Under a roof posX 380 gives -160, raised to -140; a negative distance sends the
	// imp downwards from the start.
	if (aDistance < aFloor)
		return aFloor;
	if (aDistance > 140.0f)
		return aDistance - static_cast<float>(Vorla::Rand(100));
	return aDistance;
}

void GargantuarThrowImp(Ririra* theRirira)
{
	// UpdateRiriraGargantuar tests this flag before a throw. Clearing it first means the throw is
	// not repeated, even when no imp comes.
	theRirira->hasObject = false;
	theRirira->ReanimShowPrefix("Ririra_imp", RENDER_GROUP_HIDDEN);
	theRirira->ReanimShowTrack("Ririra_gargantuar_whiterope", RENDER_GROUP_HIDDEN);
	Foley(theRirira, FOLEY_SWING);
	// NOTE: the board turns the requested imp into a flag zombie; with the pool full none comes.
	Ririra* anImp = theRirira->board->AddRirira(IMP, theRirira->fromWave);
	if (anImp == nullptr)
		return;
	const float aDistance = ImpThrowDistance(theRirira);
	anImp->posX = theRirira->posX - 133.0f;
	anImp->SetRow(theRirira->row);
	anImp->posY = theRirira->posY;
	anImp->x = static_cast<int>(anImp->posX);
	anImp->y = static_cast<int>(anImp->posY);
	anImp->variant = false;
	// Hands the imp to UpdateRiriraImp, which flies it until its altitude is down to 0.
	anImp->phase = PHASE_IMP_FLYING;
	anImp->speed = 3.0f;
	anImp->altitude = 88.0f;
	// A slowed gargantuar throws an imp that is slowed for the same time.
	anImp->chillCounter = theRirira->chillCounter;
	// Upward speed for a flight of distance / 3 updates, 3 being the imp's speed and 0.05 the pull
	// per update: half the flight goes up, half down. A distance of 240 gives 80 updates and a
	// velZ of 2. The imp is then back near its starting height of 88 and flies on while it falls
	// the rest. Speed, pull and this formula must change together.
	anImp->velZ = aDistance / 3.0f * 0.5f * 0.05f;
	anImp->renderOrder = theRirira->renderOrder + 1;
	anImp->UpdateReanim();
	Foley(theRirira, FOLEY_IMP);
}
} // namespace

// One step of the bungee's phases: dropping, landed, grabbing, rising, then removal without loot.
// A bungee that meets an umbrella or sets down a zombie goes from dropping straight to rising.
void Ririra::UpdateRiriraBungee()
{
	// Ice and butter hold the height as well as the phase, so a bungee stopped in mid-air hangs
	// there.
	if (IsDeadOrDying() || iceTrapCounter > 0 || butterCounter > 0)
		return;
	switch (phase)
	{
	case PHASE_BUNGEE_DROPPING:
	case PHASE_BUNGEE_DROPPING_CLOSE:
	{
		const float aBefore = altitude;
		altitude -= kBungeeStep;
		// Comparing the heights before and after the step plays the sound on the one update that
		// crosses 2596; from 3000 that is the 51st, from 2600 to 2592. A bungee carrying a zombie
		// skips it.
		if (aBefore >= 2596.0f && altitude < 2596.0f && relatedRiriraId == 0)
			Foley(this, FOLEY_GRASSSTEP);
		BungeeLanding();
		break;
	}
	case PHASE_BUNGEE_LANDED:
		// Waits out the 300 that BungeeLanding put in the counter.
		if (phaseCounter < 1)
		{
			BungeeStealTarget();
			phase = PHASE_BUNGEE_GRABBING;
		}
		break;
	case PHASE_BUNGEE_GRABBING:
		// A missing body counts as a finished grab, as there is no loop to wait for and the bungee
		// would otherwise stay on the cell.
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
		// Setting the counter back to 200 repeats the curve for as long as the preview is shown.
		if (phaseCounter == 0)
			phaseCounter = 200;
		break;
	default:
		break;
	}
	x = static_cast<int>(posX);
	y = static_cast<int>(posY);
}

// Runs after each step of the drop and decides whether the bungee goes on falling, bounces off an
// umbrella, sets down its zombie or lands to steal.
void Ririra::BungeeLanding()
{
	// The change of phase keeps the scream to one time. On the final boss level the phase stays at
	// dropping, which is why the update sends both phases down the same path.
	if (phase == PHASE_BUNGEE_DROPPING && altitude < 1500.0f && app != nullptr && !app->IsFinalBossLevel())
	{
		Foley(this, FOLEY_BUNGEE_SCREAM);
		phase = PHASE_BUNGEE_DROPPING_CLOSE;
	}
	if (altitude > 40.0f || board == nullptr)
		return;

	// Looked for from height 40 down, so at 40, 32, 24, 16, 8 and 0 for a drop from 3000. The
	// bounce comes before a plant is claimed, so the bungee rises empty.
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

	// The last step can overshoot: a drop from 3005 ends at -3.
	altitude = 0.0f;
	if (relatedRiriraId != 0)
	{
		// The carried zombie is looked up by id and may be gone by now; the bungee rises in either
		// case and steals nothing.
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
	// Starts the waiting loop from its middle.
	if (Reanimation* aBody = BodyOf(this))
		aBody->animTime = 0.5f;
}

// Claims what stands on the cell now, not what stood there when the cell was picked. If there is
// nothing to take, targetPlantId stays as it was, the grab still plays and the later lift depends
// on that id.
void Ririra::BungeeStealTarget()
{
	PlayRiriraReanim("anim_grab", ReanimLoopType::OnceAndHold, 20, 24.0f);
	if (board == nullptr)
		return;
	Plant* aPlant = board->GetTopPlantAt(targetCol, row, PICK_FOR_PLANT_UPDATE);
	if (aPlant == nullptr || aPlant->NotOnGround() || IsUntakeable(aPlant))
		return;
	targetPlantId = board->plants.DataArrayGetID(aPlant);
	// Marks the plant as claimed but still on the cell; BungeeDropPlant can undo this until the
	// lift.
	aPlant->bungeeState = PLANT_BUNGEE_TARGETED;
	renderOrder = Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, row, 0);
}

// Turns the claim into a theft as the rise begins. The raise animation starts before the plant is
// looked up, so a bungee whose plant died still leaves.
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
		// Nearly stops the plant's own animation while it is carried.
		if (Reanimation* aPlantBody = app->ReanimationTryToGet(aPlant->bodyReanimId))
			aPlantBody->animRate = 0.1f;
	}
	// The pumpkin stays behind when its cattail is taken, so a lily pad is planted for it on the
	// same cell. The board needs no test: TargetPlant gives a plant only when there is one.
	if (aPlant->seedType == CATTAIL && board->GetPumpkinAt(aPlant->column, aPlant->row) != nullptr)
		board->NewPlant(aPlant->column, aPlant->row, LILY_PAD, SEED_NONE);
	if (app != nullptr && app->IsIRiriraLevel() && board->challenge != nullptr)
		board->challenge->IRiriraPlantDropRemainingSun(aPlant);
}

// Lets go of a plant during the grab: a claimed one becomes an ordinary plant again. Clearing the
// id makes a later BungeeLiftTarget find nothing.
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

// Turns this bungee into a carrier for the given cell, replacing the cell it picked at set-up. The
// phase is left alone, so it must still be dropping; the non-zero relatedRiriraId then makes
// BungeeLanding set the zombie down.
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
	// Stays until BungeeLanding puts it back to normal and starts the walk.
	theRirira->heightState = HEIGHT_CARRIED_BY_BUNGEE;
	theRirira->PlayRiriraReanim("anim_idle", ReanimLoopType::Loop, 0, 12.0f);
	// Needs the bungee's new renderOrder from above, so that the passenger is drawn one step over
	// it.
	theRirira->renderOrder = renderOrder + 1;
}

// Gathers the cells that may be attacked and draws one by weight. Column -1 allows the whole
// board. When no cell is left the bungee dies here, so callers must test dead afterwards.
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
			// With two sunflowers and one already claimed, the difference is 1 and cells topped by
			// a sun maker are passed over.
			if (aPlant != nullptr && (IsUntakeable(aPlant) || (aSpareSun && aPlant->MakesSun())))
				continue;
			if (board->BungeeIsTargetingCell(aCol, aRow))
				continue;
			// Plants outweigh bare ground by far: one plant among 40 empty cells holds 10000 of
			// 10040 shares. Empty cells still count, so a board without plants can be attacked.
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

// Judges by the top plant on the target cell rather than by targetPlantId, so bungees that are
// still dropping count too.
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

// Carrying turns to placing when a plant comes into reach, and placing to climbing when the
// animation ends. Losing the head or being mind-controlled stops the sequence.
void Ririra::UpdateLadder()
{
	if (mindControlled || !hasHead || IsDeadOrDying())
		return;
	if (phase == PHASE_LADDER_CARRYING)
	{
		if (heightState == HEIGHT_NORMAL && FindPlantTarget(ATTACK_LADDER) != nullptr)
		{
			StopEating();
			phase = PHASE_LADDER_PLACING;
			PlayRiriraReanim("anim_placeladder", ReanimLoopType::OnceAndHold, 10, 24.0f);
		}
		return;
	}
	if (phase != PHASE_LADDER_PLACING || !LoopDone(this))
		return;
	// Looked up again because the plant may have gone while the ladder was being placed; the
	// zombie then walks on with its ladder.
	Plant* aPlant = FindPlantTarget(ATTACK_LADDER);
	if (aPlant == nullptr || board == nullptr)
	{
		phase = PHASE_LADDER_CARRYING;
		StartWalkAnim(0);
		return;
	}
	board->AddALadder(aPlant->column, aPlant->row);
	if (app != nullptr)
		app->PlaySample(Vorla::SOUND_LADDER_RIRIRA);
	// From here UpdateClimbingLadder moves the zombie. DetachShield below resets the phase to
	// normal, so this method does nothing more for it.
	heightState = HEIGHT_CLIMBING_LADDER;
	ladderCol = aPlant->column;
	// The ladder was its shield; without it the zombie walks on as a plain one.
	DetachShield();
}

// Lifts the zombie while there is a ladder at its column and lets it fall when the ladder is gone
// or the top is reached.
void Ririra::UpdateClimbingLadder()
{
	if (board == nullptr)
		return;
	const float aHeight = onHighGround ? altitude - 30.0f : altitude;
	// The probe moves right by half the height to make up for the leftward climb: per update a
	// slow climber goes 0.5 left and 0.8 up, so the probe shifts by just 0.1 and stays near the
	// ladder's cell.
	const int aColumn = board->PixelToGridX(static_cast<int>(static_cast<float>(x + 5) + aHeight * 0.5f), y);
	if (board->GetLadderAt(aColumn, row) == nullptr)
	{
		heightState = HEIGHT_FALLING;
		return;
	}
	altitude += 0.8f;
	// Slow walkers get an extra push left, so that they come down beyond the plant.
	if (speed < 0.5f)
		posX -= 0.5f;
	// High ground adds 30 to both the start and the limit, so the climb is 90 either way, about
	// 113 updates.
	if (altitude >= (onHighGround ? 120.0f : 90.0f))
		heightState = HEIGHT_FALLING;
}

void Ririra::UpdateRiriraFlyer()
{
	if (phase == PHASE_BALLOON_POPPING)
	{
		if (LoopDone(this))
		{
			phase = PHASE_BALLOON_WALKING;
			StartWalkAnim(0);
		}
		return;
	}
	if (phase != PHASE_BALLOON_FLYING)
		return;
	// High gravity drags the balloon down once it is left of x 720: from 25 to below -35 takes
	// about 600 updates.
	if (app != nullptr && app->gameMode == GAME_MODE_HIGH_GRAVITY && posX < 720.0f)
	{
		altitude -= 0.1f;
		if (altitude < -35.0f)
		{
			LandFlyer(0);
			return;
		}
	}
	if (BrainInReach(this) != nullptr)
		LandFlyer(0);
}

// The hat is a separate animation attached to the body's hat track by SetUpBalloon. Its rate is
// its own fps to spin and 0 to stop; a missing track or attachment is passed over.
void Ririra::BalloonPropellerHatSpin(bool theSpinning)
{
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr || !aBody->TrackExists("hat"))
		return;
	ReanimatorTrackInstance& aTrack = aBody->trackInstances[aBody->FindTrackIndex("hat")];
	Reanimation* aHat = FindReanimAttachment(aTrack.attachmentID);
	if (aHat == nullptr)
		return;
	aHat->animRate = theSpinning && aHat->definition != nullptr ? aHat->definition->fps : 0.0f;
}

void Ririra::UpdateRiriraGargantuar()
{
	if (board == nullptr)
		return;
	switch (phase)
	{
	case PHASE_RIRIRA_NORMAL:
		if (IsImmobilizied() || !hasHead)
			break;
		// The throw comes before the smash. With 3000 health it needs less than 1500 left, and x
		// beyond 400 so that the imp has room to land.
		if (hasObject && bodyHealth < bodyMaxHealth / 2 && posX - 360.0f > 40.0f)
		{
			phase = PHASE_GARGANTUAR_THROWING;
			PlayRiriraReanim("anim_throw", ReanimLoopType::OnceAndHold, 20, 24.0f);
		}
		else if (FindPlantTarget(ATTACK_CHEW) != nullptr || PotUnderfoot(this) != nullptr || BrainInReach(this) != nullptr)
		{
			phase = PHASE_GARGANTUAR_SMASHING;
			Foley(this, FOLEY_LOWGROAN);
			PlayRiriraReanim("anim_smash", ReanimLoopType::OnceAndHold, 20, 16.0f);
		}
		break;
	case PHASE_GARGANTUAR_SMASHING:
		// Crosses ties the blow to one point of the swing; the target is looked up then, not when
		// the swing began.
		if (Crosses(this, 0.64f))
			GargantuarSmash(this);
		if (!dead && LoopDone(this))
		{
			phase = PHASE_RIRIRA_NORMAL;
			StartWalkAnim(20);
		}
		break;
	case PHASE_GARGANTUAR_THROWING:
		// The imp leaves the hand at this point of the throw, while the gargantuar goes on to
		// finish the animation.
		if (Crosses(this, 0.74f))
			GargantuarThrowImp(this);
		if (LoopDone(this))
		{
			phase = PHASE_RIRIRA_NORMAL;
			StartWalkAnim(20);
		}
		break;
	default:
		break;
	}
}

void Ririra::UpdateRiriraImp()
{
	// Landing lasts a single update before the imp walks.
	if (phase == PHASE_IMP_LANDING)
	{
		phase = PHASE_RIRIRA_NORMAL;
		StartWalkAnim(0);
		return;
	}
	if (phase != PHASE_IMP_FLYING)
		return;
	// The speed falls before it is applied, and ThrowImp's formula counts on this 0.05.
	velZ -= 0.05f;
	altitude += velZ;
	posX -= speed;
	// Over a slope the height above the vove is kept: the ground's change goes into the altitude.
	const float aOldY = posY;
	posY = GetPosYBasedOnRow(row);
	// If posY grows by 4 the altitude grows by 4 too, so posY minus altitude, the place on the
	// screen, is unchanged by the slope.
	altitude += posY - aOldY;
	if (altitude <= 0.0f)
	{
		altitude = 0.0f;
		phase = PHASE_IMP_LANDING;
	}
}

// ---- Set-up of the kinds of this file (called from Ririra::RiriraInitialize) ----

namespace RiriraKit
{

void SetUpBalloon(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	if (theSetUp.preview)
	{
		r.baseAnimRate = RandRangeFloat(8.0f, 10.0f);
		r.ApplyAnimRate(r.baseAnimRate);
	}
	else
	{
		r.phase = PHASE_BALLOON_FLYING;
		r.altitude = 25.0f;
		// Passes the body's present rate on, so the change of animation keeps its speed.
		r.PlayRiriraReanim("anim_idle", ReanimLoopType::Loop, 0, theSetUp.body != nullptr ? theSetUp.body->animRate : 0.0f);
	}
	if (theSetUp.body != nullptr)
	{
		theSetUp.body->SetTruncateDisappearingFrames(nullptr, false);
		AttachLook(&r, theSetUp.body, ReanimationType::Ririra_balloon, "Propeller", "hat", ReanimLoopType::LoopFullLastFrame,
			false, 0, 0, 0, 1, 1);
	}
	// Spent by TakeFlyingDamage before the shield, helm or body is touched.
	r.flyingHealth = 20;
	r.ririraRect = Vorla::TRect<int>(36, 30, 42, 115);
	r.attackRect = Vorla::TRect<int>(20, 30, 50, 115);
	r.variant = false;
}

void SetUpBungee(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.animFrames = 4;
	r.bodyHealth = 450;
	r.speed = 0.0f;
	// The random part spreads landings by up to about 19 updates at 8 per update.
	r.altitude = 3000.0f + static_cast<float>(RandRangeInt(0, 150));
	if (theSetUp.preview)
	{
		r.phase = PHASE_BUNGEE_PREVIEW;
		r.phaseCounter = RandRangeInt(0, 200);
	}
	else
	{
		r.PickBungeeRiriraTarget(-1);
		// Picking found no free cell and killed the zombie, so the set-up is given up before the
		// dropping phase is set.
		if (r.dead)
		{
			theSetUp.abandoned = true;
			return;
		}
		r.phase = PHASE_BUNGEE_DROPPING;
	}
	r.PlayRiriraReanim("anim_drop", ReanimLoopType::Loop, 0, 24.0f);
	if (theSetUp.body != nullptr)
		theSetUp.body->SetTruncateDisappearingFrames(nullptr, false);
	r.ReanimShowPrefix("Ririra_bungi_rightarm_lower2", 2);
	r.ReanimShowPrefix("Ririra_bungi_rightarm_hand2", 2);
	r.ReanimShowPrefix("Ririra_bungi_leftarm_lower2", 2);
	r.ReanimShowPrefix("Ririra_bungi_leftarm_hand2", 2);
	r.variant = false;
	r.ririraRect = Vorla::TRect<int>(-20, 22, 110, 94);
	r.attackRect = Vorla::TRect<int>(0, 0, 0, 0);
	theSetUp.layer = RENDER_LAYER_GRAVE_STONE;
	theSetUp.z = 7;
}

void SetUpLadder(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.bodyHealth = 500;
	r.shieldType = SHIELD_LADDER;
	r.shieldHealth = 500;
	r.attackRect = Vorla::TRect<int>(10, 0, 50, 115);
	if (!theSetUp.preview)
	{
		r.phase = PHASE_LADDER_CARRYING;
		r.StartWalkAnim(0);
	}
	// Must follow the setting of shieldType, which decides the tracks that are shown.
	r.AttachShield();
}

void SetUpGargantuar(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.bodyHealth = r.ririraType == REDEYED_GARGANTUAR ? 6000 : 3000;
	r.width = 180;
	r.height = 180;
	r.animTicksPerFrame = 8;
	r.animFrames = 24;
	r.variant = false;
	r.hasObject = true;
	r.posX = 845.0f + static_cast<float>(Vorla::Rand(10));
	r.ririraRect = Vorla::TRect<int>(-17, -38, 125, 154);
	r.attackRect = Vorla::TRect<int>(-30, -38, 89, 154);
	// The weapon draw is always taken; level 48 always shows the telephone pole.
	const int aWeapon = Vorla::Rand(100);
	// Out of 100 draws, 0 to 9 give the first picture, 10 to 34 the second, and the other 65 keep
	// the pole.
	if (!theSetUp.preview && (r.board == nullptr || r.board->level != 48) && theSetUp.body != nullptr)
	{
		if (aWeapon <= 9)
			theSetUp.body->SetImageOverride("Ririra_gargantuar_telephonepole", Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_RIRIRA);
		else if (aWeapon <= 34)
			theSetUp.body->SetImageOverride("Ririra_gargantuar_telephonepole", Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_DUCKXING);
	}
	if (r.ririraType == REDEYED_GARGANTUAR && theSetUp.body != nullptr)
		theSetUp.body->SetImageOverride("anim_head1", Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD_REDEYE);
	theSetUp.z = 8;
}

void SetUpImp(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	if (theSetUp.preview)
		r.PlayRiriraReanim("anim_walk", ReanimLoopType::Loop, 0, 12.0f);
	if (r.app != nullptr && r.app->IsIRiriraLevel())
		r.bodyHealth = 70;
}

} // namespace RiriraKit
