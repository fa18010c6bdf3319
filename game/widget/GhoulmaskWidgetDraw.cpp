// The avatar creator's drawing: one head composed from its parts (backdrop, tinted skin under
// the blank head, then the parts by layer, each tinted through its mask or as a whole), the
// preview zombie's box, and the panels of the list, create, confirm and fade states. The image
// tables map pages and items to the resource variables; they are read at every draw, so an
// image group that is released or loaded again is never seen through a stale pointer.
#include "game/widget/GhoulmaskWidget.h"

#include "effects/TarvCommon.h"
#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace
{

using ImageVariable = Vorla::Image**;

// The tables hold the addresses of the resource variables, not the images, so an entry stays valid
// while the image behind it comes and goes. An item number is the index here: item 0 is HAIR_1.
constexpr ImageVariable kHairParts[] = {
	&Vorla::IMAGE_GHOULMASK_HAIR_1, &Vorla::IMAGE_GHOULMASK_HAIR_2, &Vorla::IMAGE_GHOULMASK_HAIR_3,
	&Vorla::IMAGE_GHOULMASK_HAIR_4, &Vorla::IMAGE_GHOULMASK_HAIR_5, &Vorla::IMAGE_GHOULMASK_HAIR_6,
	&Vorla::IMAGE_GHOULMASK_HAIR_7, &Vorla::IMAGE_GHOULMASK_HAIR_8, &Vorla::IMAGE_GHOULMASK_HAIR_9,
	&Vorla::IMAGE_GHOULMASK_HAIR_10, &Vorla::IMAGE_GHOULMASK_HAIR_11, &Vorla::IMAGE_GHOULMASK_HAIR_12,
	&Vorla::IMAGE_GHOULMASK_HAIR_13, &Vorla::IMAGE_GHOULMASK_HAIR_14, &Vorla::IMAGE_GHOULMASK_HAIR_15,
	&Vorla::IMAGE_GHOULMASK_HAIR_16,
};
// Runs parallel to kHairParts, one entry per part. A null entry marks a part without a mask: if
// its item takes a colour, DrawPartImage tints the whole part. An entry added to one table needs
// its partner in the other.
constexpr ImageVariable kHairMasks[] = {
	&Vorla::IMAGE_GHOULMASK_HAIR_1_MASK, &Vorla::IMAGE_GHOULMASK_HAIR_2_MASK, nullptr, nullptr, nullptr,
	nullptr, nullptr, nullptr, nullptr, nullptr, &Vorla::IMAGE_GHOULMASK_HAIR_11_MASK,
	&Vorla::IMAGE_GHOULMASK_HAIR_12_MASK, &Vorla::IMAGE_GHOULMASK_HAIR_13_MASK,
	&Vorla::IMAGE_GHOULMASK_HAIR_14_MASK, &Vorla::IMAGE_GHOULMASK_HAIR_15_MASK, nullptr,
};
// These 24 images have item numbers with a gap at 17, so an item past 16 sits one place earlier in
// the table; PartIndex does the conversion.
constexpr ImageVariable kFacialHairParts[] = {
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_1, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_2,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_3, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_4,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_5, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_6,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_7, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_8,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_9, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_10,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_11, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_12,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_13, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_14,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_15, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_16,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_17, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_18,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_19, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_20,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_21, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_22,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_23, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_24,
};
// Indexed like kFacialHairParts, after the same step back in PartIndex, so the null entries must
// keep their places.
constexpr ImageVariable kFacialHairMasks[] = {
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_1_MASK, nullptr, nullptr, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_4_MASK,
	nullptr, nullptr, nullptr, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_8_MASK,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_9_MASK, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_10_MASK,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_11_MASK, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_12_MASK, nullptr,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_14_MASK, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_15_MASK,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_16_MASK, nullptr, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_18_MASK, nullptr,
	nullptr, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_21_MASK, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_22_MASK,
	&Vorla::IMAGE_GHOULMASK_FACIALHAIR_23_MASK, &Vorla::IMAGE_GHOULMASK_FACIALHAIR_24_MASK,
};
constexpr ImageVariable kTidbitsParts[] = {
	&Vorla::IMAGE_GHOULMASK_TIDBITS_1, &Vorla::IMAGE_GHOULMASK_TIDBITS_2, &Vorla::IMAGE_GHOULMASK_TIDBITS_3,
	&Vorla::IMAGE_GHOULMASK_TIDBITS_4, &Vorla::IMAGE_GHOULMASK_TIDBITS_5, &Vorla::IMAGE_GHOULMASK_TIDBITS_6,
	&Vorla::IMAGE_GHOULMASK_TIDBITS_7, &Vorla::IMAGE_GHOULMASK_TIDBITS_8, &Vorla::IMAGE_GHOULMASK_TIDBITS_9,
	&Vorla::IMAGE_GHOULMASK_TIDBITS_10, &Vorla::IMAGE_GHOULMASK_TIDBITS_11, &Vorla::IMAGE_GHOULMASK_TIDBITS_12,
	&Vorla::IMAGE_GHOULMASK_TIDBITS_13, &Vorla::IMAGE_GHOULMASK_TIDBITS_14,
};
constexpr ImageVariable kEyewearParts[] = {
	&Vorla::IMAGE_GHOULMASK_EYEWEAR_1, &Vorla::IMAGE_GHOULMASK_EYEWEAR_2, &Vorla::IMAGE_GHOULMASK_EYEWEAR_3,
	&Vorla::IMAGE_GHOULMASK_EYEWEAR_4, &Vorla::IMAGE_GHOULMASK_EYEWEAR_5, &Vorla::IMAGE_GHOULMASK_EYEWEAR_6,
	&Vorla::IMAGE_GHOULMASK_EYEWEAR_7, &Vorla::IMAGE_GHOULMASK_EYEWEAR_8, &Vorla::IMAGE_GHOULMASK_EYEWEAR_9,
	&Vorla::IMAGE_GHOULMASK_EYEWEAR_10, &Vorla::IMAGE_GHOULMASK_EYEWEAR_11, &Vorla::IMAGE_GHOULMASK_EYEWEAR_12,
	&Vorla::IMAGE_GHOULMASK_EYEWEAR_13, &Vorla::IMAGE_GHOULMASK_EYEWEAR_14, &Vorla::IMAGE_GHOULMASK_EYEWEAR_15,
	&Vorla::IMAGE_GHOULMASK_EYEWEAR_16,
};
// The last four eyewear parts have no mask; their nulls keep the table as long as kEyewearParts,
// because one count bounds both.
constexpr ImageVariable kEyewearMasks[] = {
	&Vorla::IMAGE_GHOULMASK_EYEWEAR_1_MASK, &Vorla::IMAGE_GHOULMASK_EYEWEAR_2_MASK,
	&Vorla::IMAGE_GHOULMASK_EYEWEAR_3_MASK, &Vorla::IMAGE_GHOULMASK_EYEWEAR_4_MASK,
	&Vorla::IMAGE_GHOULMASK_EYEWEAR_5_MASK, &Vorla::IMAGE_GHOULMASK_EYEWEAR_6_MASK,
	&Vorla::IMAGE_GHOULMASK_EYEWEAR_7_MASK, &Vorla::IMAGE_GHOULMASK_EYEWEAR_8_MASK,
	&Vorla::IMAGE_GHOULMASK_EYEWEAR_9_MASK, &Vorla::IMAGE_GHOULMASK_EYEWEAR_10_MASK,
	&Vorla::IMAGE_GHOULMASK_EYEWEAR_11_MASK, &Vorla::IMAGE_GHOULMASK_EYEWEAR_12_MASK, nullptr, nullptr, nullptr,
	nullptr,
};
constexpr ImageVariable kClothesParts[] = {
	&Vorla::IMAGE_GHOULMASK_CLOTHES_1, &Vorla::IMAGE_GHOULMASK_CLOTHES_2, &Vorla::IMAGE_GHOULMASK_CLOTHES_3,
	&Vorla::IMAGE_GHOULMASK_CLOTHES_4, &Vorla::IMAGE_GHOULMASK_CLOTHES_5, &Vorla::IMAGE_GHOULMASK_CLOTHES_6,
	&Vorla::IMAGE_GHOULMASK_CLOTHES_7, &Vorla::IMAGE_GHOULMASK_CLOTHES_8, &Vorla::IMAGE_GHOULMASK_CLOTHES_9,
	&Vorla::IMAGE_GHOULMASK_CLOTHES_10, &Vorla::IMAGE_GHOULMASK_CLOTHES_11, &Vorla::IMAGE_GHOULMASK_CLOTHES_12,
};
// The image numbers skip 7, so the table has 15 entries and index 6 is ACCESSORY_8. Item numbers
// follow the table, not the image names.
constexpr ImageVariable kAccessoryParts[] = {
	&Vorla::IMAGE_GHOULMASK_ACCESSORY_1, &Vorla::IMAGE_GHOULMASK_ACCESSORY_2,
	&Vorla::IMAGE_GHOULMASK_ACCESSORY_3, &Vorla::IMAGE_GHOULMASK_ACCESSORY_4,
	&Vorla::IMAGE_GHOULMASK_ACCESSORY_5, &Vorla::IMAGE_GHOULMASK_ACCESSORY_6,
	&Vorla::IMAGE_GHOULMASK_ACCESSORY_8, &Vorla::IMAGE_GHOULMASK_ACCESSORY_9,
	&Vorla::IMAGE_GHOULMASK_ACCESSORY_10, &Vorla::IMAGE_GHOULMASK_ACCESSORY_11,
	&Vorla::IMAGE_GHOULMASK_ACCESSORY_12, &Vorla::IMAGE_GHOULMASK_ACCESSORY_13,
	&Vorla::IMAGE_GHOULMASK_ACCESSORY_14, &Vorla::IMAGE_GHOULMASK_ACCESSORY_15,
	&Vorla::IMAGE_GHOULMASK_ACCESSORY_16,
};
constexpr ImageVariable kHatsParts[] = {
	&Vorla::IMAGE_GHOULMASK_HATS_1, &Vorla::IMAGE_GHOULMASK_HATS_2, &Vorla::IMAGE_GHOULMASK_HATS_3,
	&Vorla::IMAGE_GHOULMASK_HATS_4, &Vorla::IMAGE_GHOULMASK_HATS_5, &Vorla::IMAGE_GHOULMASK_HATS_6,
	&Vorla::IMAGE_GHOULMASK_HATS_7, &Vorla::IMAGE_GHOULMASK_HATS_8, &Vorla::IMAGE_GHOULMASK_HATS_9,
	&Vorla::IMAGE_GHOULMASK_HATS_10, &Vorla::IMAGE_GHOULMASK_HATS_11, &Vorla::IMAGE_GHOULMASK_HATS_12,
	&Vorla::IMAGE_GHOULMASK_HATS_13, &Vorla::IMAGE_GHOULMASK_HATS_14,
};
// Parallel to kHatsParts: for example index 1 (HATS_2) has no mask and index 2 (HATS_3) has one.
constexpr ImageVariable kHatsMasks[] = {
	&Vorla::IMAGE_GHOULMASK_HATS_1_MASK, nullptr, &Vorla::IMAGE_GHOULMASK_HATS_3_MASK, nullptr, nullptr,
	&Vorla::IMAGE_GHOULMASK_HATS_6_MASK, &Vorla::IMAGE_GHOULMASK_HATS_7_MASK,
	&Vorla::IMAGE_GHOULMASK_HATS_8_MASK, &Vorla::IMAGE_GHOULMASK_HATS_9_MASK, nullptr,
	&Vorla::IMAGE_GHOULMASK_HATS_11_MASK, nullptr, nullptr, nullptr,
};

// Part and mask tables by page (null for pages without parts).
struct PageImages
{
	const ImageVariable* mParts;
	// Null as a whole for a page where no part has a mask; single nulls inside the table mark
	// single parts.
	const ImageVariable* mMasks;
	// Bounds both tables, so they must have the same length.
	int mCount;
};

// The counts are written by hand and must equal the lengths of the tables above. Lookup relies on
// them as its only upper bound, so change a table and its count together.
PageImages ImagesOf(GhoulmaskPage thePage)
{
	switch (thePage)
	{
	case GHOULMASK_PAGE_HAIR: return { kHairParts, kHairMasks, 16 };
	case GHOULMASK_PAGE_FACIAL_HAIR: return { kFacialHairParts, kFacialHairMasks, 24 };
	case GHOULMASK_PAGE_TIDBITS: return { kTidbitsParts, nullptr, 14 };
	case GHOULMASK_PAGE_EYEWEAR: return { kEyewearParts, kEyewearMasks, 16 };
	case GHOULMASK_PAGE_CLOTHES: return { kClothesParts, nullptr, 12 };
	case GHOULMASK_PAGE_ACCESSORY: return { kAccessoryParts, nullptr, 15 };
	case GHOULMASK_PAGE_HATS: return { kHatsParts, kHatsMasks, 14 };
	// Skin and backdrops end here: skin is only a colour, and backdrops have their own table
	// behind GetBackgroundImage.
	default: return { nullptr, nullptr, 0 };
	}
}

// The table index of an item: facial-hair numbers above 16 step back one; -1 outside the table.
int PartIndex(GhoulmaskPage thePage, int theItem, int theCount)
{
	// Covers -1, the value of a page with nothing chosen.
	if (theItem < 0)
		return -1;
	int anIndex = theItem;
	if (thePage == GHOULMASK_PAGE_FACIAL_HAIR)
	{
		// Tested on the item number before the step back, since facial-hair numbers run past the
		// table's own indices.
		if (theItem >= GHOULMASK_ITEM_NUMBERS_PER_PAGE[GHOULMASK_PAGE_FACIAL_HAIR])
			return -1;
		// Item 16 keeps index 16 and item 18 becomes 17. Item 17 would also give 16, but the grid
		// never offers it, as DrawItemCell jumps from 16 to 18.
		if (theItem > 16)
			anIndex = theItem - 1;
	}
	// The upper bound for the other pages: with 14 hats, item 13 is the last and item 14 gives -1.
	return anIndex < theCount ? anIndex : -1;
}

// Goes from item to image in two steps, table entry and then resource variable, and gives null if
// either is missing. Callers therefore can't tell "no such part" from "not loaded", and treat both
// as nothing to draw.
Vorla::Image* Lookup(const ImageVariable* theTable, GhoulmaskPage thePage, int theItem, int theCount)
{
	if (theTable == nullptr)
		return nullptr;
	const int anIndex = PartIndex(thePage, theItem, theCount);
	// A null entry has no variable to read, so it must be caught before the dereference below.
	if (anIndex < 0 || theTable[anIndex] == nullptr)
		return nullptr;
	return *theTable[anIndex];
}

// The index is the backdrop's item number as kept in the records, so the order must not change.
// Item 4, the blank one, is the backdrop that DrawAvatar tints; its size also places the head.
constexpr ImageVariable kBackdrops[] = {
	&Vorla::IMAGE_GHOULMASK_BACKGROUND_CRAZYZUZO,
	&Vorla::IMAGE_GHOULMASK_BACKGROUND_MENU,
	&Vorla::IMAGE_GHOULMASK_BACKGROUND_MENU_DOS,
	&Vorla::IMAGE_GHOULMASK_BACKGROUND_ROOF,
	&Vorla::IMAGE_GHOULMASK_BACKGROUND_BLANK,
};

// One category button's three looks, again as addresses of the resource variables.
struct CategoryImages
{
	ImageVariable mNormal;
	ImageVariable mHighlight;
	ImageVariable mOver;
};

// The skin button has no over look: its highlight serves.
constexpr CategoryImages kCategories[NUM_GHOULMASK_PAGES] = {
	{ &Vorla::IMAGE_GHOULMASK_SKIN_BUTTON, &Vorla::IMAGE_GHOULMASK_SKIN_BUTTON_HIGHLIGHT,
		&Vorla::IMAGE_GHOULMASK_SKIN_BUTTON_HIGHLIGHT },
	{ &Vorla::IMAGE_GHOULMASK_HAIR_BUTTON, &Vorla::IMAGE_GHOULMASK_HAIR_BUTTON_HIGHLIGHT,
		&Vorla::IMAGE_GHOULMASK_HAIR_BUTTON_OVER },
	{ &Vorla::IMAGE_GHOULMASK_FACIAL_HAIR_BUTTON, &Vorla::IMAGE_GHOULMASK_FACIAL_HAIR_BUTTON_HIGHLIGHT,
		&Vorla::IMAGE_GHOULMASK_FACIAL_HAIR_BUTTON_OVER },
	{ &Vorla::IMAGE_GHOULMASK_TIDBITS_BUTTON, &Vorla::IMAGE_GHOULMASK_TIDBITS_BUTTON_HIGHLIGHT,
		&Vorla::IMAGE_GHOULMASK_TIDBITS_BUTTON_OVER },
	{ &Vorla::IMAGE_GHOULMASK_EYEWEAR_BUTTON, &Vorla::IMAGE_GHOULMASK_EYEWEAR_BUTTON_HIGHLIGHT,
		&Vorla::IMAGE_GHOULMASK_EYEWEAR_BUTTON_OVER },
	{ &Vorla::IMAGE_GHOULMASK_CLOTHES_BUTTON, &Vorla::IMAGE_GHOULMASK_CLOTHES_BUTTON_HIGHLIGHT,
		&Vorla::IMAGE_GHOULMASK_CLOTHES_BUTTON_OVER },
	{ &Vorla::IMAGE_GHOULMASK_ACCESSORY_BUTTON, &Vorla::IMAGE_GHOULMASK_ACCESSORY_BUTTON_HIGHLIGHT,
		&Vorla::IMAGE_GHOULMASK_ACCESSORY_BUTTON_OVER },
	{ &Vorla::IMAGE_GHOULMASK_HATS_BUTTON, &Vorla::IMAGE_GHOULMASK_HATS_BUTTON_HIGHLIGHT,
		&Vorla::IMAGE_GHOULMASK_HATS_BUTTON_OVER },
	{ &Vorla::IMAGE_GHOULMASK_BACKDROPS_BUTTON, &Vorla::IMAGE_GHOULMASK_BACKDROPS_BUTTON_HIGHLIGHT,
		&Vorla::IMAGE_GHOULMASK_BACKDROPS_BUTTON_OVER },
};

// The pages a head collects its parts from, in collection order.
constexpr GhoulmaskPage kPartPages[] = { GHOULMASK_PAGE_HAIR, GHOULMASK_PAGE_FACIAL_HAIR, GHOULMASK_PAGE_TIDBITS,
	GHOULMASK_PAGE_EYEWEAR, GHOULMASK_PAGE_CLOTHES, GHOULMASK_PAGE_ACCESSORY, GHOULMASK_PAGE_HATS };

// Keeps the layout computable while an image is not loaded; the fallback stands in for its width.
int WidthOr(Vorla::Image* theImage, int theFallback)
{
	return theImage != nullptr ? theImage->mWidth : theFallback;
}

int HeightOr(Vorla::Image* theImage, int theFallback)
{
	return theImage != nullptr ? theImage->mHeight : theFallback;
}

// Sets a fixed state, it does not restore the earlier one: a tint that was on before a TintOn and
// TintOff pair is gone afterwards and must be set again by whoever still needs it.
void TintOff(Vorla::Graphics* g)
{
	g->SetColorizeImages(false);
	g->SetColor(Vorla::Color::White);
}

void TintOn(Vorla::Graphics* g, const Vorla::Color& theColor)
{
	g->SetColorizeImages(true);
	g->SetColor(theColor);
}

// Leaves the font and colour set on g; callers that draw in another colour than white put white
// back themselves.
void DrawPlainString(Vorla::Graphics* g, Vorla::_Font* theFont, const Vorla::Color& theColor, std::string_view theText,
	int x, int y)
{
	g->SetFont(theFont);
	g->SetColor(theColor);
	g->DrawString(theText, x, y);
}

// The sub-page counter from an outside format: its first two "%d" become the two numbers, the
// rest stays as written (the format never reaches a printf).
std::string FormatSubPage(std::string_view theFormat, int theFirst, int theSecond)
{
	// With the format "Page %d / %d" and the numbers 2 and 3 this gives "Page 2 / 3".
	std::string aText;
	const int aNumbers[2] = { theFirst, theSecond };
	int aUsed = 0;
	for (size_t i = 0; i < theFormat.size(); i++)
	{
		// The test on i + 1 keeps a '%' at the very end from reading past the text. Once both
		// numbers are used, a further "%d" is copied as it stands.
		if (aUsed < 2 && theFormat[i] == '%' && i + 1 < theFormat.size() && theFormat[i + 1] == 'd')
		{
			aText += std::to_string(aNumbers[aUsed++]);
			// Steps over the 'd'; the loop's own step takes the '%'.
			i++;
		}
		else
			aText += theFormat[i];
	}
	return aText;
}

// A part image fitted into a cell's inner box: its place in the cell and its size.
struct Fit
{
	int mX;
	int mY;
	int mWidth;
	int mHeight;
};

// Shrinks an image to the cell's inner box, 9 pixels in from each side, keeping its proportions,
// and centres it. Smaller images are centred at their own size, never enlarged. The image height
// and width must not be zero where they serve as divisors; DrawItemCell checks this first.
Fit FitIntoCell(int theImageWidth, int theImageHeight, int theCellWidth, int theCellHeight)
{
	const int aBoxWidth = theCellWidth - 18;
	const int aBoxHeight = theCellHeight - 18;
	const bool isWider = theImageWidth > aBoxWidth;
	const bool isTaller = theImageHeight > aBoxHeight;
	// Fits by height if only the height is too big, or if both are and the image is taller than
	// wide. In a 60 by 60 cell the box is 42 by 42: an 84 by 100 image becomes 35 by 42, placed at
	// (12, 9).
	if ((isTaller && (!isWider || theImageWidth < theImageHeight)))
	{
		const int aWidth = int(float(aBoxHeight) / float(theImageHeight) * float(theImageWidth));
		return { (theCellWidth - aWidth) / 2, 9, aWidth, aBoxHeight };
	}
	// Fits by width, which includes square images too big both ways: in the same cell a 100 by 84
	// image becomes 42 by 35, placed at (9, 12).
	if (isWider)
	{
		const int aHeight = int(float(aBoxWidth) / float(theImageWidth) * float(theImageHeight));
		return { 9, (theCellHeight - aHeight) / 2, aBoxWidth, aHeight };
	}
	return { (theCellWidth - theImageWidth) / 2, (theCellHeight - theImageHeight) / 2, theImageWidth,
		theImageHeight };
}

} // namespace

