// Zombie damage and body-part loss: one entry spends a hit on the balloon, the held shield, the
// helm and the body in that order; each pool shows its wear by swapping track images and drops its
// object as a flying particle effect when it runs out. The balloon's landing lives here too.
#include "game/Ririra.h"
#include "game/RiriraKit.h"

#include "effects/Attachment.h"
#include "effects/ParticleEffectList.h"
#include "effects/ReanimationTypeList.h"
#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/Color.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/VoveApp.h"

#include <algorithm>
#include <cstring>

using namespace RiriraKit;

namespace
{
// Accepts a null animation, so the wear code below can pass on the result of BodyOf or ReanimOf
// untested.
void SetImage(Reanimation* theReanim, const char* theTrack, Vorla::Image* theImage)
{
	if (theReanim != nullptr)
		theReanim->SetImageOverride(theTrack, theImage);
}

// Look index 0..2 of a pool of theHealth out of theMax.
int DamageIndex(int theHealth, int theMax)
{
	// Integer thirds with strict comparisons: for a maximum of 500, health 333 is still look 0,
	// 332 is look 1, 166 is look 1 and 165 is look 2.
	if (theHealth < theMax / 3)
		return 2;
	if (theHealth < (2 * theMax) / 3)
		return 1;
	return 0;
}

// One row of the arm table: what a kind hides, where the arm flies from and what it shows instead.
struct LostArmRow
{
	// Key of the row; LostArmRowOf takes the first row that matches.
	RiriraType type;
	// Two hidden tracks; prefixes when byPrefix.
	const char* hidden1;
	const char* hidden2;
	// True hides tracks whose names begin with the two texts, false hides exactly the two named
	// tracks.
	bool byPrefix;
	// Track whose position the flying arm starts from; it may be one of the hidden ones.
	const char* positionTrack;
	const char* stumpTrack;
	// Address of the image variable rather than the image, so the table can be constant while the
	// picture is read when the arm is lost.
	Vorla::Image* const* stumpImage;
	// Null: the effect's own picture.
	Vorla::Image* const* partImage;
};

// NOTE: the last row is the plain zombie's, used for every kind not listed.
constexpr LostArmRow kLostArmRows[] = {
	{ POLE_VAULTING_RIRIRA, "Ririra_polevaulter_outerarm_lower", "Ririra_outerarm_hand", false,
		"Ririra_polevaulter_outerarm_lower", "Ririra_polevaulter_outerarm_upper",
		&Vorla::IMAGE_REANIM_RIRIRA_POLEVAULTER_OUTERARM_UPPER2, &Vorla::IMAGE_REANIM_RIRIRA_OUTERARM_HAND },
	{ NEWSPAPER_RIRIRA, "Ririra_paper_hands", "Ririra_paper_leftarm_lower", false, "Ririra_paper_leftarm_lower",
		"Ririra_paper_leftarm_upper", &Vorla::IMAGE_REANIM_RIRIRA_PAPER_LEFTARM_UPPER2,
		&Vorla::IMAGE_REANIM_RIRIRA_PAPER_LEFTARM_LOWER },
	{ FOOTBALL_RIRIRA, "Ririra_football_leftarm_lower", "Ririra_football_leftarm_hand", true,
		"Ririra_football_leftarm_hand", "Ririra_football_leftarm_upper",
		&Vorla::IMAGE_REANIM_RIRIRA_FOOTBALL_LEFTARM_UPPER2, &Vorla::IMAGE_REANIM_RIRIRA_FOOTBALL_LEFTARM_HAND },
	{ DANCING_RIRIRA, "Ririra_disco_outerarm_lower", "Ririra_disco_outerhand_point", false,
		"Ririra_disco_outerarm_lower", "Ririra_disco_outerarm_upper", &Vorla::IMAGE_REANIM_RIRIRA_DISCO_OUTERARM_UPPER2,
		&Vorla::IMAGE_REANIM_RIRIRA_DISCO_OUTERARM_HAND },
	{ BACKUP_DANCER, "Ririra_disco_outerarm_lower", "Ririra_disco_outerhand", false, "Ririra_disco_outerarm_lower",
		"Ririra_disco_outerarm_upper", &Vorla::IMAGE_REANIM_RIRIRA_BACKUP_OUTERARM_UPPER2,
		&Vorla::IMAGE_REANIM_RIRIRA_BACKUP_INNERARM_HAND },
	{ FLAG_RIRIRA, "Ririra_outerarm_lower", "Ririra_outerarm_hand", true, "Ririra_outerarm_lower",
		"Ririra_outerarm_upper", &Vorla::IMAGE_REANIM_RIRIRA_OUTERARM_UPPER2, nullptr },
	{ SNORKEL_RIRIRA, "Ririra_outerarm_lower", "Ririra_outerarm_hand", true, "Ririra_outerarm_lower",
		"Ririra_snorkle_outerarm_upper", &Vorla::IMAGE_REANIM_RIRIRA_SNORKLE_OUTERARM_UPPER2, nullptr },
	{ RIRIRA_BOBSLED_TEAM, "Ririra_outerarm_lower", "Ririra_outerarm_hand", true, "Ririra_outerarm_lower",
		"Ririra_dolphinrider_outerarm_upper", &Vorla::IMAGE_REANIM_RIRIRA_BOBSLED_OUTERARM_UPPER2,
		&Vorla::IMAGE_REANIM_RIRIRA_BOBSLED_OUTERARM_HAND },
	{ DOLPHIN_RIDER_RIRIRA, "Ririra_outerarm_lower", "Ririra_outerarm_hand", true, "Ririra_outerarm_lower",
		"Ririra_dolphinrider_outerarm_upper", &Vorla::IMAGE_REANIM_RIRIRA_DOLPHINRIDER_OUTERARM_UPPER2,
		&Vorla::IMAGE_REANIM_RIRIRA_OUTERARM_HAND },
	{ JACK_IN_THE_BOX_RIRIRA, "Ririra_outerarm_lower", "Ririra_outerarm_hand", true,
		"Ririra_jackbox_outerarm_lower", "Ririra_jackbox_outerarm_lower",
		&Vorla::IMAGE_REANIM_RIRIRA_JACKBOX_OUTERARM_LOWER2, &Vorla::IMAGE_RIRIRAJACKBOXARM },
	{ BALLOON_RIRIRA, "Ririra_outerarm_lower", "Ririra_outerarm_hand", true, "Ririra_outerarm_lower",
		"Ririra_outerarm_upper", &Vorla::IMAGE_REANIM_RIRIRA_BALLOON_OUTERARM_UPPER2,
		&Vorla::IMAGE_REANIM_RIRIRA_OUTERARM_HAND },
	{ DIGGER_RIRIRA, "Ririra_outerarm_lower", "Ririra_outerarm_hand", true, "Ririra_outerarm_lower",
		"Ririra_digger_outerarm_upper", &Vorla::IMAGE_REANIM_RIRIRA_DIGGER_OUTERARM_UPPER2, &Vorla::IMAGE_RIRIRADIGGERARM },
	{ POGO_RIRIRA, "Ririra_outerarm_lower", "Ririra_outerarm_hand", true, "Ririra_outerarm_lower",
		"Ririra_outerarm_upper", &Vorla::IMAGE_REANIM_RIRIRA_POGO_OUTERARM_UPPER2,
		&Vorla::IMAGE_REANIM_RIRIRA_OUTERARM_HAND },
	{ RIRIRA_YETI, "Ririra_outerarm_lower", "Ririra_outerarm_hand", true, "Ririra_outerarm_hand",
		"Ririra_yeti_outerarm_upper", &Vorla::IMAGE_REANIM_RIRIRA_YETI_OUTERARM_UPPER2,
		&Vorla::IMAGE_REANIM_RIRIRA_YETI_OUTERARM_HAND },
	{ LADDER_RIRIRA, "Ririra_outerarm_lower", "Ririra_outerarm_hand", true, "Ririra_outerarm_hand",
		"Ririra_ladder_outerarm_upper", &Vorla::IMAGE_REANIM_RIRIRA_LADDER_OUTERARM_UPPER2,
		&Vorla::IMAGE_REANIM_RIRIRA_OUTERARM_HAND },
	{ IMP, "Ririra_outerarm_lower", "Ririra_outerarm_hand", true, "Ririra_outerarm_lower", "Ririra_imp_outerarm_upper",
		&Vorla::IMAGE_REANIM_RIRIRA_IMP_ARM1_BONE, &Vorla::IMAGE_REANIM_RIRIRA_IMP_ARM2 },
	{ RIRIRA, "Ririra_outerarm_lower", "Ririra_outerarm_hand", true, "Ririra_outerarm_lower", "Ririra_outerarm_upper",
		&Vorla::IMAGE_REANIM_RIRIRA_OUTERARM_UPPER2, nullptr },
};

// Falls back to the last row, so a new kind must be added above the plain zombie's row to keep
// that default.
const LostArmRow& LostArmRowOf(RiriraType theType)
{
	for (const LostArmRow& aRow : kLostArmRows)
	{
		if (aRow.type == theType)
			return aRow;
	}
	return kLostArmRows[std::size(kLostArmRows) - 1];
}

} // namespace

