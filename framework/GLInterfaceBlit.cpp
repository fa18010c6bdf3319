// Image blits and textured triangles through the renderer. Until they are built these
// operations draw nothing, so a drawing context aimed at the screen image stays safe to use.
#include "framework/Color.h"
#include "framework/GLInterface.h"
#include "framework/Image.h"
#include "framework/TextureData.h"

namespace Vorla
{

void GLInterface::Blt(Image*, float, float, const TRect<int>&, const Color&, int, bool)
{
}

void GLInterface::BltClipF(Image*, float, float, const TRect<int>&, const TRect<int>*, const Color&, int, bool)
{
}

void GLInterface::BltMirror(Image*, float, float, const TRect<int>&, const Color&, int, bool)
{
}

void GLInterface::StretchBlt(Image*, const TRect<int>&, const TRect<int>&, const TRect<int>*, const Color&, int, bool,
	bool)
{
}

void GLInterface::BltRotated(Image*, float, float, const TRect<int>*, const Color&, int, double, float, float,
	const TRect<int>&)
{
}

void GLInterface::BltTransformed(Image*, const TRect<int>*, const Color&, int, const TRect<int>&, const VorlaMatrix3&,
	bool, float, float, bool)
{
}

void GLInterface::DrawTrianglesTex(const TriVertex (*)[3], int, const Color&, int, Image*, float, float, bool)
{
}

void GLInterface::DrawTrianglesTexStrip(const TriVertex*, int, const Color&, int, Image*, float, float, bool)
{
}

void GLInterface::DrawTriangleTex(const TriVertex&, const TriVertex&, const TriVertex&, const Color&, int, Image*,
	bool)
{
}

void TextureData::Blt(float, float, const TRect<int>&, const Color&)
{
}

void TextureData::BltTransformed(const VorlaMatrix3&, const TRect<int>&, const Color&, const TRect<int>*, float,
	float, bool)
{
}

void TextureData::BltTriangles(const TriVertex (*)[3], int, uint32_t, float, float, bool)
{
}

} // namespace Vorla
