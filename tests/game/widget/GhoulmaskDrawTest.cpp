// Tests of the avatar creator's drawing without a window: heads composed in layer order with
// their tints and places, the image tables, the item cells' fitting, dimming and none cell, the
// swatches and texts of the create panel, the list strip, the confirm panel, the fades, and the
// gates that keep the creator from drawing. Everything is drawn into a recording image.
#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GhoulmaskWidget.h"
#include "tests/game/widget/GameSelectorTestKit.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Draws the avatar creator into a recording image and compares the calls it leaves: which image,
// where, in what colour and in what order. MakeCreator builds a profile, the menu and the opened
// creator; a test then sets the creator's fields directly and calls Draw for the whole creator or
// DrawHead for one head. An image variable left null adds no call, so a test loads just the
// pictures it asks about. SetImage and SetFont note the global variables they fill, and TearDown
// clears them before the images and fonts are freed.
const Vorla::Color kWhite(255, 255, 255, 255);

class GhoulmaskDrawTest : public GameSelectorTest
{
protected:
	// Goes through mMenu, which starts null, so it may be used only once MakeMenu has run.
	GhoulmaskWidget* C() { return mMenu->ghoulmaskWidget; }

	// A profile with theHeads saved heads (told apart by their hair), the menu and its creator,
	// set where it shows: x 0 in the create or list state.
	void MakeCreator(int theHeads = 0)
	{
		mPlayer = AddPlayer();
		for (int i = 0; i < theHeads; i++)
		{
			GhoulmaskRecord aHead;
			aHead.hairItem = i;
			mPlayer->ghoulmaskHeads.push_back(aHead);
		}
		// The count is a field of its own beside the vector; push_back does not keep it in step.
		mPlayer->numGhoulmaskHeads = uint32_t(theHeads);
		MakeMenu();
		C()->Open();
		// Runs the whole slide, since a creator still at x 800 draws nothing and the tests would
		// see empty lists.
		Step(GAME_SELECTOR_SLIDE_UPDATES);
		ASSERT_EQ(C()->mX, 0);
	}

	// A memory image of that size in an image variable, for the rest of the test.
	Vorla::Image* SetImage(Vorla::Image*& theVariable, int theWidth, int theHeight)
	{
		auto anImage = std::make_unique<Vorla::MemoryImage>(nullptr);
		std::vector<uint32_t> aPixels(size_t(theWidth) * size_t(theHeight), 0xFF808080u);
		anImage->SetBits(aPixels.data(), theWidth, theHeight, true);
		theVariable = anImage.get();
		mOwnImages.push_back(std::move(anImage));
		// Keeps the address of the variable, not the image, so that TearDown can null it. Setting
		// one variable twice is allowed: it points at the newer image and the older one stays
		// owned until the test ends.
		mSetImages.push_back(&theVariable);
		return theVariable;
	}

	// A fixed-metric font in a font variable, for the rest of the test.
	FixedFont& SetFont(Vorla::_Font*& theVariable)
	{
		// Each font has its own allocation, so a reference returned earlier still holds when
		// mFonts grows.
		mFonts.push_back(std::make_unique<FixedFont>());
		theVariable = mFonts.back().get();
		mSetFonts.push_back(&theVariable);
		return *mFonts.back();
	}

	// The calls of one creator draw.
	std::vector<DrawCall> Draw()
	{
		// Cleared first so that the list holds one draw alone. The caller gets a copy, while
		// mScreen keeps the same calls for tests that ask it for its fills afterwards.
		mScreen.mCalls.clear();
		Vorla::Graphics g(&mScreen);
		C()->Draw(&g);
		return mScreen.mCalls;
	}

	// Draws one head with its origin at (x, y), leaving out the panels around it. The record is
	// packed into its SIZE bytes first because DrawAvatar reads that form, so these tests cover
	// the packing as well.
	std::vector<DrawCall> DrawHead(const GhoulmaskRecord& theHead, int x, int y)
	{
		uint8_t aBytes[GhoulmaskRecord::SIZE];
		GhoulmaskRecordToBytes(theHead, aBytes);
		mScreen.mCalls.clear();
		Vorla::Graphics g(&mScreen);
		C()->DrawAvatar(&g, x, y, aBytes);
		return mScreen.mCalls;
	}

	// Keeps the calls that drew theImage, in drawing order. A null image matches nothing, even a
	// call whose own source is null, so a picture that was not loaded cannot seem to be drawn.
	static std::vector<DrawCall> Of(const std::vector<DrawCall>& theCalls, Vorla::Image* theImage)
	{
		std::vector<DrawCall> aCalls;
		for (const DrawCall& aCall : theCalls)
			if (aCall.mSource == theImage && theImage != nullptr)
				aCalls.push_back(aCall);
		return aCalls;
	}

	// Reduces the calls to their images in drawing order, so that layering can be compared as one
	// list.
	static std::vector<Vorla::Image*> Sources(const std::vector<DrawCall>& theCalls)
	{
		std::vector<Vorla::Image*> aSources;
		for (const DrawCall& aCall : theCalls)
			aSources.push_back(aCall.mSource);
		return aSources;
	}

	// Nulls the variables first, lets the base class take the menu and application down, and frees
	// the images and fonts last, so that nothing torn down in between can hold a pointer to a
	// freed one.
	void TearDown() override
	{
		for (Vorla::Image** aVariable : mSetImages)
			*aVariable = nullptr;
		for (Vorla::_Font** aVariable : mSetFonts)
			*aVariable = nullptr;
		GameSelectorTest::TearDown();
		mOwnImages.clear();
		mFonts.clear();
	}

	// Set by MakeCreator and null before it; tests change its heads directly to see the creator
	// follow.
	PlayerInfo* mPlayer = nullptr;
	RecordingImage mScreen { 800, 600 };
	std::vector<std::unique_ptr<Vorla::MemoryImage>> mOwnImages;
	std::vector<Vorla::Image**> mSetImages;
	std::vector<std::unique_ptr<FixedFont>> mFonts;
	std::vector<Vorla::_Font**> mSetFonts;
};

// ---- Heads ----

