// Tests of the avatar creator without a window: the draft's record form, the geometry from the
// image sizes (fallbacks and memory images), sub-pages, clicks and hovers through the widget
// manager, the states and fades, the buttons per state and head count, the saved heads in the
// profile file, opening and leaving beside the main menu, and the preview zombie's life.
#include "framework/Dialog.h"
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GhoulmaskWidget.h"
#include "tests/game/widget/GameSelectorTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using Draft = std::array<int32_t, 2 * NUM_GHOULMASK_PAGES>;

// Nine items by page, then nine colours in the same order, so a page's colour sits at
// NUM_GHOULMASK_PAGES + page. Skin starts at item 0, colour 0 and the backdrop at item 4, colour
// 47; -1 means no part or no colour.
constexpr Draft kFreshDraft = { 0, -1, -1, -1, -1, -1, -1, -1, 4, 0, -1, -1, -1, -1, -1, -1, -1, 47 };

// The helpers are public: the tables' lambdas reach them through the fixture.
class GhoulmaskWidgetTest : public GameSelectorTest
{
public:
	// Read through the menu on each call, so MakeMenu has to come first.
	GhoulmaskWidget* C() { return mMenu->ghoulmaskWidget; }

	// A profile, the menu and the creator on screen after the menu's slide.
	void OpenCreator(int theHeads = 0)
	{
		// The heads go into the profile before Open, which picks the state from them: the list
		// when there are some, a new head when there are none.
		mPlayer = AddPlayer();
		// Hair items run from 0 to 15, so the modulo keeps long lists valid: head 16 has hair 0
		// again. A stored hair 16 would decode to none.
		for (int i = 0; i < theHeads; i++)
			mPlayer->ghoulmaskHeads.push_back(Head(i % 16));
		mPlayer->numGhoulmaskHeads = uint32_t(mPlayer->ghoulmaskHeads.size());
		MakeMenu();
		C()->Open();
		Step(GAME_SELECTOR_SLIDE_UPDATES);
		// The click helpers pass the creator's own coordinates to the manager as screen points,
		// which agree once the creator rests at 0. A failure here leaves just this helper; the
		// calling test goes on.
		ASSERT_EQ(C()->mX, 0);
		// Sounds of the opening are dropped, so a test that compares sounds sees those of its own
		// presses.
		TakeSounds();
	}

	// Whether a reanimation of the preview has been killed (freed or waiting to be).
	bool Gone(ReanimationID theId)
	{
		// The lookup may return null for an animation already freed, and one marked dead may still
		// be found; both count as gone.
		Reanimation* aReanim = mApp->ReanimationTryToGet(theId);
		return aReanim == nullptr || aReanim->dead;
	}

	// A saved head told apart by its hair.
	static GhoulmaskRecord Head(int theHair)
	{
		// The other fields keep the record's defaults, which decode to the fresh draft, so a
		// loaded head differs from it in the hair entries alone.
		GhoulmaskRecord aHead;
		aHead.hairItem = theHair;
		// Hair colours start at 12, so heads 0 to 15 get colours 12 to 27, inside the hair's 12 to
		// 29. Loading keeps the colour even for hair 2, which loses its colour when picked from
		// the grid.
		aHead.hairColor = 12 + theHair;
		return aHead;
	}

	// Flattens the creator's two arrays into one value laid out like kFreshDraft, so that a single
	// comparison also catches a change on a page the test did not touch.
	Draft DraftOf() const
	{
		Draft aDraft {};
		GhoulmaskWidget* aCreator = mMenu->ghoulmaskWidget;
		std::copy(std::begin(aCreator->draftItems), std::end(aCreator->draftItems), aDraft.begin());
		std::copy(std::begin(aCreator->draftColors), std::end(aCreator->draftColors), aDraft.begin() + NUM_GHOULMASK_PAGES);
		return aDraft;
	}

	// Needs neither a menu nor a creator, because DecodeRecord is static. The result has the same
	// layout as DraftOf, so the two can be compared directly.
	static Draft Decoded(const uint8_t (&theBytes)[GhoulmaskRecord::SIZE])
	{
		// Both arrays start uninitialised: DecodeRecord has to fill all nine entries of each,
		// since the whole draft is compared afterwards.
		int32_t anItems[NUM_GHOULMASK_PAGES];
		int32_t aColors[NUM_GHOULMASK_PAGES];
		GhoulmaskWidget::DecodeRecord(theBytes, anItems, aColors);
		Draft aDraft {};
		std::copy(std::begin(anItems), std::end(anItems), aDraft.begin());
		std::copy(std::begin(aColors), std::end(aColors), aDraft.begin() + NUM_GHOULMASK_PAGES);
		return aDraft;
	}

	// Goes through the widget manager instead of calling the creator, so position, visibility and
	// disabled buttons count as they do for a player. The move comes first, so hover state is set
	// before the press.
	void Click(Vorla::TPoint<int> thePoint)
	{
		Vorla::WidgetManager* aManager = mApp->mWidgetManager;
		aManager->MouseMove(thePoint.mX, thePoint.mY);
		aManager->MouseDown(thePoint.mX, thePoint.mY, 1);
		aManager->MouseUp(thePoint.mX, thePoint.mY, 1);
	}

	// Integer halves: the hit rectangle (238, 212, 49, 49) gives the point (262, 236).
	static Vorla::TPoint<int> Middle(const Vorla::TRect<int>& theRect)
	{
		return { theRect.mX + theRect.mWidth / 2, theRect.mY + theRect.mHeight / 2 };
	}
	// The number is a place in the grid of the current sub-page, not an item number: on the second
	// facial hair sub-page cell 2 is item 20. The hit rectangle is smaller than the drawn cell, 9
	// in from each side.
	Vorla::TPoint<int> Cell(int theCell) { return Middle(C()->GetItemHitRect(theCell)); }
	Vorla::TPoint<int> Swatch(int theSwatch) { return Middle(C()->GetColorRect(theSwatch)); }
	Vorla::TPoint<int> Category(int thePage) { return Middle(C()->GetCategoryRect(thePage)); }
	// Uses the button's present rectangle, so the finished button is hit wherever a fade has left
	// it.
	Vorla::TPoint<int> Middle(NewVoveButton* theButton)
	{
		return Middle(Vorla::TRect<int>(theButton->mX, theButton->mY, theButton->mWidth, theButton->mHeight));
	}

	// The button of that id as a player clicks it.
	void Press(int theId) { Click(Middle(C()->Button(theId))); }
	// Keys go to the widget with the focus, so the creator must hold it for Escape to reach it.
	void Escape() { mApp->mWidgetManager->KeyDown(Vorla::KEYCODE_ESCAPE); }
	void Update() { Step(); }

	// A memory image of that size in an image variable, for the rest of the test.
	void SetImage(Vorla::Image*& theVariable, int theWidth, int theHeight)
	{
		auto anImage = std::make_unique<Vorla::MemoryImage>(nullptr);
		// One flat value for the pixels will do, as the geometry depends on nothing but the width
		// and height.
		std::vector<uint32_t> aPixels(size_t(theWidth) * size_t(theHeight), 0xFF808080u);
		anImage->SetBits(aPixels.data(), theWidth, theHeight, true);
		// The variable gets a bare pointer while mOwnImages keeps the image. Moving the unique_ptr
		// into the vector does not move the image itself, so the pointer stays good.
		theVariable = anImage.get();
		mOwnImages.push_back(std::move(anImage));
		mSetVariables.push_back(&theVariable);
	}

protected:
	// The order matters: first the image variables are cleared, then the base class tears down
	// while the images still exist, and last the images are freed. Nothing is left pointing at a
	// freed image, and the next test finds the variables null, which the fallback sizes need.
	void TearDown() override
	{
		for (Vorla::Image** aVariable : mSetVariables)
			*aVariable = nullptr;
		GameSelectorTest::TearDown();
		mOwnImages.clear();
	}