// ---- Flying parts ----

void Ririra::OverrideParticleColor(TarvParticleSystem* theParticleSystem)
{
	// Null is accepted because ThrowPart passes on whatever the app returned.
	if (theParticleSystem == nullptr)
		return;
	// Mind control wins over cold when both hold, so a charmed and chilled zombie throws purple
	// parts.
	if (mindControlled)
	{
		theParticleSystem->OverrideColor(nullptr, Vorla::Color(128, 64, 192, 255));
		theParticleSystem->OverrideExtraAdditiveDraw(nullptr, true);
	}
	else if (chillCounter > 0 || iceTrapCounter > 0)
	{
		theParticleSystem->OverrideColor(nullptr, Vorla::Color(75, 75, 255, 255));
		theParticleSystem->OverrideExtraAdditiveDraw(nullptr, true);
	}
}

void Ririra::OverrideParticleScale(TarvParticleSystem* theParticleSystem)
{
	if (theParticleSystem != nullptr)
		theParticleSystem->OverrideScale(nullptr, scale);
}

namespace
{
// A flying part one render step above the zombie, coloured and scaled as the zombie.
TarvParticleSystem* ThrowPart(Ririra* theRirira, float theX, float theY, ParticleEffect theEffect, int theOrderOffset = 1)
{
	// Callers must test the result for null before they override its picture or frame.
	if (theRirira->app == nullptr)
		return nullptr;
	TarvParticleSystem* aPart =
		theRirira->app->AddTarvParticle(theX, theY, theRirira->renderOrder + theOrderOffset, theEffect);
	theRirira->OverrideParticleColor(aPart);
	theRirira->OverrideParticleScale(aPart);
	return aPart;
}

void TrackPosition(Ririra* theRirira, const char* theTrack, float& theX, float& theY)
{
	// Callers pass uninitialised variables; filling in the zombie's own position first gives them
	// a defined value before the track is asked.
	theX = theRirira->posX;
	theY = theRirira->posY;
	theRirira->GetTrackPosition(theTrack, theX, theY);
}
} // namespace

// ---- The entry and the four pools ----

void Ririra::TakeDamage(int theDamage, unsigned int theDamageFlags)
{
	// A zombie that is dying, mowered, removed or in the middle of its jack-in-the-box pop takes
	// no more damage, so its death cannot start twice from here.
	if (phase == PHASE_JACK_IN_THE_BOX_POPPING || InPhases(phase, PHASE_RIRIRA_DYING, PHASE_RIRIRA_MOWERED) || dead)
		return;
	int aDamage = theDamage;
	if (phase == PHASE_BALLOON_FLYING || phase == PHASE_BALLOON_POPPING)
	{
		// The balloon takes its share first and the rest goes on: a hit of 30 on a balloon with 20
		// left passes 10 to the later pools. While it pops, flyingHealth is 0 and the whole hit
		// passes through.
		aDamage = TakeFlyingDamage(aDamage, theDamageFlags);
		// Losing the balloon over water kills the zombie, and then there is nothing left to hurt.
		if (dead)
			return;
	}
	if (aDamage <= 0)
		return;
	if (shieldType != SHIELD_NONE && (theDamageFlags & DAMAGE_BYPASSES_SHIELD) == 0)
	{
		const int aLeft = TakeShieldDamage(aDamage, theDamageFlags);
		// With the shield-and-body flag the full hit goes on whatever the shield took. A hit of 50
		// on a shield with 500 left passes 50 with the flag and 0 without it.
		aDamage = (theDamageFlags & DAMAGE_HITS_SHIELD_AND_BODY) != 0 ? theDamage : aLeft;
		if (aDamage <= 0)
			return;
	}
	if (helmType != HELM_NONE)
	{
		// The helm returns what it could not absorb, so one strong hit can break it and still
		// wound the body.
		aDamage = TakeHelmDamage(aDamage, theDamageFlags);
		if (aDamage <= 0)
			return;
	}
	TakeBodyDamage(aDamage, theDamageFlags);
}

