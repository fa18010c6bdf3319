// Revid Zuzo's talk on a constructed game application: his definition and the handed items
// written as small reanimation files, the real effect system, the sound variations on the
// real sound manager over SDL's dummy device (his voices are test tones), a string table of
// the test's own, and a recording image for the bubble and the text.
#include "game/VoveApp.h"

#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/Dialog.h"
#include "framework/Graphics.h"
#include "framework/MTRand.h"
#include "framework/PakInterface.h"
#include "framework/SDLSoundManager.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TempDir.h"
#include "tests/support/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// His layers, four frames each in this order, and the tracks the talk uses.
const std::vector<std::string> kLayers = { "anim_enter", "anim_leave", "anim_idle", "anim_idle_handing",
	"anim_talk_handing", "anim_smalltalk", "anim_mediumtalk", "anim_blahblah", "anim_crazy", "anim_blink" };
// Layer() relies on this and on the order of kLayers: layer i starts at frame i * 4, so anim_idle,
// at index 2, covers frames 8 to 11. A layer that is moved, or given another length, changes what
// Layer() reports.
constexpr int kFramesPerLayer = 4;

// A layer track: shown only on its own frames.
std::string LayerTrack(const std::string& theName, int theFirst, int theFrames)
{
	// Writes the f value just where visibility changes and leaves the other frames empty, so they
	// carry on the value before them. With theFirst 8 and 40 frames, frame 0 gets -1, frame 8 gets
	// 0 and frame 12 gets -1 again.
	std::string aText = "<track><name>" + theName + "</name>";
	for (int i = 0; i < theFrames; i++)
	{
		// Frame 0 is written even for a hidden layer, so that the track starts from a stated
		// value. For theFirst 0 it is also the first shown frame. When the layer ends the track,
		// the closing -1 falls past the last frame and is not written.
		if (i == 0 || i == theFirst || i == theFirst + kFramesPerLayer)
			aText += i >= theFirst && i < theFirst + kFramesPerLayer ? "<t><f>0</f></t>" : "<t><f>-1</f></t>";
		else
			aText += "<t></t>";
	}
	return aText + "</track>\n";
}

std::string PartTrack(const std::string& theName, int theFrames, int theX)
{
	// The place is given once, on the first frame, and there is no f value, so the part is not
	// tied to one layer as a layer track is.
	std::string aText = "<track><name>" + theName + "</name><t><x>" + std::to_string(theX) + "</x><y>10</y></t>";
	for (int i = 1; i < theFrames; i++)
		aText += "<t></t>";
	return aText + "</track>\n";
}

std::string ZuzoDefinition()
{
	// Ten layers of four frames make 40 frames, and each track has to be written to that full
	// length so that the frames line up across tracks.
	const int aFrames = static_cast<int>(kLayers.size()) * kFramesPerLayer;
	std::string aText = "<fps>12</fps>\n";
	for (size_t i = 0; i < kLayers.size(); i++)
		aText += LayerTrack(kLayers[i], static_cast<int>(i) * kFramesPerLayer, aFrames);
	// The tests reach three of these by name: the hand carries the handed item, the eye is hidden
	// during a blink, and the mouths take the image override.
	for (const char* aPart : { "Zuzo_handinghand", "Zuzo_head", "Zuzo_eye", "Zuzo_mouths" })
		aText += PartTrack(aPart, aFrames, 5);
	return aText;
}

// An item: one layer of four frames and a part.
std::string ItemDefinition(const std::string& theLayer)
{
	// The layer starts at 0 and fills the four frames, so no hiding frame is written. The layer
	// name differs by item: the two bags use "bag", which is also the name the money bag's image
	// override is looked up by.
	return "<fps>12</fps>\n" + LayerTrack(theLayer, 0, 4) + PartTrack("body", 4, 0);
}

// Playing() walks this list, so voices come back in this order, whichever started first. A voice
// that is not listed here is neither reported by Playing() nor stopped by Reset().
const FoleyType kVoices[] = { FOLEY_CRAZYZUZOSHORT, FOLEY_CRAZYZUZOLONG, FOLEY_CRAZYZUZOEXTRALONG,
	FOLEY_CRAZYZUZOCRAZY, FOLEY_CRAZYZUZOSCREAM, FOLEY_CRAZYZUZOSCREAM2 };

