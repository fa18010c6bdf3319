// Shared pieces of the game widget tests: the game's application object (constructed, never
// initialised) whose widget manager draws into an 800 x 600 memory image, with the frame and
// button images as plain memory images of chosen sizes and every font the widgets use as a
// fixed-metric font. Button reports and played sounds are recorded.
#pragma once
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "effects/TarvStringFile.h"
#include "game/VoveApp.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TempDir.h"
#include "tests/support/WidgetTestKit.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace TarvonTest
{

// A string-table key as the player reads it: the tests compare the screens' texts with it.
inline std::string Tr(const char* theKey)
{
	return TarvStringTranslate(theKey);
}

// One image drawn whole at a point: what the stone buttons and the dialog frame draw, tile by tile.
struct ImageBlit
{
	Vorla::Image* mImage;
	int mX;
	int mY;

	bool operator==(const ImageBlit& theOther) const = default;
};

inline void PrintTo(const ImageBlit& theBlit, std::ostream* theStream)
{
	*theStream << "blit(" << theBlit.mImage << " at " << theBlit.mX << "," << theBlit.mY << ")";
}

// The recorder's Blt calls in order, each as the image and the point it went to.
inline std::vector<ImageBlit> BlitsOf(const Recorder<Vorla::Image>& theImage)
{
	std::vector<ImageBlit> aBlits;
	for (const DrawCall& aCall : theImage.Calls("Blt"))
		aBlits.push_back({ aCall.mSource, int(aCall.mX), int(aCall.mY) });
	return aBlits;
}

// Records what reaches the application's button hook (2000 + dialog id, 3000 + dialog id).
class RecordingVoveApp : public VoveApp
{
public:
	std::vector<int> mDepresses;

	void ButtonDepress(int theId) override { mDepresses.push_back(theId); }
};

class GameWidgetTest : public TempDirTest
{
protected:
	static constexpr uint32_t kBackground = 0xFF102030;
	static constexpr int64_t kGraveButtonSound = 7;
	static constexpr int64_t kButtonClickSound = 8;

	GameWidgetTest();
	~GameWidgetTest() override;

	RecordingVoveApp& App() { return *mApp; }
	Vorla::WidgetManager& WM() { return *mApp->mWidgetManager; }

	// A memory image of the size, every pixel theColor, owned by the fixture.
	Vorla::MemoryImage* MakeImage(int theWidth, int theHeight, uint32_t theColor = 0xFF808080);
	// The dialog frame: top pieces theLeft / theMiddle / theRight wide and theTopHeight high,
	// centre pieces of the same widths theRowHeight high, bottom pieces theBottomHeight high
	// (the tall set theBottomHeight + 20), the header plate 100 x 40.
	void SetFrameImages(int theLeft, int theMiddle, int theRight, int theTopHeight, int theRowHeight,
		int theBottomHeight);
	// The six stone button pieces: left and right theEnd wide, middle theMiddle, all theHeight high.
	void SetButtonImages(int theEnd, int theMiddle, int theHeight);

	// Moves the mouse through the widget manager.
	void MouseTo(int x, int y);
	// Presses and releases the left button at the point through the widget manager.
	void Click(int x, int y);
	// One game update of the widget tree.
	void UpdateWidgets();
	// Draws the widget tree into mScreen.
	void DrawWidgets();

	// The sounds asked for, in order.
	std::vector<int64_t> PlayedSounds() const;

	ManualClock mClock { 1000 };
	LogCapture mLogs;
	std::vector<std::string> mSoundLog;
	std::unique_ptr<Vorla::MemoryImage> mScreen;
	// FONT_DWARVENTARVCRAFT18GREENINSET and its bright twin, ascent 30, which draws every
	// character 0 wide; the header, lines, tool tip and button fonts.
	FixedFont mGreenFont;
	FixedFont mBrightFont;
	FixedFont mHeaderFont;
	FixedFont mLinesFont;
	FixedFont mPicoFont;
	FixedFont mTinyBoldFont;
	FixedFont mZarudozeviFont;

private:
	std::vector<std::unique_ptr<Vorla::MemoryImage>> mImages;
	std::unique_ptr<RecordingVoveApp> mApp;
};

} // namespace TarvonTest