	// Stays null in tests that call MakeMenu without AddPlayer; those run the creator with no
	// profile.
	PlayerInfo* mPlayer = nullptr;
	std::vector<std::unique_ptr<Vorla::MemoryImage>> mOwnImages;
	// Addresses of the variables set by SetImage, to be put back to null, not to an earlier value.
	std::vector<Vorla::Image**> mSetVariables;
};

// ---- The record form ----

TEST_F(GhoulmaskWidgetTest, AFreshDraftEncodesWithEveryPartAbsentOnTheBlankBackdrop)
{
	// No profile is needed: a newly made creator already holds the fresh draft, and encoding reads
	// just that draft.
	MakeMenu();
	uint8_t aBytes[GhoulmaskRecord::SIZE];
	C()->EncodeRecord(aBytes);
	GhoulmaskRecord anExpected;
	// The record has no place for the skin item, which is always 0; the reserved field is written
	// as -1.
	anExpected.reserved = -1;
	anExpected.skinColor = 0;
	// Fields 2 to 15 are the item and colour of the seven pages between skin and backdrops, the
	// ones that may be empty.
	for (int i = 2; i < 16; i++)
		anExpected.Field(i) = -1;
	anExpected.backdropItem = 4;
	anExpected.backdropColor = 47;
	EXPECT_EQ(GhoulmaskRecordFromBytes(aBytes), anExpected);
	EXPECT_EQ(DraftOf(), kFreshDraft);
}

// Each case spoils or sets one field of a default record and expects the fresh draft with just
// that page changed. An item out of range becomes none, except the backdrop, which is pulled to
// the nearest of 0 to 4 because a head must have one. Colours are pulled into range too: 0 to 11
// for skin, -1 to 47 elsewhere.
TEST_F(GhoulmaskWidgetTest, DecodingBringsStoredValuesIntoTheCreatorsRanges)
{
	struct DecodeCase
	{
		const char* mName;
		std::function<void(GhoulmaskRecord&)> mStore;
		// Index into the draft: 0 skin, 1 hair, 2 facial hair, 3 tidbits, 4 eyewear, 5 clothes, 6
		// accessories, 7 hats, 8 backdrops.
		int mPage;
		int mItem;
		int mColor;
	};
	// The upper colour limit is the same 47 for the pages other than skin, not the end of the
	// page's own swatches: hair colour 60 becomes 47 although hair swatches stop at 29. A colour
	// also survives without an item, as the hat colour 35 shows.
	const DecodeCase aCases[] = {
		{ "facial hair 17 kept", [](GhoulmaskRecord& r) { r.facialHairItem = 17; }, 2, 17, -1 },
		{ "facial hair 24 kept", [](GhoulmaskRecord& r) { r.facialHairItem = 24; }, 2, 24, -1 },
		{ "facial hair 25 none", [](GhoulmaskRecord& r) { r.facialHairItem = 25; }, 2, -1, -1 },
		{ "hair 16 none", [](GhoulmaskRecord& r) { r.hairItem = 16; }, 1, -1, -1 },
		{ "hat 13 kept", [](GhoulmaskRecord& r) { r.hatItem = 13; }, 7, 13, -1 },
		{ "hat 14 none", [](GhoulmaskRecord& r) { r.hatItem = 14; }, 7, -1, -1 },
		{ "tidbits -5 none", [](GhoulmaskRecord& r) { r.tidbitsItem = -5; }, 3, -1, -1 },
		{ "clothes 11 kept", [](GhoulmaskRecord& r) { r.clothesItem = 11; }, 5, 11, -1 },
		{ "accessory 15 none", [](GhoulmaskRecord& r) { r.accessoryItem = 15; }, 6, -1, -1 },
		{ "eyewear 15 kept", [](GhoulmaskRecord& r) { r.eyewearItem = 15; }, 4, 15, -1 },
		{ "backdrop -3 is 0", [](GhoulmaskRecord& r) { r.backdropItem = -3; }, 8, 0, 47 },
		{ "backdrop 9 is 4", [](GhoulmaskRecord& r) { r.backdropItem = 9; }, 8, 4, 47 },
		{ "skin colour 30 is 11", [](GhoulmaskRecord& r) { r.skinColor = 30; }, 0, 0, 11 },
		{ "skin colour -2 is 0", [](GhoulmaskRecord& r) { r.skinColor = -2; }, 0, 0, 0 },
		{ "hair colour 60 is 47", [](GhoulmaskRecord& r) { r.hairColor = 60; }, 1, -1, 47 },
		{ "backdrop colour -7 is -1", [](GhoulmaskRecord& r) { r.backdropColor = -7; }, 8, 4, -1 },
		{ "a colour without its item", [](GhoulmaskRecord& r) { r.hatColor = 35; }, 7, -1, 35 },
	};
	for (const DecodeCase& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		GhoulmaskRecord aRecord;
		aCase.mStore(aRecord);
		uint8_t aBytes[GhoulmaskRecord::SIZE];
		GhoulmaskRecordToBytes(aRecord, aBytes);
		// For "skin colour 30 is 11" the page is 0, so entry 0 stays 0 and entry 9 becomes 11; the
		// other sixteen must match the fresh draft.
		Draft anExpected = kFreshDraft;
		anExpected[size_t(aCase.mPage)] = aCase.mItem;
		anExpected[size_t(NUM_GHOULMASK_PAGES + aCase.mPage)] = aCase.mColor;
		EXPECT_EQ(Decoded(aBytes), anExpected);
	}

	// The two facial-hair numbers show the rows they map to.
	EXPECT_EQ(GetPartLayout(GHOULMASK_PAGE_FACIAL_HAIR, 17), &gFacialHairLayout[16]);
	// Facial hair numbers above 16 lie one past their layout row, so 24 is row 23, the last of the
	// 24 rows.
	EXPECT_EQ(GetPartLayout(GHOULMASK_PAGE_FACIAL_HAIR, 24), &gFacialHairLayout[23]);

	// The reserved field is never read; the skin item is always 0.
	GhoulmaskRecord aRecord;
	// A value far out of range, so that a decoder taking it for a skin item would show in entry 0.
	aRecord.reserved = 12345;
	uint8_t aBytes[GhoulmaskRecord::SIZE];
	GhoulmaskRecordToBytes(aRecord, aBytes);
	EXPECT_EQ(Decoded(aBytes), kFreshDraft);
}