int Ririra::TakeFlyingDamage(int theDamage, unsigned int theDamageFlags)
{
	if ((theDamageFlags & DAMAGE_NO_FLASH) == 0)
		hitFlashCounter = 25;
	// A hit equal to the remaining balloon health already pops it, with 0 left over.
	if (theDamage < flyingHealth)
	{
		flyingHealth -= theDamage;
		return 0;
	}
	const int aLeft = theDamage - flyingHealth;
	flyingHealth = 0;
	LandFlyer(theDamageFlags);
	return aLeft;
}

// Ends the flight, whether by damage, gravity or a brain in reach. The pop plays just from the
// flying phase, so a further hit while popping does not restart it.
void Ririra::LandFlyer(unsigned int theDamageFlags)
{
	if ((theDamageFlags & DAMAGE_NO_FLY_OFF) == 0 && phase == PHASE_BALLOON_FLYING)
	{
		if (app != nullptr)
			app->PlaySample(Vorla::SOUND_BALLOON_POP);
		phase = PHASE_BALLOON_POPPING;
		PlayRiriraReanim("anim_pop", ReanimLoopType::OnceAndHold, 20, 24.0f);
	}
	// The row is tested against the grid before it indexes planeRowKind. Over water the zombie is
	// removed and its loot dropped by a separate call, since DieNoLoot gives none; elsewhere it
	// falls to the ground.
	if (board != nullptr && row >= 0 && row < MAX_GRID_SIZE_Y && board->planeRowKind[row] == ROW_WATER)
	{
		DieNoLoot();
		DropLoot();
	}
	else
		heightState = HEIGHT_FALLING;
}

// Returns what is left of the hit after the shield. It flashes on its own counter, so the body
// does not light up for a blocked hit.
int Ririra::TakeShieldDamage(int theDamage, unsigned int theDamageFlags)
{
	if ((theDamageFlags & DAMAGE_NO_FLASH) == 0)
	{
		shieldHitFlashCounter = 25;
		hitFlashCounter = std::max(hitFlashCounter, 0);
		// A hit that also goes through to the body gives neither recoil nor the shield sound.
		if ((theDamageFlags & DAMAGE_HITS_SHIELD_AND_BODY) == 0)
		{
			shieldRecoilCounter = 12;
			if (shieldType == SHIELD_DOOR || shieldType == SHIELD_LADDER)
				Foley(this, FOLEY_SHIELDHIT);
		}
	}
	// Health is set to 0 before DropShield, which needs shieldType still set to choose the object
	// to throw. A shield with 100 left hit for 130 is lost and returns 30.
	if (theDamage >= shieldHealth)
	{
		const int aLeft = theDamage - shieldHealth;
		shieldHealth = 0;
		DropShield(theDamageFlags);
		return aLeft;
	}
	const int aBefore = GetShieldDamageIndex();
	shieldHealth -= theDamage;
	const int anAfter = GetShieldDamageIndex();
	// The look is compared before and after the hit, so the image is set just when a threshold is
	// crossed. Going straight from 0 to 2 picks the worst picture at once.
	if (aBefore != anAfter && anAfter > 0)
	{
		Reanimation* aBody = BodyOf(this);
		const bool aWorse = anAfter == 2;
		if (shieldType == SHIELD_DOOR)
			SetImage(aBody, "anim_screendoor",
				aWorse ? Vorla::IMAGE_REANIM_RIRIRA_SCREENDOOR3 : Vorla::IMAGE_REANIM_RIRIRA_SCREENDOOR2);
		else if (shieldType == SHIELD_NEWSPAPER)
			SetImage(aBody, "Ririra_paper_paper",
				aWorse ? Vorla::IMAGE_REANIM_RIRIRA_PAPER_PAPER3 : Vorla::IMAGE_REANIM_RIRIRA_PAPER_PAPER2);
		else if (shieldType == SHIELD_LADDER)
			SetImage(aBody, "Ririra_ladder_1",
				aWorse ? Vorla::IMAGE_REANIM_RIRIRA_LADDER_1_DAMAGE2 : Vorla::IMAGE_REANIM_RIRIRA_LADDER_1_DAMAGE1);
	}
	return 0;
}

int Ririra::TakeHelmDamage(int theDamage, unsigned int theDamageFlags)
{
	if ((theDamageFlags & DAMAGE_NO_FLASH) == 0)
		hitFlashCounter = 25;
	const int aBefore = GetHelmDamageIndex();
	// Taking no more than the helm has keeps its health from going below 0, which the test for 0
	// further down relies on.
	const int aTaken = std::min(theDamage, helmHealth);
	helmHealth -= aTaken;
	// The chill is applied here as well because a helm that absorbs the whole hit keeps it from
	// reaching TakeBodyDamage.
	if ((theDamageFlags & DAMAGE_CHILLS) != 0 && CanBeChilled())
	{
		// Sounds on the first chill alone; later hits renew the time quietly.
		if (chillCounter == 0)
			Foley(this, FOLEY_FROZEN);
		// Renews to 1000 but does not shorten a longer chill.
		chillCounter = std::max(chillCounter, 1000);
		UpdateAnimSpeed();
	}
	if (helmHealth == 0)
	{
		DropHelm(theDamageFlags);
		return theDamage - aTaken;
	}
	const int anAfter = GetHelmDamageIndex();
	// No new look to show, so the rest of the hit goes straight back to TakeDamage.
	if (aBefore == anAfter || anAfter == 0)
		return theDamage - aTaken;
	const bool aWorse = anAfter == 2;
	Reanimation* aBody = BodyOf(this);
	switch (helmType)
	{
	case HELM_CONE:
		SetImage(aBody, "anim_cone", aWorse ? Vorla::IMAGE_REANIM_RIRIRA_CONE3 : Vorla::IMAGE_REANIM_RIRIRA_CONE2);
		break;
	case HELM_BUCKET:
		SetImage(aBody, "anim_bucket", aWorse ? Vorla::IMAGE_REANIM_RIRIRA_BUCKET3 : Vorla::IMAGE_REANIM_RIRIRA_BUCKET2);
		break;
	case HELM_FOOTBALL:
		SetImage(aBody, "ririra_football_helmet",
			aWorse ? Vorla::IMAGE_REANIM_RIRIRA_FOOTBALL_HELMET3 : Vorla::IMAGE_REANIM_RIRIRA_FOOTBALL_HELMET2);
		break;
	case HELM_DIGGER:
		SetImage(aBody, "Ririra_digger_hardhat",
			aWorse ? Vorla::IMAGE_REANIM_RIRIRA_DIGGER_HARDHAT3 : Vorla::IMAGE_REANIM_RIRIRA_DIGGER_HARDHAT2);
		break;
	case HELM_WALL_NUT:
		// The nut helms are drawn by the separate head animation, not by a track of the body, so
		// their cracks go there.
		SetImage(ReanimOf(this, specialHeadReanimId), "anim_face",
			aWorse ? Vorla::IMAGE_REANIM_WALLNUT_CRACKED2 : Vorla::IMAGE_REANIM_WALLNUT_CRACKED1);
		break;
	case HELM_TALL_NUT:
		SetImage(ReanimOf(this, specialHeadReanimId), "anim_idle",
			aWorse ? Vorla::IMAGE_REANIM_TALLNUT_CRACKED2 : Vorla::IMAGE_REANIM_TALLNUT_CRACKED1);
		break;
	default:
		break;
	}
	return theDamage - aTaken;
}

