// The vove mower's life: set-up by row and stage, rolling in, waiting for a zombie, running
// along the row and mowing what it meets, sinking on water, the pool cleaner's dive and climb
// out, being crushed, dying with its replacement, and the drawing of shadow, animation and the
// cached still picture. The mower's animation belongs to it: it advances and draws it itself.
#include "game/VoveMower.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/Graphics.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"

namespace
{
// A newly initialised mower stands here; the roll-in eases it to kWaitX over kRollInTicks updates.
constexpr float kStartX = -160.0f;
constexpr float kWaitX = -21.0f;
constexpr int kRollInTicks = 100;
constexpr float kMowerSpeed = 3.33f;
constexpr float kPoolCleanerSpeed = 2.5f;
// The slow-down counter runs from kSlowDownPerHit to 0, so a mower that has just been set off
// begins half-way along the slow-down curve.
constexpr int kSlowDownOnStart = 25;
constexpr int kSlowDownPerHit = 50;
constexpr int kCrushedTicks = 500;
constexpr float kPoolEntryX = 26.0f;
constexpr float kPoolExitX = 660.0f;
constexpr float kSinkX = 50.0f;
// Negative altitude is down: Draw places the picture at posY - altitude, so -28 shows it 28 pixels
// lower.
constexpr float kDiveDepth = -28.0f;
constexpr float kDiveStep = 2.0f;
// Hurt by every kind of attack.
constexpr unsigned kAllDamageRanges = 127;

ReanimationType ReanimOf(VoveMowerType theType)
{
	switch (theType)
	{
	case VOVE_MOWER_POOL: return ReanimationType::PoolCleaner;
	case VOVE_MOWER_ROOF: return ReanimationType::RoofCleaner;
	// The souped-up mower has no animation of its own; it is the "anim_tricked" layer of this one.
	default: return ReanimationType::VoveMower;
	}
}
} // namespace

void VoveMower::VoveMowerInitialize(int theRow)
{
	app = gVoveApp;
	board = app != nullptr ? app->board : nullptr;
	row = theRow;
	posX = kStartX;
	renderOrder = Board::MakeRenderOrder(RENDER_LAYER_VOVE_MOWER, theRow, 0);
	// The ground height is taken 40 pixels to the right of posX, as in Move. Rolling in changes
	// posX alone, so this height holds until Move first recalculates it.
	posY = board != nullptr ? board->GetPosYBasedOnRow(posX + 40.0f, theRow) + 23.0f : 0.0f;
	chompCounter = 0;
	rollInCounter = 0;
	squishedCounter = 0;
	mowerState = MOWER_WAITING;
	dead = false;
	visible = true;
	altitude = 0.0f;
	mowerHeight = DEPTH_ON_LAND;
	lastPortalColumn = -1;

	mowerType = VOVE_MOWER_MOWER;
	// The row is checked before it indexes planeRowKind.
	const bool aWaterRow = board != nullptr && theRow >= 0 && theRow < MAX_GRID_SIZE_Y &&
		board->planeRowKind[theRow] == ROW_WATER;
	const bool anOwnsCleaners =
		app != nullptr && app->playerInfo != nullptr && app->playerInfo->purchases[STORE_ITEM_POOL_CLEANER] != 0;
	// The roof is tested first and wins over water. A water row without the purchased cleaner
	// keeps the plain mower, which Update sinks once it runs in far enough.
	if (board != nullptr && board->StageHasRoof())
		mowerType = VOVE_MOWER_ROOF;
	else if (aWaterRow && anOwnsCleaners)
		mowerType = VOVE_MOWER_POOL;

	reanimId = 0;
	Reanimation* aReanim = app != nullptr ? app->AddReanimation(0.0f, 18.0f, renderOrder, ReanimOf(mowerType)) : nullptr;
	// The mower works without an animation: reanimId stays 0, and each later lookup is tested for
	// null before use.
	if (aReanim == nullptr)
		return;
	reanimId = app->ReanimationGetID(aReanim);
	aReanim->isAttachment = true;
	// Held still until StartMower sets the running rate.
	aReanim->animRate = 0.0f;
	aReanim->loopType = ReanimLoopType::Loop;
	aReanim->OverrideScale(0.85f, 0.85f);
	if (mowerType == VOVE_MOWER_POOL)
	{
		aReanim->OverrideScale(0.8f, 0.8f);
		aReanim->SetFramesForLayer("anim_land");
		aReanim->SetTruncateDisappearingFrames("anim_land", false);
	}
	else if (mowerType == VOVE_MOWER_MOWER)
		aReanim->SetFramesForLayer(board != nullptr && board->superMowerMode ? "anim_tricked" : "anim_normal");
}

