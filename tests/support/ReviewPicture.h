// Review pictures: with TARVON_WRITE_ART_REVIEW naming a folder, a GL test writes the screen it
// has reached there as a PNG for a person to look at. Without the variable nothing is drawn or
// written, so the tests cost no more than without their pictures. And the screen read back for
// the tests to look at, with its pixels compared: as the main loop presents it, or drawn anew.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vorla
{
class WidgetManager;
}

namespace TarvonTest
{

// Whether review pictures are asked for, for tests that must first play on to the moment.
bool ReviewPicturesAsked();
// The frames the main loop must present before a reading is taken. The first frame after a
// whole redraw, or after frames whose clears never reached the window, is drawn over what they
// left there; the second is drawn on a cleared window like any other.
constexpr int kPresentedFramesPerReading = 2;
// What a player sees: theManager's application runs its main loop, each step 10 ms later on the
// clock (the manual clock when one is installed), until kPresentedFramesPerReading frames have
// been presented by its own updates and incremental drawing; the last one is read back, row by
// row from the top, each pixel 0xFFRRGGBB, and stays on the window for ScreenPixel. A widget the
// incremental drawing leaves out shows as it does to a player. The game moves on by those steps,
// so this is read between steps, never inside one (an update or a dialog's own loop).
// A failure of the test when the loop presents too few frames in 2000 steps (a black screen
// returned then).
std::vector<uint32_t> ReadPresentedScreen(Vorla::WidgetManager* theManager);
// The whole 800 x 600 screen drawn anew by theManager at once, nothing updated or presented,
// laid out as ReadPresentedScreen gives it: for a test that compares the incremental drawing
// against a whole redraw, or must read a moment no loop step may pass (its caller says why).
std::vector<uint32_t> ReadRedrawnScreen(Vorla::WidgetManager* theManager);
// NOTE: the older name of ReadRedrawnScreen, kept for the callers that compare what the loop
// presents against a whole redraw; a reading of what a player sees is ReadPresentedScreen.
inline std::vector<uint32_t> ReadScreen(Vorla::WidgetManager* theManager)
{
	return ReadRedrawnScreen(theManager);
}
// A with-and-without comparison at one moment: what a player sees (ReadPresentedScreen's frames)
// in mPresented, and at its present, before any step, theChange made (hiding what the test
// compares against) and the whole screen drawn anew in mRedrawn. theChange stays made.
// theBeforeLastFrame, when given, runs between the frames, before the one read is drawn.
struct PresentedAndRedrawn
{
	std::vector<uint32_t> mPresented;
	std::vector<uint32_t> mRedrawn;
};
PresentedAndRedrawn ReadPresentedThenRedrawn(Vorla::WidgetManager* theManager, const std::function<void()>& theChange,
	const std::function<void()>& theBeforeLastFrame = nullptr);
// The bound framebuffer's 800 x 600 pixels read back as they are, nothing drawn, laid out as
// ReadPresentedScreen gives them.
std::vector<uint32_t> ReadBoundFramebuffer();
// The pixel at a point of a screen read back (ReadPresentedScreen, PresentedFrames).
uint32_t ScreenAt(const std::vector<uint32_t>& theScreen, int x, int y);
// A point of the 800 x 600 screen read from the bound framebuffer as 0xFFRRGGBB, once what
// was drawn has finished.
uint32_t ScreenPixel(int theX, int theY);
// Whether two 0xAARRGGBB pixels lie within theSlack of each other in red, green and blue.
bool ChannelsNear(uint32_t theA, uint32_t theB, int theSlack);
// When asked: the whole screen drawn anew by theManager (ReadRedrawnScreen, so that asking for
// pictures moves no game on), read back and written as <folder>/<theName>.png; a failed write
// fails the test.
void WriteReviewPicture(Vorla::WidgetManager* theManager, const std::string& theName);
// When asked: a screen already read (ReadPresentedScreen, PresentedFrames) written the same way.
void WriteReviewPicture(const std::vector<uint32_t>& thePixels, const std::string& theName);

// While it lives, each frame the main loop presents to the window is read back as presented:
// the renderer clears the window right after its buffer swap, and the window's pixels are read
// just before that clear. Nothing is marked dirty or drawn anew, so what is kept is what the
// loop's own incremental drawing put on the screen. Scopes do not nest.
// NOTE: the offscreen video driver draws into a single buffer that the swap leaves as it is.
class PresentedFrames
{
public:
	PresentedFrames();
	~PresentedFrames();
	PresentedFrames(const PresentedFrames&) = delete;
	PresentedFrames& operator=(const PresentedFrames&) = delete;

	// Frames presented since the scope began.
	int Count() const;
	// The last frame presented, 800 x 600 as ReadPresentedScreen gives it; empty before the first.
	const std::vector<uint32_t>& Last() const;
	// At the next present only: once the presented frame is read, the whole screen is drawn anew
	// by theManager and read too (LastRedrawn), so that both show the same moment even where no
	// step can come between the present and a test's own read (inside a dialog's own loop).
	void RedrawAtNextPresent(Vorla::WidgetManager* theManager);
	// At present number theFrame of the scope the window is not cleared after it is read, so the
	// frame stays on the window to be read point by point.
	void KeepOnWindow(int theFrame);
	// That whole screen, of the frame Last() holds; empty before one was asked and drawn.
	const std::vector<uint32_t>& LastRedrawn() const;
};

// For a reading from inside a loop that no test step reaches (a dialog's own loop, seen from an
// update script): the frames presented while it lives are watched, and a reading asked for at
// one moment is ready once kPresentedFramesPerReading more frames have been presented.
class PresentedLater
{
public:
	// A reading of the frames to come; a reading asked before and not yet taken stays asked.
	void Ask()
	{
		if (mAt == 0)
			mAt = mFrames.Count() + kPresentedFramesPerReading;
	}
	bool Asked() const { return mAt != 0; }
	// The frame asked for once it has been presented, the asking then taken; null before.
	const std::vector<uint32_t>* Ready()
	{
		if (mAt == 0 || mFrames.Count() < mAt)
			return nullptr;
		mAt = 0;
		return &mFrames.Last();
	}

private:
	PresentedFrames mFrames;
	int mAt = 0;
};

} // namespace TarvonTest
