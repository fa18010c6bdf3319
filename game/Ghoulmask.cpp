// The part layout tables of the avatar heads, one row per item of each page, and their lookup;
// the avatar palette; which items take a colour; the record's byte form.
#include "game/Ghoulmask.h"

#include "framework/ByteCursor.h"

#include <cstddef>

// Seven tables hold one row per item, and GetPartLayout picks the table by page and the row by
// item number, giving null where there is none. A record stores those item numbers, along with
// colours, as 18 integers reached by index through Field, and the two byte functions at the end
// walk the same index order in both directions. Row order is therefore part of the data: inserting
// or moving a row gives existing item numbers another item's layout. Field order matters in the
// same way for bytes already written.
constexpr GhoulmaskLayout gHairLayout[16] = {
	{ 23, 0, 8, 1, 8 }, // 0
	{ 23, 25, 2, 3, 8 }, // 1
	{ 23, 30, 0, 0, 8 }, // 2
	{ 30, 15, 0, 0, 8 }, // 3
	{ 36, 37, 0, 0, 8 }, // 4
	{ 39, 13, 0, 0, 8 }, // 5
	{ 51, 22, 0, 0, 8 }, // 6
	{ 28, 15, 0, 0, 8 }, // 7
	{ 128, 55, 0, 0, 8 }, // 8
	{ 22, 32, 0, 0, 8 }, // 9
	{ 25, 19, 2, 2, 8 }, // 10
	{ 51, -5, 2, 2, 8 }, // 11
	{ 33, 13, 2, 2, 8 }, // 12
	{ 9, -2, 1, 5, 8 }, // 13
	{ 45, 4, 0, -1, 8 }, // 14
	{ 26, 20, 0, 0, 8 }, // 15
};

// The trailing numbers here are row positions, which match the item numbers only up to 16. From
// there on the item number is one higher: row 17 belongs to item 18 and row 23 to item 24.
constexpr GhoulmaskLayout gFacialHairLayout[24] = {
	{ 35, 107, 1, 0, 6 }, // 0
	{ 51, 110, 0, 0, 6 }, // 1
	{ 45, 110, 0, 0, 6 }, // 2
	{ 38, 105, 3, 2, 6 }, // 3
	{ 69, 145, 0, 0, 6 }, // 4
	{ 48, 112, 0, 0, 6 }, // 5
	{ 13, 107, 0, 0, 6 }, // 6
	{ 45, 105, 1, 1, 6 }, // 7
	{ 41, 105, 1, 1, 6 }, // 8
	{ 44, 112, 1, 2, 6 }, // 9
	{ 43, 88, 1, 4, 6 }, // 10
	{ 28, 105, 8, 1, 6 }, // 11
	{ 45, 110, 0, 0, 6 }, // 12
	{ 18, 103, 1, 1, 6 }, // 13
	{ 63, 145, 2, 1, 6 }, // 14
	{ 63, 140, 1, 1, 6 }, // 15
	{ 43, 110, 0, 0, 6 }, // 16
	{ 58, 96, 1, 3, 6 }, // 17
	{ 46, 92, 0, 0, 6 }, // 18
	{ 114, 80, 0, 0, 6 }, // 19
	{ 118, 83, 1, 1, 6 }, // 20
	{ 13, 87, 3, 4, 6 }, // 21
	{ 58, 145, 1, 1, 6 }, // 22
	{ 38, 108, 4, 2, 6 }, // 23
};

constexpr GhoulmaskLayout gTidbitsLayout[14] = {
	{ 28, 63, 18, 48, 2 }, // 0
	{ 28, 63, 0, 0, 2 }, // 1
	{ 46, 111, 0, 0, 2 }, // 2
	{ 31, 62, 0, 0, 2 }, // 3
	{ 31, 58, 0, 0, 2 }, // 4
	{ 28, 66, 0, 0, 2 }, // 5
	{ 28, 72, 0, 0, 2 }, // 6
	{ 33, 55, 0, 0, 2 }, // 7
	{ 21, 76, 0, 0, 2 }, // 8
	{ 36, 71, 0, 0, 2 }, // 9
	{ 36, 70, 0, 0, 2 }, // 10
	{ 86, 91, 0, 6, 2 }, // 11
	{ 88, 50, 0, 8, 2 }, // 12
	{ 113, 115, 0, 0, 2 }, // 13
};