// Goes through each page's items with the colours they can carry, encodes the draft and decodes it
// again. Values that decoding would change are left out, since they could not come back the same.
TEST_F(GhoulmaskWidgetTest, EveryDraftTheCreatorCanHoldComesBackFromItsRecord)
{
	MakeMenu();
	// First colour number of each page. Skin has 0 to 11, hair and facial hair share 12 to 29, and
	// the other pages share 30 to 47; a swatch's colour is this start plus its number.
	const int aGroup[NUM_GHOULMASK_PAGES] = { 0, 12, 12, 30, 30, 30, 30, 30, 30 };
	int aDrafts = 0;
	for (int aPage = 0; aPage < NUM_GHOULMASK_PAGES; aPage++)
	{
		std::vector<int> anItems;
		// The maximum with 1 gives the skin page its item 0 even if its item count is 0.
		for (int anIndex = 0; anIndex < std::max(GHOULMASK_ITEMS_PER_PAGE[aPage], 1); anIndex++)
			anItems.push_back(anIndex <= 16 ? anIndex : anIndex + 1);
		// Skin and backdrops have no empty choice, and decoding turns a backdrop of -1 into 0.
		if (aPage != GHOULMASK_PAGE_SKIN && aPage != GHOULMASK_PAGE_BACKDROPS)
			anItems.push_back(-1);
		for (int anItem : anItems)
		{
			std::vector<int> aColors;
			// Skin always has a colour, since decoding raises a negative one to 0; elsewhere -1
			// stands for no colour.
			if (aPage != GHOULMASK_PAGE_SKIN)
				aColors.push_back(-1);
			// Items that take no colour are tried with -1 alone, as a click on a swatch does not
			// give them one.
			if (aPage == GHOULMASK_PAGE_SKIN || GhoulmaskItemTakesColor(GhoulmaskPage(aPage), anItem))
				for (int k = 0; k < (aPage == GHOULMASK_PAGE_SKIN ? 12 : 18); k++)
					aColors.push_back(aGroup[aPage] + k);
			for (int aColor : aColors)
			{
				// Clears the page set by the round before, so that one page at a time differs from
				// the fresh draft.
				C()->ResetDraft();
				C()->draftItems[aPage] = anItem;
				C()->draftColors[aPage] = aColor;
				const Draft aDraft = DraftOf();
				uint8_t aBytes[GhoulmaskRecord::SIZE];
				C()->EncodeRecord(aBytes);
				ASSERT_EQ(Decoded(aBytes), aDraft) << "page " << aPage << " item " << anItem << " colour " << aColor;
				aDrafts++;
			}
		}
	}
	// Loops that ran over few items or none would pass without checking much; the count rules that
	// out.
	EXPECT_GT(aDrafts, 800);
}

TEST_F(GhoulmaskWidgetTest, PageCountsAndTheNoneChoice)
{
	MakeMenu();
	// A page below the range has no items, while 9, one past the last page, gives 5, the number of
	// backdrops.
	EXPECT_EQ(GhoulmaskWidget::GetTotalItemsForPage(-1), 0);
	EXPECT_EQ(GhoulmaskWidget::GetTotalItemsForPage(9), 5);
	EXPECT_EQ(GhoulmaskWidget::GetTotalItemsForPage(GHOULMASK_PAGE_FACIAL_HAIR), 24);
	for (int aPage = 0; aPage < NUM_GHOULMASK_PAGES; aPage++)
	{
		C()->page = GhoulmaskPage(aPage);
		EXPECT_EQ(C()->PageAllowsNone(), aPage != GHOULMASK_PAGE_SKIN && aPage != GHOULMASK_PAGE_BACKDROPS) << aPage;
	}
}

// ---- Geometry ----

TEST_F(GhoulmaskWidgetTest, TheGeometryFallsBackToFixedSizesWithoutImages)
{
	// Without images a cell is 67 by 67, a category 104 by 39 and a swatch 21 by 20. Six cells to
	// a row put cell 7 in column 1, row 1: x = 166 + (67 - 4) = 229 and y = 137 + (67 - 1) = 203.
	// Category 8 is at y = 128 + 8 * (39 - 3) = 416.
	MakeMenu();
	EXPECT_EQ(C()->GetItemRect(0).mX, 166);
	EXPECT_EQ(C()->GetItemRect(7), Vorla::TRect<int>(229, 203, 67, 67));
	EXPECT_EQ(C()->GetItemHitRect(7), Vorla::TRect<int>(238, 212, 49, 49));
	EXPECT_EQ(C()->GetCategoryRect(8), Vorla::TRect<int>(58, 416, 104, 39));
	// Nine swatches to a row put swatch 10 in column 1, row 1, with gaps of 4: x = 238 + 21 + 4 =
	// 263 and y = 367 + 20 + 4 = 391.
	EXPECT_EQ(C()->GetColorRect(10), Vorla::TRect<int>(263, 391, 21, 20));
}

TEST_F(GhoulmaskWidgetTest, TheGeometryFollowsTheImagesSizes)
{
	// Each of the three images sets the size of one kind of rectangle. Widths and heights differ,
	// so swapped axes would show.
	SetImage(Vorla::IMAGE_GHOULMASK_HAIR_BUTTON, 70, 50);
	SetImage(Vorla::IMAGE_GHOULMASK_ACCESSORY_BG, 80, 60);
	SetImage(Vorla::IMAGE_GHOULMASK_COLORPICKER, 10, 12);
	MakeMenu();
	// Categories overlap by 3, so a button 50 high steps down by 47.
	EXPECT_EQ(C()->GetCategoryRect(1), Vorla::TRect<int>(58, 128 + 47, 70, 50));
	// X0 = (584 - 480) / 2 + 75; cells 76 across and 59 down.
	EXPECT_EQ(C()->GetItemRect(7), Vorla::TRect<int>(127 + 76, 137 + 59, 80, 60));
	// The inset of 9 on each side takes 18 off both sizes: 80 by 60 becomes 62 by 42.
	EXPECT_EQ(C()->GetItemHitRect(7), Vorla::TRect<int>(127 + 76 + 9, 146 + 59, 62, 42));
	EXPECT_EQ(C()->GetColorRect(10), Vorla::TRect<int>(238 + 14, 367 + 16, 10, 12));
}

// The 24 items split into 17 on the first sub-page and 7 on the second. Item number 17 is skipped:
// the grid gives 0 to 16 and then 18 to 24.
TEST_F(GhoulmaskWidgetTest, FacialHairHasASecondSubPageOfSevenItems)
{
	OpenCreator();
	Click(Category(GHOULMASK_PAGE_FACIAL_HAIR));
	ASSERT_EQ(C()->page, GHOULMASK_PAGE_FACIAL_HAIR);
	EXPECT_EQ(C()->lastSubPage, 1);
	EXPECT_TRUE(C()->Button(GHOULMASK_BUTTON_PREV_SUBPAGE)->mVisible);
	EXPECT_TRUE(C()->Button(GHOULMASK_BUTTON_PREV_SUBPAGE)->mDisabled);
	EXPECT_FALSE(C()->Button(GHOULMASK_BUTTON_NEXT_SUBPAGE)->mDisabled);
	// With 17 items on this sub-page cell 16 is a real item; on the hair page, with 16 items, the
	// same cell is the none cell.
	Click(Cell(16));
	EXPECT_EQ(C()->draftItems[GHOULMASK_PAGE_FACIAL_HAIR], 16);

	Press(GHOULMASK_BUTTON_NEXT_SUBPAGE);
	ASSERT_EQ(C()->subPage, 1);
	EXPECT_EQ(C()->GetSubPageItemCount(), 7);
	EXPECT_FALSE(C()->Button(GHOULMASK_BUTTON_PREV_SUBPAGE)->mDisabled);
	EXPECT_TRUE(C()->Button(GHOULMASK_BUTTON_NEXT_SUBPAGE)->mDisabled);
	// Cell 2 is the item at place 17 + 2 = 19, and places above 16 are numbered one higher, which
	// gives 20. Cell 6 is place 23, item 24.
	Click(Cell(2));
	EXPECT_EQ(C()->draftItems[GHOULMASK_PAGE_FACIAL_HAIR], 20);
	Click(Cell(6));
	EXPECT_EQ(C()->draftItems[GHOULMASK_PAGE_FACIAL_HAIR], 24);
	// The none cell follows the seven items.
	Vorla::WidgetManager* aManager = mApp->mWidgetManager;
	aManager->MouseMove(Cell(7).mX, Cell(7).mY);
	// The hover holds the cell number, not the item: over the none cell it is 7, while -1 means
	// that no cell is hovered.
	EXPECT_EQ(C()->hoveredItem, 7);
	Click(Cell(7));
	EXPECT_EQ(C()->draftItems[GHOULMASK_PAGE_FACIAL_HAIR], -1);
	// Nothing lies past the none cell.
	C()->draftItems[GHOULMASK_PAGE_FACIAL_HAIR] = 3;
	Click(Cell(8));
	EXPECT_EQ(C()->draftItems[GHOULMASK_PAGE_FACIAL_HAIR], 3);

	// Leaving from the second sub-page shows that a category click returns to the first. Hair fits
	// on one, so both arrows are hidden, not just disabled.
	Click(Category(GHOULMASK_PAGE_HAIR));
	EXPECT_EQ(C()->subPage, 0);
	EXPECT_EQ(C()->lastSubPage, 0);
	EXPECT_FALSE(C()->Button(GHOULMASK_BUTTON_PREV_SUBPAGE)->mVisible);
	EXPECT_FALSE(C()->Button(GHOULMASK_BUTTON_NEXT_SUBPAGE)->mVisible);
}

