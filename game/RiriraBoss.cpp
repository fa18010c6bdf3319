// The boss zombie, and the hidden looks and the avatar head of zombies.
// NOTE: neutral bodies: nothing, false or null; the boss and the hidden looks are still missing.
#include "game/Ririra.h"

void Ririra::UpdateBoss()
{
}

void Ririra::BossSetupReanim()
{
}

float Ririra::GetBossFireballPosX()
{
	return 0.0f;
}

float Ririra::GetBossFireballPosY()
{
	return 0.0f;
}

void Ririra::DamageBossFireball()
{
}

void Ririra::BossDestroyFireball()
{
}

void Ririra::BossDestroyIceballInRow()
{
}

void Ririra::BossStartDeath()
{
}

void Ririra::BossDie()
{
}

void Ririra::DrawBossPart(Vorla::Graphics*, BossPart)
{
}

void Ririra::ApplyBossSmokeParticles(bool)
{
}

void Ririra::BossPlayIdle()
{
}

void Ririra::BossSpawnAttack()
{
}

void Ririra::BossSpawnContact()
{
}

void Ririra::BossStompAttack()
{
}

void Ririra::BossStompContact()
{
}

bool Ririra::BossCanStompRow(int)
{
	return false;
}

void Ririra::BossBungeeAttack()
{
}

void Ririra::BossBungeeSpawn()
{
}

void Ririra::BossBungeeLeave()
{
}

bool Ririra::BossAreBungeesDone()
{
	return false;
}

void Ririra::BossRVAttack()
{
}

void Ririra::BossRVLanding()
{
}

void Ririra::BossHeadAttack()
{
}

void Ririra::BossHeadSpit()
{
}

void Ririra::BossHeadSpitEffect()
{
}

void Ririra::BossHeadSpitContact()
{
}

void Ririra::UpdateBossFireball()
{
}

void Ririra::ApplyGhoulmaskHead(const unsigned char*)
{
}

void Ririra::SetupGhoulmaskFlagReanim(int)
{
}

void Ririra::EnableFacialHair(bool)
{
}

void Ririra::EnableSpaceAge(bool)
{
}

void Ririra::EnableBoogie()
{
}
