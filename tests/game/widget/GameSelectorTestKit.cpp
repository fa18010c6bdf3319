// The main-menu fixture; see GameSelectorTestKit.h.
#include "tests/game/widget/GameSelectorTestKit.h"
#include "tests/game/StandInDefinitionsTestKit.h"

#include "effects/EffectSystem.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/Common.h"
#include "framework/Dialog.h"
#include "framework/MTRand.h"
#include "framework/MemoryImage.h"
#include "framework/PakInterface.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/GameButton.h"
#include "tools/standin/StandInParticles.h"
#include "tools/standin/StandInReanim.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace TarvonTest
{

namespace
{

// One picture track of a made-up definition. ReanimText writes the position on the track's first
// frame only and leaves the later frames empty, so a part stands still for the whole animation.
struct PartPlace
{
	const char* mTrack;
	float mX;
	float mY;
};

// The menu's tracks and where they stand. The adventure tablets sit at the origin, the other
// tablets apart from them, so hit tests on one tablet see no other.
constexpr PartPlace kMenuParts[] = {
	{ "SelectorScreen_BG", 0, 0 },
	{ "SelectorScreen_BG_Left", kBgLeftX, kBgLeftY },
	{ "SelectorScreen_BG_Right", kBgRightX, kBgRightY },
	{ "SelectorScreen_Adventure_button", 0, 0 },
	{ "SelectorScreen_Adventure_shadow", 0, 0 },
	{ "SelectorScreen_StartAdventure_button", 0, 0 },
	{ "SelectorScreen_StartAdventure_shadow", 0, 0 },
	{ "SelectorScreen_Survival_button", 400.5f, 150.9f },
	{ "SelectorScreen_Challenges_button", 410.0f, 300.0f },
	{ "SelectorScreen_ZenGarden_button", 420.0f, 420.0f },
	{ "woodsign1", 20.0f, 0.0f },
	{ "woodsign2", 30.0f, 120.0f },
	{ "woodsign3", 40.0f, 160.0f },
	{ "almanac_key_shadow", 300.0f, 500.0f },
	{ "almanac_key_shadow_2", 310.0f, 500.0f },
	{ "flower1", 700.0f, 400.0f },
	{ "leaf1", 700.0f, 450.0f },
};

// One animation of a made-up definition. ReanimText lays the layers end to end, so a layer's place
// in the list decides which frames it covers.
struct Layer
{
	const char* mName;
	int mFrames;
};

// The order fixes the frame ranges: anim_open takes frames 0 to 2, anim_sign 3 and 4, anim_grass 5
// and 6, and so on to a total of 3 + 11 * 2 = 25. Inserting a layer or changing a count shifts
// every layer after it.
constexpr Layer kMenuLayers[] = {
	{ "anim_open", 3 },
	{ "anim_sign", 2 },
	{ "anim_grass", 2 },
	{ "anim_cloud1", 2 },
	{ "anim_cloud2", 2 },
	{ "anim_cloud4", 2 },
	{ "anim_cloud5", 2 },
	{ "anim_cloud6", 2 },
	{ "anim_cloud7", 2 },
	{ "anim_flower1", 2 },
	{ "anim_flower2", 2 },
	{ "anim_flower3", 2 },
};

// A definition of layers (each shown over its own frames) and parts (shown throughout).
std::string ReanimText(int theFps, const std::vector<Layer>& theLayers, const std::vector<PartPlace>& theParts)
{
	// The sum is known before any track is written, because a layer's track must also list the
	// frames that belong to the other layers.
	int aTotal = 0;
	for (const Layer& aLayer : theLayers)
		aTotal += aLayer.mFrames;
	std::string aText = "<fps>" + std::to_string(theFps) + "</fps>\n";
	int aFirst = 0;
	for (const Layer& aLayer : theLayers)
	{
		aText += "<track><name>" + std::string(aLayer.mName) + "</name>\n";
		for (int i = 0; i < aTotal; i++)
		{
			// The range is half open. For anim_sign aFirst is 3 and mFrames is 2, so frames 3 and
			// 4 are shown and frame 5 already belongs to the next layer.
			const bool isShown = i >= aFirst && i < aFirst + aLayer.mFrames;
			aText += isShown ? "<t><f>0</f></t>\n" : "<t><f>-1</f></t>\n";
		}
		aText += "</track>\n";
		aFirst += aLayer.mFrames;
	}
	char aNumber[64];
	for (const PartPlace& aPart : theParts)
	{
		aText += "<track><name>" + std::string(aPart.mTrack) + "</name>\n";
		// %g writes no trailing zeros, so 400.5f becomes 400.5 and 300.0f becomes 300.
		std::snprintf(aNumber, sizeof(aNumber), "<t><x>%g</x><y>%g</y><f>0</f></t>\n", aPart.mX, aPart.mY);
		aText += aNumber;
		// Starts at 1 because frame 0 was written with the position above; the part's track then
		// has aTotal frames, as many as each layer's track.
		for (int i = 1; i < aTotal; i++)
			aText += "<t></t>\n";
		aText += "</track>\n";
	}
	return aText;
}

// Size of a test picture and the address of the global pointer that will refer to it. SetUp fills
// that pointer and TearDown nulls it, both by walking kImages, so a new entry in the table is
// covered at both ends.
struct ImageSize
{
	Vorla::Image** mVariable;
	int mWidth;
	int mHeight;
	// Number of cels side by side. MakeImage divides the width by it, so it must be at least 1 and
	// should divide the width evenly.
	int mCols;
};

const ImageSize kImages[] = {
	{ &Vorla::IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON, 330, 125, 1 },
	{ &Vorla::IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_HIGHLIGHT, 330, 125, 1 },
	{ &Vorla::IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_BUTTON, 330, 125, 1 },
	{ &Vorla::IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_HIGHLIGHT, 330, 125, 1 },
	{ &Vorla::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON, 313, 130, 1 },
	{ &Vorla::IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_HIGHLIGHT, 313, 130, 1 },
	{ &Vorla::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON, 282, 121, 1 },
	{ &Vorla::IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_HIGHLIGHT, 282, 121, 1 },
	{ &Vorla::IMAGE_REANIM_SELECTORSCREEN_VASEBREAKER_BUTTON, 268, 124, 1 },
	{ &Vorla::IMAGE_REANIM_SELECTORSCREEN_VASEBREAKER_HIGHLIGHT, 268, 124, 1 },
	{ &Vorla::IMAGE_REANIM_SELECTORSCREEN_ALMANAC_SHADOW, 20, 20, 1 },
	{ &Vorla::IMAGE_REANIM_SELECTORSCREEN_KEY_SHADOW, 20, 20, 1 },
	{ &Vorla::IMAGE_REANIM_SELECTORSCREEN_WOODSIGN2_PRESS, 200, 40, 1 },
	{ &Vorla::IMAGE_REANIM_SELECTORSCREEN_WOODSIGN3_PRESS, 110, 50, 1 },
	{ &Vorla::IMAGE_SELECTORSCREEN_OPTIONS1, 40, 20, 1 },
	{ &Vorla::IMAGE_SELECTORSCREEN_OPTIONS2, 40, 20, 1 },
	{ &Vorla::IMAGE_SELECTORSCREEN_HELP1, 30, 20, 1 },
	{ &Vorla::IMAGE_SELECTORSCREEN_HELP2, 30, 20, 1 },
	{ &Vorla::IMAGE_SELECTORSCREEN_QUIT1, 36, 22, 1 },
	{ &Vorla::IMAGE_SELECTORSCREEN_QUIT2, 36, 22, 1 },
	{ &Vorla::IMAGE_SELECTORSCREEN_STORE, 60, 50, 1 },
	{ &Vorla::IMAGE_SELECTORSCREEN_STOREHIGHLIGHT, 60, 50, 1 },
	{ &Vorla::IMAGE_SELECTORSCREEN_ALMANAC, 70, 55, 1 },
	{ &Vorla::IMAGE_SELECTORSCREEN_ALMANACHIGHLIGHT, 70, 55, 1 },
	{ &Vorla::IMAGE_SELECTORSCREEN_ZENGARDEN, 60, 60, 1 },
	{ &Vorla::IMAGE_SELECTORSCREEN_ZENGARDENHIGHLIGHT, 60, 60, 1 },
	{ &Vorla::IMAGE_SELECTORSCREEN_ACHIEVEMENTS_PEDESTAL, 90, 120, 1 },
	{ &Vorla::IMAGE_SELECTORSCREEN_ACHIEVEMENTS_PEDESTAL_PRESS, 90, 120, 1 },
	{ &Vorla::IMAGE_BLANK, 1, 1, 1 },
	// Ten cels of 4 x 4, cel n filled with 0xFF0000(n + 1).
	{ &Vorla::IMAGE_SELECTORSCREEN_LEVELNUMBERS, 40, 4, 10 },
	{ &Vorla::IMAGE_SUNFLOWER_TROPHY, 20, 10, 2 },
	{ &Vorla::IMAGE_PLANTSPEECHBUBBLE, 10, 10, 1 },
	{ &Vorla::IMAGE_WATERDROP, 5, 5, 1 },
};

// Builds a picture whose pixels tell which cel they came from. A single-cel picture stays plain
// opaque grey; with more columns each pixel holds its cel's index plus one in the low bits. For
// the 40 wide, 10 column level numbers a cel is 4 wide, so x = 9 gives 9 / 4 + 1 = 3 and the pixel
// 0xFF000003.
std::unique_ptr<Vorla::MemoryImage> MakeImage(const ImageSize& theSize)
{
	auto anImage = std::make_unique<Vorla::MemoryImage>(nullptr);
	std::vector<uint32_t> aPixels(size_t(theSize.mWidth) * size_t(theSize.mHeight), 0xFF808080u);
	const int aCelWidth = theSize.mWidth / theSize.mCols;
	for (int y = 0; y < theSize.mHeight; y++)
		for (int x = 0; x < theSize.mWidth; x++)
			if (theSize.mCols > 1)
				aPixels[size_t(y) * size_t(theSize.mWidth) + size_t(x)] = 0xFF000000u | uint32_t(x / aCelWidth + 1);
	anImage->SetBits(aPixels.data(), theSize.mWidth, theSize.mHeight, true);
	anImage->mNumCols = theSize.mCols;
	return anImage;
}

// Every sound variable holds its id + 1, so that id 0 stays "no sound".
void SetSoundVariables(bool theSet)
{
// Images and fonts expand to nothing, so of the whole resource list only the sound entries produce
// an assignment.
#define RESOURCE_VARIABLE_Image(theName)
#define RESOURCE_VARIABLE_Font(theName)
#define RESOURCE_VARIABLE_Sound(theName) Vorla::theName = theSet ? int64_t(Vorla::theName##_ID) + 1 : 0;
// Pastes the kind onto RESOURCE_VARIABLE_ to pick one of the three macros above; the group is
// ignored.
#define RESOURCE_ID(theName, theKind, theGroup) RESOURCE_VARIABLE_##theKind(theName)
#include "game/ResourceIdList.h"
#undef RESOURCE_VARIABLE_Image
#undef RESOURCE_VARIABLE_Font
#undef RESOURCE_VARIABLE_Sound
}

} // namespace

// Counts the call instead of drawing, and notes whether the message dialog was up at that moment.
// The flag is overwritten on each call, so it describes the latest draw only.
bool MenuTestApp::DrawDirtyStuff()
{
	mDrawDirtyCalls++;
	mLoadingDialogAtDraw = GetDialog(VOVE_DIALOG_MESSAGE) != nullptr;
	return true;
}

// Records the dialog with its texts before handing over to the base class, so that an AddDialog
// call made from there finds the id already on the list and does not record it again.
Vorla::Dialog* MenuTestApp::DoDialog(int theDialogId, bool isModal, const std::string& theDialogHeader,
	const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode)
{
	mOpened.push_back({ theDialogId, theDialogHeader, theDialogLines });
	return VoveApp::DoDialog(theDialogId, isModal, theDialogHeader, theDialogLines, theDialogFooter, theButtonMode);
}

void MenuTestApp::AddDialog(int theDialogId, Vorla::Dialog* theDialog)
{
	// A dialog that did not come through DoDialog is recorded here with empty texts. Only the last
	// entry is compared.
	if (mOpened.empty() || mOpened.back().mId != theDialogId)
		mOpened.push_back({ theDialogId, "", "" });
	VoveApp::AddDialog(theDialogId, theDialog);
	// The prepared answer is in the dialog as soon as it has been added, so code that reads
	// mResult gets it without a click. A test must therefore set mAnswer before the dialog opens.
	theDialog->mResult = mAnswer;
}

// Ids in the order of opening, with repeats kept.
std::vector<int> MenuTestApp::OpenedIds() const
{
	std::vector<int> anIds;
	for (const OpenedDialog& aDialog : mOpened)
		anIds.push_back(aDialog.mId);
	return anIds;
}

// The steps depend on each other: folders are set before files are written and read, the
// definition files exist before ReanimatorLoadDefinitions, and the application exists before the
// sound manager, foley and effect system are hung on it.
void GameSelectorTest::SetUp()
{
	Vorla::MkDir(mTemp.File("res/reanim"));
	Vorla::MkDir(mTemp.File("user"));
	Vorla::SetResourceFolder(mTemp.File("res"));
	Vorla::SetAppDataFolder(mTemp.File("user"));
	gPakInterface->RefreshModResourceDir();
	Vorla::gExtractResourcesByName = nullptr;

	std::vector<Layer> aLayers(std::begin(kMenuLayers), std::end(kMenuLayers));
	std::vector<PartPlace> aParts(std::begin(kMenuParts), std::end(kMenuParts));
	// The stand-in definitions, without their pictures and fonts, serve the preloads; the menu
	// and the hand are the test's own.
	for (int i = 0; i < NUM_REANIMS; i++)
	{
		const auto aType = static_cast<ReanimationType>(i);
		mTemp.Write("res/" + TarvonStandIn::ReanimPath(aType),
			ReanimWithoutPictures(aType));
	}
	// The stand-in particle effects (the trophy's sparkle among them), without their pictures.
	for (int i = 0; i < NUM_PARTICLES; i++)
	{
		const auto anEffect = static_cast<ParticleEffect>(i);
		mTemp.Write("res/" + TarvonStandIn::ParticlePath(anEffect),
			ParticleWithoutPictures(anEffect));
	}
	// Written after the loop, so that the test's own menu and hand replace whatever the loop put
	// at those paths.
	mTemp.Write("res/reanim/SelectorScreen.reanim", ReanimText(10, aLayers, aParts));
	mTemp.Write("res/reanim/Ririra_hand.reanim",
		ReanimText(10, { { "anim_rise", 4 } }, { { "rock1", 0, 0 }, { "ROCK_big", 0, 0 }, { "hand", 0, 0 } }));

	mApp = std::make_unique<MenuTestApp>();
	gVoveApp = mApp.get();
	Vorla::MkDir(Vorla::GetAppDataPath("userdata"));
	// The fake writes into mSoundLog, which TakeSounds later reads and empties.
	auto aSounds = new FakeSoundManager(&mSoundLog);
	mApp->mSoundManager = aSounds;
	SetSoundVariables(true);
	TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
	mApp->foley = new TarvFoley();
	mApp->effectSystem = new EffectSystem();
	mApp->effectSystem->EffectSystemInitialize();
	mApp->MakeTypingChecks();
	ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);
	for (const ImageSize& aSize : kImages)
	{
		// mImages owns the picture and the global only borrows it. Growth of the vector moves the
		// owning pointers, not the pictures, so globals set earlier stay valid.
		mImages.push_back(MakeImage(aSize));
		*aSize.mVariable = mImages.back().get();
	}
	// A fixed seed gives every test the same run of random numbers.
	Vorla::SRand(1234);
}

