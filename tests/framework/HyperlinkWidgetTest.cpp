// The hyperlink over the real widget manager: centred text with its underline rows read back
// from the screen, the hover colour, and the font it takes.
#include "tests/framework/DialogTestKit.h"

#include "framework/HyperlinkWidget.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

constexpr Vorla::Color kText(255, 0, 0);
constexpr Vorla::Color kOver(0, 0, 255);

class HyperlinkWidgetTest : public ToolkitTest
{
protected:
	// A link "AB" at (100, 100) of 100 x 30: the text is 20 wide at x 40, baseline 20.
	Vorla::HyperlinkWidget* AddLink()
	{
		Vorla::HyperlinkWidget* aLink = Make<Vorla::HyperlinkWidget>(3, &mListener);
		aLink->Resize(100, 100, 100, 30);
		aLink->mLabel = "AB";
		aLink->mTextColor = kText;
		aLink->mOverColor = kOver;
		WM().AddWidget(aLink);
		return aLink;
	}
	// The underline rows found in the link's column span, as link-relative rows.
	std::vector<int> UnderlineRows(uint32_t theColor)
	{
		std::vector<int> aRows;
		for (int y = 20; y < 30; y++)
			if (Pixel(140, 100 + y) == theColor)
				aRows.push_back(y);
		return aRows;
	}
};

TEST_F(HyperlinkWidgetTest, UnderlineRowsFollowSizeAndOffset)
{
	struct Case
	{
		int mSize;
		int mOffset;
		std::vector<int> mRows;
	};
	const Case kCases[] = {
		{ 1, 3, { 23 } },
		{ 0, 3, {} },
		{ 2, 3, { 23, 24 } },
		{ 1, 5, { 25 } },
	};
	UseDefaultFont();
	Vorla::HyperlinkWidget* aLink = AddLink();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << aCase.mSize << " " << aCase.mOffset);
		aLink->mUnderlineSize = aCase.mSize;
		aLink->mUnderlineOffset = aCase.mOffset;
		TakeDrawn();
		Redraw();
		EXPECT_EQ(TakeDrawn(), std::vector<std::string> { "40,20 AB" });
		EXPECT_EQ(UnderlineRows(Packed(kText)), aCase.mRows);
	}
}

TEST_F(HyperlinkWidgetTest, TheUnderlineIsExactlyAsWideAsTheText)
{
	UseDefaultFont();
	AddLink();
	Redraw();
	EXPECT_EQ(Pixel(139, 123), kBackground);
	EXPECT_EQ(Pixel(140, 123), Packed(kText));
	EXPECT_EQ(Pixel(159, 123), Packed(kText));
	EXPECT_EQ(Pixel(160, 123), kBackground);
	// The text boxes stand on the baseline, rows 8 to 19.
	EXPECT_EQ(Pixel(141, 119), Packed(kText));
	EXPECT_EQ(Pixel(141, 120), kBackground);
}

TEST_F(HyperlinkWidgetTest, HoverRedrawsInTheOverColour)
{
	UseDefaultFont();
	Vorla::HyperlinkWidget* aLink = AddLink();
	EXPECT_TRUE(aLink->mDoFinger);
	Redraw();
	ClearDirty();
	PointerAt(150, 110);
	ASSERT_TRUE(WM().DrawScreen());
	EXPECT_EQ(Pixel(141, 110), Packed(kOver));
	EXPECT_EQ(UnderlineRows(Packed(kOver)), std::vector<int> { 23 });

	Redraw();
	ClearDirty();
	PointerAt(300, 300);
	ASSERT_TRUE(WM().DrawScreen());
	EXPECT_EQ(Pixel(141, 110), Packed(kText));
	EXPECT_EQ(mListener.mCalls.front(), "ButtonMouseEnter 3");
	EXPECT_EQ(mListener.mCalls.back(), "ButtonMouseLeave 3");
}

TEST_F(HyperlinkWidgetTest, TheDefaultFontIsTakenEvenForAnEmptyLabel)
{
	Vorla::HyperlinkWidget* aLink = AddLink();
	aLink->mLabel.clear();
	Redraw();
	EXPECT_EQ(ChangedPixels(), 0);
	EXPECT_EQ(aLink->mFont, nullptr);

	UseDefaultFont();
	Redraw();
	EXPECT_NE(aLink->mFont, nullptr);
	EXPECT_NE(aLink->mFont, &mFont);
}

TEST_F(HyperlinkWidgetTest, IgnoresNoDrawAndTheImages)
{
	UseDefaultFont();
	auto anImage = SolidImage(100, 30, 0xFF00FF00);
	Vorla::HyperlinkWidget* aLink = AddLink();
	aLink->mNoDraw = true;
	aLink->mButtonImage = anImage.get();
	aLink->mIsDown = true;
	aLink->mIsOver = true;
	Redraw();
	EXPECT_EQ(Pixel(100, 100), kBackground);
	EXPECT_EQ(TakeDrawn(), std::vector<std::string> { "40,20 AB" });
}

} // namespace
} // namespace TarvonTest
