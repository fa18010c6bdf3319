// What the figures' part recipes share: which reanimation type and part a picture id belongs to,
// and the part's role in its rig.
#pragma once
#include "tools/standin/StandInRigs.h"
#include "tools/standin/art/ArtRecipes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TarvonStandIn::Art
{

struct FigurePart
{
	ReanimationType mType;
	// The picture's own part of the id, e.g. "ANIM_FACE".
	std::string_view mImage;
	RigRole mRole;
	// The id in lower case, for finding words in it.
	std::string mWords;
};

// "IMAGE_REANIM_<TYPE>_", the start of the ids of theType's part pictures.
std::string FigurePrefix(ReanimationType theType);
// The type whose "IMAGE_REANIM_<TYPE>_" prefix is the longest one of theId, or false.
bool FindFigurePart(std::string_view theId, FigurePart& thePart);

bool HasWord(const FigurePart& thePart, std::string_view theWord);

// The row of theType in a table of looks (rows with an mType), or the table's first row.
template <typename Look, size_t N> const Look& LookOfType(const Look (&theLooks)[N], ReanimationType theType)
{
	for (const Look& aLook : theLooks)
		if (aLook.mType == theType)
			return aLook;
	return theLooks[0];
}

// Draws a plant's part (art/Plants.cpp) and a zombie's (art/Zombies.cpp).
void DrawPlantPart(const Cel& theCel, const FigurePart& thePart);
void DrawZombiePart(const Cel& theCel, const FigurePart& thePart);
// Draws a part of the boss, Revid Zuzo, the snail or the tree (art/OtherFigures.cpp).
void DrawOtherFigurePart(const Cel& theCel, const FigurePart& thePart);

// A zombie kind's clothes and skin (art/Zombies.cpp); the plain zombie's for a type without a look.
struct ZombieLook
{
	ReanimationType mType;
	uint32_t mCoat;
	uint32_t mTrousers;
	uint32_t mSkin;
};
const ZombieLook& ZombieLookOf(ReanimationType theType);

// The zombies' pictures that are no part of a rig: the sled, the cord, the loose heads and arms,
// the pogo stick, the seaweed and the glasses (art/ZombiesLoose.cpp), one exact id each.
std::span<const Recipe> LooseZombieRecipes();

} // namespace TarvonStandIn::Art