constexpr GhoulmaskLayout gEyewearLayout[16] = {
	{ 28, 73, 0, 0, 10 }, // 0
	{ 31, 85, 0, -1, 10 }, // 1
	{ 28, 69, 0, 1, 10 }, // 2
	{ 28, 78, 0, -1, 10 }, // 3
	{ 30, 75, -1, -1, 10 }, // 4
	{ 30, 78, -1, -1, 10 }, // 5
	{ 50, 90, -1, -1, 10 }, // 6
	{ 32, 70, -1, -1, 10 }, // 7
	{ 36, 100, -1, -1, 10 }, // 8
	{ 31, 75, -1, -1, 10 }, // 9
	{ 31, 67, -1, -1, 10 }, // 10
	{ 38, 95, -1, -1, 10 }, // 11
	{ 30, 81, 0, 0, 10 }, // 12
	{ 35, 64, 0, 0, 10 }, // 13
	{ 42, 65, 0, 0, 10 }, // 14
	{ 35, 65, 0, 0, 10 }, // 15
};

constexpr GhoulmaskLayout gClothesLayout[12] = {
	{ 88, 110, 0, 0, 0 }, // 0
	{ 75, 100, 0, 0, 0 }, // 1
	{ 85, 112, 0, 0, 0 }, // 2
	{ 76, 110, 0, 0, 0 }, // 3
	{ 89, 115, 0, 0, 0 }, // 4
	{ 93, 110, 0, 0, 0 }, // 5
	{ 78, 105, 0, 0, 0 }, // 6
	{ 88, 110, 0, 0, 0 }, // 7
	{ 88, 102, 0, 0, 0 }, // 8
	{ 85, 110, 0, 0, 0 }, // 9
	{ 85, 110, 0, 0, 0 }, // 10
	{ 79, 112, 0, 0, 0 }, // 11
};

// The last value is 4 in every row but row 14, which has 10, the value the eyewear rows carry.
// Keep that exception when editing the column.
constexpr GhoulmaskLayout gAccessoryLayout[15] = {
	{ 103, 110, 0, 0, 4 }, // 0
	{ 108, 110, 0, 0, 4 }, // 1
	{ 86, 113, 0, 0, 4 }, // 2
	{ 131, 95, 0, 0, 4 }, // 3
	{ 131, 100, 0, 0, 4 }, // 4
	{ 131, 100, 0, 0, 4 }, // 5
	{ 104, 111, 0, 0, 4 }, // 6
	{ 118, 65, 0, 0, 4 }, // 7
	{ 61, 118, 0, 0, 4 }, // 8
	{ 43, 100, 0, 0, 4 }, // 9
	{ 135, 92, 0, 0, 4 }, // 10
	{ 78, 130, 0, 0, 4 }, // 11
	{ 68, 145, 0, 0, 4 }, // 12
	{ 133, 70, 0, 0, 4 }, // 13
	{ 13, 40, 0, 0, 10 }, // 14
};

constexpr GhoulmaskLayout gHatsLayout[14] = {
	{ 28, 5, 2, 1, 12 }, // 0
	{ 47, 12, 0, 0, 12 }, // 1
	{ 36, 20, 15, -1, 12 }, // 2
	{ 11, 10, 0, 0, 12 }, // 3
	{ 41, 16, 0, 0, 12 }, // 4
	{ 18, 3, 4, -2, 12 }, // 5
	{ 53, 17, 0, 15, 12 }, // 6
	{ 3, 0, 0, -2, 12 }, // 7
	{ 38, 0, -1, -2, 12 }, // 8
	{ 13, 45, 0, 0, 12 }, // 9
	{ 63, 8, 1, 14, 12 }, // 10
	{ 43, 15, 0, 0, 12 }, // 11
	{ 18, 0, 0, 0, 12 }, // 12
	{ 23, 5, 0, 0, 12 }, // 13
};

namespace
{

// N is deduced from the array passed in, so the bound follows the table when rows are added. An
// item at or past the end gives null, as 16 does for the 16 hair rows. The pointer leads into a
// constant table, so it stays valid and the caller must not free it.
template <size_t N> const GhoulmaskLayout* Row(const GhoulmaskLayout (&theTable)[N], int theItem)
{
	return theItem >= 0 && size_t(theItem) < N ? &theTable[theItem] : nullptr;
}

} // namespace

