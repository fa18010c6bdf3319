// The game's buttons: the stone plate's pieces and label, GameButton's hover rectangle, its
// press and fade state and what it draws in each state, the stone dialog button, and the image
// button's shaped hit area through the real widget manager.
#include "game/widget/GameButton.h"

#include "framework/Graphics.h"
#include "game/Resources.h"
#include "game/widget/VoveDialog.h"
#include "tests/game/widget/GameWidgetTestKit.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarvonTest
{

// The members last for one test, since gtest builds a new fixture object for each test. A test
// that draws more than once therefore has to clear the recorded calls itself between the draws, or
// the earlier calls would be counted with the later ones.
class GameButtonTest : public GameWidgetTest
{
protected:
	RecordingImage mCanvas { 800, 600 };
	std::vector<std::string> mWidgetLog;
	// Members are built in the order they are declared, so the canvas exists before its address is
	// handed over here, and it is destroyed after the graphics that points to it.
	Vorla::Graphics mGraphics { &mCanvas };
};

TEST_F(GameButtonTest, TheStonePlateTilesAsManyMiddlesAsFit)
{
	using namespace Vorla;
	struct Case
	{
		const char* mName;
		int mWidth;
		bool mPressed;
		std::vector<ImageBlit> mBlits;
	};
	const int x = 10;
	const int y = 20;
	// The end pieces are 20 wide and a middle 15. At width 100 there are 60 pixels between the
	// ends, so four middles fit exactly. At 90 the gap is 50: three middles take 45 and the right
	// end follows at x + 65, leaving the plate 5 pixels short. At 30 the gap is negative, so no
	// middle is drawn and the right end still follows the left one at x + 20, past the asked
	// width.
	const Case kCases[] = {
		{ "four middles", 100, false,
			{ { IMAGE_BUTTON_LEFT, x, y }, { IMAGE_BUTTON_MIDDLE, x + 20, y }, { IMAGE_BUTTON_MIDDLE, x + 35, y },
				{ IMAGE_BUTTON_MIDDLE, x + 50, y }, { IMAGE_BUTTON_MIDDLE, x + 65, y }, { IMAGE_BUTTON_RIGHT, x + 80, y } } },
		{ "three middles, 85 wide", 90, false,
			{ { IMAGE_BUTTON_LEFT, x, y }, { IMAGE_BUTTON_MIDDLE, x + 20, y }, { IMAGE_BUTTON_MIDDLE, x + 35, y },
				{ IMAGE_BUTTON_MIDDLE, x + 50, y }, { IMAGE_BUTTON_RIGHT, x + 65, y } } },
		{ "narrower than the ends", 30, false, { { IMAGE_BUTTON_LEFT, x, y }, { IMAGE_BUTTON_RIGHT, x + 20, y } } },
		{ "pressed: the down set one pixel right", 100, true,
			{ { IMAGE_BUTTON_DOWN_LEFT, x + 1, y }, { IMAGE_BUTTON_DOWN_MIDDLE, x + 21, y },
				{ IMAGE_BUTTON_DOWN_MIDDLE, x + 36, y }, { IMAGE_BUTTON_DOWN_MIDDLE, x + 51, y },
				{ IMAGE_BUTTON_DOWN_MIDDLE, x + 66, y }, { IMAGE_BUTTON_DOWN_RIGHT, x + 81, y } } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// One canvas serves all rows, so the blits of the row before have to go before the whole
		// list is compared.
		mCanvas.mCalls.clear();
		DrawStoneButton(&mGraphics, x, y, aCase.mWidth, 33, aCase.mPressed, false, "");
		EXPECT_EQ(BlitsOf(mCanvas), aCase.mBlits);
	}
}

TEST_F(GameButtonTest, TheStoneLabelIsPlacedInThePlainFontWhateverFontDrawsIt)
{
	struct Case
	{
		const char* mName;
		bool mPressed;
		bool mHighlighted;
		// "x,y text" as the drawing font saw it.
		std::string mGreen;
		std::string mBright;
	};
	// "OK" is 20 wide and the plain font's ascent 12: x + (100 - 20) / 2 + 1 and
	// y + (33 + 12 - 2 - 1) / 2 - 4. The bright font (ascent 30, no width) would place it
	// elsewhere.
	const Case kCases[] = {
		{ "plain", false, false, "51,37 OK", "" },
		{ "pressed", true, false, "52,38 OK", "" },
		{ "highlighted", false, true, "", "51,37 OK" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Each font's record is emptied per row, so a label drawn in the wrong font shows up as an
		// entry where none is expected.
		mGreenFont.mDrawn->clear();
		mBrightFont.mDrawn->clear();
		DrawStoneButton(&mGraphics, 10, 20, 100, 33, aCase.mPressed, aCase.mHighlighted, "OK");
		// An empty expected string stands for no draw in that font at all, not for a drawn empty
		// label. That is why it turns into an empty list instead of a list with one empty entry.
		EXPECT_EQ(*mGreenFont.mDrawn, aCase.mGreen.empty() ? std::vector<std::string> {}
															: std::vector<std::string> { aCase.mGreen });
		EXPECT_EQ(*mBrightFont.mDrawn, aCase.mBright.empty() ? std::vector<std::string> {}
															  : std::vector<std::string> { aCase.mBright });
	}
}

TEST_F(GameButtonTest, AMissingOrEmptyPieceDrawsNoTiles)
{
	// The middle image exists but is 0 wide, so no number of copies could fill the gap, and the
	// left end is missing altogether. A missing piece takes up no room either: the right end lands
	// at x itself, 10, and not at 30.
	Vorla::IMAGE_BUTTON_MIDDLE = MakeImage(0, 33);
	Vorla::IMAGE_BUTTON_LEFT = nullptr;
	DrawStoneButton(&mGraphics, 10, 20, 100, 33, false, false, "");
	EXPECT_EQ(BlitsOf(mCanvas), (std::vector<ImageBlit> { { Vorla::IMAGE_BUTTON_RIGHT, 10, 20 } }));
}

TEST_F(GameButtonTest, OverIsTheOwnersRectangleHalfOpen)
{
	LogWidget anOwner("owner", &mWidgetLog);
	// The button's rectangle is relative to its owner, so with the owner at (100, 200) the button
	// covers x 110 to 159 and y 220 to 249 on the screen.
	anOwner.Resize(100, 200, 300, 300);
	WM().AddWidget(&anOwner);
	GameButton aButton(5);
	aButton.parentWidget = &anOwner;
	aButton.Resize(10, 20, 50, 30);
	struct Case
	{
		int mX;
		int mY;
		bool mOver;
	};
	// The rows walk the edges: 159,249 is the last pixel inside, while 160 and 250 are already
	// outside, as are 109 and 219. The last row, 10,20, would be a hit if the owner's position
	// were left out.
	const Case kCases[] = { { 110, 220, true }, { 159, 249, true }, { 160, 220, false }, { 109, 220, false },
		{ 110, 250, false }, { 110, 219, false }, { 10, 20, false } };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(std::to_string(aCase.mX) + "," + std::to_string(aCase.mY));
		MouseTo(aCase.mX, aCase.mY);
		EXPECT_EQ(aButton.IsMouseOver(), aCase.mOver);
	}

	// Back to a point the first row found to be over, so that the disabled flag, and then the
	// hidden flag, is the one thing that can turn the answer to false.
	MouseTo(110, 220);
	aButton.disabled = true;
	EXPECT_FALSE(aButton.IsMouseOver());
	aButton.disabled = false;
	aButton.hidden = true;
	EXPECT_FALSE(aButton.IsMouseOver());
	// The owner lives on this function's stack. It has to leave the manager before the function
	// returns, or the manager would keep a pointer to a destroyed widget.
	WM().RemoveWidget(&anOwner);
}

TEST_F(GameButtonTest, WithADialogOpenOnlyTheFocusedOwnersButtonsAreOver)
{
	LogWidget anOwner("owner", &mWidgetLog);
	anOwner.Resize(0, 0, 800, 600);
	WM().AddWidget(&anOwner);
	GameButton aButton(5);
	aButton.parentWidget = &anOwner;
	aButton.Resize(10, 20, 50, 30);
	// This button has the same rectangle but no parent. Since its owner sits at (0, 0), the first
	// button covers the same screen pixels, so one mouse position tests both and any difference
	// comes from the owner.
	GameButton anOwnerless(6);
	anOwnerless.Resize(10, 20, 50, 30);
	MouseTo(20, 30);
	ASSERT_TRUE(aButton.IsMouseOver());
	ASSERT_TRUE(anOwnerless.IsMouseOver());

	App().AddDialog(48, new VoveDialog(&App(), 48, false, "", "", "", 0));
	// An open dialog makes the focus count: a button is over only while its own parent holds the
	// focus. A button without a parent can never meet that, so it stays not over even after the
	// focus returns to the other one's owner.
	WM().SetFocus(App().GetDialog(48));
	EXPECT_FALSE(aButton.IsMouseOver());
	EXPECT_FALSE(anOwnerless.IsMouseOver());
	WM().SetFocus(&anOwner);
	EXPECT_TRUE(aButton.IsMouseOver());
	EXPECT_FALSE(anOwnerless.IsMouseOver());

	// Not down either while the owner lacks the focus, though the button is held.
	WM().MouseDown(20, 30, 1);
	// The focus moves after the press, so the Update below sees a held mouse button and an owner
	// without focus at the same time. The focus is then what keeps isDown false.
	WM().SetFocus(App().GetDialog(48));
	aButton.Update();
	EXPECT_FALSE(aButton.isDown);
	WM().MouseUp(20, 30, 1);
	App().KillDialog(48);
	WM().RemoveWidget(&anOwner);
}

TEST_F(GameButtonTest, APressBegunOutsideCountsOnceTheMouseIsOver)
{
	GameButton aButton(5);
	aButton.Resize(10, 20, 50, 30);
	aButton.buttonImage = MakeImage(50, 30);
	aButton.downImage = MakeImage(50, 30);
	WM().MouseMove(300, 300);
	WM().MouseDown(300, 300, 1);
	aButton.Update();
	// isDown follows the held mouse button wherever the pointer is, so it is true at (300, 300)
	// although the press began outside. IsButtonDown also asks for the pointer to be over, and
	// becomes true once the mouse moves in with the button still held.
	EXPECT_TRUE(aButton.isDown);
	EXPECT_FALSE(aButton.IsButtonDown());

	WM().MouseMove(20, 30);
	aButton.Update();
	EXPECT_TRUE(aButton.isOver);
	EXPECT_TRUE(aButton.IsButtonDown());
	aButton.Draw(&mGraphics);
	// Without a parent the rectangle is taken in screen coordinates, hence 10, 20. A button that
	// has its own down image draws it unshifted.
	EXPECT_EQ(BlitsOf(mCanvas), (std::vector<ImageBlit> { { aButton.downImage, 10, 20 } }));
	WM().MouseUp(20, 30, 1);
	aButton.Update();
	EXPECT_FALSE(aButton.IsButtonDown());
}

TEST_F(GameButtonTest, TheOverAlphaFadesByItsSpeeds)
{
	GameButton aButton(5);
	aButton.Resize(10, 20, 50, 30);
	// Quarters are exact in binary floating point, so the doubles can be compared with plain
	// equality. The fifth update shows the cap: the alpha stays at 1.0 and does not reach 1.25.
	aButton.overAlphaFadeInSpeed = 0.25;
	MouseTo(20, 30);
	std::vector<double> anAlphas;
	for (int i = 0; i < 5; i++)
	{
		aButton.Update();
		anAlphas.push_back(aButton.overAlpha);
	}
	EXPECT_EQ(anAlphas, (std::vector<double> { 0.25, 0.5, 0.75, 1.0, 1.0 }));

	MouseTo(300, 300);
	aButton.Update();
	EXPECT_EQ(aButton.overAlpha, 1.0) << "a fade-out speed of 0 keeps it";
	// Three updates take 1.0 to 0.625, then 0.25, and the third would give -0.125, which is held
	// at 0.
	aButton.overAlphaSpeed = 0.375;
	aButton.Update();
	aButton.Update();
	aButton.Update();
	EXPECT_EQ(aButton.overAlpha, 0.0) << "not below 0";
	aButton.overAlpha = 0.5;
	aButton.overAlphaSpeed = -1;
	aButton.Update();
	EXPECT_EQ(aButton.overAlpha, 0.0) << "a negative fade-out drops it at once";

	// Held down outside the button, the alpha stays as it is.
	aButton.overAlpha = 0.5;
	// With this speed one ordinary update away from the button would lower the alpha to 0.4, so an
	// unchanged 0.5 shows that holding the mouse stops the fade.
	aButton.overAlphaSpeed = 0.1;
	WM().MouseDown(300, 300, 1);
	aButton.Update();
	EXPECT_EQ(aButton.overAlpha, 0.5);
	WM().MouseUp(300, 300, 1);
}

TEST_F(GameButtonTest, EachStateDrawsItsImageAndLabelColour)
{
	struct Case
	{
		const char* mName;
		bool mMouseOver;
		bool mHeld;
		bool mDisabled;
		bool mInverted;
		bool mHasOver;
		bool mHasDown;
		// 0 normal, 1 over, 2 down, 3 disabled.
		int mImage;
		int mImageShift;
		int mLabelColour;
		int mLabelShift;
	};
	// A missing image falls back from down to over to normal, and the fallback for a pressed
	// button is moved by one pixel to show the press. For example, pressed without a down image
	// draws the over image at 11, 21. The label moves whenever the button looks pressed and takes
	// colour 1 when it is over, pressed or inverted. Disabled wins over the mouse: its own image,
	// colour 0 and no shift.
	const Case kCases[] = {
		{ "normal", false, false, false, false, true, true, 0, 0, 0, 0 },
		{ "over", true, false, false, false, true, true, 1, 0, 1, 0 },
		{ "over without an over image", true, false, false, false, false, true, 0, 0, 1, 0 },
		{ "pressed", true, true, false, false, true, true, 2, 0, 1, 1 },
		{ "pressed without a down image", true, true, false, false, true, false, 1, 1, 1, 1 },
		{ "pressed with neither", true, true, false, false, false, false, 0, 1, 1, 1 },
		{ "inverted shows the pressed look at rest", false, false, false, true, true, true, 2, 0, 1, 1 },
		{ "disabled", true, false, true, false, true, true, 3, 0, 0, 0 },
	};
	const Vorla::Color kLabel0(200, 0, 0, 255);
	const Vorla::Color kLabel1(0, 0, 200, 255);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		GameButton aButton(5);
		aButton.Resize(10, 20, 100, 30);
		aButton.SetLabel("ab");
		aButton.colors[0] = kLabel0;
		aButton.colors[1] = kLabel1;
		// The four images have the same size, so only the pointer in the recorded blit tells which
		// one was drawn.
		Vorla::Image* kImages[] = { MakeImage(100, 30), MakeImage(100, 30), MakeImage(100, 30), MakeImage(100, 30) };
		aButton.buttonImage = kImages[0];
		aButton.overImage = aCase.mHasOver ? kImages[1] : nullptr;
		aButton.downImage = aCase.mHasDown ? kImages[2] : nullptr;
		aButton.disabledImage = kImages[3];
		aButton.inverted = aCase.mInverted;
		aButton.SetDisabled(aCase.mDisabled);
		MouseTo(aCase.mMouseOver ? 50 : 300, aCase.mMouseOver ? 30 : 300);
		if (aCase.mHeld)
			WM().MouseDown(50, 30, 1);
		aButton.Update();
		mCanvas.mCalls.clear();
		mPicoFont.mDrawn->clear();
		aButton.Draw(&mGraphics);
		// The mouse is released before the checks, because the fatal one below returns from the
		// test at once and would otherwise leave the button held.
		if (aCase.mHeld)
			WM().MouseUp(50, 30, 1);

		const int aShift = aCase.mImageShift;
		EXPECT_EQ(BlitsOf(mCanvas), (std::vector<ImageBlit> { { kImages[aCase.mImage], 10 + aShift, 20 + aShift } }));
		// The label "ab" (20 wide, ascent 12) centred in the button, in the button's coordinates.
		const int aLabelShift = aCase.mLabelShift;
		// Along x this is (100 - 20) / 2 = 40, and along y (30 + 12 - 2 - 1) / 2 = 19 after
		// integer division. The image's position includes the button's 10, 20, the label's does
		// not.
		EXPECT_EQ(*mPicoFont.mDrawn, (std::vector<std::string> { std::to_string(40 + aLabelShift) + "," +
									 std::to_string(19 + aLabelShift) + " ab" }));
		// The test font leaves filled rectangles on the canvas, so the colour of the first one is
		// the colour the label was drawn in.
		const std::vector<DrawCall> aBoxes = mCanvas.Calls("FillRect");
		ASSERT_FALSE(aBoxes.empty());
		EXPECT_EQ(Packed(aBoxes[0].mColor), Packed(aCase.mLabelColour == 1 ? kLabel1 : kLabel0));
	}
}

TEST_F(GameButtonTest, TheOverFadeBlendsTheOverImageOnTheNormalOne)
{
	GameButton aButton(5);
	aButton.Resize(10, 20, 100, 30);
	aButton.buttonImage = MakeImage(100, 30);
	aButton.overImage = MakeImage(100, 30);
	// The alpha is set by hand and no Update follows, so it keeps this value for the draw. Half of
	// 255 is 127.5, cut to 127 in the over image's colour. At 1.0 the over image covers the normal
	// one, which is then left out.
	aButton.overAlpha = 0.5;
	MouseTo(300, 300);
	aButton.Draw(&mGraphics);
	const std::vector<DrawCall> aCalls = mCanvas.Calls("Blt");
	ASSERT_EQ(aCalls.size(), 2u);
	EXPECT_EQ(aCalls[0].mSource, aButton.buttonImage);
	EXPECT_EQ(aCalls[1].mSource, aButton.overImage);
	EXPECT_EQ(aCalls[1].mColor.mAlpha, 127);

	mCanvas.mCalls.clear();
	aButton.overAlpha = 1.0;
	aButton.Draw(&mGraphics);
	EXPECT_EQ(BlitsOf(mCanvas), (std::vector<ImageBlit> { { aButton.overImage, 10, 20 } }));
}

TEST_F(GameButtonTest, TheSpeedButtonStandsOnAPlateAndTheOverlayIsAdditive)
{
	GameButton aButton(2);
	aButton.Resize(10, 20, 100, 33);
	aButton.buttonImage = MakeImage(100, 33);
	aButton.overOverlayImage = MakeImage(100, 33);
	MouseTo(20, 30);
	aButton.Update();
	aButton.Draw(&mGraphics);
	const std::vector<DrawCall> aCalls = mCanvas.Calls("Blt");
	// Six blits make the plate for a width of 100 (two ends and four middles), the seventh is the
	// button's image and the eighth the overlay. The plate starts at y 25, five pixels below the
	// button's top.
	ASSERT_EQ(aCalls.size(), 8u);
	EXPECT_EQ(ImageBlit({ aCalls[0].mSource, int(aCalls[0].mX), int(aCalls[0].mY) }),
		(ImageBlit { Vorla::IMAGE_BUTTON_LEFT, 10, 25 }));
	EXPECT_EQ(aCalls[6].mSource, aButton.buttonImage);
	EXPECT_EQ(aCalls[6].mDrawMode, 0);
	EXPECT_EQ(aCalls[7].mSource, aButton.overOverlayImage);
	EXPECT_EQ(aCalls[7].mDrawMode, 1);
	// The additive mode has to be undone after the overlay, or whatever is drawn next with the
	// same graphics would be added as well.
	EXPECT_EQ(mGraphics.GetDrawMode(), 0);

	mCanvas.mCalls.clear();
	MouseTo(300, 300);
	// No Update runs between the mouse move and this draw, so the overlay has to follow the
	// pointer as it is when drawing.
	aButton.Draw(&mGraphics);
	EXPECT_EQ(mCanvas.Calls("Blt").back().mSource, aButton.buttonImage) << "no overlay when not over";
}

TEST_F(GameButtonTest, AStoneGameButtonDrawsOnlyThePlate)
{
	GameButton aButton(0);
	aButton.Resize(681, -10, 117, 46);
	aButton.drawStoneButton = true;
	aButton.buttonImage = MakeImage(117, 46);
	aButton.SetLabel("Menu");
	aButton.Draw(&mGraphics);
	for (const ImageBlit& aBlit : BlitsOf(mCanvas))
		EXPECT_NE(aBlit.mImage, aButton.buttonImage);
	// "Menu" is 40 wide, so x is 681 + (117 - 40) / 2 + 1 = 720. The y is -10 + (46 + 12 - 2 - 1)
	// / 2 - 4 = 13, each half rounded down.
	EXPECT_EQ(*mGreenFont.mDrawn, (std::vector<std::string> { "720,13 Menu" }));

	mCanvas.mCalls.clear();
	aButton.hidden = true;
	aButton.Draw(&mGraphics);
	EXPECT_TRUE(mCanvas.mCalls.empty());
}

TEST_F(GameButtonTest, TheButtonOwnsOneCopyOfItsFont)
{
	const int aLive = FixedFont::mLiveCount;
	{
		GameButton aButton(5);
		aButton.SetFont(&mZarudozeviFont);
		aButton.SetFont(&mPicoFont);
		// Two fonts were set, yet just one more font object is alive: the second SetFont freed the
		// first copy. The count after the block shows that the destructor frees the last one.
		EXPECT_EQ(FixedFont::mLiveCount, aLive + 1);
		EXPECT_NE(aButton.font, &mPicoFont);
	}
	EXPECT_EQ(FixedFont::mLiveCount, aLive);
}

TEST_F(GameButtonTest, LabelsAreTranslated)
{
	App().SetString("MENU_BUTTON", "Menu");
	GameButton aButton(0);
	aButton.SetLabel("[MENU_BUTTON]");
	EXPECT_EQ(aButton.label, "Menu");
	std::unique_ptr<VoveStoneButton> aStone(MakeButton(3, nullptr, "[MENU_BUTTON]"));
	EXPECT_EQ(aStone->mLabel, "Menu");
	aStone->SetLabel("plain");
	EXPECT_EQ(aStone->mLabel, "plain");
}

TEST_F(GameButtonTest, MakeButtonLeavesTheWidthToTheCaller)
{
	RecordingListener aListener;
	std::unique_ptr<VoveStoneButton> aButton(MakeButton(3, &aListener, "Ok"));
	// A new button has the plate's height but no width. The caller has to resize it before it can
	// be seen or clicked.
	EXPECT_EQ(aButton->mWidth, 0);
	EXPECT_EQ(aButton->mHeight, 33);
	EXPECT_EQ(aButton->mTranslateX, 1);
	EXPECT_EQ(aButton->mTranslateY, 1);
	EXPECT_TRUE(aButton->mHasAlpha);
	EXPECT_TRUE(aButton->mDoFinger);
	EXPECT_EQ(aButton->mListener, &aListener);
	EXPECT_EQ(aButton->mId, 3);
}

TEST_F(GameButtonTest, AStoneButtonDrawsItsPlateAtItsOrigin)
{
	std::unique_ptr<VoveStoneButton> aButton(MakeButton(3, nullptr, "OK"));
	aButton->Resize(200, 300, 100, 33);
	aButton->Draw(&mGraphics);
	EXPECT_EQ(BlitsOf(mCanvas).front(), (ImageBlit { Vorla::IMAGE_BUTTON_LEFT, 0, 0 }));
	// The widget draws in its own coordinates, so its place at (200, 300) does not appear: x is
	// (100 - 20) / 2 + 1 = 41 and y is (33 + 12 - 2 - 1) / 2 - 4 = 17.
	EXPECT_EQ(*mGreenFont.mDrawn, (std::vector<std::string> { "41,17 OK" }));

	mCanvas.mCalls.clear();
	aButton->mInverted = true;
	aButton->Draw(&mGraphics);
	EXPECT_EQ(BlitsOf(mCanvas).front(), (ImageBlit { Vorla::IMAGE_BUTTON_DOWN_LEFT, 1, 0 }));

	mCanvas.mCalls.clear();
	aButton->mNoDraw = true;
	aButton->Draw(&mGraphics);
	EXPECT_TRUE(mCanvas.mCalls.empty());
}

TEST_F(GameButtonTest, MakeNewButtonTakesTheNormalImagesSizeAndTheDefaultFont)
{
	Vorla::Image* aNormal = MakeImage(120, 40);
	Vorla::Image* anOver = MakeImage(120, 40);
	std::unique_ptr<NewVoveButton> aButton(MakeNewButton(4, nullptr, "Go", nullptr, aNormal, anOver, anOver));
	EXPECT_EQ(aButton->mWidth, 120);
	EXPECT_EQ(aButton->mHeight, 40);
	EXPECT_EQ(aButton->mButtonImage, aNormal);
	EXPECT_EQ(aButton->mOverImage, anOver);
	EXPECT_EQ(aButton->mDownImage, anOver);
	EXPECT_TRUE(aButton->mHasAlpha);
	EXPECT_TRUE(aButton->mDoFinger);
	EXPECT_EQ(aButton->mTranslateX, 1);
	EXPECT_EQ(aButton->mTranslateY, 1);
	EXPECT_EQ(Packed(aButton->GetColor(5)), Packed(Vorla::Color::White));
	auto* aFont = dynamic_cast<FixedFont*>(aButton->mFont);
	ASSERT_NE(aFont, nullptr);
	EXPECT_NE(aButton->mFont, Vorla::FONT_ZARUDOZEVI12) << "a duplicate";
	// Copies of a test font share the record of the original. An equal mDrawn pointer thus proves
	// which font was copied, while the check above proves that it is a copy.
	EXPECT_EQ(aFont->mDrawn, mZarudozeviFont.mDrawn);

	std::unique_ptr<NewVoveButton> aGiven(MakeNewButton(4, nullptr, "Go", &mPicoFont, aNormal, anOver, anOver));
	EXPECT_EQ(dynamic_cast<FixedFont*>(aGiven->mFont)->mDrawn, mPicoFont.mDrawn);
}

TEST_F(GameButtonTest, AnImageButtonDrawsItsStatesAtTheImageOffset)
{
	Vorla::Image* aNormal = MakeImage(120, 40);
	Vorla::Image* anOver = MakeImage(120, 40);
	Vorla::Image* aDown = MakeImage(120, 40);
	std::unique_ptr<NewVoveButton> aButton(MakeNewButton(4, nullptr, "Go", nullptr, aNormal, anOver, aDown));
	aButton->buttonOffsetX = 3;
	aButton->buttonOffsetY = 4;
	aButton->textDownOffsetX = 5;
	aButton->textDownOffsetY = 6;
	aButton->overFont = &mPicoFont;

	aButton->Draw(&mGraphics);
	EXPECT_EQ(BlitsOf(mCanvas), (std::vector<ImageBlit> { { aNormal, 3, 4 } }));
	// (1, 1) translation + (120 - 20) / 2 and + (40 + 12 - 2 - 1) / 2.
	EXPECT_EQ(*mZarudozeviFont.mDrawn, (std::vector<std::string> { "51,25 Go" }));

	mCanvas.mCalls.clear();
	// No manager sends events here, so the pressed state is set directly. The image moves by one
	// from 3, 4 to 4, 5, whereas the text moves by its own offsets, from 51, 25 to 56, 31, and is
	// drawn in overFont.
	aButton->mIsOver = true;
	aButton->mIsDown = true;
	aButton->Draw(&mGraphics);
	EXPECT_EQ(BlitsOf(mCanvas), (std::vector<ImageBlit> { { aDown, 4, 5 } }));
	EXPECT_EQ(*mPicoFont.mDrawn, (std::vector<std::string> { "56,31 Go" }));
}

TEST_F(GameButtonTest, AShapedButtonTakesClicksOnlyInsideItsQuadrilateral)
{
	struct Case
	{
		const char* mName;
		bool mShaped;
		int mX;
		int mY;
		bool mHit;
	};
	const Case kCases[] = {
		{ "inside", true, 160, 60, true },
		{ "in the rectangle, outside the shape", true, 320, 5, false },
		{ "the same point without the shape", false, 320, 5, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		RecordingListener aListener;
		Vorla::Image* aNormal = MakeImage(330, 125);
		std::unique_ptr<NewVoveButton> aButton(MakeNewButton(7, &aListener, "", nullptr, aNormal, aNormal, aNormal));
		aButton->Move(50, 40);
		aButton->usePolygonShape = aCase.mShaped;
		// The corners run round the shape in the button's own coordinates. At x = 320 the top edge
		// from (7, 1) to (328, 30) lies at about y = 29, so (320, 5) is above it though inside the
		// 330 x 125 image. At x = 160 the shape spans about y 15 to 102, which holds (160, 60).
		aButton->polygonShape[0] = { 7, 1 };
		aButton->polygonShape[1] = { 328, 30 };
		aButton->polygonShape[2] = { 314, 125 };
		aButton->polygonShape[3] = { 1, 78 };
		WM().AddWidget(aButton.get());
		Click(50 + aCase.mX, 40 + aCase.mY);
		const bool isHit =
			std::find(aListener.mCalls.begin(), aListener.mCalls.end(), "ButtonDepress 7") != aListener.mCalls.end();
		EXPECT_EQ(isHit, aCase.mHit);
		// The button is freed at the end of each round, so it has to leave the manager first.
		WM().RemoveWidget(aButton.get());
	}
}

} // namespace TarvonTest