namespace
{
// The boss's wear and the explosion when its body crosses below a tenth.
void BossBodyDamage(Ririra* theBoss, int theDamage, unsigned int theDamageFlags)
{
	// Both the look and the health are noted before the subtraction, as the steps below react to
	// crossing a threshold rather than to being under it.
	const int aBefore = theBoss->GetBodyDamageIndex();
	const int aHealthBefore = theBoss->bodyHealth;
	theBoss->bodyHealth -= theDamage;
	if ((theDamageFlags & DAMAGE_NO_FLASH) == 0)
		Foley(theBoss, FOLEY_SHIELDHIT);
	const int anAfter = theBoss->GetBodyDamageIndex();
	Reanimation* aBody = BodyOf(theBoss);
	if (aBefore != anAfter && anAfter == 1)
	{
		SetImage(aBody, "Boss_head", Vorla::IMAGE_REANIM_RIRIRA_BOSS_HEAD_DAMAGE1);
		SetImage(aBody, "Boss_jaw", Vorla::IMAGE_REANIM_RIRIRA_BOSS_JAW_DAMAGE1);
		SetImage(aBody, "Boss_outerarm_hand", Vorla::IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_HAND_DAMAGE1);
		SetImage(aBody, "Boss_outerarm_thumb2", Vorla::IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_THUMB_DAMAGE1);
		SetImage(aBody, "Boss_innerleg_foot", Vorla::IMAGE_REANIM_RIRIRA_BOSS_FOOT_DAMAGE1);
	}
	else if (aBefore != anAfter && anAfter == 2)
	{
		SetImage(aBody, "Boss_head", Vorla::IMAGE_REANIM_RIRIRA_BOSS_HEAD_DAMAGE2);
		SetImage(aBody, "Boss_jaw", Vorla::IMAGE_REANIM_RIRIRA_BOSS_JAW_DAMAGE2);
		SetImage(aBody, "Boss_outerarm_hand", Vorla::IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_HAND_DAMAGE2);
		SetImage(aBody, "Boss_outerarm_thumb2", Vorla::IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_THUMB_DAMAGE2);
		SetImage(aBody, "Boss_outerleg_foot", Vorla::IMAGE_REANIM_RIRIRA_BOSS_FOOT_DAMAGE2);
		// The second look also starts the smoke, and the crossing of a tenth below asks for it
		// again.
		theBoss->ApplyBossSmokeParticles(true);
	}
	const int aTenth = theBoss->bodyMaxHealth / 10;
	// With a maximum of 1000 the limit is 100: going from 110 to 90 explodes, going on from 90 to
	// 70 does not.
	if (aHealthBefore >= aTenth && theBoss->bodyHealth < aTenth)
	{
		if (theBoss->app != nullptr)
			theBoss->app->AddTarvParticle(770.0f, 260.0f, Board::MakeRenderOrder(RENDER_LAYER_TOP, 0, 0),
				ParticleEffect::BossExplosion);
		Foley(theBoss, FOLEY_EXPLOSION2);
		theBoss->ApplyBossSmokeParticles(true);
	}
	// Damage alone does not bring the boss below 1 here, and TakeBodyDamage returns before its
	// shared death step for this kind.
	if (theBoss->bodyHealth <= 0)
		theBoss->bodyHealth = 1;
}

// Smoke attached to a vehicle at (theDX, theDY) unless it is gone or its attachment is full.
void AddVehicleSmoke(Ririra* theRirira, int theDX, int theDY)
{
	if (theRirira->dead || IsFullOfAttachments(theRirira->attachmentId) || theRirira->app == nullptr)
		return;
	TarvParticleSystem* aSmoke = theRirira->app->AddTarvParticle(
		theRirira->posX + theDX, theRirira->posY + theDY, 0, ParticleEffect::ZamboniSmoke);
	// The same offset is used to create and to attach the smoke, so it keeps its place on the
	// moving vehicle.
	if (aSmoke != nullptr)
		AttachParticle(theRirira->attachmentId, aSmoke, static_cast<float>(theDX), static_cast<float>(theDY));
}

// The zomboni's wear; false when the zomboni lives on and the death step is skipped.
bool ZamboniBodyDamage(Ririra* theRirira, int theBefore, unsigned int theDamageFlags)
{
	Reanimation* aBody = BodyOf(theRirira);
	if ((theDamageFlags & DAMAGE_NO_FLASH) == 0)
		Foley(theRirira, FOLEY_SHIELDHIT);
	// This flag wrecks the vehicle at once however much health is left. The damaged pictures are
	// set first, so the wreck shows them.
	if ((theDamageFlags & DAMAGE_WRECKS_VEHICLE) != 0)
	{
		SetImage(aBody, "Ririra_zamboni_1", Vorla::IMAGE_REANIM_RIRIRA_ZAMBONI_1_DAMAGE2);
		SetImage(aBody, "Ririra_zamboni_2", Vorla::IMAGE_REANIM_RIRIRA_ZAMBONI_2_DAMAGE2);
		theRirira->ZamboniDeath(theDamageFlags);
		return true;
	}
	if (theRirira->bodyHealth <= 0)
	{
		theRirira->ZamboniDeath(theDamageFlags);
		return true;
	}
	// The caller's theBefore was read before the health fell; comparing it with the present look
	// limits the changes below to the hit that crosses a threshold.
	const int anAfter = theRirira->GetBodyDamageIndex();
	if (anAfter != theBefore && anAfter == 1)
	{
		SetImage(aBody, "Ririra_zamboni_1", Vorla::IMAGE_REANIM_RIRIRA_ZAMBONI_1_DAMAGE1);
		SetImage(aBody, "Ririra_zamboni_2", Vorla::IMAGE_REANIM_RIRIRA_ZAMBONI_2_DAMAGE1);
	}
	else if (anAfter != theBefore && anAfter == 2)
	{
		SetImage(aBody, "Ririra_zamboni_1", Vorla::IMAGE_REANIM_RIRIRA_ZAMBONI_1_DAMAGE2);
		SetImage(aBody, "Ririra_zamboni_2", Vorla::IMAGE_REANIM_RIRIRA_ZAMBONI_2_DAMAGE2);
		// Smoke belongs to the last look, below a third of the health.
		AddVehicleSmoke(theRirira, 27, 72);
	}
	// True for a zomboni already dying lets TakeBodyDamage go on to its death step.
	return theRirira->phase == PHASE_RIRIRA_DYING;
}

void CatapultBodyDamage(Ririra* theRirira, int theBefore, unsigned int theDamageFlags)
{
	Reanimation* aBody = BodyOf(theRirira);
	// Being wrecked and running out of health end the same way, and the return skips the wear
	// below.
	if ((theDamageFlags & DAMAGE_WRECKS_VEHICLE) != 0 || theRirira->bodyHealth <= 0)
	{
		SetImage(aBody, "Ririra_catapult_siding", Vorla::IMAGE_REANIM_RIRIRA_CATAPULT_SIDING_DAMAGE);
		theRirira->CatapultDeath(theDamageFlags);
		return;
	}
	const int anAfter = theRirira->GetBodyDamageIndex();
	// One damaged picture serves both looks, so a jump from 0 to 2 needs no case of its own; the
	// second look adds smoke.
	if (anAfter != theBefore && anAfter >= 1)
	{
		SetImage(aBody, "Ririra_catapult_siding", Vorla::IMAGE_REANIM_RIRIRA_CATAPULT_SIDING_DAMAGE);
		if (anAfter == 2)
			AddVehicleSmoke(theRirira, 47, 77);
	}
}

void GargantuarBodyDamage(Ririra* theRirira, int theBefore)
{
	const int anAfter = theRirira->GetBodyDamageIndex();
	if (anAfter == theBefore || anAfter == 0)
		return;
	Reanimation* aBody = BodyOf(theRirira);
	// Shared by both worn looks, and set again at the second so that a jump from 0 to 2 does not
	// miss it.
	SetImage(aBody, "Ririra_gargantuar_outerarm_lower", Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_OUTERARM_LOWER2);
	if (anAfter == 1)
	{
		SetImage(aBody, "Ririra_gargantua_body1", Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_BODY1_2);
		return;
	}
	SetImage(aBody, "Ririra_gargantua_body1", Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_BODY1_3);
	SetImage(aBody, "Ririra_gargantuar_outerleg_foot", Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_FOOT2);
	// The red-eyed kind needs its own worn head, or the picture would lose the eyes chosen in
	// SetUpGargantuar.
	SetImage(aBody, "anim_head1",
		theRirira->ririraType == REDEYED_GARGANTUAR ? Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD2_REDEYE
													: Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD2);
}
} // namespace