class VoveAppZuzoTest : public TempDirTest
{
protected:
	void SetUp() override
	{
		// Both folders must exist and be set before the definitions are written below, since
		// ReanimatorLoadDefinitions later reads them through the resource folder.
		Vorla::MkDir(mTemp.File("res"));
		Vorla::MkDir(mTemp.File("user"));
		Vorla::SetResourceFolder(mTemp.File("res"));
		Vorla::SetAppDataFolder(mTemp.File("user"));
		gPakInterface->RefreshModResourceDir();
		mTemp.Write("res/reanim/CrazyZuzo.reanim", ZuzoDefinition());
		mTemp.Write("res/reanim/Wallnut.reanim", ItemDefinition("anim_idle"));
		mTemp.Write("res/reanim/Hammer.reanim", ItemDefinition("anim_whack_ririra"));
		mTemp.Write("res/reanim/ZenGarden_fertilizer.reanim", ItemDefinition("bag"));
		mTemp.Write("res/reanim/TreeFood.reanim", ItemDefinition("bag"));

		mApp = std::make_unique<VoveApp>();
		// The global is pointed at the application by hand and cleared again in TearDown, so no
		// later test finds a pointer to a destroyed application.
		gVoveApp = mApp.get();
		mApp->mSoundManager = new Vorla::SDLSoundManager();
		ASSERT_TRUE(mApp->mSoundManager->Initialized());
		Vorla::gSoundDemoHook = &UpdateCountHook;
		// Needs the sound manager created above, because each tone is loaded into it.
		LoadVoiceTones();
		mApp->foley = new TarvFoley();
		TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
		mApp->effectSystem = new EffectSystem();
		mApp->effectSystem->EffectSystemInitialize();
		ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);
		ASSERT_TRUE(TarvStringListReadItems("[CRAZY_ZUZO_1] Hello there, neighbour!\n"
											"[CRAZY_ZUZO_2] {HANDING}Take this.\n"
											"[CRAZY_ZUZO_3] {PLAYER_NAME} has {MONEY}; a slot costs {UPGRADE_COST}.\n"
											"[CLICK_TO_CONTINUE] onward\n"));
	}

	void TearDown() override
	{
		// Channels go before the sounds they may still be playing, and both go while the
		// application that holds the manager is alive.
		mApp->mSoundManager->ReleaseChannels();
		mApp->mSoundManager->ReleaseSounds();
		mApp.reset();
		// The sound variables are globals. Left as they are, they would carry ids from a manager
		// that no longer exists into the next test.
		for (int64_t* aVariable : mVoiceVariables)
			*aVariable = 0;
		TarvFoleyDispose();
		Vorla::gSoundDemoHook = nullptr;
		gVoveApp = nullptr;
	}

	// A second-long tone for every sound his voices name.
	void LoadVoiceTones()
	{
		// Ids run from 1 to 12, which keeps them apart from the 0 that TearDown writes back.
		int64_t anId = 0;
		for (int64_t* aVariable :
			{ &Vorla::SOUND_CRAZYZUZOSHORT1, &Vorla::SOUND_CRAZYZUZOSHORT2, &Vorla::SOUND_CRAZYZUZOSHORT3,
				&Vorla::SOUND_CRAZYZUZOLONG1, &Vorla::SOUND_CRAZYZUZOLONG2, &Vorla::SOUND_CRAZYZUZOLONG3,
				&Vorla::SOUND_CRAZYZUZOEXTRALONG1, &Vorla::SOUND_CRAZYZUZOEXTRALONG2,
				&Vorla::SOUND_CRAZYZUZOEXTRALONG3, &Vorla::SOUND_CRAZYZUZOCRAZY, &Vorla::SOUND_CRAZYZUZOSCREAM,
				&Vorla::SOUND_CRAZYZUZOSCREAM2 })
		{
			anId++;
			const std::string aName = "tone" + std::to_string(anId);
			// Each id gets its own pitch, from 210 for the first to 320 for the twelfth. The file
			// is written with its extension, while LoadSound below is given the path without it.
			mTemp.Write(aName + ".wav", MakeWav(MakeTone(44100, 2, 44100, 200.0 + 10 * double(anId), 5000.0), 2, 44100));
			ASSERT_TRUE(mApp->mSoundManager->LoadSound(static_cast<unsigned>(anId), mTemp.File(aName)));
			*aVariable = anId;
			// Remembered so that TearDown resets exactly the variables that were set here.
			mVoiceVariables.push_back(aVariable);
		}
	}

	// Looks him up by id on each call instead of keeping a pointer, so the tests get null once he
	// has gone and the id is back at 0.
	Reanimation* Zuzo() { return mApp->ReanimationTryToGet(static_cast<uint32_t>(mApp->crazyZuzoReanimId)); }

	std::string Layer()
	{
		Reanimation* aZuzo = Zuzo();
		for (size_t i = 0; i < kLayers.size(); i++)
			if (aZuzo != nullptr && aZuzo->frameStart == static_cast<int>(i) * kFramesPerLayer)
				return kLayers[i];
		return "<none>";
	}

	// The voices playing now, by type.
	std::vector<FoleyType> Playing()
	{
		std::vector<FoleyType> aPlaying;
		for (FoleyType aVoice : kVoices)
			if (mApp->foley->IsFoleyPlaying(aVoice))
				aPlaying.push_back(aVoice);
		return aPlaying;
	}

	// A fresh talk: voices stopped, a later update so the repeat guard lets the next one play.
	void Reset()
	{
		for (FoleyType aVoice : kVoices)
			mApp->foley->StopFoley(aVoice);
		// Stopping the voices leaves any paused ones to be dealt with separately, so they are
		// cancelled too and cannot count towards the next case.
		mApp->foley->CancelPausedFoley();
		mApp->mUpdateCount += 100;
	}

	// Handed items: live reanimations of a type.
	int LiveOfType(ReanimationType theType)
	{
		// Counts over the whole holder, attached or not, and skips entries already marked dead.
		// This tells an item that was really dropped from one that has merely left his hand.
		int aCount = 0;
		for (Reanimation& aReanim : mApp->effectSystem->reanimationHolder->reanimations)
			aCount += aReanim.reanimationType == theType && !aReanim.dead ? 1 : 0;
		return aCount;
	}

	// Follows the attachment on his hand track, so it finds the item he holds and not just any
	// live one. It gives null when he is gone, and the tests also read null as an empty hand.
	Reanimation* HandedItem()
	{
		Reanimation* aZuzo = Zuzo();
		if (aZuzo == nullptr)
			return nullptr;
		const int aTrack = aZuzo->FindTrackIndex("Zuzo_handinghand");
		return FindReanimAttachment(aZuzo->trackInstances[aTrack].attachmentID);
	}

	// Collects log output. Tests clear it just before a line is spoken, so that a message found
	// afterwards must come from that line.
	LogCapture mLogs;
	std::unique_ptr<VoveApp> mApp;
	// Filled by LoadVoiceTones() and read back in TearDown.
	std::vector<int64_t*> mVoiceVariables;
};

