// The picture-pattern levels of the mode rules: the patterns, the reward and the completion.
// NOTE: least forms. Still missing: the three patterns, the reward for a correct plant and
// the completion test; every cell reads as empty yet.
#include "game/Challenge.h"

SeedType Challenge::GetArtChallengeSeed(int, int)
{
	return SEED_NONE;
}

void Challenge::CheckForCompleteArtChallenge(int, int)
{
}

void Challenge::DrawArtChallenge(Vorla::Graphics*)
{
}