// Last of the pools. The kind chooses how the wear shows: vehicles and gargantuars swap pictures,
// while others lose an arm and then the head. The death step at the end is shared, except for the
// boss and a zomboni that lives on.
void Ririra::TakeBodyDamage(int theDamage, unsigned int theDamageFlags)
{
	if ((theDamageFlags & DAMAGE_NO_FLASH) == 0)
		hitFlashCounter = 25;
	if ((theDamageFlags & DAMAGE_CHILLS) != 0)
		ApplyChill(false);
	if (ririraType == BOSS)
	{
		BossBodyDamage(this, theDamage, theDamageFlags);
		return;
	}
	// Must be read before the subtraction, or the kind's own step could not tell that a threshold
	// was crossed.
	const int aBefore = GetBodyDamageIndex();
	bodyHealth -= theDamage;
	switch (ririraType)
	{
	case ZOMBONI:
		if (!ZamboniBodyDamage(this, aBefore, theDamageFlags))
			return;
		break;
	case CATAPULT_RIRIRA:
		CatapultBodyDamage(this, aBefore, theDamageFlags);
		break;
	case GARGANTUAR:
	case REDEYED_GARGANTUAR:
		GargantuarBodyDamage(this, aBefore);
		break;
	default:
		UpdateDamageStates(theDamageFlags);
		break;
	}
	if (bodyHealth <= 0)
	{
		bodyHealth = 0;
		// The steps above may have begun the death already, for example when the head came off;
		// this keeps the animation from starting again.
		if (!InPhases(phase, PHASE_RIRIRA_DYING, PHASE_RIRIRA_MOWERED))
			PlayDeathAnim(theDamageFlags);
		DropLoot();
	}
}

// With a maximum of 270 the arm goes below 180 and the head below 90. A hit that leaves 50 takes
// both at once; one that leaves 0 takes the head but not the arm.
void Ririra::UpdateDamageStates(unsigned int theDamageFlags)
{
	if (!CanLoseBodyParts())
		return;
	if (hasArm && bodyHealth > 0 && bodyHealth < (2 * bodyMaxHealth) / 3)
		DropArm(theDamageFlags);
	if (hasHead && bodyHealth < bodyMaxHealth / 3)
	{
		DropHead(theDamageFlags);
		DropLoot();
		StopRiriraSound();
		// Once the level's award has dropped, a headless zombie dies at once instead of walking
		// on.
		if (board != nullptr && board->HasLevelAwardDropped() && !InPhases(phase, PHASE_RIRIRA_DYING, PHASE_RIRIRA_MOWERED))
			PlayDeathAnim(theDamageFlags);
		// A swimming snorkel zombie that loses its head is removed straight away.
		if (phase == PHASE_SNORKEL_SWIMMING)
			DieNoLoot();
	}
}

int Ririra::GetHelmDamageIndex()
{
	return DamageIndex(helmHealth, helmMaxHealth);
}

int Ririra::GetShieldDamageIndex()
{
	return DamageIndex(shieldHealth, shieldMaxHealth);
}

int Ririra::GetBodyDamageIndex()
{
	// The boss wears at other limits than the rest: with a maximum of 1000, below 800 shows look 1
	// and below 500 look 2.
	if (ririraType == BOSS)
	{
		if (bodyHealth < bodyMaxHealth / 2)
			return 2;
		if (bodyHealth < (4 * bodyMaxHealth) / 5)
			return 1;
		return 0;
	}
	return DamageIndex(bodyHealth, bodyMaxHealth);
}

