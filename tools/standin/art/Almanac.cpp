// The recipes of the almanac: its index, plants and zombies pages, the two cards with the window
// the chosen plant or zombie stands in, the grounds they stand on, the zombie grid's cells and the
// parchment buttons at the pages' foot. The game writes every title, name and description; the
// pages give each a dark band or a light sheet so that the text in its colour reads. The cards
// are drawn after the ground and the figure, so each leaves its window open.
#include "tools/standin/art/Fonts.h"
#include "tools/standin/art/ScreenKit.h"

#include <cmath>

namespace TarvonStandIn::Art
{

namespace
{

constexpr uint32_t kCover = 0x3A5A2Au;
constexpr uint32_t kCoverDark = 0x22381Au;
constexpr uint32_t kWood = 0x7A5230u;

// The book's cover round the pages, with a dark band for the page's title.
void BookCover(cairo_t* theCr, double theTitleY)
{
	FillVertical(theCr, 0, 0, 800, 600, kCover, kCoverDark);
	for (int i = 0; i < 40; i++)
		FillCircle(theCr, Noise(71, i, 0) * 800, Noise(71, i, 1) * 600, 10 + 20 * Noise(71, i, 2), 0x000000u, 0.06);
	FillRoundedRect(theCr, 200, theTitleY - 26, 400, 48, 12, 0x1A2612u, 0.85);
	StrokeRoundedRect(theCr, 200, theTitleY - 26, 400, 48, 12, 0xB89040u, 2);
}

// A patch of lawn for a figure to stand on, seen from a little above.
void LawnPatch(cairo_t* theCr, double theCx, double theCy, double theRx, double theRy)
{
	FillEllipse(theCr, theCx, theCy + 4, theRx + 4, theRy + 3, 0x4A3018u);
	FillEllipse(theCr, theCx, theCy, theRx, theRy, 0x5CAA3Cu);
	FillEllipse(theCr, theCx - theRx * 0.2, theCy - theRy * 0.3, theRx * 0.6, theRy * 0.4, 0x7CC450u, 0.6);
}

// The index: two pages, a plant's patch on the left above its button, a zombie's on the right.
void DrawIndexBack(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	BookCover(aCr, 58);
	Parchment(aCr, 40, 100, 350, 460, 10, 3);
	Parchment(aCr, 410, 100, 350, 460, 10, 4);
	Line(aCr, 400, 100, 400, 560, 0x1A2612u, 6);
	LawnPatch(aCr, 207, 325, 80, 22);
	LawnPatch(aCr, 600, 325, 90, 24);
	DrawWords(aCr, "Plants", 215, 150, { 26, 200, 0x3A6A24u });
	DrawWords(aCr, "Zombies", 600, 150, { 26, 200, 0x5A4A6Au });
	for (int i = 0; i < 3; i++)
	{
		Line(aCr, 80, 440 + i * 28, 350, 440 + i * 28, 0xC8B488u, 1.5);
		Line(aCr, 450, 440 + i * 28, 720, 440 + i * 28, 0xC8B488u, 1.5);
	}
}

// The plants page: a sheet behind the packet grid and the card's place on the right.
void DrawPlantBack(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	BookCover(aCr, 44);
	FillRoundedRect(aCr, 14, 82, 440, 478, 10, 0x6A4A2Au);
	FillRoundedRect(aCr, 20, 88, 428, 466, 8, 0xE8D8B0u);
	for (int aRow = 0; aRow < 6; aRow++)
		for (int aCol = 0; aCol < 8; aCol++)
			FillRoundedRect(aCr, 25 + 52 * aCol, 91 + 78 * aRow, 52, 72, 4, 0xD4C090u);
}

// The zombies page: a sheet behind the grid of cells.
void DrawRiriraBack(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	BookCover(aCr, 50);
	FillRoundedRect(aCr, 12, 78, 436, 490, 10, 0x4A4A3Au);
	FillRoundedRect(aCr, 18, 84, 424, 478, 8, 0xC8C4B0u);
}

struct CardLayout
{
	// The window the ground and the figure show through, the name plate below it (from mPlateY,
	// mPlateH high) and the top of the sheet the description is written on.
	double mWindowX, mWindowY, mWindowW, mWindowH;
	double mPlateY, mPlateH, mSheetY;
	uint32_t mPlate;
	bool mCostPlate;
};

// A card: a wooden frame, the window left open, the name plate and the sheet for the text.
void DrawCard(const Cel& theCel, const CardLayout& theLayout)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	cairo_set_fill_rule(aCr, CAIRO_FILL_RULE_EVEN_ODD);
	RoundedRect(aCr, 2, 2, w - 4, h - 4, 12);
	cairo_rectangle(aCr, theLayout.mWindowX + theLayout.mWindowW, theLayout.mWindowY, -theLayout.mWindowW,
		theLayout.mWindowH);
	FillPathVertical(aCr, 0, h, Shade(kWood, 1.2), Shade(kWood, 0.8));
	cairo_new_path(aCr);
	StrokeRoundedRect(aCr, 2, 2, w - 4, h - 4, 12, 0x3A2410u, 3);
	StrokeRoundedRect(aCr, theLayout.mWindowX - 1, theLayout.mWindowY - 1, theLayout.mWindowW + 2,
		theLayout.mWindowH + 2, 2, 0x3A2410u, 3);
	FillRoundedRect(aCr, 20, theLayout.mPlateY, w - 40, theLayout.mPlateH, 8, theLayout.mPlate);
	StrokeRoundedRect(aCr, 20, theLayout.mPlateY, w - 40, theLayout.mPlateH, 8, 0x1A120Au, 2);
	Parchment(aCr, 16, theLayout.mSheetY, w - 32, h - theLayout.mSheetY - 16, 8, NameSeed(theCel.mName));
	// The plant card's cost is written in white at its foot's left (from (26, 434)).
	if (theLayout.mCostPlate)
		FillRoundedRect(aCr, 20, 428, 140, 26, 6, 0x5A3A1Cu);
}

// The plant card lies at (459, 86): the ground shows from (521, 107), the name is written on
// the baseline y 288, the description from y 309 and the cost in white from (485, 520). The
// plate holds the name's letters (y 267 to 294) and the sheet's edge starts 8 pixels above the
// description's first line.
void DrawPlantCard(const Cel& theCel)
{
	DrawCard(theCel, { 62, 21, 192, 160, 181, 27, 215, 0x5A3A1Cu, true });
}

// The zombie card lies at (455, 78): the ground shows from (518, 110), the name is written on
// the baseline y 362 (light, on a dark plate from y 339 to 365) and the description from y 377
// (the ice machine's from y 372), its sheet's edge from y 365, above both.
void DrawRiriraCard(const Cel& theCel)
{
	DrawCard(theCel, { 63, 32, 196, 230, 261, 26, 287, 0x2E3A34u, false });
}

struct Ground
{
	const char* mWord;
	uint32_t mSkyTop, mSkyBottom, mLawnTop, mLawnBottom;
};

constexpr Ground kGrounds[] = {
	{ "GROUNDDAY", 0x7EC0F0u, 0xCDE8F8u, 0x6CBF48u, 0x3F8A2Cu },
	{ "GROUNDNIGHTPOOL", 0x1A2450u, 0x3A4A7Au, 0x2E5A3Au, 0x1E3A28u },
	{ "GROUNDNIGHT", 0x1A2450u, 0x3A4A7Au, 0x2E5A3Au, 0x1E3A28u },
	{ "GROUNDPOOL", 0x7EC0F0u, 0xCDE8F8u, 0x6CBF48u, 0x3F8A2Cu },
	{ "GROUNDROOF", 0x8ABCE0u, 0xD8E8F0u, 0xA85A3Cu, 0x6A3020u },
	{ "GROUNDICE", 0x9AC8F0u, 0xE0F0FAu, 0x6CBF48u, 0x3F8A2Cu },
};

// A figure's ground: sky above, the lawn (or roof) from a third of the way down, where plants
// stand from about 100 pixels and zombies from about 190.
void DrawGround(const Cel& theCel)
{
	const Ground* aGround = &kGrounds[0];
	for (const Ground& aCandidate : kGrounds)
		if (Has(theCel, aCandidate.mWord))
		{
			aGround = &aCandidate;
			break;
		}
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const double aHorizon = 70;
	FillVertical(aCr, 0, 0, w, aHorizon, aGround->mSkyTop, aGround->mSkyBottom);
	if (Has(theCel, "NIGHT"))
		FillCircle(aCr, w * 0.8, 24, 12, 0xF0F0D0u);
	else
		for (int i = 0; i < 3; i++)
			FillEllipse(aCr, w * (0.2 + 0.3 * i), 22 + 8 * i, 22, 8, 0xFFFFFFu, 0.8);
	FillVertical(aCr, 0, aHorizon, w, h - aHorizon, aGround->mLawnTop, aGround->mLawnBottom);
	if (Has(theCel, "ROOF"))
		for (int i = 0; i < 8; i++)
			Line(aCr, 0, aHorizon + 12 + i * 22, w, aHorizon + 12 + i * 22, Shade(aGround->mLawnTop, 0.7), 2);
	else
		for (int i = 0; i < 40; i++)
		{
			const double x = Noise(NameSeed(theCel.mName), i, 0) * w;
			const double y = aHorizon + 6 + Noise(NameSeed(theCel.mName), i, 1) * (h - aHorizon - 10);
			Line(aCr, x, y, x + 2, y - 6, Shade(aGround->mLawnTop, 1.2), 1.5);
		}
	if (Has(theCel, "POOL"))
	{
		FillVertical(aCr, 0, 80, w, 60, 0x3A8ACAu, 0x2A6AAAu);
		Line(aCr, 0, 80, w, 80, 0xE0E8F0u, 3);
	}
	if (Has(theCel, "ICE"))
	{
		FillVertical(aCr, 0, 170, w, 50, 0xE8F4FCu, 0xB8D8F0u);
		Line(aCr, 10, 190, w - 30, 196, 0xFFFFFFu, 2, 0.8);
	}
}

// A zombie's cell: a small garden behind the portrait, the frame over it, and the blank of a
// zombie not met yet.
void DrawCellBack(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillVertical(aCr, 2, 2, 72, 40, 0xA8D0F0u, 0xDCEAF4u);
	FillVertical(aCr, 2, 42, 72, 32, 0x6CBF48u, 0x4A9A34u);
}

void DrawCellFrame(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	RoundedRect(aCr, 0, 0, w, h, 6);
	cairo_rectangle(aCr, w - 3, 3, -(w - 6), h - 6);
	cairo_set_fill_rule(aCr, CAIRO_FILL_RULE_EVEN_ODD);
	FillPathVertical(aCr, 0, h, 0xA07A4Au, 0x5A3A1Cu);
	cairo_new_path(aCr);
	StrokeRoundedRect(aCr, 0.5, 0.5, w - 1, h - 1, 6, 0x2A1A0Au, 1);
}

void DrawCellBlank(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 0, 0, theCel.mWidth, theCel.mHeight, 6, 0x6A5A48u);
	FillRoundedRect(aCr, 4, 4, theCel.mWidth - 8, theCel.mHeight - 8, 4, 0x8A7A64u);
	DrawWords(aCr, "?", theCel.mWidth / 2.0, theCel.mHeight / 2.0, { 40, 40, 0x5A4A38u });
}

