// The main menu's widget and its overlay: construction of the picture, clouds, flowers, grass
// and the thirteen track-following buttons; the per-update work (slides, the adventure hand
// sequence, the opening sign, clouds and grass); drawing; and the input it answers (buttons,
// typed phrases, developer keys, flower clicks).
// NOTE: the menu's effects live in the application's pools; the destructor kills them by id, so
// a menu shown many times without a board in between does not fill the pools.
#include "game/widget/GameSelector.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvDebug.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "effects/TarvResourceManager.h"
#include "framework/Common.h"
#include "framework/Dialog.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/VorlaMatrix.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Music.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/TypingCheck.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AchievementsScreen.h"
#include "game/widget/AlmanacDialog.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/GameButton.h"
#include "game/widget/GhoulmaskWidget.h"
#include "game/widget/StoreScreen.h"
#include "game/widget/ToolTipWidget.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <tuple>
#include <utility>

using namespace Vorla;

// Centres of the clickable flowers, in the menu's own coordinates. Entry i belongs to
// flowerReanimID[i], which plays "anim_flower" plus i + 1, so the order here must follow the layer
// numbers. MouseDown accepts a click less than 20 pixels away.
const GameSelectorPoint gFlowerCenter[GAME_SELECTOR_NUM_FLOWERS] = { { 765, 483 }, { 663, 455 }, { 701, 439 } };

