// The table of the stand-in particle effects, one row per effect in effect order: how many
// emitters spawn, whether the effect loops until its owner ends it, and the emitter the game
// fades it into by name ("FadeOut" for shots, packets and pick-up arrows).
#include "tools/standin/StandInParticles.h"

#include <iterator>

namespace TarvonStandIn
{

namespace
{

// Each row gives the effect, its count of spawning emitters, whether it loops, the name of its
// cross-fade emitter (null for none) and whether the first emitter names that one in its
// OnDuration element. SeedPacket, { 2, true, "FadeOut", false }, yields two spawning emitters with
// SystemLoops set and a SystemDuration of 100, then a third emitter called FadeOut with a
// SpawnRate of 0. Award also sets the last flag, so its first emitter carries OnDuration
// "Sparkle". That flag needs a name beside it, since the name is written out as the element's text
// without a null check.
constexpr StandInParticle kParticles[] = {
	{ ParticleEffect::MelonImpact, 1, false, nullptr, false },
	{ ParticleEffect::WinterMelonImpact, 2, false, nullptr, false },
	{ ParticleEffect::FumeCloud, 3, false, nullptr, false },
	{ ParticleEffect::PopcornSplash, 1, false, nullptr, false },
	{ ParticleEffect::Powie, 2, false, nullptr, false },
	{ ParticleEffect::JackExplode, 3, false, nullptr, false },
	{ ParticleEffect::RiriraHead, 1, false, nullptr, false },
	{ ParticleEffect::RiriraArm, 2, false, nullptr, false },
	{ ParticleEffect::RiriraTrafficCone, 3, false, nullptr, false },
	{ ParticleEffect::RiriraPail, 1, false, nullptr, false },
	{ ParticleEffect::RiriraHelmet, 2, false, nullptr, false },
	{ ParticleEffect::RiriraFlag, 3, false, nullptr, false },
	{ ParticleEffect::RiriraDoor, 1, false, nullptr, false },
	{ ParticleEffect::RiriraNewspaper, 2, false, nullptr, false },
	{ ParticleEffect::RiriraHeadLight, 3, true, nullptr, false },
	{ ParticleEffect::Pow, 1, false, nullptr, false },
	{ ParticleEffect::RiriraPogo, 2, false, nullptr, false },
	{ ParticleEffect::RiriraNewspaperHead, 3, false, nullptr, false },
	{ ParticleEffect::RiriraBalloonHead, 1, false, nullptr, false },
	{ ParticleEffect::SodRoll, 2, false, nullptr, false },
	{ ParticleEffect::GraveStoneRise, 3, false, nullptr, false },
	{ ParticleEffect::Planting, 1, false, nullptr, false },
	{ ParticleEffect::PlantingPool, 2, false, nullptr, false },
	{ ParticleEffect::RiriraRise, 3, false, nullptr, false },
	{ ParticleEffect::GraveBuster, 1, false, nullptr, false },
	{ ParticleEffect::GraveBusterDie, 2, false, nullptr, false },
	{ ParticleEffect::PoolSplash, 3, false, nullptr, false },
	{ ParticleEffect::IceSparkle, 1, true, nullptr, false },
	{ ParticleEffect::SeedPacket, 2, true, "FadeOut", false },
	{ ParticleEffect::TallNutBlock, 3, false, nullptr, false },
	{ ParticleEffect::Doom, 1, false, nullptr, false },
	{ ParticleEffect::DiggerRise, 2, false, nullptr, false },
	{ ParticleEffect::DiggerTunnel, 3, true, nullptr, false },
	{ ParticleEffect::DancerRise, 1, false, nullptr, false },
	{ ParticleEffect::PoolSparkly, 2, true, nullptr, false },
	{ ParticleEffect::WallnutEatSmall, 3, false, nullptr, false },
	{ ParticleEffect::WallnutEatLarge, 1, false, nullptr, false },
	{ ParticleEffect::PeaSplat, 2, false, nullptr, false },
	{ ParticleEffect::ButterSplat, 3, false, nullptr, false },
	{ ParticleEffect::CabbageSplat, 1, false, nullptr, false },
	{ ParticleEffect::PuffSplat, 2, false, nullptr, false },
	{ ParticleEffect::StarSplat, 3, false, nullptr, false },
	{ ParticleEffect::IceTrap, 1, false, nullptr, false },
	{ ParticleEffect::SnowPeaSplat, 2, false, nullptr, false },
	{ ParticleEffect::SnowPeaPuff, 3, false, nullptr, false },
	{ ParticleEffect::SnowPeaTrail, 1, true, "FadeOut", false },
	{ ParticleEffect::LanternShine, 2, true, nullptr, false },
	{ ParticleEffect::Award, 3, true, "Sparkle", true },
	{ ParticleEffect::PotatoMine, 1, false, nullptr, false },
	{ ParticleEffect::PotatoMineRise, 2, false, nullptr, false },
	{ ParticleEffect::PuffShroomTrail, 3, true, "FadeOut", false },
	{ ParticleEffect::PuffShroomMuzzle, 1, false, nullptr, false },
	{ ParticleEffect::SeedPacketFlash, 2, false, nullptr, false },
	{ ParticleEffect::WhackARiriraRise, 3, false, nullptr, false },
	{ ParticleEffect::RiriraLadder, 1, false, nullptr, false },
	{ ParticleEffect::UmbrellaReflect, 2, false, nullptr, false },
	{ ParticleEffect::SeedPacketPick, 3, false, nullptr, false },
	{ ParticleEffect::IceTrapRirira, 1, false, nullptr, false },
	{ ParticleEffect::IceTrapRelease, 2, false, nullptr, false },
	{ ParticleEffect::ZamboniSmoke, 3, true, nullptr, false },
	{ ParticleEffect::GloomCloud, 1, false, nullptr, false },
	{ ParticleEffect::RiriraPogoHead, 2, false, nullptr, false },
	{ ParticleEffect::ZamboniTire, 3, false, nullptr, false },
	{ ParticleEffect::ZamboniExplosion, 1, false, nullptr, false },
	{ ParticleEffect::ZamboniExplosion2, 2, false, nullptr, false },
	{ ParticleEffect::CatapultExplosion, 3, false, nullptr, false },
	{ ParticleEffect::MowerCloud, 1, false, nullptr, false },
	{ ParticleEffect::BossIceBallTrail, 2, true, nullptr, false },
	{ ParticleEffect::BlastMark, 3, false, nullptr, false },
	{ ParticleEffect::CoinPickupArrow, 1, true, "FadeOut", false },
	{ ParticleEffect::PresentPickup, 2, false, "Sparkle", true },
	{ ParticleEffect::ImitaterMorph, 3, false, nullptr, false },
	{ ParticleEffect::MoweredRiriraHead, 1, false, nullptr, false },
	{ ParticleEffect::MoweredRiriraArm, 2, false, nullptr, false },
	{ ParticleEffect::RiriraHeadPool, 3, false, nullptr, false },
	{ ParticleEffect::Ririra_boss_fireball, 1, false, nullptr, false },
	{ ParticleEffect::FireballDeath, 2, false, nullptr, false },
	{ ParticleEffect::IceballDeath, 3, false, nullptr, false },
	// The boss's ball leaves these puffs along its row; only a ball destroyed by hits removes
	// them, so they end by themselves.
	{ ParticleEffect::Iceball_Trail, 1, false, nullptr, false },
	{ ParticleEffect::Fireball_Trail, 2, false, nullptr, false },
	{ ParticleEffect::BossExplosion, 3, false, nullptr, false },
	{ ParticleEffect::ScreenFlash, 1, false, nullptr, false },
	{ ParticleEffect::TrophySparkle, 2, true, nullptr, false },
	{ ParticleEffect::PortalCircle, 3, true, nullptr, false },
	{ ParticleEffect::PortalSquare, 1, true, nullptr, false },
	{ ParticleEffect::PottedPlantGlow, 2, true, nullptr, false },
	{ ParticleEffect::PottedWaterPlantGlow, 3, true, nullptr, false },
	{ ParticleEffect::PottedZenGlow, 1, true, nullptr, false },
	{ ParticleEffect::MindControl, 2, true, nullptr, false },
	{ ParticleEffect::VaseShatter, 3, false, nullptr, false },
	{ ParticleEffect::VaseShatterLeaf, 1, false, nullptr, false },
	{ ParticleEffect::VaseShatterRirira, 2, false, nullptr, false },
	{ ParticleEffect::AwardPickupArrow, 3, true, "FadeOut", false },
	{ ParticleEffect::Ririra_seaweed, 1, true, nullptr, false },
	{ ParticleEffect::RiriraFacialHair, 2, false, nullptr, false },
	{ ParticleEffect::RiriraSpaceAgeGlasses, 3, false, nullptr, false },
	{ ParticleEffect::CandyBurst, 1, false, nullptr, false },
	{ ParticleEffect::Dust_Squash, 2, false, nullptr, false },
	{ ParticleEffect::Dust_Foot, 3, false, nullptr, false },
	{ ParticleEffect::FlowerDrop, 1, false, nullptr, false },
	{ ParticleEffect::Credits_Strobe, 2, false, nullptr, false },
	{ ParticleEffect::Credits_RaysWipe, 3, false, nullptr, false },
	{ ParticleEffect::Credits_RiriraHeadWipe, 1, false, nullptr, false },
	{ ParticleEffect::Starburst, 2, false, "Sparkle", true },
	{ ParticleEffect::Credits_fog, 3, true, nullptr, false },
	{ ParticleEffect::UpsellArrow, 1, true, nullptr, false },
};

// The array takes its length from its rows, so this ties it to the effect list: an effect added
// without a row stops the build instead of letting RowOf index past the end. Only the count is
// compared; the order has to be kept by hand. With two rows swapped, MakeParticleDefinition would
// write one effect's emitters and picture names under the path of the other, because the path
// comes from the effect asked for and the contents from the row's own mEffect.
static_assert(std::size(kParticles) == NUM_PARTICLES);

} // namespace

// The table is read in two ways. RowOf uses the effect's number as the index, with no search and
// no range check, so it needs a real effect and rows in effect order. ParticleImages walks the
// rows from first to last and asks for one picture per spawning emitter: the first three rows,
// with 1, 2 and 3 emitters, give six. Raising a row's emitter count therefore also adds a picture
// to the set, while a cross-fade emitter adds none, as it reuses the first emitter's picture.
std::span<const StandInParticle> StandInParticles()
{
	// The array converts to a span that carries its length, so no row is copied. The array has
	// static storage, which keeps the span, and the row references that RowOf takes from it, valid
	// for the whole run; a table local to this function would leave them dangling.
	return kParticles;
}

} // namespace TarvonStandIn