// ---- Input ----

TEST_F(GhoulmaskWidgetTest, ClicksOnCellsAndSwatchesChangeTheDraft)
{
	// One row of the click table: a page with its item and colour, the clicks, and what the draft
	// holds afterwards on the end page.
	struct ClickCase
	{
		const char* mName;
		GhoulmaskPage mPage;
		// The page's item and colour before the clicks.
		int mItem;
		int mColor;
		// A function, because the points depend on the page set for the case. It works out the
		// whole list before the first click, so a later point does not see what an earlier click
		// changed.
		std::function<std::vector<Vorla::TPoint<int>>(GhoulmaskWidgetTest&)> mClicks;
		GhoulmaskPage mEndPage;
		int mEndItem;
		int mEndColor;
	};
	using T = GhoulmaskWidgetTest;
	// A swatch gives its page's first colour plus its number: hair swatch 5 is 12 + 5 = 17, hat
	// swatch 9 is 30 + 9 = 39. It acts just when the page has an item that takes a colour, or on
	// skin. Picking an item that takes none, such as hair 2 or hat 12, clears the colour; picking
	// one that does keeps the colour as it was, even -1.
	const ClickCase aCases[] = {
		{ "hair 2 clears a colour", GHOULMASK_PAGE_HAIR, 3, 17, [](T& t) { return std::vector { t.Cell(2) }; },
			GHOULMASK_PAGE_HAIR, 2, -1 },
		{ "hair 3 keeps -1 until a swatch", GHOULMASK_PAGE_HAIR, 2, -1,
			[](T& t) { return std::vector { t.Cell(3) }; }, GHOULMASK_PAGE_HAIR, 3, -1 },
		{ "a hair swatch", GHOULMASK_PAGE_HAIR, 2, -1, [](T& t) { return std::vector { t.Cell(3), t.Swatch(5) }; },
			GHOULMASK_PAGE_HAIR, 3, 17 },
		{ "the last hair swatch", GHOULMASK_PAGE_HAIR, 0, -1, [](T& t) { return std::vector { t.Swatch(17) }; },
			GHOULMASK_PAGE_HAIR, 0, 29 },
		{ "hair keeps its colour on an item that takes one", GHOULMASK_PAGE_HAIR, 0, 20,
			[](T& t) { return std::vector { t.Cell(10) }; }, GHOULMASK_PAGE_HAIR, 10, 20 },
		{ "a swatch without an item", GHOULMASK_PAGE_HAIR, -1, -1, [](T& t) { return std::vector { t.Swatch(0) }; },
			GHOULMASK_PAGE_HAIR, -1, -1 },
		{ "clothes take no colour", GHOULMASK_PAGE_CLOTHES, -1, -1,
			[](T& t) { return std::vector { t.Cell(4), t.Swatch(0) }; }, GHOULMASK_PAGE_CLOTHES, 4, -1 },
		{ "a hat swatch", GHOULMASK_PAGE_HATS, 1, -1, [](T& t) { return std::vector { t.Swatch(9) }; },
			GHOULMASK_PAGE_HATS, 1, 39 },
		{ "hat 12 clears its colour", GHOULMASK_PAGE_HATS, 1, 39, [](T& t) { return std::vector { t.Cell(12) }; },
			GHOULMASK_PAGE_HATS, 12, -1 },
		{ "facial hair keeps a colour", GHOULMASK_PAGE_FACIAL_HAIR, 1, 14,
			[](T& t) { return std::vector { t.Cell(9) }; }, GHOULMASK_PAGE_FACIAL_HAIR, 9, 14 },
		{ "a skin swatch", GHOULMASK_PAGE_SKIN, 0, 0, [](T& t) { return std::vector { t.Swatch(7) }; },
			GHOULMASK_PAGE_SKIN, 0, 7 },
		{ "skin has twelve swatches", GHOULMASK_PAGE_SKIN, 0, 3, [](T& t) { return std::vector { t.Swatch(12) }; },
			GHOULMASK_PAGE_SKIN, 0, 3 },
		{ "the none cell", GHOULMASK_PAGE_HAIR, 3, 15, [](T& t) { return std::vector { t.Cell(16) }; },
			GHOULMASK_PAGE_HAIR, -1, -1 },
		{ "skin has no none cell", GHOULMASK_PAGE_SKIN, 0, 4, [](T& t) { return std::vector { t.Cell(0) }; },
			GHOULMASK_PAGE_SKIN, 0, 4 },
		{ "backdrops have no none cell", GHOULMASK_PAGE_BACKDROPS, 4, 40,
			[](T& t) { return std::vector { t.Cell(5) }; }, GHOULMASK_PAGE_BACKDROPS, 4, 40 },
		{ "a plain backdrop clears its colour", GHOULMASK_PAGE_BACKDROPS, 4, 40,
			[](T& t) { return std::vector { t.Cell(1) }; }, GHOULMASK_PAGE_BACKDROPS, 1, -1 },
		{ "a category changes only the page", GHOULMASK_PAGE_HAIR, 3, 15,
			[](T& t) { return std::vector { t.Category(GHOULMASK_PAGE_HATS) }; }, GHOULMASK_PAGE_HATS, -1, -1 },
		{ "x 57 is left of the categories", GHOULMASK_PAGE_HAIR, 3, 15,
			[](T&) { return std::vector { Vorla::TPoint<int>(57, 300) }; }, GHOULMASK_PAGE_HAIR, 3, 15 },
	};
	OpenCreator();
	for (const ClickCase& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The draft is reset before the case's page and values are set; the other way round the
		// reset would wipe them.
		C()->ResetDraft();
		C()->ChangePage(aCase.mPage);
		C()->draftItems[aCase.mPage] = aCase.mItem;
		C()->draftColors[aCase.mPage] = aCase.mColor;
		// Built from the draft before the clicks, so the untouched pages must keep their values.
		// In "a category changes only the page" the hat entries stay -1 and hair 3 with colour 15
		// must still be there.
		Draft anExpected = DraftOf();
		anExpected[size_t(aCase.mEndPage)] = aCase.mEndItem;
		anExpected[size_t(NUM_GHOULMASK_PAGES + aCase.mEndPage)] = aCase.mEndColor;
		for (Vorla::TPoint<int> aPoint : aCase.mClicks(*this))
			Click(aPoint);
		EXPECT_EQ(C()->page, aCase.mEndPage);
		EXPECT_EQ(C()->subPage, 0);
		EXPECT_EQ(DraftOf(), anExpected);
	}
}

