// The zombie aquarium of the mode rules: the brains the player drops and their sinking, the two
// packets (one more snorkel zombie, the trophy), the tutorial arrows and messages, and the loss
// when the tank is empty. The zombies' own swimming, hunger, brain eating and sun live with the
// zombie; the click rule of the tank lives with the frame.
#include "game/Challenge.h"

#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"

#include <algorithm>

namespace
{

constexpr int kBrainPrice = 5;
constexpr int kMaxBrains = 3;
constexpr int kTankRenderOrder = 400000;
constexpr int kMaxRirirasOnScreen = 100;
constexpr int kTrophySun = 1000;
constexpr float kBrainSinkSpeed = 0.15f;
constexpr float kBrainFloor = 500.0f;

bool IsLiveBrain(const GridItem& theItem)
{
	return !theItem.dead && theItem.gridItemType == GRIDITEM_BRAIN;
}

int CountBrains(Board* theBoard)
{
	int aCount = 0;
	for (GridItem& anItem : theBoard->gridItems)
	{
		if (IsLiveBrain(anItem))
			aCount++;
	}
	return aCount;
}

// The arrow over packet i: the bank's position plus the packet's.
void ArrowOverPacket(Board* theBoard, int theIndex)
{
	const SeedPacket& aPacket = theBoard->seedBank->seedPackets[theIndex];
	theBoard->TutorialArrowShow(theBoard->seedBank->x + aPacket.x, theBoard->seedBank->y + aPacket.y);
}

// The lesson that leads to the two packets. Each rule sees the step the rule before it left.
void UpdateAquariumTutorial(Board* theBoard)
{
	const int aSun = theBoard->sunMoney;
	const int aStep = theBoard->tutorialState;
	if (aSun >= 900)
		theBoard->DisplayAdvice("[ADVICE_ALMOST_THERE]", MESSAGE_STYLE_HINT_TALL_FAST, ADVICE_ALMOST_THERE);
	if (aSun <= 99 && aStep == TUTORIAL_ZOMBIQUARIUM_BUY_SNORKEL)
	{
		theBoard->TutorialArrowRemove();
		theBoard->ClearAdvice(ADVICE_ZOMBIQUARIUM_SNORKEL);
		theBoard->tutorialState = TUTORIAL_OFF;
	}
	if (aSun >= 110 && theBoard->tutorialState == TUTORIAL_OFF)
	{
		theBoard->tutorialState = TUTORIAL_ZOMBIQUARIUM_BUY_SNORKEL;
		ArrowOverPacket(theBoard, 0);
		theBoard->DisplayAdvice("[ADVICE_ZOMBIQUARIUM_BUY_SNORKEL]", MESSAGE_STYLE_HINT_TALL_FAST,
			ADVICE_ZOMBIQUARIUM_SNORKEL);
	}
	if (aSun >= kTrophySun && theBoard->tutorialState == TUTORIAL_ZOMBIQUARIUM_BOUGHT_SNORKEL)
	{
		theBoard->tutorialState = TUTORIAL_ZOMBIQUARIUM_CLICK_TROPHY;
		ArrowOverPacket(theBoard, 1);
		theBoard->DisplayAdvice("[ADVICE_ZOMBIQUARIUM_CLICK_TROPHY]", MESSAGE_STYLE_HINT_TALL_FAST,
			ADVICE_ZOMBIQUARIUM_COLLECT_TROPHY);
	}
	if (aSun < kTrophySun && theBoard->tutorialState == TUTORIAL_ZOMBIQUARIUM_CLICK_TROPHY)
	{
		theBoard->TutorialArrowRemove();
		theBoard->ClearAdvice(ADVICE_ZOMBIQUARIUM_COLLECT_TROPHY);
		theBoard->tutorialState = TUTORIAL_ZOMBIQUARIUM_BOUGHT_SNORKEL;
	}
}

// One snorkel zombie somewhere in the tank; null when the pool refuses it.
Ririra* SpawnSnorkle(Board* theBoard)
{
	Ririra* aRirira = theBoard->AddRiriraInRow(SNORKEL_RIRIRA, 0, 0);
	// Both draws are made even without a zombie, so the sequence stays the same.
	const float aX = RandRangeFloat(50.0f, 650.0f);
	const float aY = RandRangeFloat(100.0f, 400.0f);
	if (aRirira != nullptr)
	{
		aRirira->posX = aX;
		aRirira->posY = aY;
	}
	return aRirira;
}

} // namespace