constexpr Vorla::Color gGhoulmaskColors[NUM_GHOULMASK_COLORS] = {
	{ 134, 147, 122, 255 }, // 0
	{ 79, 135, 94, 255 }, // 1
	{ 127, 135, 94, 255 }, // 2
	{ 120, 130, 50, 255 }, // 3
	{ 156, 163, 105, 255 }, // 4
	{ 96, 151, 11, 255 }, // 5
	{ 147, 184, 77, 255 }, // 6
	{ 82, 143, 54, 255 }, // 7
	{ 121, 168, 99, 255 }, // 8
	{ 65, 156, 74, 255 }, // 9
	{ 107, 178, 114, 255 }, // 10
	{ 104, 121, 90, 255 }, // 11
	{ 151, 33, 33, 255 }, // 12
	{ 199, 53, 53, 255 }, // 13
	{ 220, 112, 47, 255 }, // 14
	{ 251, 251, 172, 255 }, // 15
	{ 240, 210, 87, 255 }, // 16
	{ 165, 126, 65, 255 }, // 17
	{ 106, 72, 32, 255 }, // 18
	{ 72, 35, 5, 255 }, // 19
	{ 50, 56, 61, 255 }, // 20
	{ 0, 0, 10, 255 }, // 21
	{ 197, 239, 239, 255 }, // 22
	{ 63, 109, 242, 255 }, // 23
	{ 13, 202, 151, 255 }, // 24
	{ 158, 183, 19, 255 }, // 25
	{ 30, 210, 64, 255 }, // 26
	{ 225, 65, 230, 255 }, // 27
	{ 128, 47, 204, 255 }, // 28
	{ 255, 255, 255, 255 }, // 29
	{ 238, 19, 24, 255 }, // 30
	{ 247, 89, 215, 255 }, // 31
	{ 239, 198, 253, 255 }, // 32
	{ 160, 56, 241, 255 }, // 33
	{ 86, 74, 241, 255 }, // 34
	{ 74, 160, 241, 255 }, // 35
	{ 199, 244, 251, 255 }, // 36
	{ 49, 238, 237, 255 }, // 37
	{ 16, 194, 66, 255 }, // 38
	{ 112, 192, 33, 255 }, // 39
	{ 16, 145, 52, 255 }, // 40
	{ 248, 247, 41, 255 }, // 41
	{ 227, 180, 20, 255 }, // 42
	{ 241, 115, 25, 255 }, // 43
	{ 248, 247, 175, 255 }, // 44
	{ 103, 85, 54, 255 }, // 45
	{ 159, 17, 20, 255 }, // 46
	{ 255, 255, 255, 255 }, // 47
};

// Accepts any index. A negative one, such as -1, gives opaque white, and one past the end gives
// the last entry, so 48 or 1000 reads entry 47. That entry is also white, but changing it changes
// the result for every index that is too high.
Vorla::Color GetGhoulmaskColor(int theIndex)
{
	if (theIndex < 0)
		return Vorla::Color(255, 255, 255, 255);
	if (theIndex >= NUM_GHOULMASK_COLORS)
		return gGhoulmaskColors[NUM_GHOULMASK_COLORS - 1];
	return gGhoulmaskColors[theIndex];
}

// Callers must check for null: it comes back for a negative item, for an item past its table's
// end, and for a page without a table, such as the backdrops.
const GhoulmaskLayout* GetPartLayout(GhoulmaskPage thePage, int theItem)
{
	if (theItem < 0)
		return nullptr;
	switch (thePage)
	{
	case GHOULMASK_PAGE_HAIR:
		return Row(gHairLayout, theItem);
	case GHOULMASK_PAGE_FACIAL_HAIR:
		// Number 17 is never given out; the numbers above it close the gap.
		return Row(gFacialHairLayout, theItem > 16 ? theItem - 1 : theItem);
	case GHOULMASK_PAGE_TIDBITS:
		return Row(gTidbitsLayout, theItem);
	case GHOULMASK_PAGE_EYEWEAR:
		return Row(gEyewearLayout, theItem);
	case GHOULMASK_PAGE_CLOTHES:
		return Row(gClothesLayout, theItem);
	case GHOULMASK_PAGE_ACCESSORY:
		return Row(gAccessoryLayout, theItem);
	case GHOULMASK_PAGE_HATS:
		return Row(gHatsLayout, theItem);
	default:
		return nullptr;
	}
}

