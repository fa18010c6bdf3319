// The slot machine of the mode rules: the handle's place, the pull, the goal of 2000 sun, what
// the three reels pay when they stop and the machine's drawing beside the seed bank. The reels
// themselves (their faces, odds and spin) are seed packets 0 to 2 of the bank.
#include "game/Challenge.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"

#include <algorithm>

namespace
{

constexpr int kSunGoal = 2000;
constexpr int kAlmostThere = 1900;
constexpr int kMeterWidth = 150;
constexpr int kPrizeY = 85;
// The machine's origin from the bank's.
constexpr int kMachineX = 96;
constexpr int kMachineY = -20;

// What one result of the reels pays: its text and a row of coins.
struct SlotPrize
{
	const char* text;
	CoinType coinType;
	int count;
	int firstX;
	int stepX;
};

enum SlotResult
{
	SLOT_THREE_DIAMONDS,
	SLOT_THREE_SUNS,
	SLOT_THREE_PLANTS,
	SLOT_TWO_DIAMONDS,
	SLOT_TWO_SUNS,
	SLOT_TWO_PLANTS,
	SLOT_NOTHING,
};

// By SlotResult; the plant rows pay packets of the face that won.
constexpr SlotPrize kSlotPrizes[] = {
	{ "[ADVICE_SLOT_MACHINE_DIAMOND_JACKPOT]", COIN_DIAMOND, 5, 320, 12 },
	{ "[ADVICE_SLOT_MACHINE_SUN_JACKPOT]", COIN_SUN, 20, 320, 3 },
	{ "[ADVICE_SLOT_MACHINE_3_OF_A_KIND]", COIN_USABLE_SEEDS, 3, 320, 20 },
	{ "[ADVICE_SLOT_MACHINE_2_DIAMONDS]", COIN_DIAMOND, 1, 360, 0 },
	{ "[ADVICE_SLOT_MACHINE_2_SUNS]", COIN_SUN, 4, 320, 15 },
	{ "[ADVICE_SLOT_MACHINE_2_OF_A_KIND]", COIN_USABLE_SEEDS, 1, 360, 0 },
	{ nullptr, COIN_NONE, 0, 0, 0 },
};

// Three alike before a pair; a pair is any two of the three reels, and its face decides.
SlotResult JudgeReels(SeedType a, SeedType b, SeedType c, SeedType& theFace)
{
	const bool aThree = a == b && b == c;
	theFace = a == b || a == c ? a : b == c ? b : SEED_NONE;
	if (theFace == SEED_NONE)
		return SLOT_NOTHING;
	if (theFace == SLOT_MACHINE_DIAMOND)
		return aThree ? SLOT_THREE_DIAMONDS : SLOT_TWO_DIAMONDS;
	if (theFace == SLOT_MACHINE_SUN)
		return aThree ? SLOT_THREE_SUNS : SLOT_TWO_SUNS;
	return aThree ? SLOT_THREE_PLANTS : SLOT_TWO_PLANTS;
}

std::string WithGoal(const char* theText)
{
	return TarvReplaceNumberString(theText, "{SCORE}", kSunGoal);
}

} // namespace

// The handle sits right of the seed bank.
Vorla::TRect<int> Challenge::SlotMachineGetHandleRect()
{
	return Vorla::TRect<int>(board->seedBank->x + 473, board->seedBank->y, 55, 80);
}

void Challenge::SlotMachineStart()
{
	for (int aReel = 0; aReel < 3; aReel++)
		board->seedBank->seedPackets[aReel].SlotMachineStart();
	Reanimation* aMachine = app->ReanimationTryToGet(reanimChallenge);
	if (aMachine != nullptr)
		aMachine->PlayReanim("anim_pull", ReanimLoopType::OnceAndHold, 0, 36.0f);
	state = CHALLENGE_STATE_SLOT_MACHINE_ROLLING;
	board->SetTutorialState(TUTORIAL_SLOT_MACHINE_COMPLETED);
	board->ClearAdvice(ADVICE_NONE);
	slotMachineRollCount++;
	app->PlaySample(Vorla::SOUND_SLOT_MACHINE);
}

