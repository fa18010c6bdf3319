// The headless GL path itself: an ES 2.0 context on Mesa that really renders.
#include "tests/support/GLFixture.h"

#include <cstring>

namespace
{

constexpr unsigned kGL_VERSION = 0x1F02;
constexpr unsigned kGL_COLOR_BUFFER_BIT = 0x4000;

class SmokeGLTest : public TarvonTest::GLTestBase
{
};

TEST_F(SmokeGLTest, ContextIsGLESAndClearReadsBack)
{
	const char* aVersion = reinterpret_cast<const char*>(mGLHost.GL().GetString(kGL_VERSION));
	ASSERT_NE(aVersion, nullptr);
	EXPECT_EQ(std::strncmp(aVersion, "OpenGL ES", 9), 0) << aVersion;

	mGLHost.GL().ClearColor(1.0f, 0.0f, 0.0f, 1.0f);
	mGLHost.GL().Clear(kGL_COLOR_BUFFER_BIT);
	std::vector<uint8_t> aPixel = mGLHost.ReadPixels(3, 5, 1, 1);
	EXPECT_EQ(aPixel, (std::vector<uint8_t>{255, 0, 0, 255}));
}

} // namespace
