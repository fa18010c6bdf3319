// The avatar heads' shared vocabulary: the pages of parts, the number of items on each page,
// the placement and layer of every part, which parts take a colour, and the 72-byte record in
// which the player profile keeps one saved head, with its byte form shared by the profile's list,
// the flag zombie and the creator. Drawing and the creator's record rules live with the creator
// screen.
#pragma once
#include "framework/Color.h"

#include <cstdint>

enum GhoulmaskPage : int32_t
{
	GHOULMASK_PAGE_SKIN = 0,
	GHOULMASK_PAGE_HAIR = 1,
	GHOULMASK_PAGE_FACIAL_HAIR = 2,
	GHOULMASK_PAGE_TIDBITS = 3,
	GHOULMASK_PAGE_EYEWEAR = 4,
	GHOULMASK_PAGE_CLOTHES = 5,
	GHOULMASK_PAGE_ACCESSORY = 6,
	GHOULMASK_PAGE_HATS = 7,
	GHOULMASK_PAGE_BACKDROPS = 8,
	NUM_GHOULMASK_PAGES = 9
};

// Items per page, indexed by page.
inline constexpr int GHOULMASK_ITEMS_PER_PAGE[NUM_GHOULMASK_PAGES] = { 0, 16, 24, 14, 16, 12, 15, 14, 5 };
// The item numbers a stored head may hold per page, 0 to the value - 1: the skin's one item, and
// facial hair's 25 numbers for its 24 items (17 is never given out and reads as 16).
inline constexpr int GHOULMASK_ITEM_NUMBERS_PER_PAGE[NUM_GHOULMASK_PAGES] = { 1, 16, 25, 14, 16, 12, 15, 14, 5 };

// Where a part goes: its picture's offset from the head's origin, its colour mask's offset
// from the picture, and its layer (parts of a head draw by ascending layer; on the flag
// zombie the layer is the render group of the part's track).
struct GhoulmaskLayout
{
	int32_t x;
	int32_t y;
	int32_t maskX;
	int32_t maskY;
	int32_t layer;
};

extern const GhoulmaskLayout gHairLayout[16];
extern const GhoulmaskLayout gFacialHairLayout[24];
extern const GhoulmaskLayout gTidbitsLayout[14];
extern const GhoulmaskLayout gEyewearLayout[16];
extern const GhoulmaskLayout gClothesLayout[12];
extern const GhoulmaskLayout gAccessoryLayout[15];
extern const GhoulmaskLayout gHatsLayout[14];

// The row of a part, or null for pages without parts (skin, backdrops, numbers outside 1..7),
// a negative item or one past the page's rows. Facial-hair numbers above 16 use row number - 1,
// so 16 and 17 share a row and numbers reach 24. Callers place a part without a row at the
// origin with layer 0.
const GhoulmaskLayout* GetPartLayout(GhoulmaskPage thePage, int theItem);

// Whether an item of a page is tinted with the page's colour: every skin, facial-hair and hat
// item but hat 12, every hair item but 2, tidbits 0-2 and 9-11, eyewear 0-11, accessories 7, 9,
// 11 and 12, backdrop 4; never clothes. False for -1, for items past the page's numbers and for
// values outside the pages.
bool GhoulmaskItemTakesColor(GhoulmaskPage thePage, int theItem);

// The avatar palette: 0-11 skin, 12-29 hair and facial hair, 30-47 the other parts and the
// backdrop; entries 29 and 47 are white. Every alpha is 255.
constexpr int NUM_GHOULMASK_COLORS = 48;
extern const Vorla::Color gGhoulmaskColors[NUM_GHOULMASK_COLORS];
// The palette entry of a stored colour index: white below 0 (no colour chosen), entry 47 (white)
// above 47.
Vorla::Color GetGhoulmaskColor(int theIndex);

// One saved head: eighteen signed 32-bit fields, stored little-endian in this order. Items are
// -1 when the part is absent; colours -1 when none was chosen.
struct GhoulmaskRecord
{
	static constexpr int NUM_FIELDS = 18;
	static constexpr int SIZE = NUM_FIELDS * 4;

	int32_t reserved = -1;
	int32_t skinColor = 0;
	int32_t clothesItem = -1;
	int32_t clothesColor = -1;
	int32_t tidbitsItem = -1;
	int32_t tidbitsColor = -1;
	int32_t accessoryItem = -1;
	int32_t accessoryColor = -1;
	int32_t facialHairItem = -1;
	int32_t facialHairColor = -1;
	int32_t hairItem = -1;
	int32_t hairColor = -1;
	int32_t eyewearItem = -1;
	int32_t eyewearColor = -1;
	int32_t hatItem = -1;
	int32_t hatColor = -1;
	int32_t backdropItem = 4;
	int32_t backdropColor = 47;

	// The fields in their stored order, for code that walks them.
	int32_t& Field(int theIndex);
	int32_t Field(int theIndex) const;
	bool operator==(const GhoulmaskRecord&) const = default;
};

// The record's stored form: the eighteen fields little-endian in their order.
void GhoulmaskRecordToBytes(const GhoulmaskRecord& theRecord, uint8_t (&theBytes)[GhoulmaskRecord::SIZE]);
// The record held by 72 stored bytes, field for field as stored (no rules applied).
GhoulmaskRecord GhoulmaskRecordFromBytes(const uint8_t (&theBytes)[GhoulmaskRecord::SIZE]);
