// Four per-side distances (left, top, right, bottom), used for the part of a widget that is
// not sensitive to the mouse.
#pragma once
#include <cstdint>

namespace Vorla
{

class Insets
{
public:
	int32_t mLeft;
	int32_t mTop;
	int32_t mRight;
	int32_t mBottom;

	Insets();
	Insets(int theLeft, int theTop, int theRight, int theBottom);
};

} // namespace Vorla
