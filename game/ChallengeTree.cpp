// The tree of wisdom of the mode rules: its height in the profile, feeding it tree food, its
// growth, its talk (babble, wisdom and repeats) and the six clouds behind it, its drawing with
// the highlight and the height sign, its hit box, and leaving for the store or the zen garden.
// The tree, its clouds and a running feeding's food bag are owned reanimations: the frame
// advances the tree, the tree's update the clouds, the feeding's grid item its bag.
#include "game/Challenge.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvStringFile.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/MTRand.h"
#include "framework/VorlaMatrix.h"
#include "framework/WidgetManager.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AchievementsScreen.h"
#include "game/widget/GameButton.h"
#include "game/widget/StoreScreen.h"
#include "game/system/StoreItem.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace
{

constexpr int kCloudCount = 6;
constexpr float kCloudRate = 0.2f;
constexpr int kFeedX = 340;
constexpr int kFeedY = 300;
constexpr int kGrowCounter = 120;
constexpr int kWisdomCounter = 1000;
constexpr int kBabbleCounter = 400;
constexpr int kRepeatCounter = 600;
// The babble that is followed by a repeated wisdom instead of silence.
constexpr int kRepeatPrompt = 500;

// Render groups of the tree's tracks.
constexpr int kGroupBack = 0;
constexpr int kGroupTree = 2;
constexpr int kGroupGrass = 3;
constexpr int kGroupFront = 4;

// The tree's box by height, half-open on the right and bottom.
struct TreeBox
{
	int minHeight;
	int left, right, top, bottom;
};
constexpr TreeBox kTreeBoxes[] = {
	{12, 280, 505, 155, 460},
	{7, 290, 495, 215, 440},
	{2, 290, 495, 255, 450},
	{0, 310, 485, 275, 450},
};

// Where the speech bubble and its text stand by height.
struct TreeBubblePlace
{
	int maxHeight;
	int bubbleX, bubbleY, textX, textY;
};
constexpr TreeBubblePlace kBubblePlaces[] = {
	{6, 400, 152, 425, 158},
	{11, 395, 60, 420, 66},
	{INT32_MAX, 390, 52, 415, 58},
};
constexpr int kTextWidth = 233;
constexpr int kTextHeight = 144;

void PlayGrowLayer(Reanimation* theTree, int theHeight, int theMaxLayer, float theRate)
{
	const std::string aLayer = "anim_grow" + std::to_string(std::clamp(theHeight, 1, theMaxLayer));
	theTree->PlayReanim(aLayer.c_str(), ReanimLoopType::OnceAndHold, 0, theRate);
}

bool IsFeeding(const GridItem& theItem)
{
	return !theItem.dead && theItem.gridItemType == GRIDITEM_ZEN_TOOL;
}

} // namespace