namespace
{

// The tint of a locked tablet. SyncButtons gives it both to the button and to the picture's track,
// so the tablet looks alike before and after the button takes over from the picture.
constexpr Color kLockedColor(128, 128, 128, 255);
// The dark half of the adventure tablet's blinking while the hand sequence runs; white is the
// other half.
constexpr Color kAdventureDimColor(80, 80, 80, 255);
constexpr Color kSignNameColor(255, 245, 200, 255);
// The numbers of the "anim_cloud" layers. 3 is skipped, so a cloud's index is not its layer
// number: index 2 plays "anim_cloud4".
constexpr int kCloudNumbers[GAME_SELECTOR_NUM_CLOUDS] = { 1, 2, 4, 5, 6, 7 };
// The picture's tracks the mode tablets ride on, hidden once the sign has dropped.
constexpr const char* kButtonTracks[] = { "SelectorScreen_Adventure_button", "SelectorScreen_StartAdventure_button",
	"SelectorScreen_Survival_button", "SelectorScreen_Challenges_button", "SelectorScreen_ZenGarden_button" };
// Challenge records the developer unlock leaves alone.
constexpr int kUntouchedRecords[] = { PlayerInfo::ChallengeRecordIndex(GAME_MODE_SURVIVAL_POOL_ENDLESS),
	PlayerInfo::ChallengeRecordIndex(GAME_MODE_TREE_OF_WISDOM), PlayerInfo::ChallengeRecordIndex(GAME_MODE_SCARY_POTTER_ENDLESS),
	PlayerInfo::ChallengeRecordIndex(GAME_MODE_I_RIRIRA_ENDLESS) };

// Compares with case. A null name never matches, which lets the track loops pass over unnamed
// tracks; the prefix itself must not be null.
bool StartsWith(const char* theName, const char* thePrefix)
{
	return theName != nullptr && std::strncmp(theName, thePrefix, std::strlen(thePrefix)) == 0;
}

// Without an effect system there is no pool to look in, so the test comes before the lookup and
// callers need only check for null.
TarvParticleSystem* TryParticle(VoveApp* theApp, uint32_t theId)
{
	return theApp->effectSystem != nullptr ? theApp->ParticleTryToGet(theId) : nullptr;
}

// The track's current translation; (0, 0) when the picture or the track is missing.
VorlaVector2 ReanimTrackPosition(Reanimation* theReanim, const char* theTrackName)
{
	VorlaVector2 aPos { 0.0f, 0.0f };
	if (theReanim == nullptr)
		return aPos;
	// A missing track leaves the position at (0, 0), so TrackButton then places its button at the
	// bare offsets instead of failing.
	const int anIndex = theReanim->FindTrackIndex(theTrackName);
	if (anIndex < 0)
		return aPos;
	ReanimatorTransform aTransform;
	theReanim->GetCurrentTransform(anIndex, &aTransform);
	aPos.x = aTransform.x;
	aPos.y = aTransform.y;
	return aPos;
}

// Calls theAction with every track instance of the picture whose name begins with thePrefix.
template <typename Action>
void ForTracksWithPrefix(Reanimation* theReanim, const char* thePrefix, Action theAction)
{
	// The definition holds the names and trackInstances the state, under the same index, so both
	// must be there before the loop.
	if (theReanim == nullptr || theReanim->definition == nullptr || theReanim->trackInstances == nullptr)
		return;
	for (int i = 0; i < theReanim->TrackCount(); i++)
	{
		if (StartsWith(theReanim->definition->tracks[i].name, thePrefix))
			theAction(theReanim->trackInstances[i]);
	}
}

// The whole name must match, so other tracks that merely share a tablet's prefix are not taken for
// the tablet.
bool IsButtonTrack(const char* theName)
{
	for (const char* aTrack : kButtonTracks)
		if (theName != nullptr && std::strcmp(theName, aTrack) == 0)
			return true;
	return false;
}

// One of the two adventure tablets: the other one's tracks are hidden, its own shown again (a
// switch of player can bring back the sign the last player hid), except for the tablet itself
// once the sign has dropped, which its button draws from then on.
void ShowAdventureSign(Reanimation* theReanim, const char* theShown, const char* theHidden, bool isOpened)
{
	if (theReanim == nullptr || theReanim->definition == nullptr || theReanim->trackInstances == nullptr)
		return;
	for (int i = 0; i < theReanim->TrackCount(); i++)
	{
		const char* aName = theReanim->definition->tracks[i].name;
		// Render group -1 is in neither of the groups that Draw paints (1 and 0), which hides the
		// track. The two prefixes used by SyncButtons cannot match the same name, since they
		// already differ after "SelectorScreen_".
		if (ReanimNameStartsWithI(aName, theHidden))
			theReanim->trackInstances[i].renderGroup = -1;
		else if (ReanimNameStartsWithI(aName, theShown) && !(isOpened && IsButtonTrack(aName)))
			theReanim->trackInstances[i].renderGroup = 0;
	}
}

// A null image takes the override away again, so the track returns to its own picture;
// UpdateWoodSigns relies on this when the mouse leaves a sign.
void SetTrackImageOverride(Reanimation* theReanim, const char* theTrackName, Image* theImage)
{
	if (theReanim != nullptr && theReanim->TrackExists(theTrackName))
		theReanim->SetImageOverride(theTrackName, theImage);
}

// The over image serves for the pressed state too. The button starts deaf to the mouse and stays
// so until FinishOpening, and the menu is its listener, so theId comes back through
// ButtonMouseEnter, ButtonPress and ButtonDepress.
NewVoveButton* MakeMenuButton(GameSelector* theMenu, int theId, Image* theNormal, Image* theOver)
{
	NewVoveButton* aButton = MakeNewButton(theId, theMenu, "", nullptr, theNormal, theOver, theOver);
	aButton->mMouseVisible = false;
	aButton->mClip = false;
	return aButton;
}

// The points are relative to the button's top left corner and run clockwise from the upper left.
// They need not change when TrackButton moves the button.
void SetPolygon(NewVoveButton* theButton, const VorlaVector2 (&thePoints)[4])
{
	theButton->usePolygonShape = true;
	for (int i = 0; i < 4; i++)
		theButton->polygonShape[i] = thePoints[i];
}

// The mode tablets, shaped by their hit quadrilaterals.
void MakeTablets(GameSelector& theMenu)
{
	theMenu.adventureButton = MakeMenuButton(&theMenu, GAME_SELECTOR_ADVENTURE_BUTTON,
		IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON, IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_HIGHLIGHT);
	// The position is left at (0, 0) because TrackAllButtons sets it. The height equals the lowest
	// corner of the polygon, here 125, and the same holds for the other three tablets, so change
	// the two together.
	theMenu.adventureButton->Resize(0, 0, ImageWidth(IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON), 125);
	SetPolygon(theMenu.adventureButton, { { 7, 1 }, { 328, 30 }, { 314, 125 }, { 1, 78 } });

	// The image and track names do not follow the modes: minigames use the "Survival" art, puzzles
	// the "Challenges" art, and survival the "Vasebreaker" images on the "ZenGarden" track.
	// SyncButtons and TrackAllButtons use the same pairing, and all three places must agree.
	theMenu.minigameButton = MakeMenuButton(&theMenu, GAME_SELECTOR_MINIGAME_BUTTON,
		IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON, IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_HIGHLIGHT);
	theMenu.minigameButton->Resize(0, 0, ImageWidth(IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON), 130);
	SetPolygon(theMenu.minigameButton, { { 4, 2 }, { 312, 51 }, { 296, 130 }, { 7, 77 } });

	theMenu.puzzleButton = MakeMenuButton(&theMenu, GAME_SELECTOR_PUZZLE_BUTTON,
		IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON, IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_HIGHLIGHT);
	theMenu.puzzleButton->Resize(0, 0, ImageWidth(IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON), 121);
	SetPolygon(theMenu.puzzleButton, { { 2, 0 }, { 281, 55 }, { 268, 121 }, { 3, 60 } });

	theMenu.survivalButton = MakeMenuButton(&theMenu, GAME_SELECTOR_SURVIVAL_BUTTON,
		IMAGE_REANIM_SELECTORSCREEN_VASEBREAKER_BUTTON, IMAGE_REANIM_SELECTORSCREEN_VASEBREAKER_HIGHLIGHT);
	theMenu.survivalButton->Resize(0, 0, ImageWidth(IMAGE_REANIM_SELECTORSCREEN_VASEBREAKER_BUTTON), 124);
	SetPolygon(theMenu.survivalButton, { { 7, 1 }, { 267, 62 }, { 257, 124 }, { 7, 57 } });
}

// The small buttons on the right of the picture, the signs and the pedestal.
void MakeSmallButtons(GameSelector& theMenu)
{
	theMenu.optionsButton = MakeMenuButton(&theMenu, GAME_SELECTOR_OPTIONS_BUTTON, IMAGE_SELECTORSCREEN_OPTIONS1,
		IMAGE_SELECTORSCREEN_OPTIONS2);
	// The widget is taller than its image. With 23 extra pixels and the image drawn 15 down, the
	// click area reaches 15 pixels above the image and 8 below it.
	theMenu.optionsButton->Resize(0, 0, ImageWidth(IMAGE_SELECTORSCREEN_OPTIONS1),
		ImageHeight(IMAGE_SELECTORSCREEN_OPTIONS1) + 23);
	theMenu.optionsButton->buttonOffsetY = 15;

	theMenu.helpButton = MakeMenuButton(&theMenu, GAME_SELECTOR_HELP_BUTTON, IMAGE_SELECTORSCREEN_HELP1,
		IMAGE_SELECTORSCREEN_HELP2);
	// Here 33 extra pixels and an offset of 30 leave 30 clickable pixels above the image and 3
	// below.
	theMenu.helpButton->Resize(0, 0, ImageWidth(IMAGE_SELECTORSCREEN_HELP1), ImageHeight(IMAGE_SELECTORSCREEN_HELP1) + 33);
	theMenu.helpButton->buttonOffsetY = 30;

	theMenu.quitButton = MakeMenuButton(&theMenu, GAME_SELECTOR_QUIT_BUTTON, IMAGE_SELECTORSCREEN_QUIT1,
		IMAGE_SELECTORSCREEN_QUIT2);
	// Ten more pixels each way and an offset of 5 give an even margin of 5 pixels around the
	// image.
	theMenu.quitButton->Resize(0, 0, ImageWidth(IMAGE_SELECTORSCREEN_QUIT1) + 10,
		ImageHeight(IMAGE_SELECTORSCREEN_QUIT1) + 10);
	theMenu.quitButton->buttonOffsetX = 5;
	theMenu.quitButton->buttonOffsetY = 5;

	// The button has no look of its own: the picture draws the sign, and UpdateWoodSigns swaps
	// that track's image while this button is over or down.
	theMenu.changeUserButton = MakeMenuButton(&theMenu, GAME_SELECTOR_CHANGE_USER_BUTTON, IMAGE_BLANK, IMAGE_BLANK);
	theMenu.changeUserButton->Resize(0, 0, 250, 30);
	theMenu.changeUserButton->mClip = true;

	// The position given here holds only until the first update that reaches TrackAllButtons,
	// which moves the button along with the picture. The same is true of the almanac button and
	// the pedestal.
	theMenu.storeButton = MakeMenuButton(&theMenu, GAME_SELECTOR_STORE_BUTTON, IMAGE_SELECTORSCREEN_STORE,
		IMAGE_SELECTORSCREEN_STOREHIGHLIGHT);
	theMenu.storeButton->Resize(405, 484, ImageWidth(IMAGE_SELECTORSCREEN_STORE), ImageHeight(IMAGE_SELECTORSCREEN_STORE));

	theMenu.almanacButton = MakeMenuButton(&theMenu, GAME_SELECTOR_ALMANAC_BUTTON, IMAGE_SELECTORSCREEN_ALMANAC,
		IMAGE_SELECTORSCREEN_ALMANACHIGHLIGHT);
	theMenu.almanacButton->Resize(327, 428, ImageWidth(IMAGE_SELECTORSCREEN_ALMANAC),
		ImageHeight(IMAGE_SELECTORSCREEN_ALMANAC));

	theMenu.zenGardenButton = MakeMenuButton(&theMenu, GAME_SELECTOR_ZEN_GARDEN_BUTTON, IMAGE_SELECTORSCREEN_ZENGARDEN,
		IMAGE_SELECTORSCREEN_ZENGARDENHIGHLIGHT);
	theMenu.zenGardenButton->Resize(0, 0, 130, 130);

	// Blank like the change-user button, but sized from the pressed sign image, because
	// UpdateWoodSigns shows that image on "woodsign3" and the button sits at that track's position
	// with no offset.
	theMenu.ghoulmaskButton = MakeMenuButton(&theMenu, GAME_SELECTOR_GHOULMASK_BUTTON, IMAGE_BLANK, IMAGE_BLANK);
	theMenu.ghoulmaskButton->Resize(0, 0, ImageWidth(IMAGE_REANIM_SELECTORSCREEN_WOODSIGN3_PRESS),
		ImageHeight(IMAGE_REANIM_SELECTORSCREEN_WOODSIGN3_PRESS));

	theMenu.achievementButton = MakeMenuButton(&theMenu, GAME_SELECTOR_ACHIEVEMENTS_BUTTON,
		IMAGE_SELECTORSCREEN_ACHIEVEMENTS_PEDESTAL, IMAGE_SELECTORSCREEN_ACHIEVEMENTS_PEDESTAL_PRESS);
	const int aPedestalHeight = ImageHeight(IMAGE_SELECTORSCREEN_ACHIEVEMENTS_PEDESTAL);
	theMenu.achievementButton->Resize(20, theMenu.app->mHeight - aPedestalHeight - 35,
		ImageWidth(IMAGE_SELECTORSCREEN_ACHIEVEMENTS_PEDESTAL), aPedestalHeight);
}

// Every button in its table order, for the loops that treat them alike.
void AllButtons(GameSelector& theMenu, NewVoveButton* (&theButtons)[13])
{
	// The count 13 is repeated in the parameter type, the loop, FinishOpening and
	// ClickedAdventure. A new button must be added here and in the constructor's child list, or it
	// will not be woken, disabled or shown with the rest.
	NewVoveButton* aButtons[13] = { theMenu.adventureButton, theMenu.minigameButton, theMenu.puzzleButton,
		theMenu.optionsButton, theMenu.helpButton, theMenu.quitButton, theMenu.changeUserButton, theMenu.storeButton,
		theMenu.almanacButton, theMenu.zenGardenButton, theMenu.survivalButton, theMenu.ghoulmaskButton,
		theMenu.achievementButton };
	for (int i = 0; i < 13; i++)
		theButtons[i] = aButtons[i];
}

void MakeButtons(GameSelector& theMenu)
{
	MakeTablets(theMenu);
	MakeSmallButtons(theMenu);
	// Hidden until the sign has dropped; the store, almanac and zen garden show at once.
	NewVoveButton* aHidden[] = { theMenu.adventureButton, theMenu.minigameButton, theMenu.puzzleButton,
		theMenu.optionsButton, theMenu.helpButton, theMenu.quitButton, theMenu.changeUserButton,
		theMenu.survivalButton, theMenu.ghoulmaskButton, theMenu.achievementButton };
	// Until FinishOpening the picture itself draws the tablets and signs, so drawing the buttons
	// as well would show them twice.
	for (NewVoveButton* aButton : aHidden)
		aButton->mNoDraw = true;
}

// The picture, each cloud, each flower and the grass are separate instances of the same animation,
// told apart by the layer they play. Callers keep the id and not the pointer, so a lookup after
// the effect has died gives null.
Reanimation* StartSelectorReanim(VoveApp* theApp, const char* theLayer, ReanimLoopType theLoopType, float theRate)
{
	Reanimation* aReanim = theApp->AddReanimation(0.5f, 0.5f, 0, ReanimationType::SelectorScreen);
	aReanim->PlayReanim(theLayer, theLoopType, 0, theRate);
	return aReanim;
}

void MakePicture(GameSelector& theMenu)
{
	VoveApp* anApp = theMenu.app;
	// The opening plays once and holds its last frame. UpdateSignState watches its loopCount to
	// learn that it has ended.
	Reanimation* aPicture = StartSelectorReanim(anApp, "anim_open", ReanimLoopType::OnceAndHold, 30.0f);
	// Flowers and leaves are taken out of the picture because DrawOverlay paints them from their
	// own animations, above the buttons.
	ForTracksWithPrefix(aPicture, "flower", [](ReanimatorTrackInstance& theTrack) { theTrack.renderGroup = -1; });
	ForTracksWithPrefix(aPicture, "leaf", [](ReanimatorTrackInstance& theTrack) { theTrack.renderGroup = -1; });
	// The background goes to a group of its own so that Draw can put the clouds between it and the
	// rest: group 1, clouds, group 0.
	if (aPicture->TrackExists("SelectorScreen_BG"))
		aPicture->AssignRenderGroupToTrack("SelectorScreen_BG", 1);
	theMenu.selectorReanimID = anApp->ReanimationGetID(aPicture);
	theMenu.selectorState = SELECTOR_OPEN;
	int aFrameStart = 0;
	int aFrameCount = 0;
	aPicture->GetFramesForLayer("anim_sign", aFrameStart, aFrameCount);
	// The base pose is the last frame of "anim_sign". A layer that starts at frame 40 and has 20
	// frames would give 40 + 20 - 1 = 59.
	aPicture->frameBasePose = aFrameStart + aFrameCount - 1;
}

void MakeClouds(GameSelector& theMenu)
{
	VoveApp* anApp = theMenu.app;
	for (int i = 0; i < GAME_SELECTOR_NUM_CLOUDS; i++)
	{
		Reanimation* aCloud = StartSelectorReanim(anApp, StrFormat("anim_cloud%d", kCloudNumbers[i]).c_str(),
			ReanimLoopType::OnceAndHold, 0.0f);
		theMenu.cloudReanimID[i] = anApp->ReanimationGetID(aCloud);
		const int aStart = RandRangeInt(-6000, 2000);
		if (aStart < 0)
		{
			// A negative start puts the cloud partway across at once: -3000 gives an animTime of
			// 3000 / 6000 = 0.5. A counter of 0 means the cloud is on its way and not waiting.
			aCloud->animTime = -aStart / 6000.0f;
			aCloud->animRate = 0.5f;
			theMenu.cloudCounter[i] = 0;
		}
		else
		{
			// A start of 500, for example, parks the cloud at rate 0 for 500 updates, until
			// UpdateClouds has counted it down and sets it off.
			aCloud->animRate = 0.0f;
			theMenu.cloudCounter[i] = aStart;
		}
	}
}

void MakeFlowersAndGrass(GameSelector& theMenu)
{
	VoveApp* anApp = theMenu.app;
	Reanimation* aPicture = anApp->ReanimationTryToGet(theMenu.selectorReanimID);
	for (int i = 0; i < GAME_SELECTOR_NUM_FLOWERS; i++)
	{
		// Flower i plays layer i + 1, so index 0 is "anim_flower1". It stands still at rate 0
		// until MouseDown gives it a rate.
		Reanimation* aFlower =
			StartSelectorReanim(anApp, StrFormat("anim_flower%d", i + 1).c_str(), ReanimLoopType::OnceAndHold, 0.0f);
		// NOTE: a rate of 0 given to PlayReanim keeps the definition's rate.
		aFlower->animRate = 0.0f;
		// Attached, the flower travels with the right side of the picture as that slides in.
		// Update makes no call of its own for the flowers, unlike the clouds, the grass and the
		// hand.
		if (aPicture->TrackExists("SelectorScreen_BG_Right"))
			aFlower->AttachToAnotherReanimation(aPicture, "SelectorScreen_BG_Right");
		theMenu.flowerReanimID[i] = anApp->ReanimationGetID(aFlower);
	}
	Reanimation* aGrass = StartSelectorReanim(anApp, "anim_grass", ReanimLoopType::Loop, 6.0f);
	// The grass stands still at first. UpdateGrass counts leafCounter down and starts the first
	// sway on the 50th update.
	aGrass->animRate = 0.0f;
	theMenu.leafReanimID = anApp->ReanimationGetID(aGrass);
	theMenu.leafCounter = 50;
}

} // namespace

