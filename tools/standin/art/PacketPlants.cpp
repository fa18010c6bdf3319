// The recipes of the plants drawn in advance for seed packets: thirteen plants the packets show
// as one cel each of a 50 x 70 picture laid over the packet, in the game's order (potato mine,
// chomper, hypno-shroom, tall-nut, blover, pumpkin, twin sunflower, cob cannon, cabbage-pult,
// kernel-pult, melon-pult, winter melon, spikerock). Each plant stays inside the packet's window
// (x 6 to 44, y 6 to 48), so the card's rim and the cost strip under it show.
#include "tools/standin/art/ArtCanvas.h"

#include <cmath>

namespace TarvonStandIn::Art
{

namespace
{

constexpr double kCx = 25;
constexpr uint32_t kLeaf = 0x4CA040u;
constexpr uint32_t kInk = 0x1E2A14u;

void Leaves(cairo_t* theCr, double theY)
{
	FillEllipse(theCr, kCx - 9, theY, 8, 3.5, kLeaf);
	FillEllipse(theCr, kCx + 9, theY, 8, 3.5, kLeaf);
}

void Eyes(cairo_t* theCr, double theY, double theGap)
{
	FillCircle(theCr, kCx - theGap, theY, 2, 0x000000u);
	FillCircle(theCr, kCx + theGap, theY, 2, 0x000000u);
}

void Melon(cairo_t* theCr, uint32_t theRgb)
{
	Line(theCr, kCx, 44, kCx, 30, 0x3E7A28u, 3);
	Line(theCr, kCx, 30, kCx - 10, 20, 0x3E7A28u, 2);
	Ball(theCr, kCx - 8, 18, 9, theRgb);
	Leaves(theCr, 42);
}

void Flower(cairo_t* theCr, double theCx, double theCy, double theR)
{
	for (int i = 0; i < 8; i++)
		FillCircle(theCr, theCx + theR * std::cos(i * M_PI / 4), theCy + theR * std::sin(i * M_PI / 4), theR * 0.45,
			0xF8D030u);
	FillCircle(theCr, theCx, theCy, theR * 0.7, 0xA86A20u);
}

void DrawPlant(cairo_t* aCr, int theCel)
{
	switch (theCel)
	{
	case 0: // potato mine
		FillEllipse(aCr, kCx, 36, 13, 10, 0xB88A4Au);
		Line(aCr, kCx, 26, kCx, 16, 0x6A6A70u, 2);
		FillCircle(aCr, kCx, 14, 3.5, 0xE03020u);
		Eyes(aCr, 35, 5);
		break;
	case 1: // chomper
		Line(aCr, kCx, 46, kCx, 30, 0x3E7A28u, 3);
		Ellipse(aCr, kCx, 22, 15, 13);
		FillAndStroke(aCr, 0x8A3AA8u, kInk, 1.2);
		FillEllipse(aCr, kCx + 6, 24, 8, 4, 0x5A1A6Au);
		for (int i = 0; i < 3; i++)
			FillCircle(aCr, kCx + 1 + i * 4, 21, 1.3, 0xFFFFFFu);
		Leaves(aCr, 43);
		break;
	case 2: // hypno-shroom
		FillRoundedRect(aCr, kCx - 5, 28, 10, 16, 3, 0xF0E8D8u);
		Ellipse(aCr, kCx, 24, 16, 11);
		FillAndStroke(aCr, 0xD05AA8u, kInk, 1.2);
		StrokeArc(aCr, kCx, 23, 6, 0, 1.6 * M_PI, 0x4A2A8Au, 2);
		break;
	case 3: // tall-nut
		RoundedRect(aCr, kCx - 11, 8, 22, 38, 10);
		FillAndStroke(aCr, 0xB07A3Au, kInk, 1.2);
		Eyes(aCr, 20, 5);
		break;
	case 4: // blover
		for (int i = 0; i < 4; i++)
			FillCircle(aCr, kCx + 7 * std::cos(i * M_PI / 2), 22 + 7 * std::sin(i * M_PI / 2), 6, 0x5CC040u);
		Line(aCr, kCx, 30, kCx, 46, 0x3E7A28u, 2);
		break;
	case 5: // pumpkin
		for (const double dx : { -8.0, 8.0, 0.0 })
			FillEllipse(aCr, kCx + dx, 32, 9, 12, dx == 0.0 ? 0xF08A20u : 0xD8701Au);
		Line(aCr, kCx, 20, kCx + 3, 14, 0x3E7A28u, 2.5);
		break;
	case 6: // twin sunflower
		Line(aCr, kCx, 46, kCx, 30, 0x3E7A28u, 2.5);
		Flower(aCr, kCx - 9, 20, 7);
		Flower(aCr, kCx + 9, 20, 7);
		break;
	case 7: // cob cannon
		FillRoundedRect(aCr, 8, 34, 34, 10, 3, 0x4CA040u);
		for (const double x : { 16.0, 32.0 })
		{
			FillEllipse(aCr, x, 24, 6, 12, 0xF0D040u);
			FillEllipse(aCr, x, 30, 6.5, 6, 0x5CB040u);
		}
		break;
	case 8: // cabbage-pult
		Line(aCr, kCx, 44, kCx, 30, 0x3E7A28u, 3);
		Ball(aCr, kCx - 7, 18, 9, 0x8AD060u);
		Leaves(aCr, 42);
		break;
	case 9: // kernel-pult
		Line(aCr, kCx, 44, kCx, 30, 0x3E7A28u, 3);
		FillEllipse(aCr, kCx - 7, 18, 7, 9, 0xF0D040u);
		Leaves(aCr, 42);
		break;
	case 10: // melon-pult
		Melon(aCr, 0x5CA040u);
		break;
	case 11: // winter melon
		Melon(aCr, 0x7AB8D8u);
		break;
	default: // spikerock
		cairo_new_path(aCr);
		cairo_move_to(aCr, 8, 44);
		for (int i = 0; i < 4; i++)
		{
			cairo_line_to(aCr, 12 + i * 8, 22 + 6 * (i % 2));
			cairo_line_to(aCr, 16 + i * 8, 44);
		}
		cairo_close_path(aCr);
		FillAndStroke(aCr, 0x7A7A84u, 0x2A2A30u, 1.2);
		break;
	}
}

void DrawPacketPlant(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	cairo_rectangle(aCr, 6, 6, 38, 42);
	cairo_clip(aCr);
	DrawPlant(aCr, theCel.mIndex);
}

constexpr Recipe kRecipes[] = {
	{ "IMAGE_PACKET_PLANTS", DrawPacketPlant },
};

} // namespace

std::span<const Recipe> PacketPlantRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
