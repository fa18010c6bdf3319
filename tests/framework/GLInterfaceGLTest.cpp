// The renderer core on a real offscreen context: start-up (program, state, projection, display
// format, screen image), a second start, failing stages and links, the letterboxed viewport,
// presenting, the vertex batch and its colour bytes, the registries and the transform stack.
#include "framework/Color.h"
#include "framework/GLImage.h"
#include "framework/Image.h"
#include "framework/TextureData.h"
#include "tests/support/GLRendererTestKit.h"
#include "tests/support/LogCapture.h"

#include <string>

namespace TarvonTest
{
namespace
{

using Vorla::Color;
using Vorla::GLVertex;
using Vorla::gGL;
using Vorla::TRect;

class GLInterfaceGLTest : public RendererFixture
{
};

// The sources of the program's two stages, read back from the driver.
std::vector<std::string> StageSources()
{
	// Two slots are enough for a vertex and a fragment shader. aCount tells how many were really
	// filled, and callers check the number of sources before relying on them.
	GLuint aShaders[2] = {};
	GLsizei aCount = 0;
	gGL.GetAttachedShaders(Vorla::gProgram, 2, &aCount, aShaders);
	std::vector<std::string> aSources;
	for (GLsizei i = 0; i < aCount; i++)
	{
		GLint aLength = 0;
		gGL.GetShaderiv(aShaders[i], GL_SHADER_SOURCE_LENGTH, &aLength);
		std::string aSource(size_t(aLength), '\0');
		GLsizei aWritten = 0;
		gGL.GetShaderSource(aShaders[i], aLength, &aWritten, aSource.data());
		// The length the driver reports includes the closing zero, while the number written does
		// not. Cutting to the latter keeps a stray zero out of comparisons.
		aSource.resize(size_t(aWritten));
		aSources.push_back(aSource);
	}
	return aSources;
}

TEST_F(GLInterfaceGLTest, InitBuildsTheProgramStateAndDisplayFormat)
{
	Vorla::GLInterface& aRenderer = Renderer();
	ASSERT_NE(Vorla::gProgram, 0u);
	const std::vector<std::string> aSources = StageSources();
	ASSERT_EQ(aSources.size(), 2u);
	// rfind from position 0 can only match at the very start, so it tests a prefix. The version
	// line has to come first, as GLSL allows nothing but comments and blanks before it.
	for (const std::string& aSource : aSources)
		EXPECT_EQ(aSource.rfind("#version 100\nprecision mediump float;\n#define ", 0), 0u) << aSource;

	// GL keeps an error until it is asked for, so this one call also covers the start-up calls
	// made before it.
	EXPECT_EQ(gGL.GetError(), GLenum(GL_NO_ERROR));
	EXPECT_TRUE(gGL.IsEnabled(GL_BLEND));
	EXPECT_FALSE(gGL.IsEnabled(GL_DITHER));
	EXPECT_FALSE(gGL.IsEnabled(GL_DEPTH_TEST));
	EXPECT_FALSE(gGL.IsEnabled(GL_CULL_FACE));
	GLint aCurrent = 0;
	gGL.GetIntegerv(GL_CURRENT_PROGRAM, &aCurrent);
	EXPECT_EQ(GLuint(aCurrent), Vorla::gProgram);

	const int aFields[10] = { aRenderer.mRGBBits, aRenderer.mRedMask, aRenderer.mGreenMask, aRenderer.mBlueMask,
		aRenderer.mRedBits, aRenderer.mGreenBits, aRenderer.mBlueBits, aRenderer.mRedShift, aRenderer.mGreenShift,
		aRenderer.mBlueShift };
	// Red is in the lowest byte: masks 0xFF, 0xFF00 and 0xFF0000 go with shifts 0, 8 and 16. This
	// is the reverse of the ARGB words that images hold, so the two must not be mixed.
	const int anExpected[10] = { 32, 0xFF, 0xFF00, 0xFF0000, 8, 8, 8, 0, 8, 16 };
	for (int i = 0; i < 10; i++)
		EXPECT_EQ(aFields[i], anExpected[i]) << "field " << i;

	GLint aMaxSize = 0;
	gGL.GetIntegerv(GL_MAX_TEXTURE_SIZE, &aMaxSize);
	EXPECT_EQ(Vorla::MAX_TEXTURE_SIZE, aMaxSize);
	EXPECT_EQ(Vorla::gMaxTextureWidth, aMaxSize);
	EXPECT_EQ(Vorla::gMaxTextureHeight, aMaxSize);
	EXPECT_EQ(Vorla::gMinTextureWidth, 8);
	EXPECT_EQ(Vorla::gMinTextureHeight, 8);
	EXPECT_EQ(Vorla::gSupportedPixelFormats, 15);
	EXPECT_FALSE(Vorla::gLinearFilter);
	EXPECT_EQ(aRenderer.mRefreshRate, 60);
	// The viewport after start-up is the full 100 x 100 square, so one logical unit is one pixel.
	// The pixel checks in these tests use logical positions directly and depend on that.
	EXPECT_EQ(aRenderer.mViewportRect, TRect<int>(0, 0, 100, 100));

	Vorla::GLImage* aScreen = aRenderer.GetScreenImage();
	ASSERT_NE(aScreen, nullptr);
	EXPECT_EQ(aScreen->mRenderer, &aRenderer);
	EXPECT_EQ(aScreen->mWidth, 100);
	EXPECT_EQ(aScreen->mHeight, 100);
	// The screen image stands for the back buffer and holds no pixels of its own; code that reads
	// mBits must expect null here.
	EXPECT_EQ(aScreen->mBits, nullptr);
	EXPECT_TRUE(aScreen->mForcedMode);
	EXPECT_FALSE(aScreen->mHasTrans);
	EXPECT_FALSE(aScreen->mHasAlpha);
	EXPECT_EQ(aRenderer.mGLImages, std::set<Vorla::GLImage*> { aScreen });
}

TEST_F(GLInterfaceGLTest, TheProjectionMapsTheLogicalScreen)
{
	const float w = 100;
	const float h = 100;
	// The matrix is stored column by column, so entries 12 and 13 are the shift. x from 0 to 100
	// maps to -1 to 1, while y from 0 to 100 maps to 1 to -1: the minus in entry 5 makes y grow
	// downwards.
	const float anExpected[16] = { 2 / w, 0, 0, 0, 0, -2 / h, 0, 0, 0, 0, -0.1f, 0, -1, 1, 0, 1 };
	float aUniform[16] = {};
	gGL.GetUniformfv(Vorla::gProgram, Vorla::gUfViewProjMtx, aUniform);
	for (int i = 0; i < 16; i++)
		EXPECT_FLOAT_EQ(aUniform[i], anExpected[i]) << "entry " << i;
	GLint aValue = -1;
	gGL.GetUniformiv(Vorla::gProgram, Vorla::gUfTexture, &aValue);
	// The sampler reads texture unit 0, so textures have to be bound there to be seen by the
	// shader.
	EXPECT_EQ(aValue, 0);
	gGL.GetUniformiv(Vorla::gProgram, Vorla::gUfClampUvEnabled, &aValue);
	EXPECT_EQ(aValue, 1);

	float aMatrix[16];
	Vorla::GLProjectionMatrix(800, 600, aMatrix);
	EXPECT_FLOAT_EQ(aMatrix[0], 2.0f / 800);
	EXPECT_FLOAT_EQ(aMatrix[5], -2.0f / 600);
}

TEST_F(GLInterfaceGLTest, ASecondInitCompilesNothingAndMakesANewEmptyScreenImage)
{
	Vorla::GLInterface& aRenderer = Renderer();
	const GLuint aProgram = Vorla::gProgram;
	// Marks the current screen image with a path and with bits. If the second start kept the old
	// object, either mark would still be found below.
	aRenderer.GetScreenImage()->mFilePath = "the first one";
	aRenderer.GetScreenImage()->SetBits(nullptr, 100, 100, false);

	// Set up after the first start, so it counts only what the second Init does.
	GLCallRecorder aRecorder;
	ASSERT_TRUE(aRenderer.Init(true));
	EXPECT_EQ(aRecorder.mCompiles, 0);
	EXPECT_EQ(Vorla::gProgram, aProgram);

	Vorla::GLImage* aScreen = aRenderer.GetScreenImage();
	EXPECT_TRUE(aScreen->mFilePath.empty());
	EXPECT_EQ(aScreen->mBits, nullptr);
	EXPECT_TRUE(aScreen->mForcedMode);
	EXPECT_FALSE(aScreen->mHasTrans);
	EXPECT_FALSE(aScreen->mHasAlpha);
	EXPECT_EQ(aRenderer.mGLImages.size(), 1u);

	aRenderer.GetScreenImage()->mFilePath = "before";
	// Changing this setting also replaces the screen image. The old one has to leave mGLImages, or
	// the count would grow to 2.
	aRenderer.SetVideoOnlyDraw(true);
	EXPECT_TRUE(aRenderer.GetScreenImage()->mFilePath.empty());
	EXPECT_EQ(aRenderer.mGLImages.size(), 1u);
}

// The renderer of a second context, made after the first one's window and context have gone
// (as a window made again makes one), builds its own program and draws as the first did.
TEST_F(GLInterfaceGLTest, ASecondContextGetsItsOwnProgramAndDraws)
{
	Renderer().FillRect(TRect<int>(10, 10, 20, 20), Color(255, 0, 0, 255), 0);
	EXPECT_EQ(PixelAt(15, 15), (std::array<uint8_t, 4> { 255, 0, 0, 255 }));
	// The fixture's steps are called by hand to drop one window and context and make another. The
	// test framework's own TearDown at the end then takes care of the second.
	TearDown();
	SetUp();
	ASSERT_NE(Vorla::gProgram, 0u);
	// A new context may hand out the same program number again, so comparing numbers would prove
	// nothing. Asking the driver shows that the name is valid in the current context.
	EXPECT_EQ(gGL.IsProgram(Vorla::gProgram), GL_TRUE);
	// Drawn in blue where the first context drew red, so a picture left over from before cannot
	// pass the check.
	Renderer().FillRect(TRect<int>(10, 10, 20, 20), Color(0, 0, 255, 255), 0);
	EXPECT_EQ(PixelAt(15, 15), (std::array<uint8_t, 4> { 0, 0, 255, 255 }));
	EXPECT_EQ(PixelAt(5, 5), (std::array<uint8_t, 4> { 0, 0, 0, 255 }));

	// The same context again compiles nothing.
	const GLuint aProgram = Vorla::gProgram;
	ASSERT_TRUE(Renderer().Init(true));
	EXPECT_EQ(Vorla::gProgram, aProgram);
}

// The strings of the last glShaderSource, kept by a wrapper over the driver's entry.
std::vector<std::string> gShaderStrings;

// Matches the driver's signature, so it can take the place of the entry in gGL. It reads
// theLengths for every string and therefore needs callers that pass lengths; GL itself would also
// accept null there.
void KeepShaderSource(GLuint theShader, GLsizei theCount, const GLchar* const* theStrings, const GLint* theLengths)
{
	gShaderStrings.clear();
	for (GLsizei i = 0; i < theCount; i++)
		gShaderStrings.emplace_back(theStrings[i], size_t(theLengths[i]));
	// Calls the driver's own entry through the recorder. gGL.ShaderSource points to this function
	// by now, so going through gGL would recurse without end.
	GLCallRecorder::Driver().ShaderSource(theShader, theCount, theStrings, theLengths);
}

TEST_F(GLInterfaceGLTest, TheDesktopFallbackChangesOnlyTheVersionLine)
{
	GLCallRecorder aRecorder;
	gGL.ShaderSource = KeepShaderSource;
	// This context may refuse one of the two version lines, so a failed compile is allowed below.
	// What matters is the text that was handed over, which was kept before compiling.
	LogCapture aLogs;
	for (bool isDesktop : { false, true })
	{
		Vorla::gDesktopGLFallback = isDesktop;
		const GLuint aShader = Vorla::shaderCompile(Vorla::gShaderBody.data(), unsigned(Vorla::gShaderBody.size()),
			GL_FRAGMENT_SHADER);
		if (aShader != 0)
			gGL.DeleteShader(aShader);
		// The source goes over as three strings: the version line, the defines for the stage and
		// the shared body. The fallback may alter the first alone.
		ASSERT_EQ(gShaderStrings.size(), 3u);
		EXPECT_EQ(gShaderStrings[0], isDesktop ? "#version 120\n" : "#version 100\nprecision mediump float;\n");
		EXPECT_EQ(gShaderStrings[1],
			"#define V2F varying\n#define FRAG_OUT gl_FragColor\n#define TEX2D texture2D\n#define FRAGMENT\n");
		EXPECT_EQ(gShaderStrings[2], std::string(Vorla::gShaderBody));
	}
	// The flag is global, so it is put back before a later test compiles its shaders with the
	// desktop version line.
	Vorla::gDesktopGLFallback = false;
}

TEST_F(GLInterfaceGLTest, BindingATextureSetsFilterAndBounds)
{
	GLuint aTexture = 0;
	gGL.GenTextures(1, &aTexture);
	const float aBounds[4] = { 0.125f, 0.25f, 0.5f, 0.75f };
	for (bool isLinear : { true, false })
	{
		Vorla::gLinearFilter = isLinear;
		// The filter is taken from gLinearFilter at the moment of binding, so it has to be set
		// first. The clamp flag is given the opposite value, which would reveal the two being
		// mixed up. The last round leaves gLinearFilter false, as start-up does.
		Vorla::GfxBindTexture(aTexture, aBounds, !isLinear);
		GLint aFilter = 0;
		gGL.GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &aFilter);
		EXPECT_EQ(aFilter, isLinear ? GL_LINEAR : GL_NEAREST);
		gGL.GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &aFilter);
		EXPECT_EQ(aFilter, isLinear ? GL_LINEAR : GL_NEAREST);
		GLint aClamp = -1;
		gGL.GetUniformiv(Vorla::gProgram, Vorla::gUfClampUvEnabled, &aClamp);
		EXPECT_EQ(aClamp, isLinear ? 0 : 1);
	}
	float aUniform[4] = {};
	gGL.GetUniformfv(Vorla::gProgram, Vorla::gUfUvBounds, aUniform);
	for (int i = 0; i < 4; i++)
		EXPECT_FLOAT_EQ(aUniform[i], aBounds[i]);
	GLint aBound = 0;
	gGL.GetIntegerv(GL_TEXTURE_BINDING_2D, &aBound);
	EXPECT_EQ(GLuint(aBound), aTexture);
	gGL.DeleteTextures(1, &aTexture);
}

