// The animated water of pool levels: a caustic texture made from the pool images.
// NOTE: least form. Still missing: the caustic buffer and texture, their update and drawing.
#pragma once

namespace Vorla
{
class Graphics;
} // namespace Vorla

class PoolEffect
{
public:
	// One tick of the water animation; neutral for now.
	void PoolEffectUpdate() {}
	void PoolEffectInitialize() {}
	void PoolEffectDispose() {}
	// NOTE: least form; draws nothing until the caustic texture comes.
	void PoolEffectDraw(Vorla::Graphics*, bool) {}
};
