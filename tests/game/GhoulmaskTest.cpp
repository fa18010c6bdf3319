// Tests of the avatar part layouts: the lookup's bounds per page, the facial-hair numbering
// gap, the odd layers, and the table sizes against the items per page; which items take a
// colour; the record's byte form.
#include "game/Ghoulmask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{

// Checks the avatar part tables from three sides: which layout row a page and item number give,
// which items accept a colour, and how a record turns into bytes and back. The layout and colour
// tests walk tables of plain integers and cast them to the page enum, so page numbers outside the
// enum can be tried too. Expectations that fail are reported without ending the test, and each is
// traced to its case or page. No state is shared between the tests.
struct LayoutCase
{
	const char* mName;
	int mPage;
	int mItem;
	// Empty means the lookup must return null for this page and item.
	std::optional<GhoulmaskLayout> mRow;
};

// Turns a row into text, so one string comparison covers null against row as well as all five
// fields, and a failure prints both sides.
std::string Describe(const GhoulmaskLayout* theRow)
{
	if (theRow == nullptr)
		return "null";
	return "(" + std::to_string(theRow->x) + ", " + std::to_string(theRow->y) + ", " +
		std::to_string(theRow->maskX) + ", " + std::to_string(theRow->maskY) + ", " +
		std::to_string(theRow->layer) + ")";
}

} // namespace

TEST(GhoulmaskTest, PartLayoutLookup)
{
	const LayoutCase aCases[] = {
		{ "facial hair 16", 2, 16, GhoulmaskLayout { 43, 110, 0, 0, 6 } },
		{ "facial hair 17 shares row 16", 2, 17, GhoulmaskLayout { 43, 110, 0, 0, 6 } },
		{ "facial hair 20 is row 19", 2, 20, GhoulmaskLayout { 114, 80, 0, 0, 6 } },
		{ "facial hair 24 is the last row", 2, 24, GhoulmaskLayout { 38, 108, 4, 2, 6 } },
		{ "facial hair 25", 2, 25, std::nullopt },
		{ "hair 0", 1, 0, GhoulmaskLayout { 23, 0, 8, 1, 8 } },
		{ "hair 15", 1, 15, GhoulmaskLayout { 26, 20, 0, 0, 8 } },
		{ "hair 16", 1, 16, std::nullopt },
		{ "negative item", 1, -1, std::nullopt },
		{ "negative facial hair", 2, -1, std::nullopt },
		{ "tidbits 13", 3, 13, GhoulmaskLayout { 113, 115, 0, 0, 2 } },
		{ "tidbits 14", 3, 14, std::nullopt },
		{ "eyewear 4", 4, 4, GhoulmaskLayout { 30, 75, -1, -1, 10 } },
		{ "clothes 11", 5, 11, GhoulmaskLayout { 79, 112, 0, 0, 0 } },
		{ "clothes 12", 5, 12, std::nullopt },
		{ "accessory 13", 6, 13, GhoulmaskLayout { 133, 70, 0, 0, 4 } },
		{ "accessory 14 sits above the others", 6, 14, GhoulmaskLayout { 13, 40, 0, 0, 10 } },
		{ "accessory 15", 6, 15, std::nullopt },
		{ "hat 13", 7, 13, GhoulmaskLayout { 23, 5, 0, 0, 12 } },
		{ "hat 14", 7, 14, std::nullopt },
		{ "skin", 0, 0, std::nullopt },
		{ "backdrop", 8, 0, std::nullopt },
		{ "page -1", -1, 0, std::nullopt },
		{ "page 9", 9, 0, std::nullopt },
	};
	for (const LayoutCase& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		const GhoulmaskLayout* aRow = GetPartLayout(GhoulmaskPage(aCase.mPage), aCase.mItem);
		EXPECT_EQ(Describe(aRow), Describe(aCase.mRow ? &*aCase.mRow : nullptr));
	}
}

