// The board's tutorial and advice: the numbered advice messages (each shown at most once per
// level), the entry actions of the tutorial steps and the per-update tutorial timer. The moves
// between steps belong to the code that sees the player act (planting, the cursor, the modes).
#include "game/Board.h"

#include "framework/Image.h"
#include "game/CutScene.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"

namespace
{

// In board updates of 10 ms, so the hint waits four seconds.
constexpr int kEnoughSunTimer = 400;
constexpr int kFirstWaveCountDown = 99;
constexpr int kSunflowerWaveCountDown = 999;
constexpr int kSunflower3CountDown = 750;
constexpr int kShovelTalkSceneTime = 1500;
constexpr int kShovelTalkMessage = 2410;

bool IsSunflowerReminderLevel(int theLevel)
{
	return theLevel == 3 || theLevel == 4 || theLevel == 6 || theLevel == 7;
}

} // namespace

// An id other than ADVICE_NONE shows once per level; ADVICE_NONE always shows.
// NOTE: an id outside the table is shown but never marked.
void Board::DisplayAdvice(const std::string& theAdvice, MessageStyle theMessageStyle, AdviceType theHelpIndex)
{
	// The range test guards the array index as well as the once-only rule.
	if (theHelpIndex >= 0 && theHelpIndex < NUM_ADVICE_TYPES)
	{
		// Leaving here keeps both the label and helpIndex of whatever advice is on screen.
		if (helpDisplayed[theHelpIndex])
			return;
		helpDisplayed[theHelpIndex] = true;
	}
	advice->SetLabel(theAdvice, theMessageStyle);
	helpIndex = theHelpIndex;
}

void Board::DisplayAdviceAgain(const std::string& theAdvice, MessageStyle theMessageStyle, AdviceType theHelpIndex)
{
	// The mark is set but not tested: the advice shows even when seen before, and a later
	// DisplayAdvice with the same id stays silent.
	if (theHelpIndex >= 0 && theHelpIndex < NUM_ADVICE_TYPES)
		helpDisplayed[theHelpIndex] = true;
	advice->SetLabel(theAdvice, theMessageStyle);
	helpIndex = theHelpIndex;
}

// Clears the label when theHelpIndex is ADVICE_NONE or the advice shown.
void Board::ClearAdvice(AdviceType theHelpIndex)
{
	// A caller can withdraw its own advice by id without wiping a newer message that has taken its
	// place.
	if (theHelpIndex == ADVICE_NONE || theHelpIndex == helpIndex)
	{
		advice->ClearLabel();
		helpIndex = ADVICE_NONE;
	}
}

void Board::ClearAdviceImmediately()
{
	advice->ClearLabel();
	helpIndex = ADVICE_NONE;
	// Zeroed after ClearLabel, so that no display time is left over from the old message.
	advice->displayTime = 0;
}

// The arrow over packet i of the seed bank.
static void ArrowOnPacket(Board* theBoard, int theIndex)
{
	// The index is not checked, so the packet must exist. Packet positions are relative to the
	// seed bank, hence the sum.
	const SeedPacket& aPacket = theBoard->seedBank->seedPackets[theIndex];
	theBoard->TutorialArrowShow(theBoard->seedBank->x + aPacket.x, theBoard->seedBank->y + aPacket.y);
}

// The arrow over the shovel button.
static void ArrowOnShovel(Board* theBoard)
{
	const Vorla::Image* aBank = Vorla::IMAGE_SHOVELBANK;
	// A missing image counts as size 0, which keeps the arrow code from reading through a null
	// pointer.
	const int aWidth = aBank != nullptr ? aBank->GetWidth() : 0;
	const int aHeight = aBank != nullptr ? aBank->GetHeight() : 0;
	theBoard->TutorialArrowShow(theBoard->GetShovelButtonRect().mX + aWidth / 2 - 25, aHeight - 65);
}