TEST_F(GLInterfaceGLTest, InitFailsOnceARequiredEntryIsMissing)
{
	const Vorla::GLFunctions aSaved = gGL;
	// The whole table was copied first, as the entry cannot be brought back otherwise. The second
	// Init then shows that a failed start does no lasting harm once the entry is there again.
	gGL.BindBuffer = nullptr;
	EXPECT_FALSE(Renderer().Init(true));
	gGL = aSaved;
	EXPECT_TRUE(Renderer().Init(true));
}

TEST_F(GLInterfaceGLTest, RedrawLeavesTheBackBufferBlack)
{
	Renderer().FillRect(TRect<int>(0, 0, 100, 100), Color(255, 255, 255), 0);
	EXPECT_EQ(PixelAt(50, 50), (std::array<uint8_t, 4> { 255, 255, 255, 255 }));
	// Pretends that vertices are still waiting. Redraw must drop the count, or the next batch
	// would start with a wrong one.
	Vorla::gNumVertices = 7;
	EXPECT_TRUE(Renderer().Redraw(nullptr));
	EXPECT_EQ(Vorla::gNumVertices, 0);
	for (const std::array<uint8_t, 4>& aPixel : Frame())
		ASSERT_EQ(aPixel, (std::array<uint8_t, 4> { 0, 0, 0, 255 }));
}

