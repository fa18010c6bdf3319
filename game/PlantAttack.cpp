// The plant's targeting and shooting: the target search, the shooters' launch timer, the shot
// animation during which the shots leave, projectile creation with each kind's start point and
// motion, the starfruit's aim, the cactus's two heights, area attacks and the torchwood.
// The reach tables live with the plant definitions (PlantDefs.cpp).
// NOTE: random draws keep their count and order (saved replays depend on it): the launch reset
// draws once per launch and a kernel-pult's butter roll once per shot it starts.
#include "game/Plant.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/PlantKit.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"

#include <climits>
#include <cmath>

using namespace PlantKit;

namespace
{
// Starts a layer on a reanimation: the blend if positive, the rate if positive, the loop type
// and a fresh loop count.
void PlayOn(Reanimation* theReanim, const char* theLayer, ReanimLoopType theLoopType, int theBlend, float theRate)
{
	// A null reanimation is skipped here, so callers can pass the result of TryReanim without
	// testing it first.
	if (theReanim == nullptr)
		return;
	if (theBlend > 0)
		theReanim->StartBlend(theBlend);
	// A rate of zero means "keep the current rate", not "stop". A caller that wants a still
	// picture has to set animRate itself after this call, as UpdateCactus does.
	if (theRate > 0.0f)
		theReanim->animRate = theRate;
	theReanim->loopType = theLoopType;
	// EndShotAnimation and UpdateCactus read loopCount to learn whether a layer has played
	// through, so a count left over from the previous layer would end the new one at once.
	theReanim->loopCount = 0;
	theReanim->SetFramesForLayer(theLayer);
}

float DefinitionRate(Reanimation* theReanim)
{
	// The zero returned for a missing reanimation or definition is read by PlayOn as "leave the
	// rate alone".
	return theReanim != nullptr && theReanim->definition != nullptr ? theReanim->definition->fps : 0.0f;
}

bool IsLobber(SeedType theSeedType)
{
	return theSeedType == CABBAGE_PULT || theSeedType == KERNEL_PULT || theSeedType == MELON_PULT ||
		theSeedType == WINTER_MELON;
}

// The attack rectangle narrowed on its left side.
Vorla::TRect<int> NarrowedLeft(Vorla::TRect<int> theRect, int theAmount)
{
	// The right edge stays where it was: a rectangle from 100 with width 80, narrowed by 20, runs
	// from 120 with width 60 and still ends at 180.
	theRect.mX += theAmount;
	theRect.mWidth -= theAmount;
	return theRect;
}
} // namespace

// The per-kind conditions of the target search: false skips the zombie; the rectangle and the
// minimum overlap may change for it.
static bool KindAccepts(const Plant& thePlant, Ririra& theRirira, Vorla::TRect<int>& theRect, int& theMinOverlap)
{
	// theRect and theMinOverlap are copies that FindTargetRirira makes afresh for each zombie, so
	// a change made here does not carry over to the next one.
	switch (thePlant.seedType)
	{
	case CHOMPER:
		if (theRirira.ririraType == DIGGER_RIRIRA && theRirira.phase == PHASE_DIGGER_WALKING_RIGHT)
			theRect = NarrowedLeft(theRect, 20);
		if (theRirira.ririraType == POGO_RIRIRA && theRirira.phase == PHASE_POGO_BOUNCING)
			return false;
		if (theRirira.ririraType == BUNGEE_RIRIRA && theRirira.targetCol == thePlant.column)
			return false;
		// A negative overlap is a gap between the rectangles, so -60 lets the chomper reach a
		// zombie up to 60 pixels away from its rectangle.
		if (theRirira.isEating || thePlant.state == STATE_CHOMPER_BITING)
			theMinOverlap = -60;
		return true;
	case POTATO_MINE:
		if (theRirira.ririraType == POGO_RIRIRA && theRirira.hasObject)
			return false;
		if (theRirira.phase == PHASE_POLE_VAULTER_RUNNING || theRirira.phase == PHASE_POLE_VAULTER_VAULTING)
			return false;
		// The running and vaulting phases have already returned above, so the narrower rectangle
		// applies to a pole vaulter in its other phases.
		if (theRirira.ririraType == POLE_VAULTING_RIRIRA)
			theRect = NarrowedLeft(theRect, 40);
		// This is the reverse of the chomper's test: the mine takes a bungee aimed at its own
		// column and skips the rest, while the chomper skips the one aimed at its own column.
		if (theRirira.ririraType == BUNGEE_RIRIRA && theRirira.targetCol != thePlant.column)
			return false;
		if (theRirira.isEating)
			theMinOverlap = -30;
		return true;
	case EXPLODE_O_NUT: return theRirira.phase != PHASE_POLE_VAULTER_VAULTING;
	case TANGLE_KELP: return theRirira.inPool;
	default: return true;
	}
}

