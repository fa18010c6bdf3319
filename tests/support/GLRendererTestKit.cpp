// The renderer test kit: the recorder's wrappers over the GL table and the fixture that puts
// an application and its renderer on an offscreen context.
#include "tests/support/GLRendererTestKit.h"

#include <cstring>

namespace TarvonTest
{

namespace
{

// Replaces entries of the global GL table with free functions that note their arguments in the
// live recorder and pass the call on to the saved driver table. Those functions have no object of
// their own, so they reach the recorder through gRecorder, set by its constructor and cleared by
// its destructor. The fixture builds the offscreen context first, then the application and its
// renderer on it, and takes them down in reverse order. Pixel reads go through that context and
// are flipped so that row 0 is the top.
GLCallRecorder* gRecorder = nullptr;
// The wrappers must call through this copy, since a call through Vorla::gGL would lead straight
// back into them.
Vorla::GLFunctions gDriver;

size_t TexelBytes(GLenum theFormat, GLenum theType)
{
	// Types other than GL_UNSIGNED_BYTE count as packed 16-bit texels, whatever their format.
	if (theType != GL_UNSIGNED_BYTE)
		return 2;
	return theFormat == GL_RGBA ? 4 : 3;
}

void RecordDrawArrays(GLenum theMode, GLint theFirst, GLsizei theCount)
{
	GLCallRecorder::Draw aDraw { theMode, theFirst, theCount, {} };
	if (!gRecorder->mBufferUploads.empty())
	{
		// The draw gets the whole last upload, not just the range drawn, so theFirst still indexes
		// into mVertices.
		const std::vector<uint8_t>& aBytes = gRecorder->mBufferUploads.back();
		aDraw.mVertices.resize(aBytes.size() / sizeof(Vorla::GLVertex));
		std::memcpy(aDraw.mVertices.data(), aBytes.data(), aDraw.mVertices.size() * sizeof(Vorla::GLVertex));
	}
	gRecorder->mDraws.push_back(std::move(aDraw));
	gDriver.DrawArrays(theMode, theFirst, theCount);
}

// Keeps each upload of vertices; a call that only orphans the storage (no data) carries none.
void RecordBufferData(GLenum theTarget, GLsizeiptr theSize, const void* theData, GLenum theUsage)
{
	if (theData == nullptr)
	{
		gDriver.BufferData(theTarget, theSize, theData, theUsage);
		return;
	}
	// A size of zero or less with data still adds an empty upload, which then counts as the last
	// one.
	std::vector<uint8_t> aBytes(size_t(theSize > 0 ? theSize : 0));
	if (!aBytes.empty())
		std::memcpy(aBytes.data(), theData, aBytes.size());
	gRecorder->mBufferUploads.push_back(std::move(aBytes));
	gDriver.BufferData(theTarget, theSize, theData, theUsage);
}

void KeepUpload(bool isSub, GLint theInternalFormat, GLsizei theWidth, GLsizei theHeight, GLenum theFormat,
	GLenum theType, const void* thePixels)
{
	GLCallRecorder::TexUpload anUpload { isSub, theInternalFormat, theWidth, theHeight, theFormat, theType, {} };
	// Rows are taken as tightly packed: 4 x 2 texels of GL_RGBA bytes make 32. Without pixels the
	// record keeps that many zeros.
	anUpload.mBytes.resize(size_t(theWidth) * size_t(theHeight) * TexelBytes(theFormat, theType));
	if (thePixels != nullptr)
		std::memcpy(anUpload.mBytes.data(), thePixels, anUpload.mBytes.size());
	gRecorder->mTexUploads.push_back(std::move(anUpload));
}

void RecordTexImage2D(GLenum theTarget, GLint theLevel, GLint theInternalFormat, GLsizei theWidth,
	GLsizei theHeight, GLint theBorder, GLenum theFormat, GLenum theType, const void* thePixels)
{
	KeepUpload(false, theInternalFormat, theWidth, theHeight, theFormat, theType, thePixels);
	gDriver.TexImage2D(theTarget, theLevel, theInternalFormat, theWidth, theHeight, theBorder, theFormat, theType,
		thePixels);
}

void RecordTexSubImage2D(GLenum theTarget, GLint theLevel, GLint theX, GLint theY, GLsizei theWidth,
	GLsizei theHeight, GLenum theFormat, GLenum theType, const void* thePixels)
{
	KeepUpload(true, 0, theWidth, theHeight, theFormat, theType, thePixels);
	gDriver.TexSubImage2D(theTarget, theLevel, theX, theY, theWidth, theHeight, theFormat, theType, thePixels);
}

void RecordGenTextures(GLsizei theCount, GLuint* theNames)
{
	// Counts names, not calls: one call for three textures adds 3.
	gRecorder->mGenTextures += theCount;
	gDriver.GenTextures(theCount, theNames);
}

void RecordDeleteTextures(GLsizei theCount, const GLuint* theNames)
{
	gRecorder->mDeleteTextures += theCount;
	gDriver.DeleteTextures(theCount, theNames);
}

void RecordCompileShader(GLuint theShader)
{
	gRecorder->mCompiles++;
	gDriver.CompileShader(theShader);
}

void RecordBlendFunc(GLenum theSource, GLenum theDest)
{
	gRecorder->mBlendFuncs++;
	gDriver.BlendFunc(theSource, theDest);
}

} // namespace

GLCallRecorder::GLCallRecorder()
{
	// The copy must come before the first replacement. Only one recorder may live at a time: a
	// second would copy the wrappers as the driver, and they would call themselves without end.
	gDriver = Vorla::gGL;
	gRecorder = this;
	Vorla::gGL.DrawArrays = RecordDrawArrays;
	Vorla::gGL.BufferData = RecordBufferData;
	Vorla::gGL.TexImage2D = RecordTexImage2D;
	Vorla::gGL.TexSubImage2D = RecordTexSubImage2D;
	Vorla::gGL.GenTextures = RecordGenTextures;
	Vorla::gGL.DeleteTextures = RecordDeleteTextures;
	Vorla::gGL.CompileShader = RecordCompileShader;
	Vorla::gGL.BlendFunc = RecordBlendFunc;
}

GLCallRecorder::~GLCallRecorder()
{
	// Puts back the whole table, so other changes made to it during the recorder's life are undone
	// too.
	Vorla::gGL = gDriver;
	gRecorder = nullptr;
}

// The uploads go as well, so a draw made after this and before the next upload is recorded without
// vertices.
void GLCallRecorder::Clear()
{
	mDraws.clear();
	mBufferUploads.clear();
	mTexUploads.clear();
	mGenTextures = 0;
	mDeleteTextures = 0;
	mCompiles = 0;
	mBlendFuncs = 0;
}

const Vorla::GLFunctions& GLCallRecorder::Driver()
{
	return gDriver;
}

void RendererFixture::SetUp()
{
	mGLHost = std::make_unique<HeadlessGL>(WindowWidth(), WindowHeight());
	// A failed assertion returns from SetUp here, leaving mApp null.
	ASSERT_TRUE(mGLHost->Ok()) << mGLHost->Error();
	mApp = std::make_unique<RendererTestApp>();
	mApp->mWindow = mGLHost->Window();
	mApp->mWidth = WindowWidth();
	mApp->mHeight = WindowHeight();
	mApp->mGLInterface = new Vorla::GLInterface(mApp.get());
	if (StartRenderer())
	{
		ASSERT_TRUE(mApp->mGLInterface->Init(true));
	}
}

void RendererFixture::TearDown()
{
	// The application deletes its renderer while the context still exists.
	mApp.reset();
	mGLHost.reset();
}

std::array<uint8_t, 4> RendererFixture::PixelAt(int x, int y) const
{
	const int aHeight = WindowHeight();
	// GL counts rows from the bottom: at height 100, logical y 0 reads row 99.
	std::vector<uint8_t> aPixel = mGLHost->ReadPixels(x, aHeight - 1 - y, 1, 1);
	return { aPixel[0], aPixel[1], aPixel[2], aPixel[3] };
}

std::vector<std::array<uint8_t, 4>> RendererFixture::Frame() const
{
	const int aWidth = WindowWidth();
	const int aHeight = WindowHeight();
	std::vector<uint8_t> aBytes = mGLHost->ReadPixels(0, 0, aWidth, aHeight);
	std::vector<std::array<uint8_t, 4>> aFrame(size_t(aWidth) * size_t(aHeight));
	for (int y = 0; y < aHeight; y++)
		for (int x = 0; x < aWidth; x++)
		{
			// At 100 x 100, the top left pixel comes from byte 99 * 100 * 4 = 39600.
			const uint8_t* aSource = aBytes.data() + (size_t(aHeight - 1 - y) * size_t(aWidth) + size_t(x)) * 4;
			aFrame[size_t(y) * size_t(aWidth) + size_t(x)] = { aSource[0], aSource[1], aSource[2], aSource[3] };
		}
	return aFrame;
}

std::array<uint8_t, 4> ColorBytes(uint32_t theColor)
{
	// On a little-endian machine 0x11223344 gives 44, 33, 22, 11.
	std::array<uint8_t, 4> aBytes;
	std::memcpy(aBytes.data(), &theColor, 4);
	return aBytes;
}

} // namespace TarvonTest
