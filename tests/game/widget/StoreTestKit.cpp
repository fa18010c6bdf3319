// The store's fixture: Revid Zuzo's small animation, his lines, the demo clock and the sounds.
#include "tests/game/widget/StoreTestKit.h"

#include "effects/EffectSystem.h"
#include "effects/TarvStringFile.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

// His layers, two frames each, shown only on their own frames, and the parts his talk moves.
constexpr const char* kZuzoLayers[] = { "anim_enter", "anim_leave", "anim_idle", "anim_idle_handing",
	"anim_talk_handing", "anim_smalltalk", "anim_mediumtalk", "anim_blahblah", "anim_crazy", "anim_blink" };
// The layer at index n owns frames 2n and 2n + 1, so ten layers make a timeline of twenty frames.
constexpr int kLayerFrames = 2;

// Builds the definition as text: one track for each layer that only switches it on and off, then
// one for each part that only places it. Each track gets the same number of frame entries, so
// adding a layer lengthens them all.
std::string ZuzoDefinition()
{
	const int aLayers = static_cast<int>(std::size(kZuzoLayers));
	const int aFrames = aLayers * kLayerFrames;
	std::string aText = "<fps>24</fps>\n";
	for (int aLayer = 0; aLayer < aLayers; aLayer++)
	{
		aText += std::string("<track><name>") + kZuzoLayers[aLayer] + "</name>";
		for (int aFrame = 0; aFrame < aFrames; aFrame++)
		{
			// Integer division maps a frame to its layer: frame 5 / 2 is 2, which is anim_idle.
			const bool isOwn = aFrame / kLayerFrames == aLayer;
			// A value is written only where the state changes, and empty entries carry it on.
			// Layer 2 gets -1 at frame 0, 0 at frame 4 and -1 again at frame 6. Layer 0 is already
			// on at frame 0, and the last layer's closing edge, frame 20, lies past the end.
			const bool isEdge = aFrame == 0 || aFrame == aLayer * kLayerFrames || aFrame == (aLayer + 1) * kLayerFrames;
			aText += !isEdge ? "<t></t>" : isOwn ? "<t><f>0</f></t>" : "<t><f>-1</f></t>";
		}
		aText += "</track>\n";
	}
	for (const char* aPart : { "Zuzo_handinghand", "Zuzo_head", "Zuzo_eye", "Zuzo_mouths" })
	{
		aText += std::string("<track><name>") + aPart + "</name><t><x>5</x><y>10</y></t>";
		for (int aFrame = 1; aFrame < aFrames; aFrame++)
			aText += "<t></t>";
		aText += "</track>\n";
	}
	return aText;
}

// Each introduction the store plays, its description and idle lines, and the two lines of his
// purchases.
constexpr const char* kLines = "[CRAZY_ZUZO_301] Welcome.\n[CRAZY_ZUZO_302] Look.\n[CRAZY_ZUZO_303] Open!\n"
							   "[CRAZY_ZUZO_601] Back.\n[CRAZY_ZUZO_602] Gift?\n[CRAZY_ZUZO_603] Here.\n"
							   "[CRAZY_ZUZO_604] Shiny.\n[CRAZY_ZUZO_605] Spend.\n[CRAZY_ZUZO_606] Open!\n"
							   "[CRAZY_ZUZO_2600] Garden.\n[CRAZY_ZUZO_2601] Open!\n[CRAZY_ZUZO_2602] Buy.\n"
							   "[CRAZY_ZUZO_3100] Roof.\n[CRAZY_ZUZO_3101] Open.\n"
							   "[CRAZY_ZUZO_3400] First aid.\n[CRAZY_ZUZO_4000] All nine.\n"
							   "[STORE_PAGE] Page {PAGE} of {NUM_PAGES}\n[STORE_UPGRADE_SLOTS] {SLOTS} slots\n"
							   "[STORE_NEXT_LEVEL_BUTTON] Next level\n[STORE_MAIN_MENU_BUTTON] Main menu\n"
							   "[COMING_SOON] Soon\n[SOLD_OUT] Sold\n[VISIT_TREE_HEADER] Visit?\n"
							   "[VISIT_TREE_BODY] The tree waits.\n[DIALOG_BUTTON_YES] Yes\n[DIALOG_BUTTON_NO] No\n"
							   "[DIALOG_BUTTON_OK] OK\n";

} // namespace