// ---- Image tables ----

Vorla::Image* GhoulmaskWidget::GetPartImage(GhoulmaskPage thePage, int theItem)
{
	const PageImages anImages = ImagesOf(thePage);
	return Lookup(anImages.mParts, thePage, theItem, anImages.mCount);
}

Vorla::Image* GhoulmaskWidget::GetPartMaskImage(GhoulmaskPage thePage, int theItem)
{
	const PageImages anImages = ImagesOf(thePage);
	// Uses the part's count and index conversion, so a part and its mask come from the same place
	// in their tables.
	return Lookup(anImages.mMasks, thePage, theItem, anImages.mCount);
}

Vorla::Image* GhoulmaskWidget::GetBackgroundImage(int theItem)
{
	// The clamp makes every number a usable index: -1 gives the first backdrop and 7 the blank
	// one. The result is still null while that image is not loaded.
	return *kBackdrops[std::clamp(theItem, 0, 4)];
}

Vorla::Image* GhoulmaskWidget::GetCategoryImage(int thePage, bool isSelected, bool isHovered)
{
	const CategoryImages& aRow = kCategories[std::clamp(thePage, 0, NUM_GHOULMASK_PAGES - 1)];
	// Selection comes before hovering, so the current page's button does not change under the
	// mouse.
	if (isSelected)
		return *aRow.mHighlight;
	// Without a loaded over image a hovered button keeps its normal look instead of vanishing.
	if (isHovered && *aRow.mOver != nullptr)
		return *aRow.mOver;
	return *aRow.mNormal;
}