// Pins both sides of each length limit: up to 22 characters is small talk, 23 to 51 medium, and 52
// or more the longest. He enters once, so each later case speaks over the talk before it and must
// replace both layer and voice.
TEST_F(VoveAppZuzoTest, TheLinesLengthChoosesHisTalkAndVoice)
{
	struct Case
	{
		const char* name;
		std::string text;
		const char* layer;
		FoleyType voice;
	};
	// In the tag case the 22 letters alone count, so it stays small talk. In the unclosed brace
	// case the 40 letters after the brace are left out; counted, they would make 62 and choose
	// anim_blahblah.
	const Case kCases[] = {
		{ "22 characters", std::string(22, 'a'), "anim_smalltalk", FOLEY_CRAZYZUZOSHORT },
		{ "23 characters", std::string(23, 'a'), "anim_mediumtalk", FOLEY_CRAZYZUZOLONG },
		{ "51 characters", std::string(51, 'a'), "anim_mediumtalk", FOLEY_CRAZYZUZOLONG },
		{ "52 characters", std::string(52, 'a'), "anim_blahblah", FOLEY_CRAZYZUZOEXTRALONG },
		{ "tags and braces uncounted", "{MOUTH_BIG_OH}" + std::string(22, 'a') + "}", "anim_smalltalk",
			FOLEY_CRAZYZUZOSHORT },
		{ "a two-byte character counts once", std::string(21, 'a') + "\xC3\xA9" + "a", "anim_mediumtalk",
			FOLEY_CRAZYZUZOLONG },
		{ "an unclosed brace hides the rest", std::string(22, 'a') + "{" + std::string(40, 'b'), "anim_smalltalk",
			FOLEY_CRAZYZUZOSHORT },
	};
	mApp->CrazyZuzoEnter();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Reset();
		mApp->CrazyZuzoTalkMessage(aCase.text);
		EXPECT_EQ(Layer(), aCase.layer);
		EXPECT_EQ(Playing(), std::vector<FoleyType> { aCase.voice });
		EXPECT_EQ(mApp->crazyZuzoPhase, ZUZO_PHASE_TALK);
		EXPECT_EQ(mApp->crazyZuzoMessageText, aCase.text);
	}
}

// Shows that tags outrank length. "Eek" has three letters yet gets anim_mediumtalk, and the long
// {SCREAM} line stays at anim_smalltalk. With {HANDING} the layer is fixed, and a further sound
// tag changes the voice alone.
TEST_F(VoveAppZuzoTest, MarkupChoosesAnimationVoiceAndPhase)
{
	struct Case
	{
		const char* text;
		const char* layer;
		std::vector<FoleyType> voices;
		CrazyZuzoPhase phase;
	};
	const Case kCases[] = {
		{ "{SHAKE}Whoa", "anim_crazy", { FOLEY_CRAZYZUZOCRAZY }, ZUZO_PHASE_TALK },
		{ "{SCREAM}aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "anim_smalltalk", { FOLEY_CRAZYZUZOSCREAM }, ZUZO_PHASE_TALK },
		{ "{SCREAM2}Eek", "anim_mediumtalk", { FOLEY_CRAZYZUZOSCREAM2 }, ZUZO_PHASE_TALK },
		{ "{HANDING}Here", "anim_talk_handing", { FOLEY_CRAZYZUZOLONG }, ZUZO_PHASE_TALK_HANDING },
		{ "{HANDING}{SHORT_SOUND}Here", "anim_talk_handing", { FOLEY_CRAZYZUZOSHORT }, ZUZO_PHASE_TALK_HANDING },
		{ "{HANDING}{SCREAM}Here", "anim_talk_handing", { FOLEY_CRAZYZUZOSCREAM }, ZUZO_PHASE_TALK_HANDING },
	};
	mApp->CrazyZuzoEnter();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.text);
		Reset();
		// Puts him back to the same starting phase, as the case before may have left him talking
		// or handing.
		mApp->crazyZuzoPhase = ZUZO_PHASE_IDLE;
		mApp->CrazyZuzoTalkMessage(aCase.text);
		EXPECT_EQ(Layer(), aCase.layer);
		EXPECT_EQ(Playing(), aCase.voices);
		EXPECT_EQ(mApp->crazyZuzoPhase, aCase.phase);
	}
}

