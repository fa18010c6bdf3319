// The stand-in sound effects: one synthesised recipe per sound id, chosen from what the id names
// (a click ticks, planting thumps, a zombie groans), so a player can hear what happened.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace TarvonStandIn
{

// The families a listener tells apart; every sound belongs to one.
enum class SoundFamily
{
	Click,
	Plant,
	Shot,
	Hit,
	Ring,
	Chomp,
	Boom,
	Groan,
	Chime,
	Sweep,
	Splash,
	Babble,
	Stinger,
	Other,
};

struct SoundRecipe
{
	std::string_view mName;
	SoundFamily mFamily;
	// Renders the sound; theVariant tells the ids of one family apart (the six groans).
	std::vector<int16_t> (*mMake)(int theVariant, uint32_t theSeed);
	int mVariant;
};

// The recipe of a sound id ("SOUND_PLANT"), or null when it has none.
const SoundRecipe* FindSoundRecipe(std::string_view theName);
// Every recipe, one per sound id.
const std::vector<SoundRecipe>& SoundRecipes();
// The mono samples at kSoundRate of a sound id; empty without a recipe.
std::vector<int16_t> MakeSound(std::string_view theName);

} // namespace TarvonStandIn
