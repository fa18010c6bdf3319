// The plant record's set-up and life cycle: construction, set-up in a cell, the per-update entry
// and the gate on the scene, the ability dispatch, sleeping, being squished, death and the
// Imitater's change into the kind it copies.
// NOTE: least form. Set-up stores the cell, kinds, size and the definition row's class and rate;
// health, animation, sleep and the per-kind set-up are still missing, as are the dispatch and
// the Imitater.
#include "game/Plant.h"

#include "game/Board.h"
#include "game/VoveApp.h"

Plant::Plant() : GameObject()
{
}

void Plant::PlantInitialize(int theGridX, int theGridY, SeedType theSeedType, SeedType theImitaterType)
{
	column = theGridX;
	row = theGridY;
	startRow = theGridY;
	seedType = theSeedType;
	imitaterType = theImitaterType;
	width = 80;
	height = 80;
	targetX = -1;
	targetY = -1;
	health = 300;
	removalCountdown = 200;
	pottedPlantIndex = -1;
	const PlantDefinition& aDef = GetPlantDefinition(theSeedType);
	subClass = aDef.subClass;
	launchRate = aDef.launchRate;
	if (board != nullptr)
	{
		x = board->GridToPixelX(theGridX, theGridY);
		y = board->GridToPixelY(theGridX, theGridY);
	}
	maxHealth = health;
}

void Plant::Update()
{
}

void Plant::UpdateAbilities()
{
}

void Plant::Animate()
{
}

bool Plant::IsOnBoard() const
{
	return onBoard;
}

bool Plant::IsInPlay() const
{
	return onBoard && app != nullptr && app->gameMode != GAME_MODE_ZEN_GARDEN &&
		app->gameMode != GAME_MODE_TREE_OF_WISDOM;
}

bool Plant::NotOnGround() const
{
	if (seedType == SQUASH && state >= STATE_SQUASH_IN_AIR && state <= STATE_SQUASH_LANDED)
		return true;
	return dead || squished || bungeeState == PLANT_BUNGEE_LIFTED;
}

bool Plant::IsOnHighGround() const
{
	return false;
}

bool Plant::IsSpiky() const
{
	return seedType == SPIKEWEED || seedType == SPIKEROCK;
}

int Plant::CalcRenderOrder() const
{
	return renderOrder;
}

Vorla::TRect<int> Plant::GetPlantRect() const
{
	return Vorla::TRect<int>(x + 10, y, width - 20, height);
}

TarvParticleSystem* Plant::AddAttachedParticle(int, int, int, ParticleEffect)
{
	return nullptr;
}

void Plant::PlayBodyReanim(const char*, ReanimLoopType, int, float)
{
}

void Plant::PlayIdleAnim(float)
{
}

void Plant::SetSleeping(bool)
{
}

void Plant::Squish()
{
}

void Plant::Die()
{
	dead = true;
}

void Plant::RemoveEffects()
{
}

void Plant::UpdateImitater()
{
}

void Plant::ImitaterMorph()
{
}
