// Small lookups shared by the plant's concern files (game/Plant*.cpp): its reanimations by id and
// new ones from the application's pool. Each answers safely without an application or an effect
// system, as previews, cached pictures and tests run.
#pragma once
#include "effects/Reanimator.h"
#include "game/VoveApp.h"

namespace PlantKit
{

// Null for id 0, a stale id, or no application or effect system.
inline Reanimation* TryReanim(VoveApp* theApp, ReanimationID theId)
{
	return theApp != nullptr ? theApp->ReanimationTryToGet(theId) : nullptr;
}

// A reanimation from the application's pool; null without an effect system or a free slot.
inline Reanimation* NewReanim(VoveApp* theApp, float theX, float theY, int theRenderOrder, ReanimationType theType)
{
	return theApp != nullptr ? theApp->AddReanimation(theX, theY, theRenderOrder, theType) : nullptr;
}

} // namespace PlantKit