void Challenge::TreeOfWisdomInit()
{
	ReanimatorEnsureDefinitionLoaded(ReanimationType::TreeOfWisdom, true);
	Reanimation* aTree = app->AddReanimation(0.5f, 0.5f, 0, ReanimationType::TreeOfWisdom);
	if (aTree != nullptr)
	{
		aTree->isAttachment = true;
		aTree->AssignRenderGroupToPrefix("bg", kGroupBack);
		aTree->AssignRenderGroupToPrefix("tree", kGroupTree);
		aTree->AssignRenderGroupToPrefix("grass", kGroupGrass);
		aTree->AssignRenderGroupToPrefix("overlay", kGroupFront);
		aTree->AssignRenderGroupToPrefix("leaf", kGroupFront);
		aTree->AssignRenderGroupToPrefix("bunch", kGroupFront);
		aTree->SetTruncateDisappearingFrames(nullptr, false);
		reanimChallenge = app->ReanimationGetID(aTree);
		PlayGrowLayer(aTree, TreeOfWisdomGetSize(), 50, 18.0f);
		aTree->animTime = 0.99f;
	}

	for (int i = 0; i < kCloudCount; i++)
	{
		Reanimation* aCloud = app->AddReanimation(0.0f, 0.0f, 0, ReanimationType::TreeOfWisdomClouds);
		if (aCloud != nullptr)
		{
			aCloud->isAttachment = true;
			const std::string aLayer = "Cloud" + std::to_string(i + 1);
			aCloud->PlayReanim(aLayer.c_str(), ReanimLoopType::OnceAndHold, 0, 0.0f);
			reanimClouds[i] = app->ReanimationGetID(aCloud);
		}
		// A negative draw starts the cloud that far into its pass; a positive one is its wait.
		const int aStart = RandRangeInt(-6000, 2000);
		if (aStart < 0)
		{
			if (aCloud != nullptr)
			{
				aCloud->animRate = kCloudRate;
				aCloud->animTime = static_cast<float>(-aStart) / 6000.0f;
			}
			cloudsCounter[i] = 0;
		}
		else
		{
			if (aCloud != nullptr)
				aCloud->animRate = 0.0f;
			cloudsCounter[i] = aStart;
		}
	}

	state = CHALLENGE_STATE_TREE_WAITING_TO_BABBLE;
	stateCounter = RandRangeInt(700, 1500);
}

void Challenge::TreeOfWisdomUpdate()
{
	for (GridItem& anItem : board->gridItems)
	{
		if (IsFeeding(anItem))
			TreeOfWisdomToolUpdate(&anItem);
	}

	if (app->gameScene == APP_SCENE_PLAYING && stateCounter > 0)
		stateCounter--;
	if (stateCounter == 0)
	{
		if (state == CHALLENGE_STATE_TREE_JUST_GREW)
			TreeOfWisdomGiveWisdom();
		else if (state == CHALLENGE_STATE_TREE_WAITING_TO_BABBLE)
			TreeOfWisdomBabble();
		else if (state == CHALLENGE_STATE_TREE_GIVE_WISDOM || state == CHALLENGE_STATE_TREE_BABBLING)
		{
			if (treeOfWisdomTalkIndex == kRepeatPrompt)
				TreeOfWisdomSayRepeat();
			else
			{
				state = CHALLENGE_STATE_TREE_WAITING_TO_BABBLE;
				stateCounter = RandRangeInt(700, 1000);
			}
		}
	}

	for (int i = kCloudCount - 1; i >= 0; i--)
	{
		Reanimation* aCloud = app->ReanimationTryToGet(reanimClouds[i]);
		if (cloudsCounter[i] > 0)
		{
			cloudsCounter[i]--;
			if (cloudsCounter[i] == 0 && aCloud != nullptr)
			{
				aCloud->loopCount = 0;
				aCloud->animTime = 0.0f;
				aCloud->animRate = kCloudRate;
			}
		}
		else if (aCloud != nullptr && aCloud->loopCount > 0)
			cloudsCounter[i] = RandRangeInt(2000, 4000);
		if (aCloud != nullptr)
			aCloud->Update();
	}
}

// The height in feet: the profile's record of this mode; 0 without a player.
int Challenge::TreeOfWisdomGetSize()
{
	if (app->playerInfo == nullptr)
		return 0;
	return static_cast<int>(app->playerInfo->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM));
}

bool Challenge::TreeOfWisdomHitTest(int x, int y, HitResult* theHitResult)
{
	const int aHeight = TreeOfWisdomGetSize();
	const TreeBox* aBox = std::find_if(std::begin(kTreeBoxes), std::end(kTreeBoxes),
		[aHeight](const TreeBox& theBox) { return aHeight >= theBox.minHeight; });
	const bool anInside =
		aBox != std::end(kTreeBoxes) && x >= aBox->left && x < aBox->right && y >= aBox->top && y < aBox->bottom;
	theHitResult->object = nullptr;
	theHitResult->objectType = anInside ? GAME_OBJECT_TREE : GAME_OBJECT_NONE;
	return anInside;
}

