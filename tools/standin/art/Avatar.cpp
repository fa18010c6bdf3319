// The recipes of the face maker: its screen and panels, the category tabs, item cells and colour
// swatches, the word buttons (the game gives them no label, so each carries its word), the blank
// head and its skin, the backdrops and every part. The game tints a part that takes a colour: a
// part with a mask is drawn over its mask, which the game tints, so such a part is only its lines
// and the mask its white fill; a tinted part without a mask is drawn light, so the tint shows.
// Parts are drawn in the middle of their cels, which the game places on the face by its table.
// The head a zombie wears with a made face has its own pictures: its head, jaw and hair, one
// picture per kind of item and the outline every item's line shares.
#include "tools/standin/art/Fonts.h"
#include "tools/standin/art/ScreenKit.h"
#include "tools/standin/StandIn.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace TarvonStandIn::Art
{

namespace
{

constexpr uint32_t kInk = 0x2A2018u;
constexpr uint32_t kLight = 0xF4F4F0u;

// The screen behind the panels: a dusk garden, the frame the finished head stands in at
// (592, 115) and the stage the zombie wears it on.
void DrawMainBack(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillVertical(aCr, 0, 0, 800, 360, 0x2E3C78u, 0xB87A70u);
	FillVertical(aCr, 0, 360, 800, 240, 0x3E7A34u, 0x24501Eu);
	for (int i = 0; i < 18; i++)
		FillCircle(aCr, i * 48, 360, 26 + 14 * Noise(131, i, 0), Mix(0x2E5A28u, 0x1E401Au, Noise(131, i, 1)));
	FillRoundedRect(aCr, 584, 107, 195, 216, 8, 0x5A3A1Cu);
	StrokeRoundedRect(aCr, 584, 107, 195, 216, 8, 0x2A1A0Au, 3);
	FillRoundedRect(aCr, 594, 304, 172, 228, 10, 0x1A120Au, 0.5);
}

// The panel the creator's controls lie on, at (25, 25): a wooden border round a dark field, and
// on its foot the main-menu sign where that button lies, at (278, 528) on the screen. The button
// looks blank until the mouse is on it, and the panel covers the screen behind it there, so the
// way back is written on the panel, in every state of the creator.
void DrawWidgetBack(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	FillRoundedRect(aCr, 0, 0, w, h, 16, 0x7A5230u);
	StrokeRoundedRect(aCr, 1.5, 1.5, w - 3, h - 3, 16, 0x2A1A0Au, 3);
	// The field reaches below the foot buttons (to y 505 on the screen), clear of the sign.
	FillRoundedRect(aCr, 24, 90, w - 48, h - 138, 10, 0x2E2A38u);
	FillRoundedRect(aCr, w / 2 - 110, 20, 220, 50, 12, 0x2A1E14u);
	DrawWords(aCr, "Face maker", w / 2, 45, { 28, 200, 0xF4E070u, 0x3A1E0Au, 2 });
	Slab(aCr, 254, 504, 96, 24, 0x2A1E14u, false);
	DrawWords(aCr, "Main menu", 302, 516, { 16, 88, 0xFFF4D8u });
}

// A small leaf over the item grid's corner, and a flower over the screen's top-left corner.
void DrawLeafOrnament(const Cel& theCel)
{
	FillEllipse(theCel.mCairo, 30, 30, 18, 9, 0x5CAA3Cu, 0.9);
	Line(theCel.mCairo, 14, 30, 46, 30, 0x2E6A24u, 1.5);
}

void DrawFlowerOrnament(const Cel& theCel)
{
	for (int i = 0; i < 5; i++)
		FillCircle(theCel.mCairo, 30 + 8 * std::cos(i * 2 * M_PI / 5), 30 + 8 * std::sin(i * 2 * M_PI / 5), 6, 0xF0D030u);
	FillCircle(theCel.mCairo, 30, 30, 5, 0xE07830u);
}

// The swatches' panel at (221, 335).
void DrawColoursBack(const Cel& theCel)
{
	FillRoundedRect(theCel.mCairo, 0, 0, theCel.mWidth, theCel.mHeight, 8, 0x1A1620u, 0.8);
	StrokeRoundedRect(theCel.mCairo, 1, 1, theCel.mWidth - 2, theCel.mHeight - 2, 8, 0x8A7A60u, 2);
	DrawWords(theCel.mCairo, "Colour", theCel.mWidth / 2.0, 14, { 16, 120, 0xE0D8C8u, 0, 0, false });
}

struct Word
{
	const char* mPrefix;
	const char* mWord;
};

constexpr Word kCategories[] = {
	{ "IMAGE_GHOULMASK_SKIN_BUTTON", "Skin" },
	{ "IMAGE_GHOULMASK_HAIR_BUTTON", "Hair" },
	{ "IMAGE_GHOULMASK_FACIAL_HAIR_BUTTON", "Beard" },
	{ "IMAGE_GHOULMASK_TIDBITS_BUTTON", "Marks" },
	{ "IMAGE_GHOULMASK_EYEWEAR_BUTTON", "Eyewear" },
	{ "IMAGE_GHOULMASK_CLOTHES_BUTTON", "Clothes" },
	{ "IMAGE_GHOULMASK_ACCESSORY_BUTTON", "Extras" },
	{ "IMAGE_GHOULMASK_HATS_BUTTON", "Hats" },
	{ "IMAGE_GHOULMASK_BACKDROPS_BUTTON", "Backdrop" },
	{ "IMAGE_GHOULMASK_FINISHED_BUTTON", "Done" },
	{ "IMAGE_GHOULMASK_MAINMENUBACK", "Main menu" },
	{ "IMAGE_GHOULMASK_BACK_BUTTON", "Back" },
	{ "IMAGE_GHOULMASK_VIEW_BUTTON", "All faces" },
	{ "IMAGE_GHOULMASK_NEWRIRIRA_BUTTON", "Make a new face" },
	{ "IMAGE_GHOULMASK_ACCEPT_BUTTON", "I agree" },
	{ "IMAGE_GHOULMASK_BEGIN_BUTTON", "Begin" },
};

// A tab or button with its word: the chosen tab (highlight) gold, the hovered one (over) lighter.
void DrawWordButton(const Cel& theCel)
{
	const char* aWord = "";
	for (const Word& aCandidate : kCategories)
		if (theCel.mName.starts_with(aCandidate.mPrefix))
			aWord = aCandidate.mWord;
	const bool isChosen = Has(theCel, "HIGHLIGHT");
	const bool isOver = Has(theCel, "_OVER");
	const uint32_t aWood = isChosen ? 0xD8A040u : isOver ? 0xA88050u : 0x7A5A34u;
	Slab(theCel.mCairo, 1, 1, theCel.mWidth - 2, theCel.mHeight - 2, aWood, isChosen || isOver);
	DrawWords(theCel.mCairo, aWord, theCel.mWidth / 2.0, theCel.mHeight / 2.0,
		{ std::min(theCel.mHeight * 0.6, 20.0), theCel.mWidth - 10.0, 0xFFF4D8u, 0x2A1A0Au, 1 });
}

// The previous and next arrows.
void DrawArrowButton(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const bool isNext = Has(theCel, "NEXT");
	cairo_new_path(aCr);
	cairo_move_to(aCr, isNext ? w * 0.15 : w * 0.85, h * 0.1);
	cairo_line_to(aCr, isNext ? w * 0.9 : w * 0.1, h * 0.5);
	cairo_line_to(aCr, isNext ? w * 0.15 : w * 0.85, h * 0.9);
	cairo_close_path(aCr);
	FillAndStroke(aCr, IsLit(theCel) ? 0xF0C040u : 0xC08A30u, kInk, 2);
}

// An item's cell: a framed square, gold when chosen; the none cell's sign goes over it.
void DrawItemCell(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const bool isChosen = Has(theCel, "HIGHLIGHT");
	FillRoundedRect(aCr, 5, 5, theCel.mWidth - 10, theCel.mHeight - 10, 6, isChosen ? 0xF0E0B0u : 0xD8D0C0u);
	StrokeRoundedRect(aCr, 5, 5, theCel.mWidth - 10, theCel.mHeight - 10, 6, isChosen ? 0xE8A820u : 0x6A5A48u,
		isChosen ? 4 : 2);
}

void DrawNoneSign(const Cel& theCel)
{
	const double cx = theCel.mWidth / 2.0;
	const double cy = theCel.mHeight / 2.0;
	StrokeArc(theCel.mCairo, cx, cy, 16, 0, 2 * M_PI, 0xC83020u, 4);
	Line(theCel.mCairo, cx - 11, cy + 11, cx + 11, cy - 11, 0xC83020u, 4);
}

// A swatch, white so the game's tint is its colour; the none swatch crossed.
void DrawSwatch(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 1, 1, theCel.mWidth - 2, theCel.mHeight - 2, 3, 0xFFFFFFu);
	if (Has(theCel, "NONE"))
		Line(aCr, 3, theCel.mHeight - 3, theCel.mWidth - 3, 3, 0x000000u, 2);
	if (Has(theCel, "HIGHLIGHT"))
		StrokeRoundedRect(aCr, 1, 1, theCel.mWidth - 2, theCel.mHeight - 2, 3, 0xFFFFFFu, 2);
}

// The blank head faces left, its face in the left half of the picture where the parts' table
// puts eyes, beard and hair; the skin picture is its fill (the game tints it), the head picture
// its lines and features with the skin left open.
void HeadPath(cairo_t* theCr)
{
	cairo_new_path(theCr);
	Ellipse(theCr, 42, 80, 40, 62);
	cairo_new_sub_path(theCr);
	cairo_rectangle(theCr, 40, 120, 46, 40);
}

void DrawHeadSkin(const Cel& theCel)
{
	HeadPath(theCel.mCairo);
	cairo_set_fill_rule(theCel.mCairo, CAIRO_FILL_RULE_WINDING);
	SetColor(theCel.mCairo, 0xE8E8E0u);
	cairo_fill(theCel.mCairo);
}

void DrawHeadLines(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillEllipse(aCr, 20, 64, 9, 10, 0xFFFFFFu);
	FillEllipse(aCr, 44, 62, 8, 9, 0xFFFFFFu);
	FillCircle(aCr, 18, 66, 3, kInk);
	FillCircle(aCr, 42, 64, 2.6, kInk);
	Line(aCr, 20, 104, 44, 100, kInk, 2.5);
	FillRoundedRect(aCr, 28, 101, 6, 6, 1, 0xFFFFFFu);
	FillEllipse(aCr, 70, 80, 6, 10, 0xD0D0C8u, 0.8);
	Ellipse(aCr, 42, 80, 40, 62);
	SetColor(aCr, kInk);
	cairo_set_line_width(aCr, 2.5);
	cairo_stroke(aCr);
	Line(aCr, 40, 140, 40, 160, kInk, 2.5);
	Line(aCr, 86, 120, 86, 160, kInk, 2.5);
}

// The backdrops a head stands on; the blank one is white for the game's tint.
void DrawBackdrop(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	if (Has(theCel, "BLANK"))
	{
		FillRoundedRect(aCr, 0, 0, w, h, 6, 0xFFFFFFu);
		return;
	}
	if (Has(theCel, "MENU_DOS"))
	{
		FillRoundedRect(aCr, 0, 0, w, h, 6, 0x101810u);
		for (int i = 0; i < 9; i++)
			DrawWords(aCr, i % 2 == 0 ? "> garden_" : "ready", w * 0.4, 14 + i * 22, { 14, w * 0.7, 0x40E040u, 0, 0, false });
		return;
	}
	if (Has(theCel, "ROOF"))
	{
		FillVertical(aCr, 0, 0, w, h * 0.5, 0x8ABCE0u, 0xD8E8F0u);
		FillVertical(aCr, 0, h * 0.5, w, h * 0.5, 0xA85A3Cu, 0x6A3020u);
		for (int i = 0; i < 5; i++)
			Line(aCr, 0, h * 0.5 + 10 + i * 20, w, h * 0.5 + 10 + i * 20, 0x5A2A18u, 2);
		return;
	}
	if (Has(theCel, "CRAZYZUZO"))
	{
		FillVertical(aCr, 0, 0, w, h, 0xF0A050u, 0x8A3A50u);
		FillRoundedRect(aCr, w * 0.1, h * 0.45, w * 0.5, h * 0.4, 4, 0x6A4A3Au);
		cairo_new_path(aCr);
		cairo_move_to(aCr, w * 0.05, h * 0.47);
		cairo_line_to(aCr, w * 0.35, h * 0.25);
		cairo_line_to(aCr, w * 0.65, h * 0.47);
		cairo_close_path(aCr);
		FillAndStroke(aCr, 0x4A2A20u, 0x2A1A10u, 1.5);
		FillVertical(aCr, 0, h * 0.85, w, h * 0.15, 0x3E7A34u, 0x24501Eu);
		return;
	}
	FillVertical(aCr, 0, 0, w, h * 0.6, 0x6FB7F0u, 0xCDE8F8u);
	FillVertical(aCr, 0, h * 0.6, w, h * 0.4, 0x6CBF48u, 0x3F8A2Cu);
	for (int i = 0; i < 5; i++)
		FillCircle(aCr, i * w / 4, h * 0.6, 16 + 8 * Noise(137, i, 0), 0x2E6A26u);
}

// Three framed faces side by side.
void DrawTriptych(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double aPanel = theCel.mWidth / 3.0;
	for (int i = 0; i < 3; i++)
	{
		FillRoundedRect(aCr, i * aPanel + 2, 2, aPanel - 4, theCel.mHeight - 4, 3, 0x7A5230u);
		FillEllipse(aCr, (i + 0.5) * aPanel, theCel.mHeight / 2.0, aPanel * 0.3, theCel.mHeight * 0.3, 0x8AA888u);
	}
}

// The terms dialog's upright track and thumb, and the arrow pointing at its tick box below left.
void DrawTermsTrack(const Cel& theCel)
{
	FillRoundedRect(theCel.mCairo, theCel.mWidth * 0.3, 1, theCel.mWidth * 0.4, theCel.mHeight - 2, 5, 0x2A2430u);
	StrokeRoundedRect(theCel.mCairo, theCel.mWidth * 0.3, 1, theCel.mWidth * 0.4, theCel.mHeight - 2, 5, 0x8A8498u, 1);
}

void DrawTermsThumb(const Cel& theCel)
{
	FillRoundedRect(theCel.mCairo, 2, 2, theCel.mWidth - 4, theCel.mHeight - 4, 5, 0xC8A050u);
	StrokeRoundedRect(theCel.mCairo, 2, 2, theCel.mWidth - 4, theCel.mHeight - 4, 5, 0x5A4010u, 2);
}

void DrawTermsArrow(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	cairo_new_path(aCr);
	cairo_move_to(aCr, 56, 6);
	cairo_line_to(aCr, 22, 40);
	cairo_line_to(aCr, 30, 48);
	cairo_line_to(aCr, 4, 56);
	cairo_line_to(aCr, 12, 30);
	cairo_line_to(aCr, 20, 38);
	cairo_line_to(aCr, 50, 2);
	cairo_close_path(aCr);
	FillAndStroke(aCr, 0xF0C020u, 0x8A5A10u, 2);
}

// ---- The parts ----

enum class Part
{
	Hair,
	FacialHair,
	Tidbits,
	Eyewear,
	Clothes,
	Accessory,
	Hats
};

struct PartKind
{
	const char* mPrefix;
	Part mPart;
};

constexpr PartKind kParts[] = {
	{ "IMAGE_GHOULMASK_HAIR_", Part::Hair },
	{ "IMAGE_GHOULMASK_FACIALHAIR_", Part::FacialHair },
	{ "IMAGE_GHOULMASK_TIDBITS_", Part::Tidbits },
	{ "IMAGE_GHOULMASK_EYEWEAR_", Part::Eyewear },
	{ "IMAGE_GHOULMASK_CLOTHES_", Part::Clothes },
	{ "IMAGE_GHOULMASK_ACCESSORY_", Part::Accessory },
	{ "IMAGE_GHOULMASK_HATS_", Part::Hats },
};

// Whether the game tints a part, by its picture's number (one more than its item).
bool IsTinted(Part thePart, int theNumber)
{
	switch (thePart)
	{
	case Part::Hair:
		return theNumber != 3;
	case Part::FacialHair:
		return true;
	case Part::Tidbits:
		return theNumber <= 3 || (theNumber >= 10 && theNumber <= 12);
	case Part::Eyewear:
		return theNumber <= 12;
	case Part::Clothes:
		return false;
	case Part::Accessory:
		return theNumber == 8 || theNumber == 10 || theNumber == 12 || theNumber == 13;
	case Part::Hats:
		return theNumber != 13;
	}
	return false;
}

bool HasMask(std::string_view theName)
{
	static const std::vector<std::string> kIds = SetImageIds();
	const std::string aMask = std::string(theName) + "_MASK";
	for (const std::string& anId : kIds)
		if (anId == aMask)
			return true;
	return false;
}

// Hair, by look: curls, spikes, a flat top, or a swept cap with a side lock.
void HairPartPath(cairo_t* theCr, int v)
{
	if (v == 0)
		for (int i = 0; i < 6; i++)
		{
			cairo_new_sub_path(theCr);
			cairo_arc(theCr, 10 + i * 8, 30 - 8 * std::sin(i * M_PI / 5), 9, 0, 2 * M_PI);
		}
	else if (v == 1)
	{
		cairo_move_to(theCr, 6, 42);
		for (int i = 0; i < 5; i++)
		{
			cairo_line_to(theCr, 10 + i * 10, 10 + 6 * (i % 2));
			cairo_line_to(theCr, 15 + i * 10, 34);
		}
		cairo_line_to(theCr, 56, 42);
		cairo_close_path(theCr);
	}
	else if (v == 2)
		RoundedRect(theCr, 8, 14, 44, 24, 10);
	else
	{
		Ellipse(theCr, 30, 30, 24, 14);
		cairo_new_sub_path(theCr);
		Ellipse(theCr, 12, 40, 8, 14);
	}
}

// Facial hair, by look: moustache halves, a full beard, a goatee, or sideburns with a moustache.
void FacialHairPartPath(cairo_t* theCr, int v)
{
	if (v == 0)
	{
		Ellipse(theCr, 20, 30, 12, 6);
		cairo_new_sub_path(theCr);
		Ellipse(theCr, 40, 30, 12, 6);
	}
	else if (v == 1)
	{
		cairo_arc(theCr, 30, 22, 24, 0, M_PI);
		cairo_close_path(theCr);
	}
	else if (v == 2)
	{
		cairo_move_to(theCr, 22, 24);
		cairo_line_to(theCr, 38, 24);
		cairo_line_to(theCr, 30, 50);
		cairo_close_path(theCr);
	}
	else
	{
		RoundedRect(theCr, 10, 16, 8, 28, 3);
		cairo_new_sub_path(theCr);
		RoundedRect(theCr, 42, 16, 8, 28, 3);
		cairo_new_sub_path(theCr);
		Ellipse(theCr, 30, 30, 14, 5);
	}
}

// Tidbits, by look: a bar, a row of dots, a cross, or a drop.
void TidbitsPartPath(cairo_t* theCr, int v)
{
	if (v == 0)
		RoundedRect(theCr, 14, 26, 32, 8, 3);
	else if (v == 1)
		for (int i = 0; i < 5; i++)
		{
			cairo_new_sub_path(theCr);
			cairo_arc(theCr, 18 + 6 * i, 28 + 4 * (i % 2), 2.5, 0, 2 * M_PI);
		}
	else if (v == 2)
	{
		RoundedRect(theCr, 14, 24, 32, 12, 3);
		cairo_new_sub_path(theCr);
		RoundedRect(theCr, 24, 14, 12, 32, 3);
	}
	else
	{
		cairo_move_to(theCr, 30, 14);
		cairo_curve_to(theCr, 44, 34, 40, 46, 30, 46);
		cairo_curve_to(theCr, 20, 46, 16, 34, 30, 14);
		cairo_close_path(theCr);
	}
}

// Eyewear, by look: round, square or large lenses, or a monocle.
void EyewearPartPath(cairo_t* theCr, int v)
{
	if (v == 3)
		Ellipse(theCr, 38, 30, 10, 10);
	else
		for (double cx : { 18.0, 42.0 })
		{
			cairo_new_sub_path(theCr);
			if (v == 1)
				cairo_rectangle(theCr, cx - 10, 22, 20, 16);
			else
				cairo_arc(theCr, cx, 30, v == 2 ? 11 : 9, 0, 2 * M_PI);
		}
}

// Clothes, by look: a tie, a bow tie, a collar band, or a shirt front.
void ClothesPartPath(cairo_t* theCr, int v)
{
	if (v == 0)
	{
		cairo_move_to(theCr, 26, 8);
		cairo_line_to(theCr, 34, 8);
		cairo_line_to(theCr, 38, 48);
		cairo_line_to(theCr, 30, 56);
		cairo_line_to(theCr, 22, 48);
		cairo_close_path(theCr);
	}
	else if (v == 1)
	{
		cairo_move_to(theCr, 8, 18);
		cairo_line_to(theCr, 30, 30);
		cairo_line_to(theCr, 8, 42);
		cairo_close_path(theCr);
		cairo_move_to(theCr, 52, 18);
		cairo_line_to(theCr, 30, 30);
		cairo_line_to(theCr, 52, 42);
		cairo_close_path(theCr);
	}
	else if (v == 2)
		RoundedRect(theCr, 4, 20, 52, 18, 8);
	else
	{
		cairo_move_to(theCr, 4, 10);
		cairo_line_to(theCr, 30, 34);
		cairo_line_to(theCr, 56, 10);
		cairo_line_to(theCr, 56, 56);
		cairo_line_to(theCr, 4, 56);
		cairo_close_path(theCr);
	}
}

// An accessory, by look: a flower, a star, a pendant on a stick, or a bar.
void AccessoryPartPath(cairo_t* theCr, int v)
{
	if (v == 0)
		for (int i = 0; i < 5; i++)
		{
			cairo_new_sub_path(theCr);
			cairo_arc(theCr, 30 + 9 * std::cos(i * 2 * M_PI / 5), 30 + 9 * std::sin(i * 2 * M_PI / 5), 7, 0,
				2 * M_PI);
		}
	else if (v == 1)
		StarPath(theCr, 30, 30, 18, 8);
	else if (v == 2)
	{
		cairo_arc(theCr, 30, 26, 14, 0, 2 * M_PI);
		cairo_new_sub_path(theCr);
		cairo_rectangle(theCr, 29, 40, 2, 18);
	}
	else
		RoundedRect(theCr, 10, 26, 40, 8, 4);
}

// A hat, by look: a top hat, a cap with its peak, a cone, or a crown.
void HatPartPath(cairo_t* theCr, int v)
{
	if (v == 0)
	{
		cairo_rectangle(theCr, 18, 8, 24, 34);
		cairo_new_sub_path(theCr);
		RoundedRect(theCr, 6, 40, 48, 8, 4);
	}
	else if (v == 1)
	{
		cairo_arc(theCr, 30, 40, 20, M_PI, 2 * M_PI);
		cairo_close_path(theCr);
		cairo_new_sub_path(theCr);
		RoundedRect(theCr, 28, 36, 30, 8, 4);
	}
	else if (v == 2)
	{
		cairo_move_to(theCr, 30, 4);
		cairo_line_to(theCr, 46, 48);
		cairo_line_to(theCr, 14, 48);
		cairo_close_path(theCr);
	}
	else
	{
		cairo_move_to(theCr, 10, 46);
		cairo_line_to(theCr, 10, 20);
		cairo_line_to(theCr, 20, 32);
		cairo_line_to(theCr, 30, 14);
		cairo_line_to(theCr, 40, 32);
		cairo_line_to(theCr, 50, 20);
		cairo_line_to(theCr, 50, 46);
		cairo_close_path(theCr);
	}
}

// The path of a part's filled shape in a 60 x 60 cel, by its kind and its look (0 to 3).
void BuildPartPath(cairo_t* theCr, Part thePart, int v)
{
	switch (thePart)
	{
	case Part::Hair:
		HairPartPath(theCr, v);
		break;
	case Part::FacialHair:
		FacialHairPartPath(theCr, v);
		break;
	case Part::Tidbits:
		TidbitsPartPath(theCr, v);
		break;
	case Part::Eyewear:
		EyewearPartPath(theCr, v);
		break;
	case Part::Clothes:
		ClothesPartPath(theCr, v);
		break;
	case Part::Accessory:
		AccessoryPartPath(theCr, v);
		break;
	case Part::Hats:
		HatPartPath(theCr, v);
		break;
	}
}

// A part's path: its look by its number, each round of four looks a little smaller and further
// right than the last, so that no two parts look alike.
void PartPath(cairo_t* theCr, Part thePart, int theNumber)
{
	const int aRound = std::max(0, theNumber - 1) / 4;
	cairo_save(theCr);
	cairo_translate(theCr, 30 + 2 * aRound, 30);
	cairo_scale(theCr, 1 - 0.07 * aRound, 1 - 0.07 * aRound);
	cairo_translate(theCr, -30, -30);
	cairo_new_path(theCr);
	BuildPartPath(theCr, thePart, theNumber % 4);
	// The path keeps its place when the transform is restored.
	cairo_restore(theCr);
}

// The own colour of a part the game does not tint, the same for each picture on every run.
uint32_t OwnColour(std::string_view theName)
{
	constexpr uint32_t kColours[] = { 0xC83A30u, 0x3A6AC8u, 0x3A9A3Au, 0xE8B020u, 0x7A4AA8u, 0x2A2A30u, 0xE07830u };
	return kColours[NameSeed(theName) % std::size(kColours)];
}

void DrawPart(const Cel& theCel)
{
	const PartKind* aKind = nullptr;
	for (const PartKind& aCandidate : kParts)
		if (theCel.mName.starts_with(aCandidate.mPrefix))
			aKind = &aCandidate;
	if (aKind == nullptr)
		return;
	std::string_view aRest = theCel.mName.substr(std::string_view(aKind->mPrefix).size());
	int aNumber = 0;
	std::from_chars(aRest.data(), aRest.data() + aRest.size(), aNumber);
	const bool isMask = aRest.ends_with("_MASK");
	cairo_t* aCr = theCel.mCairo;
	cairo_set_fill_rule(aCr, CAIRO_FILL_RULE_WINDING);
	PartPath(aCr, aKind->mPart, aNumber);
	if (isMask)
	{
		SetColor(aCr, 0xFFFFFFu);
		cairo_fill(aCr);
		return;
	}
	const bool isTinted = IsTinted(aKind->mPart, aNumber);
	if (!isTinted || !HasMask(theCel.mName))
	{
		const uint32_t aFill = isTinted ? kLight : OwnColour(theCel.mName);
		FillPathVertical(aCr, 0, 60, Shade(aFill, 1.1), Shade(aFill, 0.8));
	}
	SetColor(aCr, kInk);
	cairo_set_line_width(aCr, 2);
	cairo_stroke(aCr);
	// Dark lenses on the shades.
	if (aKind->mPart == Part::Eyewear && aNumber % 4 == 2 && !isTinted)
	{
		PartPath(aCr, aKind->mPart, aNumber);
		SetColor(aCr, 0x101018u, 0.8);
		cairo_fill(aCr);
	}
}

// The head a zombie wears with a made face, in the parts its animation shows: the head with its
// eyes, its back, a few hairs and the jaw in the zombie's grey-green; and one picture per kind of
// item (every hat track shows the same hat picture, tinted by the item's colour), drawn light
// from the kind's first shape so that the tint shows, and the outline shared by every item's
// line track, only dark lines.
struct HeadPart
{
	const char* mSuffix;
	Part mPart;
};

constexpr HeadPart kHeadItems[] = {
	{ "_HATS", Part::Hats },
	{ "_EYEWEAR", Part::Eyewear },
	{ "_FACIALHAIR", Part::FacialHair },
	{ "_HAIR", Part::Hair },
	{ "_ACCESSORIES", Part::Accessory },
	{ "_TIDBITS", Part::Tidbits },
};

constexpr uint32_t kZombieSkin = 0x8AA888u;

// The part shapes are made for 60 x 60 cels: scaled to fill theCel, kept round.
void ScaleToCel(cairo_t* theCr, const Cel& theCel)
{
	const double aScale = std::min(theCel.mWidth, theCel.mHeight) / 60.0;
	cairo_translate(theCr, (theCel.mWidth - 60 * aScale) / 2, (theCel.mHeight - 60 * aScale) / 2);
	cairo_scale(theCr, aScale, aScale);
}

void DrawHeadItem(const Cel& theCel, Part thePart)
{
	cairo_t* aCr = theCel.mCairo;
	cairo_save(aCr);
	ScaleToCel(aCr, theCel);
	cairo_set_fill_rule(aCr, CAIRO_FILL_RULE_WINDING);
	PartPath(aCr, thePart, 0);
	cairo_restore(aCr);
	FillPathVertical(aCr, 0, theCel.mHeight, Shade(kLight, 1.05), Shade(kLight, 0.85));
	SetColor(aCr, kInk);
	cairo_set_line_width(aCr, 1.5);
	cairo_stroke(aCr);
}

void DrawWornHeadPart(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const double r = std::min(w, h) / 2 - 2;
	if (theCel.mName.ends_with("_LINE"))
	{
		Ellipse(aCr, w / 2, h / 2, w / 2 - 2, h / 2 - 2);
		SetColor(aCr, kInk);
		cairo_set_line_width(aCr, 2);
		cairo_stroke(aCr);
		return;
	}
	for (const HeadPart& anItem : kHeadItems)
		if (theCel.mName.ends_with(anItem.mSuffix) && !Has(theCel, "ANIM_HAIR"))
		{
			DrawHeadItem(theCel, anItem.mPart);
			return;
		}
	if (Has(theCel, "ANIM_HEAD1"))
		ZombieHead(aCr, w / 2, h / 2, r);
	else if (Has(theCel, "ANIM_HEAD2"))
		Ball(aCr, w / 2, h / 2, r, Shade(kZombieSkin, 0.92));
	else if (Has(theCel, "ANIM_HAIR"))
		for (int i = 0; i < 4; i++)
			Line(aCr, w * (0.25 + 0.16 * i), h * 0.85, w * (0.2 + 0.2 * i), h * 0.15, 0x3A3028u, 2.5);
	else if (Has(theCel, "JAW"))
	{
		RoundedRect(aCr, 2, h * 0.3, w - 4, h * 0.6, w * 0.3);
		FillAndStroke(aCr, kZombieSkin, 0x4A5A48u, 1.5);
		for (int i = 0; i < 3; i++)
			FillRoundedRect(aCr, w * (0.2 + 0.22 * i), h * 0.32, w * 0.16, h * 0.14, 1, 0xF4F0DCu);
	}
}

constexpr Recipe kRecipes[] = {
	{ "IMAGE_REANIM_GHOULMASK_RIRIRA_HEAD_*", DrawWornHeadPart },
	{ "IMAGE_GHOULMASK_MAIN_BG", DrawMainBack },
	{ "IMAGE_GHOULMASK_WIDGET_BG", DrawWidgetBack },
	{ "IMAGE_GHOULMASK_WIDGET_INNER_BG", DrawLeafOrnament },
	{ "IMAGE_GHOULMASK_DISPLAY_WINDOW", DrawFlowerOrnament },
	{ "IMAGE_GHOULMASK_COLORS_BG*", DrawColoursBack },
	{ "IMAGE_GHOULMASK_SKIN_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_HAIR_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_FACIAL_HAIR_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_TIDBITS_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_EYEWEAR_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_CLOTHES_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_ACCESSORY_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_HATS_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_BACKDROPS_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_FINISHED_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_MAINMENUBACK_HIGHLIGHT", DrawWordButton },
	{ "IMAGE_GHOULMASK_BACK_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_VIEW_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_NEWRIRIRA_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_ACCEPT_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_BEGIN_BUTTON*", DrawWordButton },
	{ "IMAGE_GHOULMASK_PREV_BUTTON*", DrawArrowButton },
	{ "IMAGE_GHOULMASK_NEXT_BUTTON*", DrawArrowButton },
	{ "IMAGE_GHOULMASK_ACCESSORY_BG", DrawItemCell },
	{ "IMAGE_GHOULMASK_ACCESSORY_BG_HIGHLIGHT", DrawItemCell },
	{ "IMAGE_GHOULMASK_ACCESSORY_BG_NONE", DrawNoneSign },
	{ "IMAGE_GHOULMASK_COLORPICKER*", DrawSwatch },
	{ "IMAGE_GHOULMASK_RIRIRA_BLANK", DrawHeadLines },
	{ "IMAGE_GHOULMASK_RIRIRA_BLANK_SKIN", DrawHeadSkin },
	{ "IMAGE_GHOULMASK_BACKGROUND_*", DrawBackdrop },
	{ "IMAGE_GHOULMASK_TRIPTYCH", DrawTriptych },
	{ "IMAGE_GHOULMASK_TOS_SLIDER", DrawTermsTrack },
	{ "IMAGE_GHOULMASK_TOS_SLIDER_THUMB", DrawTermsThumb },
	{ "IMAGE_GHOULMASK_TOS_ARROW", DrawTermsArrow },
	{ "IMAGE_GHOULMASK_HAIR_*", DrawPart },
	{ "IMAGE_GHOULMASK_FACIALHAIR_*", DrawPart },
	{ "IMAGE_GHOULMASK_TIDBITS_*", DrawPart },
	{ "IMAGE_GHOULMASK_EYEWEAR_*", DrawPart },
	{ "IMAGE_GHOULMASK_CLOTHES_*", DrawPart },
	{ "IMAGE_GHOULMASK_ACCESSORY_*", DrawPart },
	{ "IMAGE_GHOULMASK_HATS_*", DrawPart },
};

} // namespace

std::span<const Recipe> AvatarRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
