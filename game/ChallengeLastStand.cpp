// The last stand of the mode rules: the start button shown while the player prepares, the count
// of onslaught updates, and the change between stages (packets and busy plants made ready, the
// defended-flags message, the next stage's waves).
#include "game/Challenge.h"

#include "effects/TarvStringFile.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"

#include <algorithm>

namespace
{

constexpr int kBusyPlantReadyCountdown = 200;

// States a plant stays in for long; after a stage they end soon.
bool IsLongPlantState(PlantState theState)
{
	return theState == STATE_CHOMPER_CHEWING || theState == STATE_MAGNET_PULLING ||
		theState == STATE_MAGNET_RECHARGING || theState == STATE_COB_UNARMED;
}

} // namespace

void Challenge::LastStandUpdate()
{
	GameButton* aButton = board->storeButton;
	if (state == CHALLENGE_STATE_NORMAL && board->nextSurvivalStageCounter == 0 && aButton != nullptr &&
		aButton->hidden)
	{
		aButton->hidden = false;
		aButton->SetDisabled(false);
		if (survivalStage == 0)
		{
			aButton->SetLabel("[START_ONSLAUGHT]");
			aButton->Resize(300, 559, 210, 46);
		}
		else
		{
			aButton->SetLabel("[CONTINUE_ONSLAUGHT]");
			aButton->Resize(270, 559, 257, 46);
		}
	}
	if (state == CHALLENGE_STATE_LAST_STAND_ONSLAUGHT && app->gameScene == APP_SCENE_PLAYING)
		stateCounter++;
}

void Challenge::LastStandCompletedStage()
{
	app->PlaySample(Vorla::SOUND_HUGE_WAVE);
	state = CHALLENGE_STATE_NORMAL;
	board->seedBank->RefreshAllPackets();
	for (Plant& aPlant : board->plants)
	{
		if (!aPlant.dead && IsLongPlantState(aPlant.state))
			aPlant.stateCountdown = std::min(aPlant.stateCountdown, kBusyPlantReadyCountdown);
	}

	const std::string aFlags =
		VoveApp::Pluralize(board->GetSurvivalFlagsCompleted(), "[ONE_FLAG]", "[COUNT_FLAGS]");
	board->DisplayAdvice(TarvReplaceString("[SUCCESSFULLY_DEFENDED]", "{FLAGS}", aFlags),
		MESSAGE_STYLE_BIG_MIDDLE_FAST, ADVICE_NONE);

	survivalStage++;
	board->firstPlainRiriraSwapped = false;
	board->InitRiriraWaves();
}
