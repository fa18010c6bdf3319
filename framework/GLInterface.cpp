// The renderer's object and the lowest drawing layer under it: start-up (entry points, the one
// program and vertex buffer, GL state, projection, screen image), the letterboxed viewport,
// presenting a frame, blend modes, image registries, the transform stack, and the file-level
// vertex batch through which every drawing operation reaches the GPU.
#include "framework/GLInterface.h"

#include "framework/Color.h"
#include "framework/Common.h"
#include "framework/GLBatchState.h"
#include "framework/GLFrameMeter.h"
#include "framework/GLFunctions.h"
#include "framework/GLImage.h"
#include "framework/TextureData.h"
#include "framework/VorlaAppBase.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace Vorla
{

namespace
{

constexpr int kBatchReserve = 16384;
// A batch that holds more than this many vertices is drawn at once.
constexpr int kBatchFlushAbove = 16383;
constexpr GLsizeiptr kInitialBufferBytes = 0x60000;

constexpr const char* kVersionES = "#version 100\nprecision mediump float;\n";
constexpr const char* kVersionDesktop = "#version 120\n";
constexpr const char* kVertexDefines = "#define VERT_IN attribute\n#define V2F varying\n#define VERTEX\n";
constexpr const char* kFragmentDefines =
	"#define V2F varying\n#define FRAG_OUT gl_FragColor\n#define TEX2D texture2D\n#define FRAGMENT\n";

// Both stages in one text: the varyings first, then each stage under its own define. The
// fragment stage clamps the coordinate into the drawn part of the piece so linear filtering
// never reads texels outside it.
constexpr const char kShaderBodyText[] = "V2F vec4 v_color;\n"
					 "V2F vec2 v_uv;\n"
					 "#ifdef VERTEX\n"
					 "VERT_IN vec3 a_position;\n"
					 "VERT_IN vec4 a_color;\n"
					 "VERT_IN vec2 a_uv;\n"
					 "uniform mat4 u_viewProj;\n"
					 "void main()\n"
					 "{\n"
					 "\tv_color = a_color;\n"
					 "\tv_uv = a_uv;\n"
					 "\tgl_Position = u_viewProj * vec4(a_position, 1.0);\n"
					 "}\n"
					 "#endif\n"
					 "#ifdef FRAGMENT\n"
					 "uniform sampler2D u_texture;\n"
					 "uniform int u_useTexture;\n"
					 "uniform vec4 u_uvBounds;\n"
					 "uniform int u_clampUvEnabled;\n"
					 "void main()\n"
					 "{\n"
					 "\tif (u_useTexture != 0)\n"
					 "\t{\n"
					 "\t\tvec2 aUv = v_uv;\n"
					 "\t\tif (u_clampUvEnabled != 0)\n"
					 "\t\t\taUv = clamp(aUv, u_uvBounds.xy, u_uvBounds.zw);\n"
					 "\t\tFRAG_OUT = TEX2D(u_texture, aUv) * v_color;\n"
					 "\t}\n"
					 "\telse\n"
					 "\t\tFRAG_OUT = v_color;\n"
					 "}\n"
					 "#endif\n";

// The batch state GfxEnd decides blending by: whether the blend function is the normal one
// (source alpha over the screen) rather than the additive one, whether the program samples a
// texture, whether that texture has no alpha channel, and whether blending is on in GL.
bool gNormalBlend = true;
bool gTextured = false;
bool gTextureOpaque = false;
bool gBlendOn = true;

// NOTE: blending a fragment of alpha 1 in the normal mode gives the fragment itself (source
// times one plus screen times zero), so a batch whose every fragment has alpha 1 is drawn with
// blending off: the same pixels, without reading the screen under it. Its fragments have alpha
// 1 when every vertex alpha is 255 and it samples no texture or one without alpha.
bool BatchIsOpaque(const GLVertex* theVertices, int theCount)
{
	if (!gNormalBlend || (gTextured && !gTextureOpaque))
		return false;
	for (int i = 0; i < theCount; i++)
		if ((theVertices[i].color >> 24) != 0xFF)
			return false;
	return true;
}

void SetBlending(bool theOn)
{
	if (theOn == gBlendOn)
		return;
	if (theOn)
		gGL.Enable(GL_BLEND);
	else
		gGL.Disable(GL_BLEND);
	gBlendOn = theOn;
}

// Set by the first Init of the process, successful or not.
bool gFirstInitDone = false;
// The context the program and the buffer were made in.
SDL_GLContext gProgramContext = nullptr;

const char* VersionLine()
{
	return gDesktopGLFallback ? kVersionDesktop : kVersionES;
}

// Compiles both stages, links the program, finds the uniforms and makes the vertex buffer.
bool CreateProgramAndBuffer()
{
	const GLuint aVertex =
		shaderCompile(gShaderBody.data(), unsigned(gShaderBody.size()), GL_VERTEX_SHADER);
	const GLuint aFragment = shaderCompile(gShaderBody.data(), unsigned(gShaderBody.size()), GL_FRAGMENT_SHADER);
	if (aVertex == 0 || aFragment == 0)
	{
		if (aVertex != 0)
			gGL.DeleteShader(aVertex);
		if (aFragment != 0)
			gGL.DeleteShader(aFragment);
		gProgram = 0;
		return false;
	}

	GLuint aProgram = gGL.CreateProgram();
	if (aProgram != 0)
	{
		gGL.AttachShader(aProgram, aVertex);
		gGL.AttachShader(aProgram, aFragment);
		gGL.BindAttribLocation(aProgram, 0, "a_position");
		gGL.BindAttribLocation(aProgram, 1, "a_color");
		gGL.BindAttribLocation(aProgram, 2, "a_uv");
		gGL.LinkProgram(aProgram);
		GLint aLinked = GL_FALSE;
		gGL.GetProgramiv(aProgram, GL_LINK_STATUS, &aLinked);
		if (aLinked != GL_TRUE)
		{
			gGL.DeleteProgram(aProgram);
			aProgram = 0;
		}
	}
	gGL.DeleteShader(aVertex);
	gGL.DeleteShader(aFragment);
	gProgram = aProgram;
	if (gProgram == 0)
		return false;

	gUfViewProjMtx = gGL.GetUniformLocation(gProgram, "u_viewProj");
	gUfTexture = gGL.GetUniformLocation(gProgram, "u_texture");
	gUfUseTexture = gGL.GetUniformLocation(gProgram, "u_useTexture");
	gUfUvBounds = gGL.GetUniformLocation(gProgram, "u_uvBounds");
	gUfClampUvEnabled = gGL.GetUniformLocation(gProgram, "u_clampUvEnabled");

	gGL.GenBuffers(1, &gVbo);
	gGL.BindBuffer(GL_ARRAY_BUFFER, gVbo);
	gGL.BufferData(GL_ARRAY_BUFFER, kInitialBufferBytes, nullptr, GL_DYNAMIC_DRAW);
	return true;
}

// Everything the renderer keeps outside its object, as before the first program: ids of the
// old context mean nothing in a new one.
void ResetRendererState()
{
	gProgram = 0;
	gVbo = 0;
	gVertices.clear();
	gNumVertices = 0;
	gVertexMode = -1;
	gLinearFilter = false;
	gNormalBlend = true;
	gTextured = false;
	gTextureOpaque = false;
	gBlendOn = true;
	gUfViewProjMtx = -1;
	gUfTexture = -1;
	gUfUseTexture = -1;
	gUfUvBounds = -1;
	gUfClampUvEnabled = -1;
}

// Whether GL calls can be made at all: the table is filled. A renderer that never started
// (no context behind it) makes none.
bool GLReady()
{
	return gGL.Clear != nullptr;
}

} // namespace

unsigned int gProgram = 0;
unsigned int gVbo = 0;
std::vector<GLVertex> gVertices;
int gNumVertices = 0;
int gVertexMode = -1;
bool gLinearFilter = false;
int gUfViewProjMtx = -1;
int gUfTexture = -1;
int gUfUseTexture = -1;
int gUfUvBounds = -1;
int gUfClampUvEnabled = -1;
std::string_view gShaderBody(kShaderBodyText, sizeof(kShaderBodyText) - 1);

uint32_t GLPackColor(const Color& theColor)
{
	return uint32_t(theColor.mRed) | (uint32_t(theColor.mGreen) << 8) | (uint32_t(theColor.mBlue) << 16) |
		(uint32_t(theColor.mAlpha) << 24);
}

uint32_t GLPackARGB(uint32_t theColor)
{
	return (theColor & 0xFF00FF00) | ((theColor >> 16) & 0xFF) | ((theColor & 0xFF) << 16);
}

unsigned int shaderCompile(const char* theBody, unsigned theBodyLength, unsigned int theStage)
{
	const char* aVersion = VersionLine();
	const char* aDefines = theStage == GL_VERTEX_SHADER ? kVertexDefines : kFragmentDefines;
	const char* aStrings[3] = { aVersion, aDefines, theBody };
	const GLint aLengths[3] = { GLint(std::strlen(aVersion)), GLint(std::strlen(aDefines)), GLint(theBodyLength) };

	const GLuint aShader = gGL.CreateShader(theStage);
	gGL.ShaderSource(aShader, 3, aStrings, aLengths);
	gGL.CompileShader(aShader);
	GLint aCompiled = GL_FALSE;
	gGL.GetShaderiv(aShader, GL_COMPILE_STATUS, &aCompiled);
	if (aCompiled == GL_TRUE)
		return aShader;

	GLint aLogLength = 0;
	gGL.GetShaderiv(aShader, GL_INFO_LOG_LENGTH, &aLogLength);
	std::string aLog(aLogLength > 0 ? size_t(aLogLength) : 0, '\0');
	if (aLogLength > 0)
	{
		GLsizei aWritten = 0;
		gGL.GetShaderInfoLog(aShader, aLogLength, &aWritten, aLog.data());
		aLog.resize(aWritten > 0 ? size_t(aWritten) : 0);
	}
	const std::string aBody(theBody, theBodyLength);
	PrintF("Shader error: %s\n%s%s%s", aLog.c_str(), aVersion, aDefines, aBody.c_str());
	gGL.DeleteShader(aShader);

	if (gVorlaAppBase == nullptr)
		std::exit(1);
	gVorlaAppBase->Shutdown();
	return 0;
}

void GfxAddVertices(const GLVertex* theVertices, int theCount)
{
	if (theCount < 0)
		return;
	const int anOld = gNumVertices;
	gNumVertices += theCount;
	gVertices.resize(size_t(gNumVertices), GLVertex {});
	if (theCount > 0)
		std::memcpy(gVertices.data() + anOld, theVertices, size_t(theCount) * sizeof(GLVertex));

	if (gVertexMode != -1 && gNumVertices > kBatchFlushAbove)
	{
		const int aMode = gVertexMode;
		GfxEnd();
		gVertexMode = aMode;
	}
}

void GfxEnd()
{
	if (gVertexMode == -1)
		return;
	if (gNumVertices > 0)
	{
		gGL.BindBuffer(GL_ARRAY_BUFFER, gVbo);
		const GLsizeiptr aBytes = GLsizeiptr(gNumVertices) * GLsizeiptr(sizeof(GLVertex));
		// NOTE: the storage is first orphaned. Replacing storage of the same size in place lets a
		// driver that queues draws (Mesa's software rasteriser) wait for every queued draw that
		// still reads the old vertices; fresh storage never does, so a frame is drawn at once.
		gGL.BufferData(GL_ARRAY_BUFFER, aBytes, nullptr, GL_DYNAMIC_DRAW);
		gGL.BufferData(GL_ARRAY_BUFFER, aBytes, gVertices.data(), GL_DYNAMIC_DRAW);
		const GLsizei aStride = sizeof(GLVertex);
		gGL.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, aStride, reinterpret_cast<const void*>(0));
		gGL.VertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, aStride, reinterpret_cast<const void*>(12));
		gGL.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, aStride, reinterpret_cast<const void*>(16));
		gGL.EnableVertexAttribArray(0);
		gGL.EnableVertexAttribArray(1);
		gGL.EnableVertexAttribArray(2);
		SetBlending(!BatchIsOpaque(gVertices.data(), gNumVertices));
		gFrameMeter.CountDraw(gVertexMode, gVertices.data(), gNumVertices);
		gGL.DrawArrays(GLenum(gVertexMode), 0, gNumVertices);
	}
	gVertexMode = -1;
	gNumVertices = 0;
	gVertices.clear();
}