// Asked by both the wear code and the drop methods, so a direct call to DropArm or DropHead keeps
// the same limits.
bool Ririra::CanLoseBodyParts()
{
	if (NeverBitesOrLosesParts(ririraType))
		return false;
	if (heightState == HEIGHT_AQUARIUM_SWIMMING)
		return false;
	// A zombie at its balloon keeps its parts until the pop has ended and it walks.
	if (phase == PHASE_BALLOON_FLYING || phase == PHASE_BALLOON_POPPING)
		return false;
	// A bobsled rider still tied to a leader or a first follower keeps its parts.
	if (ririraType == RIRIRA_BOBSLED_TEAM && (relatedRiriraId != 0 || followerRiriraIds[0] != 0))
		return false;
	return true;
}

// ---- Losing parts ----

void Ririra::DropArm(unsigned int theDamageFlags)
{
	// A door or newspaper has its own arm tracks on show, so the arm stays while the shield is
	// held.
	if (!CanLoseBodyParts() || !hasArm || shieldType == SHIELD_DOOR || shieldType == SHIELD_NEWSPAPER)
		return;
	if (phase == PHASE_NEWSPAPER_READING || InPhases(phase, PHASE_DOLPHIN_WALKING, PHASE_DOLPHIN_JUMPING) ||
		phase == PHASE_SNORKEL_INTO_POOL)
		return;
	// Set before the look changes and also read by ShowDoorArms, which keeps the lost arm hidden
	// when a door goes later.
	hasArm = false;
	SetupReanimForLostArm(theDamageFlags);
	Foley(this, FOLEY_LIMBS_POP);
}

// Changes the body first and throws the arm second, so the early return leaves a correct armless
// zombie with no flying part.
void Ririra::SetupReanimForLostArm(unsigned int theDamageFlags)
{
	const LostArmRow& aRow = LostArmRowOf(ririraType);
	if (aRow.byPrefix)
	{
		// Render group -1 hides a track.
		ReanimShowPrefix(aRow.hidden1, -1);
		ReanimShowPrefix(aRow.hidden2, -1);
	}
	else
	{
		ReanimShowTrack(aRow.hidden1, -1);
		ReanimShowTrack(aRow.hidden2, -1);
	}
	Reanimation* aBody = BodyOf(this);
	SetImage(aBody, aRow.stumpTrack, *aRow.stumpImage);
	// The flag is an animation of its own, found through specialHeadReanimId, so its torn picture
	// is set there and not on the body.
	if (ririraType == FLAG_RIRIRA)
		SetImage(ReanimOf(this, specialHeadReanimId), "Ririra_flag", Vorla::IMAGE_REANIM_RIRIRA_FLAG3);
	else if (ririraType == POGO_RIRIRA)
	{
		SetImage(aBody, "Ririra_pogo_stickhands", Vorla::IMAGE_REANIM_RIRIRA_POGO_STICKHANDS2);
		SetImage(aBody, "Ririra_pogo_stick", Vorla::IMAGE_REANIM_RIRIRA_POGO_STICKDAMAGE2);
		SetImage(aBody, "Ririra_pogo_stick2", Vorla::IMAGE_REANIM_RIRIRA_POGO_STICK2DAMAGE2);
	}
	// In the pool or with the no-fly-off flag the arm just vanishes.
	if (inPool || (theDamageFlags & DAMAGE_NO_FLY_OFF) != 0)
		return;
	float aX, aY;
	TrackPosition(this, aRow.positionTrack, aX, aY);
	TarvParticleSystem* anArm = ThrowPart(this, aX, aY,
		phase == PHASE_RIRIRA_MOWERED ? ParticleEffect::MoweredRiriraArm : ParticleEffect::RiriraArm);
	if (anArm != nullptr && aRow.partImage != nullptr)
		anArm->OverrideImage(nullptr, *aRow.partImage);
}

namespace
{
// Null stands for the effect's own head picture, so kinds with no entry need no image.
Vorla::Image* ThrownHeadImage(Ririra* theRirira)
{
	switch (theRirira->ririraType)
	{
	case POLE_VAULTING_RIRIRA: return Vorla::IMAGE_RIRIRAPOLEVAULTERHEAD;
	case FOOTBALL_RIRIRA: return Vorla::IMAGE_RIRIRAFOOTBALLHEAD;
	case DANCING_RIRIRA: return Vorla::IMAGE_RIRIRADANCERHEAD;
	case BACKUP_DANCER: return Vorla::IMAGE_RIRIRABACKUPDANCERHEAD;
	case SNORKEL_RIRIRA: return Vorla::IMAGE_REANIM_RIRIRA_SNORKLE_HEAD;
	case RIRIRA_BOBSLED_TEAM: return Vorla::IMAGE_RIRIRABOBSLEDHEAD;
	case DOLPHIN_RIDER_RIRIRA: return Vorla::IMAGE_RIRIRADOLPHINRIDERHEAD;
	case DIGGER_RIRIRA: return Vorla::IMAGE_RIRIRADIGGERHEAD;
	case RIRIRA_YETI: return Vorla::IMAGE_RIRIRAYETIHEAD;
	case LADDER_RIRIRA: return Vorla::IMAGE_RIRIRALADDERHEAD;
	case IMP: return Vorla::IMAGE_RIRIRAIMPHEAD;
	default: return nullptr;
	}
}

// The hidden looks thrown with the head: facial hair, space-age glasses, the candy burst.
void ThrowHiddenLooks(Ririra* theRirira, float theX, float theY)
{
	Board* aBoard = theRirira->board;
	Reanimation* aBody = BodyOf(theRirira);
	if (aBoard == nullptr)
		return;
	if (aBoard->facialHairMode && aBody != nullptr && aBody->TrackExists("Ririra_facialhair"))
	{
		// The hair this zombie wears is handed to the flying part, so the two match.
		Vorla::Image* aHair = aBody->GetImageOverride("Ririra_facialhair");
		theRirira->ReanimShowTrack("Ririra_facialhair", -1);
		TarvParticleSystem* aPart = ThrowPart(theRirira, theX, theY, ParticleEffect::RiriraFacialHair);
		if (aPart != nullptr)
			aPart->OverrideImage(nullptr, aHair);
	}
	if (aBoard->spaceAgeMode && aBody != nullptr)
	{
		Vorla::Image* aHead = aBody->GetImageOverride("anim_head1");
		Vorla::Image* const kGlasses[] = { Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES1,
			Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES2, Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES3,
			Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES4 };
		for (int i = 0; i < 4; i++)
		{
			// The head's picture tells which glasses are worn, and its place in the list is the
			// frame to throw: the third picture gives frame 2. A head without glasses matches
			// nothing.
			if (aHead == nullptr || aHead != kGlasses[i])
				continue;
			TarvParticleSystem* aPart = ThrowPart(theRirira, theX, theY, ParticleEffect::RiriraSpaceAgeGlasses);
			if (aPart != nullptr)
				aPart->OverrideFrame(nullptr, i);
			break;
		}
	}
	if (aBoard->candyBurstMode && theRirira->phase != PHASE_RIRIRA_MOWERED)
		ThrowPart(theRirira, theX, theY, ParticleEffect::CandyBurst);
}
} // namespace