GameSelectorOverlay::GameSelectorOverlay(GameSelector* theGameSelector) : parent(theGameSelector)
{
	// The overlay covers the whole screen, so it must not take the mouse, or it would stand
	// between the pointer and the buttons beneath it.
	mMouseVisible = false;
	mHasAlpha = true;
	Resize(0, 0, kTarvScreenWidth, kTarvScreenHeight);
}

void GameSelectorOverlay::Draw(Graphics* g)
{
	// The drawing stays in the menu, which holds all the state it needs; this widget only provides
	// a layer above the buttons.
	parent->DrawOverlay(g);
}

GameSelector::GameSelector(VoveApp* theApp) : app(theApp)
{
	TarvHesitationTrace("pregameselector");
	for (const char* aGroup : { "DelayLoad_Ghoulmask", "DelayLoad_Almanac" })
	{
		mTrackedResourceGroups.push_back(aGroup);
		TarvLoadResources(aGroup);
	}
	Resize(0, 0, app->mWidth, app->mHeight);

	level = 1;
	loading = false;
	hasTrophy = false;
	toolTip = new ToolTipWidget();
	// The buttons must exist before SyncProfile below, because its SyncButtons call uses them
	// without testing for null.
	MakeButtons(*this);
	overlayWidget = new GameSelectorOverlay(this);
	if (app->music != nullptr)
		app->music->MakeSureMusicIsPlaying(MUSIC_TUNE_TITLE);
	startingGame = false;
	startingGameCounter = 0;
	minigamesLocked = puzzleLocked = survivalLocked = false;
	trophyParticleID = 0;

	if (app->effectSystem != nullptr)
	{
		// MakePicture comes first: it stores selectorReanimID, and MakeFlowersAndGrass looks the
		// picture up by that id and uses it without a null test.
		MakePicture(*this);
		MakeClouds(*this);
		MakeFlowersAndGrass(*this);
	}

	// No loading message on this first call. The sign is still opening at this point, so a
	// trophy's sparkle is left for FinishOpening to add.
	SyncProfile(false);
	app->PlaySample(SOUND_ROLL_IN);
	slideCounter = 0;

	ghoulmaskWidget = new GhoulmaskWidget(this);
	achievementsWidget = new AchievementsWidget(app);
	// Waits one screen height below the menu. Sliding the menu up by that height, as
	// ShowAchievementsScreen does, brings this widget to the top of the screen.
	achievementsWidget->Move(0, app->mHeight);

	// Later children are drawn over earlier ones. The overlay must stay last, or the level number,
	// hand, grass and flowers would end up under the buttons.
	for (Widget* aChild : std::initializer_list<Widget*> { achievementButton, ghoulmaskButton, changeUserButton,
			 survivalButton, zenGardenButton, puzzleButton, minigameButton, adventureButton, optionsButton, quitButton,
			 helpButton, storeButton, almanacButton, overlayWidget })
		AddWidget(aChild);
	TarvHesitationTrace("gameselectorinit");
}

GameSelector::~GameSelector()
{
	// The buttons and the overlay are children and go here. The two side screens and the tooltip
	// were never added as children, so they are deleted by hand below.
	RemoveAllWidgets(true);
	delete ghoulmaskWidget;
	delete achievementsWidget;
	delete toolTip;
	if (app->effectSystem == nullptr)
		return;
	// These effects live in the application's pools and would outlast the menu, so each stored id
	// is given back here.
	app->RemoveReanimation(selectorReanimID);
	for (uint32_t anId : cloudReanimID)
		app->RemoveReanimation(anId);
	for (uint32_t anId : flowerReanimID)
		app->RemoveReanimation(anId);
	app->RemoveReanimation(leafReanimID);
	app->RemoveReanimation(handReanimID);
	app->RemoveParticle(trophyParticleID);
}

void GameSelector::AddedToManager(WidgetManager* theWidgetManager)
{
	Widget::AddedToManager(theWidgetManager);
	// The two side screens join the manager next to the menu, not inside it. That is why Update
	// has to move them itself during a slide.
	theWidgetManager->AddWidget(ghoulmaskWidget);
	theWidgetManager->AddWidget(achievementsWidget);
}

void GameSelector::RemovedFromManager(WidgetManager* theWidgetManager)
{
	Widget::RemovedFromManager(theWidgetManager);
	// Takes the screens out without deleting them; they still belong to the menu. This has to
	// happen before the destructor frees them, or the manager would be left with dangling
	// pointers.
	theWidgetManager->RemoveWidget(ghoulmaskWidget);
	theWidgetManager->RemoveWidget(achievementsWidget);
}

void GameSelector::OrderInManagerChanged()
{
	WidgetManager* aManager = mWidgetManager;
	if (aManager == nullptr)
		return;
	// Keeps the achievements just in front of the menu and the mask screen in front of everything.
	// The parent tests skip a screen that is not in this manager, as when the menu has been added
	// but its side screens have not.
	if (achievementsWidget != nullptr && achievementsWidget->mParent == aManager)
		aManager->PutInfront(achievementsWidget, this);
	if (ghoulmaskWidget != nullptr && ghoulmaskWidget->mParent == aManager)
		aManager->BringToFront(ghoulmaskWidget);
}

