// The plant record's set-up and life cycle: construction, set-up in a cell with its per-kind
// table, the per-update entry and its gate on the scene, the ability dispatch, the frame
// ping-pong, sleeping, being squished, death and the Imitater's change into the kind it copies.
// NOTE: random draws here keep a fixed count and order per kind (saved replays depend on it),
// so each draw happens whether or not the pool gave the reanimation it is meant for.
#include "game/Plant.h"

#include "effects/EffectSystem.h"
#include "effects/ReanimationTypeList.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/CutScene.h"
#include "game/GridItem.h"
#include "game/PlantKit.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"

using namespace PlantKit;

namespace
{
// Turns a reanimation into the id a plant stores, with 0 standing for none. Plants keep ids and
// look them up at each use, so a reanimation that has gone is noticed.
ReanimationID IdOf(VoveApp* theApp, Reanimation* theReanim)
{
	return theReanim != nullptr ? theApp->ReanimationGetID(theReanim) : 0;
}

// The kinds that carry a single shooting head on their stem; InitializeHeads builds them all
// alike.
bool IsPeaShooterKind(SeedType theSeedType)
{
	return theSeedType == PEASHOOTER || theSeedType == SNOW_PEA || theSeedType == REPEATER ||
		theSeedType == GATLING_PEA || theSeedType == REPEATER_LEFT;
}

// Orders the plants that share a cell: a pot gets 0, an ordinary plant 5, a pumpkin 10 and a
// coffee bean 15, each added to the same base in CalcRenderOrder. A lily pad goes under its plant
// except in the zen garden.
int RenderOffsetOf(SeedType theSeedType, bool isZenGarden)
{
	switch (theSeedType)
	{
	case PUMPKIN: return 10;
	case COFFEE_BEAN: return 15;
	case FLOWER_POT: return 0;
	case LILY_PAD: return isZenGarden ? 5 : 0;
	default: return 5;
	}
}
} // namespace

Plant::Plant() : GameObject()
{
	for (int i = 0; i < 4; i++)
	{
		reservedRectA[i] = 0;
		reservedRectB[i] = 0;
	}
}

// Sets up the record in dependent steps: position and kind, then render order, body, sleep, launch
// time, the kind's own changes, and last the pot below and the first placement. The caller must
// have set app and board beforehand; without a board the pixel position is left as it was.
void Plant::PlantInitialize(int theGridX, int theGridY, SeedType theSeedType, SeedType theImitaterType)
{
	column = theGridX;
	row = theGridY;
	if (board != nullptr)
	{
		x = board->GridToPixelX(theGridX, theGridY);
		y = board->GridToPixelY(theGridX, theGridY);
	}
	animRising = true;
	animCounter = 0;
	frame = 0;
	animTicksPerFrame = RandRangeInt(12, 18);
	animFrames = 5;
	shootingCountdown = 0;
	shakeX = 0.0f;
	shakeY = 0.0f;
	seedType = theSeedType;
	targetX = -1;
	targetY = -1;
	startRow = theGridY;
	dead = false;
	squished = false;
	width = 80;
	height = 80;
	imitaterType = theImitaterType;
	state = STATE_IDLE;
	health = 300;
	removalCountdown = 200;
	specialCountdown = 0;
	stateCountdown = 0;
	particleId = 0;
	// Cleared before anything is created, since the lookups below must not find reanimations from
	// an earlier use of the record.
	bodyReanimId = headReanimId = headReanimId2 = headReanimId3 = 0;
	blinkReanimId = lightReanimId = sleepReanimId = 0;
	targetRiriraId = 0;
	for (MagnetItem& anItem : magnetItems)
		anItem = MagnetItem {};
	beingEatenCountdown = glowCountdown = matchFlashCountdown = blinkCountdown = 0;
	asleep = false;
	wakeUpCountdown = 0;
	bungeeState = PLANT_BUNGEE_NONE;
	pottedPlantIndex = -1;
	const PlantDefinition& aDef = GetPlantDefinition(theSeedType);
	subClass = aDef.subClass;
	launchRate = aDef.launchRate;
	// Needs x, row, seedType and imitaterType from above, and must come before the body and heads,
	// which are placed relative to it.
	renderOrder = CalcRenderOrder();

	if (aDef.reanimationType != ReanimationType::None)
		InitializeBody(aDef.reanimationType);
	// Comes after the body is made, because falling asleep switches the body's layer. Without a
	// board a nocturnal plant stays awake.
	if (IsNocturnal(seedType) && board != nullptr && !board->StageIsNight())
		SetSleeping(true);
	// A random first wait keeps plants placed together from acting in step. Sun makers wait at
	// least 300 and at most half their rate: a launchRate of 2500 gives 300 to 1250. A rate of 0
	// makes no draw.
	if (launchRate == 0)
		launchCountdown = 0;
	else if (MakesSun())
		launchCountdown = RandRangeInt(300, launchRate / 2);
	else
		launchCountdown = RandRangeInt(0, launchRate);

	InitializeKind();
	// Taken after the kind's set-up so that it records the kind's own health, such as 4000 for a
	// wall-nut, and not the general 300.
	maxHealth = health;

	// A pot stands still while something grows in it. Die gives it a rate again once it is the
	// only plant left in the cell.
	if (seedType != FLOWER_POT && IsOnBoard() && board != nullptr)
	{
		Plant* aPot = board->GetFlowerPotAt(column, row);
		if (aPot != nullptr)
		{
			if (Reanimation* aPotBody = TryReanim(app, aPot->bodyReanimId))
				aPotBody->animRate = 0.0f;
		}
	}
	// The body's first placement ends set-up.
	UpdateReanim();
}