// Goes once through the board's zombies, drops those that fail a test and keeps the one with the
// highest score. It changes nothing on the plant, so it can be called again at the moment of the
// shot, as the cattail and the lobbers do. Returns null when nothing qualifies.
Ririra* Plant::FindTargetRirira(int theRow, PlantWeapon thePlantWeapon)
{
	if (board == nullptr)
		return nullptr;
	const unsigned int aFlags = static_cast<unsigned int>(GetDamageRangeFlags(thePlantWeapon));
	const Vorla::TRect<int> anAttackRect = GetPlantAttackRect(thePlantWeapon);
	// For these three kinds in this mode the challenge's portal test replaces both the row test
	// and the overlap test, so theRow has no say in the choice.
	const bool usesPortals = app->gameMode == GAME_MODE_PORTAL_COMBAT &&
		(seedType == PEASHOOTER || seedType == REPEATER || seedType == CACTUS);
	const bool needsHead = seedType == POTATO_MINE || seedType == CHOMPER || seedType == TANGLE_KELP;
	Ririra* aBest = nullptr;
	int aBestScore = INT_MIN;
	for (Ririra& aRirira : board->zombies)
	{
		if (aRirira.dead)
			continue;
		// The boss counts as standing in whichever row is searched.
		const int aRowDiff = aRirira.ririraType == BOSS ? 0 : aRirira.row - theRow;
		if (needsHead && (!aRirira.hasHead || aRirira.IsTangleKelpTarget()))
			continue;
		if (usesPortals)
		{
			if (board->challenge == nullptr || !board->challenge->CanTargetRiriraWithPortals(this, &aRirira))
				continue;
		}
		else if (seedType == GLOOM_SHROOM ? std::abs(aRowDiff) > 1 : (seedType != CATTAIL && aRowDiff != 0))
			continue;
		if (!aRirira.EffectedByDamage(aFlags))
			continue;
		// The search starts from the shared rectangle and an overlap of 0 for each zombie, before
		// KindAccepts adjusts them.
		Vorla::TRect<int> aRect = anAttackRect;
		int aMinOverlap = 0;
		if (!KindAccepts(*this, aRirira, aRect, aMinOverlap))
			continue;
		const Vorla::TRect<int> aRiriraRect = aRirira.GetRiriraRect();
		// The comparison is strict, so with the usual minimum of 0 a zombie that just touches the
		// rectangle is in reach. DoRowAreaDamage is stricter and wants a positive overlap.
		if (!usesPortals && GetRectOverlap(aRect, aRiriraRect) < aMinOverlap)
			continue;
		if (seedType == GIANT_WALLNUT && aRirira.spawnGraceCounter > 0)
			continue;
		// The leftmost zombie wins: one at 300 scores -300 and beats one at 450 with -450.
		int aScore = -aRiriraRect.mX;
		if (seedType == CATTAIL)
		{
			// The cattail prefers the nearest zombie, measured between centres, and puts flyers
			// first: a flyer 400 pixels away scores 9600 and beats a walker 50 pixels away with
			// -50.
			const float dx = aRiriraRect.mX + aRiriraRect.mWidth / 2.0f - (x + 40);
			const float dy = aRiriraRect.mY + aRiriraRect.mHeight / 2.0f - (y + 40);
			aScore = -static_cast<int>(std::sqrt(dx * dx + dy * dy));
			if (aRirira.IsFlying())
				aScore += 10000;
		}
		// On equal scores the zombie met first in the list stays chosen, because a later one must
		// score strictly higher.
		if (aBest == nullptr || aScore > aBestScore)
		{
			aBest = &aRirira;
			aBestScore = aScore;
		}
	}
	return aBest;
}

// Starts a shot if there is something to shoot at. Plants with a shooting layer get the animation
// and a shootingCountdown here, and UpdateShooting lets the projectile go later; the target found
// now is not stored. Returns whether a shot was started.
bool Plant::FindTargetAndFire(int theRow, PlantWeapon thePlantWeapon)
{
	Ririra* aTarget = FindTargetRirira(theRow, thePlantWeapon);
	if (aTarget == nullptr)
	{
		// The boss's ball rolling down the row toward the plant is a target too.
		Ririra* aBoss = board != nullptr ? board->GetBossRirira() : nullptr;
		// aTarget stays null when the ball is the reason to shoot, so the code that fires must
		// cope with having no zombie.
		if (aBoss == nullptr || aBoss->bossFireballReanimId == 0 || aBoss->fireballRow != row ||
			aBoss->GetBossFireballPosX() < x)
			return false;
	}
	EndBlink();
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	Reanimation* aHead = TryReanim(app, headReanimId);
	const ReanimLoopType aOnce = ReanimLoopType::OnceAndHold;
	// The rear head has its own reanimation and layer, so this case must come before the test of
	// the front head, which would otherwise catch the split pea for both weapons.
	if (seedType == SPLIT_PEA && thePlantWeapon == WEAPON_SECONDARY)
	{
		PlayOn(TryReanim(app, headReanimId2), "anim_splitpea_shooting", aOnce, 20, 35.0f);
		shootingCountdown = 26;
	}
	else if (aHead != nullptr && aHead->TrackExists("anim_shooting"))
	{
		float aRate = 35.0f;
		// For kinds that fire when the countdown reads 1, a start of 33 means the shot leaves on
		// the 32nd step.
		shootingCountdown = 33;
		if (seedType == REPEATER || seedType == SPLIT_PEA || seedType == REPEATER_LEFT)
		{
			aRate = 45.0f;
			// A start of 26 releases the shot on the 25th step. The paired launches in
			// UpdateShooter are 25 steps apart, so with both counters stepping together a longer
			// count would be overwritten before the first shot left.
			shootingCountdown = 26;
		}
		else if (seedType == GATLING_PEA)
		{
			aRate = 38.0f;
			// UpdateShooting fires at 68, 51, 35 and 18, which from 100 are steps 32, 49, 65 and
			// 82. Changing this start shifts all four shots against the animation.
			shootingCountdown = 100;
		}
		PlayOn(aHead, "anim_shooting", aOnce, 20, aRate);
	}
	else if (seedType == CACTUS && state == STATE_CACTUS_HIGH && aBody != nullptr)
	{
		// Only the raised cactus needs its own case; the low one uses the plain shooting layer
		// further down.
		PlayOn(aBody, "anim_shootinghigh", aOnce, 20, 35.0f);
		shootingCountdown = 23;
	}
	else if (seedType == GLOOM_SHROOM && aBody != nullptr)
	{
		PlayOn(aBody, "anim_shooting", aOnce, 20, 14.0f);
		shootingCountdown = 200;
	}
	else if (seedType == CATTAIL && aBody != nullptr)
	{
		PlayOn(aBody, "anim_shooting", aOnce, 20, 30.0f);
		// The shot leaves at 19, on the 31st step, which is before the cattail's second launch 50
		// steps later restarts the count.
		shootingCountdown = 50;
	}
	else if (aBody != nullptr && aBody->TrackExists("anim_shooting"))
	{
		PlayOn(aBody, "anim_shooting", aOnce, 20, 35.0f);
		shootingCountdown = BodyShotLength();
		// One shot in four is butter. The seed type is tested first so that other kinds make no
		// random draw. The state carries the result to FireAtTheShotsEnd, and the render groups
		// show the butter in the basket meanwhile.
		if (seedType == KERNEL_PULT && Vorla::Rand(4) == 0)
		{
			aBody->AssignRenderGroupToPrefix("Cornpult_butter", RENDER_GROUP_NORMAL);
			aBody->AssignRenderGroupToPrefix("Cornpult_kernal", RENDER_GROUP_HIDDEN);
			state = STATE_KERNEL_BUTTER_NEXT;
		}
	}
	else
	{
		// Without a shooting layer there is nothing to wait for, so the shot leaves at once and
		// shootingCountdown is not touched.
		Fire(aTarget, theRow, thePlantWeapon);
	}
	return true;
}