TEST(GLInterfaceViewportTest, LetterboxesTheLogicalScreenAtFourToThree)
{
	struct Case
	{
		int mWidth;
		int mHeight;
		TRect<int> mViewport;
	};
	// A window that is too wide keeps its height: 1080 * 4 / 3 = 1440, leaving bars of (1920 -
	// 1440) / 2 = 240. A tall one keeps its width: 1000 * 3 / 4 = 750, with bars of 125. One spare
	// pixel, as in 801 x 600, halves to 0, so the picture stays at the origin.
	const Case kCases[] = {
		{ 1920, 1080, { 240, 0, 1440, 1080 } },
		{ 1000, 1000, { 0, 125, 1000, 750 } },
		{ 800, 600, { 0, 0, 800, 600 } },
		{ 801, 600, { 0, 0, 800, 600 } },
		{ 800, 601, { 0, 0, 800, 600 } },
		{ 0, 0, { 0, 0, 0, 0 } },
	};
	for (const Case& aCase : kCases)
		EXPECT_EQ(Vorla::GLLetterboxViewport(aCase.mWidth, aCase.mHeight), aCase.mViewport)
			<< aCase.mWidth << " x " << aCase.mHeight;
}

// An 800 x 600 logical screen in a wide 1920 x 1080 window.
class GLInterfaceWideGLTest : public RendererFixture
{
protected:
	void SetUp() override
	{
		RendererFixture::SetUp();
	}
	int WindowWidth() const override { return 1920; }
	int WindowHeight() const override { return 1080; }
};