// The body reanimation, its rate and the first blink time.
void Plant::InitializeBody(ReanimationType theReanimType)
{
	const float aOffsetY = PlantDrawHeightOffset(board, this, seedType, column, row);
	Reanimation* aBody = NewReanim(app, 0.0f, aOffsetY, renderOrder + 1, theReanimType);
	float aRate = RandRangeFloat(10.0f, 15.0f);
	const bool isBowling = app != nullptr && app->IsWallnutBowlingLevel();
	const char* aLayer = "anim_idle";
	// In bowling the body plays its rolling layer if it has one. The new rate is a second draw
	// that replaces the first, with a slower range for the giant nut.
	if (isBowling && aBody != nullptr && aBody->TrackExists("_ground"))
	{
		aLayer = "_ground";
		aRate = seedType == GIANT_WALLNUT ? RandRangeFloat(6.0f, 10.0f) : RandRangeFloat(12.0f, 18.0f);
	}
	if (aBody != nullptr)
	{
		aBody->loopType = ReanimLoopType::Loop;
		aBody->animRate = aRate;
		if (aBody->TrackExists(aLayer))
			aBody->SetFramesForLayer(aLayer);
		// The plant advances its own body in UpdateReanim; the effect system must not.
		aBody->isAttachment = true;
		bodyReanimId = IdOf(app, aBody);
	}
	blinkCountdown = 400 + Vorla::Rand(400);
}

// Makes a second reanimation of the body's own type that plays only the head's layer, and hangs it
// on a track of the body so that it follows the body's movement. It copies the body's rate, so
// that rate must be final before this call. Returns null if no reanimation was available; without
// the body or the track the head stays unattached.
Reanimation* Plant::AddHead(const char* theLayer, const char* theTrack)
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	const ReanimationType aType = GetPlantDefinition(seedType).reanimationType;
	Reanimation* aHead = NewReanim(app, 0.0f, 0.0f, renderOrder + 2, aType);
	if (aHead == nullptr)
		return nullptr;
	aHead->loopType = ReanimLoopType::Loop;
	aHead->animRate = aBody != nullptr ? aBody->animRate : 0.0f;
	if (aHead->TrackExists(theLayer))
		aHead->SetFramesForLayer(theLayer);
	if (aBody != nullptr && aBody->TrackExists(theTrack))
		aHead->AttachToAnotherReanimation(aBody, theTrack);
	return aHead;
}

void Plant::SetBodyRate(float theRate)
{
	if (Reanimation* aBody = TryReanim(app, bodyReanimId))
		aBody->animRate = theRate;
}

// Does nothing when the body lacks the layer, so callers can name layers that only some bodies
// have. A rate of 0 keeps the current one, as PlayBodyReanim applies positive rates only.
void Plant::PlayBodyLayerIfPresent(const char* theLayer, ReanimLoopType theLoopType, float theRate)
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (aBody == nullptr || !aBody->TrackExists(theLayer))
		return;
	PlayBodyReanim(theLayer, theLoopType, 0, theRate);
}

void Plant::InitializeHeads()
{
	// Comes first because AddHead copies this rate to each head.
	SetBodyRate(RandRangeFloat(15.0f, 20.0f));
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (IsPeaShooterKind(seedType))
	{
		// Bodies without a stem track carry the head on their idle track instead.
		const char* aTrack = aBody != nullptr && aBody->TrackExists("anim_stem") ? "anim_stem" : "anim_idle";
		headReanimId = IdOf(app, AddHead("anim_head_idle", aTrack));
	}
	else if (seedType == THREEPEATER)
	{
		headReanimId = IdOf(app, AddHead("anim_head_idle1", "anim_head1"));
		headReanimId2 = IdOf(app, AddHead("anim_head_idle2", "anim_head2"));
		headReanimId3 = IdOf(app, AddHead("anim_head_idle3", "anim_head3"));
	}
	else if (seedType == SPLIT_PEA)
	{
		// Both heads hang on the same track; their layers alone set the forward head apart from
		// the rear one.
		headReanimId = IdOf(app, AddHead("anim_head_idle", "anim_idle"));
		headReanimId2 = IdOf(app, AddHead("anim_splitpea_idle", "anim_idle"));
	}
}