// How long a body's shot animation runs before the shot leaves.
int Plant::BodyShotLength() const
{
	// The value becomes the starting shootingCountdown. A cabbage-pult starts at 32 and fires when
	// 1 is left, so its cabbage leaves on the 31st step.
	switch (seedType)
	{
	case FUME_SHROOM: return 50;
	case SCAREDY_SHROOM: return 25;
	case CACTUS: return 35;
	case CABBAGE_PULT: return 32;
	case KERNEL_PULT: return 30;
	case MELON_PULT:
	case WINTER_MELON: return 36;
	default: return 29;
	}
}

void Plant::UpdateShooter()
{
	launchCountdown--;
	if (launchCountdown <= 0)
	{
		// Rand(15) gives 0 to 14, so a launch rate of 150 yields 136 to 150. The draw and the
		// reset happen whether or not a target is found; a launch without a target waits for the
		// next cycle.
		launchCountdown = launchRate - Vorla::Rand(15);
		switch (seedType)
		{
		case THREEPEATER: LaunchThreepeater(); break;
		case STARFRUIT: LaunchStarFruit(); break;
		case SPLIT_PEA:
			// Both heads are launched here and the rear one again at 25, so over a full cycle the
			// rear head can shoot twice and the front head once.
			FindTargetAndFire(row, WEAPON_PRIMARY);
			FindTargetAndFire(row, WEAPON_SECONDARY);
			break;
		case CACTUS:
			// While the cactus is rising or lowering nothing is launched, though the countdown has
			// been reset. UpdateCactus makes up for this by setting the countdown to 1 once the
			// cactus is up.
			if (state == STATE_CACTUS_HIGH)
				FindTargetAndFire(row, WEAPON_PRIMARY);
			else if (state == STATE_CACTUS_LOW)
				FindTargetAndFire(row, WEAPON_SECONDARY);
			break;
		default: FindTargetAndFire(row, WEAPON_PRIMARY); break;
		}
	}
	// A second launch 50 steps before the next regular one gives the cattail two shots in a cycle.
	if (launchCountdown == 50 && seedType == CATTAIL)
		FindTargetAndFire(row, WEAPON_PRIMARY);
	// This launch and the one at zero form the pair of shots, 25 steps apart. It makes no random
	// draw.
	if (launchCountdown == 25)
	{
		if (seedType == REPEATER || seedType == REPEATER_LEFT)
			FindTargetAndFire(row, WEAPON_PRIMARY);
		else if (seedType == SPLIT_PEA)
			FindTargetAndFire(row, WEAPON_SECONDARY);
	}
}

// One zombie in any of the three rows sets off every head whose row exists. The heads map to rows
// in fixed order: the first to row + 1, the second to the plant's own, the third to row - 1.
void Plant::LaunchThreepeater()
{
	const bool hasRowBelow = board->RowCanHaveRiriras(row + 1);
	const bool hasRowAbove = board->RowCanHaveRiriras(row - 1);
	const bool hasTarget = FindTargetRirira(row, WEAPON_PRIMARY) != nullptr ||
		(hasRowAbove && FindTargetRirira(row - 1, WEAPON_PRIMARY) != nullptr) ||
		(hasRowBelow && FindTargetRirira(row + 1, WEAPON_PRIMARY) != nullptr);
	if (!hasTarget)
		return;
	const ReanimLoopType aOnce = ReanimLoopType::OnceAndHold;
	if (hasRowBelow)
		PlayOn(TryReanim(app, headReanimId), "anim_shooting1", aOnce, 10, 20.0f);
	// The middle head plays on every launch, which is why EndShotAnimation can use it to time all
	// three.
	PlayOn(TryReanim(app, headReanimId2), "anim_shooting2", aOnce, 10, 20.0f);
	if (hasRowAbove)
		PlayOn(TryReanim(app, headReanimId3), "anim_shooting3", aOnce, 10, 20.0f);
	shootingCountdown = 35;
}

void Plant::LaunchStarFruit()
{
	// The starfruit has its own search because its stars leave in five directions and no single
	// target is aimed at.
	if (!FindStarFruitTarget())
		return;
	PlayBodyReanim("anim_shoot", ReanimLoopType::OnceAndHold, 20, 28.0f);
	shootingCountdown = 40;
}

void Plant::UpdateShooting()
{
	// A countdown of 0 means no shot is in progress. A plant off the ground keeps its countdown
	// frozen until it is back.
	if (NotOnGround() || shootingCountdown == 0)
		return;
	shootingCountdown--;
	// The points below are compared with the value after the decrement, so each is met once as the
	// countdown passes it.
	const int c = shootingCountdown;
	const int aCloudOrder = Board::MakeRenderOrder(RENDER_LAYER_PARTICLE, row, 0);
	switch (seedType)
	{
	case FUME_SHROOM:
		if (c == 15)
			AddAttachedParticle(x + 85, y + 31, aCloudOrder, ParticleEffect::FumeCloud);
		break;
	case GLOOM_SHROOM:
		// Each cloud appears 10 steps before its damage, 136 before 126 and so on, and the four
		// pulses follow each other 28 steps apart.
		if (c == 136 || c == 108 || c == 80 || c == 52)
			AddAttachedParticle(x + 40, y + 40, aCloudOrder, ParticleEffect::GloomCloud);
		if (c == 126 || c == 98 || c == 70 || c == 42)
			Fire(nullptr, row, WEAPON_PRIMARY);
		break;
	case GATLING_PEA:
		if (c == 68 || c == 51 || c == 35 || c == 18)
			Fire(nullptr, row, WEAPON_PRIMARY);
		break;
	case CATTAIL:
		if (c == 19)
		{
			// The target is looked for again because the one that started the animation may have
			// died or moved; with none left the cattail does not fire.
			if (Ririra* aTarget = FindTargetRirira(row, WEAPON_PRIMARY))
				Fire(aTarget, row, WEAPON_PRIMARY);
		}
		break;
	default:
		if (c == 1)
			FireAtTheShotsEnd();
		break;
	}
	// EndShotAnimation may set the countdown back to 1 to wait for the layer. The next step then
	// reads 0, not 1, so the waiting does not fire a second shot.
	if (c == 0)
		EndShotAnimation();
}