// Hovering follows the same limits as clicking: the grid, swatches and categories react while
// creating, the delete label in the list. A field holds -1 when its kind is not under the mouse.
TEST_F(GhoulmaskWidgetTest, TheMouseMarksWhatItIsOver)
{
	struct HoverCase
	{
		const char* mName;
		GhoulmaskWidgetState mState;
		GhoulmaskPage mPage;
		int mItem;
		std::function<Vorla::TPoint<int>(GhoulmaskWidgetTest&)> mPoint;
		int mHoveredItem;
		int mHoveredColor;
		int mHoveredCategory;
		bool mDeleteHovered;
	};
	using T = GhoulmaskWidgetTest;
	// This point also lies on cell 2 of the grid, whose hit area spans x 301 to 349 and y 146 to
	// 194. The label cases therefore use the skin page, which has no cells.
	const Vorla::TPoint<int> aDeleteLabel(346, 165);
	const HoverCase aCases[] = {
		{ "a cell", GHOULMASK_STATE_CREATE, GHOULMASK_PAGE_HAIR, 0, [](T& t) { return t.Cell(4); }, 4, -1, -1, false },
		{ "the none cell", GHOULMASK_STATE_CREATE, GHOULMASK_PAGE_HAIR, 0, [](T& t) { return t.Cell(16); }, 16, -1, -1,
			false },
		{ "no none cell on skin", GHOULMASK_STATE_CREATE, GHOULMASK_PAGE_SKIN, 0, [](T& t) { return t.Cell(0); }, -1,
			-1, -1, false },
		{ "a category", GHOULMASK_STATE_CREATE, GHOULMASK_PAGE_HAIR, 0, [](T& t) { return t.Category(2); }, -1, -1, 2,
			false },
		{ "a swatch", GHOULMASK_STATE_CREATE, GHOULMASK_PAGE_HAIR, 0, [](T& t) { return t.Swatch(3); }, -1, 3, -1,
			false },
		{ "a skin swatch", GHOULMASK_STATE_CREATE, GHOULMASK_PAGE_SKIN, 0, [](T& t) { return t.Swatch(11); }, -1, 11,
			-1, false },
		{ "a swatch without an item", GHOULMASK_STATE_CREATE, GHOULMASK_PAGE_HAIR, -1,
			[](T& t) { return t.Swatch(3); }, -1, -1, -1, false },
		{ "a swatch on clothes", GHOULMASK_STATE_CREATE, GHOULMASK_PAGE_CLOTHES, 1, [](T& t) { return t.Swatch(3); },
			-1, -1, -1, false },
		{ "the delete label outside the list", GHOULMASK_STATE_CREATE, GHOULMASK_PAGE_SKIN, 0,
			[aDeleteLabel](T&) { return aDeleteLabel; }, -1, -1, -1, false },
		{ "the delete label", GHOULMASK_STATE_LIST, GHOULMASK_PAGE_SKIN, 0, [aDeleteLabel](T&) { return aDeleteLabel; },
			-1, -1, -1, true },
		{ "beside the delete label", GHOULMASK_STATE_LIST, GHOULMASK_PAGE_SKIN, 0,
			[](T&) { return Vorla::TPoint<int>(406, 150); }, -1, -1, -1, false },
		{ "the grid in the list", GHOULMASK_STATE_LIST, GHOULMASK_PAGE_HAIR, 0, [](T& t) { return t.Cell(4); }, -1, -1,
			-1, false },
	};
	// One saved head, so that the list state has something to show.
	OpenCreator(1);
	for (const HoverCase& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		C()->ChangeState(aCase.mState);
		C()->ChangePage(aCase.mPage);
		// Set after the state and page changes, so that neither can replace the case's item.
		// Swatches react or not depending on it.
		C()->draftItems[aCase.mPage] = aCase.mItem;
		const Vorla::TPoint<int> aPoint = aCase.mPoint(*this);
		// From somewhere else, so that the manager passes the move on.
		mApp->mWidgetManager->MouseMove(799, 599);
		mApp->mWidgetManager->MouseMove(aPoint.mX, aPoint.mY);
		EXPECT_EQ(C()->hoveredItem, aCase.mHoveredItem);
		EXPECT_EQ(C()->hoveredColor, aCase.mHoveredColor);
		EXPECT_EQ(C()->hoveredCategory, aCase.mHoveredCategory);
		EXPECT_EQ(C()->deleteHovered, aCase.mDeleteHovered);
	}
}

// ---- States ----

TEST_F(GhoulmaskWidgetTest, EventsMoveTheCreatorBetweenItsStates)
{
	struct StateCase
	{
		const char* mName;
		GhoulmaskWidgetState mState;
		// Updates left in the fade, which counts down from 90; a case with 1 ends its fade on the
		// next update.
		int mTimer;
		int mHeads;
		std::function<void(GhoulmaskWidgetTest&)> mEvent;
		GhoulmaskWidgetState mEndState;
		int mEndTimer;
		// Whether the event leaves a reset draft. Deleting with heads left gives false, because
		// the head that becomes current is loaded, with hair 1.
		bool mFreshDraft;
	};
	using T = GhoulmaskWidgetTest;
	// Escape undoes a step on the way to the confirmation and leaves the creator elsewhere. During
	// the fade to confirm it turns the fade round where it stands: with 40 of 90 updates left, 50
	// are needed to go back. Leaving resets the draft, keeps the timer's value and picks the list
	// or the create state by whether there are heads.
	const auto anEscape = [](T& t) { t.Escape(); };
	const StateCase aCases[] = {
		{ "list, new", GHOULMASK_STATE_LIST, 0, 2, [](T& t) { t.Press(GHOULMASK_BUTTON_NEW); }, GHOULMASK_STATE_CREATE,
			0, true },
		{ "list, delete with heads left", GHOULMASK_STATE_LIST, 0, 2, [](T& t) { t.Click({ 350, 150 }); },
			GHOULMASK_STATE_LIST, 0, false },
		{ "list, delete the last head", GHOULMASK_STATE_LIST, 0, 1, [](T& t) { t.Click({ 350, 150 }); },
			GHOULMASK_STATE_CREATE, 0, true },
		{ "create, view", GHOULMASK_STATE_CREATE, 0, 1, [](T& t) { t.Press(GHOULMASK_BUTTON_VIEW); },
			GHOULMASK_STATE_LIST, 0, true },
		{ "create, finished", GHOULMASK_STATE_CREATE, 0, 0, [](T& t) { t.Press(GHOULMASK_BUTTON_FINISHED); },
			GHOULMASK_STATE_TO_CONFIRM, 90, false },
		{ "to-confirm, the fade ends", GHOULMASK_STATE_TO_CONFIRM, 1, 0, [](T& t) { t.Update(); },
			GHOULMASK_STATE_CONFIRM, 0, false },
		{ "to-confirm, Escape", GHOULMASK_STATE_TO_CONFIRM, 40, 0, anEscape, GHOULMASK_STATE_TO_CREATE, 50, false },
		{ "confirm, finished", GHOULMASK_STATE_CONFIRM, 0, 0, [](T& t) { t.Press(GHOULMASK_BUTTON_FINISHED); },
			GHOULMASK_STATE_LIST, 0, true },
		{ "confirm, back", GHOULMASK_STATE_CONFIRM, 0, 0, [](T& t) { t.Press(GHOULMASK_BUTTON_BACK); },
			GHOULMASK_STATE_TO_CREATE, 90, false },
		{ "confirm, Escape", GHOULMASK_STATE_CONFIRM, 0, 0, anEscape, GHOULMASK_STATE_TO_CREATE, 90, false },
		{ "to-create, the fade ends", GHOULMASK_STATE_TO_CREATE, 1, 0, [](T& t) { t.Update(); },
			GHOULMASK_STATE_CREATE, 0, false },
		{ "list, Escape", GHOULMASK_STATE_LIST, 0, 1, anEscape, GHOULMASK_STATE_LIST, 0, true },
		{ "create, Escape", GHOULMASK_STATE_CREATE, 0, 0, anEscape, GHOULMASK_STATE_CREATE, 0, true },
		{ "to-create, Escape", GHOULMASK_STATE_TO_CREATE, 40, 1, anEscape, GHOULMASK_STATE_LIST, 40, true },
		{ "to-confirm, main menu", GHOULMASK_STATE_TO_CONFIRM, 40, 0,
			[](T& t) { t.Press(GHOULMASK_BUTTON_MAIN_MENU); }, GHOULMASK_STATE_CREATE, 40, true },
		{ "confirm, main menu", GHOULMASK_STATE_CONFIRM, 0, 2, [](T& t) { t.Press(GHOULMASK_BUTTON_MAIN_MENU); },
			GHOULMASK_STATE_LIST, 0, true },
	};
	OpenCreator();
	for (const StateCase& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The creator stays on screen with the focus: a slide back to the menu is not run.
		mMenu->slideCounter = 0;
		// Escape is sent to the focused widget, and an earlier case may have left for the menu.
		mApp->mWidgetManager->SetFocus(C());
		// The list is replaced without touching numGhoulmaskHeads, so the states here follow the
		// list's own size. The index goes back to 0, as the list may have become shorter.
		mPlayer->ghoulmaskHeads.assign(size_t(aCase.mHeads), Head(1));
		C()->currentIndex = 0;
		C()->ChangeState(aCase.mState);
		// Set after ChangeState, so that the case's value stands whatever the state change does to
		// the timer.
		C()->fadeTimer = aCase.mTimer;
		// An edited draft, so that a reset shows.
		C()->draftItems[GHOULMASK_PAGE_HATS] = 5;
		aCase.mEvent(*this);
		EXPECT_EQ(C()->state, aCase.mEndState);
		EXPECT_EQ(C()->fadeTimer, aCase.mEndTimer);
		EXPECT_EQ(DraftOf() == kFreshDraft, aCase.mFreshDraft);
	}
}

