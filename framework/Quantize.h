// The exact palette maker: turns a store of 32-bit pixels into at most 256 palette entries and
// one index per pixel, without merging or dithering anything.
#pragma once
#include <cstdint>

namespace Vorla
{

// Writes theWidth x theHeight indices and the used palette entries (numbered by first
// appearance; room for 256). False when more than 256 distinct values occur: the outputs then
// hold partial data.
bool Quantize8Bit(const uint32_t* theSrcBits, int theWidth, int theHeight, uint8_t* theDestColorIndices,
	uint32_t* theDestColorTable);

} // namespace Vorla