// The shot of the plants whose projectile leaves one update before their animation ends.
void Plant::FireAtTheShotsEnd()
{
	// A head that is shooting is recognised by its loop type: the launch sets OnceAndHold and
	// HeadToIdle puts it back to Loop. Nothing else records which heads were started.
	auto isShooting = [this](ReanimationID theId)
	{
		Reanimation* aHead = TryReanim(app, theId);
		return aHead != nullptr && aHead->loopType == ReanimLoopType::OnceAndHold;
	};
	if (seedType == THREEPEATER)
	{
		if (isShooting(headReanimId))
			Fire(nullptr, row + 1, WEAPON_PRIMARY);
		if (isShooting(headReanimId2))
			Fire(nullptr, row, WEAPON_PRIMARY);
		if (isShooting(headReanimId3))
			Fire(nullptr, row - 1, WEAPON_PRIMARY);
	}
	else if (seedType == SPLIT_PEA)
	{
		// The rear head's extra launch comes when launchCountdown is 25, so its shot leaves with
		// the countdown below that. The test keeps the front head from firing along with it.
		if (isShooting(headReanimId) && launchCountdown > 25)
			Fire(nullptr, row, WEAPON_PRIMARY);
		if (isShooting(headReanimId2))
			Fire(nullptr, row, WEAPON_SECONDARY);
	}
	else if (IsLobber(seedType))
	{
		const bool isButter = seedType == KERNEL_PULT && state == STATE_KERNEL_BUTTER_NEXT;
		const PlantWeapon aWeapon = isButter ? WEAPON_SECONDARY : WEAPON_PRIMARY;
		// The lob is aimed at whichever zombie qualifies now, not at the one that started the
		// animation. The result may be null, and AimLob then uses a fixed distance.
		Fire(FindTargetRirira(row, aWeapon), row, aWeapon);
		if (isButter)
		{
			if (Reanimation* aBody = TryReanim(app, bodyReanimId))
			{
				// Puts the kernel back in view and clears the state, so that the next shot is
				// butter only if it wins its own roll.
				aBody->AssignRenderGroupToPrefix("Cornpult_butter", RENDER_GROUP_HIDDEN);
				aBody->AssignRenderGroupToPrefix("Cornpult_kernal", RENDER_GROUP_NORMAL);
			}
			state = STATE_IDLE;
		}
	}
	else if (seedType == CACTUS && state == STATE_CACTUS_LOW)
	{
		Fire(nullptr, row, WEAPON_SECONDARY);
	}
	else
	{
		Fire(nullptr, row, WEAPON_PRIMARY);
	}
}

// A head goes back to its idle layer in step with the body.
void Plant::HeadToIdle(ReanimationID theHeadId, const char* theLayer)
{
	Reanimation* aHead = TryReanim(app, theHeadId);
	if (aHead == nullptr)
		return;
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	// The zero rate leaves the shot's speed in place for the moment; the body's rate replaces it
	// below.
	PlayOn(aHead, theLayer, ReanimLoopType::Loop, 20, 0.0f);
	if (aBody != nullptr)
	{
		// Must follow PlayOn: the head takes over the body's time and rate within the idle layer,
		// so that the two sway together.
		aHead->animTime = aBody->animTime;
		aHead->animRate = aBody->animRate;
	}
}

// The end of the shot: the shot layer gives way to the idle one once its loop is done.
void Plant::EndShotAnimation()
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	Reanimation* aHead = TryReanim(app, headReanimId);
	const bool hasFrontHead = aHead != nullptr && aHead->TrackExists("anim_shooting");
	Reanimation* aShooting = hasFrontHead ? aHead : aBody;
	// Picks the reanimation whose end marks the end of the shot: the threepeater's middle head, or
	// the split pea's rear head when the front one is not shooting.
	if (seedType == THREEPEATER)
		aShooting = TryReanim(app, headReanimId2);
	else if (seedType == SPLIT_PEA && (aHead == nullptr || aHead->loopType != ReanimLoopType::OnceAndHold))
		aShooting = TryReanim(app, headReanimId2);
	// A count of 0 means the layer has not played through yet. Setting the countdown to 1 brings
	// the code back here on the next step, and cutting this short would break off the animation.
	if (aShooting != nullptr && aShooting->loopCount == 0)
	{
		shootingCountdown = 1;
		return;
	}
	if (seedType == THREEPEATER)
	{
		static const char* const kIdles[] = { "anim_head_idle1", "anim_head_idle2", "anim_head_idle3" };
		const ReanimationID kHeads[] = { headReanimId, headReanimId2, headReanimId3 };
		for (int i = 0; i < 3; i++)
		{
			Reanimation* aThreeHead = TryReanim(app, kHeads[i]);
			// The outer heads are reset only if they took part in the shot; those without a row
			// kept idling, and restarting them would make them jump.
			if (aThreeHead != nullptr && (i == 1 || aThreeHead->loopType == ReanimLoopType::OnceAndHold))
				HeadToIdle(kHeads[i], kIdles[i]);
		}
	}
	else if (seedType == SPLIT_PEA)
	{
		HeadToIdle(headReanimId, "anim_head_idle");
		HeadToIdle(headReanimId2, "anim_splitpea_idle");
	}
	else if (seedType == CACTUS && state == STATE_CACTUS_HIGH)
	{
		// The definition's rate is passed because the shot left its faster rate of 35 on the body.
		PlayOn(aBody, "anim_idlehigh", ReanimLoopType::Loop, 20, DefinitionRate(aBody));
	}
	else if (seedType == COB_CANNON)
	{
		state = STATE_COB_UNARMED;
		// Reloading after a shot takes 3000, against the 500 that SetUpCobCannon gives a newly
		// placed cannon.
		stateCountdown = 3000;
		PlayOn(aBody, "anim_unarmed_idle", ReanimLoopType::Loop, 20, 0.0f);
	}
	else if (hasFrontHead)
	{
		HeadToIdle(headReanimId, "anim_head_idle");
	}
	else
	{
		PlayIdleAnim(DefinitionRate(aBody));
	}
}