// The parchment buttons at the foot of the pages; the game writes their labels in dark blue.
void DrawFootButton(const Cel& theCel)
{
	Slab(theCel.mCairo, 1, 1, theCel.mWidth - 2, theCel.mHeight - 2, 0xE0CC98u, IsLit(theCel));
}

// The Imitater's packet, 34 x 46 at the cel's top left where the game tests clicks on it.
void DrawImitaterPacket(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 1, 1, 32, 44, 3, 0xE8E4D8u);
	StrokeRoundedRect(aCr, 1, 1, 32, 44, 3, 0x5A5448u, 2);
	FillRoundedRect(aCr, 4, 4, 26, 26, 2, 0xB8B4A8u);
	Ball(aCr, 17, 18, 8, 0xD8D8D0u);
	FillCircle(aCr, 14, 16, 1.6, 0x202020u);
	FillCircle(aCr, 20, 16, 1.6, 0x202020u);
	Line(aCr, 8, 38, 26, 38, 0x5A5448u, 2);
}

constexpr Recipe kRecipes[] = {
	{ "IMAGE_ALMANAC_INDEXBACK", DrawIndexBack },
	{ "IMAGE_ALMANAC_PLANTBACK", DrawPlantBack },
	{ "IMAGE_ALMANAC_RIRIRABACK", DrawRiriraBack },
	{ "IMAGE_ALMANAC_PLANTCARD", DrawPlantCard },
	{ "IMAGE_ALMANAC_RIRIRACARD", DrawRiriraCard },
	{ "IMAGE_ALMANAC_GROUND*", DrawGround },
	{ "IMAGE_ALMANAC_RIRIRAWINDOW", DrawCellBack },
	{ "IMAGE_ALMANAC_RIRIRAWINDOW2", DrawCellFrame },
	{ "IMAGE_ALMANAC_RIRIRABLANK", DrawCellBlank },
	{ "IMAGE_ALMANAC_CLOSEBUTTON*", DrawFootButton },
	{ "IMAGE_ALMANAC_INDEXBUTTON*", DrawFootButton },
	{ "IMAGE_ALMANAC_IMITATER", DrawImitaterPacket },
};

} // namespace

std::span<const Recipe> AlmanacRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