bool Challenge::TreeOfWisdomMouseOn(int x, int y)
{
	HitResult aHit;
	board->MouseHitTest(x, y, &aHit);
	return aHit.objectType == GAME_OBJECT_TREE && board->cursorObject->cursorType == HELD_TREE_FOOD;
}

bool Challenge::TreeOfWisdomCanFeed()
{
	if (state == CHALLENGE_STATE_TREE_JUST_GREW)
		return false;
	for (GridItem& anItem : board->gridItems)
	{
		if (IsFeeding(anItem))
			return false;
	}
	return true;
}

void Challenge::TreeOfWisdomTool(int x, int y)
{
	HitResult aHit;
	board->MouseHitTest(x, y, &aHit);
	if (aHit.objectType == GAME_OBJECT_TREE && board->cursorObject->cursorType == HELD_TREE_FOOD)
		TreeOfWisdomFertilize();
	board->ClearCursor();
}

void Challenge::TreeOfWisdomFertilize()
{
	GridItem* aFeeding = board->gridItems.DataArrayAlloc();
	if (aFeeding != nullptr)
	{
		aFeeding->app = app;
		aFeeding->board = board;
		aFeeding->gridItemType = GRIDITEM_ZEN_TOOL;
		aFeeding->gridItemState = GRIDITEM_STATE_ZEN_TOOL_FERTILIZER;
		aFeeding->posX = static_cast<float>(kFeedX);
		aFeeding->posY = static_cast<float>(kFeedY);
		aFeeding->gridX = 0;
		aFeeding->gridY = 0;
		aFeeding->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_ABOVE_UI, 0, 0);
		Reanimation* aFood =
			app->AddReanimation(static_cast<float>(kFeedX), static_cast<float>(kFeedY), 0, ReanimationType::TreeFood);
		if (aFood != nullptr)
		{
			aFood->loopType = ReanimLoopType::OnceAndHold;
			// The grid item advances and draws its bag.
			aFood->isAttachment = true;
			aFeeding->gridItemReanimId = app->ReanimationGetID(aFood);
		}
	}
	app->PlayFoley(FOLEY_FERTILIZER);
	// NOTE: a developer feed without food must not take the counter below 1000, where the
	// store's gift of food would be given again.
	if (app->playerInfo != nullptr && app->playerInfo->purchases[STORE_ITEM_TREE_FOOD] > kConsumableBase)
		app->playerInfo->purchases[STORE_ITEM_TREE_FOOD]--;
	state = CHALLENGE_STATE_NORMAL;
	board->ClearCursor();
}

void Challenge::TreeOfWisdomGrow()
{
	if (app->playerInfo != nullptr)
		app->playerInfo->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM)++;
	const int aHeight = TreeOfWisdomGetSize();
	if (Reanimation* aTree = app->ReanimationTryToGet(reanimChallenge))
		PlayGrowLayer(aTree, aHeight, 51, 8.0f);
	app->PlayFoley(FOLEY_PLANTGROW);
	if (aHeight < 2)
	{
		state = CHALLENGE_STATE_NORMAL;
		return;
	}
	state = CHALLENGE_STATE_TREE_JUST_GREW;
	stateCounter = kGrowCounter;
	if (aHeight == 100)
		ReportAchievement::GiveAchievement(app, ACHIEVEMENT_TOWERING_WISDOM, true);
}

// A feeding whose bag has played once is over: the tree grows and the item goes.
void Challenge::TreeOfWisdomToolUpdate(GridItem* theZenTool)
{
	Reanimation* aFood = app->ReanimationTryToGet(theZenTool->gridItemReanimId);
	if (aFood == nullptr || aFood->loopCount <= 0)
		return;
	TreeOfWisdomGrow();
	theZenTool->GridItemDie();
}