// ---- Heads ----

void GhoulmaskWidget::DrawImageColorized(Vorla::Graphics* g, Vorla::Image* theImage, int x, int y, int theColor)
{
	if (theImage == nullptr)
		return;
	TintOn(g, GetGhoulmaskColor(theColor));
	g->DrawImage(theImage, x, y);
	// Ends with tinting off and white set, whatever the caller had before, so a plain draw can
	// follow directly.
	TintOff(g);
}

// Draws a part in one of three ways: as it is when its item takes no colour, tinted as a whole
// when it has no mask, or else as a tinted mask with the untinted part on top.
void GhoulmaskWidget::DrawPartImage(Vorla::Graphics* g, GhoulmaskPage thePage, int theItem, int x, int y, int theColor)
{
	Vorla::Image* aPart = GetPartImage(thePage, theItem);
	if (aPart == nullptr)
		return;
	// A part without a layout row is drawn at the head's origin.
	const GhoulmaskLayout* aRow = GetPartLayout(thePage, theItem);
	const int px = x + (aRow != nullptr ? aRow->x : 0);
	const int py = y + (aRow != nullptr ? aRow->y : 0);
	if (!GhoulmaskItemTakesColor(thePage, theItem))
	{
		g->DrawImage(aPart, px, py);
		return;
	}
	Vorla::Image* aMask = GetPartMaskImage(thePage, theItem);
	if (aMask == nullptr)
	{
		DrawImageColorized(g, aPart, px, py, theColor);
		return;
	}
	// The mask's offset counts from the part, not from the head: with the head at x 100, a row x
	// of 20 and a maskX of 3, the part goes to 120 and the mask to 123. The mask must come first,
	// so that the part's own colours end up above the tint.
	DrawImageColorized(g, aMask, px + (aRow != nullptr ? aRow->maskX : 0), py + (aRow != nullptr ? aRow->maskY : 0),
		theColor);
	g->DrawImage(aPart, px, py);
}