// The kind table.
namespace
{
// Each kind's own set-up and its own step of the update, defined beside the kind; a row per kind
// in kind order, null where a kind needs none.
constexpr PlantKinds::Kind kPlantKinds[] = {
	{ PEASHOOTER, PlantKinds::SetUpPeaShooters, nullptr },
	{ SUNFLOWER, PlantKinds::SetUpSunflower, PlantKinds::Step<&Plant::UpdateProductionPlant> },
	{ CHERRY_BOMB, PlantKinds::SetUpBomb, nullptr },
	{ WALL_NUT, PlantKinds::SetUpWallNut, nullptr },
	{ POTATO_MINE, PlantKinds::SetUpPotatoMine, PlantKinds::Step<&Plant::UpdatePotato> },
	{ SNOW_PEA, PlantKinds::SetUpPeaShooters, nullptr },
	{ CHOMPER, PlantKinds::SetUpReadyAttacker, PlantKinds::Step<&Plant::UpdateChomper> },
	{ REPEATER, PlantKinds::SetUpPeaShooters, nullptr },
	{ PUFF_SHROOM, PlantKinds::SetUpSmallShroom, nullptr },
	{ SUN_SHROOM, PlantKinds::SetUpSunShroom, PlantKinds::Step<&Plant::UpdateSunShroom> },
	{ FUME_SHROOM, nullptr, nullptr },
	{ GRAVE_BUSTER, PlantKinds::SetUpGraveBuster, PlantKinds::Step<&Plant::UpdateGraveBuster> },
	{ HYPNO_SHROOM, nullptr, nullptr },
	{ SCAREDY_SHROOM, PlantKinds::SetUpReadyAttacker, PlantKinds::Step<&Plant::UpdateScaredyShroom> },
	{ ICE_SHROOM, nullptr, PlantKinds::Step<&Plant::UpdateIceShroom> },
	{ DOOM_SHROOM, nullptr, PlantKinds::Step<&Plant::UpdateDoomShroom> },
	{ LILY_PAD, PlantKinds::SetUpLilyPad, PlantKinds::UpdateSettling },
	{ SQUASH, nullptr, PlantKinds::Step<&Plant::UpdateSquash> },
	{ THREEPEATER, PlantKinds::SetUpPeaShooters, nullptr },
	{ TANGLE_KELP, PlantKinds::SetUpWholeFramed, PlantKinds::Step<&Plant::UpdateTanglekelp> },
	{ JALAPENO, PlantKinds::SetUpBomb, nullptr },
	{ SPIKEWEED, nullptr, PlantKinds::Step<&Plant::UpdateSpikeweed> },
	{ TORCHWOOD, nullptr, PlantKinds::Step<&Plant::UpdateTorchwood> },
	{ TALL_NUT, PlantKinds::SetUpTallNut, nullptr },
	{ SEA_SHROOM, PlantKinds::SetUpSmallShroom, nullptr },
	{ PLANTERN, PlantKinds::SetUpPlantern, nullptr },
	{ CACTUS, PlantKinds::SetUpCactus, PlantKinds::Step<&Plant::UpdateCactus> },
	{ BLOVER, PlantKinds::SetUpBlover, PlantKinds::Step<&Plant::UpdateBlover> },
	{ SPLIT_PEA, PlantKinds::SetUpPeaShooters, nullptr },
	{ STARFRUIT, nullptr, nullptr },
	{ PUMPKIN, PlantKinds::SetUpPumpkin, nullptr },
	{ MAGNET_SHROOM, PlantKinds::SetUpWholeFramed, PlantKinds::Step<&Plant::UpdateMagnetShroom> },
	{ CABBAGE_PULT, nullptr, nullptr },
	{ FLOWER_POT, PlantKinds::SetUpFlowerPot, PlantKinds::UpdateSettling },
	{ KERNEL_PULT, PlantKinds::SetUpKernelPult, nullptr },
	{ COFFEE_BEAN, PlantKinds::SetUpCoffeeBean, PlantKinds::Step<&Plant::UpdateCoffeeBean> },
	{ GARLIC, PlantKinds::SetUpWholeFramed, nullptr },
	{ UMBRELLA_LEAF, nullptr, PlantKinds::Step<&Plant::UpdateUmbrella> },
	{ MARIGOLD, PlantKinds::SetUpMarigold, PlantKinds::Step<&Plant::UpdateProductionPlant> },
	{ MELON_PULT, nullptr, nullptr },
	{ GATLING_PEA, PlantKinds::SetUpPeaShooters, nullptr },
	{ TWIN_SUNFLOWER, nullptr, PlantKinds::Step<&Plant::UpdateProductionPlant> },
	{ GLOOM_SHROOM, nullptr, nullptr },
	{ CATTAIL, nullptr, nullptr },
	{ WINTER_MELON, nullptr, nullptr },
	{ GOLD_MAGNET, PlantKinds::SetUpWholeFramed, PlantKinds::Step<&Plant::UpdateGoldMagnetShroom> },
	{ SPIKEROCK, PlantKinds::SetUpSpikerock, PlantKinds::Step<&Plant::UpdateSpikeweed> },
	{ COB_CANNON, PlantKinds::SetUpCobCannon, PlantKinds::Step<&Plant::UpdateCobCannon> },
	{ IMITATER, PlantKinds::SetUpImitater, PlantKinds::Step<&Plant::UpdateImitater> },
	{ EXPLODE_O_NUT, PlantKinds::SetUpExplodeONut, nullptr },
	{ GIANT_WALLNUT, PlantKinds::SetUpGiantWallnut, nullptr },
	{ SPROUT, nullptr, nullptr },
	{ REPEATER_LEFT, PlantKinds::SetUpPeaShooters, nullptr },
	{ RESERVED_53, nullptr, nullptr },
	{ DADERODER_SHUFFLE, nullptr, nullptr },
	{ DADERODER_CRATER, nullptr, nullptr },
	{ SLOT_MACHINE_SUN, nullptr, nullptr },
	{ SLOT_MACHINE_DIAMOND, nullptr, nullptr },
	{ ZOMBIQUARIUM_SNORKEL, nullptr, nullptr },
	{ ZOMBIQUARIUM_TROPHY, nullptr, nullptr },
	{ IRIRIRA_RIRIRA, nullptr, nullptr },
	{ IRIRIRA_CONEHEAD_RIRIRA, nullptr, nullptr },
	{ IRIRIRA_POLE_VAULTING_RIRIRA, nullptr, nullptr },
	{ IRIRIRA_BUCKETHEAD_RIRIRA, nullptr, nullptr },
	{ IRIRIRA_LADDER_RIRIRA, nullptr, nullptr },
	{ IRIRIRA_DIGGER_RIRIRA, nullptr, nullptr },
	{ IRIRIRA_BUNGEE_RIRIRA, nullptr, nullptr },
	{ IRIRIRA_FOOTBALL_RIRIRA, nullptr, nullptr },
	{ IRIRIRA_BALLOON_RIRIRA, nullptr, nullptr },
	{ IRIRIRA_SCREEN_DOOR_RIRIRA, nullptr, nullptr },
	{ IRIRIRA_ZOMBONI, nullptr, nullptr },
	{ IRIRIRA_POGO_RIRIRA, nullptr, nullptr },
	{ IRIRIRA_DANCING_RIRIRA, nullptr, nullptr },
	{ IRIRIRA_GARGANTUAR, nullptr, nullptr },
	{ IRIRIRA_IMP, nullptr, nullptr },
};

// InitializeKind and UpdateKind index the table directly with seedType, so a missing or misplaced
// row would run another kind's functions.
static_assert(HasRowPerValueInOrder(kPlantKinds, NUM_SEED_TYPES, &PlantKinds::Kind::seedType),
	"one row per seed type, in seed order");
} // namespace