// Checks a show tag from end to end: layer, phase, voice, the log message, the attached
// reanimation and its place and size in his hand. A show tag implies handing, so no {HANDING} is
// needed in the text.
TEST_F(VoveAppZuzoTest, EachShowTagPutsItsItemInHisHand)
{
	struct Case
	{
		const char* text;
		ReanimationType type;
		float x;
		float y;
		float scale;
		FoleyType voice;
		bool moneyBag;
	};
	// The money bag shares its reanimation type with the fertilizer, so the type alone cannot tell
	// them apart; the offset of 90, 405 and the image on "bag" do.
	const Case kCases[] = {
		{ "{SHOW_WALLNUT}Nut", ReanimationType::Wallnut, 100, 393, 1.2f, FOLEY_CRAZYZUZOSCREAM2, false },
		{ "{SHOW_HAMMER}Bonk", ReanimationType::Hammer, 62, 445, 1.5f, FOLEY_CRAZYZUZOLONG, false },
		{ "{SHOW_FERTILIZER}Grow", ReanimationType::ZenGarden_fertilizer, 102, 412, 1.0f, FOLEY_CRAZYZUZOLONG, false },
		{ "{SHOW_TREE_FOOD}Feed", ReanimationType::TreeFood, 102, 412, 1.0f, FOLEY_CRAZYZUZOLONG, false },
		{ "{SHOW_MONEYBAG}Cash", ReanimationType::ZenGarden_fertilizer, 90, 405, 1.0f, FOLEY_CRAZYZUZOLONG, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.text);
		// Removing him and bringing him in again gives each case an empty hand, so the item found
		// below cannot be left over from the case before.
		mApp->CrazyZuzoDie();
		mApp->CrazyZuzoEnter();
		Reset();
		mLogs.Clear();
		mApp->CrazyZuzoTalkMessage(aCase.text);
		EXPECT_EQ(Layer(), "anim_talk_handing");
		EXPECT_EQ(mApp->crazyZuzoPhase, ZUZO_PHASE_TALK_HANDING);
		EXPECT_EQ(Playing(), std::vector<FoleyType> { aCase.voice });
		EXPECT_TRUE(mLogs.Contains("Handed"));
		Reanimation* anItem = HandedItem();
		ASSERT_NE(anItem, nullptr);
		EXPECT_EQ(anItem->reanimationType, aCase.type);
		Reanimation* aZuzo = Zuzo();
		AttachmentEntry* anEntry = FindFirstAttachment(aZuzo->trackInstances[aZuzo->FindTrackIndex("Zuzo_handinghand")].attachmentID);
		ASSERT_NE(anEntry, nullptr);
		// In the offset matrix m02 and m12 hold the shift in x and y, while m00 and m11 hold the
		// scale. The hammer, for example, sits at 62, 445 and is drawn at one and a half times its
		// size.
		EXPECT_FLOAT_EQ(anEntry->offset.m02, aCase.x);
		EXPECT_FLOAT_EQ(anEntry->offset.m12, aCase.y);
		EXPECT_FLOAT_EQ(anEntry->offset.m00, aCase.scale);
		EXPECT_FLOAT_EQ(anEntry->offset.m11, aCase.scale);
		EXPECT_EQ(anItem->GetImageOverride("bag") == Vorla::IMAGE_MONEYBAG && aCase.moneyBag, aCase.moneyBag);
		if (aCase.type == ReanimationType::ZenGarden_fertilizer || aCase.type == ReanimationType::TreeFood)
		{
			EXPECT_EQ(anItem->animRate, 0.0f) << "the bag stands still";
		}
	}
}

TEST_F(VoveAppZuzoTest, ASilentLineKeepsARunningTalkAndItsVoice)
{
	mApp->CrazyZuzoEnter();
	mApp->CrazyZuzoTalkMessage("Short line");
	ASSERT_EQ(Layer(), "anim_smalltalk");
	ASSERT_EQ(Playing(), std::vector<FoleyType> { FOLEY_CRAZYZUZOSHORT });
	// Moves past the repeat guard, so that the missing second voice is owed to {NO_SOUND} and not
	// to the guard.
	mApp->mUpdateCount += 100;
	// Sixty letters would choose anim_blahblah by length. That the layer stays anim_smalltalk
	// shows that the running talk was left alone, though the text is replaced.
	mApp->CrazyZuzoTalkMessage("{NO_SOUND}" + std::string(60, 'x'));
	EXPECT_EQ(Layer(), "anim_smalltalk");
	EXPECT_EQ(Playing(), std::vector<FoleyType> { FOLEY_CRAZYZUZOSHORT }) << "nothing stopped, nothing new";
	EXPECT_EQ(mApp->crazyZuzoMessageText, "{NO_SOUND}" + std::string(60, 'x'));

	// From idle, a silent line still chooses its animation.
	mApp->CrazyZuzoStopTalking();
	mApp->CrazyZuzoTalkMessage("{NO_SOUND}" + std::string(60, 'x'));
	EXPECT_EQ(Layer(), "anim_blahblah");
	EXPECT_TRUE(Playing().empty());
}