void GhoulmaskWidget::DrawAvatar(Vorla::Graphics* g, int x, int y, const uint8_t (&theRecord)[GhoulmaskRecord::SIZE])
{
	int32_t anItems[NUM_GHOULMASK_PAGES];
	int32_t aColors[NUM_GHOULMASK_PAGES];
	// Decoding brings the values into range, so the code below can use them without checks of its
	// own.
	DecodeRecord(theRecord, anItems, aColors);

	Vorla::Image* aBackdrop = GetBackgroundImage(anItems[GHOULMASK_PAGE_BACKDROPS]);
	// Only the blank backdrop shows the chosen backdrop colour; the four pictures ignore it.
	if (anItems[GHOULMASK_PAGE_BACKDROPS] == 4)
		DrawImageColorized(g, aBackdrop, x, y, aColors[GHOULMASK_PAGE_BACKDROPS]);
	else
		DrawIfLoaded(g, aBackdrop, x, y);

	Vorla::Image* aBlank = Vorla::IMAGE_GHOULMASK_BACKGROUND_BLANK;
	Vorla::Image* aHead = Vorla::IMAGE_GHOULMASK_RIRIRA_BLANK;
	int hx = x;
	int hy = y;
	// Lines the head up with the bottom right corner of the blank backdrop, whichever backdrop is
	// shown. With a blank 179 wide and a head 150 wide, hx is x + 29. If either image is missing
	// the head stays at (x, y).
	if (aBlank != nullptr && aHead != nullptr)
	{
		hx = x + aBlank->mWidth - aHead->mWidth;
		hy = y + aBlank->mHeight - aHead->mHeight;
	}
	// The skin lies under the blank head at the same place; in the other order it would cover the
	// head's drawing.
	DrawImageColorized(g, Vorla::IMAGE_GHOULMASK_RIRIRA_BLANK_SKIN, hx, hy, aColors[GHOULMASK_PAGE_SKIN]);
	DrawIfLoaded(g, aHead, hx, hy);

	// Has room for one part from each page in kPartPages, so the count can't run past it.
	GhoulmaskDrawPart aParts[std::size(kPartPages)];
	size_t aCount = 0;
	for (GhoulmaskPage aPage : kPartPages)
	{
		// Nothing is chosen on this page.
		if (anItems[aPage] == -1)
			continue;
		const GhoulmaskLayout* aRow = GetPartLayout(aPage, anItems[aPage]);
		aParts[aCount++] = { aPage, anItems[aPage], aColors[aPage], aRow != nullptr ? aRow->layer : 0 };
	}
	// The sort must be stable: parts on the same layer keep the order of kPartPages. With hair and
	// eyewear on layer 1 and a hat on layer 0, the order is hat, hair, eyewear; lower layers are
	// drawn first and end up underneath.
	std::stable_sort(aParts, aParts + aCount,
		[](const GhoulmaskDrawPart& a, const GhoulmaskDrawPart& b) { return a.layer < b.layer; });
	// Parts are placed from the avatar's origin, not from the blank head's corner (hx, hy).
	for (size_t i = 0; i < aCount; i++)
		DrawPartImage(g, aParts[i].page, aParts[i].item, x, y, aParts[i].color);
}