// The entry action of a step, then the step is stored.
void Board::SetTutorialState(TutorialState theTutorialState)
{
	const bool hasPlants = plants.size > 0;
	// A step without a case has no entry action but is still stored at the end.
	switch (static_cast<int>(theTutorialState))
	{
	case TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER:
		// With a plant already on the lawn the step first tells the player to wait for sun, and
		// UpdateTutorial brings the arrow when the timer runs out. On an empty lawn the arrow
		// comes at once.
		if (hasPlants)
		{
			DisplayAdvice("[ADVICE_ENOUGH_SUN]", MESSAGE_STYLE_TUTORIAL_LEVEL1, ADVICE_NONE);
			tutorialTimer = kEnoughSunTimer;
		}
		else
		{
			ArrowOnPacket(this, 0);
			DisplayAdvice("[ADVICE_CLICK_SEED_PACKET]", MESSAGE_STYLE_TUTORIAL_LEVEL1, ADVICE_NONE);
		}
		break;
	case TUTORIAL_LEVEL_1_PLANT_PEASHOOTER:
		// -1 switches the timer off, so a pending pick-up hint can't fire after the player has
		// taken the packet.
		tutorialTimer = -1;
		TutorialArrowRemove();
		if (hasPlants)
			ClearAdvice(ADVICE_NONE);
		else
			DisplayAdvice("[ADVICE_CLICK_ON_GRASS]", MESSAGE_STYLE_TUTORIAL_LEVEL1, ADVICE_NONE);
		break;
	case TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER:
		DisplayAdvice("[ADVICE_PLANTED_PEASHOOTER]", MESSAGE_STYLE_TUTORIAL_LEVEL1, ADVICE_NONE);
		// Sets the timer of UpdateSunSpawning directly, so the next sky sun falls 400 counted
		// updates from now.
		sunCountDown = 400;
		break;
	case TUTORIAL_LEVEL_1_COMPLETED:
		DisplayAdvice("[ADVICE_RIRIRA_ONSLAUGHT]", MESSAGE_STYLE_ONSLAUGHT, ADVICE_NONE);
		// The countdown and its start value are set as a pair here, as in InitRiriraWaves, so that
		// the elapsed part can be worked out from them.
		ririraCountDown = kFirstWaveCountDown;
		ririraCountDownStart = kFirstWaveCountDown;
		break;
	case TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER:
	case TUTORIAL_MORESUN_PICK_UP_SUNFLOWER:
		ArrowOnPacket(this, 1);
		break;
	case TUTORIAL_LEVEL_2_PLANT_SUNFLOWER:
	case TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER:
	case TUTORIAL_MORESUN_PLANT_SUNFLOWER:
	case TUTORIAL_MORESUN_REFRESH_SUNFLOWER:
		TutorialArrowRemove();
		break;
	case TUTORIAL_LEVEL_2_COMPLETED:
		// Before the first wave this replaces the long delay that InitRiriraWaves gives a first
		// play of level 2. Once a wave has come, the running countdown must be left alone.
		if (currentWave == 0)
		{
			ririraCountDown = kSunflowerWaveCountDown;
			ririraCountDownStart = kSunflowerWaveCountDown;
		}
		break;
	case TUTORIAL_SLOT_MACHINE_PULL:
		// Shown under its own id, so the completed step can clear just this message and leave any
		// other standing.
		DisplayAdvice("[ADVICE_SLOT_MACHINE_PULL]", MESSAGE_STYLE_SLOT_MACHINE, ADVICE_SLOT_MACHINE_PULL);
		break;
	case TUTORIAL_SLOT_MACHINE_COMPLETED:
		ClearAdvice(ADVICE_SLOT_MACHINE_PULL);
		break;
	case TUTORIAL_SHOVEL_PICKUP:
		DisplayAdvice("[ADVICE_CLICK_SHOVEL]", MESSAGE_STYLE_HINT_STAY, ADVICE_NONE);
		ArrowOnShovel(this);
		break;
	case TUTORIAL_SHOVEL_DIG:
		DisplayAdvice("[ADVICE_CLICK_PLANT]", MESSAGE_STYLE_HINT_STAY, ADVICE_NONE);
		TutorialArrowRemove();
		break;
	case TUTORIAL_SHOVEL_KEEP_DIGGING:
		DisplayAdvice("[ADVICE_KEEP_DIGGING]", MESSAGE_STYLE_HINT_STAY, ADVICE_NONE);
		break;
	case TUTORIAL_SHOVEL_COMPLETED:
		ClearAdvice(ADVICE_NONE);
		// The last shovel step hands over to the cut scene by moving its clock and choosing the
		// dialog to run.
		cutScene->sceneTime = kShovelTalkSceneTime;
		cutScene->crazyZuzoDialog = kShovelTalkMessage;
		break;
	default:
		break;
	}
	// Stored last, so the calls above still see the previous step.
	tutorialState = theTutorialState;
}