TEST_F(GLInterfaceWideGLTest, TheViewportFitsTheRealDrawable)
{
	Vorla::GLInterface& aRenderer = Renderer();
	// Fits the viewport to the window size that the fixture reports, and sets both the renderer's
	// own rectangle and the driver's; the two are compared separately below.
	aRenderer.UpdateViewport();
	EXPECT_EQ(aRenderer.mViewportRect, TRect<int>(240, 0, 1440, 1080));
	GLint aViewport[4] = {};
	gGL.GetIntegerv(GL_VIEWPORT, aViewport);
	EXPECT_EQ(TRect<int>(aViewport[0], aViewport[1], aViewport[2], aViewport[3]), TRect<int>(240, 0, 1440, 1080));

	// The whole logical screen fills the picture and leaves the bars black.
	aRenderer.FillRect(TRect<int>(0, 0, aRenderer.mWidth, aRenderer.mHeight), Color(255, 0, 0), 0);
	// The picture covers columns 240 to 240 + 1440 - 1 = 1679. Both sides of each border are
	// probed, so a shift of one pixel would be noticed.
	EXPECT_EQ(PixelAt(239, 540), (std::array<uint8_t, 4> { 0, 0, 0, 255 }));
	EXPECT_EQ(PixelAt(240, 540), (std::array<uint8_t, 4> { 255, 0, 0, 255 }));
	EXPECT_EQ(PixelAt(1679, 0), (std::array<uint8_t, 4> { 255, 0, 0, 255 }));
	EXPECT_EQ(PixelAt(1680, 540), (std::array<uint8_t, 4> { 0, 0, 0, 255 }));
}

