// The picture-pattern levels of the mode rules: the patterns, the reward and the completion.
// NOTE: least forms. Still missing: the three patterns, the reward for a correct plant and
// the completion test; every cell reads as empty yet.
#include "game/Challenge.h"

#include "game/VoveApp.h"

SeedType Challenge::GetArtChallengeSeed(int, int)
{
	return SEED_NONE;
}

// The board's hook after every plant it adds; only the picture levels look at it.
void Challenge::PlantAdded(Plant*)
{
	if (!app->IsArtChallenge())
		return;
	// NOTE: the reward for a correct plant and the completion test come with the patterns.
}

void Challenge::CheckForCompleteArtChallenge(int, int)
{
}

void Challenge::DrawArtChallenge(Vorla::Graphics*)
{
}
