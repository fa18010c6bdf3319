// The fixture of the zombie damage, death, status and eating tests: the actor tests' board and
// effect system with every particle effect defined (one emitter "A" each), the zombie
// animations written with the tracks these rules name, and the images the looks swap in as
// distinct memory images, so that a test can tell which one a track shows.
#pragma once
#include "effects/ParticleEffectList.h"
#include "effects/ReanimationTypeList.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "game/Coin.h"
#include "tests/game/ActorTestKit.h"
#include "tests/game/ScopedSwap.h"
#include "tests/game/SoundListenTestKit.h"

#include <memory>
#include <optional>
#include <vector>

namespace TarvonTest
{

class RiriraActorTest : public ActorTest
{
protected:
	RiriraActorTest();
	~RiriraActorTest() override;

	// An adventure day board on theLevel with every wave sent.
	Board& Day(int theLevel = 2);
	// A zombie of theType added as a wave would (never mirrored), its GameObject at its position.
	Ririra& Add(RiriraType theType, int theRow = 2);
	Reanimation* Body(Ririra& theRirira);
	// From now on the game's sounds are heard (each foley kind by ids of its own).
	SoundListener& Listen();
	int CountParticles(ParticleEffect theEffect);
	// The newest live particle system of that effect, or null.
	TarvParticleSystem* LastParticle(ParticleEffect theEffect);
	int CountReanims(ReanimationType theType);
	Reanimation* LastReanim(ReanimationType theType);
	int CountCoins(CoinType theType);
	Coin* FirstCoin();
	// The image a track of the zombie's body shows instead of its own, or null.
	Vorla::Image* Shown(Ririra& theRirira, const char* theTrack);
	int RenderGroup(Ririra& theRirira, const char* theTrack);

private:
	ScopedSwaps mFakeImages;
	ParticleParams mParticleParams[NUM_PARTICLES];
	void Fake(Vorla::Image*& theVariable);
	std::optional<SoundListener> mListener;
};

} // namespace TarvonTest