class GLInterfaceBatchGLTest : public RendererFixture
{
};

TEST_F(GLInterfaceBatchGLTest, EndingAnEmptyOrClosedBatchDrawsNothing)
{
	GLCallRecorder aRecorder;
	Vorla::GfxEnd();
	// -1 marks a closed batch. GL_POINTS is 0, so 0 could not serve as the mark.
	EXPECT_EQ(Vorla::gVertexMode, -1);

	// Setting the mode is all it takes to open a batch. Ending it without vertices must close it
	// again but send nothing to the driver.
	Vorla::gVertexMode = GL_TRIANGLE_STRIP;
	Vorla::GfxEnd();
	EXPECT_EQ(Vorla::gVertexMode, -1);
	EXPECT_EQ(Vorla::gNumVertices, 0);
	EXPECT_TRUE(aRecorder.mDraws.empty());
	EXPECT_TRUE(aRecorder.mBufferUploads.empty());
}

TEST_F(GLInterfaceBatchGLTest, AFullBatchDrawsAtOnceAndStaysOpen)
{
	GLCallRecorder aRecorder;
	// One vertex less than the 16384 that make a batch full, so the next one added sets off the
	// draw.
	std::vector<GLVertex> aVertices(16383, GLVertex { 1, 2, 0, 0xFFFFFFFF, 0, 0 });
	Vorla::gVertexMode = GL_TRIANGLE_STRIP;
	Vorla::GfxAddVertices(aVertices.data(), 16383);
	EXPECT_TRUE(aRecorder.mDraws.empty());
	EXPECT_EQ(Vorla::gNumVertices, 16383);

	Vorla::GfxAddVertices(aVertices.data(), 1);
	ASSERT_EQ(aRecorder.mDraws.size(), 1u);
	EXPECT_EQ(aRecorder.mDraws[0].mMode, GLenum(GL_TRIANGLE_STRIP));
	EXPECT_EQ(aRecorder.mDraws[0].mCount, 16384);
	// A vertex takes 24 bytes: three floats for the position, four colour bytes and two floats for
	// the texture coordinates. The shader's attribute offsets depend on this layout.
	EXPECT_EQ(aRecorder.mBufferUploads[0].size(), 16384u * 24u);
	// The mode outlives the draw, so a caller that is adding vertices can carry on without opening
	// the batch again.
	EXPECT_EQ(Vorla::gVertexMode, GL_TRIANGLE_STRIP);
	EXPECT_EQ(Vorla::gNumVertices, 0);
	EXPECT_TRUE(Vorla::gVertices.empty());

	// Everything has been sent already, so closing adds no second draw.
	Vorla::GfxEnd();
	EXPECT_EQ(aRecorder.mDraws.size(), 1u);
	EXPECT_EQ(Vorla::gVertexMode, -1);
}

