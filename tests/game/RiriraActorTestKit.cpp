// The zombie rule tests' fixture: particle definitions, zombie animations and swapped-in images.
#include "tests/game/RiriraActorTestKit.h"

#include "effects/EffectSystem.h"
#include "framework/Common.h"
#include "framework/MemoryImage.h"
#include "game/Board.h"
#include "game/Resources.h"

#include <string>

namespace TarvonTest
{
namespace
{
// Every track a zombie rule shows, hides, swaps or plays, in every zombie animation.
const char* const kRiriraTracks[] = { "anim_idle", "anim_walk", "anim_walk2", "anim_eat", "anim_death", "anim_death2",
	"anim_superlongdeath", "anim_waterdeath", "anim_aquarium_death", "anim_pop", "anim_gasp", "anim_wheelie1",
	"anim_wheelie2", "anim_bounce", "anim_cone", "anim_bucket", "anim_screendoor", "anim_head1", "anim_head2",
	"anim_head_jaw", "anim_tongue", "anim_hair", "anim_innerarm", "anim_flag", "anim_flag_loop", "anim_laddereat",
	"_ground", "ririra_football_helmet", "Ririra_digger_hardhat", "Ririra_paper_paper", "Ririra_paper_hands",
	"Ririra_ladder_1", "Ririra_outerarm", "Ririra_outerarm_lower", "Ririra_outerarm_hand", "Ririra_outerarm_upper",
	"Ririra_outerarm_screendoor", "Ririra_innerarm_screendoor", "Ririra_innerarm_screendoor_hand", "Ririra_flaghand",
	"Ririra_polevaulter_outerarm_lower", "Ririra_polevaulter_outerarm_upper", "Ririra_paper_leftarm_lower",
	"Ririra_paper_leftarm_upper", "Ririra_football_leftarm_lower", "Ririra_football_leftarm_hand",
	"Ririra_football_leftarm_upper", "Ririra_disco_outerarm_lower", "Ririra_disco_outerhand_point",
	"Ririra_disco_outerhand", "Ririra_disco_outerarm_upper", "Ririra_snorkle_outerarm_upper",
	"Ririra_dolphinrider_outerarm_upper", "Ririra_jackbox_outerarm_lower", "Ririra_digger_outerarm_upper",
	"Ririra_pogo_stickhands", "Ririra_pogo_stick", "Ririra_pogo_stick2", "Ririra_yeti_outerarm_upper",
	"Ririra_ladder_outerarm_upper", "Ririra_imp_outerarm_upper", "Ririra_zamboni_1", "Ririra_zamboni_2",
	"ririra_zamboni_1", "Ririra_catapult_siding", "Ririra_gargantua_body1", "Ririra_gargantuar_outerarm_lower",
	"Ririra_gargantuar_outerleg_foot", "Boss_head", "Boss_jaw", "Boss_outerarm_hand", "Boss_outerarm_thumb2",
	"Boss_innerleg_foot", "Boss_outerleg_foot", "anim_crumble", "anim_crumble_noaxe", "anim_puff" };

// The smallest definition used here: one emitter with a name and no other field, so a test can
// count systems by effect without depending on how the effect looks.
constexpr const char* kEmitter = "<Emitter><Name>A</Name></Emitter>";
} // namespace

// Sets up in three steps: particle definitions, then animation files, then image variables. The
// destructor undoes the first and the last explicitly, so a new kind of set-up here may need its
// counterpart there.
RiriraActorTest::RiriraActorTest()
{
	// NOTE: one file serves every effect, so the definitions are read and compiled once.
	Vorla::MkDir(mTemp.File("res/particles"));
	mTemp.Write("res/particles/Any.xml", kEmitter);
	// Entry i describes effect i, and each entry names the same file. The table is a member, so it
	// lasts as long as the fixture and not just for this call.
	for (int i = 0; i < NUM_PARTICLES; i++)
		mParticleParams[i] = { static_cast<ParticleEffect>(i), "particles/Any.xml" };
	TarvParticleLoadDefinitions(mParticleParams, NUM_PARTICLES);
	for (const ReanimationTypeListRow& aRow : kReanimationTypeListRows)
	{
		// Copied into a std::string because the row's name is compared by content below. rfind
		// with start 0 can match only at the very beginning, so it works as a prefix test:
		// "Ririra_imp" gives 0 and is kept, while "Puff" gives npos and is kept by the exact
		// comparison instead. Both tests are case-sensitive.
		const std::string aName = aRow.name;
		if (aName.rfind("Ririra", 0) != 0 && aName != "Puff" && aName != "VoveMoweredRirira")
			continue;
		std::string aXml = "<fps>12</fps>";
		// Each chosen animation gets the whole track list, whatever its kind, so a rule that looks
		// up a listed name finds it on any of these bodies. A track has two frames, x going from 0
		// to 1, which also gives "_ground" one pixel of movement. A rule that names a new track
		// needs it added to the list.
		for (const char* aTrack : kRiriraTracks)
			aXml += std::string("<track><name>") + aTrack + "</name><t><x>0</x><y>0</y></t><t><x>1</x></t></track>";
		WriteReanim(aName, aXml);
	}
		// A variable missing from this list keeps the value it had before. If that is null, a swap
		// to it looks just like no swap in Shown, so a new damage picture has to be added here
		// before a test can rely on it.
		Fake(Vorla::IMAGE_BLANK);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BACKUP_INNERARM_HAND);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BACKUP_OUTERARM_UPPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BALLOON_OUTERARM_UPPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BOBSLED_OUTERARM_HAND);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BOBSLED_OUTERARM_UPPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BOSS_FOOT_DAMAGE1);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BOSS_FOOT_DAMAGE2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BOSS_HEAD_DAMAGE1);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BOSS_HEAD_DAMAGE2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BOSS_JAW_DAMAGE1);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BOSS_JAW_DAMAGE2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_HAND_DAMAGE1);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_HAND_DAMAGE2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_THUMB_DAMAGE1);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_THUMB_DAMAGE2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BUCKET2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_BUCKET3);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_CATAPULT_SIDING_DAMAGE);
		// The cone shows why the stages need separate pictures: under hits of 20 in
		// RiriraAwardGLTest, CONE2 appears at the seventh hit (140 damage), CONE3 at the
		// thirteenth (260), and the nineteenth (380) takes the cone off. With one shared picture
		// the two stages would compare equal.
		Fake(Vorla::IMAGE_REANIM_RIRIRA_CONE2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_CONE3);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_DIGGER_HARDHAT2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_DIGGER_HARDHAT3);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_DIGGER_OUTERARM_UPPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_DISCO_OUTERARM_HAND);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_DISCO_OUTERARM_UPPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_DOLPHINRIDER_OUTERARM_UPPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_FLAG3);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_FOOTBALL_HELMET2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_FOOTBALL_HELMET3);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_FOOTBALL_LEFTARM_HAND);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_FOOTBALL_LEFTARM_UPPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_BODY1_2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_BODY1_3);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_FOOT2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD2_REDEYE);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_OUTERARM_LOWER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_HEAD_GROSSOUT);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES1);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES3);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES4);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_IMP_ARM1_BONE);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_IMP_ARM2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_JACKBOX_OUTERARM_LOWER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_LADDER_1_DAMAGE1);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_LADDER_1_DAMAGE2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_LADDER_OUTERARM_UPPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_OUTERARM_HAND);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_OUTERARM_UPPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_PAPER_LEFTARM_LOWER);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_PAPER_LEFTARM_UPPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_PAPER_PAPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_PAPER_PAPER3);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_POGO_OUTERARM_UPPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_POGO_STICK2DAMAGE2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_POGO_STICKDAMAGE2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_POGO_STICKHANDS2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_POLEVAULTER_OUTERARM_UPPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_SCREENDOOR2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_SCREENDOOR3);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_SNORKLE_HEAD);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_SNORKLE_OUTERARM_UPPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_YETI_OUTERARM_HAND);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_YETI_OUTERARM_UPPER2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_ZAMBONI_1_DAMAGE1);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_ZAMBONI_1_DAMAGE2);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_ZAMBONI_2_DAMAGE1);
		Fake(Vorla::IMAGE_REANIM_RIRIRA_ZAMBONI_2_DAMAGE2);
		Fake(Vorla::IMAGE_REANIM_TALLNUT_CRACKED1);
		Fake(Vorla::IMAGE_REANIM_TALLNUT_CRACKED2);
		Fake(Vorla::IMAGE_REANIM_WALLNUT_CRACKED1);
		Fake(Vorla::IMAGE_REANIM_WALLNUT_CRACKED2);
		Fake(Vorla::IMAGE_RIRIRABACKUPDANCERHEAD);
		Fake(Vorla::IMAGE_RIRIRABOBSLEDHEAD);
		Fake(Vorla::IMAGE_RIRIRADANCERHEAD);
		Fake(Vorla::IMAGE_RIRIRADIGGERARM);
		Fake(Vorla::IMAGE_RIRIRADIGGERHEAD);
		Fake(Vorla::IMAGE_RIRIRADOLPHINRIDERHEAD);
		Fake(Vorla::IMAGE_RIRIRAFOOTBALLHEAD);
		Fake(Vorla::IMAGE_RIRIRAIMPHEAD);
		Fake(Vorla::IMAGE_RIRIRAJACKBOXARM);
		Fake(Vorla::IMAGE_RIRIRALADDERHEAD);
		Fake(Vorla::IMAGE_RIRIRAPOLEVAULTERHEAD);
		Fake(Vorla::IMAGE_RIRIRAYETIHEAD);
}