// Takes the draft through the same encoding and decoding as a saved head, so the player sees what
// the record will hold.
void GhoulmaskWidget::DrawDraftAvatar(Vorla::Graphics* g, int x, int y)
{
	uint8_t aRecord[GhoulmaskRecord::SIZE];
	EncodeRecord(aRecord);
	DrawAvatar(g, x, y, aRecord);
}

// Needs a profile and an index within its heads, and checks neither: Draw makes sure of the
// profile, DrawList of the index.
void GhoulmaskWidget::DrawSavedHead(Vorla::Graphics* g, int theIndex, int x, int y)
{
	uint8_t aRecord[GhoulmaskRecord::SIZE];
	GhoulmaskRecordToBytes(app->playerInfo->ghoulmaskHeads[size_t(theIndex)], aRecord);
	DrawAvatar(g, x, y, aRecord);
}

void GhoulmaskWidget::DrawColorSwatches(Vorla::Graphics* g, int theFirstColor, int theCount, int theSelectedColor)
{
	for (int k = 0; k < theCount; k++)
	{
		// Two numberings meet here: k is the position on the panel, which hoveredColor uses, while
		// the selected colour is a palette index.
		const int aColorIndex = theFirstColor + k;
		// The last swatch of each 18-colour range: 12 + 17 = 29 for hair and facial hair, 30 + 17
		// = 47 for the other pages. The skin range 0 to 11 has none.
		const bool isNone = aColorIndex == 29 || aColorIndex == 47;
		Vorla::Image* anImage = isNone ? Vorla::IMAGE_GHOULMASK_COLORPICKER_NONE : Vorla::IMAGE_GHOULMASK_COLORPICKER;
		if (anImage == nullptr)
			continue;
		Vorla::Color aColor = GetGhoulmaskColor(aColorIndex);
		// Full strength for the chosen swatch, half under the mouse, a quarter otherwise; being
		// chosen counts before being hovered.
		aColor.mAlpha = aColorIndex == theSelectedColor ? 255 : k == hoveredColor ? 128 : 64;
		const Vorla::TRect<int> aRect = GetColorRect(k);
		TintOn(g, aColor);
		g->DrawImage(anImage, aRect.mX, aRect.mY);
	}
	TintOff(g);
}

