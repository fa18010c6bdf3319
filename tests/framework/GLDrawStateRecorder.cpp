// The draw-state recorder's wrappers and the images the blit and triangle tests draw.
#include "tests/framework/GLDrawStateRecorder.h"

#include "framework/GLInterface.h"

namespace TarvonTest
{

namespace
{

// GL entries are plain function pointers without a user argument, so the wrappers reach their
// recorder through this pointer. There is one slot, so one recorder can be active at a time.
DrawStateRecorder* gStateRecorder = nullptr;
Vorla::GLFunctions gBelow;

void StateDrawArrays(GLenum theMode, GLint theFirst, GLsizei theCount)
{
	// The filters go into a copy, so mCurrent keeps its -1 defaults. A texture with no entry in
	// mFilters is recorded with -1 for both.
	DrawState aState = gStateRecorder->mCurrent;
	const auto aFilter = gStateRecorder->mFilters.find(aState.mTexture);
	if (aFilter != gStateRecorder->mFilters.end())
	{
		aState.mMinFilter = aFilter->second.first;
		aState.mMagFilter = aFilter->second.second;
	}
	gStateRecorder->mStates.push_back(aState);
	gBelow.DrawArrays(theMode, theFirst, theCount);
}

void StateBindTexture(GLenum theTarget, GLuint theTexture)
{
	// Binds to other targets are passed on but leave the recorded texture as it was.
	if (theTarget == GL_TEXTURE_2D)
		gStateRecorder->mCurrent.mTexture = theTexture;
	gBelow.BindTexture(theTarget, theTexture);
}

void StateTexParameteri(GLenum theTarget, GLenum theName, GLint theValue)
{
	// The parameter is credited to the texture last bound to GL_TEXTURE_2D, whatever theTarget
	// says. The lookup creates a missing entry as 0, 0, so a filter never set then reads 0 and not
	// -1.
	auto& aFilters = gStateRecorder->mFilters[gStateRecorder->mCurrent.mTexture];
	if (theName == GL_TEXTURE_MIN_FILTER)
		aFilters.first = theValue;
	else if (theName == GL_TEXTURE_MAG_FILTER)
		aFilters.second = theValue;
	gBelow.TexParameteri(theTarget, theName, theValue);
}

void StateUniform1i(GLint theLocation, GLint theValue)
{
	if (theLocation == Vorla::gUfClampUvEnabled)
		gStateRecorder->mCurrent.mClampUv = theValue;
	else if (theLocation == Vorla::gUfUseTexture)
		gStateRecorder->mCurrent.mUseTexture = theValue;
	gBelow.Uniform1i(theLocation, theValue);
}

void StateUniform4f(GLint theLocation, GLfloat a, GLfloat b, GLfloat c, GLfloat d)
{
	if (theLocation == Vorla::gUfUvBounds)
		gStateRecorder->mCurrent.mUvBounds = { a, b, c, d };
	gBelow.Uniform4f(theLocation, a, b, c, d);
}

void StateBlendFunc(GLenum theSource, GLenum theDest)
{
	gStateRecorder->mCurrent.mBlendSource = theSource;
	gStateRecorder->mCurrent.mBlendDest = theDest;
	gBelow.BlendFunc(theSource, theDest);
}

} // namespace

DrawStateRecorder::DrawStateRecorder()
{
	// Both copies must be taken before the entries are replaced; otherwise the wrappers would
	// forward to themselves without end.
	mBelow = Vorla::gGL;
	gBelow = Vorla::gGL;
	gStateRecorder = this;
	Vorla::gGL.DrawArrays = StateDrawArrays;
	Vorla::gGL.BindTexture = StateBindTexture;
	Vorla::gGL.TexParameteri = StateTexParameteri;
	Vorla::gGL.Uniform1i = StateUniform1i;
	Vorla::gGL.Uniform4f = StateUniform4f;
	Vorla::gGL.BlendFunc = StateBlendFunc;
}

DrawStateRecorder::~DrawStateRecorder()
{
	Vorla::gGL = mBelow;
	gStateRecorder = nullptr;
}

void DrawStateRecorder::Clear()
{
	// Calls and states are emptied together so that state i keeps describing draw i.
	mCalls.Clear();
	mStates.clear();
}

} // namespace TarvonTest
