// The recipes of the figures' part pictures: one prefix per plant and zombie reanimation type,
// "IMAGE_REANIM_<TYPE>_*", drawn by the plants' or the zombies' recipes from the part's role in
// its rig (tools/standin/StandInRigs.cpp), and the other figures' by art/OtherFigures.cpp; then
// the zombies' loose pictures by their ids (art/ZombiesLoose.cpp). The mowers' bodies are the
// items' machines (art/Items.cpp).
#include "tools/standin/art/ArtCanvas.h"
#include "tools/standin/art/FiguresKit.h"

#include "tools/standin/StandInReanim.h"

#include <algorithm>
#include <cctype>
#include <deque>

namespace TarvonStandIn::Art
{

namespace
{

void DrawFigurePart(const Cel& theCel)
{
	FigurePart aPart;
	if (!FindFigurePart(theCel.mName, aPart))
		return;
	if (FamilyOfType(aPart.mType) == RigFamily::Plant)
		DrawPlantPart(theCel, aPart);
	else if (FamilyOfType(aPart.mType) == RigFamily::Figure)
		DrawOtherFigurePart(theCel, aPart);
	else
		DrawZombiePart(theCel, aPart);
	// Parts of one role look alike (a zombie kind's heads, its damage steps without a mark of
	// their own): a faint wash of the picture's own colour over what is drawn keeps every
	// picture its own, as each id has its own file.
	cairo_t* aCr = theCel.mCairo;
	cairo_save(aCr);
	cairo_set_operator(aCr, CAIRO_OPERATOR_ATOP);
	const uint32_t aSeed = NameSeed(theCel.mName);
	SetColor(aCr, aSeed & 0xFFFFFFu, 0.05);
	cairo_paint(aCr);
	cairo_restore(aCr);
}

// The figures whose pictures this family draws: all but the mowers and the face maker's made
// head (art/Avatar.cpp draws its parts).
bool IsDrawnFigure(ReanimationType theType)
{
	if (theType == ReanimationType::VoveMower || theType == ReanimationType::PoolCleaner ||
		theType == ReanimationType::RoofCleaner || theType == ReanimationType::ghoulmask_ririra_head)
		return false;
	return FamilyOfType(theType) != RigFamily::Other;
}

} // namespace

std::string FigurePrefix(ReanimationType theType)
{
	std::string aName = ReanimName(theType);
	for (char& aChar : aName)
		aChar = static_cast<char>(std::toupper(static_cast<unsigned char>(aChar)));
	return "IMAGE_REANIM_" + aName + "_";
}

bool FindFigurePart(std::string_view theId, FigurePart& thePart)
{
	size_t aBest = 0;
	for (int aType = 0; aType < NUM_REANIMS; aType++)
	{
		const ReanimationType aReanimType = ReanimationType(aType);
		if (!IsDrawnFigure(aReanimType))
			continue;
		const std::string aPrefix = FigurePrefix(aReanimType);
		if (aPrefix.size() > aBest && theId.substr(0, aPrefix.size()) == aPrefix)
		{
			aBest = aPrefix.size();
			thePart.mType = aReanimType;
		}
	}
	if (aBest == 0)
		return false;
	thePart.mImage = theId.substr(aBest);
	thePart.mWords = std::string(theId);
	std::transform(thePart.mWords.begin(), thePart.mWords.end(), thePart.mWords.begin(),
		[](char theChar) { return static_cast<char>(std::tolower(static_cast<unsigned char>(theChar))); });
	const StandInReanimPart* aTablePart = PartOfImage(thePart.mType, thePart.mImage);
	const std::string anImage = thePart.mWords.substr(aBest);
	thePart.mRole =
		(aTablePart != nullptr ? PlaceOfTablePart(*aTablePart) : PlaceOfPart(thePart.mType, anImage)).mRole;
	return true;
}

bool HasWord(const FigurePart& thePart, std::string_view theWord)
{
	return thePart.mWords.find(theWord) != std::string::npos;
}

std::span<const Recipe> FigureRecipes()
{
	static const std::vector<Recipe> sRecipes = [] {
		static std::deque<std::string> sPatterns;
		std::vector<Recipe> aRecipes;
		for (int aType = 0; aType < NUM_REANIMS; aType++)
			if (IsDrawnFigure(ReanimationType(aType)))
			{
				sPatterns.push_back(FigurePrefix(ReanimationType(aType)) + "*");
				aRecipes.push_back({ sPatterns.back().c_str(), DrawFigurePart });
			}
		const std::span<const Recipe> aLoose = LooseZombieRecipes();
		aRecipes.insert(aRecipes.end(), aLoose.begin(), aLoose.end());
		return aRecipes;
	}();
	return sRecipes;
}

} // namespace TarvonStandIn::Art
