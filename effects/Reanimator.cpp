// A reanimation's lifetime, its layers and its track queries and setters, and the pool that holds
// the game's instances. The clock is in ReanimatorUpdate.cpp, attacher tracks in
// ReanimatorAttacher.cpp, drawing in ReanimatorDraw.cpp.
#include "effects/Reanimator.h"

ReanimatorTransform ReanimatorTransformUnset()
{
	ReanimatorTransform aTransform;
	ReanimatorTransformConstructor(&aTransform);
	return aTransform;
}