TEST_F(GhoulmaskDrawTest, PartsDrawByLayerInPageOrderEachFromTheHeadsOrigin)
{
	MakeCreator();
	struct Part
	{
		GhoulmaskPage mPage;
		int mItem;
		// Points at the variable and not at the image, because the variable may still be null when
		// the table is built; it is read after SetImage has filled it.
		Vorla::Image** mImage;
	};
	// Items count from 0 and image names from 1, so hat 2 is the third hat image. Accessory 14 is
	// image 16, two further on, because the accessory table leaves out image 7.
	const Part kHair0 { GHOULMASK_PAGE_HAIR, 0, &Vorla::IMAGE_GHOULMASK_HAIR_1 };
	const Part kHat2 { GHOULMASK_PAGE_HATS, 2, &Vorla::IMAGE_GHOULMASK_HATS_3 };
	const Part kEyewear3 { GHOULMASK_PAGE_EYEWEAR, 3, &Vorla::IMAGE_GHOULMASK_EYEWEAR_4 };
	const Part kAccessory14 { GHOULMASK_PAGE_ACCESSORY, 14, &Vorla::IMAGE_GHOULMASK_ACCESSORY_16 };
	const Part kAccessory0 { GHOULMASK_PAGE_ACCESSORY, 0, &Vorla::IMAGE_GHOULMASK_ACCESSORY_1 };
	const Part kClothes0 { GHOULMASK_PAGE_CLOTHES, 0, &Vorla::IMAGE_GHOULMASK_CLOTHES_1 };
	const Part kTidbits3 { GHOULMASK_PAGE_TIDBITS, 3, &Vorla::IMAGE_GHOULMASK_TIDBITS_4 };
	const Part kFacial1 { GHOULMASK_PAGE_FACIAL_HAIR, 1, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_2 };
	struct Case
	{
		const char* mName;
		std::vector<Part> mParts;
		// Indexes into mParts, in the expected drawing order.
		std::vector<int> mOrder;
	};
	// The parts are listed in another order than they should be drawn in. In the first case the
	// hat is index 0 and the hair index 1, so the order 1, 0 means that the hair goes down first
	// and the hat over it.
	const Case kCases[] = {
		{ "hair under the hat", { kHat2, kHair0 }, { 1, 0 } },
		{ "equal layers keep the page order", { kAccessory14, kEyewear3 }, { 1, 0 } },
		{ "all seven", { kHat2, kEyewear3, kHair0, kFacial1, kAccessory0, kTidbits3, kClothes0 },
			{ 6, 5, 4, 3, 2, 1, 0 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		GhoulmaskRecord aHead;
		std::vector<Vorla::Image*> anExpected;
		for (const Part& aPart : aCase.mParts)
		{
			// The cases share parts, such as hair 0 and hat 2, so an image made by an earlier case
			// is used again.
			if (*aPart.mImage == nullptr)
				SetImage(*aPart.mImage, 20, 20);
			// Looked up by page, it gives the number of the record field holding that page's item.
			// Slot 0 has no such field here; the seven pages of the cases use the other seven
			// slots.
			const int kFields[] = { -1, 10, 8, 4, 12, 2, 6, 14 };
			aHead.Field(kFields[aPart.mPage]) = aPart.mItem;
		}
		for (int anIndex : aCase.mOrder)
			anExpected.push_back(*aCase.mParts[size_t(anIndex)].mImage);
		const std::vector<DrawCall> aCalls = DrawHead(aHead, 100, 50);
		EXPECT_EQ(Sources(aCalls), anExpected);
		for (const Part& aPart : aCase.mParts)
		{
			const GhoulmaskLayout* aRow = GetPartLayout(aPart.mPage, aPart.mItem);
			ASSERT_NE(aRow, nullptr);
			const std::vector<DrawCall> aPartCalls = Of(aCalls, *aPart.mImage);
			ASSERT_EQ(aPartCalls.size(), 1u);
			// The layout row is an offset from the head's origin. No blank head is loaded, so the
			// origin is the point given, (100, 50), and not the corner of a backdrop.
			EXPECT_EQ(aPartCalls[0].mX, 100 + aRow->x);
			EXPECT_EQ(aPartCalls[0].mY, 50 + aRow->y);
		}
	}
}

TEST_F(GhoulmaskDrawTest, PartsAndBackdropsTakeTheirColourOnlyWhereTheyMay)
{
	MakeCreator();
	SetImage(Vorla::IMAGE_GHOULMASK_BACKGROUND_BLANK, 179, 200);
	SetImage(Vorla::IMAGE_GHOULMASK_BACKGROUND_CRAZYZUZO, 179, 200);
	SetImage(Vorla::IMAGE_GHOULMASK_CLOTHES_1, 20, 20);
	SetImage(Vorla::IMAGE_GHOULMASK_HAIR_1, 20, 20);
	SetImage(Vorla::IMAGE_GHOULMASK_HAIR_1_MASK, 20, 20);
	SetImage(Vorla::IMAGE_GHOULMASK_HAIR_3, 20, 20);
	SetImage(Vorla::IMAGE_GHOULMASK_HAIR_4, 20, 20);
	SetImage(Vorla::IMAGE_GHOULMASK_HAIR_11, 20, 20);
	SetImage(Vorla::IMAGE_GHOULMASK_HAIR_11_MASK, 20, 20);
	// Read from the palette itself, so the case checks which entry is used and not its exact
	// shade.
	const Vorla::Color kColor35 = gGhoulmaskColors[35];
	struct Case
	{
		const char* mName;
		// A pointer to member lets each row name the record field it sets, so that backdrops,
		// clothes and hair go through the same loop.
		int32_t GhoulmaskRecord::* mItemField;
		int mItem;
		int32_t GhoulmaskRecord::* mColorField;
		int mColor;
		// The draws expected (backdrop first, then the part's), with their colours.
		std::vector<std::pair<Vorla::Image*, Vorla::Color>> mDraws;
	};
	// A fresh record draws the blank backdrop in white, so the cases about clothes and hair expect
	// that call before their own.
	auto* aBlank = Vorla::IMAGE_GHOULMASK_BACKGROUND_BLANK;
	// Three ways of taking a colour are told apart. A part with a mask, such as hair 0, tints the
	// mask and draws the part white over it; hair 3, with no mask loaded, takes the tint itself;
	// clothes, hair 2 and backdrop 0 stay white whatever colour the record holds. Hair 10 draws
	// its mask even without a colour, in white.
	const Case kCases[] = {
		{ "blank backdrop without a colour", &GhoulmaskRecord::backdropItem, 4, &GhoulmaskRecord::backdropColor, -1,
			{ { aBlank, kWhite } } },
		{ "blank backdrop in colour 35", &GhoulmaskRecord::backdropItem, 4, &GhoulmaskRecord::backdropColor, 35,
			{ { aBlank, kColor35 } } },
		{ "backdrop 0 ignores its colour", &GhoulmaskRecord::backdropItem, 0, &GhoulmaskRecord::backdropColor, 35,
			{ { Vorla::IMAGE_GHOULMASK_BACKGROUND_CRAZYZUZO, kWhite } } },
		{ "clothes never tinted", &GhoulmaskRecord::clothesItem, 0, &GhoulmaskRecord::clothesColor, 40,
			{ { aBlank, kWhite }, { Vorla::IMAGE_GHOULMASK_CLOTHES_1, kWhite } } },
		{ "hair 2 never tinted", &GhoulmaskRecord::hairItem, 2, &GhoulmaskRecord::hairColor, 20,
			{ { aBlank, kWhite }, { Vorla::IMAGE_GHOULMASK_HAIR_3, kWhite } } },
		{ "hair 10 without a colour: white mask", &GhoulmaskRecord::hairItem, 10, &GhoulmaskRecord::hairColor, -1,
			{ { aBlank, kWhite }, { Vorla::IMAGE_GHOULMASK_HAIR_11_MASK, kWhite },
				{ Vorla::IMAGE_GHOULMASK_HAIR_11, kWhite } } },
		{ "hair 0 in 13: the mask tinted", &GhoulmaskRecord::hairItem, 0, &GhoulmaskRecord::hairColor, 13,
			{ { aBlank, kWhite }, { Vorla::IMAGE_GHOULMASK_HAIR_1_MASK, Vorla::Color(199, 53, 53, 255) },
				{ Vorla::IMAGE_GHOULMASK_HAIR_1, kWhite } } },
		{ "hair 3 in 17: the part tinted", &GhoulmaskRecord::hairItem, 3, &GhoulmaskRecord::hairColor, 17,
			{ { aBlank, kWhite }, { Vorla::IMAGE_GHOULMASK_HAIR_4, Vorla::Color(165, 126, 65, 255) } } },
		{ "a colour past the palette is its last entry", &GhoulmaskRecord::hairItem, 3,
			&GhoulmaskRecord::hairColor, 60, { { aBlank, kWhite }, { Vorla::IMAGE_GHOULMASK_HAIR_4, kWhite } } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		GhoulmaskRecord aHead;
		aHead.*aCase.mItemField = aCase.mItem;
		aHead.*aCase.mColorField = aCase.mColor;
		const std::vector<DrawCall> aCalls = DrawHead(aHead, 10, 20);
		// Stops on a different length, since the loop below reads both lists by the same index.
		ASSERT_EQ(aCalls.size(), aCase.mDraws.size());
		for (size_t i = 0; i < aCalls.size(); i++)
		{
			EXPECT_EQ(aCalls[i].mSource, aCase.mDraws[i].first) << i;
			EXPECT_EQ(aCalls[i].mColor, aCase.mDraws[i].second) << i;
		}
	}
	// The masks sit at the part's place plus the row's mask offset.
	GhoulmaskRecord aHead;
	aHead.hairItem = 0;
	aHead.hairColor = 13;
	// The row gives the part's own offset, and the numbers added to it below are the mask's shift
	// from the part. For hair 0 that shift is (8, 1), so the mask starts 8 to the right of the
	// hair and 1 below it.
	const GhoulmaskLayout* aRow = GetPartLayout(GHOULMASK_PAGE_HAIR, 0);
	const std::vector<DrawCall> aMask = Of(DrawHead(aHead, 10, 20), Vorla::IMAGE_GHOULMASK_HAIR_1_MASK);
	ASSERT_EQ(aMask.size(), 1u);
	EXPECT_EQ(aMask[0].mX, 10 + aRow->x + 8);
	EXPECT_EQ(aMask[0].mY, 20 + aRow->y + 1);
	// Hair 10 has another shift, (2, 2), which shows that the shift belongs to the row and is not
	// one value for the page.
	aHead.hairItem = 10;
	aRow = GetPartLayout(GHOULMASK_PAGE_HAIR, 10);
	const std::vector<DrawCall> aWhiteMask = Of(DrawHead(aHead, 10, 20), Vorla::IMAGE_GHOULMASK_HAIR_11_MASK);
	ASSERT_EQ(aWhiteMask.size(), 1u);
	EXPECT_EQ(aWhiteMask[0].mX, 10 + aRow->x + 2);
	EXPECT_EQ(aWhiteMask[0].mY, 20 + aRow->y + 2);
}

TEST_F(GhoulmaskDrawTest, TheHeadSitsInTheBackdropsLowerRightCornerWhenBothImagesExist)
{
	MakeCreator();
	SetImage(Vorla::IMAGE_GHOULMASK_RIRIRA_BLANK_SKIN, 130, 160);
	GhoulmaskRecord aHead;
	// The skin colour is an index straight into the palette, compared with entry 3 below.
	aHead.skinColor = 3;
	// Without the blank head the skin stands at the origin.
	std::vector<DrawCall> aSkin = Of(DrawHead(aHead, 10, 20), Vorla::IMAGE_GHOULMASK_RIRIRA_BLANK_SKIN);
	ASSERT_EQ(aSkin.size(), 1u);
	EXPECT_EQ(aSkin[0].mX, 10);
	EXPECT_EQ(aSkin[0].mY, 20);
	EXPECT_EQ(aSkin[0].mColor, gGhoulmaskColors[3]);

	// With the 179 x 200 backdrop and the 130 x 160 head both loaded, the head moves by what is
	// left over: 179 - 130 = 49 across and 200 - 160 = 40 down. From (10, 20) it lands at (59,
	// 60).
	SetImage(Vorla::IMAGE_GHOULMASK_RIRIRA_BLANK, 130, 160);
	SetImage(Vorla::IMAGE_GHOULMASK_BACKGROUND_BLANK, 179, 200);
	const std::vector<DrawCall> aCalls = DrawHead(aHead, 10, 20);
	EXPECT_EQ(Sources(aCalls), (std::vector<Vorla::Image*> { Vorla::IMAGE_GHOULMASK_BACKGROUND_BLANK,
								   Vorla::IMAGE_GHOULMASK_RIRIRA_BLANK_SKIN, Vorla::IMAGE_GHOULMASK_RIRIRA_BLANK }));
	// Starts at 1 because call 0 is the backdrop, which stays at the origin.
	for (size_t i = 1; i < aCalls.size(); i++)
	{
		EXPECT_EQ(aCalls[i].mX, 10 + 49);
		EXPECT_EQ(aCalls[i].mY, 20 + 40);
	}
	// The skin takes the colour; the blank head over it keeps its own.
	EXPECT_EQ(aCalls[2].mColor, kWhite);
}

TEST_F(GhoulmaskDrawTest, TheImageTablesMapPagesAndItems)
{
	// No case expects this image, but it is loaded on purpose: a table that failed to skip it
	// would return it for accessory 6 and the comparison would fail.
	SetImage(Vorla::IMAGE_GHOULMASK_ACCESSORY_7, 5, 5);
	SetImage(Vorla::IMAGE_GHOULMASK_ACCESSORY_8, 5, 5);
	SetImage(Vorla::IMAGE_GHOULMASK_ACCESSORY_16, 5, 5);
	// Facial hair changes its numbering on the way: item 16 is image 17, item 17 is image 17
	// again, and from there the numbers agree, so that item 24 is image 24.
	SetImage(Vorla::IMAGE_GHOULMASK_FACIALHAIR_17, 5, 5);
	SetImage(Vorla::IMAGE_GHOULMASK_FACIALHAIR_24, 5, 5);
	SetImage(Vorla::IMAGE_GHOULMASK_FACIALHAIR_18_MASK, 5, 5);
	SetImage(Vorla::IMAGE_GHOULMASK_HATS_11_MASK, 5, 5);
	SetImage(Vorla::IMAGE_GHOULMASK_HAIR_16, 5, 5);
	struct Case
	{
		const char* mName;
		bool mMask;
		GhoulmaskPage mPage;
		int mItem;
		Vorla::Image* mExpected;
	};
	// The later rows ask for things without a picture: an item one past the page's last, an item
	// of -1, the skin and backdrop pages, and a page number outside the enum. Each has to give
	// null and not read beyond a table.
	const Case kCases[] = {
		{ "accessory 6 skips the seventh image", false, GHOULMASK_PAGE_ACCESSORY, 6, Vorla::IMAGE_GHOULMASK_ACCESSORY_8 },
		{ "accessory 14", false, GHOULMASK_PAGE_ACCESSORY, 14, Vorla::IMAGE_GHOULMASK_ACCESSORY_16 },
		{ "facial hair 16", false, GHOULMASK_PAGE_FACIAL_HAIR, 16, Vorla::IMAGE_GHOULMASK_FACIALHAIR_17 },
		{ "facial hair 17 shares 16's image", false, GHOULMASK_PAGE_FACIAL_HAIR, 17,
			Vorla::IMAGE_GHOULMASK_FACIALHAIR_17 },
		{ "facial hair 24", false, GHOULMASK_PAGE_FACIAL_HAIR, 24, Vorla::IMAGE_GHOULMASK_FACIALHAIR_24 },
		{ "facial hair 18's mask", true, GHOULMASK_PAGE_FACIAL_HAIR, 18, Vorla::IMAGE_GHOULMASK_FACIALHAIR_18_MASK },
		{ "hat 10's mask", true, GHOULMASK_PAGE_HATS, 10, Vorla::IMAGE_GHOULMASK_HATS_11_MASK },
		{ "a hair without a mask", true, GHOULMASK_PAGE_HAIR, 15, nullptr },
		{ "hair 15", false, GHOULMASK_PAGE_HAIR, 15, Vorla::IMAGE_GHOULMASK_HAIR_16 },
		{ "hair past the page", false, GHOULMASK_PAGE_HAIR, 16, nullptr },
		{ "facial hair past the numbers", false, GHOULMASK_PAGE_FACIAL_HAIR, 25, nullptr },
		{ "no part", false, GHOULMASK_PAGE_ACCESSORY, -1, nullptr },
		{ "skin", false, GHOULMASK_PAGE_SKIN, 0, nullptr },
		{ "backdrops", false, GHOULMASK_PAGE_BACKDROPS, 4, nullptr },
		{ "outside the pages", false, GhoulmaskPage(12), 0, nullptr },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_EQ(aCase.mMask ? GhoulmaskWidget::GetPartMaskImage(aCase.mPage, aCase.mItem)
							  : GhoulmaskWidget::GetPartImage(aCase.mPage, aCase.mItem),
			aCase.mExpected);
	}

	SetImage(Vorla::IMAGE_GHOULMASK_BACKGROUND_CRAZYZUZO, 5, 5);
	SetImage(Vorla::IMAGE_GHOULMASK_BACKGROUND_BLANK, 5, 5);
	// Backdrop items are clamped and not refused: -3 becomes the first backdrop, and 9 the last,
	// item 4, which is the blank one.
	EXPECT_EQ(GhoulmaskWidget::GetBackgroundImage(-3), Vorla::IMAGE_GHOULMASK_BACKGROUND_CRAZYZUZO);
	EXPECT_EQ(GhoulmaskWidget::GetBackgroundImage(9), Vorla::IMAGE_GHOULMASK_BACKGROUND_BLANK);

	SetImage(Vorla::IMAGE_GHOULMASK_HAIR_BUTTON, 5, 5);
	SetImage(Vorla::IMAGE_GHOULMASK_HAIR_BUTTON_HIGHLIGHT, 5, 5);
	SetImage(Vorla::IMAGE_GHOULMASK_SKIN_BUTTON, 5, 5);
	SetImage(Vorla::IMAGE_GHOULMASK_SKIN_BUTTON_HIGHLIGHT, 5, 5);
	SetImage(Vorla::IMAGE_GHOULMASK_BACKDROPS_BUTTON, 5, 5);
	// Without its over image the hovered hair button keeps its normal look.
	EXPECT_EQ(GhoulmaskWidget::GetCategoryImage(1, false, true), Vorla::IMAGE_GHOULMASK_HAIR_BUTTON);
	SetImage(Vorla::IMAGE_GHOULMASK_HAIR_BUTTON_OVER, 5, 5);
	EXPECT_EQ(GhoulmaskWidget::GetCategoryImage(1, false, true), Vorla::IMAGE_GHOULMASK_HAIR_BUTTON_OVER);
	// The second argument is selected and the third hovered; when both are set, selected wins and
	// the highlight is shown.
	EXPECT_EQ(GhoulmaskWidget::GetCategoryImage(1, true, true), Vorla::IMAGE_GHOULMASK_HAIR_BUTTON_HIGHLIGHT);
	EXPECT_EQ(GhoulmaskWidget::GetCategoryImage(1, false, false), Vorla::IMAGE_GHOULMASK_HAIR_BUTTON);
	// A hovered skin button shows its highlight picture, unlike hair, which has an over picture of
	// its own.
	EXPECT_EQ(GhoulmaskWidget::GetCategoryImage(0, false, true), Vorla::IMAGE_GHOULMASK_SKIN_BUTTON_HIGHLIGHT);
	// Category numbers are clamped too: -1 gives the first button, skin, and 20 the last,
	// backdrops.
	EXPECT_EQ(GhoulmaskWidget::GetCategoryImage(-1, false, false), Vorla::IMAGE_GHOULMASK_SKIN_BUTTON);
	EXPECT_EQ(GhoulmaskWidget::GetCategoryImage(20, false, false), Vorla::IMAGE_GHOULMASK_BACKDROPS_BUTTON);
}

// ---- The create panel ----

TEST_F(GhoulmaskDrawTest, PartsAreFittedIntoTheirCellsAndMasksFollowTheSameScale)
{
	SetImage(Vorla::IMAGE_GHOULMASK_ACCESSORY_BG, 67, 67);
	MakeCreator();
	C()->ChangePage(GHOULMASK_PAGE_HAIR);
	// Choosing hair 0 has two effects the checks count on: cell 0 is not dimmed, and the draft
	// beside the grid draws the same image a second time.
	C()->draftItems[GHOULMASK_PAGE_HAIR] = 0;
	struct Case
	{
		int mWidth;
		int mHeight;
		Vorla::TRect<int> mInCell;
	};
	// A part is shrunk to fit the 49 x 49 inside a 9 pixel border of the 67 x 67 cell, and then
	// centred. For 100 x 40 the scale is 0.49, so 40 becomes 19.6, cut to 19, and its top is 9 +
	// (49 - 19) / 2 = 24. The 30 x 30 part already fits and is not enlarged; it starts at 9 + (49
	// - 30) / 2 = 18.
	const Case kCases[] = {
		{ 100, 40, { 9, 24, 49, 19 } },
		{ 40, 100, { 24, 9, 19, 49 } },
		{ 100, 100, { 9, 9, 49, 49 } },
		{ 30, 30, { 18, 18, 30, 30 } },
	};
	const Vorla::TRect<int> aCell = C()->GetItemRect(0);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(std::to_string(aCase.mWidth) + " x " + std::to_string(aCase.mHeight));
		Vorla::Image* aPart = SetImage(Vorla::IMAGE_GHOULMASK_HAIR_1, aCase.mWidth, aCase.mHeight);
		const std::vector<DrawCall> aCalls = Of(Draw(), aPart);
		// The grid's cell and the draft at (592, 115).
		ASSERT_EQ(aCalls.size(), 2u);
		// Which of the two comes first is left open; the stretched one is the cell's, since the
		// draft is drawn at its own size.
		const DrawCall& aCellCall = aCalls[0].mOp == "StretchBlt" ? aCalls[0] : aCalls[1];
		EXPECT_EQ(aCellCall.mRect, Vorla::TRect<int>(aCell.mX + aCase.mInCell.mX, aCell.mY + aCase.mInCell.mY,
									   aCase.mInCell.mWidth, aCase.mInCell.mHeight));
		EXPECT_EQ(aCellCall.mSrc, Vorla::TRect<int>(0, 0, aCase.mWidth, aCase.mHeight));
	}

	// A 100 x 40 part scales by 0.49 x 0.475: its 50 x 20 mask becomes 24 x 9, its offset (8, 1) is (3, 0).
	SetImage(Vorla::IMAGE_GHOULMASK_HAIR_1, 100, 40);
	// The 0.475 is 19 / 40, the height after cutting over the full height. The mask uses this real
	// scale of the drawn part, and its size and offset are cut to whole pixels as well.
	Vorla::Image* aMask = SetImage(Vorla::IMAGE_GHOULMASK_HAIR_1_MASK, 50, 20);
	const std::vector<DrawCall> aCalls = Draw();
	std::vector<DrawCall> aMaskCalls;
	// The draft draws the mask too, unstretched, and is left out here.
	for (const DrawCall& aCall : Of(aCalls, aMask))
		if (aCall.mOp == "StretchBlt")
			aMaskCalls.push_back(aCall);
	ASSERT_EQ(aMaskCalls.size(), 1u);
	EXPECT_EQ(aMaskCalls[0].mRect, Vorla::TRect<int>(aCell.mX + 9 + 3, aCell.mY + 24, 24, 9));
	// The cell of the selected item is not dimmed: its mask draws untinted.
	EXPECT_EQ(aMaskCalls[0].mColor, kWhite);
}

TEST_F(GhoulmaskDrawTest, CellsAreDimmedUnlessHoveredOrSelectedAndTheNoneCellHasThreeLooks)
{
	Vorla::Image* aBg = SetImage(Vorla::IMAGE_GHOULMASK_ACCESSORY_BG, 67, 67);
	Vorla::Image* aHighlight = SetImage(Vorla::IMAGE_GHOULMASK_ACCESSORY_BG_HIGHLIGHT, 67, 67);
	Vorla::Image* aNone = SetImage(Vorla::IMAGE_GHOULMASK_ACCESSORY_BG_NONE, 67, 67);
	MakeCreator();
	C()->ChangePage(GHOULMASK_PAGE_TIDBITS);
	C()->draftItems[GHOULMASK_PAGE_TIDBITS] = 2;
	// Cell 2 is chosen, cell 5 hovered and cell 0 neither, so one draw shows all three looks.
	C()->hoveredItem = 5;
	const Vorla::Color kDim = GHOULMASK_CELL_DIM_COLOR;
	// Finds the background of a cell by its top left corner, whichever of the two background
	// images was used. A cell with no background gives an empty call.
	auto CellBackground = [&](const std::vector<DrawCall>& theCalls, int theCell) {
		const Vorla::TRect<int> aRect = C()->GetItemRect(theCell);
		for (const DrawCall& aCall : theCalls)
			if ((aCall.mSource == aBg || aCall.mSource == aHighlight) && aCall.mX == aRect.mX && aCall.mY == aRect.mY)
				return aCall;
		return DrawCall {};
	};
	std::vector<DrawCall> aCalls = Draw();
	EXPECT_EQ(CellBackground(aCalls, 2).mSource, aHighlight);
	EXPECT_EQ(CellBackground(aCalls, 2).mColor, kWhite);
	EXPECT_EQ(CellBackground(aCalls, 5).mSource, aBg);
	EXPECT_EQ(CellBackground(aCalls, 5).mColor, kWhite);
	EXPECT_EQ(CellBackground(aCalls, 0).mSource, aBg);
	EXPECT_EQ(CellBackground(aCalls, 0).mColor, kDim);

	// The none cell after the 14 tidbits.
	struct Case
	{
		const char* mName;
		int mItem;
		int mHovered;
		Vorla::Image* mBackground;
		Vorla::Color mColor;
	};
	// An item of -1 means that no part is chosen, which makes the none cell the chosen one. The
	// highlight follows the choice alone, while full brightness needs either the choice or the
	// mouse; the none picture takes the same colour as its background.
	const Case kCases[] = {
		{ "hovered while a part is chosen", 2, 14, aBg, kWhite },
		{ "hovered while chosen", -1, 14, aHighlight, kWhite },
		{ "chosen", -1, -1, aHighlight, kWhite },
		{ "neither", 2, -1, aBg, kDim },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		C()->draftItems[GHOULMASK_PAGE_TIDBITS] = aCase.mItem;
		C()->hoveredItem = aCase.mHovered;
		aCalls = Draw();
		const DrawCall aBackground = CellBackground(aCalls, 14);
		EXPECT_EQ(aBackground.mSource, aCase.mBackground);
		EXPECT_EQ(aBackground.mColor, aCase.mColor);
		const std::vector<DrawCall> aNoneCalls = Of(aCalls, aNone);
		ASSERT_EQ(aNoneCalls.size(), 1u);
		EXPECT_EQ(aNoneCalls[0].mColor, aCase.mColor);
	}
	// Skin and backdrops have no none cell.
	C()->ChangePage(GHOULMASK_PAGE_BACKDROPS);
	// The none image is still loaded, so it is the page that keeps it away.
	EXPECT_TRUE(Of(Draw(), aNone).empty());
}

TEST_F(GhoulmaskDrawTest, ClothesCellsShowTheBareHeadClippedInsideTheCell)
{
	SetImage(Vorla::IMAGE_GHOULMASK_ACCESSORY_BG, 67, 67);
	Vorla::Image* aSkin = SetImage(Vorla::IMAGE_GHOULMASK_RIRIRA_BLANK_SKIN, 130, 160);
	Vorla::Image* aHead = SetImage(Vorla::IMAGE_GHOULMASK_RIRIRA_BLANK, 130, 160);
	MakeCreator();
	// The cells show the head in the draft's skin colour, so a colour is picked that can be
	// recognised below.
	C()->draftColors[GHOULMASK_PAGE_SKIN] = 4;
	C()->ChangePage(GHOULMASK_PAGE_CLOTHES);
	C()->hoveredItem = 1;
	const std::vector<DrawCall> aCalls = Draw();
	std::vector<DrawCall> aSkins;
	// The large draft head uses the same skin image unstretched; this keeps one call for each of
	// the 12 clothes cells.
	for (const DrawCall& aCall : Of(aCalls, aSkin))
		if (aCall.mOp == "StretchBlt")
			aSkins.push_back(aCall);
	ASSERT_EQ(aSkins.size(), 12u);
	for (int aCell : { 0, 1 })
	{
		SCOPED_TRACE(aCell);
		const Vorla::TRect<int> aRect = C()->GetItemRect(aCell);
		const DrawCall& aCall = aSkins[size_t(aCell)];
		// The whole 130 x 160 skin is squeezed into 67 x 67 and placed 10 pixels up and left of
		// the cell. The clip starts 9 pixels inside the cell, so the first 19 columns and rows of
		// the squeezed skin are cut off and the rest ends at 57, within the cell.
		EXPECT_EQ(aCall.mRect, Vorla::TRect<int>(aRect.mX - 10, aRect.mY - 10, 67, 67));
		EXPECT_EQ(aCall.mSrc, Vorla::TRect<int>(0, 0, 130, 160));
		EXPECT_EQ(aCall.mClip, Vorla::TRect<int>(aRect.mX + 9, aRect.mY + 9, 58, 58));
		Vorla::Color aColor = gGhoulmaskColors[4];
		// Cell 1 is under the mouse and fully opaque; cell 0 is dimmed to half, which for the skin
		// means alpha 128 with the colour itself unchanged.
		aColor.mAlpha = aCell == 1 ? 255 : 128;
		EXPECT_EQ(aCall.mColor, aColor);
	}
	std::vector<DrawCall> aHeads;
	for (const DrawCall& aCall : Of(aCalls, aHead))
		if (aCall.mOp == "StretchBlt")
			aHeads.push_back(aCall);
	ASSERT_EQ(aHeads.size(), 12u);
	// The blank head goes over the skin untinted, in dimmed cells too.
	EXPECT_EQ(aHeads[0].mColor, kWhite);
	EXPECT_EQ(aHeads[1].mColor, kWhite);
}

TEST_F(GhoulmaskDrawTest, SwatchesShowTheSelectedAndHoveredColoursAndThePanelsTexts)
{
	Vorla::Image* aPicker = SetImage(Vorla::IMAGE_GHOULMASK_COLORPICKER, 21, 20);
	Vorla::Image* aNoColor = SetImage(Vorla::IMAGE_GHOULMASK_COLORPICKER_NONE, 21, 20);
	FixedFont& aFont = SetFont(Vorla::FONT_ZARUDOZEVI12);
	ASSERT_TRUE(TarvStringListReadItems(
		"[GHOULMASK_COLOR_ITEM_NOT_CHOSEN]\nPick one\n[GHOULMASK_COLOR_NOT_APPLICABLE]\nNo tint\n"));
	MakeCreator();
	C()->ChangePage(GHOULMASK_PAGE_HAIR);
	C()->draftItems[GHOULMASK_PAGE_HAIR] = 0;
	// This is a palette index, while hoveredColor on the next line is a swatch number. Hair's
	// swatches start at palette entry 12, so colour 14 is swatch 2.
	C()->draftColors[GHOULMASK_PAGE_HAIR] = 14;
	C()->hoveredColor = 5;
	std::vector<DrawCall> aCalls = Draw();
	std::vector<DrawCall> aSwatches;
	for (const DrawCall& aCall : aCalls)
		if (aCall.mSource == aPicker || aCall.mSource == aNoColor)
			aSwatches.push_back(aCall);
	ASSERT_EQ(aSwatches.size(), 18u);
	for (int k = 0; k < 18; k++)
	{
		SCOPED_TRACE(k);
		const Vorla::TRect<int> aRect = C()->GetColorRect(k);
		EXPECT_EQ(aSwatches[size_t(k)].mX, aRect.mX);
		EXPECT_EQ(aSwatches[size_t(k)].mY, aRect.mY);
		EXPECT_EQ(aSwatches[size_t(k)].mSource, k == 17 ? aNoColor : aPicker);
		// The 18 hair swatches show entries 12 to 29; the last of them, 29, stands for no colour
		// and uses the crossed picture's variable.
		Vorla::Color aColor = gGhoulmaskColors[12 + k];
		// Opacity tells the states apart: 255 for the chosen swatch, 128 for the hovered one and
		// 64 for the others.
		aColor.mAlpha = k == 2 ? 255 : k == 5 ? 128 : 64;
		EXPECT_EQ(aSwatches[size_t(k)].mColor, aColor);
	}

	// The other group ends on 47, also without a colour of its own.
	C()->ChangePage(GHOULMASK_PAGE_HATS);
	C()->draftItems[GHOULMASK_PAGE_HATS] = 0;
	// Hats use another run of 18 entries, 30 to 47, so the swatch without a colour again stands in
	// place 17.
	const std::vector<DrawCall> aNoColors = Of(Draw(), aNoColor);
	ASSERT_EQ(aNoColors.size(), 1u);
	EXPECT_EQ(aNoColors[0].mX, C()->GetColorRect(17).mX);

	C()->ChangePage(GHOULMASK_PAGE_SKIN);
	// Skin has 12 plain swatches in place of the 17 plain ones that hair shows.
	EXPECT_EQ(Of(Draw(), aPicker).size(), 12u);

	struct Case
	{
		const char* mName;
		GhoulmaskPage mPage;
		int mItem;
		const char* mText;
	};
	// Two reasons for showing no swatches have different texts: on a page that takes colours
	// nothing is chosen yet, while clothes take no colour even with an item chosen.
	const Case kCases[] = {
		{ "no item", GHOULMASK_PAGE_HATS, -1, "Pick one" },
		{ "clothes", GHOULMASK_PAGE_CLOTHES, 3, "No tint" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		C()->ChangePage(aCase.mPage);
		C()->draftItems[aCase.mPage] = aCase.mItem;
		aFont.mDrawn->clear();
		aCalls = Draw();
		EXPECT_TRUE(Of(aCalls, aPicker).empty());
		ASSERT_EQ(aFont.mDrawn->size(), 1u);
		const std::string& aDrawn = aFont.mDrawn->front();
		// An entry of mDrawn reads "x,y text". The x and the text are checked, and the y is left
		// open.
		EXPECT_TRUE(aDrawn.starts_with("240,")) << aDrawn;
		EXPECT_TRUE(aDrawn.ends_with(" " + std::string(aCase.mText))) << aDrawn;
	}
}

TEST_F(GhoulmaskDrawTest, TheSubPageTextShowsOnlyOnPagesWithTwoSubPages)
{
	FixedFont& aFont = SetFont(Vorla::FONT_ZARUDOZEVI12);
	MakeCreator();
	struct Case
	{
		const char* mName;
		GhoulmaskPage mPage;
		int mSubPage;
		// Holds everything the font should have drawn, so an empty list means no text at all.
		std::vector<std::string> mDrawn;
	};
	// Sub pages count from 0 in the creator and from 1 on screen: sub page 1 reads "Page 2 / 2".
	// Hair fits on one sub page and shows no text.
	const Case kCases[] = {
		{ "facial hair, first", GHOULMASK_PAGE_FACIAL_HAIR, 0, { "321,441 Page 1 / 2" } },
		{ "facial hair, second", GHOULMASK_PAGE_FACIAL_HAIR, 1, { "321,441 Page 2 / 2" } },
		{ "hair", GHOULMASK_PAGE_HAIR, 0, {} },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		C()->ChangePage(aCase.mPage);
		// A chosen part that takes a colour keeps the panel's texts away.
		C()->draftItems[aCase.mPage] = 0;
		C()->subPage = aCase.mSubPage;
		aFont.mDrawn->clear();
		Draw();
		EXPECT_EQ(*aFont.mDrawn, aCase.mDrawn);
	}
	// The format is outside text: only its first two "%d" are filled.
	mApp->SetString("GHOULMASK_PAGE", "%s %n %d of %d %d");
	C()->ChangePage(GHOULMASK_PAGE_FACIAL_HAIR);
	C()->draftItems[GHOULMASK_PAGE_FACIAL_HAIR] = 0;
	aFont.mDrawn->clear();
	Draw();
	// The first "%d" becomes 1 and the second 2. The "%s", the "%n" and the third "%d" stay as
	// they are, which would not hold if the string were handed to a printf function as its format.
	EXPECT_EQ(*aFont.mDrawn, (std::vector<std::string> { "321,441 %s %n 1 of 2 %d" }));
}

TEST_F(GhoulmaskDrawTest, TheStartTextAndTheCategoryButtons)
{
	FixedFont& aFont = SetFont(Vorla::FONT_DWARVENTARVCRAFT15);
	ASSERT_TRUE(TarvStringListReadItems("[GHOULMASK_START_TEXT]\nGo\n"));
	Vorla::Image* aHair = SetImage(Vorla::IMAGE_GHOULMASK_HAIR_BUTTON, 104, 39);
	Vorla::Image* aSkinSelected = SetImage(Vorla::IMAGE_GHOULMASK_SKIN_BUTTON_HIGHLIGHT, 104, 39);
	Vorla::Image* aHairOver = SetImage(Vorla::IMAGE_GHOULMASK_HAIR_BUTTON_OVER, 104, 39);
	MakeCreator();
	std::vector<DrawCall> aCalls = Draw();
	// "Go" is 20 pixels wide here, so its x is 105 + 480 / 2 = 345 and the entry begins with
	// "345,".
	ASSERT_EQ(aFont.mDrawn->size(), 1u);
	// Centred in the 500 wide box at x 105 and vertically in its 100 pixels.
	EXPECT_EQ(aFont.mDrawn->front().substr(0, 4), std::to_string(105 + (500 - 20) / 2) + ",");
	// The creator opens with skin as the selected category, so that button shows its highlight
	// without any click.
	const std::vector<DrawCall> aSkinCalls = Of(aCalls, aSkinSelected);
	ASSERT_EQ(aSkinCalls.size(), 1u);
	EXPECT_EQ(aSkinCalls[0].mY, C()->GetCategoryRect(0).mY);
	EXPECT_EQ(Of(aCalls, aHair).size(), 1u);

	// The over picture replaces the normal one and is not drawn on top of it, hence no call for
	// the normal picture.
	C()->hoveredCategory = 1;
	aCalls = Draw();
	EXPECT_TRUE(Of(aCalls, aHair).empty());
	EXPECT_EQ(Of(aCalls, aHairOver).size(), 1u);
	// The start text belongs to the page the creator opens on and is gone once a category is
	// picked.
	C()->ChangePage(GHOULMASK_PAGE_HAIR);
	aFont.mDrawn->clear();
	Draw();
	EXPECT_TRUE(aFont.mDrawn->empty());
}

// ---- The list, confirm and fades ----

TEST_F(GhoulmaskDrawTest, TheListShowsTheCurrentHeadBetweenItsNeighbours)
{
	SetImage(Vorla::IMAGE_GHOULMASK_WIDGET_BG, 560, 540);
	// Each head in the strip and the preview draws this backdrop once, so its calls show where the
	// heads stand.
	Vorla::Image* aBlank = SetImage(Vorla::IMAGE_GHOULMASK_BACKGROUND_BLANK, 179, 200);
	FixedFont& aCounter = SetFont(Vorla::FONT_ZARUDOZEVI12);
	FixedFont& aDelete = SetFont(Vorla::FONT_DWARVENTARVCRAFT12);
	struct Case
	{
		const char* mName;
		int mHeads;
		int mIndex;
		std::vector<int> mStripX;
		const char* mCounter;
	};
	// The current head stands at x 221 and its neighbours 219 to either side, at 2 and 440. An
	// index of 5 with three heads is taken as the last one, so it counts as 3 / 3 and has no right
	// neighbour; a single head stands alone.
	const Case kCases[] = {
		{ "the middle of three", 3, 1, { 2, 221, 440 }, "221,161 2 / 3" },
		{ "past the last of three", 3, 5, { 2, 221 }, "221,161 3 / 3" },
		{ "one head", 1, 0, { 221 }, "221,161 1 / 1" },
	};
	MakeCreator(3);
	// A profile with saved heads opens in the list state and not in the create state.
	ASSERT_EQ(C()->state, GHOULMASK_STATE_LIST);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The heads are shortened while numGhoulmaskHeads stays as it was, so the counter's total
		// has to come from the vector.
		mPlayer->ghoulmaskHeads.resize(size_t(aCase.mHeads));
		C()->currentIndex = aCase.mIndex;
		aCounter.mDrawn->clear();
		aDelete.mDrawn->clear();
		const std::vector<DrawCall> aCalls = Draw();
		// Where each backdrop of the strip starts, before the strip's clip cuts it.
		std::vector<int> aStripX;
		// The strip's heads are told from the preview by their y, 175 against 115. Clipping moves
		// the recorded x and the source x by the same amount, so subtracting gives the start back:
		// a backdrop at 2 cut at 58 is recorded at 58 with source x 56.
		for (const DrawCall& aCall : Of(aCalls, aBlank))
			if (aCall.mY == 175)
				aStripX.push_back(int(aCall.mX) - aCall.mSrc.mX);
		EXPECT_EQ(aStripX, aCase.mStripX);
		const std::vector<DrawCall> aPreview = Of(aCalls, aBlank);
		// The preview is drawn after the strip and is therefore the last backdrop call.
		EXPECT_EQ(aPreview.back().mX, 592);
		EXPECT_EQ(aPreview.back().mY, 115);
		EXPECT_EQ(*aCounter.mDrawn, std::vector<std::string> { aCase.mCounter });
		EXPECT_EQ(*aDelete.mDrawn, std::vector<std::string> { "351,161 Delete?" });
		// The first fill is the black panel, which has to go down before the heads on it.
		const std::vector<DrawCall> aFills = mScreen.Calls("FillRect");
		ASSERT_FALSE(aFills.empty());
		EXPECT_EQ(aFills[0].mRect, Vorla::TRect<int>(58, 125, 497, 331));
		EXPECT_EQ(aFills[0].mColor, Vorla::Color(0, 0, 0, 255));
	}
	// The delete label lights up under the mouse.
	C()->deleteHovered = true;
	Draw();
	const std::vector<DrawCall> aFills = mScreen.Calls("FillRect");
	// There must be a fill besides the panel's, or the last one would be the panel itself.
	ASSERT_GT(aFills.size(), 1u);
	EXPECT_EQ(aFills.back().mColor, GHOULMASK_DELETE_HIGHLIGHT_COLOR);
}

TEST_F(GhoulmaskDrawTest, TheConfirmPanelCentresItsHeaderAndLabels)
{
	FixedFont& aHeader = SetFont(Vorla::FONT_HOUSEOFTERROR28);
	FixedFont& aLabels = SetFont(Vorla::FONT_ZARUDOZEVI12);
	ASSERT_TRUE(TarvStringListReadItems("[GHOULMASK_FINISHED_WARNING_HEADER]\nSure\n[GHOULMASK_FINISHED_BUTTON_TEXT]\n"
										"Yes\n[GHOULMASK_BACK_BUTTON_TEXT]\nNo\n"));
	MakeCreator();
	// Enters the state at once, without the fade that leads to it, so no black covers the panel.
	C()->ChangeState(GHOULMASK_STATE_CONFIRM);
	Draw();
	// At 10 pixels a character, as with "Go" above, "Sure" is 40 wide and centred on x 305.
	EXPECT_EQ(*aHeader.mDrawn, std::vector<std::string> { "285,185 Sure" });
	// The labels are centred on 195 and 435: "Yes" is 30 wide and starts at 180, "No" is 20 wide
	// and starts at 425. A longer translation would start further left.
	EXPECT_EQ(*aLabels.mDrawn, (std::vector<std::string> { "180,335 Yes", "425,335 No" }));
	const std::vector<DrawCall> aFills = mScreen.Calls("FillRect");
	ASSERT_FALSE(aFills.empty());
	EXPECT_EQ(aFills[0].mColor, GHOULMASK_TITLE_CONFIRM_COLOR);
}

TEST_F(GhoulmaskDrawTest, TheFadesDarkenThePanelAndPaintTheSubPageArrows)
{
	Vorla::Image* aPrev = SetImage(Vorla::IMAGE_GHOULMASK_PREV_BUTTON, 33, 38);
	SetImage(Vorla::IMAGE_GHOULMASK_NEXT_BUTTON, 33, 38);
	MakeCreator();
	// Facial hair has two sub pages, so the creator has arrows to paint during the fade.
	C()->ChangePage(GHOULMASK_PAGE_FACIAL_HAIR);
	// The black's alpha; a fill of alpha 0 leaves no call.
	auto FadeAlpha = [&]() {
		Draw();
		// The black goes over everything else, so the last fill is the one to look at.
		const std::vector<DrawCall> aFills = mScreen.Calls("FillRect");
		if (aFills.empty())
			return 0;
		EXPECT_EQ(aFills.back().mRect, Vorla::TRect<int>(58, 125, 497, 331));
		// The three parts add up to 0 only when the colour is pure black.
		EXPECT_EQ(aFills.back().mColor.mRed + aFills.back().mColor.mGreen + aFills.back().mColor.mBlue, 0);
		return aFills.back().mColor.mAlpha;
	};
	C()->ChangeState(GHOULMASK_STATE_TO_CONFIRM);
	EXPECT_EQ(FadeAlpha(), 0);
	// These are still the calls of the draw FadeAlpha just made. The first sub page is open, so
	// the arrow back is painted in its disabled tint.
	const std::vector<DrawCall> anArrows = Of(mScreen.mCalls, aPrev);
	ASSERT_EQ(anArrows.size(), 1u);
	EXPECT_EQ(anArrows[0].mX, 175);
	EXPECT_EQ(anArrows[0].mColor, GHOULMASK_PAGE_BTN_DISABLED_TINT);
	// The timer counts down as the panel gets darker: it starts clear, 45 is about half black, and
	// 0 is fully black. Setting it directly spares the test the steps in between.
	C()->fadeTimer = 45;
	EXPECT_NEAR(FadeAlpha(), 127, 1);
	C()->fadeTimer = 0;
	EXPECT_EQ(FadeAlpha(), 255);

	// The fade into the create state runs the other way, from black to clear.
	C()->ChangeState(GHOULMASK_STATE_TO_CREATE);
	EXPECT_EQ(FadeAlpha(), 255);
	// Stops one update short of the end, where the state must still be the fade and the black
	// nearly gone; the next step completes it.
	for (int i = 0; i < GHOULMASK_FADE_UPDATES - 1; i++)
		Step();
	ASSERT_EQ(C()->state, GHOULMASK_STATE_TO_CREATE);
	EXPECT_LT(FadeAlpha(), 5);
	Step();
	EXPECT_EQ(C()->state, GHOULMASK_STATE_CREATE);
}

// ---- Gates and the preview ----

TEST_F(GhoulmaskDrawTest, NothingIsDrawnWithoutAProfileOrOffScreen)
{
	SetImage(Vorla::IMAGE_GHOULMASK_MAIN_BG, 800, 600);
	MakeCreator();
	// Shows that the creator does draw here, without which the empty lists below would prove
	// nothing.
	EXPECT_FALSE(Draw().empty());
	// One screen width to the right is where no part of it can be seen.
	C()->mX = 800;
	EXPECT_TRUE(Draw().empty());
	// Put back on screen, so that the missing profile is the one reason left for drawing nothing.
	C()->mX = 0;
	mApp->playerInfo = nullptr;
	EXPECT_TRUE(Draw().empty());
}

TEST_F(GhoulmaskDrawTest, ThePreviewStandsAt640By350OnThePatchOfVoveOnlyOnceItIsLoaded)
{
	MakeCreator(1);
	// The preview zombie does not exist until the creator has been updated with a head to show.
	Step();
	ASSERT_NE(C()->previewRirira, nullptr);
	std::vector<DrawCall> aCalls = Draw();
	// The zombie holds its place twice, as whole numbers and as floats, and both have to agree.
	EXPECT_EQ(C()->previewRirira->x, 640);
	EXPECT_EQ(C()->previewRirira->y, 350);
	EXPECT_EQ(C()->previewRirira->posX, 640.0f);
	EXPECT_EQ(C()->previewRirira->posY, 350.0f);
	// Only the zombie draws: no creator image is loaded.
	EXPECT_FALSE(aCalls.empty());

	Vorla::Image* aGround = SetImage(Vorla::IMAGE_ALMANAC_GROUNDDAY, 200, 100);
	aCalls = Of(Draw(), aGround);
	ASSERT_EQ(aCalls.size(), 1u);
	// Clipped to (600, 310, 160, 80): the source loses its top 10 rows and its right 40 columns.
	EXPECT_EQ(aCalls[0].mX, 600);
	EXPECT_EQ(aCalls[0].mY, 310);
	// Columns 0 to 159 and rows 10 to 89 of the 200 x 100 patch remain, so unclipped it would
	// start at (600, 300).
	EXPECT_EQ(aCalls[0].mSrc, Vorla::TRect<int>(0, 10, 160, 80));

	// A list without heads shows neither the patch nor the zombie.
	mPlayer->ghoulmaskHeads.clear();
	// The patch's image is still loaded, so it is the empty list that keeps both away.
	EXPECT_TRUE(Draw().empty());
}

TEST_F(GhoulmaskDrawTest, ThePreviewWearsTheListsHeadOrTheDraft)
{
	MakeCreator(2);
	// MakeCreator gave the heads hair 0 and hair 1; with a colour for each, hair and tint together
	// show which head is worn.
	mPlayer->ghoulmaskHeads[0].hairColor = 13;
	mPlayer->ghoulmaskHeads[1].hairColor = 17;
	Step();
	ASSERT_NE(C()->previewRirira, nullptr);
	struct Case
	{
		const char* mName;
		GhoulmaskWidgetState mState;
		int mIndex;
		int mHair;
		int mColor;
	};
	// The list's current head, or the draft in the create state; the draft's hair 3 in 60, a
	// colour past the palette, is white.
	const Case kCases[] = {
		{ "the list's first head", GHOULMASK_STATE_LIST, 0, 0, 13 },
		{ "the list's second head", GHOULMASK_STATE_LIST, 1, 1, 17 },
		{ "the draft", GHOULMASK_STATE_CREATE, 0, 3, 60 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Written directly, with no update afterwards, so the Draw below has to dress the preview
		// by itself.
		C()->state = aCase.mState;
		C()->currentIndex = aCase.mIndex;
		// The draft is filled in the list cases too, which shows that the list ignores it.
		C()->draftItems[GHOULMASK_PAGE_HAIR] = 3;
		C()->draftColors[GHOULMASK_PAGE_HAIR] = 60;
		Draw();
		Reanimation* aHead = Reanim(C()->previewRirira->ghoulmaskHeadReanimId);
		ASSERT_NE(aHead, nullptr);
		const GhoulmaskLayout* aRow = GetPartLayout(GHOULMASK_PAGE_HAIR, aCase.mHair);
		ASSERT_NE(aRow, nullptr);
		// Goes through all 16 hairs, items 0 to 15, because hair left over from the case before
		// must be hidden again.
		for (int aHair = 0; aHair < 16; aHair++)
		{
			// Track names carry the item number itself, from 0 and in two digits: item 3 is
			// "hair_03" and item 10 "hair_10". Image names are one higher.
			const std::string aTrack = (aHair < 10 ? "hair_0" : "hair_") + std::to_string(aHair);
			SCOPED_TRACE(aTrack);
			ASSERT_TRUE(aHead->TrackExists(aTrack.c_str()));
			ASSERT_TRUE(aHead->TrackExists((aTrack + "_line").c_str()));
			const ReanimatorTrackInstance& aPart = aHead->trackInstances[aHead->FindTrackIndex(aTrack.c_str())];
			const ReanimatorTrackInstance& aLine =
				aHead->trackInstances[aHead->FindTrackIndex((aTrack + "_line").c_str())];
			// Each hair has two tracks, the coloured part and its lines; a hair that is not worn
			// has both hidden.
			if (aHair != aCase.mHair)
			{
				EXPECT_EQ(aPart.renderGroup, RENDER_GROUP_HIDDEN);
				EXPECT_EQ(aLine.renderGroup, RENDER_GROUP_HIDDEN);
				continue;
			}
			EXPECT_EQ(aPart.renderGroup, aRow->layer);
			EXPECT_EQ(aPart.trackColor, GetGhoulmaskColor(aCase.mColor));
			// The lines go one render group above the part, so that the tinted part does not cover
			// them.
			EXPECT_EQ(aLine.renderGroup, aRow->layer + 1);
		}
	}
	// Pins the value itself: the draft's check above compares with this same function and would
	// also pass if it returned another colour for 60.
	EXPECT_EQ(GetGhoulmaskColor(60), kWhite);
}

} // namespace
} // namespace TarvonTest