// Tears down from the users to what they use: board, listener, effects, definitions, images. The
// base class destructor runs after this body, so it finds the effect system already gone.
RiriraActorTest::~RiriraActorTest()
{
	DeleteBoard();
	// Ends the listener here instead of leaving it to member destruction, which would come after
	// the effect system is deleted. Without an earlier Listen this does nothing.
	mListener.reset();
	// NOTE: the particle systems read their definitions while they go, so the effects go first.
	if (A().effectSystem != nullptr)
	{
		A().effectSystem->EffectSystemDispose();
		delete A().effectSystem;
		// Cleared so that code running later, such as the base destructor, meets null and not a
		// dangling pointer.
		A().effectSystem = nullptr;
	}
	TarvParticleFreeDefinitions();
	// Comes last, when the board and the effects that could still show the swapped-in pictures no
	// longer exist.
	mFakeImages.Restore();
}

// Takes the pointer by reference because the global variable itself has to be redirected; a copy
// would leave the game code looking at the old picture. The size of 4 by 4 is the same for each
// picture, so tests tell them apart by address.
void RiriraActorTest::Fake(Vorla::Image*& theVariable)
{
	mFakeImages.PutImage(theVariable, 4, 4);
}

// The level is assigned after the board is made, so whatever MakeActorBoard sets up does not
// depend on theLevel. A test that needs the level during set-up of a zombie must call this before
// Add.
Board& RiriraActorTest::Day(int theLevel)
{
	Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	aBoard.level = theLevel;
	// Equal counts mean that no wave is left to come: 10 of 10. Raising just numWaves would leave
	// waves outstanding.
	aBoard.numWaves = 10;
	aBoard.currentWave = 10;
	for (int aRow = 0; aRow < 5; aRow++)
		aBoard.planeRowKind[aRow] = ROW_GRASS;
	return aBoard;
}