void GameSelectorTest::TearDown()
{
	// The application removes and deletes the menu it holds.
	mMenu = nullptr;
	// The application goes first, while gVoveApp, the definitions and the pictures are still in
	// place for whatever its destruction touches.
	mApp.reset();
	gVoveApp = nullptr;
	ReanimatorFreeDefinitions();
	TarvParticleFreeDefinitions();
	TarvFoleyDispose();
	SetSoundVariables(false);
	// The globals are nulled before mImages frees the pictures, so none is left pointing at freed
	// memory.
	for (const ImageSize& aSize : kImages)
		*aSize.mVariable = nullptr;
	mImages.clear();
	Vorla::SetResourceFolder("");
	Vorla::SetAppDataFolder("");
}

// Not part of SetUp, which only writes the particle files; a test that needs the effects calls
// this itself. TearDown frees the definitions either way.
void GameSelectorTest::LoadParticles()
{
	TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
}

// Also makes the new profile the current one, so a second call switches players.
PlayerInfo* GameSelectorTest::AddPlayer(const std::string& theName, int theLevel)
{
	PlayerInfo* aPlayer = mApp->profileMgr->AddProfile(theName);
	EXPECT_NE(aPlayer, nullptr);
	aPlayer->level = theLevel;
	mApp->playerInfo = aPlayer;
	return aPlayer;
}