// ---- Profile and buttons ----

void GameSelector::SyncProfile(bool theShowLoading)
{
	if (theShowLoading)
	{
		loading = true;
		app->DoDialog(VOVE_DIALOG_MESSAGE, true, "Loading...", "", "", DIALOG_MODE_NONE);
		// The preload below blocks the normal loop, so the message must be painted now or the
		// player would not see it before it is removed.
		app->DrawDirtyStuff();
		app->PreloadForUser();
		app->KillDialog(VOVE_DIALOG_MESSAGE);
		loading = false;
	}

	// The previous sparkle is ended before its id is forgotten. Otherwise it would run on out of
	// reach while a second one might be added for the new player.
	if (TarvParticleSystem* aSparkle = TryParticle(app, trophyParticleID))
		aSparkle->ParticleSystemDie();
	trophyParticleID = 0;

	level = 1;
	if (PlayerInfo* aPlayer = app->playerInfo)
	{
		level = aPlayer->level;
		// Everything starts locked and is then opened, by a finished adventure or by the mode's
		// own flag. A level 12 player with only hasUnlockedMinigames set gets minigames, while
		// puzzles and survival stay grey.
		minigamesLocked = puzzleLocked = survivalLocked = true;
		// Only level 1 shows the start sign, and a finished adventure overrides even that, so a
		// player replaying from level 1 sees the normal tablet with its level number.
		showStartButton = level <= 1;
		if (app->HasFinishedAdventure())
		{
			minigamesLocked = puzzleLocked = survivalLocked = false;
			showStartButton = false;
		}
		if (aPlayer->hasUnlockedMinigames)
			minigamesLocked = false;
		if (aPlayer->hasUnlockedPuzzles)
			puzzleLocked = false;
		if (aPlayer->hasUnlockedSurvival)
			survivalLocked = false;
	}
	else
	{
		// With no profile the menu looks as it would to a new player: all three modes locked and
		// the start sign up.
		minigamesLocked = puzzleLocked = survivalLocked = true;
		showStartButton = true;
	}

	hasTrophy = app->HasFinishedAdventure();
	// While the sign is still opening the sparkle is held back; FinishOpening adds it once the
	// picture has settled.
	if (hasTrophy && selectorState != SELECTOR_OPEN)
		AddTrophySparkle();

	// Must come after the locks and showStartButton are set, because SyncButtons turns them into
	// colours, tracks and images.
	SyncButtons();
	AlmanacInitForPlayer();
	BoardInitForPlayer();
	ReportAchievement::AchievementInitForPlayer(app);
}

void GameSelector::SyncButtons()
{
	const bool aShowAlmanac = app->CanShowAlmanac();
	const bool aShowStore = app->CanShowStore();
	const bool aShowZenGarden = app->CanShowZenGarden();
	const std::pair<NewVoveButton*, bool> aDoors[] = { { almanacButton, aShowAlmanac }, { storeButton, aShowStore },
		{ zenGardenButton, aShowZenGarden }, { ghoulmaskButton, true } };
	for (const auto& [aButton, aShown] : aDoors)
	{
		// A door the player has not earned is both hidden and disabled. The mask button is in the
		// list with a constant true, so it is always on.
		aButton->SetVisible(aShown);
		aButton->SetDisabled(!aShown);
	}

	Reanimation* aPicture = app->ReanimationTryToGet(selectorReanimID);
	ForTracksWithPrefix(aPicture, "almanac_key_shadow", [&](ReanimatorTrackInstance& theTrack) {
		// The almanac and the store key share one shadow track. With both shown it keeps its own
		// image, with one shown it gets that object's shadow, and with neither it is hidden.
		theTrack.renderGroup = aShowAlmanac || aShowStore ? 0 : -1;
		theTrack.imageOverride = nullptr;
		if (aShowAlmanac && !aShowStore)
			theTrack.imageOverride = IMAGE_REANIM_SELECTORSCREEN_ALMANAC_SHADOW;
		else if (aShowStore && !aShowAlmanac)
			theTrack.imageOverride = IMAGE_REANIM_SELECTORSCREEN_KEY_SHADOW;
	});

	const std::tuple<NewVoveButton*, bool, const char*> aTablets[] = {
		{ minigameButton, minigamesLocked, "SelectorScreen_Survival_button" },
		{ puzzleButton, puzzleLocked, "SelectorScreen_Challenges_button" },
		{ survivalButton, survivalLocked, "SelectorScreen_ZenGarden_button" },
	};
	for (const auto& [aButton, aLocked, aTrack] : aTablets)
	{
		const Color aColor = aLocked ? kLockedColor : Color::White;
		// Colour 5 tints the button's image, and DrawLevelNumber reads the same entry for its
		// digits. Locking changes only the tint: the tablet is not disabled, so a click still
		// arrives and OpenChallengePage can explain the lock.
		aButton->SetColor(5, aColor);
		if (aPicture != nullptr)
			aPicture->SetTrackColor(aTrack, aColor);
	}

	if (showStartButton)
	{
		// The picture's tracks and the button's images are switched together, so the tablet keeps
		// its look when the button takes over. The last argument keeps the tablet's track hidden
		// if that has already happened.
		ShowAdventureSign(aPicture, "SelectorScreen_StartAdventure_", "SelectorScreen_Adventure_",
			selectorState != SELECTOR_OPEN);
		adventureButton->mButtonImage = IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_BUTTON;
		adventureButton->mOverImage = IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_HIGHLIGHT;
		adventureButton->mDownImage = IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_HIGHLIGHT;
	}
	else
	{
		ShowAdventureSign(aPicture, "SelectorScreen_Adventure_", "SelectorScreen_StartAdventure_",
			selectorState != SELECTOR_OPEN);
		adventureButton->mButtonImage = IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON;
		adventureButton->mOverImage = IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_HIGHLIGHT;
		adventureButton->mDownImage = IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_HIGHLIGHT;
	}
}

// ---- Update ----

