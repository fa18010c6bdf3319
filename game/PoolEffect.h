// The animated water of pool levels: a caustic texture made from the pool images.
// NOTE: least form. Still missing: the caustic buffer and texture, their update and drawing.
#pragma once

class PoolEffect
{
public:
	// One tick of the water animation; neutral for now.
	void PoolEffectUpdate() {}
	void PoolEffectInitialize() {}
	void PoolEffectDispose() {}
};
