// The plants' part pictures. Each kind has its own colours and one feature its name gives it: a
// snout for the pea shooters (two on the repeater, pale blue on the frozen one), a ring of petals
// for the sun makers, a tall shell for the nuts, twin fruit for the cherry bomb, jaws for the
// chomper, a cap for the mushrooms, and so on. A stem picture is the stem with its leaves at the
// foot; a head is the kind's head; a plant with one picture draws the whole plant in it.
#include "tools/standin/art/ArtCanvas.h"
#include "tools/standin/art/FiguresKit.h"

#include <algorithm>
#include <cmath>

namespace TarvonStandIn::Art
{

namespace
{

using RT = ReanimationType;

// The value picks the drawing: DrawStemmedFeature, DrawRoundFeature and DrawGroundFeature each
// take a share of these, and each value has its case in exactly one of them. A new value needs a
// case in one of the three, or all three return false and the plant's cel gets no body.
enum class Feature
{
	Snout,
	Petals,
	Nut,
	Cherry,
	Jaws,
	Cap,
	Pad,
	Spikes,
	Mine,
	Squash,
	Pepper,
	Pumpkin,
	Lantern,
	Log,
	Star,
	Pot,
	Cactus,
	Clover,
	Kelp,
	Magnet,
	Pult,
	Bean,
	Umbrella,
	Cattail,
	Cob,
	Bulb,
	Leaf,
	Grave
};

// One row of the table below. The look is chosen by type alone; which picture of the plant is
// wanted comes separately, in the FigurePart.
struct PlantLook
{
	RT mType;
	uint32_t mBody;
	// The second colour, whose use depends on the feature: teeth for the jaws, stalk and spots for
	// a mushroom, the outline of a nut, the spines of the cactus, the basket of a pult.
	uint32_t mAccent;
	Feature mFeature;
	// How many of the feature: snouts, fruit, petal rings.
	int mCount;
};

// DrawPlantPart finds its row here by type. The count is read for snouts, petal rings, mushroom
// spots, nut wrinkles and the fruit of a pult; the other drawings have fixed numbers of pieces. A
// gatling pea's 4 is a special value that Snouts turns into one drum of barrels.
constexpr PlantLook kLooks[] = {
	{ RT::PeaShooterSingle, 0x5CC23Cu, 0x2F7A1Eu, Feature::Snout, 1 },
	{ RT::PeaShooter, 0x2A7A1Au, 0x123E0Au, Feature::Snout, 2 },
	{ RT::SnowPea, 0x9FD8F2u, 0x3D86B8u, Feature::Snout, 1 },
	{ RT::GatlingPea, 0x3A6A4Au, 0x4A3A1Au, Feature::Snout, 4 },
	{ RT::FirePea, 0xE0602Au, 0x8A2A10u, Feature::Snout, 1 },
	{ RT::ThreePeater, 0x66C84Au, 0x2F7A1Eu, Feature::Snout, 1 },
	{ RT::SplitPea, 0x78C850u, 0x2F7A1Eu, Feature::Snout, 1 },
	{ RT::SunFlower, 0xF6C21Eu, 0x8A5A1Au, Feature::Petals, 1 },
	{ RT::TwinSunflower, 0xF6D23Eu, 0x9A4A10u, Feature::Petals, 2 },
	{ RT::Marigold, 0xF08A1Eu, 0xF6E05Au, Feature::Petals, 2 },
	{ RT::Wallnut, 0xB07A3Au, 0x6A4418u, Feature::Nut, 1 },
	{ RT::Tallnut, 0x9A6A32u, 0x5A3A14u, Feature::Nut, 2 },
	{ RT::CherryBomb, 0xD8202Au, 0x3A7A1Eu, Feature::Cherry, 2 },
	{ RT::Chomper, 0x8A3AB8u, 0xF2F2F2u, Feature::Jaws, 1 },
	{ RT::Puffshroom, 0xB88AD8u, 0xF0E6F8u, Feature::Cap, 1 },
	{ RT::SunShroom, 0xF2C84Au, 0xF8F0C0u, Feature::Cap, 1 },
	{ RT::Fumeshroom, 0x8A5AB8u, 0xE8D8F0u, Feature::Cap, 2 },
	{ RT::Hypnoshroom, 0xE04AA8u, 0x5AD8E0u, Feature::Cap, 3 },
	{ RT::ScaredyShroom, 0xC8A8E8u, 0xFFFFFFu, Feature::Cap, 1 },
	{ RT::IceShroom, 0x7AC8F0u, 0xFFFFFFu, Feature::Cap, 3 },
	{ RT::DoomShroom, 0x3A2A5Au, 0xA84AD8u, Feature::Cap, 2 },
	{ RT::SeaShroom, 0x4AB8A8u, 0xD8F8F0u, Feature::Cap, 1 },
	{ RT::GloomShroom, 0x5A3A7Au, 0xC87AF0u, Feature::Cap, 3 },
	{ RT::Magnetshroom, 0x9A4AB8u, 0xD02A2Au, Feature::Magnet, 1 },
	{ RT::GoldMagnet, 0xD8B030u, 0xF8E070u, Feature::Magnet, 2 },
	{ RT::Lilypad, 0x3AA848u, 0x1E6A2Au, Feature::Pad, 1 },
	{ RT::Caltrop, 0x6A8A3Au, 0xD8D8C8u, Feature::Spikes, 1 },
	{ RT::SpikeRock, 0x6A6A72u, 0xE8E8F0u, Feature::Spikes, 2 },
	{ RT::PotatoMine, 0xC8985Au, 0xE82A2Au, Feature::Mine, 1 },
	{ RT::Squash, 0x6AA83Au, 0x3A6A1Eu, Feature::Squash, 1 },
	{ RT::Jalapeno, 0xD8301Eu, 0x2A7A1Eu, Feature::Pepper, 1 },
	{ RT::Pumpkin, 0xF08A1Eu, 0x8A4A0Au, Feature::Pumpkin, 1 },
	{ RT::Plantern, 0xF8E06Au, 0x6A8A2Au, Feature::Lantern, 1 },
	{ RT::Torchwood, 0x8A5A2Au, 0xF8A02Au, Feature::Log, 1 },
	{ RT::Starfruit, 0xF8D83Au, 0xC8901Eu, Feature::Star, 1 },
	{ RT::Pot, 0xB8683Au, 0x7A3A1Au, Feature::Pot, 1 },
	{ RT::Cactus, 0x4A9A4Au, 0xF0F0D0u, Feature::Cactus, 1 },
	{ RT::Blover, 0x3AB84Au, 0x1E7A2Au, Feature::Clover, 1 },
	{ RT::Tanglekelp, 0x2A7A5Au, 0x9AD87Au, Feature::Kelp, 1 },
	{ RT::Cabbagepult, 0x8AD86Au, 0x3A8A3Au, Feature::Pult, 1 },
	{ RT::Cornpult, 0xF8D84Au, 0x6AA83Au, Feature::Pult, 2 },
	{ RT::Melonpult, 0x3A9A3Au, 0x8AD86Au, Feature::Pult, 3 },
	{ RT::WinterMelon, 0x7AB8D8u, 0xD8F0F8u, Feature::Pult, 3 },
	{ RT::Coffeebean, 0x6A3A1Au, 0xC89A6Au, Feature::Bean, 1 },
	{ RT::Garlic, 0xF0ECE0u, 0xB8A8D8u, Feature::Bulb, 1 },
	{ RT::Umbrellaleaf, 0x5AB84Au, 0x2A7A2Au, Feature::Umbrella, 1 },
	{ RT::Cattail, 0x7A5A3Au, 0xE8A8C8u, Feature::Cattail, 1 },
	{ RT::CobCannon, 0xE8C83Au, 0x5A8A2Au, Feature::Cob, 1 },
	{ RT::Gravebuster, 0x5A9A3Au, 0x3A5A2Au, Feature::Grave, 1 },
	{ RT::Imitater, 0xD8D8D8u, 0x8A8A8Au, Feature::Leaf, 1 },
};

constexpr uint32_t kLine = 0x1E2A12u;
constexpr uint32_t kStem = 0x3A9A2Au;

// The pupil sits 0.3 of the radius to the right, so the eye looks right. It reaches 0.3 + 0.55 =
// 0.85 of the radius and so stays inside the white; raise either factor only while their sum is
// below 1.
void Eye(cairo_t* theCr, double theX, double theY, double theR)
{
	FillCircle(theCr, theX, theY, theR, 0xFFFFFFu);
	FillCircle(theCr, theX + theR * 0.3, theY, theR * 0.55, 0x101010u);
}

// The ellipse is drawn about the origin after the translate and the rotate, so the leaf turns
// about its own centre and not about the cel's corner. The angle is in radians, and with y growing
// downward a positive one turns clockwise. The save and restore keep the turn away from later
// drawing.
void Leafy(cairo_t* theCr, double theCx, double theCy, double theRx, double theRy, double theAngle, uint32_t theRgb)
{
	cairo_save(theCr);
	cairo_translate(theCr, theCx, theCy);
	cairo_rotate(theCr, theAngle);
	Ellipse(theCr, 0.0, 0.0, theRx, theRy);
	FillAndStroke(theCr, theRgb, Shade(theRgb, 0.6), 1.0);
	cairo_restore(theCr);
}

// A stem from the head down to the floor with two leaves at its foot.
void DrawStem(const Cel& theCel, const PlantLook& theLook)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	// A flower keeps the plain green, since its accent is a brown or yellow meant for the bloom;
	// other stems are tinted towards their accent.
	const uint32_t aStem = theLook.mFeature == Feature::Petals ? kStem : Mix(kStem, theLook.mAccent, 0.3);
	// The stem ends where the leaves are centred, 6 pixels above the cel's bottom, and the leaves
	// are drawn afterwards so that they cover its end.
	Line(aCr, w * 0.62, 0.0, w * 0.55, h - 6.0, aStem, 5.0);
	Leafy(aCr, w * 0.34, h - 6.0, w * 0.26, 5.0, 0.2, Mix(kStem, theLook.mBody, 0.25));
	Leafy(aCr, w * 0.76, h - 6.0, w * 0.22, 5.0, -0.2, Mix(kStem, theLook.mBody, 0.25));
}

// theX is the left end of the barrels, while theCy and theR are the head's centre height and
// radius, to which all sizes are scaled. Counts of 1, 2 and 4 are told apart; a third separate
// snout would land on the second, because each index after 0 gets the same offset.
void Snouts(cairo_t* theCr, double theX, double theCy, double theR, const PlantLook& theLook)
{
	// The drum of a count of 4 is drawn over a single ordinary snout. It hides the barrel, but the
	// dark muzzle reaches 0.85 + 0.14 = 0.99 of the radius against the drum's 0.95, so a sliver
	// shows at the front.
	const int aCount = theLook.mCount == 4 ? 1 : theLook.mCount;
	for (int i = 0; i < aCount; i++)
	{
		// Two snouts lie 0.4 of the radius above and below the centre. Each is 0.64 tall, so they
		// span -0.72 to -0.08 and 0.08 to 0.72, with a gap of 0.16 between them.
		const double aY = theCy + (aCount == 1 ? 0.0 : (i == 0 ? -theR * 0.4 : theR * 0.4));
		RoundedRect(theCr, theX, aY - theR * 0.32, theR * 0.9, theR * 0.64, theR * 0.2);
		FillAndStroke(theCr, Shade(theLook.mBody, 0.9), kLine, 1.0);
		FillEllipse(theCr, theX + theR * 0.85, aY, theR * 0.14, theR * 0.26, 0x10200Au);
	}
	if (theLook.mCount == 4)
	{
		// A drum of barrels.
		RoundedRect(theCr, theX, theCy - theR * 0.45, theR * 0.95, theR * 0.9, theR * 0.25);
		FillAndStroke(theCr, theLook.mAccent, kLine, 1.0);
		// Three dark lines at -0.3, 0 and 0.3 of the radius part the drum into four barrels.
		for (int i = 0; i < 3; i++)
			Line(theCr, theX + 2.0, theCy - theR * 0.3 + i * theR * 0.3, theX + theR * 0.9, theCy - theR * 0.3 + i * theR * 0.3,
				0x101010u, 2.0);
	}
}

// A pea shooter's head: a ball looking right with its snout and an eye; the frozen one has an
// icy tuft, the fire one a flame.
void DrawPeaHead(cairo_t* theCr, double theW, double theH, const PlantLook& theLook, bool theFlip)
{
	// The width limit leaves room for the snout. It starts at 1.6 radii and its muzzle ends at
	// about 2.59, which at 0.36 of the width is 0.93 of the cel. The height limit keeps the ball
	// between 0.06 and 0.98 of the height.
	const double aR = std::min(theW * 0.36, theH * 0.46);
	const double aCy = theH * 0.52;
	if (theFlip)
	{
		// Moving the origin to the right edge and then negating x sends x to theW - x, so the
		// whole head, eye and snout included, looks left. The inner call passes false, which ends
		// the recursion after one level.
		cairo_save(theCr);
		cairo_translate(theCr, theW, 0.0);
		cairo_scale(theCr, -1.0, 1.0);
		DrawPeaHead(theCr, theW, theH, theLook, false);
		cairo_restore(theCr);
		return;
	}
	// The snouts go first so that the ball covers their back ends: they start at 1.6 radii and the
	// ball reaches 2 radii plus 2 pixels. Drawn the other way round, they would lie on top of the
	// face.
	Snouts(theCr, aR * 1.6, aCy, aR, theLook);
	Ball(theCr, aR + 2.0, aCy, aR, theLook.mBody);
	Eye(theCr, aR * 1.25, aCy - aR * 0.3, aR * 0.22);
	// The three icy leaves stand at 0.5, 0.85 and 1.2 radii and lean -0.4, 0 and 0.4 radians,
	// which spreads them into a fan.
	if (theLook.mType == RT::SnowPea)
		for (int i = 0; i < 3; i++)
			Leafy(theCr, aR * (0.5 + 0.35 * i), aCy - aR * 0.95, 3.0, 6.0, -0.4 + 0.4 * i, 0xE8F8FFu);
	if (theLook.mType == RT::FirePea)
		Glow(theCr, aR, aCy - aR, aR * 0.6, 0xF8D040u, 0.9);
	if (theLook.mType == RT::PeaShooterSingle || theLook.mType == RT::PeaShooter)
		Leafy(theCr, aR * 0.3, aCy - aR * 0.7, 6.0, 3.0, -0.6, theLook.mAccent);
}

// theR is a nominal size, not the outer edge. The petal tips reach 0.77 + 0.32 = 1.09 radii with
// one ring and 0.99 + 0.32 = 1.31 with two, so a caller must allow for more than theR around the
// centre.
void Petals(cairo_t* theCr, double theCx, double theCy, double theR, const PlantLook& theLook)
{
	const int aPetals = 12;
	// The outer ring is drawn first so that the inner petals overlap it.
	for (int aRing = theLook.mCount; aRing >= 1; aRing--)
		for (int i = 0; i < aPetals; i++)
		{
			// Petals are 2 pi / 12, about 0.52 radians, apart. Each ring is turned by a further
			// 0.26, half of that, so the petals of the second ring show in the gaps of the first.
			const double anAngle = i * 2.0 * M_PI / aPetals + aRing * 0.26;
			const double aD = theR * (0.55 + 0.22 * aRing);
			Leafy(theCr, theCx + aD * std::cos(anAngle), theCy + aD * std::sin(anAngle), theR * 0.32, theR * 0.14, anAngle,
				aRing == 2 ? theLook.mAccent : theLook.mBody);
		}
	// The disc comes after the petals to hide their inner ends, which for the first ring reach in
	// to 0.77 - 0.32 = 0.45 radii, under the disc's 0.58.
	FillCircle(theCr, theCx, theCy, theR * 0.58, 0x8A5A1Au);
	// DrawPlantPart lays the wink and the singing mouth over this face by the same shares of the
	// radius, so moving the eyes or the smile means moving those too.
	FillCircle(theCr, theCx - theR * 0.2, theCy - theR * 0.1, theR * 0.09, 0x101010u);
	FillCircle(theCr, theCx + theR * 0.2, theCy - theR * 0.1, theR * 0.09, 0x101010u);
	// With y growing downward, the angles from 0.3 to pi - 0.3 run through the bottom of the
	// circle, which makes a smile.
	StrokeArc(theCr, theCx, theCy + theR * 0.05, theR * 0.28, 0.3, M_PI - 0.3, 0x101010u, 1.5);
}

// theR sets the spread of the eyes and is not the body's radius; callers mostly pass a share of
// the width. The eyes reach 0.3 + 0.18 = 0.48 of it to either side. Lids repeats these numbers for
// the nuts and must change with them.
void Face(cairo_t* theCr, double theCx, double theCy, double theR)
{
	Eye(theCr, theCx - theR * 0.3, theCy, theR * 0.18);
	Eye(theCr, theCx + theR * 0.3, theCy, theR * 0.18);
}

// A mushroom: a pale stalk under a cap of the kind's colour, spotted.
void Mushroom(cairo_t* theCr, double w, double h, const PlantLook& theLook)
{
	// The stalk starts at 0.45 of the height, above the cap's flat edge at 0.5, so the cap drawn
	// later covers its top and no gap shows.
	FillRoundedRect(theCr, w * 0.3, h * 0.45, w * 0.4, h * 0.55, w * 0.1, theLook.mAccent);
	Face(theCr, w * 0.5, h * 0.65, w * 0.35);
	cairo_new_path(theCr);
	// From pi to 2 pi cairo runs over the top of the circle, and closing the path adds the flat
	// underside. The radius follows the width while the centre follows the height.
	cairo_arc(theCr, w * 0.5, h * 0.5, w * 0.48, M_PI, 2.0 * M_PI);
	cairo_close_path(theCr);
	FillAndStroke(theCr, theLook.mBody, Shade(theLook.mBody, 0.5), 1.5);
	// There is one spot more than the count, stepping right by a quarter of the width and
	// alternating between two heights: a count of 2 gives spots at 0.25, 0.5 and 0.75 of the
	// width, the middle one slightly lower.
	for (int i = 0; i < theLook.mCount + 1; i++)
		FillCircle(theCr, w * (0.25 + 0.25 * i), h * (0.3 + 0.05 * (i % 2)), w * 0.07, theLook.mAccent);
	if (theLook.mType == RT::Fumeshroom || theLook.mType == RT::GloomShroom)
		FillRoundedRect(theCr, w * 0.75, h * 0.55, w * 0.25, h * 0.16, 3.0, Shade(theLook.mBody, 0.7));
	if (theLook.mType == RT::Hypnoshroom)
		for (int i = 1; i < 4; i++)
			StrokeArc(theCr, w * 0.5, h * 0.32, w * 0.08 * i, 0.0, 2.0 * M_PI, theLook.mAccent, 1.5);
}

// Plants drawn as a head, a flower, leaves or a stalk: what stands on a stem or grows from the
// ground. Returns false for a feature of another kind.
bool DrawStemmedFeature(cairo_t* theCr, double w, double h, double theRadius, const PlantLook& theLook,
	const FigurePart& thePart)
{
	// theRadius serves only the petals and the clover here; the other cases work from the width
	// and height. Within each case the order of the calls is the layering, with later shapes
	// covering earlier ones.
	switch (theLook.mFeature)
	{
	case Feature::Snout:
		DrawPeaHead(theCr, w, h, theLook, HasWord(thePart, "face2") && theLook.mType == RT::SplitPea);
		return true;
	case Feature::Petals:
		Petals(theCr, w / 2.0, h * 0.45, theRadius, theLook);
		return true;
	case Feature::Jaws:
		Line(theCr, w * 0.4, h, w * 0.4, h * 0.5, kStem, 5.0);
		Ellipse(theCr, w * 0.55, h * 0.35, w * 0.42, h * 0.3);
		FillAndStroke(theCr, theLook.mBody, Shade(theLook.mBody, 0.5), 1.5);
		FillEllipse(theCr, w * 0.75, h * 0.37, w * 0.22, h * 0.06, 0x3A0A1Au);
		// The teeth are centred at 0.31 of the height, the top of the mouth (0.37 - 0.06), so they
		// hang along its upper lip.
		for (int i = 0; i < 5; i++)
			FillCircle(theCr, w * (0.58 + 0.08 * i), h * 0.31, 2.0, theLook.mAccent);
		Leafy(theCr, w * 0.2, h * 0.9, w * 0.2, 5.0, 0.2, kStem);
		return true;
	case Feature::Cap:
		Mushroom(theCr, w, h, theLook);
		return true;
	case Feature::Clover:
		// Each leaflet's centre lies 0.45 of the radius out and its long half is also 0.45, so the
		// four meet at the middle and reach 0.9 of the radius.
		for (int i = 0; i < 4; i++)
			Leafy(theCr, w / 2.0 + theRadius * 0.45 * std::cos(i * M_PI / 2.0),
				h * 0.4 + theRadius * 0.45 * std::sin(i * M_PI / 2.0), theRadius * 0.45, theRadius * 0.3, i * M_PI / 2.0,
				theLook.mBody);
		Line(theCr, w / 2.0, h * 0.45, w / 2.0, h, kStem, 4.0);
		return true;
	case Feature::Kelp:
		for (int i = 0; i < 4; i++)
			Leafy(theCr, w * (0.2 + 0.2 * i), h * 0.55, w * 0.08, h * 0.42, -0.3 + 0.2 * i, theLook.mBody);
		Face(theCr, w / 2.0, h * 0.4, w * 0.4);
		return true;
	case Feature::Magnet:
		// The magnet rests on the cap, so the mushroom has to come first. The arc's ends lie at
		// 0.5 - 0.22 = 0.28 and 0.5 + 0.22 = 0.72 of the width, the middles of the two pale pole
		// tips below.
		Mushroom(theCr, w, h, theLook);
		StrokeArc(theCr, w / 2.0, h * 0.25, w * 0.22, M_PI, 2.0 * M_PI, theLook.mAccent, 5.0);
		FillRoundedRect(theCr, w * 0.24, h * 0.22, w * 0.08, h * 0.1, 1.0, 0xE0E0E0u);
		FillRoundedRect(theCr, w * 0.68, h * 0.22, w * 0.08, h * 0.1, 1.0, 0xE0E0E0u);
		return true;
	case Feature::Pult:
		Line(theCr, w * 0.4, h, w * 0.4, h * 0.55, kStem, 5.0);
		Ellipse(theCr, w * 0.4, h * 0.5, w * 0.35, h * 0.25);
		FillAndStroke(theCr, theLook.mAccent, kLine, 1.5);
		Line(theCr, w * 0.5, h * 0.45, w * 0.9, h * 0.15, 0x6A4A1Au, 3.0);
		// The body colour is the fruit's here and the accent is the basket's. Each further fruit
		// sits lower and nearer the basket: three of them are centred at 0.8, 0.7 and 0.6 of the
		// width.
		for (int i = 0; i < theLook.mCount; i++)
			Ball(theCr, w * (0.8 - 0.1 * i), h * (0.14 + 0.05 * i), w * 0.12, theLook.mBody);
		Face(theCr, w * 0.4, h * 0.5, w * 0.4);
		return true;
	case Feature::Umbrella:
		Line(theCr, w / 2.0, h * 0.3, w / 2.0, h, kStem, 4.0);
		cairo_new_path(theCr);
		cairo_arc(theCr, w / 2.0, h * 0.4, w * 0.48, M_PI, 2.0 * M_PI);
		cairo_close_path(theCr);
		FillAndStroke(theCr, theLook.mBody, theLook.mAccent, 2.0);
		return true;
	case Feature::Cattail:
		FillEllipse(theCr, w / 2.0, h * 0.85, w * 0.45, h * 0.15, 0x3AA848u);
		Line(theCr, w / 2.0, h * 0.8, w / 2.0, h * 0.2, kStem, 3.0);
		FillRoundedRect(theCr, w * 0.42, 0.0, w * 0.16, h * 0.3, 5.0, theLook.mBody);
		FillCircle(theCr, w * 0.3, h * 0.55, w * 0.16, theLook.mAccent);
		return true;
	case Feature::Leaf:
		Leafy(theCr, w / 2.0, h * 0.5, w * 0.4, h * 0.45, 0.0, theLook.mBody);
		Line(theCr, w / 2.0, h * 0.1, w / 2.0, h * 0.95, theLook.mAccent, 2.0);
		Face(theCr, w / 2.0, h * 0.4, w * 0.4);
		return true;
	// Returning false, with nothing drawn, tells DrawWhole to try the next family.
	default:
		return false;
	}
}

// Plants drawn as one or more round bodies, most with a face: nuts, fruit, bombs and lamps.
// Returns false for a feature of another kind.
bool DrawRoundFeature(cairo_t* theCr, double w, double h, double theRadius, const PlantLook& theLook,
	const FigurePart& thePart)
{
	switch (theLook.mFeature)
	{
	case Feature::Nut:
		RoundedRect(theCr, w * 0.08, 1.0, w * 0.84, h - 2.0, w * 0.4);
		FillAndStroke(theCr, theLook.mBody, theLook.mAccent, 2.0);
		// One wrinkle more than the count: a wall-nut has them at 0.25 and 0.5 of the height, and
		// the tall one adds a third at 0.75.
		for (int i = 0; i < theLook.mCount + 1; i++)
			StrokeArc(theCr, w * 0.5, h * (0.25 + 0.25 * i), w * 0.3, 0.4, M_PI - 0.4, theLook.mAccent, 1.0);
		// The eyes land at 0.35 and 0.65 of the width and 0.35 of the height. Lids closes them at
		// these places, so the two must agree.
		Face(theCr, w * 0.5, h * 0.35, w * 0.5);
		return true;
	case Feature::Cherry:
		Line(theCr, w * 0.3, h * 0.55, w * 0.55, h * 0.1, theLook.mAccent, 3.0);
		Line(theCr, w * 0.72, h * 0.55, w * 0.55, h * 0.1, theLook.mAccent, 3.0);
		// The heights are measured up from the bottom by shares of the width, as the balls' radii
		// are, so the cherries rest near the floor whatever the cel's height. The left one is
		// raised by 4 pixels.
		Ball(theCr, w * 0.3, h - w * 0.27 - 4.0, w * 0.26, theLook.mBody);
		Ball(theCr, w * 0.7, h - w * 0.27, w * 0.26, theLook.mBody);
		Face(theCr, w * 0.3, h - w * 0.27 - 4.0, w * 0.3);
		Face(theCr, w * 0.7, h - w * 0.27, w * 0.3);
		return true;
	case Feature::Mine:
		FillEllipse(theCr, w / 2.0, h * 0.6, w * 0.45, h * 0.38, theLook.mBody);
		FillCircle(theCr, w / 2.0, h * 0.1, w * 0.08, theLook.mAccent);
		Line(theCr, w / 2.0, h * 0.15, w / 2.0, h * 0.3, 0x6A6A6Au, 2.0);
		Face(theCr, w / 2.0, h * 0.6, w * 0.4);
		return true;
	case Feature::Squash:
		RoundedRect(theCr, 1.0, h * 0.1, w - 2.0, h * 0.9 - 1.0, w * 0.25);
		FillAndStroke(theCr, theLook.mBody, theLook.mAccent, 2.0);
		// Both strokes drop towards the middle, from 0.4 to 0.45 of the height, which reads as an
		// angry frown.
		Line(theCr, w * 0.3, h * 0.4, w * 0.45, h * 0.45, 0x101010u, 3.0);
		Line(theCr, w * 0.7, h * 0.4, w * 0.55, h * 0.45, 0x101010u, 3.0);
		Line(theCr, w * 0.5, 0.0, w * 0.5, h * 0.12, theLook.mAccent, 3.0);
		return true;
	case Feature::Pepper:
		Ellipse(theCr, w / 2.0, h * 0.58, w * 0.3, h * 0.42);
		FillAndStroke(theCr, theLook.mBody, Shade(theLook.mBody, 0.5), 1.5);
		FillRoundedRect(theCr, w * 0.4, 0.0, w * 0.2, h * 0.18, 3.0, theLook.mAccent);
		Face(theCr, w / 2.0, h * 0.45, w * 0.4);
		return true;
	case Feature::Pumpkin:
		// The lobes are drawn from left to right, each overlapping the one before, and together
		// span 0.04 to 0.96 of the width.
		for (int i = 0; i < 3; i++)
		{
			Ellipse(theCr, w * (0.28 + 0.22 * i), h * 0.55, w * 0.24, h * 0.44);
			FillAndStroke(theCr, Shade(theLook.mBody, i == 1 ? 1.1 : 0.95), theLook.mAccent, 1.5);
		}
		// The back picture is the same shell without the mouth.
		if (!HasWord(thePart, "back"))
			FillRoundedRect(theCr, w * 0.3, h * 0.5, w * 0.4, h * 0.12, 3.0, 0x3A1A0Au);
		return true;
	case Feature::Lantern:
		Line(theCr, w / 2.0, 0.0, w / 2.0, h * 0.2, theLook.mAccent, 3.0);
		// The glow goes under the ball, so only its halo shows around the lamp.
		Glow(theCr, w / 2.0, h * 0.6, w * 0.5, 0xFFF8C0u, 0.6);
		Ball(theCr, w / 2.0, h - w * 0.37, w * 0.36, theLook.mBody);
		Face(theCr, w / 2.0, h - w * 0.37, w * 0.4);
		return true;
	case Feature::Star:
	{
		cairo_new_path(theCr);
		// Ten corners 36 degrees apart, the first pointing straight up, alternate between the full
		// radius and half of it to give five points. After cairo_new_path the first cairo_line_to
		// acts as a move, so no separate start is needed.
		for (int i = 0; i < 10; i++)
		{
			const double anAngle = -M_PI / 2.0 + i * M_PI / 5.0;
			const double aD = i % 2 == 0 ? theRadius : theRadius * 0.5;
			cairo_line_to(theCr, w / 2.0 + aD * std::cos(anAngle), h * 0.55 + aD * std::sin(anAngle));
		}
		cairo_close_path(theCr);
		FillAndStroke(theCr, theLook.mBody, theLook.mAccent, 2.0);
		Line(theCr, w * 0.3, h * 0.8, w * 0.3, h, kStem, 3.0);
		Line(theCr, w * 0.7, h * 0.8, w * 0.7, h, kStem, 3.0);
		Face(theCr, w / 2.0, h * 0.55, theRadius * 0.8);
		return true;
	}
	case Feature::Bean:
		Ellipse(theCr, w / 2.0, h * 0.55, w * 0.45, h * 0.42);
		FillAndStroke(theCr, theLook.mBody, kLine, 1.5);
		Line(theCr, w / 2.0, h * 0.2, w / 2.0, h * 0.9, theLook.mAccent, 2.0);
		return true;
	case Feature::Bulb:
		Ellipse(theCr, w / 2.0, h * 0.6, w * 0.45, h * 0.4);
		FillAndStroke(theCr, theLook.mBody, theLook.mAccent, 2.0);
		for (int i = 0; i < 3; i++)
			StrokeArc(theCr, w / 2.0, h * 0.6, w * (0.15 + 0.12 * i), -2.2, -0.9, theLook.mAccent, 1.5);
		Face(theCr, w / 2.0, h * 0.65, w * 0.4);
		return true;
	default:
		return false;
	}
}

// Plants drawn as low, flat or boxed shapes: pads, spikes, logs, pots, the cactus, the cob and the
// grave. Returns false for a feature of another kind.
bool DrawGroundFeature(cairo_t* theCr, double w, double h, const PlantLook& theLook, const FigurePart& thePart)
{
	switch (theLook.mFeature)
	{
	case Feature::Pad:
		Ellipse(theCr, w / 2.0, h / 2.0, w * 0.48, h * 0.45);
		FillAndStroke(theCr, theLook.mBody, theLook.mAccent, 1.5);
		Line(theCr, w / 2.0, h / 2.0, w * 0.95, h * 0.3, theLook.mAccent, 2.0);
		return true;
	case Feature::Spikes:
		FillRoundedRect(theCr, 0.0, h * 0.55, w, h * 0.45, h * 0.2, theLook.mBody);
		// Each spike is 0.16 of the width wide and so is the step, so their bases meet: 0.05 to
		// 0.21, then 0.21 to 0.37. They end at 0.6 of the height, below the mound's top at 0.55,
		// and so look rooted in it.
		for (int i = 0; i < 6; i++)
		{
			cairo_new_path(theCr);
			cairo_move_to(theCr, w * (0.05 + i * 0.16), h * 0.6);
			cairo_line_to(theCr, w * (0.13 + i * 0.16), 0.0);
			cairo_line_to(theCr, w * (0.21 + i * 0.16), h * 0.6);
			cairo_close_path(theCr);
			FillAndStroke(theCr, theLook.mAccent, kLine, 1.0);
		}
		return true;
	case Feature::Log:
		FillRoundedRect(theCr, w * 0.15, h * 0.3, w * 0.7, h * 0.7, 6.0, theLook.mBody);
		for (int i = 0; i < 3; i++)
			Line(theCr, w * (0.3 + 0.2 * i), h * 0.35, w * (0.3 + 0.2 * i), h * 0.95, Shade(theLook.mBody, 0.6), 1.5);
		// The fire is drawn after the log so that it licks over the top: the flame reaches down to
		// 0.38 of the height and the log begins at 0.3.
		Glow(theCr, w / 2.0, h * 0.22, w * 0.4, theLook.mAccent, 1.0);
		FillEllipse(theCr, w / 2.0, h * 0.2, w * 0.25, h * 0.18, 0xF8E040u);
		return true;
	case Feature::Pot:
	{
		// The pot's top is its rim, over the pot's body; a watered pot's rim is darkened by the
		// water.
		const bool isWet = HasWord(thePart, "dark");
		// The top picture is the rim alone, and the rest of its cel stays untouched so that the
		// pot below it can show.
		if (HasWord(thePart, "top"))
		{
			FillRoundedRect(theCr, 0.0, 0.0, w, h * 0.25, 3.0, Shade(theLook.mBody, isWet ? 0.45 : 1.15));
			FillEllipse(theCr, w / 2.0, h * 0.12, w * 0.4, h * 0.06, isWet ? 0x2A1A0Au : 0x5A3A1Au);
			return true;
		}
		cairo_new_path(theCr);
		cairo_move_to(theCr, w * 0.05, h * 0.2);
		cairo_line_to(theCr, w * 0.95, h * 0.2);
		cairo_line_to(theCr, w * 0.8, h);
		cairo_line_to(theCr, w * 0.2, h);
		cairo_close_path(theCr);
		FillAndStroke(theCr, theLook.mBody, theLook.mAccent, 2.0);
		// The rim hides the body's upper edge, which starts at 0.2 of the height. Its place and
		// shade match those of the dry top picture, so keep the two in step.
		FillRoundedRect(theCr, 0.0, 0.0, w, h * 0.25, 3.0, Shade(theLook.mBody, 1.15));
		return true;
	}
	case Feature::Cactus:
		FillRoundedRect(theCr, w * 0.35, h * 0.05, w * 0.3, h * 0.95, w * 0.14, theLook.mBody);
		FillRoundedRect(theCr, w * 0.1, h * 0.35, w * 0.25, h * 0.12, 4.0, theLook.mBody);
		FillRoundedRect(theCr, w * 0.1, h * 0.2, w * 0.1, h * 0.25, 4.0, theLook.mBody);
		for (int i = 0; i < 6; i++)
			Line(theCr, w * 0.65, h * (0.15 + 0.13 * i), w * 0.75, h * (0.12 + 0.13 * i), theLook.mAccent, 1.5);
		Face(theCr, w / 2.0, h * 0.3, w * 0.25);
		return true;
	case Feature::Cob:
		FillRoundedRect(theCr, 0.0, h * 0.6, w, h * 0.4, 6.0, theLook.mAccent);
		FillRoundedRect(theCr, w * 0.15, h * 0.05, w * 0.7, h * 0.5, h * 0.2, theLook.mBody);
		for (int i = 0; i < 6; i++)
			Line(theCr, w * (0.22 + 0.1 * i), h * 0.1, w * (0.22 + 0.1 * i), h * 0.5, Shade(theLook.mBody, 0.7), 1.0);
		return true;
	case Feature::Grave:
		FillRoundedRect(theCr, w * 0.2, 0.0, w * 0.6, h * 0.75, 6.0, theLook.mBody);
		Face(theCr, w / 2.0, h * 0.3, w * 0.5);
		// The roots start 0.2 of the width apart and end 0.25 apart, so they splay outwards: the
		// first runs from 0.2 to 0.1, the last from 0.8 to 0.85.
		for (int i = 0; i < 4; i++)
			Line(theCr, w * (0.2 + 0.2 * i), h * 0.7, w * (0.1 + 0.25 * i), h, theLook.mAccent, 3.0);
		return true;
	default:
		return false;
	}
}

// How worn a picture the game swaps in for a hurt plant shows it: 0 whole, 1 cracked, 2 close to
// breaking. The pictures number their steps: a nut's "cracked1" and "cracked2", a pumpkin's
// "damage1" and "damage3", the garlic's "body2" and "body3" after its whole "body".
int WearOf(const FigurePart& thePart)
{
	const bool isGarlic = thePart.mType == RT::Garlic && (HasWord(thePart, "body2") || HasWord(thePart, "body3"));
	if (!isGarlic && !HasWord(thePart, "damage") && !HasWord(thePart, "cracked"))
		return 0;
	// The step is read from the last character of the part's words; the test for empty is there
	// because back() on an empty string is undefined.
	const char aLast = thePart.mWords.empty() ? ' ' : thePart.mWords.back();
	// The garlic's numbers start at 2, so one is taken off: "body2" gives 1 and "body3" gives 2. A
	// name that ends in no digit counts as step 1.
	const int aStep = aLast >= '0' && aLast <= '9' ? aLast - '0' - (isGarlic ? 1 : 0) : 1;
	// The pumpkin's "damage3" comes down to 2 here, and a 0 would come up to 1, so a part that got
	// past the test above is at least cracked.
	return std::clamp(aStep, 1, 2);
}

// A zigzag crack from (theX, theY) down over theLength.
void Crack(cairo_t* theCr, double theX, double theY, double theLength, double theLean)
{
	cairo_new_path(theCr);
	cairo_move_to(theCr, theX, theY);
	// Four steps of a quarter of the length each, swinging 2.5 pixels to either side of the lean.
	// With a lean of 2 the points lie 4.5, 1.5, 8.5 and 5.5 pixels right of the start.
	for (int i = 1; i <= 4; i++)
		cairo_line_to(theCr, theX + theLean * i + (i % 2 == 0 ? -2.5 : 2.5), theY + theLength * i / 4.0);
	SetColor(theCr, 0x1A0A00u);
	cairo_set_line_width(theCr, 2.0);
	cairo_stroke(theCr);
}

// The wear of a hurt plant: two cracks running down from its top, and at the second step a third
// crack and a bite out of its top corner, where the zombies have eaten it.
void Wear(cairo_t* theCr, double w, double h, int theWear)
{
	Crack(theCr, w * 0.32, h * 0.05, h * 0.45, 2.0);
	Crack(theCr, w * 0.62, h * 0.1, h * 0.3, -2.0);
	if (theWear < 2)
		return;
	Crack(theCr, w * 0.45, h * 0.5, h * 0.4, 1.5);
	cairo_save(theCr);
	// CLEAR erases what the circle covers to full transparency, whatever colour is passed. It
	// works only on what is already drawn, so Wear must follow the plant, and the restore is
	// needed or later drawing would erase as well.
	cairo_set_operator(theCr, CAIRO_OPERATOR_CLEAR);
	FillCircle(theCr, w * 0.95, h * 0.05, w * 0.24, 0x000000u);
	cairo_restore(theCr);
}

// The lids a nut's blink shows alone over its open eyes, which lie where the nut's face puts them.
void Lids(cairo_t* theCr, double w, double h, const PlantLook& theLook)
{
	// These are Face's eye centres for a nut: 0.5 of the width, less or plus 0.3 of the 0.5 passed
	// there.
	for (double aX : { w * 0.35, w * 0.65 })
	{
		// A lid's radius of 0.11 of the width is a little more than the eye's 0.3 * 0.3... that is
		// 0.18 * 0.5 = 0.09, so no white shows around it.
		FillCircle(theCr, aX, h * 0.35, w * 0.11, Shade(theLook.mBody, 0.9));
		Line(theCr, aX - w * 0.09, h * 0.35, aX + w * 0.09, h * 0.35, theLook.mAccent, 1.5);
	}
}

// A whole plant in its cel: the drawing of its feature, worn when the part is a damaged one.
void DrawWhole(const Cel& theCel, const PlantLook& theLook, const FigurePart& thePart)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const double aR = std::min(w, h) * 0.45;
	// A blink picture lies over the nut, so it must hold the lids alone; returning here keeps both
	// the body and the wear out of it.
	if (theLook.mFeature == Feature::Nut && HasWord(thePart, "blink"))
	{
		Lids(aCr, w, h, theLook);
		return;
	}
	// The families are tried in turn and the first to return true ends the search, so a feature is
	// drawn once. The last result is not needed, as no family follows.
	if (!DrawStemmedFeature(aCr, w, h, aR, theLook, thePart) && !DrawRoundFeature(aCr, w, h, aR, theLook, thePart))
		DrawGroundFeature(aCr, w, h, theLook, thePart);
	if (const int aWear = WearOf(thePart); aWear > 0)
		Wear(aCr, w, h, aWear);
}

} // namespace