namespace
{

// The end of the hand sequence: the menu goes and the level (or its prelude) starts.
void StartAdventureGame(GameSelector& theMenu)
{
	VoveApp* anApp = theMenu.app;
	anApp->KillGameSelector();
	// The cases are tried in order. A player who never finished, at level 1 with no save, gets the
	// intro; level 35 with the store intro pending goes through the store; level 45 without potted
	// plants goes to the garden tutorial; everyone else enters the adventure.
	PlayerInfo* aPlayer = anApp->playerInfo;
	// NOTE: asked as "never finished" rather than through the current mode, which may still be
	// the challenge played last.
	if (!anApp->HasFinishedAdventure() && theMenu.level == 1 && !anApp->SaveFileExists())
		anApp->PreNewGame(GAME_MODE_INTRO, false);
	else if (aPlayer != nullptr && aPlayer->storeIntroPending && theMenu.level == 35)
	{
		StoreScreen* aStore = anApp->ShowStoreScreen();
		if (aStore != nullptr)
		{
			aStore->SetupForIntro(601);
			// Holds here until the store closes, so the level below starts only after the visit.
			aStore->WaitForResult(true);
		}
		anApp->PreNewGame(GAME_MODE_ADVENTURE, false);
	}
	else if (theMenu.ShouldDoZenTuturialBeforeAdventure())
	{
		anApp->PreNewGame(GAME_MODE_ZEN_GARDEN, false);
		if (anApp->zenGarden != nullptr)
			anApp->zenGarden->SetupForZenTutorial();
	}
	else
		anApp->PreNewGame(GAME_MODE_ADVENTURE, true);
}

// Counts the hand sequence; true once the menu has handed over to the game.
bool UpdateAdventureSequence(GameSelector& theMenu)
{
	if (!theMenu.startingGame)
		return false;
	theMenu.startingGameCounter++;
	// The game starts on the update after the counter reaches the limit. MouseDown's debug
	// shortcut sets the counter to exactly the limit, so the very next update ends the sequence.
	if (theMenu.startingGameCounter > GAME_SELECTOR_ADVENTURE_UPDATES)
	{
		StartAdventureGame(theMenu);
		return true;
	}
	// Blinks in steps of ten updates: the remainder is 0 to 9 for dark and 10 to 19 for white, so
	// counts 10 to 19 are white and 20 to 29 dark again.
	theMenu.adventureButton->SetColor(5, theMenu.startingGameCounter % 20 > 9 ? Color::White : kAdventureDimColor);
	if (theMenu.startingGameCounter == 125)
		theMenu.app->PlaySample(SOUND_EVILLAUGH);
	return false;
}

// The sign has dropped: the tablets leave the picture for their buttons, which wake up.
void FinishOpening(GameSelector& theMenu, Reanimation* thePicture)
{
	VoveApp* anApp = theMenu.app;
	for (const char* aTrack : kButtonTracks)
	{
		// From here on the buttons draw the tablets, so the picture stops doing so. The hidden
		// tracks still supply the positions that TrackAllButtons reads.
		if (thePicture->TrackExists(aTrack))
			thePicture->AssignRenderGroupToTrack(aTrack, -1);
	}
	NewVoveButton* aButtons[13];
	AllButtons(theMenu, aButtons);
	for (NewVoveButton* aButton : aButtons)
	{
		// The store and almanac buttons were never held back from drawing. The change-user button
		// stays undrawn for good, since its sign is part of the picture, but like the others it
		// starts to take the mouse.
		if (aButton != theMenu.changeUserButton && aButton != theMenu.storeButton && aButton != theMenu.almanacButton)
			aButton->mNoDraw = false;
		aButton->mMouseVisible = true;
	}
	if (anApp->playerInfo != nullptr)
	{
		// With a profile the name sign drops right away and the state skips to idle. Without one
		// the sign waits in SELECTOR_NEW_USER until the create-user dialog has gone.
		thePicture->PlayReanim("anim_sign", ReanimLoopType::OnceAndHold, 0, 30.0f);
		theMenu.selectorState = SELECTOR_IDLE;
	}
	else
	{
		anApp->DoCreateUserDialog();
		theMenu.selectorState = SELECTOR_NEW_USER;
	}
	if (theMenu.hasTrophy)
		theMenu.AddTrophySparkle();
	// Read again after the branch above, which may have opened the create-user dialog.
	PlayerInfo* aPlayer = anApp->playerInfo;
	if (aPlayer != nullptr && aPlayer->showAdventureCompleteMessage)
	{
		// Cleared and written out before the box appears, so the message does not come back at the
		// next start even if the game ends while it is open.
		aPlayer->showAdventureCompleteMessage = 0;
		anApp->WriteCurrentUserConfig();
		anApp->VoveMessageBox(VOVE_DIALOG_MESSAGE, "[ADVENTURE_COMPLETE_HEADER]", "[ADVENTURE_COMPLETE_BODY]",
			"[DIALOG_BUTTON_OK]", "", DIALOG_MODE_FOOTER);
	}
}

void UpdateSignState(GameSelector& theMenu, Reanimation* thePicture)
{
	switch (theMenu.selectorState)
	{
	case SELECTOR_OPEN:
		theMenu.app->mWidgetManager->RehupMouse();
		// loopCount reaches 1 when the opening, which plays once, has run to its end.
		if (thePicture->loopCount >= 1)
			FinishOpening(theMenu, thePicture);
		break;
	case SELECTOR_NEW_USER:
		// The dialog is polled by its id; when it is gone, however it was closed, the sign drops.
		if (theMenu.app->GetDialog(VOVE_DIALOG_CREATE_USER) == nullptr)
		{
			thePicture->PlayReanim("anim_sign", ReanimLoopType::OnceAndHold, 0, 30.0f);
			theMenu.selectorState = SELECTOR_SHOW_SIGN;
		}
		break;
	case SELECTOR_SHOW_SIGN:
		if (thePicture->loopCount > 0)
			theMenu.selectorState = SELECTOR_IDLE;
		break;
	case SELECTOR_IDLE:
		break;
	}
}

void UpdateClouds(GameSelector& theMenu)
{
	for (int i = 0; i < GAME_SELECTOR_NUM_CLOUDS; i++)
	{
		Reanimation* aCloud = theMenu.app->ReanimationTryToGet(theMenu.cloudReanimID[i]);
		if (aCloud == nullptr)
			continue;
		// The counter tells two phases apart: above 0 the cloud waits, at 0 it is crossing. A
		// crossing that ends draws a new wait of 2000 to 4000 updates.
		int& aCounter = theMenu.cloudCounter[i];
		if (aCounter > 0)
		{
			aCounter--;
			if (aCounter == 0)
			{
				aCloud->animTime = 0.0f;
				aCloud->animRate = 0.5f;
				// Without this reset the finished crossing would still be counted, and the next
				// update would send the cloud straight back to waiting.
				aCloud->loopCount = 0;
			}
		}
		else if (aCloud->loopCount > 0)
			aCounter = RandRangeInt(2000, 4000);
	}
}

void UpdateGrass(GameSelector& theMenu, Reanimation* thePicture)
{
	Reanimation* aGrass = theMenu.app->ReanimationTryToGet(theMenu.leafReanimID);
	if (aGrass == nullptr)
		return;
	// The grass is not attached to the picture as the flowers are, so it is advanced and placed by
	// hand. With the track at (71, 41) it sits at (0, 0).
	aGrass->Update();
	const VorlaVector2 aPos = ReanimTrackPosition(thePicture, "SelectorScreen_BG_Right");
	aGrass->SetPosition(aPos.x - 71.0f, aPos.y - 41.0f);
	theMenu.leafCounter--;
	if (theMenu.leafCounter <= 0)
	{
		// Each sway gets a random speed from 3 to 12 and lasts 200 to 400 updates before the next
		// is chosen, so the movement does not look regular.
		const float aRate = RandRangeFloat(3.0f, 12.0f);
		aGrass->PlayReanim("anim_grass", ReanimLoopType::Loop, 20, aRate);
		theMenu.leafCounter = RandRangeInt(200, 400);
	}
}

void TrackAllButtons(GameSelector& theMenu)
{
	// The adventure button follows the track of the sign in use; the other sign's tracks are
	// hidden. The offsets in the calls below are measured from each track's position, so every
	// button rides with its part of the picture.
	theMenu.TrackButton(theMenu.adventureButton,
		theMenu.showStartButton ? "SelectorScreen_StartAdventure_button" : "SelectorScreen_Adventure_button", 0, 0);
	theMenu.TrackButton(theMenu.minigameButton, "SelectorScreen_Survival_button", 0, 0);
	theMenu.TrackButton(theMenu.puzzleButton, "SelectorScreen_Challenges_button", 0, 0);
	theMenu.TrackButton(theMenu.survivalButton, "SelectorScreen_ZenGarden_button", 0, 0);
	theMenu.TrackButton(theMenu.optionsButton, "SelectorScreen_BG_Right", 494, 434);
	theMenu.TrackButton(theMenu.helpButton, "SelectorScreen_BG_Right", 576, 458);
	theMenu.TrackButton(theMenu.quitButton, "SelectorScreen_BG_Right", 644, 469);
	theMenu.TrackButton(theMenu.changeUserButton, "woodsign2", 24, 10);
	theMenu.TrackButton(theMenu.storeButton, "SelectorScreen_BG_Right", 334, 441);
	theMenu.TrackButton(theMenu.almanacButton, "SelectorScreen_BG_Right", 256, 387);
	theMenu.TrackButton(theMenu.zenGardenButton, "SelectorScreen_BG_Right", 100, 360);
	theMenu.TrackButton(theMenu.ghoulmaskButton, "woodsign3", 0, 0);
	theMenu.TrackButton(theMenu.achievementButton, "SelectorScreen_BG_Left", 20, 480);
}

void UpdateWoodSigns(GameSelector& theMenu, Reanimation* thePicture)
{
	// The two sign buttons are blank, so their highlight is shown on the picture's tracks. Passing
	// null when the mouse is elsewhere restores the plain sign.
	const bool aUserHot = theMenu.changeUserButton->mIsOver || theMenu.changeUserButton->mIsDown;
	SetTrackImageOverride(thePicture, "woodsign2", aUserHot ? IMAGE_REANIM_SELECTORSCREEN_WOODSIGN2_PRESS : nullptr);
	const bool aMaskHot = theMenu.ghoulmaskButton->mIsOver || theMenu.ghoulmaskButton->mIsDown;
	SetTrackImageOverride(thePicture, "woodsign3", aMaskHot ? IMAGE_REANIM_SELECTORSCREEN_WOODSIGN3_PRESS : nullptr);
}

} // namespace

void GameSelector::Update()
{
	Widget::Update();
	MarkDirty();
	UpdateTooltip();

	if (slideCounter > 0)
	{
		// slideCounter runs down, so the curve's time starts at GAME_SELECTOR_SLIDE_UPDATES and
		// ends at 0.
		const int aX = TarvAnimateCurve(GAME_SELECTOR_SLIDE_UPDATES, 0, slideCounter, startX, destX, TarvCurves::EaseInOut);
		const int aY = TarvAnimateCurve(GAME_SELECTOR_SLIDE_UPDATES, 0, slideCounter, startY, destY, TarvCurves::EaseInOut);
		Move(aX, aY);
		// The side screens keep their places relative to the menu, the mask one width to the right
		// and the achievements one height below. On a screen 600 high, a menu at y = -600 puts the
		// achievements at y = 0. The achievements keep their own x.
		if (ghoulmaskWidget != nullptr)
			ghoulmaskWidget->Move(aX + app->mWidth, aY);
		if (achievementsWidget != nullptr)
			achievementsWidget->Move(achievementsWidget->mX, aY + app->mHeight);
		slideCounter--;
	}

	if (app->zenGarden != nullptr)
		app->zenGarden->UpdatePlantNeeds();
	if (TarvParticleSystem* aSparkle = TryParticle(app, trophyParticleID))
		aSparkle->Update();

	// Must leave at once: the menu has been killed by then and the next game started, so nothing
	// below may run for it.
	if (UpdateAdventureSequence(*this))
		return;

	Reanimation* aPicture = app->ReanimationTryToGet(selectorReanimID);
	if (aPicture == nullptr)
		return;
	UpdateSignState(*this, aPicture);
	UpdateClouds(*this);
	// The picture advances before the grass is placed and the buttons are tracked, because both
	// read its track positions. In the other order they would trail it by one update.
	aPicture->Update();
	UpdateGrass(*this, aPicture);
	for (uint32_t anId : cloudReanimID)
	{
		if (Reanimation* aCloud = app->ReanimationTryToGet(anId))
			aCloud->Update();
	}
	if (Reanimation* aHand = app->ReanimationTryToGet(handReanimID))
		aHand->Update();
	TrackAllButtons(*this);
	UpdateWoodSigns(*this, aPicture);
}