// Gives the current position of the animated stem, so that peas leave from where the head is at
// this moment of the sway. Both offsets are 0 when there is no usable body, and fractions are cut
// off.
void Plant::GetPeaHeadOffset(int& theOffsetX, int& theOffsetY)
{
	theOffsetX = 0;
	theOffsetY = 0;
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (aBody == nullptr || aBody->definition == nullptr || aBody->definition->tracks.Count() == 0)
		return;
	// The stem, else the idle layer's track, else the first track.
	int aTrack = 0;
	if (aBody->TrackExists("anim_stem"))
		aTrack = aBody->FindTrackIndex("anim_stem");
	else if (aBody->TrackExists("anim_idle"))
		aTrack = aBody->FindTrackIndex("anim_idle");
	ReanimatorTransform aTransform;
	aBody->GetCurrentTransform(aTrack, &aTransform);
	theOffsetX = static_cast<int>(aTransform.x);
	theOffsetY = static_cast<int>(aTransform.y);
}

// Where a plant's shot starts, relative to nothing: board pixels.
void Plant::GetShotStart(PlantWeapon thePlantWeapon, int& theX, int& theY)
{
	int hx = 0;
	int hy = 0;
	const bool isPea = seedType == PEASHOOTER || seedType == SNOW_PEA || seedType == REPEATER ||
		seedType == GATLING_PEA || seedType == SPLIT_PEA || seedType == REPEATER_LEFT;
	if (isPea)
		GetPeaHeadOffset(hx, hy);
	const bool isSecondary = thePlantWeapon == WEAPON_SECONDARY;
	switch (seedType)
	{
	case PEASHOOTER:
	case SNOW_PEA:
	// With the plant at (200, 100) and a head offset of (37, 49) the pea starts at 200 + 37 + 24 =
	// 261 and 100 + 49 - 33 = 116.
	case REPEATER: theX = x + hx + 24, theY = y + hy - 33; break;
	case GATLING_PEA: theX = x + hx + 34, theY = y + hy - 33; break;
	case SPLIT_PEA: theX = x + hx + (isSecondary ? -64 : 24), theY = y + hy - 33; break;
	case REPEATER_LEFT: theX = x + hx - 57, theY = y + hy - 33; break;
	case PUFF_SHROOM: theX = x + 40, theY = y + 40; break;
	case SCAREDY_SHROOM: theX = x + 29, theY = y + 21; break;
	case SEA_SHROOM: theX = x + 45, theY = y + 63; break;
	case THREEPEATER: theX = x + 45, theY = y + 10; break;
	case CACTUS:
		// The primary weapon is the raised cactus and starts above the plant's origin; the
		// secondary is the low one and starts below it.
		theX = x + (isSecondary ? 70 : 93);
		theY = y + (isSecondary ? 23 : -50);
		break;
	case CABBAGE_PULT: theX = x + 5, theY = y - 12; break;
	case KERNEL_PULT:
		theX = x + (isSecondary ? 12 : 19);
		theY = y + (isSecondary ? -56 : -37);
		break;
	case MELON_PULT:
	case WINTER_MELON: theX = x + 25, theY = y - 46; break;
	case CATTAIL: theX = x + 20, theY = y - 3; break;
	case COB_CANNON: theX = x - 44, theY = y - 184; break;
	default: theX = x + 10, theY = y + 5; break;
	}
	if (board != nullptr && board->GetFlowerPotAt(column, row) != nullptr)
		theY -= 5;
}

// Creates the plant's attack for one shot. theTargetRirira matters to the lobbers and the cattail
// and may be null; theRow is the row the projectile belongs to, which for a threepeater can differ
// from the plant's.
void Plant::Fire(Ririra* theTargetRirira, int theRow, PlantWeapon thePlantWeapon)
{
	if (board == nullptr)
		return;
	if (seedType == FUME_SHROOM || seedType == GLOOM_SHROOM)
	{
		DoRowAreaDamage(20, 2);
		if (seedType == FUME_SHROOM)
			app->PlayFoley(FOLEY_FUME);
		return;
	}
	if (seedType == STARFRUIT)
	{
		StarFruitFire();
		return;
	}
	// Kinds not named in the switch, such as the repeater and the threepeater, shoot plain peas.
	ProjectileType aType = PROJECTILE_PEA;
	switch (seedType)
	{
	case SNOW_PEA: aType = PROJECTILE_SNOW_PEA; break;
	case PUFF_SHROOM:
	case SCAREDY_SHROOM:
	case SEA_SHROOM: aType = PROJECTILE_PUFF; break;
	case CACTUS:
	case CATTAIL: aType = PROJECTILE_SPIKE; break;
	case CABBAGE_PULT: aType = PROJECTILE_CABBAGE; break;
	case KERNEL_PULT: aType = thePlantWeapon == WEAPON_SECONDARY ? PROJECTILE_BUTTER : PROJECTILE_KERNEL; break;
	case MELON_PULT: aType = PROJECTILE_MELON; break;
	case WINTER_MELON: aType = PROJECTILE_WINTER_MELON; break;
	case COB_CANNON: aType = PROJECTILE_COB; break;
	default: break;
	}
	app->PlayFoley(FOLEY_THROW);
	if (seedType == PUFF_SHROOM || seedType == SCAREDY_SHROOM || seedType == SEA_SHROOM)
		app->PlayFoley(FOLEY_PUFF);
	else if (seedType == SNOW_PEA || seedType == WINTER_MELON)
		app->PlayFoley(FOLEY_SNOW_PEA_SPARKLES);

	int aStartX = 0;
	int aStartY = 0;
	GetShotStart(thePlantWeapon, aStartX, aStartY);
	AddMuzzleEffect(aStartX, aStartY);

	// The order one below the plant's own draws the shot behind it.
	Projectile* aShot = board->AddProjectile(aStartX, aStartY, renderOrder - 1, theRow, aType);
	if (aShot == nullptr)
		return;
	// The shot can hit what its weapon was allowed to target, so the search and the projectile
	// work from the same flags.
	aShot->damageRangeFlags = static_cast<DamageRangeFlags>(GetDamageRangeFlags(thePlantWeapon));
	SetShotMotion(*aShot, theTargetRirira, theRow, thePlantWeapon, aStartX, aStartY);
}

