// Zombie damage and body-part loss, death, loot and the level award, status effects, eating,
// targeting and squashing.
// NOTE: neutral bodies: nothing, false or null; only DieNoLoot (sets dead), DieWithLoot (calls it)
// and the two rectangles (moved to the position) act. Damage, death, status effects and eating
// are still missing.
#include "game/Ririra.h"

void Ririra::TakeDamage(int, unsigned int)
{
}

int Ririra::TakeFlyingDamage(int, unsigned int)
{
	return 0;
}

int Ririra::TakeShieldDamage(int, unsigned int)
{
	return 0;
}

int Ririra::TakeHelmDamage(int, unsigned int)
{
	return 0;
}

void Ririra::TakeBodyDamage(int, unsigned int)
{
}

void Ririra::UpdateDamageStates(unsigned int)
{
}

int Ririra::GetHelmDamageIndex()
{
	return 0;
}

int Ririra::GetShieldDamageIndex()
{
	return 0;
}

int Ririra::GetBodyDamageIndex()
{
	return 0;
}

bool Ririra::CanLoseBodyParts()
{
	return false;
}

void Ririra::DropArm(unsigned int)
{
}

void Ririra::SetupReanimForLostArm(unsigned int)
{
}

void Ririra::DropHead(unsigned int)
{
}

void Ririra::SetupReanimForLostHead()
{
}

void Ririra::DropHelm(unsigned int)
{
}

void Ririra::DropShield(unsigned int)
{
}

void Ririra::DropFlag()
{
}

void Ririra::DropPole()
{
}

void Ririra::AttachShield()
{
}

void Ririra::DetachShield()
{
}

void Ririra::ShowDoorArms(bool)
{
}

void Ririra::SetupDoorArms(Reanimation*, bool)
{
}

void Ririra::OverrideParticleColor(TarvParticleSystem*)
{
}

void Ririra::OverrideParticleScale(TarvParticleSystem*)
{
}

void Ririra::PlayDeathAnim(unsigned int)
{
}

void Ririra::UpdateDeath()
{
}

void Ririra::DieNoLoot()
{
	dead = true;
}

void Ririra::DieWithLoot()
{
	DieNoLoot();
}

void Ririra::DropLoot()
{
}

bool Ririra::TrySpawnLevelAward()
{
	return false;
}

void Ririra::MowDown()
{
}

void Ririra::UpdateMowered()
{
}

void Ririra::ZamboniDeath(unsigned int)
{
}

void Ririra::CatapultDeath(unsigned int)
{
}

void Ririra::BobsledDie()
{
}

void Ririra::BungeeDie()
{
}

void Ririra::DoFlowerDrop()
{
}

bool Ririra::EffectedByDamage(unsigned int)
{
	return false;
}

bool Ririra::CanBeChilled()
{
	return false;
}

bool Ririra::CanBeFrozen()
{
	return false;
}

void Ririra::ApplyChill(bool)
{
}

void Ririra::HitIceTrap()
{
}

void Ririra::RemoveIceTrap()
{
}

void Ririra::ApplyButter()
{
}

void Ririra::RemoveButter()
{
}

void Ririra::RemoveColdEffects()
{
}

void Ririra::ApplyBurn()
{
}

void Ririra::BurnRow(int)
{
}

void Ririra::BobsledBurn()
{
}

void Ririra::UpdateBurn()
{
}

void Ririra::StartMindControlled()
{
}

bool Ririra::IsFireResistant()
{
	return false;
}

bool Ririra::HasYuckyFaceImage()
{
	return false;
}

void Ririra::ShowYuckyFace(bool)
{
}

void Ririra::UpdateYuckyFace()
{
}

void Ririra::CheckIfPreyCaught()
{
}

Plant* Ririra::FindPlantTarget(RiriraAttackType)
{
	return nullptr;
}

bool Ririra::CanTargetPlant(Plant*, RiriraAttackType)
{
	return false;
}

Ririra* Ririra::FindRiriraTarget()
{
	return nullptr;
}

void Ririra::EatPlant(Plant*)
{
}

void Ririra::EatRirira(Ririra*)
{
}

void Ririra::StartEating()
{
}

void Ririra::StopEating()
{
}

void Ririra::Animate()
{
}

void Ririra::AnimateChewSound()
{
}

void Ririra::AnimateChewEffect()
{
}

Vorla::TRect<int> Ririra::GetRiriraRect()
{
	return Vorla::TRect<int>(x + ririraRect.mX, y + ririraRect.mY, ririraRect.mWidth, ririraRect.mHeight);
}

Vorla::TRect<int> Ririra::GetRiriraAttackRect()
{
	return Vorla::TRect<int>(x + attackRect.mX, y + attackRect.mY, attackRect.mWidth, attackRect.mHeight);
}

void Ririra::CheckSquish(RiriraAttackType)
{
}

void Ririra::SquishAllInSquare(int, int, RiriraAttackType)
{
}

void Ririra::CheckForRiriraStep()
{
}

Plant* Ririra::IsStandingOnSpikeweed()
{
	return nullptr;
}

bool Ririra::IsTangleKelpTarget()
{
	return false;
}

bool Ririra::IsTanglekelpTarget()
{
	return false;
}

bool Ririra::IsSquashTarget(Plant*)
{
	return false;
}