// ---- The screen ----

void GhoulmaskWidget::Draw(Vorla::Graphics* g)
{
	// At x 800 or more the screen is still beside the main menu and nothing of it shows. The draw
	// methods below use app and playerInfo without asking again, so this test has to come first.
	if (app == nullptr || app->playerInfo == nullptr || mX >= 800)
		return;
	DrawMainBackground(g);
	DrawAvatarBox(g);
	if (state == GHOULMASK_STATE_LIST)
		DrawList(g);
	else
	{
		// The list state puts a saved head at this same spot itself, in DrawList; the other four
		// states show the draft.
		DrawDraftAvatar(g, 592, 115);
		if (state == GHOULMASK_STATE_CREATE)
			DrawCreate(g);
		else if (state == GHOULMASK_STATE_CONFIRM)
			DrawConfirm(g);
		else
			DrawTransition(g);
	}
	// Comes last so that the window's frame lies over everything drawn before it.
	DrawIfLoaded(g, Vorla::IMAGE_GHOULMASK_DISPLAY_WINDOW, 5, 0);
}

void GhoulmaskWidget::DrawMainBackground(Vorla::Graphics* g)
{
	DrawIfLoaded(g, Vorla::IMAGE_GHOULMASK_MAIN_BG, 0, 0);
}

// Dresses the preview zombie in the head being shown, the saved one in the list state and
// otherwise the draft, then draws it on a piece of lawn.
void GhoulmaskWidget::DrawAvatarBox(Vorla::Graphics* g)
{
	if (previewRirira == nullptr)
		return;
	uint8_t aRecord[GhoulmaskRecord::SIZE];
	if (state == GHOULMASK_STATE_LIST)
	{
		// With no saved heads there is nothing to dress the zombie in, so the box stays empty.
		if (GetHeadCount() == 0)
			return;
		// The index may be past the end, for example after a deletion, and is used on the next
		// line.
		ClampCurrentIndex();
		GhoulmaskRecordToBytes(app->playerInfo->ghoulmaskHeads[size_t(currentIndex)], aRecord);
	}
	else
		EncodeRecord(aRecord);
	// Done at every draw, so a change to the draft shows on the zombie at once.
	previewRirira->ApplyGhoulmaskHead(aRecord);

	if (Vorla::Image* aGround = Vorla::IMAGE_ALMANAC_GROUNDDAY)
	{
		g->PushState();
		// Cuts 10 pixels off the top and bottom of the ground image, which starts at y 300, and 40
		// off its right side.
		g->SetClipRect(600, 310, aGround->mWidth - 40, aGround->mHeight - 20);
		g->DrawImage(aGround, 600, 300);
		g->PopState();
	}
	previewRirira->x = 640;
	previewRirira->y = 350;
	// The zombie has its position both as whole numbers and as floats; both are set so that they
	// agree.
	previewRirira->posX = 640.0f;
	previewRirira->posY = 350.0f;
	// The zombie draws through a copy, to keep its changes to the drawing state away from g, which
	// the rest of the screen goes on using.
	Vorla::Graphics aCopy(*g);
	// EndDraw belongs only to a BeginDraw that returned true.
	if (previewRirira->BeginDraw(&aCopy))
	{
		previewRirira->Draw(&aCopy);
		previewRirira->EndDraw(&aCopy);
	}
}

// Shows the current head in the middle of a black strip with its neighbours to the left and right,
// and once more in the avatar box, where the other states show the draft.
void GhoulmaskWidget::DrawList(Vorla::Graphics* g)
{
	Vorla::Image* aPanel = Vorla::IMAGE_GHOULMASK_WIDGET_BG;
	DrawIfLoaded(g, aPanel, 25, 25);
	const int aHeads = GetHeadCount();
	if (aHeads == 0)
	{
		// Leaves a valid starting point for when the first head is added.
		currentIndex = 0;
		return;
	}
	ClampCurrentIndex();
	const int W = WidthOr(aPanel, 560);
	const int B = WidthOr(Vorla::IMAGE_GHOULMASK_BACKGROUND_BLANK, 179);
	// With the fallback sizes, 560 and 179, cx is 265 + 45 - 89 = 221. The neighbours then stand
	// at 2 and 440, 40 pixels clear of the middle head.
	const int cx = (W - 30) / 2 + 45 - B / 2;

	g->PushState();
	// Trims the neighbours at the strip's edges: with a panel 560 wide the strip runs from x 58 to
	// 555, so the left head (2 to 181) and the right one (440 to 619) are both cut.
	g->SetClipRect(58, 125, W - 63, 437);
	g->SetColor(Vorla::Color::Black);
	g->FillRect(58, 125, W - 63, 331);
	g->SetColor(Vorla::Color::White);
	// The first head has no left neighbour and the last no right one; the strip stays black there.
	if (currentIndex > 0)
		DrawSavedHead(g, currentIndex - 1, cx - B - 40, 175);
	DrawSavedHead(g, currentIndex, cx, 175);
	if (currentIndex + 1 < aHeads)
		DrawSavedHead(g, currentIndex + 1, cx + B + 40, 175);
	g->PopState();
	g->SetColor(Vorla::Color::White);

	// Has to wait for PopState: x 592 lies outside the strip's clip.
	DrawSavedHead(g, currentIndex, 592, 115);
	// Counts from one for the player: index 2 of 5 heads reads "3 / 5". The counter and the delete
	// label come after the black fill, which would otherwise cover them.
	DrawPlainString(g, Vorla::FONT_ZARUDOZEVI12, Vorla::Color::White,
		std::to_string(currentIndex + 1) + " / " + std::to_string(aHeads), 221, 161);
	DrawPlainString(g, Vorla::FONT_DWARVENTARVCRAFT12,
		deleteHovered ? GHOULMASK_DELETE_HIGHLIGHT_COLOR : Vorla::Color::White, "Delete?", 351, 161);
	g->SetColor(Vorla::Color::White);
}