void GfxDrawBatch(int theMode, const GLVertex* theVertices, int theCount)
{
	if (gVertexMode == -1)
		gVertexMode = theMode;
	GfxAddVertices(theVertices, theCount);
	GfxEnd();
}

void GfxUseTexture(bool theTextured, bool theOpaqueTexture)
{
	gTextured = theTextured;
	gTextureOpaque = theTextured && theOpaqueTexture;
	gGL.Uniform1i(gUfUseTexture, theTextured ? 1 : 0);
}

void GfxBindTexture(unsigned int theTexture, const float theUvBounds[4], bool clampUv)
{
	gGL.BindTexture(GL_TEXTURE_2D, theTexture);
	const GLint aFilter = gLinearFilter ? GL_LINEAR : GL_NEAREST;
	gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, aFilter);
	gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, aFilter);
	gGL.Uniform1i(gUfClampUvEnabled, clampUv ? 1 : 0);
	gGL.Uniform4f(gUfUvBounds, theUvBounds[0], theUvBounds[1], theUvBounds[2], theUvBounds[3]);
}

void GLProjectionMatrix(float theWidth, float theHeight, float theMatrix[16])
{
	const float aMatrix[16] = { 2.0f / theWidth, 0, 0, 0, 0, -2.0f / theHeight, 0, 0, 0, 0, -0.1f, 0, -1, 1, 0, 1 };
	std::memcpy(theMatrix, aMatrix, sizeof(aMatrix));
}

