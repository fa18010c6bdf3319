// Review pictures written from the screen; see ReviewPicture.h.
#include "tests/support/ReviewPicture.h"

#include "framework/GLFunctions.h"
#include "framework/ImageLib.h"
#include "framework/WidgetManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace TarvonTest
{

namespace
{

constexpr const char* kReviewFolderVariable = "TARVON_WRITE_ART_REVIEW";
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// 800 x 600 pixels of the bound framebuffer, read back, as rows from the top of 0xFFRRGGBB.
std::vector<uint32_t> ReadBoundFramebuffer()
{
	std::vector<uint8_t> aRgba(size_t(kScreenWidth) * kScreenHeight * 4);
	Vorla::gGL.ReadPixels(0, 0, kScreenWidth, kScreenHeight, 0x1908 /* RGBA */, 0x1401 /* UNSIGNED_BYTE */,
		aRgba.data());
	std::vector<uint32_t> aPixels(size_t(kScreenWidth) * kScreenHeight);
	// The rows read back run bottom up.
	for (int y = 0; y < kScreenHeight; y++)
		for (int x = 0; x < kScreenWidth; x++)
		{
			const uint8_t* p = &aRgba[(size_t(kScreenHeight - 1 - y) * kScreenWidth + x) * 4];
			aPixels[size_t(y) * kScreenWidth + x] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
		}
	return aPixels;
}

// What PresentedFrames watches: the entries it replaced, the framebuffer bound, its frames.
struct PresentWatch
{
	PFNGLBINDFRAMEBUFFERPROC mRealBindFramebuffer = nullptr;
	PFNGLCLEARPROC mRealClear = nullptr;
	GLuint mBoundFramebuffer = 0;
	int mCount = 0;
	std::vector<uint32_t> mLast;
	Vorla::WidgetManager* mRedrawBy = nullptr;
	std::vector<uint32_t> mLastRedrawn;
	bool mActive = false;
};
PresentWatch gPresentWatch;

void BindFramebufferForPresent(GLenum theTarget, GLuint theFramebuffer)
{
	gPresentWatch.mBoundFramebuffer = theFramebuffer;
	gPresentWatch.mRealBindFramebuffer(theTarget, theFramebuffer);
}

// The window's clear after a swap: the frame just presented is read first.
// NOTE: the renderer also clears the window once when it starts, before anything was drawn;
// that read is a black frame and counts like any other.
void ClearAfterPresent(GLbitfield theMask)
{
	if (gPresentWatch.mBoundFramebuffer == 0)
	{
		gPresentWatch.mLast = ReadBoundFramebuffer();
		gPresentWatch.mCount++;
		if (Vorla::WidgetManager* aManager = std::exchange(gPresentWatch.mRedrawBy, nullptr))
			gPresentWatch.mLastRedrawn = ReadScreen(aManager);
	}
	gPresentWatch.mRealClear(theMask);
}

} // namespace

PresentedFrames::PresentedFrames()
{
	EXPECT_FALSE(gPresentWatch.mActive) << "PresentedFrames scopes do not nest";
	gPresentWatch = PresentWatch {};
	gPresentWatch.mActive = true;
	GLint aBound = 0;
	Vorla::gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &aBound);
	gPresentWatch.mBoundFramebuffer = GLuint(aBound);
	// NOTE: without framebuffer objects every clear is the window's.
	gPresentWatch.mRealBindFramebuffer = Vorla::gGL.BindFramebuffer;
	if (gPresentWatch.mRealBindFramebuffer != nullptr)
		Vorla::gGL.BindFramebuffer = &BindFramebufferForPresent;
	gPresentWatch.mRealClear = std::exchange(Vorla::gGL.Clear, &ClearAfterPresent);
}

PresentedFrames::~PresentedFrames()
{
	Vorla::gGL.BindFramebuffer = gPresentWatch.mRealBindFramebuffer;
	Vorla::gGL.Clear = gPresentWatch.mRealClear;
	gPresentWatch = PresentWatch {};
}

int PresentedFrames::Count() const
{
	return gPresentWatch.mCount;
}

const std::vector<uint32_t>& PresentedFrames::Last() const
{
	return gPresentWatch.mLast;
}

void PresentedFrames::RedrawAtNextPresent(Vorla::WidgetManager* theManager)
{
	gPresentWatch.mRedrawBy = theManager;
}

const std::vector<uint32_t>& PresentedFrames::LastRedrawn() const
{
	return gPresentWatch.mLastRedrawn;
}

bool ReviewPicturesAsked()
{
	return std::getenv(kReviewFolderVariable) != nullptr;
}

std::vector<uint32_t> ReadScreen(Vorla::WidgetManager* theManager)
{
	theManager->MarkAllDirty();
	theManager->DrawScreen();
	return ReadBoundFramebuffer();
}

void WriteReviewPicture(Vorla::WidgetManager* theManager, const std::string& theName)
{
	const char* aFolder = std::getenv(kReviewFolderVariable);
	if (aFolder == nullptr)
		return;
	ASSERT_NE(theManager, nullptr);
	WriteReviewPicture(ReadScreen(theManager), theName);
}

void WriteReviewPicture(const std::vector<uint32_t>& thePixels, const std::string& theName)
{
	const char* aFolder = std::getenv(kReviewFolderVariable);
	if (aFolder == nullptr)
		return;
	ASSERT_EQ(thePixels.size(), size_t(kScreenWidth) * kScreenHeight) << theName;
	const std::vector<uint32_t>& aPixels = thePixels;
	ImageLib::Image aPicture;
	aPicture.mWidth = kScreenWidth;
	aPicture.mHeight = kScreenHeight;
	aPicture.mBits = new uint32_t[aPixels.size()];
	std::copy(aPixels.begin(), aPixels.end(), aPicture.mBits);
	const std::string aPath = std::string(aFolder) + "/" + theName + ".png";
	EXPECT_TRUE(ImageLib::WritePNGImage(aPath, &aPicture)) << aPath;
}

} // namespace TarvonTest
