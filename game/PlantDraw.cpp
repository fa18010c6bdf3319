// The plant's looks: the draw height offsets, placing and colouring the body animation, the
// shadow, blinking, the damage looks, the held magnet items and the still seed pictures.
// NOTE: least form; nothing is placed or drawn yet.
#include "game/Plant.h"

float PlantDrawHeightOffset(Board*, Plant*, SeedType, int, int)
{
	return 0.0f;
}

float PlantFlowerPotHeightOffset(SeedType, float)
{
	return 0.0f;
}

void Plant::UpdateReanim()
{
}

void Plant::UpdateReanimColor()
{
}

void Plant::Draw(Vorla::Graphics*)
{
}

void Plant::DrawShadow(Vorla::Graphics*, float, float)
{
}

void Plant::DrawMagnetItems(Vorla::Graphics*)
{
}

void Plant::DoBlink()
{
}

Reanimation* Plant::AttachBlinkAnim(Reanimation*)
{
	return nullptr;
}

void Plant::EndBlink()
{
}

void Plant::UpdateBlink()
{
}

void Plant::AnimateNuts()
{
}

void Plant::AnimatePumpkin()
{
}

void Plant::AnimateGarlic()
{
}

void Plant::DrawSeedType(Vorla::Graphics*, SeedType, SeedType, DrawVariation, float, float)
{
}
