// Review pictures written from the screen; see ReviewPicture.h.
#include "tests/support/ReviewPicture.h"

#include "framework/GLFunctions.h"
#include "framework/ImageLib.h"
#include "framework/VorlaAppBase.h"
#include "framework/WidgetManager.h"
#include "framework/platform/Clock.h"
#include "tests/support/ManualClock.h"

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

// Takes the 800 x 600 screen out of GL as opaque pixels in rows from the top, and writes such
// screens as PNG files. A PresentedFrames scope swaps two entries of Vorla::gGL for hooks, so the
// renderer's own binds and clears report into gPresentWatch, the one state that the hooks and the
// scope's methods share. The presented readings open a scope and step the application until its
// count of frames is reached. The redrawn reading skips the loop and draws at once, and the hook
// uses it too when a redraw was asked for.
constexpr const char* kReviewFolderVariable = "TARVON_WRITE_ART_REVIEW";
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;


// What PresentedFrames watches: the entries it replaced, the framebuffer bound, its frames.
struct PresentWatch
{
	PFNGLBINDFRAMEBUFFERPROC mRealBindFramebuffer = nullptr;
	PFNGLCLEARPROC mRealClear = nullptr;
	GLuint mBoundFramebuffer = 0;
	int mCount = 0;
	std::vector<uint32_t> mLast;
	Vorla::WidgetManager* mRedrawBy = nullptr;
	// Run only as part of a redraw asked for through mRedrawBy; set alone it does nothing.
	std::function<void()> mBeforeRedraw;
	std::vector<uint32_t> mLastRedrawn;
	// Zero matches no frame, because mCount is raised before the two are compared.
	int mKeptFrame = 0;
	bool mActive = false;
};
PresentWatch gPresentWatch;

// Notes the framebuffer before passing the call on, so that ClearAfterPresent can tell the window
// (0) from an offscreen target without asking GL.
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
		// The request is emptied before the redraw starts: a clear made while redrawing comes
		// through this same hook and must not begin another redraw.
		if (Vorla::WidgetManager* aManager = std::exchange(gPresentWatch.mRedrawBy, nullptr))
		{
			if (std::function<void()> aChange = std::exchange(gPresentWatch.mBeforeRedraw, nullptr))
				aChange();
			gPresentWatch.mLastRedrawn = ReadRedrawnScreen(aManager);
		}
		// Leaving here skips the real clear. With KeepOnWindow(2) the second frame stays on the
		// window and the third is cleared as usual.
		if (gPresentWatch.mCount == gPresentWatch.mKeptFrame)
			return;
	}
	gPresentWatch.mRealClear(theMask);
}

} // namespace

PresentedFrames::PresentedFrames()
{
	EXPECT_FALSE(gPresentWatch.mActive) << "PresentedFrames scopes do not nest";
	gPresentWatch = PresentWatch {};
	gPresentWatch.mActive = true;
	// The hook sees only later binds, so the current binding is asked for once; otherwise an
	// offscreen target already bound would pass for the window.
	GLint aBound = 0;
	Vorla::gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &aBound);
	gPresentWatch.mBoundFramebuffer = GLuint(aBound);
	// NOTE: without framebuffer objects every clear is the window's.
	gPresentWatch.mRealBindFramebuffer = Vorla::gGL.BindFramebuffer;
	// A null entry stays null, so the hook never has a null function to forward to.
	if (gPresentWatch.mRealBindFramebuffer != nullptr)
		Vorla::gGL.BindFramebuffer = &BindFramebufferForPresent;
	gPresentWatch.mRealClear = std::exchange(Vorla::gGL.Clear, &ClearAfterPresent);
}

PresentedFrames::~PresentedFrames()
{
	// The real entries are kept in gPresentWatch itself, so they go back into the table before the
	// reset wipes them.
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

// Frames count from 1 and only an exact match is kept, so this must be called before that present.
void PresentedFrames::KeepOnWindow(int theFrame)
{
	gPresentWatch.mKeptFrame = theFrame;
}

const std::vector<uint32_t>& PresentedFrames::LastRedrawn() const
{
	return gPresentWatch.mLastRedrawn;
}

bool ReviewPicturesAsked()
{
	return std::getenv(kReviewFolderVariable) != nullptr;
}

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
			// Row 0 of the result comes from row 599 of the read, which starts at byte 599 * 800 *
			// 4 = 1916800.
			const uint8_t* p = &aRgba[(size_t(kScreenHeight - 1 - y) * kScreenWidth + x) * 4];
			// The alpha read back is dropped for 0xFF: bytes 12 34 56 (hex) become 0xFF123456.
			aPixels[size_t(y) * kScreenWidth + x] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
		}
	return aPixels;
}

uint32_t ScreenAt(const std::vector<uint32_t>& theScreen, int x, int y)
{
	// The point is not checked against the screen; (10, 2) reads index 2 * 800 + 10 = 1610.
	return theScreen[size_t(y) * kScreenWidth + size_t(x)];
}