void Challenge::TreeOfWisdomBabble()
{
	state = CHALLENGE_STATE_TREE_BABBLING;
	stateCounter = kBabbleCounter;
	const int aHeight = TreeOfWisdomGetSize();
	const int aKind = RandRangeInt(0, 2);
	if (aHeight <= 1)
		treeOfWisdomTalkIndex = 600;
	else if (aKind == 0 && aHeight >= 5)
		treeOfWisdomTalkIndex = kRepeatPrompt;
	else if (aKind == 1)
		treeOfWisdomTalkIndex = RandRangeInt(101, 110);
	else
	{
		const int aBase = aHeight <= 11 ? 201 : aHeight <= 49 ? 301 : 401;
		treeOfWisdomTalkIndex = aBase + Vorla::Rand(4);
	}
}

void Challenge::TreeOfWisdomGiveWisdom()
{
	state = CHALLENGE_STATE_TREE_GIVE_WISDOM;
	stateCounter = kWisdomCounter;
	const int aHeight = TreeOfWisdomGetSize();
	if (aHeight == 100)
		treeOfWisdomTalkIndex = 800;
	else if (aHeight == 500)
		treeOfWisdomTalkIndex = 900;
	else if (aHeight == 1000)
		treeOfWisdomTalkIndex = 1000;
	else if (aHeight > 1000)
		treeOfWisdomTalkIndex = 1100;
	else
		treeOfWisdomTalkIndex = std::max(std::min(aHeight - 1, 49), 1);
}

// One of the wisdoms already given; each milestone the tree has passed has a one-in-47 chance.
void Challenge::TreeOfWisdomSayRepeat()
{
	stateCounter = kRepeatCounter;
	const int aHeight = TreeOfWisdomGetSize();
	if (aHeight <= 99)
	{
		treeOfWisdomTalkIndex = aHeight <= 2 ? RandRangeInt(2, 3) : RandRangeInt(2, std::min(aHeight, 49));
		return;
	}
	constexpr int kMilestones[] = {800, 900, 1000};
	constexpr int kNextMilestone[] = {500, 1000, INT32_MAX};
	for (int i = 0; i < 3; i++)
	{
		if (Vorla::Rand(47) == 0)
		{
			treeOfWisdomTalkIndex = kMilestones[i];
			return;
		}
		if (aHeight < kNextMilestone[i])
			break;
	}
	treeOfWisdomTalkIndex = RandRangeInt(2, 49);
}

