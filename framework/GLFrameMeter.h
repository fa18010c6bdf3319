// The frame meter: what each drawn frame asks of the driver, counted where the renderer hands
// its batches and textures to GL. Off unless a test or the "-framemeter" option turns it on; it
// then counts draw calls, triangles, texture uploads and the pixels the triangles cover inside
// the window, which is what a software rasterizer pays for.
#pragma once
#include <cstdint>

namespace Vorla
{

struct GLVertex;

struct FrameCounts
{
	uint32_t mDrawCalls = 0;
	uint64_t mTriangles = 0;
	uint32_t mUploads = 0;
	// The summed areas of the drawn triangles after clipping to the window, overlaps counted
	// as often as they are drawn.
	double mCoveredPixels = 0;
};

class GLFrameMeter
{
public:
	bool mOn = false;
	// Print a summary to the log every this many frames; 0 prints nothing.
	uint32_t mReportEvery = 0;
	// The window the triangles are clipped to, in logical pixels.
	int mWidth = 0;
	int mHeight = 0;
	// The frame being drawn, and the last one presented.
	FrameCounts mCurrent;
	FrameCounts mLast;
	uint32_t mFrames = 0;

	// A batch of theCount vertices drawn as theMode (GL_TRIANGLES, _STRIP or _FAN; other modes
	// count as draw calls only).
	void CountDraw(int theMode, const GLVertex* theVertices, int theCount);
	void CountUpload();
	// The frame was presented: it becomes the last one, and the summary may be printed.
	void EndFrame();
	// Counts start over: no frames, nothing counted.
	void Reset();

private:
	FrameCounts mSinceReport;
	uint32_t mFramesSinceReport = 0;
	void CountTriangle(const GLVertex& a, const GLVertex& b, const GLVertex& c);
};

extern GLFrameMeter gFrameMeter;

// The area of the triangle (x0, y0), (x1, y1), (x2, y2) inside the rectangle 0..theWidth by
// 0..theHeight.
double ClippedTriangleArea(const float theXs[3], const float theYs[3], float theWidth, float theHeight);

} // namespace Vorla