TEST(GhoulmaskTest, EveryItemOfAPartPageHasARow)
{
	// Facial hair numbers its 24 items 0-24 with 17 doubling 16.
	const int aLastNumber[NUM_GHOULMASK_PAGES] = { -1, 15, 24, 13, 15, 11, 14, 13, -1 };
	// Normally the last number plus one. Facial hair breaks this: numbers 0 to 24 are 25 numbers
	// but 24 rows, since 17 reuses row 16 and every later number sits one row lower, as 20 does on
	// row 19.
	const int aRows[NUM_GHOULMASK_PAGES] = { 0, 16, 24, 14, 16, 12, 15, 14, 0 };
	for (int aPage = 0; aPage < NUM_GHOULMASK_PAGES; aPage++)
	{
		SCOPED_TRACE(aPage);
		// Skin and backdrops have no layout rows yet still have items, five in the backdrops'
		// case, so their counts can't be compared.
		if (aRows[aPage] > 0)
		{
			EXPECT_EQ(aRows[aPage], GHOULMASK_ITEMS_PER_PAGE[aPage]);
		}
		// Running to 30 passes the highest valid number, 24, so each page's upper end is tested; a
		// last number of -1 expects null throughout.
		for (int anItem = 0; anItem <= 30; anItem++)
			EXPECT_EQ(GetPartLayout(GhoulmaskPage(aPage), anItem) != nullptr, anItem <= aLastNumber[aPage])
				<< "item " << anItem;
	}
	EXPECT_EQ(GHOULMASK_ITEMS_PER_PAGE[GHOULMASK_PAGE_BACKDROPS], 5);
	EXPECT_EQ(sizeof(GhoulmaskRecord), size_t(GhoulmaskRecord::SIZE));
}

TEST(GhoulmaskTest, WhichItemsTakeAColour)
{
	struct Column
	{
		const char* mName;
		int mPage;
		// The item numbers a page has, 0 up to this bound.
		int mNumbers;
		// Item numbers tried but absent here must refuse a colour, including -1 and the three past
		// the page's end.
		std::set<int> mTinted;
	};
	const Column aColumns[] = {
		{ "skin", 0, 1, { 0 } },
		{ "hair", 1, 16, { 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 } },
		{ "facial hair", 2, 25,
			{ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24 } },
		{ "tidbits", 3, 14, { 0, 1, 2, 9, 10, 11 } },
		{ "eyewear", 4, 16, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
		{ "clothes", 5, 12, {} },
		{ "accessories", 6, 15, { 7, 9, 11, 12 } },
		{ "hats", 7, 14, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13 } },
		{ "backdrops", 8, 5, { 4 } },
		{ "page -1", -1, 0, {} },
		{ "page 9", 9, 0, {} },
	};
	for (const Column& aColumn : aColumns)
	{
		SCOPED_TRACE(aColumn.mName);
		// Past the page's numbers by a few, and none.
		for (int anItem = -1; anItem < aColumn.mNumbers + 3; anItem++)
			EXPECT_EQ(GhoulmaskItemTakesColor(GhoulmaskPage(aColumn.mPage), anItem), aColumn.mTinted.count(anItem) == 1)
				<< "item " << anItem;
	}
}

TEST(GhoulmaskTest, RecordBytesAreLittleEndianFieldsInStoredOrder)
{
	// A fresh head: -1, skin colour 0, fourteen -1, backdrop 4 and colour 47.
	uint8_t aBytes[GhoulmaskRecord::SIZE];
	GhoulmaskRecordToBytes(GhoulmaskRecord(), aBytes);
	// A 32-bit -1 is four 0xFF bytes, so only the fields that differ need overwriting.
	std::vector<uint8_t> anExpected(GhoulmaskRecord::SIZE, 0xFF);
	// Skin colour is the second four-byte field, bytes 4 to 7.
	std::fill(anExpected.begin() + 4, anExpected.begin() + 8, 0);
	const uint8_t aTail[] = { 4, 0, 0, 0, 47, 0, 0, 0 };
	std::copy(std::begin(aTail), std::end(aTail), anExpected.end() - 8);
	EXPECT_EQ(std::vector<uint8_t>(std::begin(aBytes), std::end(aBytes)), anExpected);

	GhoulmaskRecord aRecord;
	// Four different bytes reveal the order: the lowest, 4, must come first, at offset 40.
	aRecord.hairItem = 0x01020304;
	// The extremes differ in their top byte, 0x80 against 0x7F, which little-endian order puts
	// last in each field, at offsets 63 and 71.
	aRecord.hatColor = INT32_MIN;
	aRecord.backdropColor = INT32_MAX;
	GhoulmaskRecordToBytes(aRecord, aBytes);
	const uint8_t aHair[] = { 4, 3, 2, 1 };
	EXPECT_TRUE(std::equal(std::begin(aHair), std::end(aHair), aBytes + 40));
	EXPECT_EQ(aBytes[60 + 3], 0x80);
	EXPECT_EQ(aBytes[68 + 3], 0x7F);
	// Reading the same bytes back must restore the whole record, sign included.
	EXPECT_EQ(GhoulmaskRecordFromBytes(aBytes), aRecord);
}
