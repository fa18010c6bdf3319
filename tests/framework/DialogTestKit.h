// Shared helpers of the button, hyperlink and dialog tests: a fixture with the kit font and a
// recording listener over the real widget manager, solid test images, and a button that logs
// how each state image is drawn.
#pragma once
#include "framework/ButtonWidget.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "tests/support/WidgetTestKit.h"

#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{

// A memory image of one colour.
std::unique_ptr<Vorla::MemoryImage> SolidImage(int theWidth, int theHeight, uint32_t theColor);
// A memory image made of side-by-side columns of theCellWidth pixels, one per colour.
std::unique_ptr<Vorla::MemoryImage> StripImage(int theCellWidth, int theHeight, const std::vector<uint32_t>& theColors);

class ToolkitTest : public WidgetFixture
{
protected:
	~ToolkitTest() override;

	// Makes the kit font the application's default widget font.
	void UseDefaultFont() { App().mDefaultWidgetFont = &mFont; }
	// Refills the screen with the background and draws every top-level widget.
	void Redraw();
	// Moves the pointer to a point of the game area, as the platform layer would.
	void PointerAt(int x, int y) { WM().MouseMove(x, y); }
	void Press(int x, int y) { WM().MouseDown(x, y, 1); }
	void Release(int x, int y) { WM().MouseUp(x, y, 1); }
	// The label draws logged by the kit font since the last call, as "x,y text".
	std::vector<std::string> TakeDrawn();

	FixedFont mFont;
	RecordingListener mListener;
};

// A button that logs each DrawButtonImage call as "image x,y colorize alpha", where image is
// the name given to the image pointer ("normal", "over", "down", "disabled", or "rect").
class ImageLogButton : public Vorla::ButtonWidget
{
public:
	std::vector<std::string> mImageCalls;

	using Vorla::ButtonWidget::ButtonWidget;

	void DrawButtonImage(Vorla::Graphics* g, Vorla::Image* theImage, const Vorla::TRect<int>& theRect, int x,
		int y) override;
};

} // namespace TarvonTest
