// Shared pieces of the renderer tests: a small application that counts its Shutdown calls, a
// fixture that puts a renderer on a real offscreen GL context, pixel reads in logical
// coordinates, and a recorder that wraps entries of the GL table to see what reaches the driver.
#pragma once
#include "framework/GLFunctions.h"
#include "framework/GLInterface.h"
#include "framework/VorlaAppBase.h"
#include "tests/support/GLFixture.h"
#include "tests/support/ButtonlessApp.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace TarvonTest
{

class RendererTestApp : public TarvonTest::ButtonlessApp<Vorla::VorlaAppBase>
{
public:
	int mShutdownCalls = 0;
	void Shutdown() override
	{
		mShutdownCalls++;
		VorlaAppBase::Shutdown();
	}
};

// Wraps DrawArrays, BufferData, TexImage2D, TexSubImage2D, GenTextures, DeleteTextures,
// CompileShader and BlendFunc while it lives; each wrapper records and then calls the driver.
class GLCallRecorder
{
public:
	struct Draw
	{
		GLenum mMode;
		GLint mFirst;
		GLsizei mCount;
		// The vertices of the last upload before the draw.
		std::vector<Vorla::GLVertex> mVertices;
	};
	struct TexUpload
	{
		bool mSub;
		GLint mInternalFormat;
		GLsizei mWidth;
		GLsizei mHeight;
		GLenum mFormat;
		GLenum mType;
		std::vector<uint8_t> mBytes;
	};

	std::vector<Draw> mDraws;
	std::vector<std::vector<uint8_t>> mBufferUploads;
	std::vector<TexUpload> mTexUploads;
	int mGenTextures = 0;
	int mDeleteTextures = 0;
	int mCompiles = 0;
	int mBlendFuncs = 0;

	GLCallRecorder();
	~GLCallRecorder();
	GLCallRecorder(const GLCallRecorder&) = delete;
	GLCallRecorder& operator=(const GLCallRecorder&) = delete;

	void Clear();

	// The driver's entries as they were before wrapping.
	static const Vorla::GLFunctions& Driver();
};

// A renderer for a RendererTestApp of the window's size on a real offscreen context. Suites
// deriving from it must be named *GLTest. Derived fixtures may pick another window size.
class RendererFixture : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	virtual int WindowWidth() const { return 100; }
	virtual int WindowHeight() const { return 100; }
	// Whether SetUp starts the renderer (the first Init of the process).
	virtual bool StartRenderer() const { return true; }

	Vorla::GLInterface& Renderer() { return *mApp->mGLInterface; }
	// RGBA of the logical pixel (x, y) (y down), read from the back buffer.
	std::array<uint8_t, 4> PixelAt(int x, int y) const;
	// The whole back buffer, rows from the top.
	std::vector<std::array<uint8_t, 4>> Frame() const;

	std::unique_ptr<HeadlessGL> mGLHost;
	std::unique_ptr<RendererTestApp> mApp;
};

// The bytes of a 32-bit vertex colour as they lie in memory.
std::array<uint8_t, 4> ColorBytes(uint32_t theColor);

} // namespace TarvonTest