TRect<int> GLLetterboxViewport(int theWidth, int theHeight)
{
	const long long aWide = 3LL * theWidth;
	const long long aTall = 4LL * theHeight;
	if (aWide > aTall)
	{
		const int aWidth = int(aTall / 3);
		return TRect<int>((theWidth - aWidth) / 2, 0, aWidth, theHeight);
	}
	if (aWide < aTall)
	{
		const int aHeight = int(aWide / 4);
		return TRect<int>(0, (theHeight - aHeight) / 2, theWidth, aHeight);
	}
	return TRect<int>(0, 0, theWidth, theHeight);
}

GLInterface::GLInterface(VorlaAppBase* theApp) :
	mApp(theApp),
	mWidth(theApp ? theApp->mWidth : 0),
	mHeight(theApp ? theApp->mHeight : 0),
	mViewportRect(0, 0, mWidth, mHeight)
{
	gVertexMode = -1;
	gNumVertices = 0;
	gVertices.clear();
	gVertices.reserve(kBatchReserve);
	gFrameMeter.mWidth = mWidth;
	gFrameMeter.mHeight = mHeight;
}

// NOTE: the screen image goes first, while the registries it leaves are still whole.
GLInterface::~GLInterface()
{
	Flush();
	delete mScreenImage;
	mScreenImage = nullptr;

	for (MemoryImage* anImage : mTexturedImages)
	{
		delete anImage->mTextureData;
		anImage->mTextureData = nullptr;
	}
	mTexturedImages.clear();
	// An image that outlives its renderer must not reach back into it.
	for (GLImage* anImage : mGLImages)
		anImage->mRenderer = nullptr;
	mGLImages.clear();
	mTransformStack.clear();
	// NOTE: a context is known only by its address, which the next context may take once this
	// one is destroyed (by its application after this renderer, or by a test's host), holding
	// none of this program and buffer. The next renderer therefore makes its own.
	gProgramContext = nullptr;
}