// Gathers what the set-up functions commonly need and runs the kind's one, if it has any. A
// seedType outside the table is skipped, which keeps the index in range.
void Plant::InitializeKind()
{
	const bool inPlay = IsInPlay();
	const bool isBigTime = app != nullptr && app->gameMode == GAME_MODE_BIG_TIME;
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (seedType < 0 || seedType >= NUM_SEED_TYPES)
		return;
	if (const PlantKinds::SetUpFn aSetUp = kPlantKinds[seedType].setUp)
		aSetUp(*this, {inPlay, isBigTime, aBody});
}

void Plant::InitializeSunShroom(bool isInPlay)
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (aBody != nullptr)
		aBody->frameBasePose = 6;
	if (isInPlay)
	{
		// Moves the plant a few pixels off its cell position. The render order was computed
		// earlier, so it still follows the unshifted x.
		x += Vorla::Rand(10) - 5;
		y += Vorla::Rand(10) - 5;
	}
	else
	{
		// A sun-shroom that is not in play is shown in its grown form. The rate of 0 leaves the
		// body's current rate alone.
		PlayBodyLayerIfPresent(asleep ? "anim_bigsleep" : "anim_bigidle", ReanimLoopType::Loop, 0.0f);
	}
	state = STATE_SUN_SHROOM_SMALL;
	// On the Unaltered difficulty a sun-shroom takes its full time to grow; on the others it
	// grows at its first update.
	stateCountdown = app != nullptr && app->mDifficulty == DIFFICULTY_UNALTERED ? 12000 : 1;
}

// Abilities run before animation, and the body is placed last so that it shows this update's
// state. Plants that are not on the board skip the scene gate.
void Plant::Update()
{
	if (onBoard && !UpdatesInThisScene())
		return;
	UpdateAbilities();
	Animate();
	// Catches health lost during the update. Only a value below 0 counts here; exactly 0 does not.
	if (health < 0)
		Die();
	UpdateReanim();
}

// Whether an on-board plant runs in the application's current scene.
bool Plant::UpdatesInThisScene() const
{
	if (app == nullptr)
		return true;
	if (app->gameScene == APP_SCENE_PLAYING || app->gameMode == GAME_MODE_ZEN_GARDEN)
		return true;
	// The bowling level's plants already move during its intro.
	if (app->gameScene == APP_SCENE_LEVEL_INTRO && app->IsWallnutBowlingLevel())
		return true;
	return board != nullptr && board->cutScene != nullptr && board->cutScene->ShouldRunUpsellBoard();
}