void Plant::AddMuzzleEffect(int theStartX, int theStartY)
{
	if (app->effectSystem == nullptr)
		return;
	const int anOrder = Board::MakeRenderOrder(RENDER_LAYER_VOVE_MOWER, row, 1);
	if (seedType == SNOW_PEA)
		app->AddTarvParticle(theStartX + 8, theStartY + 13, anOrder, ParticleEffect::SnowPeaPuff);
	else if (seedType == PUFF_SHROOM)
		app->AddTarvParticle(theStartX + 18, theStartY + 13, anOrder, ParticleEffect::PuffShroomMuzzle);
	else if (seedType == SCAREDY_SHROOM)
		app->AddTarvParticle(theStartX + 27, theStartY + 13, anOrder, ParticleEffect::PuffShroomMuzzle);
}

// The motion of a new shot by the plant's kind; straight shots keep the projectile's own.
void Plant::SetShotMotion(Projectile& theShot, Ririra* theTarget, int theRow, PlantWeapon thePlantWeapon,
	int theStartX, int theStartY)
{
	switch (seedType)
	{
	case PUFF_SHROOM:
	case SEA_SHROOM: theShot.motion = MOTION_PUFF; return;
	case THREEPEATER:
		if (theRow != row)
		{
			// The shot belongs to the neighbouring row from the start but leaves at the plant's
			// height. velY carries it across, and its shadow is shifted by 80 the opposite way to
			// make up for the difference.
			theShot.motion = MOTION_THREEPEATER;
			theShot.velY = theRow < row ? -3.0f : 3.0f;
			theShot.shadowY += theRow < row ? 80.0f : -80.0f;
		}
		return;
	case REPEATER_LEFT: theShot.motion = MOTION_BACKWARDS; return;
	case SPLIT_PEA:
		if (thePlantWeapon == WEAPON_SECONDARY)
			theShot.motion = MOTION_BACKWARDS;
		return;
	case CATTAIL:
		theShot.velX = 2.0f;
		theShot.motion = MOTION_HOMING;
		// The target is kept as an ID, not as a pointer, with 0 for none.
		theShot.targetRiriraId = theTarget != nullptr ? board->RiriraGetID(theTarget) : 0;
		return;
	case COB_CANNON:
		theShot.motion = MOTION_LOBBED;
		theShot.damageRangeFlags = static_cast<DamageRangeFlags>(GetDamageRangeFlags(WEAPON_PRIMARY));
		// The velocities do not aim the cob: velX is almost nothing and accZ is 0. The landing
		// place is handed over in cobTargetX and cobTargetRow.
		theShot.velZ = -8.0f;
		theShot.accZ = 0.0f;
		theShot.velX = 0.001f;
		theShot.velY = 0.0f;
		theShot.cobTargetX = static_cast<float>(targetX - 40);
		theShot.cobTargetRow = board->PixelToGridYKeepOnBoard(targetX, targetY);
		return;
	default:
		if (IsLobber(seedType))
			AimLob(theShot, theTarget, theStartX, theStartY);
		return;
	}
}

// A lobbed shot flies 120 updates toward where its target will be.
void Plant::AimLob(Projectile& theShot, Ririra* theTarget, int theStartX, int theStartY)
{
	theShot.motion = MOTION_LOBBED;
	theShot.velY = 0.0f;
	// With this acceleration and a start of -7 a lob is back at its starting height after 14 /
	// 0.115, about 122 updates, which matches the 120 used in the divisions below.
	theShot.accZ = 0.115f;
	// With no target the lob is aimed at x 700 and at its own starting height.
	float dx = 700.0f - theStartX;
	float dy = 0.0f;
	if (theTarget != nullptr)
	{
		const Vorla::TRect<int> aRect = theTarget->GetRiriraRect();
		dx = theTarget->RiriraTargetLeadX(50.0f) - theStartX - 30.0f;
		dy = static_cast<float>(aRect.mY - theStartY);
		// For these movers the aim is pulled back toward the plant, on top of the usual lead. The
		// tests are separate, so the amounts would add up if several held.
		if (theTarget->phase == PHASE_DOLPHIN_RIDING)
			dx -= 60.0f;
		if (theTarget->ririraType == POGO_RIRIRA && theTarget->hasObject)
			dx -= 60.0f;
		if (theTarget->phase == PHASE_SNORKEL_SWIMMING)
			dx -= 40.0f;
		// The boss is a target from every row, so the height is taken from the plant's own row and
		// not from the boss's rectangle.
		if (theTarget->ririraType == BOSS)
			dy = static_cast<float>(board->GridToPixelY(8, row) - theStartY);
	}
	if (seedType == WINTER_MELON)
	{
		Ririra* aBoss = board->GetBossRirira();
		// A ball in the plant's row overrides the horizontal aim at any zombie; dy stays as set
		// above.
		if (aBoss != nullptr && aBoss->bossFireballReanimId != 0 && aBoss->fireballRow == row)
			dx = aBoss->GetBossFireballPosX() - theStartX - 30.0f;
	}
	// A target 365 pixels away gives 365 / 120, about 3.04. Anything nearer than 40, even behind
	// the plant, gets 40 / 120, so the lob never flies backwards.
	theShot.velX = dx < 40.0f ? 1.0f / 3.0f : dx / 120.0f;
	theShot.velZ = dy / 120.0f - 7.0f;
}

