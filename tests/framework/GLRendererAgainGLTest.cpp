// A renderer made on a context after the previous renderer of the process went away. A context's
// handle is only an address: once a context is destroyed (the window system's quit, or an
// application deleting its own), the next one may be created at the same address, holding none
// of the first one's program or buffer. The renderer must then build its own instead of taking
// the first one's by the address.
#include "framework/Color.h"
#include "framework/GLFunctions.h"
#include "tests/support/GLRendererTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

using Vorla::Color;
using Vorla::gGL;
using Vorla::TRect;

class GLRendererAgainGLTest : public RendererFixture
{
};

TEST_F(GLRendererAgainGLTest, ARendererAfterTheLastOneWentAwayDrawsWithAProgramOfItsContext)
{
	const unsigned int aFirst = Vorla::gProgram;
	ASSERT_NE(aFirst, 0u);
	// The application and its renderer go; the context stays at its address, and, as a new
	// context there would, holds none of their program.
	mApp.reset();
	gGL.UseProgram(0);
	gGL.DeleteProgram(aFirst);
	ASSERT_EQ(gGL.IsProgram(aFirst), GL_FALSE);

	mApp = std::make_unique<RendererTestApp>();
	mApp->mWindow = mGLHost->Window();
	mApp->mWidth = WindowWidth();
	mApp->mHeight = WindowHeight();
	mApp->mGLInterface = new Vorla::GLInterface(mApp.get());
	ASSERT_TRUE(Renderer().Init(true));
	EXPECT_EQ(gGL.IsProgram(Vorla::gProgram), GL_TRUE);
	Renderer().FillRect(TRect<int>(10, 10, 20, 20), Color(0, 0, 255, 255), 0);
	EXPECT_EQ(PixelAt(15, 15), (std::array<uint8_t, 4> { 0, 0, 255, 255 }));
}

} // namespace
} // namespace TarvonTest
