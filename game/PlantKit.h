// Small lookups shared by the plant's concern files (game/Plant*.cpp): its reanimations by id and
// new ones from the application's pool, each safe without an application or an effect system, as
// previews, cached pictures and tests run; and the kinds' own set-up, update step and one-use
// acts, which the tables of Plant.cpp and PlantSpecial.cpp call and the concern file of each kind
// defines.
#pragma once
#include "effects/Reanimator.h"
#include "game/Plant.h"
#include "game/VoveApp.h"

namespace PlantKit
{

// Null for id 0, a stale id, or no application or effect system.
inline Reanimation* TryReanim(VoveApp* theApp, ReanimationID theId)
{
	return theApp != nullptr ? theApp->ReanimationTryToGet(theId) : nullptr;
}

// A reanimation from the application's pool; null without an effect system or a free slot.
inline Reanimation* NewReanim(VoveApp* theApp, float theX, float theY, int theRenderOrder, ReanimationType theType)
{
	return theApp != nullptr ? theApp->AddReanimation(theX, theY, theRenderOrder, theType) : nullptr;
}

} // namespace PlantKit

// A friend of Plant: what each kind adds to the common set-up and does at its special moment.
struct PlantKinds
{
	struct SetUp
	{
		// Planted on a board in play, not a preview or a cached picture.
		bool inPlay;
		bool isBigTime;
		// The body just made; null without an effect system.
		Reanimation* body;
	};
	using SetUpFn = void (*)(Plant& thePlant, const SetUp& theSetUp);

	struct Special
	{
		// The plant's centre and the damage flags of its primary weapon.
		int cx;
		int cy;
		int range;
	};
	using SpecialFn = void (*)(Plant& thePlant, const Special& theAct);
	// A kind's own step of Plant::UpdateKind.
	using UpdateFn = void (*)(Plant& thePlant);

	// One row of the kind table (Plant.cpp): the kind's set-up and update step, null for none.
	struct Kind
	{
		SeedType seedType;
		SetUpFn setUp;
		UpdateFn update;
	};

	// A member update of the plant as a kind's update step.
	template <void (Plant::*TheUpdate)()>
	static void Step(Plant& thePlant)
	{
		(thePlant.*TheUpdate)();
	}

	// Plant.cpp: the walls, the pads, the pot and the lantern.
	static void SetUpWallNut(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpTallNut(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpLilyPad(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpWholeFramed(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpPlantern(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpPumpkin(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpFlowerPot(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpSpikerock(Plant& thePlant, const SetUp& theSetUp);
	static void UpdateSettling(Plant& thePlant);
	// PlantAttack.cpp: the shooters and biters.
	static void SetUpPeaShooters(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpReadyAttacker(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpSmallShroom(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpCactus(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpKernelPult(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpCobCannon(Plant& thePlant, const SetUp& theSetUp);
	// PlantProduction.cpp: the sun and money makers.
	static void SetUpSunShroom(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpMarigold(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpSunflower(Plant& thePlant, const SetUp& theSetUp);
	// PlantBowling.cpp: the bowling nuts.
	static void SetUpExplodeONut(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpGiantWallnut(Plant& thePlant, const SetUp& theSetUp);
	// PlantSpecial.cpp: the one-use kinds, their set-up and their acts.
	static void SetUpBomb(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpPotatoMine(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpGraveBuster(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpBlover(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpCoffeeBean(Plant& thePlant, const SetUp& theSetUp);
	static void SetUpImitater(Plant& thePlant, const SetUp& theSetUp);
	static void SpecialCherryBomb(Plant& thePlant, const Special& theAct);
	static void SpecialJalapeno(Plant& thePlant, const Special& theAct);
	static void SpecialDoomShroom(Plant& thePlant, const Special& theAct);
	static void SpecialIceShroom(Plant& thePlant, const Special& theAct);
	static void SpecialPotatoMine(Plant& thePlant, const Special& theAct);
	static void SpecialBlover(Plant& thePlant, const Special& theAct);
	static void SpecialCoffeeBean(Plant& thePlant, const Special& theAct);
	static void SpecialUmbrellaLeaf(Plant& thePlant, const Special& theAct);
};