// Runs the timers and acts of a plant in play, in a fixed order: removal, waking, then the gate
// for plants that cannot act, then shooting, the kind's step and the special. IsInPlay also
// guarantees that app is set for everything below.
void Plant::UpdateAbilities()
{
	if (!IsInPlay())
		return;
	if (state == STATE_ACTIVATED || squished)
	{
		// Counts out plants that have been used up or flattened. The test is for below 0, so a
		// squished plant, starting at 500, goes on the 501st update. Returning keeps a dead plant
		// from acting.
		removalCountdown--;
		if (removalCountdown < 0)
		{
			Die();
			return;
		}
	}
	// Has to come before the asleep check, or a sleeping plant would never count down to its
	// waking. The sound plays 60 updates ahead.
	if (wakeUpCountdown > 0)
	{
		wakeUpCountdown--;
		if (wakeUpCountdown == 60)
			app->PlayFoley(FOLEY_WAKEUP);
		if (wakeUpCountdown == 0)
			SetSleeping(false);
	}
	if (asleep || squished || bungeeState != PLANT_BUNGEE_NONE)
		return;
	UpdateShooting();
	// Lowered before the kind's step, so UpdateKind sees 0 in the same update in which the time
	// runs out.
	if (stateCountdown > 0)
		stateCountdown--;
	// In bowling the rolling step replaces the kind's step, the shooter and the special countdown.
	if (app->IsWallnutBowlingLevel())
	{
		UpdateBowling();
		return;
	}
	UpdateKind();
	if (subClass == SUBCLASS_SHOOTER)
		UpdateShooter();
	// A value of 0 means nothing is pending. DoSpecial runs once, on the update that brings the
	// countdown from 1 to 0.
	if (specialCountdown > 0)
	{
		specialCountdown--;
		if (specialCountdown == 0)
			DoSpecial();
	}
}

// The per-kind step of the ability dispatch.
void Plant::UpdateKind()
{
	if (seedType < 0 || seedType >= NUM_SEED_TYPES)
		return;
	if (const PlantKinds::UpdateFn anUpdate = kPlantKinds[seedType].update)
		anUpdate(*this);
}

// A lily pad or a pot that has settled after being planted goes idle.
void PlantKinds::UpdateSettling(Plant& thePlant)
{
	// Both set-ups start this with a countdown of 100, which UpdateAbilities has already lowered
	// for this update.
	if ((thePlant.state == STATE_LILY_PAD_SETTLING || thePlant.state == STATE_POT_SETTLING) &&
		thePlant.stateCountdown == 0)
		thePlant.state = STATE_IDLE;
}

// Advances the purely visual state: shaking, flash timers, damage looks, blinking and the frame.
// It runs for sleeping plants too, as Update does not gate it on abilities.
void Plant::Animate()
{
	if ((seedType == CHERRY_BOMB || seedType == JALAPENO) && (app == nullptr || app->gameMode != GAME_MODE_ZEN_GARDEN))
	{
		shakeX = RandRangeFloat(-1.0f, 1.0f);
		shakeY = RandRangeFloat(-1.0f, 1.0f);
	}
	if (beingEatenCountdown > 0)
		beingEatenCountdown--;
	if (glowCountdown > 0)
		glowCountdown--;
	if (matchFlashCountdown > 0)
		matchFlashCountdown--;
	// A flattened plant is frozen on its first frame; only the timers above keep running.
	if (squished)
	{
		frame = 0;
		return;
	}
	if (seedType == WALL_NUT || seedType == TALL_NUT)
		AnimateNuts();
	else if (seedType == PUMPKIN)
		AnimatePumpkin();
	else if (seedType == GARLIC)
		AnimateGarlic();
	UpdateBlink();
	// The counter swings up and down so that the frames run 0 1 2 3 4 3 2 1 0 1. With 12 ticks and
	// 5 frames it turns at 59, drops to 47 and thus shows frame 3 next. At 0 it jumps to 12, which
	// is frame 1, so neither end frame is shown twice over.
	if (animRising)
	{
		animCounter++;
		if (animCounter >= animTicksPerFrame * animFrames - 1)
		{
			animRising = false;
			animCounter -= animTicksPerFrame;
		}
	}
	else
	{
		animCounter--;
		if (animCounter <= 0)
		{
			animRising = true;
			animCounter += animTicksPerFrame;
		}
	}
	// A record that was never given its ticks would divide by zero here, hence the check.
	frame = animTicksPerFrame > 0 ? animCounter / animTicksPerFrame : 0;
}

bool Plant::IsOnBoard() const
{
	return onBoard;
}

// True only on a board where plants fight: the zen garden and the tree of wisdom do not count. It
// also implies a non-null app, on which callers rely.
bool Plant::IsInPlay() const
{
	return onBoard && app != nullptr && app->gameMode != GAME_MODE_ZEN_GARDEN &&
		app->gameMode != GAME_MODE_TREE_OF_WISDOM;
}

// Says whether a plant is out of reach for sleeping and squishing: dead, flattened, carried off or
// a squash in mid-jump. The squash test is a range, so the states from in-air to landed must stay
// adjacent in the enum.
bool Plant::NotOnGround() const
{
	if (seedType == SQUASH && state >= STATE_SQUASH_IN_AIR && state <= STATE_SQUASH_LANDED)
		return true;
	return dead || squished || bungeeState == PLANT_BUNGEE_LIFTED;
}

bool Plant::IsOnHighGround() const
{
	// Checked before the lookup because an off-board plant can hold a cell outside the grid
	// arrays.
	if (board == nullptr || column < 0 || column >= MAX_GRID_SIZE_X || row < 0 || row >= MAX_GRID_SIZE_Y)
		return false;
	return board->gridSquareType[column][row] == CELL_HIGH_GROUND;
}

