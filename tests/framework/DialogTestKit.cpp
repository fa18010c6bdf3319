// The shared fixture, images and logging button of the button, hyperlink and dialog tests.
#include "tests/framework/DialogTestKit.h"

#include <algorithm>

namespace TarvonTest
{

// Builds in-memory images for tests, repaints the test screen on demand and turns draw calls into
// text that tests can compare. Redraw repaints the whole screen, TakeDrawn then hands over the
// labels the font logged meanwhile, and ImageLogButton notes an image draw before passing it on.
std::unique_ptr<Vorla::MemoryImage> SolidImage(int theWidth, int theHeight, uint32_t theColor)
{
	return StripImage(theWidth, theHeight, { theColor });
}

std::unique_ptr<Vorla::MemoryImage> StripImage(int theCellWidth, int theHeight, const std::vector<uint32_t>& theColors)
{
	int aWidth = theCellWidth * int(theColors.size());
	std::vector<uint32_t> aPixels(size_t(aWidth) * size_t(theHeight));
	// Two colours and a cell width of 3 give 6 columns: x 0 to 2 divide to colour 0, x 3 to 5 to
	// colour 1.
	for (int y = 0; y < theHeight; y++)
		for (int x = 0; x < aWidth; x++)
			aPixels[size_t(y) * size_t(aWidth) + size_t(x)] = theColors[size_t(x / theCellWidth)];
	auto anImage = std::make_unique<Vorla::MemoryImage>(nullptr);
	anImage->SetBits(aPixels.data(), aWidth, theHeight, true);
	return anImage;
}

ToolkitTest::~ToolkitTest()
{
	// NOTE: removed here, while the listener still exists: a hovered button hears its leave.
	WM().RemoveAllWidgets(false, true);
	// UseDefaultFont stored the address of mFont, which dies right after this body.
	App().mDefaultWidgetFont = nullptr;
}

void ToolkitTest::Redraw()
{
	std::fill(mScreen->mBits, mScreen->mBits + 800 * 600, kBackground);
	mScreen->BitsChanged();
	WM().MarkAllDirty();
	WM().DrawScreen();
}

std::vector<std::string> ToolkitTest::TakeDrawn()
{
	std::vector<std::string> aDrawn;
	aDrawn.swap(*mFont.mDrawn);
	return aDrawn;
}

void ImageLogButton::DrawButtonImage(Vorla::Graphics* g, Vorla::Image* theImage, const Vorla::TRect<int>& theRect,
	int x, int y)
{
	// A source width decides first; an image shared by two states gets the earlier name.
	std::string aName = theRect.mWidth != 0 ? "rect"
		: theImage == mButtonImage		   ? "normal"
		: theImage == mOverImage		   ? "over"
		: theImage == mDownImage		   ? "down"
		: theImage == mDisabledImage	   ? "disabled"
										   : "?";
	mImageCalls.push_back(aName + " " + std::to_string(x) + "," + std::to_string(y) + " " +
		(g->GetColorizeImages() ? "on " + std::to_string(g->GetColor().mAlpha) : std::string("off")));
	Vorla::ButtonWidget::DrawButtonImage(g, theImage, theRect, x, y);
}

} // namespace TarvonTest