// The role decides the drawing: stems, heads and marks have their own, and any other role gets the
// whole plant. Wear is applied only on that last path. A head is either a flower or a pea
// shooter's, so a plant of any other feature given a head part gets a pea head in its own colours.
void DrawPlantPart(const Cel& theCel, const FigurePart& thePart)
{
	const PlantLook& aLook = LookOfType(kLooks, thePart.mType);
	cairo_t* aCr = theCel.mCairo;
	switch (thePart.mRole)
	{
	case RigRole::Stem:
		DrawStem(theCel, aLook);
		return;
	case RigRole::Head:
		if (aLook.mFeature == Feature::Petals)
		{
			// Smaller than the 0.45 DrawWhole uses: a single ring's tips then reach 1.09 * 0.4,
			// about 0.44 of the smaller side, and stay within the half available around the
			// centre.
			const double aR = std::min(theCel.mWidth, theCel.mHeight) * 0.4;
			Petals(aCr, theCel.mWidth / 2.0, theCel.mHeight / 2.0, aR, aLook);
			// The faces the game swaps in: a wink shuts an eye, a song opens the mouth.
			if (HasWord(thePart, "wink"))
				Line(aCr, theCel.mWidth / 2.0 + aR * 0.1, theCel.mHeight / 2.0 - aR * 0.1, theCel.mWidth / 2.0 + aR * 0.3,
					theCel.mHeight / 2.0 - aR * 0.1, 0x101010u, 2.5);
			// The open mouth spans 0.11 to 0.39 of the radius below the centre and so covers the
			// lowest part of the smile, at 0.33.
			if (HasWord(thePart, "sing"))
				FillCircle(aCr, theCel.mWidth / 2.0, theCel.mHeight / 2.0 + aR * 0.25, aR * 0.14, 0x3A0A0Au);
		}
		else
			DrawPeaHead(aCr, theCel.mWidth, theCel.mHeight, aLook,
				thePart.mType == RT::SplitPea && HasWord(thePart, "face2") == false);
		return;
	case RigRole::Mark:
		// A mark is told by its words, with the waterline tested first; one with neither word
		// becomes a glow in the accent colour.
		if (HasWord(thePart, "waterline"))
			FillRoundedRect(aCr, 0.0, theCel.mHeight * 0.4, theCel.mWidth, theCel.mHeight * 0.3, 3.0, 0x8AC8F0u, 0.6);
		else if (HasWord(thePart, "spike"))
		{
			// A big spike standing up out of the rock.
			cairo_new_path(aCr);
			cairo_move_to(aCr, 0.0, theCel.mHeight);
			cairo_line_to(aCr, theCel.mWidth / 2.0, 0.0);
			cairo_line_to(aCr, theCel.mWidth, theCel.mHeight);
			cairo_close_path(aCr);
			FillAndStroke(aCr, aLook.mAccent, kLine, 1.0);
		}
		else
			Glow(aCr, theCel.mWidth / 2.0, theCel.mHeight / 2.0, std::min(theCel.mWidth, theCel.mHeight) / 2.0,
				aLook.mAccent, 0.9);
		return;
	default:
		DrawWhole(theCel, aLook, thePart);
		return;
	}
}

} // namespace TarvonStandIn::Art