namespace
{

// The record's fields in their stored order.
constexpr int32_t GhoulmaskRecord::* kRecordFields[GhoulmaskRecord::NUM_FIELDS] = { &GhoulmaskRecord::reserved,
	&GhoulmaskRecord::skinColor, &GhoulmaskRecord::clothesItem, &GhoulmaskRecord::clothesColor,
	&GhoulmaskRecord::tidbitsItem, &GhoulmaskRecord::tidbitsColor, &GhoulmaskRecord::accessoryItem,
	&GhoulmaskRecord::accessoryColor, &GhoulmaskRecord::facialHairItem, &GhoulmaskRecord::facialHairColor,
	&GhoulmaskRecord::hairItem, &GhoulmaskRecord::hairColor, &GhoulmaskRecord::eyewearItem,
	&GhoulmaskRecord::eyewearColor, &GhoulmaskRecord::hatItem, &GhoulmaskRecord::hatColor,
	&GhoulmaskRecord::backdropItem, &GhoulmaskRecord::backdropColor };

} // namespace

// The index is not checked, so it must lie from 0 to NUM_FIELDS - 1. This overload returns a
// reference into the record, which is how GhoulmaskRecordFromBytes fills it in; the const one
// returns a copy.
int32_t& GhoulmaskRecord::Field(int theIndex)
{
	return this->*kRecordFields[theIndex];
}

int32_t GhoulmaskRecord::Field(int theIndex) const
{
	return this->*kRecordFields[theIndex];
}

// The page is tested before it indexes the item counts, so that order must stay. An unknown page
// or item takes no colour.
bool GhoulmaskItemTakesColor(GhoulmaskPage thePage, int theItem)
{
	if (thePage < 0 || thePage >= NUM_GHOULMASK_PAGES || theItem < 0 ||
		theItem >= GHOULMASK_ITEM_NUMBERS_PER_PAGE[thePage])
		return false;
	switch (thePage)
	{
	case GHOULMASK_PAGE_HAIR:
		return theItem != 2;
	case GHOULMASK_PAGE_TIDBITS:
		// Items 0 to 2 and 9 to 11 take a colour; 3 to 8 and anything from 12 up do not.
		return theItem <= 2 || (theItem >= 9 && theItem <= 11);
	case GHOULMASK_PAGE_EYEWEAR:
		return theItem <= 11;
	case GHOULMASK_PAGE_CLOTHES:
		return false;
	case GHOULMASK_PAGE_ACCESSORY:
		return theItem == 7 || theItem == 9 || theItem == 11 || theItem == 12;
	case GHOULMASK_PAGE_HATS:
		return theItem != 12;
	case GHOULMASK_PAGE_BACKDROPS:
		return theItem == 4;
	default:
		// Skin and facial hair: every item.
		return true;
	}
}

// Field i fills bytes i * 4 to i * 4 + 3, lowest byte first on any machine, so 300 is stored as
// 44, 1, 0, 0.
void GhoulmaskRecordToBytes(const GhoulmaskRecord& theRecord, uint8_t (&theBytes)[GhoulmaskRecord::SIZE])
{
	for (int i = 0; i < GhoulmaskRecord::NUM_FIELDS; i++)
	{
		// Made unsigned so that the shifts work on the plain bit pattern; -1 becomes four bytes of
		// 255.
		const uint32_t aField = static_cast<uint32_t>(theRecord.Field(i));
		for (int b = 0; b < 4; b++)
			theBytes[i * 4 + b] = static_cast<uint8_t>(aField >> (8 * b));
	}
}

// Values are taken over without a range check. The lookups above cope with odd ones: colours fall
// back to white or the last entry, layouts to null.
GhoulmaskRecord GhoulmaskRecordFromBytes(const uint8_t (&theBytes)[GhoulmaskRecord::SIZE])
{
	GhoulmaskRecord aRecord;
	Vorla::ByteCursor aCursor(theBytes, GhoulmaskRecord::SIZE);
	// The cursor moves on with each read, so the fields must be visited in ascending order, as
	// when they were written.
	for (int i = 0; i < GhoulmaskRecord::NUM_FIELDS; i++)
		aCursor.I32(&aRecord.Field(i));
	return aRecord;
}