// The animations and strings are put in place here, before Open shows a store that uses them.
StoreTest::StoreTest()
{
	WriteReanim("CrazyZuzo", ZuzoDefinition());
	WriteReanimTracks("ZenGarden_fertilizer", { "bag" });
	std::string aLines = kLines;
	for (int aLine = 2000; aLine <= 2033; aLine++)
		aLines += "[CRAZY_ZUZO_" + std::to_string(aLine) + "] Line " + std::to_string(aLine) + ".\n";
	EXPECT_TRUE(TarvStringListReadItems(aLines.c_str()));
	mApp->mRecordingDemo = true;
	mApp->mDemoStartTime = kNow;
	mApp->mDemoTimeZoneOffset = 0;
	mApp->mUpdateCount = 0;
	// Kept before the listener is made, so that the destructor can put the application's own
	// manager back.
	mOldSoundManager = mApp->mSoundManager;
	mSounds = std::make_unique<SoundListener>(*mApp, SoundListener::Foley::Off,
		std::initializer_list<int64_t*> { &Vorla::SOUND_HATCHBACK_CLOSE, &Vorla::SOUND_HATCHBACK_OPEN,
			&Vorla::SOUND_BUTTONCLICK, &Vorla::SOUND_DIAMOND });
	mAnswerer.mIds = { VOVE_DIALOG_NOT_ENOUGH_MONEY, VOVE_DIALOG_MORE_SLOTS, VOVE_DIALOG_BUY_ITEM };
	mPlayer->level = 10;
}

StoreTest::~StoreTest()
{
	// The qualified name calls the base class's KillDialog directly, past any override in the
	// application.
	for (int anId = 0; anId < 100; anId++)
		mApp->Vorla::VorlaAppBase::KillDialog(anId);
	// Runs the deferred deletions while the sound listener is still there.
	mApp->ProcessSafeDeleteList();
	mSounds.reset();
	mApp->mSoundManager = mOldSoundManager;
	mApp->mRecordingDemo = false;
	// Revid Zuzo's reanimations outlive the store in the effect system and read their
	// definitions as they go, so they go before the base fixture frees the definitions.
	if (mApp->effectSystem != nullptr)
		mApp->effectSystem->EffectSystemFreeAll();
}

// May be called again in one test: the answerer is added once, then only brought to the front.
StoreScreen& StoreTest::Open()
{
	mStore = mApp->ShowStoreScreen();
	Vorla::WidgetManager* aManager = mApp->mWidgetManager;
	if (!aManager->HasWidget(&mAnswerer))
		aManager->AddWidget(&mAnswerer);
	aManager->BringToFront(&mAnswerer);
	// Lets the mouse reach the store although the answerer lies in front of it.
	mAnswerer.mMouseVisible = false;
	return *mStore;
}

StoreScreen& StoreTest::OpenAndWalkIn()
{
	Open();
	Tick(2);
	// The limit turns a store that never becomes ready into a failed expectation instead of an
	// endless loop.
	for (int i = 0; i < 400 && !S().CanInteractWithButtons(); i++)
		Tick();
	EXPECT_TRUE(S().CanInteractWithButtons());
	return S();
}

// Needs Open first, since S() dereferences mStore. The count rises before Update, so the store
// sees the new value.
void StoreTest::Tick(int theCount)
{
	for (int i = 0; i < theCount; i++)
	{
		mApp->mUpdateCount++;
		S().Update();
	}
}

// Loads into a fresh object that shares only the profile id, so changes not yet written to the
// file don't show.
PlayerInfo StoreTest::Saved()
{
	PlayerInfo aSaved;
	aSaved.profileId = mPlayer->profileId;
	aSaved.LoadDetails();
	return aSaved;
}

std::vector<int64_t> StoreTest::TakeStoreSounds()
{
	std::vector<int64_t> aHeard = mSounds->Heard();
	mSounds->Clear();
	return aHeard;
}

} // namespace TarvonTest