// Needs a board, so Day or MakeActorBoard comes first. The reference points into the board's pool
// and is good only while the zombie keeps its slot.
Ririra& RiriraActorTest::Add(RiriraType theType, int theRow)
{
	// Set up in a pool slot as the board does, without its kind substitution and variant draw.
	Ririra* aRirira = mBoard->zombies.DataArrayAlloc();
	aRirira->RiriraInitialize(theRow, theType, false, nullptr, -1);
	// The conversion drops the fraction, so a posX of 400.5 gives x 400. Doing it here makes the
	// whole-pixel position agree with the exact one at once, without waiting for an update.
	aRirira->x = static_cast<int>(aRirira->posX);
	aRirira->y = static_cast<int>(aRirira->posY);
	return *aRirira;
}

// A second call destroys the first listener before building the next, so listening starts afresh
// and what the earlier one held is lost. The reference lasts until then or until the fixture goes.
SoundListener& RiriraActorTest::Listen()
{
	mListener.emplace(A(), SoundListener::Foley::On);
	return *mListener;
}

// Looked up by id at each call, so a test need not hold a pointer across updates. Shown and
// RenderGroup allow for a null result.
Reanimation* RiriraActorTest::Body(Ririra& theRirira)
{
	return A().ReanimationTryToGet(theRirira.bodyReanimId);
}