// Takes the head off, hides its tracks, then picks a flying effect by state and kind. Flag, pole
// and pogo stick go with it.
void Ririra::DropHead(unsigned int theDamageFlags)
{
	if (!CanLoseBodyParts() || !hasHead)
		return;
	// The butter goes with the head, and the speed is worked out again so that the body moves on.
	if (butterCounter > 0)
	{
		butterCounter = 0;
		UpdateAnimSpeed();
	}
	// Cleared before the rest, so a further call returns at the test above.
	hasHead = false;
	SetupReanimForLostHead();
	if ((theDamageFlags & DAMAGE_NO_FLY_OFF) != 0)
		return;
	// Relies on the plant-headed kinds standing together in the enum. Their head is a separate
	// animation, which is ended and its id cleared, and no head flies.
	if (ririraType >= PEASHOOTER_HEAD_RIRIRA && ririraType <= TALL_NUT_HEAD_RIRIRA)
	{
		if (Reanimation* aHead = ReanimOf(this, specialHeadReanimId))
			aHead->ReanimationDie();
		specialHeadReanimId = 0;
		return;
	}
	float aX, aY;
	TrackPosition(this, "anim_head1", aX, aY);
	// Being mowered is tested before being in the pool. The kinds below replace this choice with
	// their own effect, whichever it was.
	ParticleEffect anEffect = phase == PHASE_RIRIRA_MOWERED ? ParticleEffect::MoweredRiriraHead
		: inPool											 ? ParticleEffect::RiriraHeadPool
															 : ParticleEffect::RiriraHead;
	if (ririraType == FLAG_RIRIRA && hasObject)
		DropFlag();
	else if (ririraType == POLE_VAULTING_RIRIRA)
		DropPole();
	else if (ririraType == NEWSPAPER_RIRIRA)
		anEffect = ParticleEffect::RiriraNewspaperHead;
	else if (ririraType == BALLOON_RIRIRA)
	{
		// The propeller hat is on its own tracks, which SetupReanimForLostHead does not cover.
		ReanimShowPrefix("anim_hat", -1);
		ReanimShowPrefix("hat", -1);
		anEffect = ParticleEffect::RiriraBalloonHead;
	}
	else if (ririraType == POGO_RIRIRA)
	{
		// The stick breaks here if the zombie still has it.
		if (hasObject)
			PogoBreak(theDamageFlags);
		anEffect = ParticleEffect::RiriraPogoHead;
	}
	if (ririraType == DANCING_RIRIRA)
	{
		ReanimShowTrack("Ririra_disco_chops", -1);
		ReanimShowTrack("Ririra_disco_glasses", -1);
	}
	else if (ririraType == BACKUP_DANCER)
	{
		ReanimShowTrack("Ririra_disco_chops", -1);
		ReanimShowTrack("Ririra_backup_stash", -1);
	}
	// The dancer's head is drawn one step behind its body, the others' one step in front.
	TarvParticleSystem* aHead = ThrowPart(this, aX, aY, anEffect, ririraType == DANCING_RIRIRA ? -1 : 1);
	if (aHead != nullptr && ThrownHeadImage(this) != nullptr)
		aHead->OverrideImage(nullptr, ThrownHeadImage(this));
	ThrowHiddenLooks(this, aX, aY);
	Foley(this, FOLEY_LIMBS_POP);
}

void Ririra::SetupReanimForLostHead()
{
	ReanimShowPrefix("anim_head", -1);
	ReanimShowPrefix("anim_hair", -1);
	ReanimShowPrefix("anim_tongue", -1);
}

// Hides the helm and throws it. The nut helms have no track here, so for them nothing is hidden or
// thrown.
void Ririra::DropHelm(unsigned int theDamageFlags)
{
	if (helmType == HELM_NONE)
		return;
	const char* aTrack = nullptr;
	// The cone's effect is the starting value; it is used just when the switch also finds a track.
	ParticleEffect anEffect = ParticleEffect::RiriraTrafficCone;
	switch (helmType)
	{
	case HELM_CONE: aTrack = "anim_cone"; break;
	case HELM_BUCKET: aTrack = "anim_bucket"; anEffect = ParticleEffect::RiriraPail; break;
	case HELM_FOOTBALL: aTrack = "ririra_football_helmet"; anEffect = ParticleEffect::RiriraHelmet; break;
	case HELM_DIGGER: aTrack = "Ririra_digger_hardhat"; anEffect = ParticleEffect::RiriraHeadLight; break;
	default: break;
	}
	if (helmType == HELM_DIGGER)
		ReanimShowTrack(aTrack, -1);
	else if (aTrack != nullptr)
	{
		ReanimShowPrefix(aTrack, -1);
		// The hair was covered by the helm and is shown again, render group 0 being the plain one.
		// The digger above goes without this step.
		ReanimShowPrefix("anim_hair", 0);
	}
	if (aTrack != nullptr && (theDamageFlags & DAMAGE_NO_FLY_OFF) == 0)
	{
		float aX, aY;
		TrackPosition(this, aTrack, aX, aY);
		TarvParticleSystem* aPart = app != nullptr ? app->AddTarvParticle(aX, aY, renderOrder + 1, anEffect) : nullptr;
		OverrideParticleScale(aPart);
	}
	// The bobsled is the team's helm, so running out of it crashes the sled unless parts may not
	// fly off.
	if (helmType == HELM_BOBSLED && (theDamageFlags & DAMAGE_NO_FLY_OFF) == 0)
		BobsledCrash();
	// Cleared last, because the tests above still read the type. From now on TakeDamage sends hits
	// past the helm.
	helmType = HELM_NONE;
}