bool GLInterface::Init(bool)
{
	if (!gFirstInitDone)
	{
		gFirstInitDone = true;
		if (!GLLoadFunctions(SDL_GL_GetProcAddress) || GLMissingRequiredFunction() != nullptr)
			return false;
	}
	if (GLMissingRequiredFunction() != nullptr)
		return false;
	// NOTE: the program and the buffer belong to the context they were made in. A new context
	// (a window made again, or the next renderer of a process) gets its own, and the batch and
	// filter state start afresh; the same context keeps them.
	SDL_GLContext aContext = SDL_GL_GetCurrentContext();
	if (gProgram == 0 || aContext != gProgramContext)
	{
		ResetRendererState();
		if (!CreateProgramAndBuffer())
			return false;
		gProgramContext = aContext;
	}

	gGL.GetIntegerv(GL_MAX_TEXTURE_SIZE, &MAX_TEXTURE_SIZE);
	gGL.ClearColor(0, 0, 0, 1);
	gGL.Clear(GL_COLOR_BUFFER_BIT);

	gMaxTextureWidth = MAX_TEXTURE_SIZE;
	gMaxTextureHeight = MAX_TEXTURE_SIZE;
	gMinTextureWidth = 8;
	gMinTextureHeight = 8;
	// Every format allowed.
	gSupportedPixelFormats = 15;
	gLinearFilter = false;

	gGL.UseProgram(gProgram);
	float aProjection[16];
	GLProjectionMatrix(float(mWidth), float(mHeight), aProjection);
	gGL.UniformMatrix4fv(gUfViewProjMtx, 1, GL_FALSE, aProjection);
	gGL.Uniform1i(gUfTexture, 0);
	gGL.Uniform1i(gUfClampUvEnabled, 1);

	gGL.Enable(GL_BLEND);
	gBlendOn = true;
	gGL.Disable(GL_DITHER);
	gGL.Disable(GL_DEPTH_TEST);
	gGL.Disable(GL_CULL_FACE);
	gGL.Disable(GL_FRAMEBUFFER_SRGB);
	gGL.GetError();

	mRGBBits = 32;
	mRedMask = 0xFF;
	mGreenMask = 0xFF00;
	mBlueMask = 0xFF0000;
	mRedBits = 8;
	mGreenBits = 8;
	mBlueBits = 8;
	mRedShift = 0;
	mGreenShift = 8;
	mBlueShift = 16;

	MakeScreenImage();
	return true;
}