// Draws the editing panel from back to front: panel, category buttons, item cells, colour panel,
// page counter. DrawTransition uses it too, as the picture that fades.
void GhoulmaskWidget::DrawCreate(Vorla::Graphics* g)
{
	Vorla::Image* aPanel = Vorla::IMAGE_GHOULMASK_WIDGET_BG;
	DrawIfLoaded(g, aPanel, 25, 25);
	DrawIfLoaded(g, Vorla::IMAGE_GHOULMASK_WIDGET_INNER_BG, 152, 125);
	for (int i = 0; i < NUM_GHOULMASK_PAGES; i++)
	{
		const Vorla::TRect<int> aRect = GetCategoryRect(i);
		DrawIfLoaded(g, GetCategoryImage(i, i == page, i == hoveredCategory), aRect.mX, aRect.mY);
	}
	// The skin page has no parts to pick, so the start text takes the grid's place.
	if (page == GHOULMASK_PAGE_SKIN)
	{
		const int aHalf = WidthOr(aPanel, 560) / 2;
		TarvDrawStringWrapped(g, "[GHOULMASK_START_TEXT]", Vorla::TRect<int>(aHalf - 175, 185, 500, 100),
			Vorla::FONT_DWARVENTARVCRAFT15, GHOULMASK_TITLE_START_COLOR, DrawStringJustification::Center);
		g->SetColor(Vorla::Color::White);
	}
	const int aCount = GetSubPageItemCount();
	for (int p = 0; p < aCount; p++)
		DrawItemCell(g, p);
	// The none cell takes the position right after the items: on the second sub-page of facial
	// hair, which has 24 - 17 = 7 items, that is position 7.
	if (PageAllowsNone())
		DrawNoneCell(g, aCount);
	DrawIfLoaded(g, Vorla::IMAGE_GHOULMASK_COLORS_BG, 221, 335);
	DrawColorPanel(g);
	// Counted from zero, so 0 means a single sub-page and no counter is needed.
	if (lastSubPage > 0)
	{
		const std::string aFormat = app->GetString("GHOULMASK_PAGE", "Page %d / %d");
		DrawPlainString(g, Vorla::FONT_ZARUDOZEVI12, Vorla::Color::White,
			FormatSubPage(aFormat, subPage + 1, lastSubPage + 1), 321, 441);
	}
}

void GhoulmaskWidget::DrawItemCell(Vorla::Graphics* g, int theCell)
{
	const int anIndex = subPage * GHOULMASK_ITEMS_PER_SUBPAGE + theCell;
	// Steps over the unused facial-hair number 17: on sub-page 1, cell 0 is index 17 and so item
	// 18. Only facial hair has more than 17 items, so the other pages never get here.
	const int anItem = anIndex <= 16 ? anIndex : anIndex + 1;
	const bool isSelected = anItem == draftItems[page];
	const bool isDimmed = !isSelected && theCell != hoveredItem;
	const Vorla::TRect<int> aCell = GetItemRect(theCell);
	const int w = aCell.mWidth;
	const int h = aCell.mHeight;
	// The dim tint stays on for the background, mask and part alike, until the end of the method.
	if (isDimmed)
		TintOn(g, GHOULMASK_CELL_DIM_COLOR);
	DrawIfLoaded(g,
		isSelected ? Vorla::IMAGE_GHOULMASK_ACCESSORY_BG_HIGHLIGHT : Vorla::IMAGE_GHOULMASK_ACCESSORY_BG, aCell.mX,
		aCell.mY);

	Vorla::Image* aSkin = Vorla::IMAGE_GHOULMASK_RIRIRA_BLANK_SKIN;
	Vorla::Image* aHead = Vorla::IMAGE_GHOULMASK_RIRIRA_BLANK;
	// A garment alone would be hard to read, so clothes cells show the head in the draft's skin
	// colour behind it.
	if (page == GHOULMASK_PAGE_CLOTHES && aSkin != nullptr && aHead != nullptr)
	{
		const Vorla::TRect<int> aDest(aCell.mX - 10, aCell.mY - 10, w, h);
		g->PushState();
		// The head is moved 10 pixels up and left; the clip keeps it from covering the cell's
		// frame on those sides.
		g->SetClipRect(aCell.mX + 9, aCell.mY + 9, w - 9, h - 9);
		Vorla::Color aColor = GetGhoulmaskColor(draftColors[GHOULMASK_PAGE_SKIN]);
		// The skin needs its own colour, so the dimming has to come in through its alpha; 128
		// matches the dim tint's alpha.
		aColor.mAlpha = isDimmed ? 128 : 255;
		TintOn(g, aColor);
		DrawStretched(g, aSkin, aDest);
		TintOff(g);
		DrawStretched(g, aHead, aDest);
		g->PopState();
		// The TintOff above also ended the cell's dimming, which the garment still needs.
		if (isDimmed)
			TintOn(g, GHOULMASK_CELL_DIM_COLOR);
	}

	Vorla::Image* aPart = page == GHOULMASK_PAGE_BACKDROPS ? GetBackgroundImage(anItem) : GetPartImage(page, anItem);
	// NOTE: an empty image has no scale to fit by.
	if (aPart != nullptr && aPart->mWidth > 0 && aPart->mHeight > 0)
	{
		const Fit aFit = FitIntoCell(aPart->mWidth, aPart->mHeight, w, h);
		const int aLeft = aCell.mX + aFit.mX;
		const int aTop = aCell.mY + aFit.mY;
		Vorla::Image* aMask = page == GHOULMASK_PAGE_BACKDROPS ? nullptr : GetPartMaskImage(page, anItem);
		if (aMask != nullptr)
		{
			// The mask is scaled by the part's factors, not fitted on its own, or the two would
			// drift apart. For a part 100 wide fitted to 50, sx is 0.5: a maskX of 6 becomes 3 and
			// a mask 80 wide becomes 40.
			const float sx = float(aFit.mWidth) / float(aPart->mWidth);
			const float sy = float(aFit.mHeight) / float(aPart->mHeight);
			const GhoulmaskLayout* aRow = GetPartLayout(page, anItem);
			const int aMaskX = aRow != nullptr ? int(float(aRow->maskX) * sx) : 0;
			const int aMaskY = aRow != nullptr ? int(float(aRow->maskY) * sy) : 0;
			// The grid does not show the draft's colour: the mask carries no tint but the cell's
			// dimming.
			DrawStretched(g, aMask,
				Vorla::TRect<int>(aLeft + aMaskX, aTop + aMaskY, int(float(aMask->mWidth) * sx),
					int(float(aMask->mHeight) * sy)));
		}
		DrawStretched(g, aPart, Vorla::TRect<int>(aLeft, aTop, aFit.mWidth, aFit.mHeight));
	}
	if (isDimmed)
		TintOff(g);
}

