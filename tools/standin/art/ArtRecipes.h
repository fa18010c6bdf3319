// The registry of the stand-in set's drawn pictures. A recipe maps an image id, or an id prefix
// ending in '*', to the function that draws one cel of that image with Cairo. Each family of
// pictures keeps its recipes in its own file and hands them over through one function declared
// here, so a new family is one new file and one line in Families(). A picture without a recipe
// stays the labelled box, so a missing recipe is plain to see, and MissingRecipes() lists it.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Cairo's context, declared as cairo.h does, so that users of the registry need not see Cairo.
typedef struct _cairo cairo_t;

namespace TarvonStandIn::Art
{

// One cel being drawn: the context's origin is the cel's top-left corner, drawing is clipped to
// the cel, and the surface starts transparent. Sizes are the image's own (tools/standin
// StandInShapes.cpp); the recipe draws to them and never changes them.
struct Cel
{
	cairo_t* mCairo;
	// The image id, e.g. "IMAGE_BACKGROUND1" or "IMAGE_PARTICLE_POWIE_0".
	std::string_view mName;
	// The cel's index, row by row, and its place in the image's grid.
	int mIndex;
	int mRow;
	int mCol;
	int mWidth;
	int mHeight;
	int mRows;
	int mCols;
};

using DrawFunc = void (*)(const Cel& theCel);

struct Recipe
{
	// An exact id, or a prefix followed by '*' ("IMAGE_PARTICLE_*").
	const char* mPattern;
	DrawFunc mDraw;
};

// The families' recipe tables, each defined in its family's files:
// the lawns, sod and pool (art/Board*.cpp);
std::span<const Recipe> BoardRecipes();
// the sun, coins, projectiles, bank, packets, meter, mowers and grid items (art/Items*.cpp);
std::span<const Recipe> ItemRecipes();
// the particle, trail and explosion textures (art/Effects*.cpp);
std::span<const Recipe> EffectRecipes();
// the plants', zombies' and other figures' part pictures (art/Figures*.cpp, Plants*, Zombies*);
std::span<const Recipe> FigureRecipes();
// the screens, widgets and dialogs (art/Screens*.cpp, Widgets*).
std::span<const Recipe> ScreenRecipes();
// the dialog frame, the stone buttons, check boxes, sliders and edit boxes (art/Widgets*.cpp).
std::span<const Recipe> WidgetRecipes();
// the speech bubbles and the paper notes messages are shown on (art/Messages*.cpp).
std::span<const Recipe> MessageRecipes();
// the help screen's note with its written how-to-play (art/Help*.cpp).
std::span<const Recipe> HelpRecipes();
// the almanac's pages, cards, grounds, cells and buttons (art/Almanac*.cpp);
std::span<const Recipe> AlmanacRecipes();
// the challenge screen's back, frames, thumbnails, locks and the trophies (art/Challenge*.cpp);
std::span<const Recipe> ChallengeRecipes();
// the credits' lights, fog machine, replay button and note (art/Credits*.cpp);
std::span<const Recipe> CreditsRecipes();
// the face maker's panels, buttons, heads, backdrops and parts (art/Avatar*.cpp).
std::span<const Recipe> AvatarRecipes();
// the store's street, car, sign, buttons, price tags and item icons (art/Store*.cpp).
std::span<const Recipe> StoreRecipes();
// the award screen's letters and roll-credits button, and the achievements list (art/Awards*.cpp).
std::span<const Recipe> AwardRecipes();
// the menu's page of more ways to play: its backdrop, buttons and clouds (art/QuickPlay.cpp);
std::span<const Recipe> QuickPlayRecipes();
// the tree of wisdom's backdrop, clouds and food bag (art/TreeOfWisdom.cpp);
std::span<const Recipe> TreeOfWisdomRecipes();
// the zen garden's store button and sprout (art/ZenGarden.cpp);
std::span<const Recipe> ZenGardenRecipes();
// the slot machine, its frame over the seed bank and the whacking hammer (art/MiniGames.cpp);
std::span<const Recipe> MiniGameRecipes();
// the plants drawn in advance for seed packets (art/PacketPlants.cpp);
std::span<const Recipe> PacketPlantRecipes();
// the glyph sheet a font's image id names (art/Fonts.cpp).
std::span<const Recipe> FontRecipes();

struct Family
{
	const char* mName;
	std::span<const Recipe> (*mRecipes)();
};

// Every family in search order.
std::span<const Family> Families();

// The recipe of an id: an exact pattern of any family before any prefix, the longest prefix
// first; null when none matches.
const Recipe* FindRecipe(std::string_view theId);
// The family whose recipe draws an id, null without one.
const Family* FamilyOf(std::string_view theId);

// Of theIds, those without a recipe, in their order.
std::vector<std::string> IdsWithoutRecipe(std::span<const std::string> theIds);
// Every picture of the set (the resource list's images, the reanimation parts and the particle
// pictures) without a recipe, in the set's order.
std::vector<std::string> MissingRecipes();
// Every picture id of the set, in the set's order.
std::vector<std::string> SetImageIds();

} // namespace TarvonStandIn::Art