void GameSelector::TrackButton(NewVoveButton* theButton, const char* theTrackName, float theOffsetX, float theOffsetY)
{
	const VorlaVector2 aPos = ReanimTrackPosition(app->ReanimationTryToGet(selectorReanimID), theTrackName);
	// Widgets stand on whole pixels, so the fraction is cut: a track at 71.6 with offset 494 gives
	// 565. Draw adds the lost 0.6 back for the small buttons during the opening.
	theButton->Move(static_cast<int>(aPos.x + theOffsetX), static_cast<int>(aPos.y + theOffsetY));
}

void GameSelector::UpdateTooltip()
{
	if (!app->HasFinishedAdventure() || app->GetDialog(VOVE_DIALOG_MESSAGE) != nullptr)
	{
		toolTip->visible = false;
		return;
	}
	// The manager's mouse position is compared with a fixed rectangle over the trophy, x from 50
	// to 134 and y from 275 to 499, edges included.
	const int aMouseX = app->mWidgetManager->mLastMouseX;
	const int aMouseY = app->mWidgetManager->mLastMouseY;
	if (!hasTrophy || aMouseX < 50 || aMouseX > 134 || aMouseY < 275 || aMouseY > 499)
	{
		toolTip->visible = false;
		return;
	}
	if (app->EarnedGoldTrophy())
	{
		// The gold text is chosen by how often the adventure was finished, with one string for a
		// single time and another for more; the silver text has no count.
		toolTip->SetLabel(VoveApp::Pluralize(static_cast<int>(app->playerInfo->finishedAdventure),
			"[GOLD_SUNFLOWER_TOOLTIP]", "[GOLD_SUNFLOWER_TOOLTIP_PLURAL]"));
		toolTip->x = 32;
		toolTip->y = 510;
	}
	else
	{
		toolTip->SetLabel("[SILVER_SUNFLOWER_TOOLTIP]");
		toolTip->x = 20;
		toolTip->y = 495;
	}
	toolTip->visible = true;
}

// ---- Drawing ----

void GameSelector::Draw(Graphics* g)
{
	if (app->GetDialog(VOVE_DIALOG_STORE) != nullptr || app->GetDialog(VOVE_DIALOG_ALMANAC) != nullptr)
		return;
	Reanimation* aPicture = app->ReanimationTryToGet(selectorReanimID);
	if (aPicture == nullptr)
		return;
	g->SetLinearBlend(true);
	aPicture->DrawRenderGroup(g, 1);
	for (uint32_t anId : cloudReanimID)
	{
		if (Reanimation* aCloud = app->ReanimationTryToGet(anId))
			aCloud->Draw(g);
	}
	aPicture->DrawRenderGroup(g, 0);

	if (selectorState == SELECTOR_OPEN)
	{
		// The small buttons ride the picture as images while their widgets are still asleep.
		const VorlaVector2 aPos = ReanimTrackPosition(aPicture, "SelectorScreen_BG_Right");
		// The widgets stand on whole pixels, which would make these buttons jerk against the
		// smoothly sliding picture. The fraction that TrackButton cut off is added back here.
		const float aFracX = aPos.x - std::trunc(aPos.x);
		const float aFracY = aPos.y - std::trunc(aPos.y);
		for (NewVoveButton* aButton : { optionsButton, helpButton, quitButton })
			g->DrawImageF(aButton->mButtonImage, aButton->mX + aButton->buttonOffsetX + aFracX,
				aButton->mY + aButton->buttonOffsetY + aFracY);
	}

	PlayerInfo* aPlayer = app->playerInfo;
	// The name is left out while the sign is not yet due, that is during the opening and while a
	// new player is still being created.
	if (aPlayer == nullptr || aPlayer->name.empty() || selectorState < SELECTOR_SHOW_SIGN || FONT_ZARUDOZEVI16 == nullptr)
		return;
	const int aSignTrack = aPicture->FindTrackIndex("woodsign1");
	if (aSignTrack < 0)
		return;
	const std::string aName = aPlayer->name + "!";
	VorlaTransform2D aMatrix;
	// The text is drawn through the sign's own matrix, so it moves with the sign as it drops.
	aPicture->GetAttachmentOverlayMatrix(aSignTrack, aMatrix);
	VorlaMatrix3 aTranslation;
	aTranslation.LoadIdentity();
	// Centres the name on x = 170.5 with a whole-pixel shift: a width of 101 gives 50, so the text
	// starts at 120.5 plus the menu's x. This shift is applied first and the sign's matrix after
	// it.
	aTranslation.m02 = mX + 170.5f - static_cast<int>(FONT_ZARUDOZEVI16->StringWidth(aName) * 0.5f);
	aTranslation.m12 = mY + 102.5f;
	TarvDrawStringMatrix(g, FONT_ZARUDOZEVI16, aMatrix * aTranslation, aName, kSignNameColor);
}

namespace
{

// The adventure level as an area digit and a sub-level on the adventure tablet.
void DrawLevelNumber(GameSelector& theMenu, Graphics* g, Reanimation* thePicture)
{
	VorlaVector2 anOrigin = ReanimTrackPosition(thePicture, "SelectorScreen_BG_Right");
	// The digits move one pixel right and down while the tablet is held with the mouse on it, so
	// they seem pressed along with it.
	if (theMenu.adventureButton->mIsDown && theMenu.adventureButton->mIsOver)
	{
		anOrigin.x += 1.0f;
		anOrigin.y += 1.0f;
	}
	const int aLevel = theMenu.level;
	// Ten levels make an area, held between 1 and 6. Level 35 gives 34 / 10 + 1 = 4 and then 35 -
	// 30 = 5, shown as 4 and 5; level 40 gives 4 and 10.
	const int anArea = std::max(1, std::min(6, (aLevel - 1) / 10 + 1));
	const int aSubLevel = aLevel - (anArea - 1) * 10;
	// Small corrections for single digits: area 4 sits one pixel further left and area 1 one pixel
	// lower.
	const float anAreaX = anOrigin.x + 486.0f - (aLevel >= 31 && aLevel <= 40 ? 1.0f : 0.0f);
	const float anAreaY = anOrigin.y + 47.0f + (aLevel >= 1 && aLevel <= 10 ? 1.0f : 0.0f);

	g->SetColorizeImages(true);
	// Takes the tablet's tint, so the digits blink with it during the hand sequence.
	g->SetColor(theMenu.adventureButton->GetColor(5));
	g->DrawImageCel(IMAGE_SELECTORSCREEN_LEVELNUMBERS, static_cast<int>(anAreaX), static_cast<int>(anAreaY), anArea);
	// The cel number is the digit itself and each cel holds one digit, so 10 is put together from
	// cel 1 and cel 0.
	if (aSubLevel == 10)
	{
		g->DrawImageCel(IMAGE_SELECTORSCREEN_LEVELNUMBERS, static_cast<int>(anOrigin.x + 509.0f),
			static_cast<int>(anOrigin.y + 50.0f), 1);
		g->DrawImageCel(IMAGE_SELECTORSCREEN_LEVELNUMBERS, static_cast<int>(anOrigin.x + 518.0f),
			static_cast<int>(anOrigin.y + 51.0f), 0);
	}
	else
	{
		const float aSubX = anOrigin.x + 509.0f - (aSubLevel == 3 ? 1.0f : 0.0f);
		g->DrawImageCel(IMAGE_SELECTORSCREEN_LEVELNUMBERS, static_cast<int>(aSubX), static_cast<int>(anOrigin.y + 50.0f),
			aSubLevel);
	}
	// Switched off again, or the images DrawOverlay paints next with the same Graphics would be
	// tinted too.
	g->SetColorizeImages(false);
}

} // namespace