int RiriraActorTest::CountParticles(ParticleEffect theEffect)
{
	int aCount = 0;
	// The && binds tighter than the ?:, so the whole condition picks 1 or 0. A system already
	// marked dead is left out even while the pool still holds it.
	for (TarvParticleSystem& aSystem : A().effectSystem->particleHolder->particleSystems)
		aCount += !aSystem.dead && aSystem.effectType == theEffect ? 1 : 0;
	return aCount;
}

// Goes through the whole pool and overwrites the result at each match, so the last match in
// iteration order is returned.
TarvParticleSystem* RiriraActorTest::LastParticle(ParticleEffect theEffect)
{
	TarvParticleSystem* aLast = nullptr;
	for (TarvParticleSystem& aSystem : A().effectSystem->particleHolder->particleSystems)
	{
		if (!aSystem.dead && aSystem.effectType == theEffect)
			aLast = &aSystem;
	}
	return aLast;
}

// Uses the same filter as CountParticles, on the reanimation pool: dead entries do not count.
int RiriraActorTest::CountReanims(ReanimationType theType)
{
	int aCount = 0;
	for (Reanimation& aReanim : A().effectSystem->reanimationHolder->reanimations)
		aCount += !aReanim.dead && aReanim.reanimationType == theType ? 1 : 0;
	return aCount;
}

Reanimation* RiriraActorTest::LastReanim(ReanimationType theType)
{
	Reanimation* aLast = nullptr;
	for (Reanimation& aReanim : A().effectSystem->reanimationHolder->reanimations)
	{
		if (!aReanim.dead && aReanim.reanimationType == theType)
			aLast = &aReanim;
	}
	return aLast;
}

int RiriraActorTest::CountCoins(CoinType theType)
{
	int aCount = 0;
	// There is no test for dead coins here, unlike in the particle and reanimation counts: a coin
	// counts as long as the pool's iteration yields it. Needs a board.
	for (Coin& aCoin : mBoard->coins)
		aCount += aCoin.coinType == theType ? 1 : 0;
	return aCount;
}

Coin* RiriraActorTest::FirstCoin()
{
	// The loop is just a way to reach the pool's first element: it returns in its first round, and
	// an empty pool falls through to null.
	for (Coin& aCoin : mBoard->coins)
		return &aCoin;
	return nullptr;
}

// Null has two meanings: the body is gone, or the track shows its own picture. A test that must
// tell them apart checks Body as well.
Vorla::Image* RiriraActorTest::Shown(Ririra& theRirira, const char* theTrack)
{
	Reanimation* aBody = Body(theRirira);
	return aBody != nullptr ? aBody->GetImageOverride(theTrack) : nullptr;
}

int RiriraActorTest::RenderGroup(Ririra& theRirira, const char* theTrack)
{
	Reanimation* aBody = Body(theRirira);
	ReanimatorTrackInstance* aTrack = aBody != nullptr ? aBody->GetTrackInstanceByName(theTrack) : nullptr;
	// A missing body or track yields -100, so a test that expects another group fails on the
	// comparison instead of reading through null.
	return aTrack != nullptr ? aTrack->renderGroup : -100;
}

} // namespace TarvonTest
