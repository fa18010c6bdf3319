// The state each recorded draw was made in: on top of the renderer kit's call recorder it wraps
// the texture bind, texture parameter, uniform and blend entries, and keeps with every draw the
// bound texture, its filters, the sampling bounds, the clamp and texture switches and the blend.
#pragma once
#include "framework/MemoryImage.h"
#include "tests/support/GLRendererTestKit.h"
#include "tests/support/SoftDrawTestKit.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace TarvonTest
{

struct DrawState
{
	GLuint mTexture = 0;
	GLint mMinFilter = -1;
	GLint mMagFilter = -1;
	std::array<float, 4> mUvBounds { -1, -1, -1, -1 };
	int mClampUv = -1;
	int mUseTexture = -1;
	GLenum mBlendSource = 0;
	GLenum mBlendDest = 0;
};

// NOTE: the wrapped entries call what was in the table before, so the recorder must end before
// the call recorder inside it; being its member guarantees that.
class DrawStateRecorder
{
public:
	GLCallRecorder mCalls;
	// One per entry of mCalls.mDraws.
	std::vector<DrawState> mStates;

	DrawStateRecorder();
	~DrawStateRecorder();
	DrawStateRecorder(const DrawStateRecorder&) = delete;
	DrawStateRecorder& operator=(const DrawStateRecorder&) = delete;

	const std::vector<GLCallRecorder::Draw>& Draws() const { return mCalls.mDraws; }
	void Clear();

	// What the wrappers last saw; kept across Clear.
	DrawState mCurrent;
	std::map<GLuint, std::pair<GLint, GLint>> mFilters;

private:
	Vorla::GLFunctions mBelow;
};

} // namespace TarvonTest
