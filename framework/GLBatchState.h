// The part of the renderer's batch state that decides, when a batch is drawn, whether it needs
// blending: what its fragments sample. Set by the drawing operations before their vertices go
// into the batch; kept apart from GLInterface.h, which most of the program includes.
#pragma once

namespace Vorla
{

// Whether the next batches sample a texture, and whether that texture has no alpha channel (its
// texels all have alpha 1); sets the program's texture switch.
void GfxUseTexture(bool theTextured, bool theOpaqueTexture = false);

} // namespace Vorla