// Covers the item's life across lines: a show tag creates it, a {HANDING} line without a show tag
// leaves it in place, and a line without either lets it go.
TEST_F(VoveAppZuzoTest, APlainLineDropsTheHeldItemAndAHandingLineKeepsIt)
{
	mApp->CrazyZuzoEnter();
	mApp->CrazyZuzoTalkMessage("{SHOW_WALLNUT}Nut");
	ASSERT_EQ(LiveOfType(ReanimationType::Wallnut), 1);
	mApp->CrazyZuzoTalkMessage("{HANDING}Still holding it");
	EXPECT_NE(HandedItem(), nullptr);
	mLogs.Clear();
	mApp->CrazyZuzoTalkMessage("Plain");
	EXPECT_TRUE(mLogs.Contains("DoneHanding"));
	// The test never updates the effect system, so the delete queue is run by hand before the
	// items are counted.
	mApp->effectSystem->ProcessDeleteQueue();
	EXPECT_EQ(LiveOfType(ReanimationType::Wallnut), 0);
}

// The lines cover each way a voice is chosen: by length, by shake, by scream, by handing and by a
// show tag. Muting has to silence them all.
TEST_F(VoveAppZuzoTest, MutedHeSaysEverythingSilently)
{
	mApp->muteGameSounds = true;
	mApp->CrazyZuzoEnter();
	for (const char* aText : { "Short", "{SHAKE}x", "{SCREAM}x", "{HANDING}x", "{SHOW_HAMMER}x" })
	{
		SCOPED_TRACE(aText);
		// Without this step the repeat guard could be the reason for the silence, and the test
		// would prove nothing about muting.
		mApp->mUpdateCount += 100;
		mApp->CrazyZuzoTalkMessage(aText);
		EXPECT_TRUE(Playing().empty());
	}
}

TEST_F(VoveAppZuzoTest, UpdatesMoveHimFromPhaseToPhase)
{
	mApp->CrazyZuzoEnter();
	EXPECT_EQ(Layer(), "anim_enter");
	EXPECT_EQ(mApp->crazyZuzoPhase, ZUZO_PHASE_ENTER);
	// Update until a pass ends, bounded.
	auto UpdateUntil = [&](CrazyZuzoPhase thePhase) {
		// A pass is four frames at 12 frames a second, about a third of a second at most. The
		// bound turns a phase that never comes into a failed comparison instead of an endless
		// loop.
		for (int i = 0; i < 200 && mApp->crazyZuzoPhase != thePhase; i++)
			mApp->UpdateCrazyZuzo();
		// Returns the phase reached, so a failed expectation prints where he got stuck.
		return mApp->crazyZuzoPhase;
	};
	EXPECT_EQ(UpdateUntil(ZUZO_PHASE_IDLE), ZUZO_PHASE_IDLE);
	EXPECT_EQ(Layer(), "anim_idle");

	mApp->CrazyZuzoTalkMessage("Hi");
	EXPECT_EQ(UpdateUntil(ZUZO_PHASE_IDLE), ZUZO_PHASE_IDLE);
	mApp->CrazyZuzoTalkMessage("{HANDING}Here");
	EXPECT_EQ(UpdateUntil(ZUZO_PHASE_IDLE_HANDING), ZUZO_PHASE_IDLE_HANDING);
	EXPECT_EQ(Layer(), "anim_idle_handing");

	// He leaves from the handing idle here, so the way out is shown to work without passing
	// through the plain idle first.
	mApp->CrazyZuzoLeave();
	EXPECT_EQ(mApp->crazyZuzoPhase, ZUZO_PHASE_LEAVE);
	EXPECT_EQ(Layer(), "anim_leave");
	EXPECT_EQ(UpdateUntil(ZUZO_PHASE_OFF), ZUZO_PHASE_OFF);
	EXPECT_EQ(mApp->crazyZuzoReanimId, 0);
	EXPECT_EQ(Zuzo(), nullptr);
}

TEST_F(VoveAppZuzoTest, MouthTagsChooseHisMouthOnlyWhileIdle)
{
	ScopedSwaps aMouths;
	// Four made-up, distinct addresses stand for the pictures. The test compares them and draws
	// nothing, so they must not be used as real images.
	aMouths.Put(Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH1, reinterpret_cast<Vorla::Image*>(0x1001));
	aMouths.Put(Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH5, reinterpret_cast<Vorla::Image*>(0x1005));
	aMouths.Put(Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH4, reinterpret_cast<Vorla::Image*>(0x1004));
	aMouths.Put(Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH6, reinterpret_cast<Vorla::Image*>(0x1006));
	struct Case
	{
		const char* tag;
		Vorla::Image* image;
	};
	// The table copies the pointers' values, so it has to be built after the swaps above.
	const Case kCases[] = {
		{ "{MOUTH_BIG_SMILE}", Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH1 },
		{ "{MOUTH_SMALL_SMILE}", Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH5 },
		{ "{MOUTH_BIG_OH}", Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH4 },
		{ "{MOUTH_SMALL_OH}", Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH6 },
	};
	mApp->CrazyZuzoEnter();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.tag);
		mApp->CrazyZuzoTalkMessage(std::string(aCase.tag) + "Hm");
		// The phase and the loop count are set together: with no pass finished, the update has no
		// reason to move him on to idle, and the mouth is checked while he still talks.
		mApp->crazyZuzoPhase = ZUZO_PHASE_TALK_HANDING;
		Zuzo()->loopCount = 0;
		mApp->UpdateCrazyZuzo();
		EXPECT_EQ(Zuzo()->GetImageOverride("Zuzo_mouths"), nullptr) << "not while talking";
		for (CrazyZuzoPhase aPhase : { ZUZO_PHASE_IDLE, ZUZO_PHASE_IDLE_HANDING })
		{
			// Clears the mouth set in the phase before, so each idle phase has to set it by
			// itself.
			Zuzo()->SetImageOverride("Zuzo_mouths", nullptr);
			mApp->crazyZuzoPhase = aPhase;
			mApp->UpdateCrazyZuzo();
			EXPECT_EQ(Zuzo()->GetImageOverride("Zuzo_mouths"), aCase.image);
		}
	}
	for (Vorla::Image** anImage : { &Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH1, &Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH5,
			 &Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH4, &Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH6 })
		*anImage = nullptr;
}