bool Plant::IsSpiky() const
{
	return seedType == SPIKEWEED || seedType == SPIKEROCK;
}

// Within a row, plants further left get the higher order, and the kind's offset settles ties in
// one cell: at x 40 an ordinary plant gets 765 and a pot 760. It depends on x, row and kind, so it
// has to be computed again when one of them changes.
int Plant::CalcRenderOrder() const
{
	const bool isBowling = app != nullptr && app->IsWallnutBowlingLevel();
	const bool isZenGarden = app != nullptr && app->gameMode == GAME_MODE_ZEN_GARDEN;
	const RenderLayer aLayer = isBowling ? RENDER_LAYER_PROJECTILE : RENDER_LAYER_PLANT;
	SeedType aKind = seedType;
	// An Imitater is sorted as the kind it copies, so it already takes that kind's place among the
	// plants of its cell.
	if (seedType == IMITATER)
		aKind = imitaterType;
	const int anOffset = isBowling || aKind == SEED_NONE ? 5 : RenderOffsetOf(aKind, isZenGarden);
	return Board::MakeRenderOrder(aLayer, row, 800 - x + anOffset);
}

// The area that counts as the plant, usually narrower than its cell: 80 wide becomes 60, starting
// 10 to the right. A pumpkin's width of 120 gives 100 from its left edge, a tall-nut keeps its
// full 80, and a cob cannon has a fixed 140.
Vorla::TRect<int> Plant::GetPlantRect() const
{
	switch (seedType)
	{
	case TALL_NUT: return Vorla::TRect<int>(x + 10, y, width, height);
	case PUMPKIN: return Vorla::TRect<int>(x, y, width - 20, height);
	case COB_CANNON: return Vorla::TRect<int>(x, y, 140, 80);
	default: return Vorla::TRect<int>(x + 10, y, width - 20, height);
	}
}

// A plant owns one particle system at a time. The old one is ended before its id is overwritten,
// because afterwards nothing could find it to stop it. Returns null, with the id at 0, when no new
// system could be made.
TarvParticleSystem* Plant::AddAttachedParticle(int theX, int theY, int theRenderOrder, ParticleEffect theEffect)
{
	if (app == nullptr || app->effectSystem == nullptr)
		return nullptr;
	if (TarvParticleSystem* anOld = app->ParticleTryToGet(particleId))
		anOld->ParticleSystemDie();
	TarvParticleSystem* aParticle = app->AddTarvParticle(theX, theY, theRenderOrder, theEffect);
	particleId = aParticle != nullptr ? app->ParticleGetID(aParticle) : 0;
	return aParticle;
}

// Switches the body to another layer. The blend starts before the frames change so that it can
// begin from the current pose, and a rate of 0 or less keeps the present rate.
void Plant::PlayBodyReanim(const char* theTrackName, ReanimLoopType theLoopType, int theBlendTime, float theAnimRate)
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (aBody == nullptr)
		return;
	if (theBlendTime > 0)
		aBody->StartBlend(theBlendTime);
	if (theAnimRate > 0.0f)
		aBody->animRate = theAnimRate;
	aBody->loopType = theLoopType;
	// Reset so that callers can wait for the new layer to finish by watching for a count above 0,
	// as UpdateImitater does.
	aBody->loopCount = 0;
	aBody->SetFramesForLayer(theTrackName);
}

void Plant::PlayIdleAnim(float theRate)
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (aBody == nullptr)
		return;
	PlayBodyReanim("anim_idle", ReanimLoopType::Loop, 20, theRate);
	// Overrides theRate after the switch: in these levels plants hold still in their idle pose.
	if (app->IsIRiriraLevel())
		aBody->animRate = 0.0f;
}

// Acts only on a real change, so a plant never gets a second sleep reanimation while the first one
// runs. The flag is set before the switch.
void Plant::SetSleeping(bool theIsAsleep)
{
	if (asleep == theIsAsleep || NotOnGround())
		return;
	asleep = theIsAsleep;
	if (theIsAsleep)
		FallAsleep();
	else
		WakeUp();
}

// Adds the sleep reanimation above the plant and puts the body in its sleeping layer. The position
// is shifted for three kinds, and the random start time keeps neighbours out of step.
void Plant::FallAsleep()
{
	float aX = x + 50.0f;
	float aY = y + 40.0f;
	if (seedType == FUME_SHROOM)
		aX += 12.0f;
	else if (seedType == SCAREDY_SHROOM)
		aY -= 20.0f;
	else if (seedType == GLOOM_SHROOM)
		aY -= 12.0f;
	Reanimation* aSleep = NewReanim(app, aX, aY, renderOrder + 2, ReanimationType::Z);
	const float aRate = RandRangeFloat(6.0f, 8.0f);
	const float aTime = RandRangeFloat(0.0f, 0.9f);
	if (aSleep != nullptr)
	{
		aSleep->loopType = ReanimLoopType::Loop;
		aSleep->animRate = aRate;
		aSleep->animTime = aTime;
		sleepReanimId = IdOf(app, aSleep);
	}
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (aBody != nullptr)
	{
		const char* aLayer = seedType == SUN_SHROOM && !IsInPlay() ? "anim_bigsleep" : "anim_sleep";
		if (aBody->TrackExists(aLayer))
			PlayLayerKeepingTime(aBody, aLayer);
		else
			aBody->animRate = 1.0f;
	}
	EndBlink();
}

