// Headless GL for tests: SDL's offscreen video driver, a hidden window and an OpenGL ES 2.0
// context on Mesa. Entry points come from SDL_GL_GetProcAddress, like the program's own.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace TarvonTest
{

struct GLEntryPoints
{
	using ClearColorFn = void (*)(float, float, float, float);
	using ClearFn = void (*)(unsigned);
	using ReadPixelsFn = void (*)(int, int, int, int, unsigned, unsigned, void*);
	using GetStringFn = const unsigned char* (*)(unsigned);
	using FinishFn = void (*)();

	ClearColorFn ClearColor = nullptr;
	ClearFn Clear = nullptr;
	ReadPixelsFn ReadPixels = nullptr;
	GetStringFn GetString = nullptr;
	FinishFn Finish = nullptr;
};

class HeadlessGL
{
public:
	HeadlessGL(int theWidth = 64, int theHeight = 64);
	~HeadlessGL();
	HeadlessGL(const HeadlessGL&) = delete;
	HeadlessGL& operator=(const HeadlessGL&) = delete;

	bool Ok() const { return mContext != nullptr; }
	const char* Error() const { return mError.c_str(); }
	SDL_Window* Window() const { return mWindow; }
	const GLEntryPoints& GL() const { return mGL; }
	// RGBA bytes of the default framebuffer, bottom row first, as glReadPixels gives them.
	std::vector<uint8_t> ReadPixels(int theX, int theY, int theWidth, int theHeight) const;

private:
	SDL_Window* mWindow = nullptr;
	SDL_GLContext mContext = nullptr;
	GLEntryPoints mGL;
	std::string mError;
};

// Fixture form; a test suite named *GLTest is labelled gl.
class GLTestBase : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(mGLHost.Ok()) << mGLHost.Error();
	}
	HeadlessGL mGLHost;
};

} // namespace TarvonTest
