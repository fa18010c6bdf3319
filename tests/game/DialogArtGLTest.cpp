// The dialogs of the drawn stand-in set as a player meets them: the real program, a first start
// (the menu asks for a name) and then the options from the menu. Read back, each frame's dark
// rim runs along every edge without a gap where its pieces meet, and the panel just inside the
// border is one fill from piece to piece. The name dialog's edit box leaves the text line above
// it whole, and a name typed into it reads against the box. The options' back button is wide enough for its label in its own font. With
// TARVON_WRITE_ART_REVIEW set, both are written as review pictures.
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/NewOptionsDialog.h"
#include "game/widget/NewUserDialog.h"

#include "framework/Font.h"
#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/VoveCommon.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/TextContrastTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// The frame's rim and panel colours, as the widget pictures draw them.
constexpr uint32_t kRim = 0x2A1E14u;
constexpr uint32_t kPanel = 0x3C3448u;
// The edit box's dark field.
constexpr uint32_t kEditField = 0x1A1420u;
// The rim is 4 pixels wide, the border bands 11; corners are rounded within 10 pixels.
constexpr int kRimMiddle = 2;
constexpr int kPanelRing = 12;
constexpr int kCorner = 12;

bool Near(uint32_t thePixel, uint32_t theRgb)
{
	return ChannelsNear(thePixel, theRgb, 6);
}

// A framed rectangle of the screen, and the columns of its top edge a header covers.
struct Frame
{
	int mX;
	int mY;
	int mWidth;
	int mHeight;
	int mHeaderLeft = 0;
	int mHeaderRight = 0;
};

class DialogArtGLTest : public WholeGameTest
{
protected:
	DialogArtGLTest() { UseStandInArtSet(mResDir); }

	// Pixels along theFrame's rim and just inside its border that are not the rim's or the
	// panel's colour, each edge and ring named.
	void ExpectFramed(const Frame& theFrame, bool theBottomRing)
	{
		const std::vector<uint32_t> aScreen = ReadPresentedScreen(App().mWidgetManager);
		auto aPixel = [&](int x, int y) { return aScreen[size_t(y) * 800 + size_t(x)]; };
		const int x0 = theFrame.mX;
		const int y0 = theFrame.mY;
		const int x1 = theFrame.mX + theFrame.mWidth - 1;
		const int y1 = theFrame.mY + theFrame.mHeight - 1;
		struct Gaps
		{
			const char* mName;
			int mCount = 0;
		};
		Gaps aLeft { "left rim" }, aRight { "right rim" }, aTop { "top rim" }, aBottom { "bottom rim" },
			aPanel { "panel ring" };
		for (int y = y0 + kCorner; y <= y1 - kCorner; y++)
		{
			aLeft.mCount += Near(aPixel(x0 + kRimMiddle, y), kRim) ? 0 : 1;
			aRight.mCount += Near(aPixel(x1 - kRimMiddle, y), kRim) ? 0 : 1;
			if (y >= y0 + kPanelRing && y <= y1 - kPanelRing)
			{
				aPanel.mCount += Near(aPixel(x0 + kPanelRing, y), kPanel) ? 0 : 1;
				aPanel.mCount += Near(aPixel(x1 - kPanelRing, y), kPanel) ? 0 : 1;
			}
		}
		for (int x = x0 + kCorner; x <= x1 - kCorner; x++)
		{
			const bool isUnderHeader = x >= theFrame.mHeaderLeft && x < theFrame.mHeaderRight;
			aTop.mCount += isUnderHeader || Near(aPixel(x, y0 + kRimMiddle), kRim) ? 0 : 1;
			aBottom.mCount += Near(aPixel(x, y1 - kRimMiddle), kRim) ? 0 : 1;
			if (x >= x0 + kPanelRing && x <= x1 - kPanelRing)
			{
				aPanel.mCount += isUnderHeader || Near(aPixel(x, y0 + kPanelRing), kPanel) ? 0 : 1;
				if (theBottomRing)
					aPanel.mCount += Near(aPixel(x, y1 - kPanelRing), kPanel) ? 0 : 1;
			}
		}
		for (const Gaps& aGaps : { aLeft, aRight, aTop, aBottom, aPanel })
			EXPECT_EQ(aGaps.mCount, 0) << aGaps.mName;
	}