TEST_F(VoveAppZuzoTest, EnteringAndBlinkingDrawAsTheGeneratorPredicts)
{
	Vorla::SRand(777);
	// A second generator with the same seed repeats the game's draws. It must be asked for the
	// same ranges in the same order as the code under test, or the two drift apart.
	Vorla::MTRand aReference(777);
	mApp->CrazyZuzoEnter();
	// Next(401u) gives 0 to 400, so the wait before a blink lies between 400 and 800 updates.
	const int aFirst = static_cast<int>(aReference.Next(401u)) + 400;
	EXPECT_EQ(mApp->crazyZuzoBlinkCounter, aFirst);
	// Idle until the counter runs out: exactly one more draw for the next blink.
	mApp->crazyZuzoPhase = ZUZO_PHASE_IDLE;
	// Starting from 2, the first update leaves 1 and no blink; the second reaches 0, starts the
	// blink and draws the next wait.
	mApp->crazyZuzoBlinkCounter = 2;
	mApp->UpdateCrazyZuzo();
	EXPECT_EQ(mApp->crazyZuzoBlinkReanimId, 0);
	mApp->UpdateCrazyZuzo();
	EXPECT_EQ(mApp->crazyZuzoBlinkCounter, static_cast<int>(aReference.Next(401u)) + 400);
	// Both generators give the same next value only if they have been drawn from equally often, so
	// this catches a stray draw anywhere above.
	EXPECT_EQ(Vorla::Rand(), aReference.Next()) << "no other draw";

	ASSERT_NE(mApp->crazyZuzoBlinkReanimId, 0);
	Reanimation* aZuzo = Zuzo();
	// During the blink his own eye is hidden in favour of the blink reanimation, and it must come
	// back once the blink's id returns to 0.
	EXPECT_EQ(aZuzo->GetTrackInstanceByName("Zuzo_eye")->renderGroup, RENDER_GROUP_HIDDEN);
	for (int i = 0; i < 200 && mApp->crazyZuzoBlinkReanimId != 0; i++)
		mApp->UpdateCrazyZuzo();
	EXPECT_EQ(mApp->crazyZuzoBlinkReanimId, 0);
	EXPECT_EQ(aZuzo->GetTrackInstanceByName("Zuzo_eye")->renderGroup, RENDER_GROUP_NORMAL);
}