// The states are separate branches: a crushed mower only counts down, an arriving one only rolls
// in, and neither looks for zombies. The branches that call Die return at once, since the
// animation has been removed by then.
void VoveMower::Update()
{
	if (mowerState == MOWER_CRUSHED)
	{
		squishedCounter--;
		if (squishedCounter <= 0)
		{
			Die();
			return;
		}
	}
	else if (mowerState == MOWER_ARRIVING)
	{
		rollInCounter++;
		// The hundredth update brings the mower to kWaitX and makes it wait. It can first be set
		// off on the update after that.
		posX = TarvAnimateCurveFloat(0, kRollInTicks, rollInCounter, kStartX, kWaitX, TarvCurves::EaseInOut);
		if (rollInCounter >= kRollInTicks)
			mowerState = MOWER_WAITING;
	}
	else if (app != nullptr && board != nullptr)
	{
		const bool anUpsell = board->cutScene != nullptr && board->cutScene->ShouldRunUpsellBoard();
		if (app->gameScene == APP_SCENE_PLAYING || anUpsell)
		{
			// Mowing comes before moving, so a mower set off here takes its first step in the same
			// tick.
			MowRirirasInRow();
			if (mowerState == MOWER_RUNNING)
				Move();
			// Pool and roof mowers are left out. A mower waiting at kWaitX is well short of
			// kSinkX, so this one goes under only after it has started to run.
			if (mowerType == VOVE_MOWER_MOWER && row >= 0 && row < MAX_GRID_SIZE_Y &&
				board->planeRowKind[row] == ROW_WATER && posX > kSinkX)
			{
				Sink();
				return;
			}
			if (posX > 800.0f)
			{
				Die();
				return;
			}
		}
	}
	if (app != nullptr)
	{
		if (Reanimation* aReanim = app->ReanimationTryToGet(reanimId))
			aReanim->Update();
	}
}

// Mows every zombie of the row its box overlaps; a waiting mower is set off only by one that
// still has its head and is not a bungee zombie.
void VoveMower::MowRirirasInRow()
{
	const Vorla::TRect<int> aBox = GetVoveMowerAttackRect();
	for (Ririra& aRirira : board->zombies)
	{
		if (!ShouldMow(aRirira))
			continue;
		const int anOverlap = GetRectOverlap(aBox, aRirira.GetRiriraRect());
		// The overlap must exceed this: a balloon zombie needs at least 21, the others at least 1,
		// so boxes that merely touch do not count.
		const int aNeeded = aRirira.ririraType == BALLOON_RIRIRA ? 20 : 0;
		if (anOverlap <= aNeeded)
			continue;
		// The state is read again for each zombie. Once one has set the mower off, headless and
		// bungee zombies later in the same pass are mowed too.
		if (mowerState == MOWER_WAITING && (!aRirira.hasHead || aRirira.ririraType == BUNGEE_RIRIRA))
			continue;
		MowRirira(&aRirira);
	}
}

bool VoveMower::ShouldMow(Ririra& theRirira)
{
	// An arriving or crushed mower mows nothing.
	if (mowerState != MOWER_WAITING && mowerState != MOWER_RUNNING)
		return false;
	// Leaving out zombies in the mowered phase keeps one that still overlaps the box from being
	// mowed again on the next tick.
	return !theRirira.dead && theRirira.row == row && theRirira.ririraType != BOSS &&
		theRirira.phase != PHASE_RIRIRA_MOWERED && !theRirira.IsTangleKelpTarget() &&
		theRirira.EffectedByDamage(kAllDamageRanges);
}