	// The name dialog's text line, in its font's whole height (its descenders too) where the
	// dialog writes it under the header, 45 pixels down the frame: over the columns of the edit
	// box laid just below it, none of its pixels shows the box's field, and its letters are
	// there.
	void ExpectTextLineClearOfTheEditBox(const NewUserDialog& theDialog)
	{
		ASSERT_NE(theDialog.mHeaderFont, nullptr);
		ASSERT_NE(theDialog.mLinesFont, nullptr);
		const int aHeaderTop = theDialog.mBackgroundInsets.mTop + theDialog.mContentInsets.mTop + 45 -
			theDialog.mHeaderFont->GetAscentPadding();
		const int aLineTop =
			theDialog.mY + aHeaderTop + theDialog.mHeaderFont->GetHeight() + theDialog.mSpaceAfterHeader;
		const Vorla::Widget& aField = *theDialog.nameEditWidget;
		const std::vector<uint32_t> aScreen = ReadPresentedScreen(App().mWidgetManager);
		int aCovered = 0;
		int aLetters = 0;
		for (int y = aLineTop; y < aLineTop + theDialog.mLinesFont->GetHeight(); y++)
			for (int x = theDialog.mX + aField.mX - 8; x < theDialog.mX + aField.mX + aField.mWidth + 8; x++)
			{
				const uint32_t aPixel = aScreen[size_t(y) * 800 + size_t(x)];
				aCovered += Near(aPixel, kEditField) ? 1 : 0;
				aLetters += Near(aPixel, kPanel) ? 0 : 1;
			}
		EXPECT_EQ(aCovered, 0) << "the edit box covers the text line from y " << aLineTop;
		EXPECT_GT(aLetters, 100);
	}

	// A name typed into the name dialog's field, its letters and caret, reads against the box.
	void ExpectTypedNameReadable(NewUserDialog& theDialog)
	{
		Vorla::EditWidget& aField = *theDialog.nameEditWidget;
		PushText("Bartholomew");
		ASSERT_TRUE(RunUpdates(2));
		ASSERT_EQ(aField.mText, "Bartholomew");
		const std::vector<uint32_t> aTyped = ReadPresentedScreen(App().mWidgetManager);
		WriteReviewPicture(App().mWidgetManager, "new-user-dialog-typed");
		aField.SetText("");
		const std::vector<uint32_t> anEmpty = ReadPresentedScreen(App().mWidgetManager);
		EXPECT_GE(TextContrast(aTyped, anEmpty, theDialog.mX + aField.mX, theDialog.mY + aField.mY, aField.mWidth,
					  aField.mHeight),
			4.5);
	}
};

TEST_F(DialogArtGLTest, TheNewUserAndOptionsDialogsAreFramedPanels)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(StepUntil([&] { return App().GetDialog(VOVE_DIALOG_CREATE_USER) != nullptr; }, 5000,
		"the new-player dialog"));
	ASSERT_TRUE(RunUpdates(20));
	{
		SCOPED_TRACE("new user");
		Vorla::Dialog* aDialog = App().GetDialog(VOVE_DIALOG_CREATE_USER);
		WriteReviewPicture(App().mWidgetManager, "new-user-dialog");
		// The frame as the dialog lays it out: 45 pixels down, whole pieces of the corner's size.
		const int aPiece = Vorla::IMAGE_DIALOG_TOPLEFT->GetWidth();
		const int aColumns = (aDialog->mWidth - 2 * aPiece) / aPiece;
		const int aRows = (aDialog->mHeight - 2 * aPiece - 45) / aPiece;
		const int aHeader = Vorla::IMAGE_DIALOG_HEADER->GetWidth();
		const int aHeaderLeft = aDialog->mX + (aDialog->mWidth - aHeader) / 2 - 5;
		ExpectFramed({ aDialog->mX, aDialog->mY + 45, (aColumns + 2) * aPiece, (aRows + 2) * aPiece, aHeaderLeft,
						 aHeaderLeft + aHeader },
			false);
		ExpectTextLineClearOfTheEditBox(*static_cast<NewUserDialog*>(aDialog));
		ExpectTypedNameReadable(*static_cast<NewUserDialog*>(aDialog));
	}

	PushText("Frames");
	PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
	ASSERT_TRUE(StepUntil([&] { return App().playerInfo != nullptr && App().GetDialogCount() == 0; }, 2000,
		"the player"));
	ASSERT_TRUE(StepUntil([&] { return ShowsAPoint(App().gameSelector->optionsButton); }, 3000,
		"the menu's options button"));
	PushWindowFocus();
	ClickMiddleOf(App().gameSelector->optionsButton);
	ASSERT_TRUE(StepUntil([&] { return App().GetDialog(VOVE_DIALOG_NEW_OPTIONS) != nullptr; }, 300, "the options"));
	ASSERT_TRUE(RunUpdates(20));
	{
		SCOPED_TRACE("options");
		auto* aDialog = static_cast<NewOptionsDialog*>(App().GetDialog(VOVE_DIALOG_NEW_OPTIONS));
		WriteReviewPicture(App().mWidgetManager, "options");
		ExpectFramed({ aDialog->mX, aDialog->mY, aDialog->mWidth, aDialog->mHeight }, false);
		NewVoveButton* aBack = aDialog->backToGameButton;
		ASSERT_NE(aBack->mFont, nullptr);
		EXPECT_LE(aBack->mFont->StringWidth(aBack->mLabel), aBack->mWidth) << aBack->mLabel;
		EXPECT_GE(aBack->mHeight, aBack->mFont->GetHeight()) << aBack->mLabel;
	}
}

} // namespace
} // namespace TarvonTest
