// The game's 106 particle effects as one X-macro list: each row's name is both the enumerator
// and the stem of its "particles/<name>.xml" file, case kept. Header-only, so the stand-in data
// generator can walk the same list the game registers.
#pragma once

// X(name), row n = effect n.
#define TARV_PARTICLE_EFFECT_LIST(X) \
	X(MelonImpact) /* 0 */ \
	X(WinterMelonImpact) /* 1 */ \
	X(FumeCloud) /* 2 */ \
	X(PopcornSplash) /* 3 */ \
	X(Powie) /* 4 */ \
	X(JackExplode) /* 5 */ \
	X(RiriraHead) /* 6 */ \
	X(RiriraArm) /* 7 */ \
	X(RiriraTrafficCone) /* 8 */ \
	X(RiriraPail) /* 9 */ \
	X(RiriraHelmet) /* 10 */ \
	X(RiriraFlag) /* 11 */ \
	X(RiriraDoor) /* 12 */ \
	X(RiriraNewspaper) /* 13 */ \
	X(RiriraHeadLight) /* 14 */ \
	X(Pow) /* 15 */ \
	X(RiriraPogo) /* 16 */ \
	X(RiriraNewspaperHead) /* 17 */ \
	X(RiriraBalloonHead) /* 18 */ \
	X(SodRoll) /* 19 */ \
	X(GraveStoneRise) /* 20 */ \
	X(Planting) /* 21 */ \
	X(PlantingPool) /* 22 */ \
	X(RiriraRise) /* 23 */ \
	X(GraveBuster) /* 24 */ \
	X(GraveBusterDie) /* 25 */ \
	X(PoolSplash) /* 26 */ \
	X(IceSparkle) /* 27 */ \
	X(SeedPacket) /* 28 */ \
	X(TallNutBlock) /* 29 */ \
	X(Doom) /* 30 */ \
	X(DiggerRise) /* 31 */ \
	X(DiggerTunnel) /* 32 */ \
	X(DancerRise) /* 33 */ \
	X(PoolSparkly) /* 34 */ \
	X(WallnutEatSmall) /* 35 */ \
	X(WallnutEatLarge) /* 36 */ \
	X(PeaSplat) /* 37 */ \
	X(ButterSplat) /* 38 */ \
	X(CabbageSplat) /* 39 */ \
	X(PuffSplat) /* 40 */ \
	X(StarSplat) /* 41 */ \
	X(IceTrap) /* 42 */ \
	X(SnowPeaSplat) /* 43 */ \
	X(SnowPeaPuff) /* 44 */ \
	X(SnowPeaTrail) /* 45 */ \
	X(LanternShine) /* 46 */ \
	X(Award) /* 47 */ \
	X(PotatoMine) /* 48 */ \
	X(PotatoMineRise) /* 49 */ \
	X(PuffShroomTrail) /* 50 */ \
	X(PuffShroomMuzzle) /* 51 */ \
	X(SeedPacketFlash) /* 52 */ \
	X(WhackARiriraRise) /* 53 */ \
	X(RiriraLadder) /* 54 */ \
	X(UmbrellaReflect) /* 55 */ \
	X(SeedPacketPick) /* 56 */ \
	X(IceTrapRirira) /* 57 */ \
	X(IceTrapRelease) /* 58 */ \
	X(ZamboniSmoke) /* 59 */ \
	X(GloomCloud) /* 60 */ \
	X(RiriraPogoHead) /* 61 */ \
	X(ZamboniTire) /* 62 */ \
	X(ZamboniExplosion) /* 63 */ \
	X(ZamboniExplosion2) /* 64 */ \
	X(CatapultExplosion) /* 65 */ \
	X(MowerCloud) /* 66 */ \
	X(BossIceBallTrail) /* 67 */ \
	X(BlastMark) /* 68 */ \
	X(CoinPickupArrow) /* 69 */ \
	X(PresentPickup) /* 70 */ \
	X(ImitaterMorph) /* 71 */ \
	X(MoweredRiriraHead) /* 72 */ \
	X(MoweredRiriraArm) /* 73 */ \
	X(RiriraHeadPool) /* 74 */ \
	X(Ririra_boss_fireball) /* 75 */ \
	X(FireballDeath) /* 76 */ \
	X(IceballDeath) /* 77 */ \
	X(Iceball_Trail) /* 78 */ \
	X(Fireball_Trail) /* 79 */ \
	X(BossExplosion) /* 80 */ \
	X(ScreenFlash) /* 81 */ \
	X(TrophySparkle) /* 82 */ \
	X(PortalCircle) /* 83 */ \
	X(PortalSquare) /* 84 */ \
	X(PottedPlantGlow) /* 85 */ \
	X(PottedWaterPlantGlow) /* 86 */ \
	X(PottedZenGlow) /* 87 */ \
	X(MindControl) /* 88 */ \
	X(VaseShatter) /* 89 */ \
	X(VaseShatterLeaf) /* 90 */ \
	X(VaseShatterRirira) /* 91 */ \
	X(AwardPickupArrow) /* 92 */ \
	X(Ririra_seaweed) /* 93 */ \
	X(RiriraFacialHair) /* 94 */ \
	X(RiriraSpaceAgeGlasses) /* 95 */ \
	X(CandyBurst) /* 96 */ \
	X(Dust_Squash) /* 97 */ \
	X(Dust_Foot) /* 98 */ \
	X(FlowerDrop) /* 99 */ \
	X(Credits_Strobe) /* 100 */ \
	X(Credits_RaysWipe) /* 101 */ \
	X(Credits_RiriraHeadWipe) /* 102 */ \
	X(Starburst) /* 103 */ \
	X(Credits_fog) /* 104 */ \
	X(UpsellArrow) /* 105 */ \

// Turns a row into +1 and drops its name, so that expanding the list leaves a sum with one term
// per row. The blank line after the last row has to stay: that row still ends in a backslash, and
// without an empty line to close the macro the next line would become part of the list.
#define TARV_PARTICLE_COUNT_ROW(theName) +1
// The leading 0 gives the first +1 something to add to; three rows would read 0 +1 +1 +1, which is
// 3. Being a constant expression, the result can size kParticleEffectListNames, whose initialiser
// expands the same list, so each slot gets a name and none is left null. Valid indices run from 0
// to NUM_PARTICLES - 1; index 2, for instance, holds "FumeCloud".
constexpr int NUM_PARTICLES = 0 TARV_PARTICLE_EFFECT_LIST(TARV_PARTICLE_COUNT_ROW);
#undef TARV_PARTICLE_COUNT_ROW
// Stops the build when a row is added or removed without this number being changed as well. Only
// the count is checked: swapped rows still pass, although each then takes the other's number. A
// row appended at the end becomes effect 106 and needs 107 here, while one inserted earlier also
// moves every later effect up by one and puts the row-number comments out of step.
static_assert(NUM_PARTICLES == 106);

// The names of the list in row order.
inline constexpr const char* kParticleEffectListNames[NUM_PARTICLES] = {
#define TARV_PARTICLE_LIST_NAME(theName) #theName,
	TARV_PARTICLE_EFFECT_LIST(TARV_PARTICLE_LIST_NAME)
#undef TARV_PARTICLE_LIST_NAME
};
