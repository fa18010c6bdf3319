// The recipe registry: the families in search order, finding an id's recipe (exact ids before
// prefixes, longer prefixes before shorter) and the list of the set's pictures nobody draws yet.
#include "tools/standin/art/ArtRecipes.h"

#include "tools/standin/StandIn.h"
#include "tools/standin/StandInParticles.h"
#include "tools/standin/StandInReanim.h"

#include <iterator>

namespace TarvonStandIn::Art
{

namespace
{

constexpr Family kFamilies[] = {
	{"board", BoardRecipes},
	{"items", ItemRecipes},
	{"effects", EffectRecipes},
	{"figures", FigureRecipes},
	{"screens", ScreenRecipes},
	{"widgets", WidgetRecipes},
	{"messages", MessageRecipes},
	{"help", HelpRecipes},
	{"almanac", AlmanacRecipes},
	{"challenge", ChallengeRecipes},
	{"credits", CreditsRecipes},
	{"avatar", AvatarRecipes},
	{"store", StoreRecipes},
	{"awards", AwardRecipes},
	{"quickplay", QuickPlayRecipes},
	{"tree", TreeOfWisdomRecipes},
	{"zengarden", ZenGardenRecipes},
	{"minigames", MiniGameRecipes},
	{"packets", PacketPlantRecipes},
	{"fonts", FontRecipes},
};

struct Match
{
	const Recipe* mRecipe = nullptr;
	const Family* mFamily = nullptr;
};

// How well a pattern matches an id: exact beats any prefix, a longer prefix beats a shorter
// one; 0 for no match.
size_t Score(std::string_view thePattern, std::string_view theId)
{
	if (!thePattern.empty() && thePattern.back() == '*')
	{
		thePattern.remove_suffix(1);
		return theId.substr(0, thePattern.size()) == thePattern ? thePattern.size() + 1 : 0;
	}
	return thePattern == theId ? std::string_view::npos : 0;
}

Match Find(std::string_view theId)
{
	Match aBest;
	size_t aBestScore = 0;
	for (const Family& aFamily : kFamilies)
		for (const Recipe& aRecipe : aFamily.mRecipes())
		{
			const size_t aScore = Score(aRecipe.mPattern, theId);
			if (aScore > aBestScore)
			{
				aBestScore = aScore;
				aBest = {&aRecipe, &aFamily};
			}
		}
	return aBest;
}

} // namespace

std::span<const Family> Families()
{
	return kFamilies;
}

const Recipe* FindRecipe(std::string_view theId)
{
	return Find(theId).mRecipe;
}

const Family* FamilyOf(std::string_view theId)
{
	return Find(theId).mFamily;
}

std::vector<std::string> IdsWithoutRecipe(std::span<const std::string> theIds)
{
	std::vector<std::string> aMissing;
	for (const std::string& anId : theIds)
		if (FindRecipe(anId) == nullptr)
			aMissing.push_back(anId);
	return aMissing;
}

std::vector<std::string> SetImageIds()
{
	std::vector<std::string> anIds;
	for (const ResourceEntry& anEntry : GameResources())
		if (anEntry.mKind == ResourceKind::Image)
			anIds.emplace_back(anEntry.mName);
	for (const ReanimImage& anImage : ReanimImages())
		anIds.push_back(anImage.mId);
	for (const ParticleImage& anImage : ParticleImages())
		anIds.push_back(anImage.mId);
	return anIds;
}

std::vector<std::string> MissingRecipes()
{
	return IdsWithoutRecipe(SetImageIds());
}

} // namespace TarvonStandIn::Art