// The sunflower reminder of the later first-play levels, once per program run and profile.
static bool ShouldRemindOfSunflowers(Board* theBoard)
{
	// The reminder can come from wave 5 on, and only while no other tutorial step is active.
	if (gShownMoreSunTutorial || theBoard->tutorialState != TUTORIAL_OFF || theBoard->currentWave <= 4 ||
		!IsSunflowerReminderLevel(theBoard->level) || !theBoard->app->IsFirstTimeAdventureMode())
		return false;
	bool canPickSunflower = false;
	for (int i = 0; i < theBoard->seedBank->numPackets; i++)
	{
		SeedPacket& aPacket = theBoard->seedBank->seedPackets[i];
		// A packet that can't be picked up yet doesn't count, as the arrow would point at
		// something the player can't use.
		if (aPacket.packetType == SUNFLOWER && aPacket.CanPickUp())
			canPickSunflower = true;
	}
	// Two sunflowers or fewer still bring the reminder; a third one prevents it.
	return canPickSunflower && theBoard->CountSunFlowers() <= 2;
}

void Board::UpdateTutorial()
{
	// The timer stops at 0, which is the signal to show a hint, and -1 means off. Each hint sets
	// -1 after showing; otherwise the advice under ADVICE_NONE would be set again on every update.
	if (tutorialTimer > 0)
		tutorialTimer--;
	// The blocks below work with the step as it was at the start of this update, even if
	// SetTutorialState changes it at the end.
	const int aState = tutorialState;
	if (aState == TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER && tutorialTimer == 0)
	{
		DisplayAdvice("[ADVICE_CLICK_PEASHOOTER]", MESSAGE_STYLE_TUTORIAL_LEVEL1, ADVICE_NONE);
		ArrowOnPacket(this, 0);
		tutorialTimer = -1;
	}
	// The range test depends on the enum keeping the pick-up, plant and refresh steps of level 2
	// next to each other and in this order.
	if (aState >= TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER && aState <= TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER)
	{
		// The timer's hint goes first. In an update without it, the second message shows when the
		// first wave is exactly 750 ticks away.
		if (tutorialTimer == 0)
		{
			DisplayAdvice("[ADVICE_PLANT_SUNFLOWER2]", MESSAGE_STYLE_TUTORIAL_LEVEL2, ADVICE_NONE);
			tutorialTimer = -1;
		}
		else if (ririraCountDown == kSunflower3CountDown && currentWave == 0)
			DisplayAdvice("[ADVICE_PLANT_SUNFLOWER3]", MESSAGE_STYLE_TUTORIAL_LEVEL2, ADVICE_NONE);
	}
	if (aState >= TUTORIAL_MORESUN_PICK_UP_SUNFLOWER && aState <= TUTORIAL_MORESUN_REFRESH_SUNFLOWER &&
		tutorialTimer == 0)
	{
		// This one has its own id, so it shows once per level at most.
		DisplayAdvice("[ADVICE_PLANT_SUNFLOWER5]", MESSAGE_STYLE_TUTORIAL_LATER, ADVICE_PLANT_SUNFLOWER5);
		tutorialTimer = -1;
	}
	if (ShouldRemindOfSunflowers(this))
	{
		DisplayAdvice("[ADVICE_PLANT_SUNFLOWER4]", MESSAGE_STYLE_TUTORIAL_LATER_STAY, ADVICE_NONE);
		// The flag outlives the board, so a restarted level won't remind again. The timer set
		// below gives the player 500 updates before the follow-up hint above.
		gShownMoreSunTutorial = true;
		SetTutorialState(TUTORIAL_MORESUN_PICK_UP_SUNFLOWER);
		tutorialTimer = 500;
	}
}
