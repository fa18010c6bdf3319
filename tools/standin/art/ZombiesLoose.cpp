// The zombies' pictures that are no part of a rig: the bobsled team's sled (whole, worn, broken
// and wrecked) and its inside, the bungee zombie's cord, the heads the kinds lose and throw off,
// the digger's and the jack-in-the-box's lost arms, the pogo stick a magnet pulls away, the
// snorkel zombie's seaweed and the space-age glasses. Each is drawn in its kind's colours, and a
// loose head is put together from the kind's own head parts, so that it is the head the walking
// zombie had.
#include "tools/standin/art/ArtCanvas.h"
#include "tools/standin/art/FiguresKit.h"

#include "tools/standin/StandInReanim.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace TarvonStandIn::Art
{

namespace
{

using RT = ReanimationType;

constexpr uint32_t kLine = 0x1A1A14u;
constexpr uint32_t kRunner = 0xB8C0C8u;

// The sled's damage step from its name: 1 whole, 2 worn, 3 broken, 4 the wreck after a crash;
// 0 for the inside.
int SledStep(const Cel& theCel)
{
	const char aLast = theCel.mName.back();
	return aLast >= '1' && aLast <= '4' ? aLast - '0' : 0;
}

// The sled's shell: it slides left, so its nose curls up at the left. The riders sit in it with
// their heads and shoulders over the rim, so the shell fills the lower half of the picture.
void SledShell(cairo_t* theCr, double w, double h, uint32_t theColor)
{
	cairo_new_path(theCr);
	cairo_move_to(theCr, w * 0.97, h * 0.47);
	cairo_line_to(theCr, w * 0.97, h * 0.86);
	cairo_line_to(theCr, w * 0.2, h * 0.86);
	cairo_curve_to(theCr, w * 0.02, h * 0.86, 0.0, h * 0.6, w * 0.1, h * 0.42);
	cairo_curve_to(theCr, w * 0.2, h * 0.5, w * 0.3, h * 0.47, w * 0.4, h * 0.47);
	cairo_close_path(theCr);
	FillPathVertical(theCr, h * 0.42, h * 0.86, Shade(theColor, 1.3), Shade(theColor, 0.75));
	SetColor(theCr, Shade(theColor, 0.4));
	cairo_set_line_width(theCr, 1.5);
	cairo_stroke(theCr);
	// A white racing stripe along its side.
	Line(theCr, w * 0.12, h * 0.66, w * 0.95, h * 0.66, 0xF0F0F0u, 2.5);
}

void SledRunners(cairo_t* theCr, double w, double h)
{
	for (double aX : { 0.3, 0.8 })
		Line(theCr, w * aX, h * 0.86, w * aX, h * 0.94, Shade(kRunner, 0.7), 2.0);
	cairo_new_path(theCr);
	cairo_move_to(theCr, w * 0.98, h * 0.94);
	cairo_line_to(theCr, w * 0.12, h * 0.94);
	cairo_curve_to(theCr, w * 0.02, h * 0.94, w * 0.02, h * 0.84, w * 0.08, h * 0.82);
	SetColor(theCr, kRunner);
	cairo_set_line_width(theCr, 2.5);
	cairo_stroke(theCr);
}

// A worn shell is scraped down to bare metal in long scratches and dented; a broken one is also
// cracked through.
void SledDamage(cairo_t* theCr, double w, double h, int theStep)
{
	if (theStep < 2)
		return;
	const uint32_t aSeed = 0x5EDu;
	for (int i = 0; i < (theStep - 1) * 4; i++)
	{
		const double aX = w * (0.15 + 0.65 * Noise(aSeed, i, 0));
		const double aY = h * (0.5 + 0.3 * Noise(aSeed, i, 1));
		Line(theCr, aX, aY, aX + w * 0.16, aY + h * 0.04, 0xD8DCE0u, 2.0);
	}
	FillEllipse(theCr, w * 0.7, h * 0.72, w * 0.1, h * 0.07, 0x141830u, 0.5);
	if (theStep < 3)
		return;
	FillEllipse(theCr, w * 0.3, h * 0.6, w * 0.08, h * 0.06, 0x141830u, 0.5);
	for (int i = 0; i < 3; i++)
	{
		const double aX = w * (0.25 + 0.25 * i);
		Line(theCr, aX, h * 0.48, aX + w * 0.05, h * 0.62, kLine, 2.0);
		Line(theCr, aX + w * 0.05, h * 0.62, aX - w * 0.02, h * 0.76, kLine, 2.0);
	}
}

void DrawSled(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const uint32_t aColor = ZombieLookOf(RT::Ririra_bobsled).mCoat;
	const int aStep = SledStep(theCel);
	if (aStep == 0)
	{
		// The inside: the dark hollow behind the riders, its back rim and a padded seat.
		RoundedRect(aCr, w * 0.14, h * 0.36, w * 0.84, h * 0.4, h * 0.1);
		FillAndStroke(aCr, Shade(aColor, 0.35), Shade(aColor, 0.2), 1.5);
		Line(aCr, w * 0.16, h * 0.38, w * 0.96, h * 0.38, Shade(aColor, 1.2), 3.0);
		FillRoundedRect(aCr, w * 0.45, h * 0.5, w * 0.4, h * 0.14, 3.0, 0x5A3A2Au);
		return;
	}
	if (aStep == 4)
	{
		// The wreck: tipped on its side, the nose bent back, a runner torn off.
		cairo_save(aCr);
		cairo_translate(aCr, w * 0.5, h * 0.7);
		cairo_rotate(aCr, -0.25);
		cairo_translate(aCr, -w * 0.5, -h * 0.7);
		SledShell(aCr, w, h, Shade(aColor, 0.85));
		SledDamage(aCr, w, h, 3);
		cairo_restore(aCr);
		Line(aCr, w * 0.5, h * 0.95, w * 0.92, h * 0.9, kRunner, 2.5);
		Line(aCr, w * 0.15, h * 0.5, w * 0.05, h * 0.35, Shade(aColor, 0.5), 3.0);
		return;
	}
	SledRunners(aCr, w, h);
	SledShell(aCr, w, h, aColor);
	SledDamage(aCr, w, h, aStep);
	if (aStep == 3)
	{
		// A piece broken out of the rim.
		cairo_save(aCr);
		cairo_set_operator(aCr, CAIRO_OPERATOR_CLEAR);
		cairo_new_path(aCr);
		cairo_move_to(aCr, w * 0.55, h * 0.46);
		cairo_line_to(aCr, w * 0.72, h * 0.46);
		cairo_line_to(aCr, w * 0.62, h * 0.58);
		cairo_close_path(aCr);
		cairo_fill(aCr);
		cairo_restore(aCr);
	}
}

// The bungee cord, drawn over and over up from the zombie's back to the sky: two twisted strands
// whose twist repeats every picture, so the copies join without a seam. The game draws the
// picture 35 pixels right of the zombie's origin and the rig centres the body 49 pixels right of
// it, so the cord runs 14 pixels into the picture.
void DrawBungeeCord(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double h = theCel.mHeight;
	const double aX = 14.0;
	FillRoundedRect(aCr, aX - 3.0, -2.0, 6.0, h + 4.0, 2.0, 0x3A2A5Au);
	const int aTwists = 4;
	for (int i = 0; i < aTwists; i++)
	{
		const double aTop = h * i / aTwists;
		const double aStep = h / aTwists;
		Line(aCr, aX - 2.5, aTop, aX + 2.5, aTop + aStep * 0.5, 0xE83A8Au, 2.0);
		Line(aCr, aX + 2.5, aTop + aStep * 0.5, aX - 2.5, aTop + aStep, 0xF8D83Au, 2.0);
	}
}

// A piece of a kind's head: the picture of one of its head tracks and where the rig puts it.
struct HeadPiece
{
	std::string mId;
	RigPlace mPlace;
};

// The head as the walking zombie shows it: its head pictures, what it wears on its face and on
// top, in the table's order (the rig draws them so). Facial hair shows only in a hidden mode, and
// hair does not show under a hat or a helmet.
std::vector<HeadPiece> HeadPieces(RT theType)
{
	std::vector<HeadPiece> aPieces;
	bool hasHeadGear = false;
	for (const StandInReanimPart& aPart : StandInReanimParts())
	{
		if (aPart.mType != theType || aPart.mImage == nullptr)
			continue;
		const RigPlace aPlace = PlaceOfPart(theType, aPart.mTrack);
		const std::string aWords = RigWords(theType, aPart.mTrack);
		const bool isHeadPiece = aPlace.mRole == RigRole::ZombieHead || aPlace.mRole == RigRole::FaceWear ||
			aPlace.mRole == RigRole::HeadGear;
		if (!isHeadPiece || aPlace.mWidth <= 0 || aPlace.mHeight <= 0 || aWords.find("facialhair") != std::string::npos)
			continue;
		hasHeadGear = hasHeadGear || aPlace.mRole == RigRole::HeadGear;
		aPieces.push_back({ FigurePrefix(theType) + aPart.mImage, aPlace });
	}
	if (hasHeadGear)
		std::erase_if(aPieces, [](const HeadPiece& thePiece) {
			return thePiece.mPlace.mRole == RigRole::FaceWear && thePiece.mId.ends_with("_HAIR");
		});
	return aPieces;
}

// The torn-off collar of the kind's coat under its chin, with the shirt's front: what of the body
// comes away with the head, and what tells apart the kinds whose heads are alike.
RigPlace CollarUnder(const RigPlace& theHead)
{
	return { RigRole::Body, theHead.mX + theHead.mWidth / 4, theHead.mY + theHead.mHeight - 4, theHead.mWidth / 2, 9 };
}

void DrawCollar(cairo_t* theCr, const RigPlace& theCollar, const ZombieLook& theLook)
{
	const double aX = theCollar.mX;
	const double aY = theCollar.mY;
	const double w = theCollar.mWidth;
	const double h = theCollar.mHeight;
	RoundedRect(theCr, aX, aY, w, h, 3.0);
	FillAndStroke(theCr, theLook.mCoat, Shade(theLook.mCoat, 0.5), 1.0);
	cairo_new_path(theCr);
	cairo_move_to(theCr, aX + w * 0.3, aY);
	cairo_line_to(theCr, aX + w * 0.7, aY);
	cairo_line_to(theCr, aX + w * 0.5, aY + h);
	cairo_close_path(theCr);
	SetColor(theCr, 0xE8E0D0u);
	cairo_fill(theCr);
}

// A kind's loose head: its head pieces drawn by their own recipes where the rig puts them over
// its collar, the whole made to fit the picture and centred in it.
void DrawLooseHead(const Cel& theCel, RT theType)
{
	const std::vector<HeadPiece> aPieces = HeadPieces(theType);
	if (aPieces.empty())
		return;
	const auto aHead = std::find_if(aPieces.begin(), aPieces.end(),
		[](const HeadPiece& thePiece) { return thePiece.mPlace.mRole == RigRole::ZombieHead; });
	const RigPlace aCollar = CollarUnder((aHead != aPieces.end() ? *aHead : aPieces[0]).mPlace);
	int aLeft = aCollar.mX, aTop = aCollar.mY;
	int aRight = aCollar.mX + aCollar.mWidth, aBottom = aCollar.mY + aCollar.mHeight;
	for (const HeadPiece& aPiece : aPieces)
	{
		aLeft = std::min(aLeft, aPiece.mPlace.mX);
		aTop = std::min(aTop, aPiece.mPlace.mY);
		aRight = std::max(aRight, aPiece.mPlace.mX + aPiece.mPlace.mWidth);
		aBottom = std::max(aBottom, aPiece.mPlace.mY + aPiece.mPlace.mHeight);
	}
	const double aScale =
		std::min({ 1.0, (theCel.mWidth - 4.0) / (aRight - aLeft), (theCel.mHeight - 4.0) / (aBottom - aTop) });
	cairo_t* aCr = theCel.mCairo;
	cairo_save(aCr);
	cairo_translate(aCr, (theCel.mWidth - (aRight - aLeft) * aScale) / 2.0,
		(theCel.mHeight - (aBottom - aTop) * aScale) / 2.0);
	cairo_scale(aCr, aScale, aScale);
	cairo_translate(aCr, -aLeft, -aTop);
	DrawCollar(aCr, aCollar, ZombieLookOf(theType));
	for (const HeadPiece& aPiece : aPieces)
	{
		const Recipe* aRecipe = FindRecipe(aPiece.mId);
		if (aRecipe == nullptr)
			continue;
		cairo_save(aCr);
		cairo_translate(aCr, aPiece.mPlace.mX, aPiece.mPlace.mY);
		cairo_rectangle(aCr, 0, 0, aPiece.mPlace.mWidth, aPiece.mPlace.mHeight);
		cairo_clip(aCr);
		cairo_push_group(aCr);
		aRecipe->mDraw({ aCr, aPiece.mId, 0, 0, 0, aPiece.mPlace.mWidth, aPiece.mPlace.mHeight, 1, 1 });
		cairo_pop_group_to_source(aCr);
		cairo_paint(aCr);
		cairo_restore(aCr);
	}
	cairo_restore(aCr);
}

template <RT Type> void DrawHeadOf(const Cel& theCel)
{
	DrawLooseHead(theCel, Type);
}

// A lost arm: the sleeve from the torn shoulder to the elbow, the forearm and the hand, thrown
// off whole.
void LostArm(const Cel& theCel, RT theType)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const ZombieLook& aLook = ZombieLookOf(theType);
	Line(aCr, w * 0.7, h * 0.2, w * 0.55, h * 0.55, aLook.mCoat, w * 0.18);
	Line(aCr, w * 0.55, h * 0.55, w * 0.25, h * 0.72, Shade(aLook.mCoat, 0.85), w * 0.15);
	FillCircle(aCr, w * 0.2, h * 0.75, w * 0.1, aLook.mSkin);
	// The torn end at the shoulder.
	FillCircle(aCr, w * 0.7, h * 0.2, w * 0.08, Shade(aLook.mSkin, 0.7));
	for (int i = 0; i < 3; i++)
		Line(aCr, w * (0.64 + 0.06 * i), h * 0.2, w * (0.63 + 0.06 * i), h * 0.12, Shade(aLook.mSkin, 0.55), 1.5);
}

void DrawDiggerArm(const Cel& theCel)
{
	LostArm(theCel, RT::Ririra_digger);
}

void DrawJackboxArm(const Cel& theCel)
{
	LostArm(theCel, RT::Ririra_jackbox);
}

// The pogo stick, each cel with fewer of the zombie's hands still on its handle: both (it had its
// arm when it was pulled away), one, none.
void DrawPogo(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	// The shaft in the wood of the stick the walking zombie rides, a spring and a rubber foot.
	FillRoundedRect(aCr, w * 0.45, h * 0.1, w * 0.1, h * 0.62, 2.0, 0x8A5A2Au);
	for (int i = 0; i < 5; i++)
		Line(aCr, w * 0.4, h * (0.72 + 0.04 * i), w * 0.6, h * (0.74 + 0.04 * i), 0x9AA0A8u, 2.0);
	FillRoundedRect(aCr, w * 0.44, h * 0.9, w * 0.12, h * 0.08, 2.0, 0x2A2A2Au);
	// The handle bar and the foot pegs.
	FillRoundedRect(aCr, w * 0.2, h * 0.08, w * 0.6, h * 0.07, 2.0, 0x5A5A6Au);
	FillRoundedRect(aCr, w * 0.3, h * 0.62, w * 0.4, h * 0.05, 1.5, 0x5A5A6Au);
	const uint32_t aSkin = ZombieLookOf(RT::Ririra_pogo).mSkin;
	const int aHands = 2 - std::min(theCel.mIndex, 2);
	for (int i = 0; i < aHands; i++)
		FillCircle(aCr, w * (i == 0 ? 0.25 : 0.75), h * 0.115, w * 0.08, aSkin);
}

// Seaweed the snorkel zombie brings up from the pool: three drooping fronds.
void DrawSeaweed(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const uint32_t kGreens[] = { 0x2A7A3Au, 0x3A9A4Au, 0x1E5A2Au };
	for (int i = 0; i < 3; i++)
	{
		const double aX = w * (0.3 + 0.2 * i);
		cairo_new_path(aCr);
		cairo_move_to(aCr, aX, h * 0.08);
		cairo_curve_to(aCr, aX - w * 0.2, h * 0.35, aX + w * 0.2, h * 0.6, aX - w * 0.05 * (i - 1), h * (0.8 + 0.05 * i));
		SetColor(aCr, kGreens[i]);
		cairo_set_line_width(aCr, w * 0.09);
		cairo_set_line_cap(aCr, CAIRO_LINE_CAP_ROUND);
		cairo_stroke(aCr);
	}
	// The clump they hang from.
	FillEllipse(aCr, w * 0.5, h * 0.1, w * 0.28, h * 0.08, 0x1E5A2Au);
}

// Space-age glasses: a silver band with two slanted lenses glowing blue and a shine across them.
void DrawSpaceAgeGlasses(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	RoundedRect(aCr, w * 0.04, h * 0.36, w * 0.92, h * 0.26, h * 0.1);
	FillAndStroke(aCr, 0xC8D0D8u, 0x4A5058u, 1.5);
	for (double aX : { 0.1, 0.54 })
	{
		cairo_new_path(aCr);
		cairo_move_to(aCr, w * aX, h * 0.4);
		cairo_line_to(aCr, w * (aX + 0.36), h * 0.4);
		cairo_line_to(aCr, w * (aX + 0.3), h * 0.58);
		cairo_line_to(aCr, w * (aX + 0.02), h * 0.58);
		cairo_close_path(aCr);
		FillPathVertical(aCr, h * 0.4, h * 0.58, 0x8AF0FFu, 0x1E6AD8u);
		cairo_new_path(aCr);
		Line(aCr, w * (aX + 0.06), h * 0.44, w * (aX + 0.16), h * 0.44, 0xFFFFFFu, 1.5, 0.8);
	}
}

constexpr Recipe kRecipes[] = {
	{ "IMAGE_RIRIRA_BOBSLED1", DrawSled },
	{ "IMAGE_RIRIRA_BOBSLED2", DrawSled },
	{ "IMAGE_RIRIRA_BOBSLED3", DrawSled },
	{ "IMAGE_RIRIRA_BOBSLED4", DrawSled },
	{ "IMAGE_RIRIRA_BOBSLED_INSIDE", DrawSled },
	{ "IMAGE_BUNGEECORD", DrawBungeeCord },
	{ "IMAGE_RIRIRAPOLEVAULTERHEAD", DrawHeadOf<RT::Ririra_polevaulter> },
	{ "IMAGE_RIRIRAFOOTBALLHEAD", DrawHeadOf<RT::Ririra_football> },
	{ "IMAGE_RIRIRADANCERHEAD", DrawHeadOf<RT::Ririra_disco> },
	{ "IMAGE_RIRIRABALLOONHEAD", DrawHeadOf<RT::Ririra_balloon> },
	{ "IMAGE_RIRIRAIMPHEAD", DrawHeadOf<RT::Ririra_imp> },
	{ "IMAGE_RIRIRADIGGERHEAD", DrawHeadOf<RT::Ririra_digger> },
	{ "IMAGE_RIRIRADOLPHINRIDERHEAD", DrawHeadOf<RT::Ririra_dolphinrider> },
	{ "IMAGE_RIRIRABACKUPDANCERHEAD", DrawHeadOf<RT::Ririra_backup> },
	{ "IMAGE_RIRIRABOBSLEDHEAD", DrawHeadOf<RT::Ririra_bobsled> },
	{ "IMAGE_RIRIRALADDERHEAD", DrawHeadOf<RT::Ririra_ladder> },
	{ "IMAGE_RIRIRAYETIHEAD", DrawHeadOf<RT::Ririra_yeti> },
	{ "IMAGE_RIRIRADIGGERARM", DrawDiggerArm },
	{ "IMAGE_RIRIRAJACKBOXARM", DrawJackboxArm },
	{ "IMAGE_RIRIRAPOGO", DrawPogo },
	{ "IMAGE_RIRIRA_SEAWEED", DrawSeaweed },
	{ "IMAGE_RIRIRASPACEAGEGLASSES", DrawSpaceAgeGlasses },
};

} // namespace

std::span<const Recipe> LooseZombieRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
