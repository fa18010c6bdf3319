// Small lookups shared by the zombie's concern files (game/Ririra*.cpp): its body and head
// reanimations by id (and their removal), its foley, the two questions its phases ask of the
// body's animation, and the kinds' set-up functions with what they share.
// Each answers safely without an application or an effect system, as previews and tests run.
#pragma once
#include "effects/Reanimator.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"

struct GhoulmaskRecord;

namespace RiriraKit
{

// Whether thePhase lies in theFirst..theLast, the way a kind's phases are numbered in runs.
inline bool InPhases(RiriraPhase thePhase, int theFirst, int theLast)
{
	return thePhase >= theFirst && thePhase <= theLast;
}

// Whether a zombie swimming in the aquarium heads right: its heading less than a quarter turn
// from 0.
inline bool IsAquariumHeadingRight(const Ririra* theRirira)
{
	if (theRirira->heightState != HEIGHT_AQUARIUM_SWIMMING)
		return false;
	return theRirira->velZ < Vorla::kPiF / 2.0f || theRirira->velZ > 3.0f * Vorla::kPiF / 2.0f;
}

inline Reanimation* ReanimOf(Ririra* theRirira, ReanimationID theId)
{
	if (theRirira->app == nullptr || theId == 0)
		return nullptr;
	return theRirira->app->ReanimationTryToGet(theId);
}

inline Reanimation* BodyOf(Ririra* theRirira)
{
	return ReanimOf(theRirira, theRirira->bodyReanimId);
}

inline Reanimation* HeadOf(Ririra* theRirira)
{
	return ReanimOf(theRirira, theRirira->specialHeadReanimId);
}

inline void Foley(Ririra* theRirira, FoleyType theFoley)
{
	if (theRirira->app != nullptr)
		theRirira->app->PlayFoley(theFoley);
}

// Kills the reanimation in theId's slot, if any, and clears the id.
inline void KillReanim(Ririra* theRirira, ReanimationID& theId)
{
	if (Reanimation* aReanim = ReanimOf(theRirira, theId))
		aReanim->ReanimationDie();
	theId = 0;
}

// A finished animation also counts as finished when the body is gone, so no phase waits for ever.
inline bool LoopDone(Ririra* theRirira)
{
	Reanimation* aBody = BodyOf(theRirira);
	return aBody == nullptr || aBody->loopCount > 0;
}

// Whether the body's animation passes theTime in this update.
inline bool Crosses(Ririra* theRirira, float theTime)
{
	Reanimation* aBody = BodyOf(theRirira);
	return aBody != nullptr && aBody->ShouldTriggerTimedEvent(theTime);
}

// What a kind's own set-up reads and may change while a zombie is set up. The kinds' set-ups live
// beside their behaviour in the kind files (RiriraVaulters.cpp and the rest); Ririra.cpp holds the
// plain and armoured walkers' and the kind table of set-ups and update steps.
struct RiriraSetUp
{
	Ririra& ririra;
	// The body just loaded; null without an effect system.
	Reanimation* body;
	// The sled a bobsled follower joins; null for its leader.
	Ririra* parent;
	// The avatar head a flag zombie wears; null for none.
	const GhoulmaskRecord* head;
	// No wave: a preview or a street zombie of the level intro.
	bool preview;
	// A street zombie of the level intro.
	bool intro;
	// The layer and depth of the zombie's render order.
	int layer;
	int z;
	// Set when the kind gives up (a bungee without a target): the set-up stops at once.
	bool abandoned;
};

using RiriraKindSetUp = void (*)(RiriraSetUp& theSetUp);
// A kind's own step of Ririra::UpdateActions, after the height state's.
using RiriraKindUpdate = void (*)(Ririra& theRirira);

// One row of the kind table (Ririra.cpp): the kind's set-up and its update step, null for none.
struct RiriraKind
{
	RiriraType type;
	RiriraKindSetUp setUp;
	RiriraKindUpdate update;
	// The kind never bites a plant and never loses an arm or its head, whatever its phase.
	bool neverBitesOrLosesParts = false;
};

// A member update of the zombie as a kind's update step.
template <void (Ririra::*TheUpdate)()>
void KindStep(Ririra& theRirira)
{
	(theRirira.*TheUpdate)();
}

// The kind's update step; null for none or a type out of range.
RiriraKindUpdate KindUpdate(RiriraType theType);
// The kind's column of the same name in the kind table; false for a value outside the kinds.
bool NeverBitesOrLosesParts(RiriraType theType);

// A second animation playing theLayer (rate 15) attached to theTrack of the body, its offset
// transform set; the body's base pose becomes frame 0. Returns its id, 0 without one.
ReanimationID AttachLook(Ririra* theRirira, Reanimation* theBody, ReanimationType theType, const char* theLayer,
	const char* theTrack, ReanimLoopType theLoop, bool theTransform, float theX, float theY, float theAngle,
	float theScaleX, float theScaleY);

// Ririra.cpp
void SetUpPlain(RiriraSetUp& theSetUp);
void SetUpFlag(RiriraSetUp& theSetUp);
void SetUpConehead(RiriraSetUp& theSetUp);
void SetUpBuckethead(RiriraSetUp& theSetUp);
void SetUpScreenDoor(RiriraSetUp& theSetUp);
void SetUpFootball(RiriraSetUp& theSetUp);
// RiriraVaulters.cpp
void SetUpPoleVaulter(RiriraSetUp& theSetUp);
void SetUpDolphinRider(RiriraSetUp& theSetUp);
// The rider's step while a tangle kelp is not pulling it under.
void UpdateDolphinRiderAbove(Ririra& theRirira);
void SetUpPogo(RiriraSetUp& theSetUp);
// RiriraWalkers.cpp
void SetUpNewspaper(RiriraSetUp& theSetUp);
// The newspaper zombie's step while it gasps at its lost paper.
void UpdateNewspaperGasping(Ririra& theRirira);
void SetUpDancer(RiriraSetUp& theSetUp);
void SetUpBackupDancer(RiriraSetUp& theSetUp);
void SetUpJackInTheBox(RiriraSetUp& theSetUp);
void SetUpDigger(RiriraSetUp& theSetUp);
void SetUpYeti(RiriraSetUp& theSetUp);
// RiriraVehicles.cpp
void SetUpZamboni(RiriraSetUp& theSetUp);
void SetUpBobsled(RiriraSetUp& theSetUp);
void SetUpCatapult(RiriraSetUp& theSetUp);
// RiriraBungee.cpp
void SetUpBalloon(RiriraSetUp& theSetUp);
void SetUpBungee(RiriraSetUp& theSetUp);
void SetUpLadder(RiriraSetUp& theSetUp);
void SetUpGargantuar(RiriraSetUp& theSetUp);
void SetUpImp(RiriraSetUp& theSetUp);
// RiriraSwimmers.cpp: the snorkel and the plant-headed kinds.
void SetUpSnorkel(RiriraSetUp& theSetUp);
void SetUpShootingHead(RiriraSetUp& theSetUp);
void SetUpNutHead(RiriraSetUp& theSetUp);
// RiriraBoss.cpp
void SetUpBoss(RiriraSetUp& theSetUp);

} // namespace RiriraKit