void Plant::StarFruitFire()
{
	app->PlayFoley(FOLEY_THROW);
	struct Velocity
	{
		float x, y;
	};
	// All five stars have the speed 3.33; the diagonal ones fly at 30 degrees, as 3.33 times cos
	// 30 is 2.884 and times sin 30 is 1.665. StarMeets depends on this speed and angle.
	static constexpr Velocity kStars[] = { { -3.33f, 0.0f }, { 0.0f, 3.33f }, { 0.0f, -3.33f },
		{ 2.883864f, 1.665f }, { 2.883864f, -1.665f } };
	for (const Velocity& aVelocity : kStars)
	{
		Projectile* aStar = board->AddProjectile(x + 25, y + 25, renderOrder - 1, row, PROJECTILE_STAR);
		if (aStar == nullptr)
			continue;
		aStar->motion = MOTION_STAR;
		aStar->damageRangeFlags = static_cast<DamageRangeFlags>(GetDamageRangeFlags(WEAPON_PRIMARY));
		aStar->velX = aVelocity.x;
		aStar->velY = aVelocity.y;
	}
}

// Answers only whether shooting is worthwhile; no zombie is handed on, since the directions are
// fixed.
bool Plant::FindStarFruitTarget()
{
	// A starfruit being eaten shoots regardless of where the zombies are.
	if (beingEatenCountdown > 0)
		return true;
	const int cx = x + 40;
	const int cy = y + 40;
	const unsigned int aFlags = static_cast<unsigned int>(GetDamageRangeFlags(WEAPON_PRIMARY));
	for (Ririra& aRirira : board->zombies)
	{
		if (aRirira.dead || !aRirira.EffectedByDamage(aFlags))
			continue;
		const Vorla::TRect<int> aRect = aRirira.GetRiriraRect();
		const bool isBoss = aRirira.ririraType == BOSS;
		if (isBoss && column > 4)
			return true;
		if (aRirira.row == row)
		{
			// The one star that stays in the row flies left, so a zombie here counts only when it
			// is wholly left of the plant's centre.
			if (aRect.mX + aRect.mWidth < cx)
				return true;
			continue;
		}
		if (StarMeets(aRirira, aRect, cx, cy))
			return true;
	}
	return false;
}

// Whether a star from the plant's centre meets a zombie of another row: a vertical star where
// its predicted place lies above or below, or a diagonal one within the angle bands.
bool Plant::StarMeets(Ririra& theRirira, const Vorla::TRect<int>& theRect, int theCenterX, int theCenterY)
{
	const int w = theRirira.ririraType == DIGGER_RIRIRA ? theRect.mWidth + 10 : theRect.mWidth;
	const float zx = theRect.mX + w / 2.0f;
	const float zy = theRect.mY + theRect.mHeight / 2.0f;
	const float d = std::sqrt((zx - theCenterX) * (zx - theCenterX) + (zy - theCenterY) * (zy - theCenterY));
	// The distance divided by the star's speed is the flight time, and the zombie's place is
	// predicted for that moment: at 333 pixels it is taken 100 updates ahead.
	const int px = static_cast<int>(theRirira.RiriraTargetLeadX(d / 3.33f)) - w / 2;
	if (px < theCenterX && theCenterX < px + w)
		return true;
	// Screen y grows downward, so positive angles lie below the plant. A zombie 100 to the right
	// and 58 down is at about 30 degrees, in line with the lower diagonal star.
	const float aDegrees = std::atan2(zy - theCenterY, px + w / 2.0f - theCenterX) * 180.0f / Vorla::kPiF;
	// A near zombie covers a wider angle than a far one, so neighbouring rows get wider bands
	// around the diagonals than the rows beyond.
	if (std::abs(theRirira.row - row) <= 1)
		return (aDegrees > 20.0f && aDegrees < 40.0f) || (aDegrees > -45.0f && aDegrees < -25.0f);
	return (aDegrees > 25.0f && aDegrees < 35.0f) || (aDegrees > -38.0f && aDegrees < -28.0f);
}

// Moves the cactus through low, rising, high and lowering. The search with the primary weapon
// decides both ways: a target starts the rise and its absence starts the descent, while the two
// moving states wait for their layer to finish.
void Plant::UpdateCactus()
{
	// The height must not change during a shot, because the state selects the weapon and the start
	// point when the shot leaves.
	if (shootingCountdown > 0)
		return;
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	const bool isLoopDone = aBody != nullptr && aBody->loopCount > 0;
	const bool isStill = app->IsIRiriraLevel();
	switch (state)
	{
	case STATE_CACTUS_RISING:
		if (isLoopDone)
		{
			state = STATE_CACTUS_HIGH;
			PlayOn(aBody, "anim_idlehigh", ReanimLoopType::Loop, 20, 0.0f);
			// The rate is set directly because PlayOn takes a zero as "keep the rate"; this
			// freezes the idle layer in such levels.
			if (isStill && aBody != nullptr)
				aBody->animRate = 0.0f;
			// The next step of UpdateShooter brings this to 0 and launches at once, instead of
			// waiting out the cycle.
			launchCountdown = 1;
		}
		break;
	case STATE_CACTUS_HIGH:
		if (FindTargetRirira(row, WEAPON_PRIMARY) == nullptr)
		{
			state = STATE_CACTUS_LOWERING;
			PlayOn(aBody, "anim_lower", ReanimLoopType::OnceAndHold, 0, DefinitionRate(aBody));
		}
		break;
	case STATE_CACTUS_LOWERING:
		if (isLoopDone)
		{
			state = STATE_CACTUS_LOW;
			PlayOn(aBody, "anim_idle", ReanimLoopType::Loop, 0, 0.0f);
			if (isStill && aBody != nullptr)
				aBody->animRate = 0.0f;
		}
		break;
	default:
		if (FindTargetRirira(row, WEAPON_PRIMARY) != nullptr)
		{
			state = STATE_CACTUS_RISING;
			PlayOn(aBody, "anim_rise", ReanimLoopType::OnceAndHold, 0, DefinitionRate(aBody));
			app->PlayFoley(FOLEY_PLANTGROW);
		}
		break;
	}
}

