// The one OpenGL renderer of the application: it owns the screen image the widget tree draws
// into, the letterboxed viewport, frame presentation, the registries of images with GPU data
// under one mutex, and every GPU drawing operation. Below it sit the file-level program and
// vertex batch that all drawing goes through, and the CPU polygon clipper.
#pragma once
#include "framework/NativeDisplay.h"
#include "framework/TRect.h"
#include "framework/VorlaMatrix.h"

#include <cstdint>
#include <list>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

namespace Vorla
{

class Color;
class GLImage;
class Image;
class MemoryImage;
class VorlaAppBase;
struct TriVertex;

// The vertex upload format: position in logical screen pixels (z is always 0), the colour as
// the bytes red, green, blue, alpha, and the texture coordinate within one texture piece.
struct GLVertex
{
	float x;
	float y;
	float z;
	uint32_t color;
	float u;
	float v;
};
static_assert(sizeof(GLVertex) == 24, "GLVertex is uploaded as 24 tightly packed bytes");

// A colour as a vertex colour: red | green << 8 | blue << 16 | alpha << 24, channels unclamped.
uint32_t GLPackColor(const Color& theColor);
// A packed 0xAARRGGBB value as a vertex colour: red and blue swap places.
uint32_t GLPackARGB(uint32_t theColor);

// A polygon of vertices that needs no allocation up to kInlineCount vertices.
class VertexList
{
public:
	static constexpr int kInlineCount = 100;

	GLVertex mInline[kInlineCount];
	GLVertex* mData;
	int mCount;
	int mCapacity;

	VertexList();
	// Room for theCount vertices from the start: a heap array of exactly that many above 100.
	explicit VertexList(int theCount);
	~VertexList();
	VertexList(const VertexList&) = delete;
	VertexList& operator=(const VertexList&) = delete;

	void push_back(const GLVertex& theVertex);
	void clear() { mCount = 0; }
	int size() const { return mCount; }
	GLVertex& operator[](int theIndex) { return mData[theIndex]; }
	const GLVertex& operator[](int theIndex) const { return mData[theIndex]; }
};

// The point at theT on the way from a to b; z stays a's, the colour follows per channel.
GLVertex Interpolate(const GLVertex& a, const GLVertex& b, float theT);
// Clips the polygon to the rectangle (right and bottom edges outside) and draws what is left
// as one triangle fan in the current blend and texture state.
void DrawPolyClipped(const TRect<int>* theClipRect, const VertexList& thePoly);

// The program, the vertex buffer and the open batch; made once per process by the first Init.
extern unsigned int gProgram;
extern unsigned int gVbo;
extern std::vector<GLVertex> gVertices;
extern int gNumVertices;
// The primitive mode of the open batch, or -1 when none is open.
extern int gVertexMode;
// Filtering of the next texture binds: linear when true, nearest when false.
extern bool gLinearFilter;
extern int gUfViewProjMtx;
extern int gUfTexture;
extern int gUfUseTexture;
extern int gUfUvBounds;
extern int gUfClampUvEnabled;

// The shared body of both shader stages, compiled by the first Init. Tests may point it at a
// body of their own before that.
extern std::string_view gShaderBody;

// Compiles one stage (GL_VERTEX_SHADER or GL_FRAGMENT_SHADER) from the version line, the stage
// defines and theBody. On failure logs the driver's log with the source, asks the application
// to shut down (or ends the process without one) and returns 0.
unsigned int shaderCompile(const char* theBody, unsigned theBodyLength, unsigned int theStage);
// Appends vertices to the open batch; a batch that grows above 16383 vertices is drawn at once
// and opened again in the same mode.
void GfxAddVertices(const GLVertex* theVertices, int theCount);
// Draws and empties the open batch, then closes it; nothing happens when none is open.
void GfxEnd();
// Opens the batch with theMode unless one is open, adds the vertices and draws them.
void GfxDrawBatch(int theMode, const GLVertex* theVertices, int theCount);
// Binds a texture with the current filtering and sets the sampling bounds (min u, min v, max u,
// max v) and whether they clamp.
void GfxBindTexture(unsigned int theTexture, const float theUvBounds[4], bool clampUv);

// The orthographic projection of a logical screen of theWidth x theHeight, column-major.
void GLProjectionMatrix(float theWidth, float theHeight, float theMatrix[16]);
// Where a logical 4:3 screen sits, centred, in a drawable of theWidth x theHeight pixels.
TRect<int> GLLetterboxViewport(int theWidth, int theHeight);
// The size of the current context's default framebuffer, which the window system may keep
// other than the window's asked-for size; false when the platform does not tell (SDL's drawable
// size is then taken). EGL's or GLX's answer by default; tests put in a window system of their
// own.
using GLSurfaceSizeFunc = bool (*)(int* theWidth, int* theHeight);
extern GLSurfaceSizeFunc gGLSurfaceSizeFunc;
bool GLCurrentSurfaceSize(int* theWidth, int* theHeight);

class GLInterface : public NativeDisplay
{
public:
	VorlaAppBase* mApp;
	// Guards mTexturedImages, mGLImages and the application's image registries. Recursive,
	// because per-image work done under it may register or remove images on the same thread.
	std::recursive_mutex mMutex;
	int mWidth;
	int mHeight;
	TRect<int> mViewportRect;
	int mRefreshRate = 60;
	GLImage* mScreenImage = nullptr;
	int mCursorX = 0;
	int mCursorY = 0;
	std::set<MemoryImage*> mTexturedImages;
	std::set<GLImage*> mGLImages;
	// Applied to all drawing while not empty; the back is the top.
	std::list<VorlaMatrix3> mTransformStack;

