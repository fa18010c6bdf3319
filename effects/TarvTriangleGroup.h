// Batches image cels as textured triangles that share one image and one draw mode, and hands
// each batch to the renderer in one call, or to the destination's software triangle path. Cels
// that reach outside the clip rectangle are clipped first, so the rasterizers never see a vertex
// outside it.
#pragma once
#include "framework/Color.h"
#include "framework/Image.h"
#include "framework/TRect.h"

namespace Vorla
{
class Graphics;
class VorlaMatrix3;
} // namespace Vorla

class TarvTriangleGroup
{
public:
	static constexpr int kMaxTriangles = 256;

	// The image of the current batch, not owned; null when none.
	Vorla::Image* image;
	Vorla::TriVertex triangles[kMaxTriangles][3];
	int count;
	// 0 normal, 1 additive.
	int drawMode;

	TarvTriangleGroup();

	// Adds the source rectangle of the image as a quad of two triangles, centred on the point the
	// matrix maps the origin to. A change of image or draw mode flushes the batch first.
	void AddTriangle(Vorla::Graphics* g, Vorla::Image* theImage, const Vorla::VorlaMatrix3& theMatrix,
		const Vorla::TRect<int>& theClipRect, const Vorla::Color& theColor, int theDrawMode,
		const Vorla::TRect<int>& theSrcRect);
	// Draws and empties the batch; the batch keeps its image and draw mode.
	void DrawGroup(Vorla::Graphics* g);

private:
	// Clips one triangle to the rectangle and adds what remains as a fan.
	void AddClippedTriangle(Vorla::Graphics* g, const Vorla::TriVertex* const theCorners[3],
		const Vorla::TRect<int>& theClipRect);
	void AddOne(Vorla::Graphics* g, const Vorla::TriVertex& a, const Vorla::TriVertex& b, const Vorla::TriVertex& c);
};

// Scratch space for the vertices made by clipping; emptied for every clipped triangle.
constexpr int kTarvVertexReservoirSize = 64;
extern Vorla::TriVertex gTarvVertexReservoir[kTarvVertexReservoirSize];
extern int gTarvVertexReservoirUsed;
