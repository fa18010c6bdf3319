// The picture-pattern levels of the mode rules: the three pictures of plants, the reward for a
// plant put on its marked cell, the completion test and the faint picture on the empty cells.
// Everything reads the pictures through GetArtChallengeSeed, which bounds the cell.
#include "game/Challenge.h"

#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/Graphics.h"
#include "game/ReanimationVove.h"
#include "game/VoveApp.h"

#include <cstdint>

namespace
{

constexpr int kArtRows = 6;
constexpr int kArtCols = 9;
using ArtPicture = int32_t[kArtRows][kArtCols];

// Each cell the seed type the picture asks for there, -1 none; rows top to bottom.
constexpr int32_t o = SEED_NONE;
constexpr int32_t S = STARFRUIT;
constexpr int32_t W = WALL_NUT;
constexpr int32_t U = UMBRELLA_LEAF;

} // namespace

constexpr ArtPicture gArtChallengeStarFruit = {
	{ o, o, o, S, o, o, o, o, o },
	{ o, o, o, S, S, o, o, o, o },
	{ o, S, S, S, S, S, S, o, o },
	{ o, o, o, S, S, S, o, o, o },
	{ o, o, o, S, o, o, S, o, o },
	{ o, o, o, o, o, o, o, o, o },
};

constexpr ArtPicture gArtChallengeWallnut = {
	{ o, o, o, o, W, W, W, o, o },
	{ o, o, o, W, o, o, o, W, o },
	{ o, o, o, W, o, o, o, W, o },
	{ o, o, o, W, o, o, o, W, o },
	{ o, o, o, o, W, W, W, o, o },
	{ o, o, o, o, o, o, o, o, o },
};

constexpr ArtPicture gArtChallengeSunFlower = {
	{ o, o, S, S, S, o, o, o, o },
	{ o, S, W, W, W, S, o, o, o },
	{ o, o, S, S, S, o, o, o, o },
	{ o, o, o, U, o, o, o, o, o },
	{ o, o, U, U, U, o, o, o, o },
	{ o, o, o, o, o, o, o, o, o },
};

SeedType Challenge::GetArtChallengeSeed(int theGridX, int theGridY)
{
	if (theGridX < 0 || theGridX >= kArtCols || theGridY < 0 || theGridY >= kArtRows)
		return SEED_NONE;
	const ArtPicture* aPicture = nullptr;
	switch (app->gameMode)
	{
	case GAME_MODE_SEEING_STARS: aPicture = &gArtChallengeStarFruit; break;
	case GAME_MODE_ART_CHALLENGE_WALL_NUT: aPicture = &gArtChallengeWallnut; break;
	case GAME_MODE_ART_CHALLENGE_SUNFLOWER: aPicture = &gArtChallengeSunFlower; break;
	default: return SEED_NONE;
	}
	return static_cast<SeedType>((*aPicture)[theGridY][theGridX]);
}

// The board's hook after every plant it adds; only the picture levels look at it. A plant of the
// marked kind on its cell sparkles and may finish the picture.
void Challenge::PlantAdded(Plant* thePlant)
{
	if (!app->IsArtChallenge())
		return;
	const SeedType aWanted = GetArtChallengeSeed(thePlant->column, thePlant->row);
	if (aWanted == SEED_NONE || aWanted != thePlant->seedType)
		return;
	app->PlayFoley(FOLEY_DIAMOND);
	app->AddTarvParticle(static_cast<float>(thePlant->x + 40), static_cast<float>(thePlant->y + 40), 400000,
		ParticleEffect::PresentPickup);
	CheckForCompleteArtChallenge(thePlant->column, thePlant->row);
}

// The award drops at the given cell once every marked cell holds its plant.
void Challenge::CheckForCompleteArtChallenge(int theGridX, int theGridY)
{
	if (board->HasLevelAwardDropped())
		return;
	for (int aRow = 0; aRow < kArtRows; aRow++)
	{
		for (int aCol = 0; aCol < kArtCols; aCol++)
		{
			const SeedType aWanted = GetArtChallengeSeed(aCol, aRow);
			if (aWanted == SEED_NONE)
				continue;
			Plant* aPlant = board->GetTopPlantAt(aCol, aRow, PICK_ONLY_NORMAL);
			if (aPlant == nullptr || aPlant->seedType != aWanted)
				return;
		}
	}
	SpawnLevelAward(theGridX, theGridY);
}

// The faint picture: each marked cell without its plant shows the plant it wants, see-through.
void Challenge::DrawArtChallenge(Vorla::Graphics* g)
{
	const Vorla::Color anOldColor = g->GetColor();
	g->SetColorizeImages(true);
	g->SetColor(Vorla::Color(255, 255, 255, 100));
	for (int aRow = 0; aRow < kArtRows; aRow++)
	{
		for (int aCol = 0; aCol < kArtCols; aCol++)
		{
			const SeedType aWanted = GetArtChallengeSeed(aCol, aRow);
			if (aWanted == SEED_NONE || board->GetTopPlantAt(aCol, aRow, PICK_ONLY_NORMAL) != nullptr)
				continue;
			Plant::DrawSeedType(g, aWanted, SEED_NONE, DrawVariation::Normal,
				static_cast<float>(board->GridToPixelX(aCol, aRow)), static_cast<float>(board->GridToPixelY(aCol, aRow)));
		}
	}
	g->SetColorizeImages(false);
	g->SetColor(anOldColor);
}