void Challenge::UpdateSlotMachine()
{
	const int aSun = std::max(board->sunMoney, 0);
	if (aSun >= kAlmostThere)
		board->DisplayAdvice("[ADVICE_ALMOST_THERE]", MESSAGE_STYLE_HINT_FAST, ADVICE_ALMOST_THERE);
	// NOTE: the advice is cleared only with the award, so later prize texts stay.
	if (aSun >= kSunGoal && !board->HasLevelAwardDropped())
	{
		SpawnLevelAward(4, 2);
		board->ClearAdvice(ADVICE_NONE);
	}
	board->progressMeterWidth = TarvAnimateCurve(0, kSunGoal, std::min(aSun, kSunGoal), 0, kMeterWidth, TarvCurves::Linear);

	if (board->advice->displayTime <= 0)
		board->DisplayAdvice(WithGoal("[ADVICE_SLOT_MACHINE_COLLECT_SUN]"), MESSAGE_STYLE_SLOT_MACHINE,
			ADVICE_SLOT_MACHINE_COLLECT_SUN);
	if (state != CHALLENGE_STATE_SLOT_MACHINE_ROLLING && board->advice->displayTime <= 0 &&
		!board->HasLevelAwardDropped())
		board->DisplayAdviceAgain(WithGoal("[ADVICE_SLOT_MACHINE_SPIN_AGAIN]"), MESSAGE_STYLE_SLOT_MACHINE,
			ADVICE_SLOT_MACHINE_SPIN_AGAIN);

	if (state != CHALLENGE_STATE_SLOT_MACHINE_ROLLING || board->seedBank->seedPackets[0].slotMachineCountDown > 0)
		return;
	Reanimation* aMachine = app->ReanimationTryToGet(reanimChallenge);
	if (aMachine != nullptr)
		aMachine->PlayReanim("anim_return", ReanimLoopType::OnceAndHold, 0, 24.0f);
	state = CHALLENGE_STATE_NORMAL;

	const SeedPacket* aReels = board->seedBank->seedPackets;
	SeedType aFace = SEED_NONE;
	const SlotPrize& aPrize = kSlotPrizes[JudgeReels(aReels[0].packetType, aReels[1].packetType, aReels[2].packetType, aFace)];
	if (aPrize.text == nullptr)
		return;
	board->DisplayAdvice(aPrize.text, MESSAGE_STYLE_SLOT_MACHINE, ADVICE_NONE);
	app->PlayFoley(FOLEY_DIAMOND);
	for (int i = 0; i < aPrize.count; i++)
	{
		// NOTE: a coin the full pool refuses is left out.
		Coin* aCoin = board->AddCoin(aPrize.firstX + i * aPrize.stepX, kPrizeY, aPrize.coinType, MOTION_DROPPED);
		if (aCoin != nullptr && aPrize.coinType == COIN_USABLE_SEEDS)
			aCoin->usableSeedType = aFace;
	}
}

// The machine beside the bank, pulsing to invite the first pulls while nothing else goes on.
void Challenge::DrawSlotMachine(Vorla::Graphics* g)
{
	if (app->gameScene == APP_SCENE_RIRIRAS_WON)
		return;
	Reanimation* aMachine = app->ReanimationTryToGet(reanimChallenge);
	if (aMachine == nullptr)
		return;
	Vorla::Graphics aFrame(*g);
	if (slotMachineRollCount < 3 && board->cursorObject->cursorType == HELD_NOTHING &&
		state != CHALLENGE_STATE_SLOT_MACHINE_ROLLING && !board->HasLevelAwardDropped())
	{
		aFrame.SetColorizeImages(true);
		aFrame.SetColor(GetFlashingColor(static_cast<unsigned>(board->mainCounter), 75));
	}
	// The bank's own frame, as the bank draws itself (fixed on the screen while the board pans),
	// and the bank's move since the machine was placed beside it.
	const SeedBank* aBank = board->seedBank;
	if (app->gameScene != APP_SCENE_PLAYING)
		aFrame.Translate(-board->mX, -board->mY);
	aFrame.TranslateF(static_cast<float>(aBank->x + kMachineX) - aMachine->overlayMatrix.m02,
		static_cast<float>(aBank->y + kMachineY) - aMachine->overlayMatrix.m12);
	aMachine->Draw(&aFrame);
}