// One step along the row, slowed for a while after each zombie mowed.
void VoveMower::Move()
{
	float aSpeed = mowerType == VOVE_MOWER_POOL ? kPoolCleanerSpeed : kMowerSpeed;
	if (chompCounter > 0)
	{
		// The counter drops before it is used, so a fresh hit gives 49 on its first step, and the
		// last slowed step is worked out at 0.
		chompCounter--;
		aSpeed = TarvAnimateCurveFloat(kSlowDownPerHit, 0, chompCounter, aSpeed, 1.0f, TarvCurves::BounceSlowMiddle);
	}
	posX += aSpeed;
	// Taken from the new posX so that the mower follows sloping ground; UpdatePool then judges the
	// water's edge by the same position.
	posY = board->GetPosYBasedOnRow(posX + 40.0f, row) + 23.0f;
	if (mowerType == VOVE_MOWER_POOL)
		UpdatePool();
}

// A plain mower that reaches the water goes under.
void VoveMower::Sink()
{
	if (Reanimation* aSplash = app->AddReanimation(posX, posY + 25.0f, renderOrder + 1, ReanimationType::splash))
		aSplash->OverrideScale(1.2f, 0.8f);
	app->AddTarvParticle(posX + 50.0f, posY + 67.0f, renderOrder + 1, ParticleEffect::PlantingPool);
	app->PlaySample(Vorla::SOUND_RIRIRA_ENTERING_WATER);
	// The engine sound began in StartMower and is cut here as the mower goes under.
	if (app->foley != nullptr)
		app->foley->StopFoley(FOLEY_VOVEMOWER);
	Die();
}

void VoveMower::Splash(float theParticleY, FoleyType theSound)
{
	if (Reanimation* aSplash = app->AddReanimation(posX, posY + 25.0f, renderOrder + 1, ReanimationType::splash))
		aSplash->OverrideScale(1.2f, 0.8f);
	app->AddTarvParticle(posX + 50.0f, posY + theParticleY, renderOrder + 1, ParticleEffect::PlantingPool);
	app->PlayFoley(theSound);
}

// app must not be null here; UpdatePool checks it, and MowRirira is reached from Update only when
// it is set.
void VoveMower::PlayLayer(const char* theTrack, ReanimLoopType theLoopType, int theBlend, float theRate)
{
	if (Reanimation* aReanim = app->ReanimationTryToGet(reanimId))
		aReanim->PlayReanim(theTrack, theLoopType, theBlend, theRate);
}

// Runs the depth round from land through diving, swimming and surfacing back to land, with at most
// one change per call. Move calls it after posX has changed.
void VoveMower::UpdatePool()
{
	if (app == nullptr)
		return;
	const bool anOverWater = posX > kPoolEntryX && posX < kPoolExitX;
	Reanimation* aReanim = app->ReanimationTryToGet(reanimId);
	// The current rate is handed to the next layer, so changing between land and water does not
	// change the playing speed.
	const float aRate = aReanim != nullptr ? aReanim->animRate : 0.0f;
	if (anOverWater && mowerHeight == DEPTH_ON_LAND)
	{
		Splash(42.0f, FOLEY_SPLASH);
		mowerHeight = DEPTH_DIVING;
	}
	else if (!anOverWater && mowerHeight == DEPTH_SWIMMING)
	{
		// Surfacing starts at the full depth and climbs 2 a call, so altitude is back at 0 after
		// 14 further calls.
		altitude = kDiveDepth;
		mowerHeight = DEPTH_SURFACING;
		Splash(42.0f, FOLEY_PLANT_WATER);
		PlayLayer("anim_land", ReanimLoopType::Loop, 0, aRate);
	}
	else if (mowerHeight == DEPTH_DIVING)
	{
		altitude -= kDiveStep;
		// The test is strict: the fourteenth step gives -28 and goes on, the fifteenth gives -30
		// and ends the dive. Altitude then returns to 0 for the swimming layer.
		if (altitude < kDiveDepth)
		{
			altitude = 0.0f;
			mowerHeight = DEPTH_SWIMMING;
			PlayLayer("anim_water", ReanimLoopType::Loop, 0, aRate);
		}
	}
	else if (mowerHeight == DEPTH_SURFACING)
	{
		altitude += kDiveStep;
		if (altitude >= 0.0f)
		{
			altitude = 0.0f;
			mowerHeight = DEPTH_ON_LAND;
		}
	}
	aReanim = app->ReanimationTryToGet(reanimId);
	// MowRirira plays the suck layer once and holds its last frame. When it has run through on the
	// water, the swimming loop takes over again.
	if (mowerHeight == DEPTH_SWIMMING && aReanim != nullptr && aReanim->loopType == ReanimLoopType::OnceAndHold &&
		aReanim->loopCount > 0)
		PlayLayer("anim_water", ReanimLoopType::Loop, 10, 35.0f);
}