void Challenge::TreeOfWisdomDraw(Vorla::Graphics* g)
{
	Reanimation* aTree = app->ReanimationTryToGet(reanimChallenge);
	if (aTree == nullptr)
		return;
	const int aHeight = TreeOfWisdomGetSize();
	const Vorla::WidgetManager* aManager = app->mWidgetManager;
	const bool aHighlight = aManager != nullptr &&
		TreeOfWisdomMouseOn(aManager->mLastMouseX - board->mX, aManager->mLastMouseY - board->mY);

	aTree->enableExtraAdditiveDraw = false;
	aTree->DrawRenderGroup(g, kGroupBack);
	for (ReanimationID aCloudId : reanimClouds)
	{
		if (Reanimation* aCloud = app->ReanimationTryToGet(aCloudId))
			aCloud->DrawRenderGroup(g, kGroupBack);
	}

	aTree->extraAdditiveColor = Vorla::Color(255, 255, 255, aHeight <= 17 ? 128 : 48);
	aTree->enableExtraAdditiveDraw = aHighlight;
	aTree->DrawRenderGroup(g, kGroupTree);
	aTree->enableExtraAdditiveDraw = false;
	aTree->DrawRenderGroup(g, kGroupGrass);

	aTree->extraAdditiveColor = Vorla::Color(255, 255, 255, 32);
	aTree->enableExtraAdditiveDraw = aHighlight;
	aTree->DrawRenderGroup(g, kGroupFront);
	aTree->enableExtraAdditiveDraw = false;

	if (state == CHALLENGE_STATE_TREE_GIVE_WISDOM || state == CHALLENGE_STATE_TREE_BABBLING)
	{
		const TreeBubblePlace* aPlace = std::find_if(std::begin(kBubblePlaces), std::end(kBubblePlaces),
			[aHeight](const TreeBubblePlace& thePlace) { return aHeight <= thePlace.maxHeight; });
		if (Vorla::IMAGE_STORE_SPEECHBUBBLE2 != nullptr)
			g->DrawImage(Vorla::IMAGE_STORE_SPEECHBUBBLE2, aPlace->bubbleX, aPlace->bubbleY);
		const std::string aText = "[TREE_OF_WISDOM_" + std::to_string(treeOfWisdomTalkIndex) + "]";
		const auto aJustification =
			static_cast<DrawStringJustification>(app->GetInteger("TREE_OF_WISDOM_TEXT_WRAP_ENUM", 5));
		TarvDrawStringWrapped(g, aText, Vorla::TRect<int>(aPlace->textX, aPlace->textY, kTextWidth, kTextHeight),
			Vorla::FONT_ZARUDOZEVI16, Vorla::Color::Black, aJustification);
	}

	// While growing the sign shows the old height until near the end, then bounces to the new one.
	int aShown = aHeight;
	float aScale = 1.0f;
	if (state == CHALLENGE_STATE_TREE_JUST_GREW)
	{
		if (stateCounter > 30)
			aShown = aHeight - 1;
		aScale = TarvAnimateCurveFloat(55, 20, stateCounter, 1.0f, 1.2f, TarvCurves::Bounce);
	}
	if (aShown < 50 || Vorla::FONT_HOUSEOFTERROR16 == nullptr)
		return;
	const std::string aSign = TarvReplaceNumberString("[TREE_OF_WISDOM_HIEGHT]", "{HEIGHT}", aShown);
	Vorla::_Font* aFont = Vorla::FONT_HOUSEOFTERROR16;
	const float aWidth = static_cast<float>(aFont->StringWidth(aSign));
	const float aFontHeight = static_cast<float>(aFont->GetHeight());
	Vorla::VorlaMatrix3 aMatrix;
	TarvScaleTransformMatrix(aMatrix, 400.0f - aWidth * aScale / 2.0f, aFontHeight * aScale / 2.0f + 20.0f, aScale,
		aScale);
	TarvDrawStringMatrix(g, aFont, aMatrix, aSign, Vorla::Color::White);
}

// A feeding still running when the player leaves counts: the tree grows at once.
void Challenge::TreeOfWisdomLeave()
{
	for (GridItem& anItem : board->gridItems)
	{
		if (!IsFeeding(anItem))
			continue;
		TreeOfWisdomGrow();
		anItem.GridItemDie();
	}
}

void Challenge::TreeOfWisdomNextGarden()
{
	TreeOfWisdomLeave();
	VoveApp* anApp = app;
	anApp->KillBoard();
	anApp->PreNewGame(GAME_MODE_ZEN_GARDEN, false);
}

void Challenge::TreeOfWisdomOpenStore()
{
	TreeOfWisdomLeave();
	VoveApp* anApp = app;
	StoreScreen* aStore = anApp->ShowStoreScreen();
	if (aStore->mainMenuButton != nullptr)
		aStore->mainMenuButton->SetLabel("[STORE_BACK_TO_GAME]");
	aStore->page = STORE_PAGE_GARDEN_EXTRAS;
	// NOTE: the store deletes itself inside its wait; nothing of it is touched afterwards.
	aStore->WaitForResult(true);
	if (anApp->mShutdown)
		return;
	if (anApp->music != nullptr)
		anApp->music->MakeSureMusicIsPlaying(MUSIC_TUNE_GARDEN);
}
