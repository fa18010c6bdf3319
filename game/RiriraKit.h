// Small lookups shared by the zombie's concern files (game/Ririra*.cpp): its body and head
// reanimations by id (and their removal), its foley, and the two questions its phases ask of the body's animation.
// Each answers safely without an application or an effect system, as previews and tests run.
#pragma once
#include "effects/Reanimator.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"

namespace RiriraKit
{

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

} // namespace RiriraKit
