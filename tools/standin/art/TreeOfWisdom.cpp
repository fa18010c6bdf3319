// The recipes of the tree of wisdom's own pictures: the small backdrop picture of its garden, the
// clouds its six cloud animations drift across the sky from the top left, and the bag of tree
// food the player feeds it from. The tree itself, its grass and its leaves are figure parts.
#include "tools/standin/art/ScreenKit.h"

#include <algorithm>
#include <cmath>

namespace TarvonStandIn::Art
{

namespace
{

// The tree's garden: sky over a hill of grass, a trunk and a round crown on it.
void DrawGardenBack(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	FillVertical(aCr, 0, 0, w, h, 0x7AC0F0u, 0xD8ECF8u);
	FillEllipse(aCr, w / 2, h * 1.05, w * 0.8, h * 0.35, 0x5CAE40u);
	FillRoundedRect(aCr, w * 0.45, h * 0.4, w * 0.1, h * 0.35, 2, 0x7A5230u);
	FillCircle(aCr, w / 2, h * 0.35, std::min(w, h) * 0.25, 0x3E8A30u);
}

// A cloud filling its cel: overlapping white puffs over a flat, slightly grey base.
void DrawCloud(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const double r = std::min(w, h) * 0.28;
	FillEllipse(aCr, w / 2, h * 0.62, w / 2 - 1, h * 0.2, 0xE0E6F0u, 0.95);
	FillCircle(aCr, w * 0.32, h * 0.55, r, 0xFFFFFFu, 0.95);
	FillCircle(aCr, w * 0.58, h * 0.45, r * 1.2, 0xFFFFFFu, 0.95);
	FillCircle(aCr, w * 0.72, h * 0.6, r * 0.9, 0xF8FAFFu, 0.95);
}

// The bag of tree food: a brown sack tied at the neck with a green leaf printed on it.
void DrawFoodBag(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	cairo_new_path(aCr);
	cairo_move_to(aCr, w * 0.3, h * 0.22);
	cairo_curve_to(aCr, w * 0.05, h * 0.4, w * 0.05, h * 0.95, w * 0.3, h * 0.95);
	cairo_line_to(aCr, w * 0.7, h * 0.95);
	cairo_curve_to(aCr, w * 0.95, h * 0.95, w * 0.95, h * 0.4, w * 0.7, h * 0.22);
	cairo_close_path(aCr);
	FillAndStroke(aCr, 0xB88A50u, 0x5A3A1Au, 1.5);
	FillEllipse(aCr, w / 2, h * 0.16, w * 0.14, h * 0.12, 0xB88A50u);
	Line(aCr, w * 0.32, h * 0.26, w * 0.68, h * 0.26, 0x5A3A1Au, 2);
	FillEllipse(aCr, w / 2, h * 0.62, w * 0.12, h * 0.2, 0x4CA040u);
	Line(aCr, w / 2, h * 0.45, w / 2, h * 0.8, 0x2E6A24u, 1);
}

constexpr Recipe kRecipes[] = {
	{ "IMAGE_REANIM_TREE_BG", DrawGardenBack },
	{ "IMAGE_REANIM_TREEOFWISDOMCLOUDS_CLOUDS", DrawCloud },
	{ "IMAGE_REANIM_TREEFOOD_BAG", DrawFoodBag },
};

} // namespace

std::span<const Recipe> TreeOfWisdomRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