TEST_F(GLInterfaceBatchGLTest, BothColourPackingsGiveTheSameBytes)
{
	// The bytes lie in memory as red, green, blue, alpha. GLPackARGB has to move red from the
	// third byte of its word to the first, while GLPackColor starts from separate channels.
	const std::array<uint8_t, 4> anExpected { 0xFF, 0x00, 0x00, 0x80 };
	EXPECT_EQ(ColorBytes(Vorla::GLPackColor(Color(255, 0, 0, 128))), anExpected);
	EXPECT_EQ(ColorBytes(Vorla::GLPackARGB(0x80FF0000)), anExpected);

	// The same bytes reach the driver at offset 12 of each vertex.
	GLCallRecorder aRecorder;
	Renderer().FillRect(TRect<int>(0, 0, 10, 10), Color(255, 0, 0, 128), 0);
	Vorla::TriVertex aCorner;
	// The corner brings its own colour, which must win over the Color(1, 2, 3, 4) passed for the
	// whole triangle. All three corners are the same point, as only the uploaded bytes matter
	// here.
	aCorner.color = 0x80FF0000;
	Renderer().DrawTriangle(aCorner, aCorner, aCorner, Color(1, 2, 3, 4), 0);
	ASSERT_EQ(aRecorder.mBufferUploads.size(), 2u);
	for (const std::vector<uint8_t>& anUpload : aRecorder.mBufferUploads)
	{
		ASSERT_GE(anUpload.size(), 24u);
		// Offset 12 is just past the three position floats.
		EXPECT_EQ((std::array<uint8_t, 4> { anUpload[12], anUpload[13], anUpload[14], anUpload[15] }), anExpected);
	}
}

// The renderer's first Init meets a body of our choosing.
class GLInterfaceStartGLTest : public RendererFixture
{
protected:
	// Keeps SetUp from starting the renderer, so a test can replace the shader body before the
	// first Init reads it.
	bool StartRenderer() const override { return false; }
	void TearDown() override
	{
		// The body is shared by all renderers, so it goes back before the rest of the fixture is
		// taken down and the next test starts.
		Vorla::gShaderBody = mSavedBody;
		RendererFixture::TearDown();
	}
	// Taken when the fixture object is made, before any test body runs. A string_view copies no
	// text; the bodies assigned by the tests are literals, which live as long as the program.
	std::string_view mSavedBody = Vorla::gShaderBody;
};

TEST_F(GLInterfaceStartGLTest, AStageThatDoesNotCompileLogsItAndShutsDown)
{
	LogCapture aLogs;
	Vorla::gShaderBody = "this is no shader;\n";
	EXPECT_FALSE(Renderer().Init(true));
	// No program is left behind, and 0 is the value other code can test for.
	EXPECT_EQ(Vorla::gProgram, 0u);
	// Each stage is compiled and reports its own failure.
	EXPECT_EQ(mApp->mShutdownCalls, 2);
	EXPECT_TRUE(mApp->mShutdown);
	ASSERT_EQ(aLogs.Entries().size(), 2u);
	// The second entry comes from the fragment stage, so a failed vertex stage does not stop the
	// other from being tried and reported.
	EXPECT_NE(aLogs.Entries()[1].mMessage.find("#define FRAGMENT\nthis is no shader;"), std::string::npos);
	// The log drops the line end of the body.
	const std::string& aLine = aLogs.Entries().front().mMessage;
	EXPECT_EQ(aLine.rfind("Shader error: ", 0), 0u) << aLine;
	EXPECT_GT(aLine.size(), std::string("Shader error: \n").size() + 60);
	EXPECT_NE(aLine.find("\n#version 100\nprecision mediump float;\n#define VERT_IN attribute\n"), std::string::npos);
	EXPECT_NE(aLine.find("#define VERTEX\nthis is no shader;"), std::string::npos);
	EXPECT_EQ(aLogs.Entries().front().mPriority, SDL_LOG_PRIORITY_INFO);
	// Init gives up before it makes the screen image, so callers that go on after a failed start
	// would get null here.
	EXPECT_EQ(Renderer().GetScreenImage(), nullptr);
}

TEST_F(GLInterfaceStartGLTest, AProgramThatDoesNotLinkFailsInitQuietly)
{
	LogCapture aLogs;
	// Both stages compile; the fragment stage reads a varying the vertex stage never writes.
	Vorla::gShaderBody = "#ifdef VERTEX\n"
			     "VERT_IN vec3 a_position;\n"
			     "void main() { gl_Position = vec4(a_position, 1.0); }\n"
			     "#endif\n"
			     "#ifdef FRAGMENT\n"
			     "V2F vec4 v_missing;\n"
			     "void main() { FRAG_OUT = v_missing; }\n"
			     "#endif\n";
	EXPECT_FALSE(Renderer().Init(true));
	EXPECT_EQ(Vorla::gProgram, 0u);
	// Unlike a failed compile, a failed link neither logs a shader error nor shuts the app down.
	// The false from Init is the only sign, so callers have to check it.
	EXPECT_EQ(mApp->mShutdownCalls, 0);
	EXPECT_FALSE(aLogs.Contains("Shader error"));
	// The renderer stays unusable.
	EXPECT_FALSE(Renderer().Init(true));
}