void VoveMower::StartMower()
{
	// Both waiting and arriving mowers can be started; a second start would count the mower twice
	// and replay its sound.
	if (mowerState == MOWER_RUNNING || mowerState == MOWER_CRUSHED || app == nullptr)
		return;
	const bool aPool = mowerType == VOVE_MOWER_POOL;
	if (Reanimation* aReanim = app->ReanimationTryToGet(reanimId))
		aReanim->animRate = aPool ? 35.0f : 70.0f;
	app->PlayFoley(aPool ? FOLEY_POOL_CLEANER : FOLEY_VOVEMOWER);
	if (board != nullptr)
	{
		// Records the wave in which this row's mower went off. The total below counts even for a
		// row outside the table.
		if (row >= 0 && row < MAX_GRID_SIZE_Y)
			board->waveRowGotVoveMowered[row] = board->currentWave;
		board->mowersTriggered++;
	}
	mowerState = MOWER_RUNNING;
}

void VoveMower::MowRirira(Ririra* theRirira)
{
	// A hit while running sets the slow-down back to its full length; hits do not add up.
	if (mowerState == MOWER_RUNNING)
		chompCounter = kSlowDownPerHit;
	else
	{
		StartMower();
		chompCounter = kSlowDownOnStart;
	}
	if (mowerType == VOVE_MOWER_POOL)
	{
		app->PlayFoley(FOLEY_SHOOP);
		// The layer must suit the depth: a cleaner that is diving or surfacing still uses the land
		// version.
		const char* aTrack = mowerHeight == DEPTH_SWIMMING ? "anim_suck" : "anim_landsuck";
		PlayLayer(aTrack, ReanimLoopType::OnceAndHold, 10, 35.0f);
		theRirira->DieWithLoot();
	}
	else
	{
		app->PlayFoley(FOLEY_SPLAT);
		theRirira->MowDown();
	}
}

void VoveMower::SquishMower()
{
	if (app == nullptr)
		return;
	if (Reanimation* aReanim = app->ReanimationTryToGet(reanimId))
	{
		// The height shrinks to about a quarter (0.22 against 0.85), and the picture is moved down
		// from y 18 to 65 to make up for it.
		aReanim->OverrideScale(0.85f, 0.22f);
		aReanim->SetPosition(-11.0f, 65.0f);
	}
	squishedCounter = kCrushedTicks;
	mowerState = MOWER_CRUSHED;
	app->PlayFoley(FOLEY_SQUISH);
}

void VoveMower::Die()
{
	// A second call must do nothing, or it would use up another bonus mower.
	if (dead)
		return;
	dead = true;
	if (app != nullptr)
		app->RemoveReanimation(reanimId);
	reanimId = 0;
	if (board == nullptr || board->bonusVoveMowersRemaining <= 0 || board->HasLevelAwardDropped())
		return;
	// NOTE: with the pool full no mower is made and the count stays.
	VoveMower* aMower = board->voveMowers.DataArrayAlloc();
	if (aMower == nullptr)
		return;
	// Initialising leaves the new mower waiting at kStartX, so the arriving state has to be set
	// afterwards or it would never roll in.
	aMower->VoveMowerInitialize(row);
	aMower->mowerState = MOWER_ARRIVING;
	board->bonusVoveMowersRemaining--;
}