// The button moves from (445, 472) to (155, 345) over the 90 updates of a fade and back again,
// without changing size.
TEST_F(GhoulmaskWidgetTest, TheFinishedButtonTravelsBetweenItsTwoPlacesDuringTheFades)
{
	OpenCreator();
	NewVoveButton* aFinished = C()->Button(GHOULMASK_BUTTON_FINISHED);
	EXPECT_EQ(Vorla::TRect<int>(aFinished->mX, aFinished->mY, aFinished->mWidth, aFinished->mHeight),
		Vorla::TRect<int>(445, 472, 103, 26));
	Press(GHOULMASK_BUTTON_FINISHED);
	Step(45);
	// Halfway in time is halfway in place: (445 + 155) / 2 = 300.
	EXPECT_EQ(aFinished->mX, 300);
	// Planted by hand to show when hovers are cleared: it survives 45 + 44 = 89 updates and goes
	// on the 90th, together with the change to the confirm state.
	C()->hoveredItem = 3;
	Step(44);
	EXPECT_EQ(C()->state, GHOULMASK_STATE_TO_CONFIRM);
	EXPECT_EQ(C()->hoveredItem, 3);
	Step();
	EXPECT_EQ(C()->state, GHOULMASK_STATE_CONFIRM);
	EXPECT_EQ(C()->hoveredItem, -1);
	EXPECT_EQ(Vorla::TRect<int>(aFinished->mX, aFinished->mY, aFinished->mWidth, aFinished->mHeight),
		Vorla::TRect<int>(155, 345, 103, 26));

	Press(GHOULMASK_BUTTON_BACK);
	Step(10);
	// After 10 of 90 updates the button must be under way but short of the middle; the exact place
	// is left open.
	EXPECT_GT(aFinished->mX, 155);
	EXPECT_LT(aFinished->mX, 300);
	Step(80);
	EXPECT_EQ(C()->state, GHOULMASK_STATE_CREATE);
	EXPECT_EQ(aFinished->mX, 445);
	EXPECT_EQ(aFinished->mY, 472);
	// One sound for each of the two presses; the fades add none.
	EXPECT_EQ(TakeSounds(), std::vector<int64_t>({ Vorla::SOUND_GRAVEBUTTON, Vorla::SOUND_GRAVEBUTTON }));
}

// Looks are compared as one string, so a button that should have stayed hidden shows up as well as
// one that is missing.
TEST_F(GhoulmaskWidgetTest, TheButtonsFollowTheStateAndTheHeads)
{
	struct ButtonCase
	{
		const char* mName;
		GhoulmaskWidgetState mState;
		int mHeads;
		int mIndex;
		// Buttons 300 to 308: v shown, d shown disabled, - hidden.
		const char* mLooks;
	};
	// In order the letters stand for main menu, view, finished, new, back, previous head, next
	// head and the two sub-page arrows. At 100 heads the finished button is disabled while
	// creating and the new button in the list. The arrows stay hidden, as the skin page has one
	// sub-page.
	const ButtonCase aCases[] = {
		{ "create, no heads", GHOULMASK_STATE_CREATE, 0, 0, "v-v------" },
		{ "create, a head", GHOULMASK_STATE_CREATE, 1, 0, "vvv------" },
		{ "create, full", GHOULMASK_STATE_CREATE, 100, 0, "vvd------" },
		{ "list, a head", GHOULMASK_STATE_LIST, 1, 0, "v--v-----" },
		{ "list, two heads at 0", GHOULMASK_STATE_LIST, 2, 0, "v--v--v--" },
		{ "list, two heads at 1", GHOULMASK_STATE_LIST, 2, 1, "v--v-v---" },
		{ "list, full at 50", GHOULMASK_STATE_LIST, 100, 50, "v--d-vv--" },
		{ "confirm", GHOULMASK_STATE_CONFIRM, 100, 0, "v-v-v----" },
		{ "to-confirm", GHOULMASK_STATE_TO_CONFIRM, 1, 0, "v-v------" },
		{ "to-create", GHOULMASK_STATE_TO_CREATE, 1, 0, "v-v------" },
	};
	OpenCreator();
	for (const ButtonCase& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		mPlayer->ghoulmaskHeads.assign(size_t(aCase.mHeads), Head(1));
		// Set before ChangeState, which the button looks are read after; the head arrows depend on
		// the index.
		C()->currentIndex = aCase.mIndex;
		C()->ChangeState(aCase.mState);
		std::string aLooks;
		for (int anId = GHOULMASK_BUTTON_MAIN_MENU; anId <= GHOULMASK_BUTTON_NEXT_SUBPAGE; anId++)
		{
			NewVoveButton* aButton = C()->Button(anId);
			// Hidden wins over disabled, so a hidden button's disabled flag is not checked.
			aLooks += !aButton->mVisible ? '-' : aButton->mDisabled ? 'd' : 'v';
		}
		EXPECT_EQ(aLooks, aCase.mLooks);
	}
}

// ---- Saved heads ----