TEST(GLFunctionsTest, LoadingNeedsGetStringAndReportsMissingEntries)
{
	const Vorla::GLFunctions aSaved = gGL;
	// Any address that is not null will do as an entry. Loading may only store these pointers, as
	// calling one would run plain data. It is static so that the lambdas can use it without a
	// capture.
	static int sDummy;
	// Starts from an empty table; entries left from the real driver would make missing ones look
	// loaded.
	gGL = Vorla::GLFunctions();
	EXPECT_FALSE(Vorla::GLLoadFunctions([](const char* theName) -> void* {
		return std::string(theName) == "glGetString" ? nullptr : &sDummy;
	}));
	// Without glGetString loading stops early and fills in nothing else, so the first required
	// name, glActiveTexture, is reported as missing.
	EXPECT_EQ(gGL.BindBuffer, nullptr);
	EXPECT_STREQ(Vorla::GLMissingRequiredFunction(), "glActiveTexture");

	// Loading succeeds even though two entries are missing. Finding the gaps is left to the two
	// checks below, so a caller has to ask after loading.
	EXPECT_TRUE(Vorla::GLLoadFunctions([](const char* theName) -> void* {
		const std::string aName(theName);
		return aName == "glBindBuffer" || aName == "glGenFramebuffers" ? nullptr : &sDummy;
	}));
	EXPECT_STREQ(Vorla::GLMissingRequiredFunction(), "glBindBuffer");
	EXPECT_FALSE(Vorla::GLHasFramebufferFunctions());

	EXPECT_TRUE(Vorla::GLLoadFunctions([](const char*) -> void* { return &sDummy; }));
	EXPECT_EQ(Vorla::GLMissingRequiredFunction(), nullptr);
	EXPECT_TRUE(Vorla::GLHasFramebufferFunctions());
	// Puts the driver's real entries back before anything draws through the table again.
	gGL = aSaved;
}

class GLInterfaceRegistryGLTest : public RendererFixture
{
};

TEST_F(GLInterfaceRegistryGLTest, GLImagesRegisterWithTheirRenderer)
{
	Vorla::GLInterface& aRenderer = Renderer();
	// Made on the heap so that the test decides when it goes away and can look at the registry
	// right after.
	auto* anImage = new Vorla::GLImage(&aRenderer);
	EXPECT_EQ(anImage->mRenderer, &aRenderer);
	EXPECT_EQ(anImage->mApp, mApp.get());
	EXPECT_EQ(aRenderer.mGLImages.count(anImage), 1u);
	delete anImage;
	// One image is left: the renderer's own screen image.
	EXPECT_EQ(aRenderer.mGLImages.size(), 1u);

	// An explicit null leaves the image without a renderer, while the default constructor below
	// picks the app's. Both still get the app.
	Vorla::GLImage aLoose(nullptr);
	EXPECT_EQ(aLoose.mRenderer, nullptr);
	EXPECT_EQ(aLoose.mApp, mApp.get());
	Vorla::GLImage aDefault;
	EXPECT_EQ(aDefault.mRenderer, &aRenderer);
	EXPECT_EQ(aRenderer.mGLImages.count(&aDefault), 1u);
}

TEST_F(GLInterfaceRegistryGLTest, Remove3DDataDropsOnlyTexturedImages)
{
	Vorla::GLInterface& aRenderer = Renderer();
	Vorla::GLImage aTextured(&aRenderer);
	aTextured.SetBits(nullptr, 8, 8, true);
	// Making the texture is what enters an image into mTexturedImages; having bits, as aPlain
	// does, is not enough.
	ASSERT_TRUE(aRenderer.CreateImageTexture(&aTextured));
	Vorla::GLImage aPlain(&aRenderer);
	aPlain.SetBits(nullptr, 8, 8, true);

	const std::set<Vorla::MemoryImage*> aBefore = aRenderer.mTexturedImages;
	EXPECT_EQ(aBefore, std::set<Vorla::MemoryImage*> { &aTextured });
	aRenderer.Remove3DData(&aPlain);
	EXPECT_EQ(aRenderer.mTexturedImages, aBefore);

	// Starts counting after both images are set up. An 8 x 8 image needs a single texture, so each
	// removal adds one deletion, and the count runs on from 1 to 2 further down.
	GLCallRecorder aRecorder;
	aRenderer.Remove3DData(&aTextured);
	EXPECT_EQ(aTextured.mTextureData, nullptr);
	EXPECT_TRUE(aRenderer.mTexturedImages.empty());
	EXPECT_EQ(aRecorder.mDeleteTextures, 1);

	// A textured image that goes away takes its textures along.
	auto* aGoing = new Vorla::GLImage(&aRenderer);
	aGoing->SetBits(nullptr, 8, 8, true);
	ASSERT_TRUE(aRenderer.CreateImageTexture(aGoing));
	delete aGoing;
	EXPECT_TRUE(aRenderer.mTexturedImages.empty());
	EXPECT_EQ(aRecorder.mDeleteTextures, 2);
}