	explicit GLInterface(VorlaAppBase* theApp);
	~GLInterface() override;
	GLInterface(const GLInterface&) = delete;
	GLInterface& operator=(const GLInterface&) = delete;

	// Makes the renderer ready: entry points and program on the first call of the process, GL
	// state, projection, display format and a new screen image on every call.
	bool Init(bool isWindowed);
	void SetDrawMode(int theDrawMode);
	bool PreDraw();
	GLImage* GetScreenImage() { return mScreenImage; }
	// The letterboxed viewport of the drawable as large as it really is now.
	TRect<int> DrawableViewport() const;
	void UpdateViewport();
	bool Redraw(TRect<int>* theClipRect);
	void Flush();
	void SetCursorPos(int theCursorX, int theCursorY);
	void SetVideoOnlyDraw(bool videoOnly);

	void AddGLImage(GLImage* theImage);
	void RemoveGLImage(GLImage* theImage);
	void Remove3DData(MemoryImage* theImage);
	// Textures exist for the image after the call (made or updated as needed).
	bool CreateImageTexture(MemoryImage* theImage);
	// Reads the image's textures back into its 32-bit store.
	bool RecoverBits(MemoryImage* theImage);

	void PushTransform(const VorlaMatrix3& theTransform, bool concatenate);
	void PopTransform();

	// Image blits.
	void Blt(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect, const Color& theColor,
		int theDrawMode, bool linearFilter);
	void BltClipF(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect,
		const TRect<int>* theClipRect, const Color& theColor, int theDrawMode, bool linearFilter);
	void BltMirror(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect, const Color& theColor,
		int theDrawMode, bool linearFilter);
	void StretchBlt(Image* theImage, const TRect<int>& theDestRect, const TRect<int>& theSrcRect,
		const TRect<int>* theClipRect, const Color& theColor, int theDrawMode, bool fastStretch, bool mirror);
	void BltRotated(Image* theImage, float theX, float theY, const TRect<int>* theClipRect, const Color& theColor,
		int theDrawMode, double theRot, float theRotCenterX, float theRotCenterY, const TRect<int>& theSrcRect);
	void BltTransformed(Image* theImage, const TRect<int>* theClipRect, const Color& theColor, int theDrawMode,
		const TRect<int>& theSrcRect, const VorlaMatrix3& theTransform, bool linearFilter, float theX = 0,
		float theY = 0, bool center = false);

	// Flat shapes.
	void DrawLine(double theStartX, double theStartY, double theEndX, double theEndY, const Color& theColor,
		int theDrawMode);
	void FillRect(const TRect<int>& theRect, const Color& theColor, int theDrawMode);
	void DrawTriangle(const TriVertex& p1, const TriVertex& p2, const TriVertex& p3, const Color& theColor,
		int theDrawMode);
	void FillPoly(const TPoint<int>* theVertices, int theNumVertices, const TRect<int>* theClipRect,
		const Color& theColor, int theDrawMode, int tx, int ty);

	// Textured triangles.
	void DrawTrianglesTex(const TriVertex (*theVertices)[3], int theNumTriangles, const Color& theColor,
		int theDrawMode, Image* theTexture, float tx, float ty, bool blend);
	void DrawTrianglesTexStrip(const TriVertex* theVertices, int theNumTriangles, const Color& theColor,
		int theDrawMode, Image* theTexture, float tx, float ty, bool blend);
	void DrawTriangleTex(const TriVertex& p1, const TriVertex& p2, const TriVertex& p3, const Color& theColor,
		int theDrawMode, Image* theTexture, bool blend);

private:
	void MakeScreenImage();
	// The shared start of every flat shape: blend function of the mode, no texture.
	void BeginFlatDraw(int theDrawMode);
	// A point moved by the top of the transform stack, when there is one.
	VorlaVector2 TransformPoint(float theX, float theY) const;
};

} // namespace Vorla