// Throws the shield and leaves the zombie in its bare state. The position is read before
// DetachShield changes the tracks.
void Ririra::DropShield(unsigned int theDamageFlags)
{
	if (shieldType == SHIELD_NONE)
		return;
	const bool aFly = (theDamageFlags & DAMAGE_NO_FLY_OFF) == 0;
	float aX, aY;
	if (shieldType == SHIELD_DOOR)
	{
		TrackPosition(this, "anim_screendoor", aX, aY);
		DetachShield();
		if (aFly)
			OverrideParticleScale(app != nullptr ? app->AddTarvParticle(aX, aY, renderOrder + 1, ParticleEffect::RiriraDoor) : nullptr);
	}
	else if (shieldType == SHIELD_NEWSPAPER)
	{
		TrackPosition(this, "Ririra_paper_paper", aX, aY);
		// The gasp animation must not start over a meal, so eating and the disgusted face are
		// ended first.
		if (isEating)
			StopEating();
		if (yuckyFace)
		{
			ShowYuckyFace(false);
			yuckyFace = false;
			yuckyFaceCounter = 0;
		}
		// DetachShield leaves the phase alone for a newspaper, so the gasp set here lasts.
		phase = PHASE_NEWSPAPER_GASPING;
		PlayRiriraReanim("anim_gasp", ReanimLoopType::OnceAndHold, 10, 8.0f);
		DetachShield();
		if (aFly)
		{
			OverrideParticleScale(
				app != nullptr ? app->AddTarvParticle(aX, aY, renderOrder + 1, ParticleEffect::RiriraNewspaper) : nullptr);
			// The rip and the surprise mark belong to hits on the paper itself; damage that passes
			// round shields leaves them out.
			if ((theDamageFlags & DAMAGE_BYPASSES_SHIELD) == 0)
			{
				Foley(this, FOLEY_NEWSPAPER_RIP);
				if (!dead)
					AddAttachedReanim(-11, 0, ReanimationType::Ririra_surprise);
			}
		}
	}
	else if (shieldType == SHIELD_LADDER)
	{
		DetachShield();
		// The ladder starts from a fixed offset to the zombie, where door and newspaper use their
		// track's position.
		if (aFly && app != nullptr)
			OverrideParticleScale(app->AddTarvParticle(posX + 31.0f, posY + 80.0f, renderOrder + 1, ParticleEffect::RiriraLadder));
	}
	shieldType = SHIELD_NONE;
}

// Shows the held object and the arm that holds it, the object in render group 1 and the arm track
// in group 3. shieldType must be set before the call; with none set nothing changes.
void Ririra::AttachShield()
{
	const char* aShieldTrack = nullptr;
	if (shieldType == SHIELD_DOOR)
	{
		ShowDoorArms(true);
		ReanimShowTrack("Ririra_outerarm_screendoor", 3);
		aShieldTrack = "anim_screendoor";
	}
	else if (shieldType == SHIELD_NEWSPAPER)
	{
		ReanimShowTrack("Ririra_paper_hands", 3);
		aShieldTrack = "Ririra_paper_paper";
	}
	else if (shieldType == SHIELD_LADDER)
	{
		ReanimShowTrack("Ririra_outerarm", 3);
		aShieldTrack = "Ririra_ladder_1";
	}
	if (aShieldTrack != nullptr)
		ReanimShowTrack(aShieldTrack, 1);
}

// Puts the arms back to plain and clears the shield without throwing anything. DropShield adds the
// flying part; UpdateLadder calls this alone, since its ladder now stands on the cell.
void Ririra::DetachShield()
{
	if (shieldType == SHIELD_DOOR)
		ShowDoorArms(false);
	else if (shieldType == SHIELD_NEWSPAPER)
		ReanimShowTrack("Ririra_paper_hands", 0);
	else if (shieldType == SHIELD_LADDER)
	{
		ReanimShowTrack("Ririra_outerarm", 0);
		// Leaves the ladder phases, so UpdateLadder does not try to place a ladder that is gone.
		phase = PHASE_RIRIRA_NORMAL;
		// A zombie that was eating goes on with the plain bite at the rate it had; otherwise it
		// starts the plain walk.
		if (isEating)
		{
			if (Reanimation* aBody = BodyOf(this))
				aBody->PlayReanim("anim_eat", ReanimLoopType::Loop, 20, aBody->animRate);
			UpdateAnimSpeed();
		}
		else
			StartWalkAnim(0);
	}
	shieldType = SHIELD_NONE;
	shieldHealth = 0;
}

void Ririra::ShowDoorArms(bool theShow)
{
	SetupDoorArms(BodyOf(this), theShow);
	// SetupDoorArms(false) shows the whole plain arm again, so a zombie that lost it must have
	// hand and forearm hidden once more.
	if (!hasArm)
	{
		ReanimShowPrefix("Ririra_outerarm_lower", -1);
		ReanimShowPrefix("Ririra_outerarm_hand", -1);
	}
}

// Swaps two sets of arm tracks, so that one is in group 0 and the other hidden at -1. It works on
// the animation passed in and reads nothing of the zombie.
void Ririra::SetupDoorArms(Reanimation* theReanim, bool theShow)
{
	if (theReanim == nullptr)
		return;
	const int aPlain = theShow ? -1 : 0;
	const int aDoor = theShow ? 0 : -1;
	theReanim->AssignRenderGroupToPrefix("Ririra_outerarm_hand", aPlain);
	theReanim->AssignRenderGroupToPrefix("Ririra_outerarm_lower", aPlain);
	theReanim->AssignRenderGroupToPrefix("Ririra_outerarm_upper", aPlain);
	theReanim->AssignRenderGroupToPrefix("anim_innerarm", aPlain);
	theReanim->AssignRenderGroupToPrefix("Ririra_outerarm_screendoor", aDoor);
	theReanim->AssignRenderGroupToPrefix("Ririra_innerarm_screendoor", aDoor);
	theReanim->AssignRenderGroupToPrefix("Ririra_innerarm_screendoor_hand", aDoor);
}

void Ririra::DropFlag()
{
	if (ririraType != FLAG_RIRIRA || !hasObject)
		return;
	float aX, aY;
	// Read before the flag's animation is ended and the hand track hidden.
	TrackPosition(this, "Ririra_flaghand", aX, aY);
	if (Reanimation* aFlag = ReanimOf(this, specialHeadReanimId))
		aFlag->ReanimationDie();
	// The same id serves plant heads and nut helms on other kinds; clearing it keeps later code
	// from reaching the ended flag.
	specialHeadReanimId = 0;
	ReanimShowPrefix("anim_innerarm", 0);
	ReanimShowTrack("Ririra_flaghand", -1);
	ReanimShowTrack("Ririra_innerarm_screendoor", -1);
	// Makes a second call return at the top, so one flag is thrown per zombie.
	hasObject = false;
	ThrowPart(this, aX + 6.0f, aY - 45.0f, ParticleEffect::RiriraFlag);
}

// Just hides the pole and the arm that held it, with no flying part, so calling it again changes
// nothing.
void Ririra::DropPole()
{
	ReanimShowPrefix("Ririra_polevaulter_innerarm", -1);
	ReanimShowPrefix("Ririra_polevaulter_innerhand", -1);
	ReanimShowPrefix("Ririra_polevaulter_pole", -1);
}