void GameSelector::DrawOverlay(Graphics* g)
{
	if (app->playerInfo == nullptr)
		return;
	Reanimation* aPicture = app->ReanimationTryToGet(selectorReanimID);
	g->SetLinearBlend(true);
	// The start sign carries no level number, so the digits appear only with the normal adventure
	// tablet.
	if (!showStartButton && IMAGE_SELECTORSCREEN_LEVELNUMBERS != nullptr)
		DrawLevelNumber(*this, g, aPicture);

	if (zenGardenButton->mVisible && app->zenGarden != nullptr && app->zenGarden->PlantsNeedWater())
	{
		// Both images are placed from the garden button, so they follow it; the drop lies 17
		// pixels right of and 9 below the bubble's corner.
		g->DrawImage(IMAGE_PLANTSPEECHBUBBLE, zenGardenButton->mX + 106, zenGardenButton->mY + 36);
		g->DrawImage(IMAGE_WATERDROP, zenGardenButton->mX + 123, zenGardenButton->mY + 45);
	}

	if (Reanimation* aHand = app->ReanimationTryToGet(handReanimID))
	{
		g->PushState();
		// Cuts the hand off at y = 560, so that it seems to rise out of the ground. The "rock"
		// tracks are exempted in ClickedAdventure, and the pushed state keeps the clip from the
		// grass and flowers below.
		g->ClipRect(0, 0, 800, 560);
		aHand->Draw(g);
		g->PopState();
	}
	if (Reanimation* aGrass = app->ReanimationTryToGet(leafReanimID))
		aGrass->Draw(g);
	for (uint32_t anId : flowerReanimID)
	{
		if (Reanimation* aFlower = app->ReanimationTryToGet(anId))
			aFlower->Draw(g);
	}

	if (hasTrophy)
	{
		const VorlaVector2 aPos = ReanimTrackPosition(aPicture, "SelectorScreen_BG_Left");
		// Cel 1 is the gold trophy and cel 0 the silver one. The sparkle is drawn afterwards so
		// that it lies on top.
		g->DrawImageCel(IMAGE_SUNFLOWER_TROPHY, static_cast<int>(aPos.x + 12.0f), static_cast<int>(aPos.y + 345.0f),
			app->EarnedGoldTrophy() ? 1 : 0);
		if (TarvParticleSystem* aSparkle = TryParticle(app, trophyParticleID))
			aSparkle->Draw(g);
	}
	toolTip->Draw(g);
}

// ---- Buttons ----

void GameSelector::ButtonMouseEnter(int theId)
{
	// A locked tablet makes no sound under the mouse, though it can still be clicked to get the
	// locked message.
	if ((theId == GAME_SELECTOR_MINIGAME_BUTTON && minigamesLocked) ||
		(theId == GAME_SELECTOR_PUZZLE_BUTTON && puzzleLocked) ||
		(theId == GAME_SELECTOR_SURVIVAL_BUTTON && survivalLocked))
		return;
	app->PlayFoley(FOLEY_BLEEP);
}

void GameSelector::ButtonPress(int theId)
{
	switch (theId)
	{
	case GAME_SELECTOR_ADVENTURE_BUTTON:
	case GAME_SELECTOR_MINIGAME_BUTTON:
	case GAME_SELECTOR_PUZZLE_BUTTON:
	case GAME_SELECTOR_SURVIVAL_BUTTON:
	case GAME_SELECTOR_GHOULMASK_BUTTON:
		app->PlaySample(SOUND_GRAVEBUTTON);
		break;
	default:
		app->PlaySample(SOUND_TAP);
		break;
	}
}

namespace
{

void ShowLockedMessage(VoveApp* theApp, const char* theText)
{
	theApp->VoveMessageBox(VOVE_DIALOG_MESSAGE, "[MODE_LOCKED]", theText, "[DIALOG_BUTTON_OK]", "", DIALOG_MODE_FOOTER);
}

void OpenChallengePage(GameSelector& theMenu, bool theLocked, const char* theLockedText, ChallengePage thePage)
{
	// A locked mode only shows its message and the menu stays; otherwise the menu is closed before
	// the challenge page opens.
	if (theLocked)
	{
		ShowLockedMessage(theMenu.app, theLockedText);
		return;
	}
	theMenu.app->KillGameSelector();
	theMenu.app->ShowChallengeScreen(thePage);
}

void OpenStore(GameSelector& theMenu)
{
	VoveApp* anApp = theMenu.app;
	StoreScreen* aStore = anApp->ShowStoreScreen();
	if (aStore == nullptr)
		return;
	// The menu stays alive behind the store while this waits. It is closed only if the player
	// chose to go on to the tree; otherwise the title tune is brought back for it.
	const StoreOutcome anOutcome = WaitForStoreOutcome(aStore);
	if (anOutcome.goToTree)
	{
		anApp->KillGameSelector();
		anApp->PreNewGame(GAME_MODE_TREE_OF_WISDOM, false);
	}
	else if (anApp->music != nullptr)
		anApp->music->MakeSureMusicIsPlaying(MUSIC_TUNE_TITLE);
}

void OpenAlmanac(GameSelector& theMenu)
{
	VoveApp* anApp = theMenu.app;
	AlmanacDialog* anAlmanac = anApp->DoAlmanacDialog(SEED_NONE, RIRIRA_NONE);
	if (anAlmanac != nullptr)
		anAlmanac->WaitForResult(true);
	if (anApp->music != nullptr)
		anApp->music->MakeSureMusicIsPlaying(MUSIC_TUNE_TITLE);
}

void OpenZenGarden(GameSelector& theMenu)
{
	VoveApp* anApp = theMenu.app;
	anApp->KillGameSelector();
	anApp->PreNewGame(GAME_MODE_ZEN_GARDEN, false);
	if (theMenu.ShouldDoZenTuturialBeforeAdventure() && anApp->zenGarden != nullptr)
		anApp->zenGarden->SetupForZenTutorial();
}

} // namespace

void GameSelector::ButtonDepress(int theId)
{
	// Clicks are dropped while the menu slides, so no screen can open halfway through the
	// movement.
	if (slideCounter > 0)
		return;
	switch (theId)
	{
	case GAME_SELECTOR_ADVENTURE_BUTTON:
		ClickedAdventure();
		break;
	case GAME_SELECTOR_MINIGAME_BUTTON:
		OpenChallengePage(*this, minigamesLocked, "[MINIGAME_LOCKED_MESSAGE]", CHALLENGE_PAGE_MINIGAME);
		break;
	case GAME_SELECTOR_PUZZLE_BUTTON:
		OpenChallengePage(*this, puzzleLocked, "[PUZZLE_LOCKED_MESSAGE]", CHALLENGE_PAGE_PUZZLE);
		break;
	case GAME_SELECTOR_SURVIVAL_BUTTON:
		OpenChallengePage(*this, survivalLocked, "[SURVIVAL_LOCKED_MESSAGE]", CHALLENGE_PAGE_SURVIVAL);
		break;
	case GAME_SELECTOR_OPTIONS_BUTTON:
		app->DoNewOptions(true);
		break;
	case GAME_SELECTOR_HELP_BUTTON:
		app->KillGameSelector();
		app->ShowAwardScreen(AWARD_TYPE_HELP_NOTE, false);
		break;
	case GAME_SELECTOR_QUIT_BUTTON:
		app->ConfirmQuit();
		break;
	case GAME_SELECTOR_CHANGE_USER_BUTTON:
		app->DoUserDialog();
		break;
	case GAME_SELECTOR_STORE_BUTTON:
		OpenStore(*this);
		break;
	case GAME_SELECTOR_ALMANAC_BUTTON:
		OpenAlmanac(*this);
		break;
	case GAME_SELECTOR_ZEN_GARDEN_BUTTON:
		OpenZenGarden(*this);
		break;
	case GAME_SELECTOR_GHOULMASK_BUTTON:
		ShowGhoulmaskScreen();
		break;
	case GAME_SELECTOR_ACHIEVEMENTS_BUTTON:
		ShowAchievementsScreen();
		break;
	default:
		break;
	}
}

// Holding, leaving and moving over a button have no effect in this menu, so this handler and the
// next two are empty.
void GameSelector::ButtonDownTick(int)
{
}

void GameSelector::ButtonMouseLeave(int)
{
}

void GameSelector::ButtonMouseMove(int, int, int)
{
}

void GameSelector::ClickedAdventure()
{
	if (app->music != nullptr)
		app->music->StopAllMusic();
	app->PlaySample(SOUND_LOSEMUSIC);
	// Starts the count in UpdateAdventureSequence, which does the rest, and makes KeyChar ignore
	// the developer keys.
	startingGame = true;
	NewVoveButton* aButtons[13];
	AllButtons(*this, aButtons);
	// All the buttons go dead for the length of the sequence, so nothing else can be opened, nor
	// the sequence restarted, before the level begins.
	for (NewVoveButton* aButton : aButtons)
		aButton->SetDisabled(true);

	Reanimation* aHand = nullptr;
	if (app->effectSystem != nullptr)
	{
		aHand = app->AddReanimation(-70.0f, 10.0f, 0, ReanimationType::Ririra_hand);
		// The hand holds its last frame, so it stays raised until the counter runs out.
		aHand->loopType = ReanimLoopType::OnceAndHold;
		handReanimID = app->ReanimationGetID(aHand);
	}
	app->PlayFoley(FOLEY_DIRT_RISE);
	for (int i = 0; aHand != nullptr && aHand->definition != nullptr && aHand->trackInstances != nullptr &&
		 i < aHand->TrackCount();
		 i++)
	{
		const char* aName = aHand->definition->tracks[i].name;
		// The flying earth may cross the clip edge that hides the lower part of the hand. The name
		// is compared without regard to case and only over its first four letters.
		if (aName != nullptr && strncasecmp(aName, "rock", 4) == 0)
			aHand->trackInstances[i].ignoreClipRect = true;
	}
}