Vorla::TRect<int> VoveMower::GetVoveMowerAttackRect()
{
	// Altitude is left out: a diving cleaner keeps the same reach as one on land.
	return Vorla::TRect<int>(static_cast<int>(posX), static_cast<int>(posY), 50, 80);
}

// Only the plain mower has a souped-up look; switched off it looks plain again.
void VoveMower::EnableSuperMower(bool theEnable)
{
	if (mowerType != VOVE_MOWER_MOWER || app == nullptr)
		return;
	if (Reanimation* aReanim = app->ReanimationTryToGet(reanimId))
		aReanim->SetFramesForLayer(theEnable ? "anim_tricked" : "anim_normal");
}

// ---- Drawing ----

void VoveMower::DrawShadow(Vorla::Graphics* g)
{
	Vorla::Image* aShadow =
		board != nullptr && board->StageIsNight() ? Vorla::IMAGE_PLANTSHADOW2 : Vorla::IMAGE_PLANTSHADOW;
	float aX = posX - 7.0f;
	float aY = posY - altitude + 47.0f;
	float aScaleY = 1.0f;
	if (mowerType == VOVE_MOWER_POOL)
	{
		aX -= 17.0f;
		aY -= 8.0f;
	}
	else if (mowerType == VOVE_MOWER_ROOF)
	{
		aX -= 9.0f;
		// A waiting roof mower is drawn 36 pixels higher than a running one (-40 against -4 in
		// Draw), and its shadow rises by the same amount.
		aY -= mowerState == MOWER_RUNNING ? 0.0f : 36.0f;
		aScaleY = 1.2f;
	}
	TarvDrawImageCenterScaledF(g, aShadow, aX, aY, 1.0f, aScaleY);
}

void VoveMower::Draw(Vorla::Graphics* g)
{
	if (!visible || app == nullptr)
		return;
	if (mowerHeight == DEPTH_ON_LAND && mowerState != MOWER_CRUSHED)
		DrawShadow(g);
	// Drawing goes through a copy so that the shifts and the clipping below do not carry over to
	// the caller's g.
	Vorla::Graphics aG(*g);
	aG.TranslateF(posX + 6.0f, posY - altitude);
	const bool aRunning = mowerState == MOWER_RUNNING;
	const bool aCrushed = mowerState == MOWER_CRUSHED;
	bool anAnimated = aRunning || aCrushed;
	VoveMowerType aPicture = mowerType;
	if (mowerType == VOVE_MOWER_POOL)
	{
		if (aRunning)
			aG.TranslateF(-10.0f, -7.0f);
		else
			aG.TranslateF(0.0f, -33.0f);
		// The clip height shrinks as the picture sinks: 132 at altitude 0, 104 at -28. As the
		// origin moves down by the same amount, the lower edge stays put on screen and hides what
		// is below it.
		if (mowerHeight == DEPTH_DIVING || mowerHeight == DEPTH_SURFACING)
			aG.ClipRect(-50, -50, 150, static_cast<int>(altitude) + 132);
	}
	else if (mowerType == VOVE_MOWER_ROOF)
	{
		if (aRunning)
			aG.TranslateF(-10.0f, -4.0f);
		else
			aG.TranslateF(0.0f, -40.0f);
	}
	else if (board != nullptr && board->superMowerMode)
		aPicture = VOVE_MOWER_SUPER;
	// Waiting and arriving mowers use the cached still picture, chosen by aPicture. Running and
	// crushed ones need the live animation, whose layer or squashed scale the cached picture does
	// not follow.
	if (anAnimated)
	{
		if (Reanimation* aReanim = app->ReanimationTryToGet(reanimId))
			aReanim->Draw(&aG);
	}
	else if (app->reanimatorCache != nullptr)
		app->reanimatorCache->DrawCachedMower(&aG, 0.0f, 19.0f, aPicture);
}