TEST_F(GhoulmaskWidgetTest, SavingAppendsTheHeadAndWritesTheProfile)
{
	OpenCreator(2);
	// Opening loaded the first saved head into the draft; the reset drops its hair before the new
	// head is built.
	C()->ResetDraft();
	C()->draftItems[GHOULMASK_PAGE_HAIR] = 3;
	C()->draftColors[GHOULMASK_PAGE_HAIR] = 17;
	C()->draftColors[GHOULMASK_PAGE_SKIN] = 5;
	// Moved off the skin page, so that the return to it after saving can be seen.
	C()->page = GHOULMASK_PAGE_HAIR;
	ASSERT_TRUE(C()->SaveDraft());

	GhoulmaskRecord anExpected;
	anExpected.skinColor = 5;
	anExpected.hairItem = 3;
	anExpected.hairColor = 17;
	ASSERT_EQ(mPlayer->ghoulmaskHeads.size(), 3u);
	EXPECT_EQ(mPlayer->ghoulmaskHeads[2], anExpected);
	EXPECT_EQ(mPlayer->numGhoulmaskHeads, 3u);
	// The new head is appended at index 2 and becomes the current one.
	EXPECT_EQ(C()->currentIndex, 2);
	EXPECT_TRUE(mPlayer->hasCreatedGhoulmask);
	EXPECT_EQ(DraftOf(), kFreshDraft);
	EXPECT_EQ(C()->page, GHOULMASK_PAGE_SKIN);

	// A second PlayerInfo with the same id reads the user file, so the check covers what SaveDraft
	// wrote and not what is in memory.
	PlayerInfo aRead;
	aRead.profileId = mPlayer->profileId;
	aRead.LoadDetails();
	EXPECT_EQ(aRead.ghoulmaskHeads, mPlayer->ghoulmaskHeads);
	EXPECT_TRUE(aRead.hasCreatedGhoulmask);
}

TEST_F(GhoulmaskWidgetTest, TheHundredthHeadIsTheLast)
{
	// 99 heads leave room for one more: the first save reaches 100 and the second is refused.
	OpenCreator(99);
	C()->ChangeState(GHOULMASK_STATE_CREATE);
	ASSERT_TRUE(C()->SaveDraft());
	EXPECT_EQ(mPlayer->ghoulmaskHeads.size(), 100u);
	EXPECT_FALSE(C()->SaveDraft());

	C()->ChangeState(GHOULMASK_STATE_LIST);
	EXPECT_TRUE(C()->Button(GHOULMASK_BUTTON_NEW)->mDisabled);
	// Called directly, because a disabled button takes no click. The handler has to refuse by
	// itself and leave the state as it was.
	C()->ButtonDepress(GHOULMASK_BUTTON_NEW);
	EXPECT_EQ(C()->state, GHOULMASK_STATE_LIST);
	C()->ChangeState(GHOULMASK_STATE_CREATE);
	EXPECT_TRUE(C()->Button(GHOULMASK_BUTTON_FINISHED)->mDisabled);
	C()->ButtonDepress(GHOULMASK_BUTTON_FINISHED);
	EXPECT_EQ(C()->state, GHOULMASK_STATE_CREATE);
	EXPECT_EQ(mPlayer->ghoulmaskHeads.size(), 100u);

	// Three attempts were refused, the save and the two buttons, but two dialogs opened.
	ASSERT_EQ(mApp->mOpened.size(), 2u);
	for (const MenuTestApp::OpenedDialog& aDialog : mApp->mOpened)
	{
		EXPECT_EQ(aDialog.mId, VOVE_DIALOG_MESSAGE);
		EXPECT_EQ(aDialog.mHeader, "Ghoulmask Limit Reached");
		EXPECT_EQ(aDialog.mLines, "This profile already has the maximum number of saved Ghoulmasks.");
	}
}

// The index stays where it is after a delete, so it comes to point at the next head, and it steps
// back when the last one in the list goes. An empty list turns the creator to a new head.
TEST_F(GhoulmaskWidgetTest, DeletingAHeadMovesTheLaterOnesUp)
{
	OpenCreator(3);
	const Vorla::TPoint<int> aDeleteLabel(375, 155);
	Press(GHOULMASK_BUTTON_NEXT_HEAD);
	ASSERT_EQ(C()->currentIndex, 1);
	Click(aDeleteLabel);
	// The test app answers the dialog as it opens, so the head is already gone when Click returns.
	ASSERT_EQ(mApp->OpenedIds(), std::vector<int>({ VOVE_DIALOG_GHOULMASK_DELETE }));
	EXPECT_EQ(mApp->mOpened[0].mHeader, "[GHOULMASK_DELETE_HEADER]");
	EXPECT_EQ(mApp->mOpened[0].mLines, "[GHOULMASK_DELETE_BODY]");
	EXPECT_EQ(mPlayer->ghoulmaskHeads, std::vector<GhoulmaskRecord>({ Head(0), Head(2) }));
	EXPECT_EQ(mPlayer->numGhoulmaskHeads, 2u);
	// Head(1) left index 1 and Head(2) moved into it, so the draft now shows hair 2.
	EXPECT_EQ(C()->currentIndex, 1);
	EXPECT_EQ(C()->state, GHOULMASK_STATE_LIST);
	EXPECT_EQ(C()->draftItems[GHOULMASK_PAGE_HAIR], 2);

	// The last head goes: the one before becomes current.
	Click(aDeleteLabel);
	EXPECT_EQ(mPlayer->ghoulmaskHeads, std::vector<GhoulmaskRecord>({ Head(0) }));
	EXPECT_EQ(C()->currentIndex, 0);
	EXPECT_EQ(C()->draftItems[GHOULMASK_PAGE_HAIR], 0);

	// A no keeps it.
	mApp->mAnswer = Vorla::DIALOG_BUTTON_CANCEL;
	Click(aDeleteLabel);
	EXPECT_EQ(mPlayer->ghoulmaskHeads.size(), 1u);
	EXPECT_EQ(C()->state, GHOULMASK_STATE_LIST);

	mApp->mAnswer = Vorla::DIALOG_BUTTON_OK;
	Click(aDeleteLabel);
	EXPECT_TRUE(mPlayer->ghoulmaskHeads.empty());
	EXPECT_EQ(C()->state, GHOULMASK_STATE_CREATE);
	EXPECT_EQ(DraftOf(), kFreshDraft);
	EXPECT_FALSE(C()->Button(GHOULMASK_BUTTON_VIEW)->mVisible);

	// Read back from the user file: the deletes were written without a separate save.
	PlayerInfo aRead;
	aRead.profileId = mPlayer->profileId;
	aRead.LoadDetails();
	EXPECT_TRUE(aRead.ghoulmaskHeads.empty());
	EXPECT_EQ(aRead.numGhoulmaskHeads, 0u);
}

TEST_F(GhoulmaskWidgetTest, TheHeadButtonsStepThroughTheSavedHeads)
{
	OpenCreator(3);
	EXPECT_EQ(C()->draftItems[GHOULMASK_PAGE_HAIR], 0);
	Press(GHOULMASK_BUTTON_NEXT_HEAD);
	Press(GHOULMASK_BUTTON_NEXT_HEAD);
	EXPECT_EQ(C()->currentIndex, 2);
	EXPECT_EQ(C()->draftItems[GHOULMASK_PAGE_HAIR], 2);
	EXPECT_EQ(C()->draftColors[GHOULMASK_PAGE_HAIR], 14);
	EXPECT_FALSE(C()->Button(GHOULMASK_BUTTON_NEXT_HEAD)->mVisible);
	// The button is hidden at the last head, so the handler is called directly to show that it
	// stops there and does not wrap round to head 0.
	C()->ButtonDepress(GHOULMASK_BUTTON_NEXT_HEAD);
	EXPECT_EQ(C()->currentIndex, 2);
	Press(GHOULMASK_BUTTON_PREV_HEAD);
	EXPECT_EQ(C()->currentIndex, 1);
	EXPECT_EQ(C()->draftItems[GHOULMASK_PAGE_HAIR], 1);

	// A damaged index is brought back into the list.
	C()->currentIndex = 7;
	// Loading clamps the index first: 7 with three heads becomes 2. ClampCurrentIndex alone brings
	// -4 up to 0.
	C()->LoadCurrentToDraft();
	EXPECT_EQ(C()->currentIndex, 2);
	C()->currentIndex = -4;
	C()->ClampCurrentIndex();
	EXPECT_EQ(C()->currentIndex, 0);
}