void GhoulmaskWidget::DrawNoneCell(Vorla::Graphics* g, int theCell)
{
	const Vorla::TRect<int> aCell = GetItemRect(theCell);
	const bool isNone = draftItems[page] == -1;
	Vorla::Image* aBackground = Vorla::IMAGE_GHOULMASK_ACCESSORY_BG;
	// Hovering alone brightens the cell but keeps the plain background; the highlighted one is for
	// when nothing is chosen on this page.
	const bool isDimmed = theCell != hoveredItem && !isNone;
	if (!isDimmed && isNone)
		aBackground = Vorla::IMAGE_GHOULMASK_ACCESSORY_BG_HIGHLIGHT;
	if (isDimmed)
		TintOn(g, GHOULMASK_CELL_DIM_COLOR);
	DrawIfLoaded(g, aBackground, aCell.mX, aCell.mY);
	// Laid over the background under the same tint, so both dim together.
	DrawIfLoaded(g, Vorla::IMAGE_GHOULMASK_ACCESSORY_BG_NONE, aCell.mX, aCell.mY);
	if (isDimmed)
		TintOff(g);
}

void GhoulmaskWidget::DrawColorPanel(Vorla::Graphics* g)
{
	// The skin always has a colour and no item to ask about, so it is settled before the item
	// tests.
	if (page == GHOULMASK_PAGE_SKIN)
	{
		DrawColorSwatches(g, 0, 12, draftColors[GHOULMASK_PAGE_SKIN]);
		return;
	}
	const int anItem = draftItems[page];
	const char* aText = nullptr;
	// Having no item is tested first, so GhoulmaskItemTakesColor is asked only about a real item,
	// and the two cases get different texts.
	if (anItem == -1)
		aText = "[GHOULMASK_COLOR_ITEM_NOT_CHOSEN]";
	else if (!GhoulmaskItemTakesColor(page, anItem))
		aText = "[GHOULMASK_COLOR_NOT_APPLICABLE]";
	if (aText != nullptr)
	{
		Vorla::Image* aBackground = Vorla::IMAGE_GHOULMASK_COLORS_BG;
		TarvDrawStringWrapped(g, aText,
			Vorla::TRect<int>(240, 380, WidthOr(aBackground, 221) - 40, HeightOr(aBackground, 96)),
			Vorla::FONT_ZARUDOZEVI12, Vorla::Color::White, DrawStringJustification::Left);
	}
	else
	{
		const bool isHair = page == GHOULMASK_PAGE_HAIR || page == GHOULMASK_PAGE_FACIAL_HAIR;
		// Hair and facial hair share the palette colours 12 to 29; the other pages use 30 to 47.
		// The draft stores the palette index, so moving a range would change the meaning of stored
		// colours.
		DrawColorSwatches(g, isHair ? 12 : 30, 18, draftColors[page]);
	}
	TintOff(g);
}

// Covers the editing panel's place with a clean panel and the question; the draft stays in view
// beside it, drawn by Draw.
void GhoulmaskWidget::DrawConfirm(Vorla::Graphics* g)
{
	DrawIfLoaded(g, Vorla::IMAGE_GHOULMASK_WIDGET_BG, 25, 25);
	TarvDrawString(g, "[GHOULMASK_FINISHED_WARNING_HEADER]", 305, 185, Vorla::FONT_HOUSEOFTERROR28,
		GHOULMASK_TITLE_CONFIRM_COLOR, DrawStringJustification::Center);
	TarvDrawStringWrapped(g, "[GHOULMASK_FINISHED_WARNING_TEXT]", Vorla::TRect<int>(60, 225, 500, 100),
		Vorla::FONT_CONTINUUMBOLD14, Vorla::Color::White, DrawStringJustification::Center);
	TarvDrawString(g, "[GHOULMASK_FINISHED_BUTTON_TEXT]", 195, 335, Vorla::FONT_ZARUDOZEVI12, Vorla::Color::White,
		DrawStringJustification::Center);
	TarvDrawString(g, "[GHOULMASK_BACK_BUTTON_TEXT]", 435, 335, Vorla::FONT_ZARUDOZEVI12, Vorla::Color::White,
		DrawStringJustification::Center);
	g->SetColor(Vorla::Color::White);
}

void GhoulmaskWidget::DrawTransition(Vorla::Graphics* g)
{
	// Both directions fade the editing panel, never the question: it darkens on the way to the
	// confirmation and comes back from black on the way to editing.
	DrawCreate(g);
	if (lastSubPage > 0)
	{
		// The arrows are painted faintly as images here, and only if there is more than one
		// sub-page to turn to.
		TintOn(g, GHOULMASK_PAGE_BTN_DISABLED_TINT);
		DrawIfLoaded(g, Vorla::IMAGE_GHOULMASK_PREV_BUTTON, 175, 372);
		DrawIfLoaded(g, Vorla::IMAGE_GHOULMASK_NEXT_BUTTON, 497, 372);
		TintOff(g);
	}
	const bool isToConfirm = state == GHOULMASK_STATE_TO_CONFIRM;
	// The timer counts down from 90 to 0, so the curve runs from 90 to 0 as well. Towards the
	// confirmation the alpha goes from 0 to 255 and is about half at 45; on the way back it falls
	// from 255 to 0.
	const int anAlpha = TarvAnimateCurve(GHOULMASK_FADE_UPDATES, 0, fadeTimer, isToConfirm ? 0 : 255,
		isToConfirm ? 255 : 0, TarvCurves::Linear);
	g->SetColor(Vorla::Color(0, 0, 0, anAlpha));
	// Has the place and size of the list's black strip, and comes last to darken what was drawn
	// beneath it.
	g->FillRect(58, 125, WidthOr(Vorla::IMAGE_GHOULMASK_WIDGET_BG, 560) - 63, 331);
	g->SetColor(Vorla::Color::White);
}