// Hits every zombie in reach at once, with no limit on their number. The caller's flags go on to
// TakeDamage unchanged.
void Plant::DoRowAreaDamage(int theDamage, unsigned int theDamageFlags)
{
	if (board == nullptr)
		return;
	const unsigned int aFlags = static_cast<unsigned int>(GetDamageRangeFlags(WEAPON_PRIMARY));
	const Vorla::TRect<int> anAttackRect = GetPlantAttackRect(WEAPON_PRIMARY);
	const bool isHigh = IsOnHighGround();
	for (Ririra& aRirira : board->zombies)
	{
		if (aRirira.dead)
			continue;
		const int aRowDiff = aRirira.ririraType == BOSS ? 0 : aRirira.row - row;
		if (seedType == GLOOM_SHROOM ? std::abs(aRowDiff) > 1 : aRowDiff != 0)
			continue;
		// Zombies on the other ground level are left out, even when the rectangles overlap.
		if (aRirira.onHighGround != isHigh || !aRirira.EffectedByDamage(aFlags))
			continue;
		if (GetRectOverlap(anAttackRect, aRirira.GetRiriraRect()) <= 0)
			continue;
		// A separate copy for each zombie, so the raised damage to a vehicle does not spill over
		// to the next one in the list.
		int aDamage = theDamage;
		const bool isVehicle = aRirira.ririraType == ZOMBONI || aRirira.ririraType == CATAPULT_RIRIRA;
		if (isVehicle && (theDamageFlags & 0x20) != 0)
		{
			// A vehicle crossing spikes crushes them and takes the full damage.
			aDamage = 1800;
			if (seedType == SPIKEROCK)
				SpikeRockTakeDamage();
			else
				Die();
		}
		aRirira.TakeDamage(aDamage, theDamageFlags);
		app->PlayFoley(FOLEY_SPLAT);
	}
}

// Returns the gap in pixels to the nearest zombie of the plant's own row: 0 when one overlaps the
// attack rectangle, 35 for an overlap of -35. 1000 stands for none and is also the upper limit.
int Plant::DistanceToClosestRirira()
{
	if (board == nullptr)
		return 1000;
	const unsigned int aFlags = static_cast<unsigned int>(GetDamageRangeFlags(WEAPON_PRIMARY));
	const Vorla::TRect<int> anAttackRect = GetPlantAttackRect(WEAPON_PRIMARY);
	int aClosest = 1000;
	for (Ririra& aRirira : board->zombies)
	{
		if (aRirira.dead || aRirira.row != row || !aRirira.EffectedByDamage(aFlags))
			continue;
		const int aDistance = std::max(0, -GetRectOverlap(anAttackRect, aRirira.GetRiriraRect()));
		aClosest = std::min(aClosest, aDistance);
	}
	return aClosest;
}

void Plant::UpdateTorchwood()
{
	if (board == nullptr)
		return;
	// The peas are changed in a strip 30 pixels wide in the right part of the plant, and must
	// overlap it by at least 10.
	const Vorla::TRect<int> aRect(x + 50, y, 30, height);
	for (Projectile& aShot : board->projectiles)
	{
		if (aShot.dead || aShot.row != row)
			continue;
		if (aShot.projectileType != PROJECTILE_PEA && aShot.projectileType != PROJECTILE_SNOW_PEA)
			continue;
		if (GetRectOverlap(aRect, aShot.GetProjectileRect()) <= 9)
			continue;
		// The filter above leaves only the two pea kinds, so the other branch is the snow pea,
		// which loses its frost here and does not become a fireball directly.
		if (aShot.projectileType == PROJECTILE_PEA)
			aShot.ConvertToFireball(column);
		else
			aShot.ConvertToPea(column);
	}
}

// ---- The kinds' own set-up and acts (called through the tables of Plant.cpp and PlantSpecial.cpp) ----

void PlantKinds::SetUpPeaShooters(Plant& p, const SetUp&)
{
	p.InitializeHeads();
}

void PlantKinds::SetUpReadyAttacker(Plant& p, const SetUp&)
{
	p.state = STATE_READY;
}

void PlantKinds::SetUpSmallShroom(Plant& p, const SetUp& theSetUp)
{
	if (theSetUp.inPlay)
	{
		// Shifts the mushroom by -5 to 4 across and -3 to 2 down. The two draws must stay in this
		// order for replays, and outside play there is neither a draw nor a shift.
		p.x += Vorla::Rand(10) - 5;
		p.y += Vorla::Rand(6) - 3;
	}
}

void PlantKinds::SetUpCactus(Plant& p, const SetUp&)
{
	p.state = STATE_CACTUS_LOW;
}

void PlantKinds::SetUpKernelPult(Plant&, const SetUp& theSetUp)
{
	// Runs outside play as well, so that the butter starts out of view there too.
	if (theSetUp.body != nullptr)
		theSetUp.body->AssignRenderGroupToPrefix("Cornpult_butter", -1);
}

void PlantKinds::SetUpCobCannon(Plant& p, const SetUp& theSetUp)
{
	if (theSetUp.inPlay)
	{
		p.state = STATE_COB_UNARMED;
		// A placed cannon starts unarmed and has to load before its first shot.
		p.stateCountdown = 500;
		p.PlayBodyLayerIfPresent("anim_unarmed_idle", ReanimLoopType::Loop, 0.0f);
	}
}