void GameSelector::SlideTo(int theX, int theY)
{
	// A slide under way is not redirected: a second request is dropped and the first target
	// stands.
	if (slideCounter > 0)
		return;
	slideCounter = GAME_SELECTOR_SLIDE_UPDATES;
	startX = mX;
	startY = mY;
	destX = theX;
	destY = theY;
}

void GameSelector::ShowGhoulmaskScreen()
{
	if (ghoulmaskWidget == nullptr)
		return;
	// With no profile there is nowhere to look up acceptance, so the screen opens directly; a
	// player who has not accepted the terms is shown them instead.
	if (app->playerInfo == nullptr || app->playerInfo->acceptedGhoulmaskTerms)
		ghoulmaskWidget->Open();
	else
		app->ShowGhoulmaskTOS();
}

void GameSelector::ShowAchievementsScreen()
{
	// Tested here as well as in SlideTo, so that a refused slide does not move the focus either.
	if (slideCounter > 0)
		return;
	SlideTo(0, -app->mHeight);
	// Keys must go to the achievements while they are on screen, not to the menu, where Escape
	// would ask to quit.
	if (achievementsWidget != nullptr && mWidgetManager != nullptr)
		mWidgetManager->SetFocus(achievementsWidget);
}

void GameSelector::AddTrophySparkle()
{
	if (app->effectSystem == nullptr)
		return;
	TarvParticleSystem* aSparkle = app->AddTarvParticle(85.0f, 330.0f, 400000, ParticleEffect::TrophySparkle);
	// An id of 0 stands for no sparkle, which also covers the case where none could be created.
	trophyParticleID = aSparkle != nullptr ? app->ParticleGetID(aSparkle) : 0;
}

bool GameSelector::ShouldDoZenTuturialBeforeAdventure()
{
	// True only on the first run through the adventure, at level 45, while the player has no
	// potted plant; the first plant ends it.
	return !app->HasFinishedAdventure() && level == 45 && app->playerInfo != nullptr &&
		app->playerInfo->numPottedPlants == 0;
}

// ---- Keys and mouse ----

namespace
{

// theMode is a reference to the application's own flag, so typing the phrase a second time
// switches the mode off again. When the mode is not allowed, the buzzer sounds and the flag stays
// as it was.
void ToggleWithSound(VoveApp* theApp, bool& theMode, bool theAllowed, int64_t theSound)
{
	if (!theAllowed)
	{
		theApp->PlaySample(SOUND_BUZZER);
		return;
	}
	theApp->PlaySample(theSound);
	theMode = !theMode;
}

// The same rule as ToggleWithSound, for effects played through PlayFoley instead of PlaySample.
void ToggleWithFoley(VoveApp* theApp, bool& theMode, bool theAllowed, FoleyType theFoley)
{
	if (!theAllowed)
	{
		theApp->PlaySample(SOUND_BUZZER);
		return;
	}
	theApp->PlayFoley(theFoley);
	theMode = !theMode;
}

// Offers the key to the phrase checkers in order; the first that completes acts, and the later
// ones do not see the key.
void CheckTypedPhrases(VoveApp* theApp, KeyCode theKey)
{
	if (theApp->keySequenceCheck->Check(theKey))
	{
		theApp->PlayFoley(FOLEY_TAP2);
		return;
	}
	// If the first checker completes, the second is not asked, so it does not see that key.
	if (theApp->facialHairCheck->Check(theKey) || theApp->facialHairCheck2->Check(theKey))
	{
		ToggleWithFoley(theApp, theApp->facialHairMode, true, FOLEY_POLEVAULT);
		// Given each time the phrase completes, including when that turns the mode off.
		ReportAchievement::GiveAchievement(theApp, 19, false);
		return;
	}
	if (theApp->superMowerCheck->Check(theKey) || theApp->superMowerCheck2->Check(theKey))
		return ToggleWithFoley(theApp, theApp->superMowerMode, true, FOLEY_ZAMBONI);
	if (theApp->spaceAgeCheck->Check(theKey))
		return ToggleWithSound(theApp, theApp->spaceAgeMode, true, SOUND_BOING);
	if (theApp->candyBurstCheck->Check(theKey))
		return ToggleWithFoley(theApp, theApp->candyBurstMode, theApp->CanDoCandyBurstMode(), FOLEY_JUICY);
	if (theApp->boogieCheck->Check(theKey))
		return ToggleWithFoley(theApp, theApp->boogieMode, theApp->CanDoBoogieMode(), FOLEY_DANCER);
	if (theApp->flowerDropCheck->Check(theKey))
		return ToggleWithSound(theApp, theApp->flowerDropMode, theApp->CanDoFlowerDropMode(), SOUND_LOADINGBAR_FLOWER);
	if (theApp->altGroanCheck->Check(theKey))
		return ToggleWithSound(theApp, theApp->altGroanMode, true, SOUND_ALTGROAN);
}

// The developer unlock: a finished, rich profile with every mode open and its adventure saves
// gone.
void CheatUnlockAll(GameSelector& theMenu)
{
	VoveApp* anApp = theMenu.app;
	PlayerInfo* aPlayer = anApp->playerInfo;
	// The caller must have checked that there is a player; KeyChar does so before it calls this.
	aPlayer->hasUsedCheatKeys = 1;
	aPlayer->finishedAdventure = 2;
	aPlayer->AddCoins(50000);
	aPlayer->hasUnlockedMinigames = 1;
	aPlayer->hasUnlockedPuzzles = 1;
	aPlayer->hasUnlockedSurvival = 1;
	for (int i = 0; i < PlayerInfo::NUM_CHALLENGE_RECORDS; i++)
	{
		// The records in kUntouchedRecords keep their values; every other one is set to 20.
		if (std::find(std::begin(kUntouchedRecords), std::end(kUntouchedRecords), i) == std::end(kUntouchedRecords))
			aPlayer->challengeRecords[i] = 20;
	}
	// Comes after the changes above, since it reads the level, finish count and unlock flags to
	// refresh the menu.
	theMenu.SyncProfile(true);
	const int aProfileId = static_cast<int>(aPlayer->profileId);
	// A save can exist under either name, so both are erased; otherwise an old adventure game
	// would still be there to resume in the changed profile.
	anApp->EraseFile(GetSavedGameName(GAME_MODE_ADVENTURE, aProfileId));
	anApp->EraseFile(GetLegacySavedGameName(GAME_MODE_ADVENTURE, aProfileId));
}

} // namespace

void GameSelector::KeyDown(KeyCode theKey)
{
	if (theKey == KEYCODE_ESCAPE)
	{
		// Escape ends here and is not offered to the phrase checkers.
		app->ConfirmQuit();
		return;
	}
	CheckTypedPhrases(app, theKey);
}

void GameSelector::KeyChar(char theChar)
{
	if (startingGame || !app->mDebugKeysEnabled)
		return;
	TarvTrace("Selector cheat key '%c'", theChar);
	if (theChar == 'u' && app->playerInfo != nullptr)
		CheatUnlockAll(*this);
	else if (theChar == 'c' || theChar == 'C')
	{
		// Opens the modes in this menu only. The profile is not changed, so the next SyncProfile
		// sets the locks from it again.
		minigamesLocked = puzzleLocked = survivalLocked = false;
		SyncButtons();
	}
}

void GameSelector::MouseDown(int x, int y, int)
{
	for (int i = 0; i < GAME_SELECTOR_NUM_FLOWERS; i++)
	{
		Reanimation* aFlower = app->ReanimationTryToGet(flowerReanimID[i]);
		// A rate above 0 means the flower has already been set off, so further clicks do not
		// restart it or repeat the sound.
		if (aFlower == nullptr || aFlower->animRate > 0.0f)
			continue;
		const float aDX = static_cast<float>(x - gFlowerCenter[i].x);
		const float aDY = static_cast<float>(y - gFlowerCenter[i].y);
		// The edge is excluded. Around the first flower at (765, 483), a click at (777, 492) is 12
		// and 9 away, distance 15, and counts; one at (777, 499) is exactly 20 away and does not.
		if (std::sqrt(aDX * aDX + aDY * aDY) < 20.0f)
		{
			aFlower->animRate = 24.0f;
			app->PlayFoley(FOLEY_LIMBS_POP);
		}
	}
	// In debug mode a click skips the rest of the hand sequence. The upper bound means the counter
	// is only ever moved forward, and the next update then starts the game.
	if (app->debugMode && startingGame && startingGameCounter <= GAME_SELECTOR_ADVENTURE_UPDATES - 1)
		startingGameCounter = GAME_SELECTOR_ADVENTURE_UPDATES;
}