void Plant::WakeUp()
{
	// The id is cleared even when there is no effect system left to remove the reanimation from,
	// so the next sleep starts fresh.
	if (app != nullptr && app->effectSystem != nullptr && sleepReanimId != 0)
		app->RemoveReanimation(sleepReanimId);
	sleepReanimId = 0;
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (aBody == nullptr)
		return;
	const char* aLayer = seedType == SUN_SHROOM && !IsInPlay() ? "anim_bigidle" : "anim_idle";
	if (aBody->TrackExists(aLayer))
		PlayLayerKeepingTime(aBody, aLayer);
	// Speeds up a body that was slowed for lack of a sleeping layer, or one that stood still.
	// Plants outside play keep their rate.
	if (aBody->animRate < 2.0f && IsInPlay())
		aBody->animRate = RandRangeFloat(10.0f, 15.0f);
}

// Switches the body's layer with a blend of 20, keeping its animation time.
void Plant::PlayLayerKeepingTime(Reanimation* theBody, const char* theLayer)
{
	// Held back and restored around the switch, so the new layer carries on at the same point of
	// its cycle.
	const float aTime = theBody->animTime;
	theBody->StartBlend(20);
	theBody->SetFramesForLayer(theLayer);
	theBody->animTime = aTime;
}

// Flattens the plant, unless it is out of reach or a squash that has begun its attack. An awake
// bomb goes off instead of being flattened, so a sleeping ice-shroom or doom-shroom is simply
// crushed. A potato mine goes off only once it has left its idle state.
void Plant::Squish()
{
	if (NotOnGround())
		return;
	const bool isSquashAtWork = seedType == SQUASH && state != STATE_IDLE;
	if (isSquashAtWork)
		return;
	if (!asleep)
	{
		const bool isBomb = seedType == CHERRY_BOMB || seedType == ICE_SHROOM || seedType == DOOM_SHROOM ||
			seedType == JALAPENO || (seedType == POTATO_MINE && state != STATE_IDLE);
		if (isBomb)
		{
			DoSpecial();
			return;
		}
	}
	// Moves the remains down to the grave stone layer of the row, clear of the living plants.
	renderOrder = Board::MakeRenderOrder(RENDER_LAYER_GRAVE_STONE, row, 8);
	squished = true;
	// Replaces the general 200, so the flattened plant stays visible longer before UpdateAbilities
	// removes it.
	removalCountdown = 500;
	if (app != nullptr)
		app->PlayFoley(FOLEY_SQUISH);
	RemoveEffects();
	if (board != nullptr)
	{
		if (GridItem* aLadder = board->GetLadderAt(column, row))
			aLadder->GridItemDie();
		if (app->IsIRiriraLevel() && board->challenge != nullptr)
			board->challenge->IRiriraPlantDropRemainingSun(this);
	}
}

// Marks the plant dead, ends its effects and tidies its cell. The record itself stays readable,
// which ImitaterMorph uses to read the cell and the copied kind after the call.
void Plant::Die()
{
	// A tangle kelp takes the ririra it holds down with it. The lookup by id covers a target that
	// no longer exists.
	if (IsOnBoard() && seedType == TANGLE_KELP && board != nullptr)
	{
		if (Ririra* aRirira = board->RiriraTryToGet(targetRiriraId))
			aRirira->DieWithLoot();
	}
	dead = true;
	RemoveEffects();
	if (!IsOnBoard() || board == nullptr)
		return;
	// A ladder leaning on the plant goes with it, but a coffee bean's death leaves the ladder of
	// the cell in place.
	if (seedType != COFFEE_BEAN)
	{
		if (GridItem* aLadder = board->GetLadderAt(column, row))
			aLadder->GridItemDie();
	}
	Plant* aTop = board->GetTopPlantAt(column, row, PICK_ANY);
	// If only the pot is left in the cell, its body, stopped in PlantInitialize, moves again. The
	// comparison with this leaves out a pot that is itself dying.
	if (aTop != nullptr && aTop != this && aTop == board->GetFlowerPotAt(column, row))
	{
		const float aRate = RandRangeFloat(10.0f, 15.0f);
		if (Reanimation* aPotBody = TryReanim(app, aTop->bodyReanimId))
			aPotBody->animRate = aRate;
	}
}

// Ends the particle system and all reanimations the plant owns. The stored ids are not cleared, so
// later code must go through the lookups and accept null.
void Plant::RemoveEffects()
{
	if (app == nullptr || app->effectSystem == nullptr)
		return;
	if (TarvParticleSystem* aParticle = app->ParticleTryToGet(particleId))
		aParticle->ParticleSystemDie();
	for (ReanimationID anId :
		{ bodyReanimId, headReanimId, headReanimId2, headReanimId3, lightReanimId, blinkReanimId, sleepReanimId })
	{
		if (Reanimation* aReanim = app->ReanimationTryToGet(anId))
			aReanim->ReanimationDie();
	}
}