// ---- Opening and leaving ----

TEST_F(GhoulmaskWidgetTest, OpeningWithoutHeadsStartsANewHeadAndSlidesTheMenuAway)
{
	OpenCreator();
	EXPECT_EQ(C()->state, GHOULMASK_STATE_CREATE);
	EXPECT_EQ(C()->page, GHOULMASK_PAGE_SKIN);
	EXPECT_EQ(DraftOf(), kFreshDraft);
	EXPECT_EQ(mMenu->mX, -800);
	EXPECT_EQ(mMenu->mY, 0);
	EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, C());
	// Last in the manager's list means in front of the other widgets.
	EXPECT_EQ(mApp->mWidgetManager->mWidgets.back(), C());

	// The draft and page are changed first, since otherwise the reset on leaving would not be
	// seen.
	C()->draftItems[GHOULMASK_PAGE_HATS] = 2;
	C()->page = GHOULMASK_PAGE_HATS;
	Press(GHOULMASK_BUTTON_MAIN_MENU);
	Step(GAME_SELECTOR_SLIDE_UPDATES);
	EXPECT_EQ(mMenu->mX, 0);
	EXPECT_EQ(C()->mX, 800);
	EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, mMenu);
	EXPECT_EQ(DraftOf(), kFreshDraft);
	EXPECT_EQ(C()->page, GHOULMASK_PAGE_SKIN);
}

TEST_F(GhoulmaskWidgetTest, OpeningWithHeadsShowsTheFirst)
{
	OpenCreator(2);
	EXPECT_EQ(C()->state, GHOULMASK_STATE_LIST);
	EXPECT_EQ(C()->currentIndex, 0);
	Draft anExpected = kFreshDraft;
	anExpected[GHOULMASK_PAGE_HAIR] = 0;
	// Head(0) has hair 0 with colour 12 + 0.
	anExpected[NUM_GHOULMASK_PAGES + GHOULMASK_PAGE_HAIR] = 12;
	EXPECT_EQ(DraftOf(), anExpected);

	// Opened again after stepping on, it starts at the first head again.
	Press(GHOULMASK_BUTTON_NEXT_HEAD);
	C()->BackToSelector();
	Step(GAME_SELECTOR_SLIDE_UPDATES);
	C()->Open();
	// Checked without a step after Open: the index and state are set at once, not at the end of
	// the slide.
	EXPECT_EQ(C()->currentIndex, 0);
	EXPECT_EQ(C()->state, GHOULMASK_STATE_LIST);
}

// No AddPlayer here, so the app has no profile; the creator has to cope with that in opening,
// clicks, buttons, updates and saving.
TEST_F(GhoulmaskWidgetTest, WithoutAProfileNothingOpensOrActs)
{
	MakeMenu();
	C()->Open();
	Step(GAME_SELECTOR_SLIDE_UPDATES);
	EXPECT_EQ(mMenu->mX, 0);
	EXPECT_EQ(C()->mX, 800);

	// Brought on screen by hand, it still takes no clicks and makes no zombie.
	C()->Move(0, 0);
	// The hair page has a cell 3; on the skin page the click would miss whether or not there was a
	// profile.
	C()->ChangePage(GHOULMASK_PAGE_HAIR);
	Click(Cell(3));
	C()->ButtonDepress(GHOULMASK_BUTTON_FINISHED);
	// A few updates on screen, in which a zombie would have been made if a profile were there.
	Step(3);
	EXPECT_EQ(DraftOf(), kFreshDraft);
	EXPECT_EQ(C()->state, GHOULMASK_STATE_CREATE);
	EXPECT_EQ(C()->previewRirira, nullptr);
	// With no profile there is no full list, so this answers true, yet SaveDraft still refuses. A
	// caller must look at the result of SaveDraft as well.
	EXPECT_TRUE(C()->CanSaveNewHead());
	EXPECT_FALSE(C()->SaveDraft());
}

// ---- The preview zombie ----

TEST_F(GhoulmaskWidgetTest, ThePreviewZombieLivesWhileTheCreatorIsOnScreen)
{
	// Set up by hand instead of through OpenCreator, which would run the whole slide and miss the
	// first updates.
	mPlayer = AddPlayer();
	MakeMenu();
	Step(3);
	EXPECT_EQ(C()->previewRirira, nullptr);

	C()->Open();
	int anUpdates = 0;
	// Runs until the creator has left its resting place at 800, with no zombie before that. The
	// limit of 10 ends the loop if the slide does not start.
	while (C()->mX > 799 && anUpdates < 10)
	{
		EXPECT_EQ(C()->previewRirira, nullptr);
		Step();
		anUpdates++;
	}
	// The creator's update follows the menu's, which moved it.
	Ririra* aPreview = C()->previewRirira;
	ASSERT_NE(aPreview, nullptr);
	EXPECT_EQ(aPreview->ririraType, FLAG_RIRIRA);
	EXPECT_EQ(aPreview->fromWave, -3);
	// The preview belongs to no board, so its updates have to come from the creator.
	EXPECT_EQ(aPreview->board, nullptr);
	EXPECT_EQ(aPreview->app, mApp.get());
	EXPECT_EQ(aPreview->posX, 0.0f);
	EXPECT_EQ(aPreview->posY, 0.0f);
	const int anAge = aPreview->age;
	Step(5);
	EXPECT_EQ(C()->previewRirira, aPreview);
	// One update of the zombie for each update of the creator, and still the same object, not a
	// new one each time.
	EXPECT_EQ(aPreview->age, anAge + 5);

	// The id is copied while the zombie lives; afterwards the pointer may not be used to ask for
	// it.
	const ReanimationID aBody = aPreview->bodyReanimId;
	ASSERT_FALSE(Gone(aBody));
	Step(GAME_SELECTOR_SLIDE_UPDATES);
	C()->BackToSelector();
	Step(GAME_SELECTOR_SLIDE_UPDATES);
	ASSERT_EQ(C()->mX, 800);
	// One update past the slide, by which the creator, now at 800, must have dropped its zombie.
	Step();
	EXPECT_EQ(C()->previewRirira, nullptr);
	EXPECT_TRUE(Gone(aBody));

	// Made again on the next slide in; removed with the creator.
	C()->Open();
	Step(GAME_SELECTOR_SLIDE_UPDATES);
	ASSERT_NE(C()->previewRirira, nullptr);
	const ReanimationID anAgain = C()->previewRirira->bodyReanimId;
	// No update follows the removal, so the zombie has to go as part of the removal itself.
	mApp->mWidgetManager->RemoveWidget(mMenu);
	EXPECT_EQ(C()->previewRirira, nullptr);
	EXPECT_TRUE(Gone(anAgain));
	// Put back so that the fixture's teardown meets the menu in the manager, as in the other
	// tests.
	mApp->mWidgetManager->AddWidget(mMenu);
}

TEST_F(GhoulmaskWidgetTest, DeletingTheCreatorRemovesItsPreviewZombie)
{
	mPlayer = AddPlayer();
	MakeMenu();
	// Declared outside the block, so that the id outlives both the creator and its zombie.
	ReanimationID aBody = 0;
	{
		// A second creator on the stack that is not added to the manager, so it is moved and
		// updated by hand. Leaving the block runs its destructor, the one thing here that can
		// remove the zombie.
		GhoulmaskWidget aCreator(mMenu);
		aCreator.Move(0, 0);
		aCreator.Update();
		ASSERT_NE(aCreator.previewRirira, nullptr);
		aBody = aCreator.previewRirira->bodyReanimId;
		ASSERT_FALSE(Gone(aBody));
	}
	EXPECT_TRUE(Gone(aBody));
}

} // namespace
} // namespace TarvonTest