void GLInterface::MakeScreenImage()
{
	delete mScreenImage;
	mScreenImage = new GLImage(this);
	mScreenImage->mWidth = mWidth;
	mScreenImage->mHeight = mHeight;
	mScreenImage->SetImageMode(false, false);
}

void GLInterface::SetDrawMode(int theDrawMode)
{
	gNormalBlend = theDrawMode == 0;
	gGL.BlendFunc(GL_SRC_ALPHA, theDrawMode == 0 ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
}

bool GLInterface::PreDraw()
{
	gNormalBlend = true;
	gGL.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	return true;
}

GLSurfaceSizeFunc gGLSurfaceSizeFunc = GLCurrentSurfaceSize;

// EGL's answer, else GLX's, through the entry points SDL's loader finds.
bool GLCurrentSurfaceSize(int* theWidth, int* theHeight)
{
	using EglGetDisplay = void* (*)();
	using EglGetSurface = void* (*)(int32_t);
	using EglQuery = unsigned (*)(void*, void*, int32_t, int32_t*);
	constexpr int32_t kEglDraw = 0x3059;
	constexpr int32_t kEglWidth = 0x3057;
	constexpr int32_t kEglHeight = 0x3056;
	auto aDisplay = reinterpret_cast<EglGetDisplay>(SDL_GL_GetProcAddress("eglGetCurrentDisplay"));
	auto aSurface = reinterpret_cast<EglGetSurface>(SDL_GL_GetProcAddress("eglGetCurrentSurface"));
	auto aQuery = reinterpret_cast<EglQuery>(SDL_GL_GetProcAddress("eglQuerySurface"));
	if (aDisplay != nullptr && aSurface != nullptr && aQuery != nullptr)
	{
		void* aDpy = aDisplay();
		void* aSurf = aSurface(kEglDraw);
		int32_t w = 0;
		int32_t h = 0;
		if (aDpy != nullptr && aSurf != nullptr && aQuery(aDpy, aSurf, kEglWidth, &w) != 0 &&
			aQuery(aDpy, aSurf, kEglHeight, &h) != 0 && w > 0 && h > 0)
		{
			*theWidth = w;
			*theHeight = h;
			return true;
		}
	}
	using GlxGetDisplay = void* (*)();
	using GlxGetDrawable = unsigned long (*)();
	using GlxQuery = void (*)(void*, unsigned long, int, unsigned*);
	constexpr int kGlxWidth = 0x801D;
	constexpr int kGlxHeight = 0x801E;
	auto aGlxDisplay = reinterpret_cast<GlxGetDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
	auto aGlxDrawable = reinterpret_cast<GlxGetDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
	auto aGlxQuery = reinterpret_cast<GlxQuery>(SDL_GL_GetProcAddress("glXQueryDrawable"));
	if (aGlxDisplay == nullptr || aGlxDrawable == nullptr || aGlxQuery == nullptr)
		return false;
	void* aDpy = aGlxDisplay();
	const unsigned long aDrawable = aDpy != nullptr ? aGlxDrawable() : 0;
	if (aDrawable == 0)
		return false;
	unsigned w = 0;
	unsigned h = 0;
	aGlxQuery(aDpy, aDrawable, kGlxWidth, &w);
	aGlxQuery(aDpy, aDrawable, kGlxHeight, &h);
	if (w == 0 || h == 0)
		return false;
	*theWidth = int(w);
	*theHeight = int(h);
	return true;
}

TRect<int> GLInterface::DrawableViewport() const
{
	int aWidth = 0;
	int aHeight = 0;
	// NOTE: SDL's drawable size is what it asked the window system for; a display without a
	// window manager may not grant a full-screen size, and an offscreen surface keeps its first
	// size. The surface's own size is what is drawn into and what the mouse moves over.
	if (mApp != nullptr && mApp->mWindow != nullptr &&
		(gGLSurfaceSizeFunc == nullptr || !gGLSurfaceSizeFunc(&aWidth, &aHeight)))
		SDL_GL_GetDrawableSize(mApp->mWindow, &aWidth, &aHeight);
	return GLLetterboxViewport(aWidth, aHeight);
}

void GLInterface::UpdateViewport()
{
	mViewportRect = DrawableViewport();
	if (GLReady())
		gGL.Viewport(mViewportRect.mX, mViewportRect.mY, mViewportRect.mWidth, mViewportRect.mHeight);
}

bool GLInterface::Redraw(TRect<int>*)
{
	gNumVertices = 0;
	if (mApp != nullptr && mApp->mWindow != nullptr)
		SDL_GL_SwapWindow(mApp->mWindow);
	gFrameMeter.EndFrame();
	if (GLReady())
		gGL.Clear(GL_COLOR_BUFFER_BIT);
	return true;
}

void GLInterface::Flush()
{
	Redraw(nullptr);
}

void GLInterface::SetCursorPos(int theCursorX, int theCursorY)
{
	mCursorX = theCursorX;
	mCursorY = theCursorY;
}

void GLInterface::SetVideoOnlyDraw(bool)
{
	MakeScreenImage();
}

void GLInterface::AddGLImage(GLImage* theImage)
{
	std::lock_guard<std::recursive_mutex> aLock(mMutex);
	mGLImages.insert(theImage);
}

void GLInterface::RemoveGLImage(GLImage* theImage)
{
	std::lock_guard<std::recursive_mutex> aLock(mMutex);
	mGLImages.erase(theImage);
}

void GLInterface::Remove3DData(MemoryImage* theImage)
{
	if (theImage == nullptr || theImage->mTextureData == nullptr)
		return;
	delete theImage->mTextureData;
	theImage->mTextureData = nullptr;
	std::lock_guard<std::recursive_mutex> aLock(mMutex);
	mTexturedImages.erase(theImage);
}

void GLInterface::PushTransform(const VorlaMatrix3& theTransform, bool concatenate)
{
	if (mTransformStack.empty() || !concatenate)
		mTransformStack.push_back(theTransform);
	else
		mTransformStack.push_back(theTransform * mTransformStack.back());
}

void GLInterface::PopTransform()
{
	if (!mTransformStack.empty())
		mTransformStack.pop_back();
}

VorlaVector2 GLInterface::TransformPoint(float theX, float theY) const
{
	if (mTransformStack.empty())
		return VorlaVector2(theX, theY);
	return mTransformStack.back() * VorlaVector2(theX, theY);
}

} // namespace Vorla