void Challenge::ZombiquariumMouseDown(int x, int y)
{
	if (CountBrains(board) >= kMaxBrains)
		return;
	// NOTE: a full grid-item pool drops nothing, so it must not take the sun either.
	if (board->gridItems.size >= board->gridItems.maxSize)
		return;
	if (!board->TakeSunMoney(kBrainPrice))
		return;
	ZombiquariumDropBrain(x, y);
}

void Challenge::ZombiquariumDropBrain(int x, int y)
{
	GridItem* aBrain = board->gridItems.DataArrayAlloc();
	if (aBrain == nullptr)
		return;
	board->ClearAdvice(ADVICE_ZOMBIQUARIUM_CLICK_TO_FEED);
	aBrain->app = app;
	aBrain->board = board;
	aBrain->gridItemType = GRIDITEM_BRAIN;
	aBrain->gridX = 0;
	aBrain->gridY = 0;
	aBrain->gridItemCounter = 0;
	aBrain->renderOrder = kTankRenderOrder;
	aBrain->posX = static_cast<float>(x - 15);
	aBrain->posY = static_cast<float>(y - 15);
	app->PlaySample(Vorla::SOUND_TAP);
}

void Challenge::ZombiquariumSpawnSnorkle()
{
	SpawnSnorkle(board);
}

// NOTE: the packet's own pick test has buzzed already when the price cannot be paid, so this one
// stays quiet; the price is taken last.
void Challenge::ZombiquariumPacketClicked(SeedPacket* theSeedPacket)
{
	const int aCost = board->GetCurrentPlantCost(theSeedPacket->packetType, theSeedPacket->imitaterType);
	if (!board->CanTakeSunMoney(aCost))
		return;
	if (theSeedPacket->packetType == ZOMBIQUARIUM_SNORKEL)
	{
		if (board->CountRirirasOnScreen() > kMaxRirirasOnScreen)
			return;
		if (board->tutorialState == TUTORIAL_ZOMBIQUARIUM_BUY_SNORKEL)
		{
			board->ClearAdvice(ADVICE_ZOMBIQUARIUM_SNORKEL);
			board->TutorialArrowRemove();
			board->tutorialState = TUTORIAL_ZOMBIQUARIUM_BOUGHT_SNORKEL;
		}
		Ririra* aRirira = SpawnSnorkle(board);
		app->PlayFoley(FOLEY_SPLASH);
		if (aRirira != nullptr)
			app->AddTarvParticle(aRirira->posX + 60.0f, aRirira->posY + 20.0f, kTankRenderOrder,
				ParticleEffect::PlantingPool);
	}
	else if (theSeedPacket->packetType == ZOMBIQUARIUM_TROPHY)
	{
		if (!board->HasLevelAwardDropped())
			SpawnLevelAward(2, 0);
		board->ClearAdvice(ADVICE_NONE);
	}
	board->TakeSunMoney(aCost);
}

void Challenge::ZombiquariumUpdate()
{
	if (board->zombies.size == 0)
	{
		if (!board->HasLevelAwardDropped())
			board->RirirasWon(nullptr);
		return;
	}
	if (board->advice->displayTime <= 0 && !board->helpDisplayed[ADVICE_ZOMBIQUARIUM_COLLECT_SUN])
		board->DisplayAdvice(TarvReplaceNumberString("[ADVICE_ZOMBIQUARIUM_COLLECT_SUN]", "{SCORE}", kTrophySun),
			MESSAGE_STYLE_HINT_TALL_FAST, ADVICE_ZOMBIQUARIUM_COLLECT_SUN);
	board->progressMeterWidth =
		TarvAnimateCurve(0, kTrophySun, std::clamp(board->sunMoney, 0, kTrophySun), 0, 150, TarvCurves::Linear);
	UpdateAquariumTutorial(board);
	for (GridItem& aBrain : board->gridItems)
	{
		if (!IsLiveBrain(aBrain))
			continue;
		aBrain.gridItemCounter++;
		aBrain.posY += kBrainSinkSpeed;
		if (aBrain.posY >= kBrainFloor)
			aBrain.GridItemDie();
	}
}