TEST_F(GLInterfaceRegistryGLTest, TheDestructorDropsTexturesAndLetsImagesGo)
{
	Vorla::GLInterface& aRenderer = Renderer();
	Vorla::GLImage anImage(&aRenderer);
	anImage.SetBits(nullptr, 8, 8, true);
	ASSERT_TRUE(aRenderer.CreateImageTexture(&anImage));
	ASSERT_NE(anImage.mTextureData, nullptr);

	// The renderer goes first while the image is still alive, and aRenderer must not be used from
	// here on. The pointer in the app is cleared so that nothing reaches the freed object through
	// it.
	delete mApp->mGLInterface;
	mApp->mGLInterface = nullptr;
	EXPECT_EQ(anImage.mTextureData, nullptr);
	// The image is destroyed at the end of the test, after its renderer. With a null mRenderer its
	// destructor has no freed registry to sign off from.
	EXPECT_EQ(anImage.mRenderer, nullptr);
}

TEST_F(GLInterfaceRegistryGLTest, TheTransformStack)
{
	Vorla::GLInterface& aRenderer = Renderer();
	// Popping an empty stack is allowed and changes nothing.
	aRenderer.PopTransform();
	EXPECT_TRUE(aRenderer.mTransformStack.empty());

	Vorla::VorlaTransform2D aMove;
	aMove.Translate(10, 20);
	Vorla::VorlaTransform2D aScale;
	aScale.Scale(2, 3);
	aRenderer.PushTransform(aMove, true);
	aRenderer.PushTransform(aScale, true);
	// With true the new matrix is combined with the top one so that the older move applies first:
	// 10 * 2 = 20 and 20 * 3 = 60. The other order would leave the offset at 10 and 20.
	const Vorla::VorlaMatrix3 anExpected = aScale * aMove;
	const Vorla::VorlaMatrix3& aTop = aRenderer.mTransformStack.back();
	EXPECT_FLOAT_EQ(aTop.m00, anExpected.m00);
	EXPECT_FLOAT_EQ(aTop.m02, anExpected.m02);
	EXPECT_FLOAT_EQ(aTop.m11, anExpected.m11);
	EXPECT_FLOAT_EQ(aTop.m12, anExpected.m12);
	EXPECT_FLOAT_EQ(aTop.m02, 20.0f);
	EXPECT_FLOAT_EQ(aTop.m12, 60.0f);
	aRenderer.PushTransform(aScale, false);
	// With false the scale is stored alone, so the move below it has no effect and the offset is
	// 0.
	EXPECT_FLOAT_EQ(aRenderer.mTransformStack.back().m02, 0.0f);
	EXPECT_EQ(aRenderer.mTransformStack.size(), 3u);
	aRenderer.PopTransform();
	aRenderer.PopTransform();

	// Flat shapes follow the top matrix.
	aRenderer.FillRect(TRect<int>(0, 0, 10, 10), Color(0, 255, 0), 0);
	// Two pops have left only the move by (10, 20). The 10 x 10 square therefore lands on x 10 to
	// 19 and y 20 to 29, and its old place stays black.
	EXPECT_EQ(PixelAt(5, 5), (std::array<uint8_t, 4> { 0, 0, 0, 255 }));
	EXPECT_EQ(PixelAt(15, 25), (std::array<uint8_t, 4> { 0, 255, 0, 255 }));
	// One matrix is left, so the second of these pops meets an empty stack again.
	aRenderer.PopTransform();
	aRenderer.PopTransform();
	EXPECT_TRUE(aRenderer.mTransformStack.empty());
}

} // namespace
} // namespace TarvonTest