// The menu is registered both as the application's gameSelector and with the widget manager, whose
// UpdateFrame is what Step drives. mMenu is a borrowed pointer.
GameSelector* GameSelectorTest::MakeMenu()
{
	mMenu = new GameSelector(mApp.get());
	mApp->gameSelector = mMenu;
	mApp->mWidgetManager->AddWidget(mMenu);
	return mMenu;
}

void GameSelectorTest::Step(int theCount)
{
	for (int i = 0; i < theCount; i++)
		mApp->mWidgetManager->UpdateFrame();
}

void GameSelectorTest::FinishOpening()
{
	// The limit of 100 rounds turns a menu that never leaves its opening state into a failed test
	// instead of an endless loop.
	for (int i = 0; i < 100 && mMenu->selectorState == SELECTOR_OPEN; i++)
		Step();
	// A fatal failure returns from this method only; the calling test runs on unless it checks for
	// it.
	ASSERT_NE(mMenu->selectorState, SELECTOR_OPEN);
}

Reanimation* GameSelectorTest::Picture()
{
	return mApp->ReanimationTryToGet(mMenu->selectorReanimID);
}

Reanimation* GameSelectorTest::Reanim(uint32_t theId)
{
	return mApp->ReanimationTryToGet(theId);
}

// Keeps only entries that begin with "instance " and parses what follows those 9 characters, so
// "instance 12" yields 12. The whole log is cleared, other entries included, so each call reports
// just what was added since the last one.
std::vector<int64_t> GameSelectorTest::TakeSounds()
{
	std::vector<int64_t> aSounds;
	for (const std::string& anEntry : mSoundLog)
		if (anEntry.rfind("instance ", 0) == 0)
			aSounds.push_back(std::stoll(anEntry.substr(9)));
	mSoundLog.clear();
	return aSounds;
}

// Finds a button by its id, or returns null if none has it. It reads every button up to the match,
// so MakeMenu must have run first.
NewVoveButton* GameSelectorTest::Button(int theId)
{
	for (NewVoveButton* aButton : AllButtons())
		if (aButton->mId == theId)
			return aButton;
	return nullptr;
}

// Button searches this list, so a button left out of it cannot be found by id.
std::vector<NewVoveButton*> GameSelectorTest::AllButtons()
{
	return { mMenu->adventureButton, mMenu->minigameButton, mMenu->puzzleButton, mMenu->optionsButton,
		mMenu->helpButton, mMenu->quitButton, mMenu->changeUserButton, mMenu->storeButton, mMenu->almanacButton,
		mMenu->zenGardenButton, mMenu->survivalButton, mMenu->ghoulmaskButton, mMenu->achievementButton };
}

} // namespace TarvonTest