uint32_t ScreenPixel(int theX, int theY)
{
	uint8_t aPixel[4] = {};
	if (Vorla::gGL.Finish != nullptr)
		Vorla::gGL.Finish();
	Vorla::gGL.ReadPixels(theX, kScreenHeight - 1 - theY, 1, 1, 0x1908 /* RGBA */, 0x1401 /* UNSIGNED_BYTE */,
		aPixel);
	return 0xFF000000u | uint32_t(aPixel[0]) << 16 | uint32_t(aPixel[1]) << 8 | uint32_t(aPixel[2]);
}

bool ChannelsNear(uint32_t theA, uint32_t theB, int theSlack)
{
	// Alpha is left out, and a difference equal to theSlack still passes: with a slack of 4, 0x10
	// and 0x14 are near, 0x10 and 0x15 are not.
	for (int aShift : { 16, 8, 0 })
		if (std::abs(int((theA >> aShift) & 0xFF) - int((theB >> aShift) & 0xFF)) > theSlack)
			return false;
	return true;
}

// Main-loop steps of theManager's application, each 10 ms later on the clock, until theFrames
// frames of the scope have been presented; a failure of the test when they are not in 2000.
static bool StepToFrame(Vorla::WidgetManager* theManager, const PresentedFrames& theFrames, int theFrame)
{
	Vorla::VorlaAppBase* anApp = theManager->mApp;
	// Null when another clock is installed; the steps then wait through ClockDelay instead of
	// moving the time by hand.
	ManualClock* aClock = dynamic_cast<ManualClock*>(&Vorla::GetClockSource());
	for (int aStep = 0; aStep < 2000 && theFrames.Count() < theFrame; aStep++)
	{
		if (aClock != nullptr)
			aClock->Advance(10);
		else
			Vorla::ClockDelay(10);
		// A refused step ends the loop early, but the count below decides, so a frame presented by
		// that last step still counts.
		if (anApp == nullptr || !anApp->UpdateAppStep(nullptr))
			break;
	}
	if (theFrames.Count() >= theFrame)
		return true;
	ADD_FAILURE() << "the main loop presented " << theFrames.Count() << " of " << theFrame << " frames to read";
	return false;
}

// Full size, so a test that goes on after the failure can still index it with ScreenAt.
static std::vector<uint32_t> BlackScreen()
{
	return std::vector<uint32_t>(size_t(kScreenWidth) * kScreenHeight, 0xFF000000u);
}

std::vector<uint32_t> ReadPresentedScreen(Vorla::WidgetManager* theManager)
{
	PresentedFrames aFrames;
	// Set before the first step, since the clear to be skipped happens inside the stepping.
	aFrames.KeepOnWindow(kPresentedFramesPerReading);
	if (!StepToFrame(theManager, aFrames, kPresentedFramesPerReading))
		return BlackScreen();
	// The vector is copied out before aFrames is destroyed, which empties the one Last() refers
	// to.
	return aFrames.Last();
}

PresentedAndRedrawn ReadPresentedThenRedrawn(Vorla::WidgetManager* theManager, const std::function<void()>& theChange,
	const std::function<void()>& theBeforeLastFrame)
{
	PresentedFrames aFrames;
	// Stops at frame 1 of 2. A redraw asked for any earlier would be used up by the first present.
	if (!StepToFrame(theManager, aFrames, kPresentedFramesPerReading - 1))
		return { BlackScreen(), BlackScreen() };
	if (theBeforeLastFrame)
		theBeforeLastFrame();
	aFrames.RedrawAtNextPresent(theManager);
	gPresentWatch.mBeforeRedraw = theChange;
	if (!StepToFrame(theManager, aFrames, kPresentedFramesPerReading))
		return { BlackScreen(), BlackScreen() };
	return { aFrames.Last(), aFrames.LastRedrawn() };
}

std::vector<uint32_t> ReadRedrawnScreen(Vorla::WidgetManager* theManager)
{
	theManager->MarkAllDirty();
	theManager->DrawScreen();
	return ReadBoundFramebuffer();
}

void WriteReviewPicture(Vorla::WidgetManager* theManager, const std::string& theName)
{
	// Checked before anything is drawn, so a run without the variable does not touch the screen.
	const char* aFolder = std::getenv(kReviewFolderVariable);
	if (aFolder == nullptr)
		return;
	ASSERT_NE(theManager, nullptr);
	WriteReviewPicture(ReadRedrawnScreen(theManager), theName);
}

void WriteReviewPicture(const std::vector<uint32_t>& thePixels, const std::string& theName)
{
	const char* aFolder = std::getenv(kReviewFolderVariable);
	if (aFolder == nullptr)
		return;
	// The copy below fills a picture of exactly this size; on a mismatch the assertion leaves the
	// function before it.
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