// Waits for stateCountdown, plays the explosion once, and changes when the animation has finished.
// The particles appear at 80 percent of it.
void Plant::UpdateImitater()
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (state != STATE_IMITATER_MORPHING)
	{
		if (stateCountdown == 0)
		{
			state = STATE_IMITATER_MORPHING;
			PlayBodyReanim("anim_explode", ReanimLoopType::OnceAndHold, 0, 26.0f);
		}
		return;
	}
	// With no body there is no animation to wait for, so the change happens at once and the plant
	// does not get stuck.
	if (aBody == nullptr)
	{
		ImitaterMorph();
		return;
	}
	if (aBody->ShouldTriggerTimedEvent(0.8f) && app->effectSystem != nullptr)
		app->AddTarvParticle(x + 40, y + 40, 400000, ParticleEffect::ImitaterMorph);
	if (aBody->loopCount > 0)
		ImitaterMorph();
}

// Dies first so that the cell is free for the copy, then adds the copied kind with IMITATER as its
// second type. If no plant can be added, the Imitater is gone without a successor.
void Plant::ImitaterMorph()
{
	Die();
	if (board == nullptr)
		return;
	Plant* aPlant = board->AddPlant(column, row, imitaterType, IMITATER);
	if (aPlant == nullptr)
		return;
	const SeedType aKind = aPlant->seedType;
	const bool isLess = aKind == POTATO_MINE || aKind == HYPNO_SHROOM || aKind == LILY_PAD || aKind == SQUASH ||
		aKind == GARLIC;
	const FilterEffect aFilter = isLess ? FilterEffect::LessWashedOut : FilterEffect::WashedOut;
	// The washed-out look is set on the body and the heads separately, because each one is a
	// reanimation of its own. Kinds without heads have id 0 there and are passed over.
	for (ReanimationID anId : { aPlant->bodyReanimId, aPlant->headReanimId, aPlant->headReanimId2, aPlant->headReanimId3 })
	{
		if (Reanimation* aReanim = TryReanim(app, anId))
			aReanim->filterEffect = aFilter;
	}
}

// ---- The kinds' own set-up and acts (called through the tables of Plant.cpp and PlantSpecial.cpp) ----

void PlantKinds::SetUpWallNut(Plant& p, const SetUp& theSetUp)
{
	// Doubled in the big-time mode. PlantInitialize copies it to maxHealth afterwards.
	p.health = theSetUp.isBigTime ? 8000 : 4000;
	p.blinkCountdown = 1000 + Vorla::Rand(1000);
}

void PlantKinds::SetUpLilyPad(Plant& p, const SetUp& theSetUp)
{
	// Only plants in play settle; elsewhere the pad keeps STATE_IDLE from the general set-up.
	if (theSetUp.inPlay)
	{
		p.state = STATE_LILY_PAD_SETTLING;
		p.stateCountdown = 100;
	}
}

void PlantKinds::SetUpWholeFramed(Plant& p, const SetUp& theSetUp)
{
	if (theSetUp.body != nullptr)
	{
		// Set on every track of the body, so this has to visit all of them. Without a body nothing
		// is changed.
		for (int i = 0; i < theSetUp.body->TrackCount(); i++)
			theSetUp.body->trackInstances[i].truncateDisappearingFrames = false;
	}
	// Garlic shares this set-up with the kelp and the magnets but also has its own health.
	if (p.seedType == GARLIC)
		p.health = 400;
}

void PlantKinds::SetUpTallNut(Plant& p, const SetUp&)
{
	p.health = 8000;
	p.blinkCountdown = 1000 + Vorla::Rand(1000);
}

void PlantKinds::SetUpPlantern(Plant& p, const SetUp& theSetUp)
{
	p.stateCountdown = 50;
	// The light is left out for a plantern standing in the zen garden, while one that is not on a
	// board still gets it. It goes into the plant's single particle slot, so RemoveEffects ends it
	// along with the plant.
	if (!(p.IsOnBoard() && p.app->gameMode == GAME_MODE_ZEN_GARDEN))
		p.AddAttachedParticle(p.x + 40, p.y + 40, 500001, ParticleEffect::LanternShine);
	if (theSetUp.inPlay)
		p.app->PlaySample(Vorla::SOUND_PLANTERN);
}

void PlantKinds::SetUpPumpkin(Plant& p, const SetUp& theSetUp)
{
	p.health = 4000;
	// Wider than the usual 80, and GetPlantRect takes 20 off again, which leaves an area of 100.
	p.width = 120;
	if (theSetUp.body != nullptr)
		theSetUp.body->AssignRenderGroupToTrack("Pumpkin_back", 1);
}

void PlantKinds::SetUpFlowerPot(Plant& p, const SetUp& theSetUp)
{
	if (theSetUp.inPlay)
	{
		// Ends in UpdateSettling after 100 updates, just as for the lily pad.
		p.state = STATE_POT_SETTLING;
		p.stateCountdown = 100;
	}
}

void PlantKinds::SetUpSpikerock(Plant& p, const SetUp&)
{
	// Replaces the general 300 and becomes maxHealth once PlantInitialize goes on.
	p.health = 450;
}