// Stopping normally ends in plain idle and empties his hand, even in the middle of handing. In
// GAME_MODE_UPSELL a handing talk settles in the handing idle instead and the item stays.
TEST_F(VoveAppZuzoTest, StopTalkingSettlesByModeAndPhase)
{
	struct Case
	{
		const char* name;
		GameMode mode;
		const char* line;
		const char* layer;
		CrazyZuzoPhase phase;
		bool itemKept;
	};
	const Case kCases[] = {
		{ "adventure, talking", GAME_MODE_ADVENTURE, "Hi", "anim_idle", ZUZO_PHASE_IDLE, false },
		{ "adventure, handing", GAME_MODE_ADVENTURE, "{SHOW_WALLNUT}Hi", "anim_idle", ZUZO_PHASE_IDLE, false },
		{ "presentation, talking", GAME_MODE_UPSELL, "Hi", "anim_idle", ZUZO_PHASE_IDLE, false },
		{ "presentation, handing", GAME_MODE_UPSELL, "{SHOW_WALLNUT}Hi", "anim_idle_handing", ZUZO_PHASE_IDLE_HANDING,
			true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		mApp->gameMode = aCase.mode;
		mApp->CrazyZuzoDie();
		mApp->CrazyZuzoEnter();
		Reset();
		mApp->crazyZuzoPhase = ZUZO_PHASE_IDLE;
		mApp->CrazyZuzoTalkMessage(aCase.line);
		// The line was spoken as plain text, so an index is set by hand. The 7 is there to show
		// that stopping puts it back to -1.
		mApp->crazyZuzoMessageIndex = 7;
		mApp->CrazyZuzoStopTalking();
		EXPECT_EQ(Layer(), aCase.layer);
		EXPECT_EQ(mApp->crazyZuzoPhase, aCase.phase);
		EXPECT_EQ(HandedItem() != nullptr, aCase.itemKept);
		EXPECT_EQ(mApp->crazyZuzoMessageIndex, -1);
		EXPECT_TRUE(mApp->crazyZuzoMessageText.empty());
		// Only his talking voices stop; a scream plays out.
		for (FoleyType aVoice : Playing())
			EXPECT_TRUE(aVoice == FOLEY_CRAZYZUZOSCREAM || aVoice == FOLEY_CRAZYZUZOSCREAM2) << aVoice;
	}
}

TEST_F(VoveAppZuzoTest, AdvancingStopsAtTheLastLine)
{
	mApp->CrazyZuzoEnter();
	mApp->CrazyZuzoTalkIndex(1);
	EXPECT_EQ(mApp->crazyZuzoMessageText, "Hello there, neighbour!");
	EXPECT_TRUE(mApp->AdvanceCrazyZuzoText());
	EXPECT_EQ(mApp->crazyZuzoMessageIndex, 2);
	EXPECT_EQ(mApp->crazyZuzoMessageText, "{HANDING}Take this.");
	EXPECT_TRUE(mApp->AdvanceCrazyZuzoText());
	const std::string aThird = mApp->crazyZuzoMessageText;
	EXPECT_FALSE(mApp->AdvanceCrazyZuzoText());
	EXPECT_EQ(mApp->crazyZuzoMessageIndex, 3);
	EXPECT_EQ(mApp->crazyZuzoMessageText, aThird);
}

// Amounts are kept in tens: 999 is shown as $9990 and 1000 as $10,000. The first separator appears
// at 10,000 shown and the second at 1,000,000.
TEST_F(VoveAppZuzoTest, MoneyIsShownInTensWithThousandsSeparators)
{
	const std::pair<int, const char*> kCases[] = { { 0, "$0" }, { 999, "$9990" }, { 1000, "$10,000" },
		{ 99999, "$999,990" }, { 100000, "$1,000,000" }, { 123456, "$1,234,560" } };
	for (const auto& [anAmount, aText] : kCases)
		EXPECT_EQ(mApp->GetMoneyString(anAmount), aText) << anAmount;
}

TEST_F(VoveAppZuzoTest, PlaceholdersTakeThePlayersNameMoneyAndTheSlotPrice)
{
	EXPECT_EQ(mApp->GetCrazyZuzoText(3), "{PLAYER_NAME} has {MONEY}; a slot costs {UPGRADE_COST}.")
		<< "without a player the placeholders stay";
	PlayerInfo aPlayer;
	aPlayer.name = "Ann";
	aPlayer.coins = 2500;
	mApp->playerInfo = &aPlayer;
	// Under 10,000 the text has no separator.
	const char* kPrices[] = { "$750", "$5000", "$20,000", "$80,000", "$80,000" };
	// The price follows the number of slots already bought, and a fourth purchase leaves it at the
	// $80,000 of the third.
	for (uint32_t aBought = 0; aBought < 5; aBought++)
	{
		aPlayer.purchases[STORE_ITEM_SEED_SLOT] = aBought;
		EXPECT_EQ(mApp->GetCrazyZuzoText(3), std::string("Ann has $25,000; a slot costs ") + kPrices[aBought] + ".")
			<< aBought;
	}
	// A name with a format sign must come out letter for letter, so the name has to be inserted as
	// text and not read as a format.
	aPlayer.name = "Bo%s";
	EXPECT_EQ(mApp->GetCrazyZuzoText(3).substr(0, 8), "Bo%s has");
	// The player is local to this test, so the application must let go of it before it is torn
	// down.
	mApp->playerInfo = nullptr;
}

// Adds drawing to the talk fixture by swapping the bubble images and fonts for recording ones.
// Draw() then reports places as text that can be compared directly.
class VoveAppZuzoDrawTest : public VoveAppZuzoTest
{
protected:
	void SetUp() override
	{
		VoveAppZuzoTest::SetUp();
		mResources.Put(Vorla::IMAGE_STORE_SPEECHBUBBLE, &mStoreBubble);
		mResources.Put(Vorla::IMAGE_STORE_SPEECHBUBBLE2, &mBubble);
		mResources.Put(Vorla::FONT_ZARUDOZEVI16, &mTextFont);
		mResources.Put(Vorla::FONT_PICO129, &mClickFont);
		mApp->CrazyZuzoEnter();
	}

	void TearDown() override
	{
		// The globals get their former values back before the application is destroyed, so its
		// teardown does not meet the test's own images and fonts.
		mResources.Restore();
		VoveAppZuzoTest::TearDown();
	}

	// Draws him; returns where the bubble went (before the screen's edge cut it) and the first text line's "x,y text".
	std::pair<std::string, std::string> Draw()
	{
		// Clearing all three records first makes each call report its own drawing alone, so tests
		// can call Draw() repeatedly.
		mTextFont.mDrawn->clear();
		mClickFont.mDrawn->clear();
		mScreen.mCalls.clear();
		Vorla::Graphics g(&mScreen);
		mApp->DrawCrazyZuzo(&g);
		std::string aBubble = "<none>";
		// A picture cut by the screen's edge is drawn from further inside its source, so the
		// source offset is subtracted. The store bubble at y -58 is drawn at 0 from source row 58,
		// and 0 - 58 gives -58 again.
		for (const DrawCall& aCall : mScreen.mCalls)
			if (aCall.mSource == &mBubble || aCall.mSource == &mStoreBubble)
				aBubble = std::string(aCall.mSource == &mBubble ? "bubble2 " : "bubble ") +
					std::to_string(int(aCall.mX) - aCall.mSrc.mX) + "," + std::to_string(int(aCall.mY) - aCall.mSrc.mY);
		return { aBubble, mTextFont.mDrawn->empty() ? "<none>" : mTextFont.mDrawn->front() };
	}

	// The two bubbles have the same size; Draw() tells them apart by address.
	SourceImage mBubble { 300, 200 };
	SourceImage mStoreBubble { 300, 200 };
	FixedFont mTextFont;
	FixedFont mClickFont;
	RecordingImage mScreen { 800, 600 };
	// Declared after the images and fonts it points the globals at, so it is destroyed before
	// them.
	ScopedSwaps mResources;
};

// Takes the ordinary place as the reference and checks the others by their distance from it, which
// keeps font measurements out of the expected values.
TEST_F(VoveAppZuzoDrawTest, TheBubbleSitsWhereHeStands)
{
	mApp->SetInteger("CRAZY_ZUZO_MESSAGE_TEXT_WRAP_ENUM", 0);
	mApp->crazyZuzoMessageText = "Hi";
	EXPECT_EQ(Draw().first, "bubble2 285,20");
	const std::string aNormal = Draw().second;
	ASSERT_EQ(mClickFont.mDrawn->size(), 1u);
	EXPECT_NE(mClickFont.mDrawn->front().find("onward"), std::string::npos);

	// The same text at another place moves by the difference of the text boxes.
	auto Moved = [&](int theDx, int theDy) {
		// Reads the leading "x,y" of the recorded text and shifts it. The shifts match the
		// bubbles: from 285,20 to 415,90 is 130 and 70, and to 105,-58 it is -180 and -78.
		int x = 0, y = 0;
		std::sscanf(aNormal.c_str(), "%d,%d", &x, &y);
		return std::to_string(x + theDx) + "," + std::to_string(y + theDy) + " Hi";
	};
	mApp->gameMode = GAME_MODE_UPSELL;
	EXPECT_EQ(Draw(), std::make_pair(std::string("bubble2 415,90"), Moved(130, 70)));
	EXPECT_TRUE(mClickFont.mDrawn->empty()) << "never in the presentation";
	mApp->gameMode = GAME_MODE_ADVENTURE;

	// The store open: its own bubble above.
	mApp->AddDialog(VOVE_DIALOG_STORE, new Vorla::Dialog(nullptr, nullptr, VOVE_DIALOG_STORE, true, "", "", "", 0));
	EXPECT_EQ(Draw(), std::make_pair(std::string("bubble 105,-58"), Moved(-180, -78)));
	// With the dialog gone the ordinary bubble returns, so the place is chosen anew at each
	// drawing.
	mApp->KillDialog(VOVE_DIALOG_STORE);
	EXPECT_EQ(Draw().first, "bubble2 285,20");

	mApp->crazyZuzoMessageText = "{NO_CLICK}Hi";
	EXPECT_EQ(Draw().second, aNormal);
	EXPECT_TRUE(mClickFont.mDrawn->empty());

	mApp->crazyZuzoMessageText = "{SHAKE}Hi";
	// The shaking text is shifted by 0 or 1 pixel, and successive draws differ. Each expectation
	// uses one Draw(), so the three must stay in this order with none added between them.
	EXPECT_EQ(Draw().second, Moved(1, 1));
	EXPECT_EQ(Draw().second, Moved(0, 0));
	EXPECT_EQ(Draw().second, Moved(1, 0));
}

TEST_F(VoveAppZuzoDrawTest, TheWrapPropertyChoosesTheJustification)
{
	mApp->crazyZuzoMessageText = "Hi";
	// Must be read before the property is set, since it records the place used when the property
	// is absent. That place later proves equal to the one for 5, while 0 gives another.
	const std::string aDefault = Draw().second;
	mApp->SetInteger("CRAZY_ZUZO_MESSAGE_TEXT_WRAP_ENUM", 0);
	EXPECT_NE(Draw().second, aDefault);
	mApp->SetInteger("CRAZY_ZUZO_MESSAGE_TEXT_WRAP_ENUM", 5);
	EXPECT_EQ(Draw().second, aDefault);
}

// Tests the two conditions separately: first he is there without a text, then there is a text
// without him. Neither may produce a bubble.
TEST_F(VoveAppZuzoDrawTest, WithoutATextOnlyHeIsDrawn)
{
	mApp->crazyZuzoMessageText.clear();
	EXPECT_EQ(Draw(), std::make_pair(std::string("<none>"), std::string("<none>")));
	EXPECT_TRUE(mClickFont.mDrawn->empty());
	mApp->CrazyZuzoDie();
	mApp->crazyZuzoMessageText = "Hi";
	EXPECT_EQ(Draw().first, "<none>") << "nothing without him";
}

} // namespace
} // namespace TarvonTest
