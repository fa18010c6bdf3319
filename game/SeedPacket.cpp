// Seed packets and the seed bank: recharging, flashing, picking up, the conveyor belt, the
// slot-machine reels and their drawing. A packet's x and y are relative to the bank; the bank
// sits at the board's top left.
#include "game/SeedPacket.h"

#include "effects/FilterEffect.h"
#include "effects/TarvCommon.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/MemoryImage.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/CutScene.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/VoveApp.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// The least length of a spin; UpdateSlotMachine extends it until a face is fully in view.
constexpr int kSlotMachineSpinTicks = 300;

// The type an imitater packet is judged and drawn by.
SeedType EffectiveSeed(SeedType theSeedType, SeedType theImitaterType)
{
	// An imitater without a chosen plant is judged as itself.
	return theSeedType == IMITATER && theImitaterType != SEED_NONE ? theImitaterType : theSeedType;
}

// The advice of a refused pick on the first level of a first adventure, once the sun advice has
// been shown.
void FirstLevelAdvice(Board* theBoard, const char* theText, AdviceType theAdvice)
{
	if (theBoard->app->IsFirstTimeAdventureMode() && theBoard->level == 1 && theBoard->helpDisplayed[ADVICE_CLICK_ON_SUN])
		theBoard->DisplayAdvice(theText, MESSAGE_STYLE_ONSLAUGHT, theAdvice);
}

// Pairs an upgrade plant with the hint about the plant it must be placed on. RefusePick shows the
// hint, and a later successful pick clears it.
struct UpgradeAdvice
{
	SeedType seedType;
	const char* text;
	AdviceType advice;
};

constexpr UpgradeAdvice kUpgradeAdvice[] = {
	{ GATLING_PEA, "[ADVICE_PLANT_NEEDS_REPEATER]", ADVICE_PLANT_NEEDS_REPEATER },
	{ TWIN_SUNFLOWER, "[ADVICE_PLANT_NEEDS_SUNFLOWER]", ADVICE_PLANT_NEEDS_SUNFLOWER },
	{ GLOOM_SHROOM, "[ADVICE_PLANT_NEEDS_FUMESHROOM]", ADVICE_PLANT_NEEDS_FUMESHROOM },
	{ CATTAIL, "[ADVICE_PLANT_NEEDS_LILYPAD]", ADVICE_PLANT_NEEDS_LILYPAD },
	{ WINTER_MELON, "[ADVICE_PLANT_NEEDS_MELONPULT]", ADVICE_PLANT_NEEDS_MELONPULT },
	{ GOLD_MAGNET, "[ADVICE_PLANT_NEEDS_MAGNETSHROOM]", ADVICE_PLANT_NEEDS_MAGNETSHROOM },
	{ SPIKEROCK, "[ADVICE_PLANT_NEEDS_SPIKEWEED]", ADVICE_PLANT_NEEDS_SPIKEWEED },
	{ COB_CANNON, "[ADVICE_PLANT_NEEDS_KERNELPULT]", ADVICE_PLANT_NEEDS_KERNELPULT },
};
} // namespace

SeedPacket::SeedPacket()
{
	// This size also bounds the hit test and the window in which the reel faces roll.
	width = 50;
	height = 70;
}

// The silent counterpart of RefusePick, for code that asks without a click. Both must apply the
// same tests, or a packet would flash as ready and then be refused.
bool SeedPacket::CanPickUp()
{
	if (board == nullptr || board->paused || app->gameScene != APP_SCENE_PLAYING)
		return false;
	if (packetType == SEED_NONE || app->IsSlotMachineLevel())
		return false;
	// Free planting comes before the recharge, sun and requirement tests and overrides them.
	if (app->freePlanting)
		return true;
	if (!active)
		return false;
	// Packets on a conveyor belt cost nothing, so the sun is not looked at.
	if (!board->HasConveyorBeltSeedBank() && !board->CanTakeSunMoney(board->GetCurrentPlantCost(packetType, imitaterType)))
		return false;
	return board->PlantingRequirementsMet(EffectiveSeed(packetType, imitaterType));
}

void SeedPacket::FlashIfReady()
{
	if (!CanPickUp() || app->freePlanting)
		return;
	// The packet's place is relative to the bank, so the bank's own position is added for the
	// particle.
	if (!board->HasConveyorBeltSeedBank() && board->seedBank != nullptr)
	{
		const float aX = static_cast<float>(board->seedBank->x + x);
		const float aY = static_cast<float>(board->seedBank->y + y);
		app->AddTarvParticle(aX, aY, Board::MakeRenderOrder(RENDER_LAYER_UI_BOTTOM, 0, 2), ParticleEffect::SeedPacketFlash);
	}
	// The tutorial waits in its refresh states until a packet can be taken again. The sunflower
	// steps listen to slot 1 alone, so another packet becoming ready does not advance them.
	const int aState = board->tutorialState;
	if (aState == TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER)
		board->SetTutorialState(TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
	else if (aState == TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER && index == 1)
		board->SetTutorialState(TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER);
	else if (aState == TUTORIAL_MORESUN_REFRESH_SUNFLOWER && index == 1)
		board->SetTutorialState(TUTORIAL_MORESUN_PICK_UP_SUNFLOWER);
}

void SeedPacket::Activate()
{
	active = true;
}

// Leaves the packet inactive without a recharge, so Update does not bring it back; some other call
// has to activate it.
void SeedPacket::Deactivate()
{
	active = false;
	refreshing = false;
	refreshCounter = 0;
	refreshTime = 0;
}

void SeedPacket::SetActivate(bool theActivate)
{
	// Switching on leaves the recharge fields as they are; switching off clears them as Deactivate
	// does.
	active = theActivate;
	if (!theActivate)
	{
		refreshCounter = 0;
		refreshTime = 0;
		refreshing = false;
	}
}

void SeedPacket::Update()
{
	if (app->gameScene != APP_SCENE_PLAYING || packetType == SEED_NONE || board == nullptr)
		return;
	// At the start of play the packets that are ready flash together.
	if (board->mainCounter == 0)
		FlashIfReady();
	if (refreshing && !active)
	{
		refreshCounter++;
		// The test is greater than, so a refreshTime of 750 makes the packet ready on the 751st
		// update.
		if (refreshCounter > refreshTime)
		{
			refreshCounter = 0;
			refreshing = false;
			// Must come before FlashIfReady, which does nothing for an inactive packet.
			active = true;
			FlashIfReady();
		}
	}
	if (slotMachineCountDown > 0)
		UpdateSlotMachine();
}

// The reel rolls faces in ever more slowly; the last face must roll in whole before it stops.
void SeedPacket::UpdateSlotMachine()
{
	slotMachineCountDown--;
	// The position is the share of a face that has rolled past. With 299 ticks left it grows by
	// about 0.05, some 20 ticks per face; near the end by 0.02, some 50 ticks per face.
	slotMachiningPosition +=
		TarvAnimateCurveFloat(400, 0, slotMachineCountDown, 6.0f, 2.0f, TarvCurves::Linear) * 0.01f;
	if (slotMachiningPosition >= 1.0f)
	{
		// The face that was rolling in is now the one shown, and so the packet's real type.
		packetType = slotMachiningNextSeed;
		if (slotMachineCountDown == 0)
		{
			active = true;
			slotMachiningPosition = 0.0f;
		}
		else
		{
			// Subtracting 1 keeps the overshoot, so the roll does not jerk between faces.
			slotMachiningPosition -= 1.0f;
			PickNextSlotMachineSeed();
		}
	}
	else if (slotMachineCountDown == 0)
		slotMachineCountDown = 1;
}

void SeedPacket::SlotMachineStart()
{
	slotMachineCountDown = kSlotMachineSpinTicks;
	slotMachiningPosition = 0.0f;
	// Needed before the first update, because Draw shows the next face from the first tick on.
	PickNextSlotMachineSeed();
}

// Fewer peashooter faces the more peashooters stand; the third reel favours what the first two
// are turning to.
void SeedPacket::PickNextSlotMachineSeed()
{
	const int aPeashooters = board != nullptr ? board->CountPlantByType(PEASHOOTER) : 0;
	// The weight falls from 200 with no peashooters to 100 with five; two give 160.
	const int aPeaWeight = TarvAnimateCurve(0, 5, aPeashooters, 200, 100, TarvCurves::Linear);
	TarvWeightedArray aFaces[] = {
		{ SUNFLOWER, 100 },
		{ PEASHOOTER, aPeaWeight },
		{ SNOW_PEA, 100 },
		{ WALL_NUT, 100 },
		{ SLOT_MACHINE_SUN, 100 },
		{ SLOT_MACHINE_DIAMOND, 30 },
	};
	if (index == 2 && board != nullptr && board->seedBank != nullptr)
	{
		for (TarvWeightedArray& aFace : aFaces)
		{
			for (int aReel = 0; aReel < 2; aReel++)
			{
				// Raises the face to a fixed value, so it is not raised twice when both reels
				// agree: a diamond goes from 30 to 150, a peashooter with weight 200 to 300. It
				// looks at the faces coming in, not at those shown.
				if (board->seedBank->seedPackets[aReel].slotMachiningNextSeed == aFace.item)
					aFace.weight = aFace.item == PEASHOOTER ? aPeaWeight + aPeaWeight / 2 : 150;
			}
		}
	}
	slotMachiningNextSeed = static_cast<SeedType>(TarvPickFromWeightedArray(aFaces, static_cast<int>(std::size(aFaces))));
}

// The recharge a packet has at the start of a level, 0 meaning ready at once. The modes listed
// first and the later stages of a survival game begin with ready packets.
int SeedPacket::FirstRefreshTime() const
{
	if (app->gameMode == GAME_MODE_DADERODER || app->gameMode == GAME_MODE_ZOMBIQUARIUM ||
		app->gameMode == GAME_MODE_DADERODER_TWIST || app->gameMode == GAME_MODE_LAST_STAND ||
		app->IsIRiriraLevel() || app->IsScaryPotterLevel() || app->IsWhackARiriraLevel())
		return 0;
	if (app->IsSurvivalMode() && board != nullptr && board->challenge != nullptr && board->challenge->survivalStage > 0)
		return 0;
	const SeedType aSeed = EffectiveSeed(packetType, imitaterType);
	const int aRefresh = Plant::GetRefreshTime(packetType, imitaterType);
	const bool isUpgrade = Plant::IsUpgrade(aSeed);
	if (isUpgrade && app->IsSurvivalMode())
		return 8000;
	// Slow plants begin with part of their recharge already behind them: 5000 becomes 3500 and
	// 3000 becomes 2000. Other values give 0 unless the plant is an upgrade.
	if (isUpgrade || aRefresh == 5000)
		return 3500;
	if (aRefresh == 3000)
		return 2000;
	return 0;
}

void SeedPacket::SetPacketType(SeedType theSeedType, SeedType theImitaterType)
{
	// Both types must be stored before FirstRefreshTime is called, as it reads them from the
	// packet.
	packetType = theSeedType;
	imitaterType = theImitaterType;
	refreshCounter = 0;
	refreshTime = 0;
	active = true;
	refreshing = false;
	const int aFirstRefresh = FirstRefreshTime();
	if (aFirstRefresh > 0)
	{
		refreshTime = aFirstRefresh;
		refreshing = true;
		active = false;
	}
}

void SeedPacket::WasPlanted()
{
	if (board == nullptr)
		return;
	if (board->HasConveyorBeltSeedBank())
	{
		// RemoveSeed moves the following packets down, so afterwards this object may hold a
		// different seed. Nothing of the old packet may be used from here on.
		board->seedBank->RemoveSeed(index);
		return;
	}
	if (app->IsSlotMachineLevel())
	{
		// The packet stays unusable until the next spin ends.
		Deactivate();
		return;
	}
	timesUsed++;
	if (app->gameMode == GAME_MODE_LAST_STAND && board->challenge != nullptr &&
		board->challenge->state != CHALLENGE_STATE_LAST_STAND_ONSLAUGHT)
	{
		// Outside the onslaught of this mode there is no recharge, so the packet can be used again
		// at once.
		active = true;
		FlashIfReady();
		return;
	}
	active = false;
	refreshing = true;
	refreshCounter = 0;
	// The full recharge, without the shorter times that FirstRefreshTime grants at the start.
	refreshTime = Plant::GetRefreshTime(packetType, imitaterType);
}

// A packet that cannot be taken now buzzes and says why; true when it was refused.
bool SeedPacket::RefusePick()
{
	// The tests run in a fixed order and stop at the first failure, so a packet that is both
	// recharging and too expensive gives the recharge advice.
	if (!active)
	{
		app->PlaySample(Vorla::SOUND_BUZZER);
		FirstLevelAdvice(board, "[ADVICE_SEED_REFRESH]", ADVICE_SEED_REFRESH);
		return true;
	}
	if (!board->HasConveyorBeltSeedBank() && !board->CanTakeSunMoney(board->GetCurrentPlantCost(packetType, imitaterType)))
	{
		app->PlaySample(Vorla::SOUND_BUZZER);
		// SeedBank::DrawSunCount blinks red while this counter runs.
		board->outOfSunFlashCounter = Board::kOutOfSunFlashTicks;
		FirstLevelAdvice(board, "[ADVICE_CANT_AFFORD_PLANT]", ADVICE_CANT_AFFORD_PLANT);
		return true;
	}
	const SeedType aJudged = EffectiveSeed(packetType, imitaterType);
	if (board->PlantingRequirementsMet(aJudged))
		return false;
	app->PlaySample(Vorla::SOUND_BUZZER);
	// Plants that are not in the table are refused with the buzzer alone.
	for (const UpgradeAdvice& anAdvice : kUpgradeAdvice)
	{
		if (anAdvice.seedType == aJudged)
			board->DisplayAdvice(anAdvice.text, MESSAGE_STYLE_HINT_LONG, anAdvice.advice);
	}
	return true;
}

void SeedPacket::MouseDown(int, int, int)
{
	if (board == nullptr || board->paused || app->gameScene != APP_SCENE_PLAYING || packetType == SEED_NONE)
		return;
	if (app->IsSlotMachineLevel())
	{
		// The reminder waits while other advice is on display, so it does not replace it.
		if (board->advice->displayTime <= 0)
			board->DisplayAdvice("[ADVICE_SLOT_MACHINE_PULL]", MESSAGE_STYLE_HINT_TALL_FAST, ADVICE_NONE);
		if (board->challenge != nullptr)
			board->challenge->slotMachineRollCount = std::min(board->challenge->slotMachineRollCount, 2);
		return;
	}
	// Under free planting nothing is refused, so RefusePick and its buzzer are skipped.
	if (!app->freePlanting && RefusePick())
		return;
	// A successful pick takes back the hints of earlier refusals.
	board->ClearAdvice(ADVICE_CANT_AFFORD_PLANT);
	for (const UpgradeAdvice& anAdvice : kUpgradeAdvice)
		board->ClearAdvice(anAdvice.advice);
	// In these modes the challenge handles the click itself: nothing goes to the cursor and the
	// packet is not deactivated here.
	if (IsDaderoderMode(app->gameMode))
	{
		board->challenge->DaderoderPacketClicked(this);
		return;
	}
	if (app->gameMode == GAME_MODE_ZOMBIQUARIUM)
	{
		board->challenge->ZombiquariumPacketClicked(this);
		return;
	}
	CursorObject* aCursor = board->cursorObject;
	aCursor->seedType = packetType;
	aCursor->imitaterType = imitaterType;
	// Records which slot the held plant came from, as the type alone does not identify the packet.
	aCursor->seedBankIndex = index;
	aCursor->cursorType = HELD_BANK_PLANT;
	app->PlaySample(Vorla::SOUND_SEEDLIFT);
	const int aState = board->tutorialState;
	if (aState == TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER)
		board->SetTutorialState(TUTORIAL_LEVEL_1_PLANT_PEASHOOTER);
	else if (aState == TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER)
		board->SetTutorialState(
			packetType == SUNFLOWER ? TUTORIAL_LEVEL_2_PLANT_SUNFLOWER : TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER);
	else if (aState == TUTORIAL_MORESUN_PICK_UP_SUNFLOWER)
		board->SetTutorialState(
			packetType == SUNFLOWER ? TUTORIAL_MORESUN_PLANT_SUNFLOWER : TUTORIAL_MORESUN_REFRESH_SUNFLOWER);
	else if (aState == TUTORIAL_WHACK_A_RIRIRA_BEFORE_PICK_SEED || aState == TUTORIAL_WHACK_A_RIRIRA_PICK_SEED)
		board->SetTutorialState(TUTORIAL_WHACK_A_RIRIRA_COMPLETED);
	// The lifted packet is out of use but not recharging; the recharge starts in WasPlanted, so
	// putting the plant back need not cost any time.
	Deactivate();
}

// Expects coordinates relative to the bank. The result is cleared first, so it is valid on a miss
// too. Spinning reels and empty slots cannot be hit.
bool SeedPacket::MouseHitTest(int theX, int theY, HitResult* theHitResult)
{
	theHitResult->object = nullptr;
	theHitResult->objectType = GAME_OBJECT_NONE;
	if (slotMachineCountDown > 0 || packetType == SEED_NONE)
		return false;
	// Uses the shifted position, so a packet sliding on the belt is hit where it is drawn. The
	// right and bottom edges are outside: width 50 covers 0 to 49.
	const int aLeft = x + offsetX;
	if (theX < aLeft || theX >= aLeft + width || theY < y || theY >= y + height)
		return false;
	theHitResult->object = this;
	theHitResult->objectType = GAME_OBJECT_SEED_PACKET;
	return true;
}

// The packet's grey level and, through the reference, its recharge fraction as drawn.
int SeedPacket::PacketGreyLevel(float& theRechargeFraction)
{
	// Returns without touching the recharge fraction the caller passed in.
	if (IsDaderoderMode(app->gameMode) && !active)
		return 64;
	if (app->gameScene != APP_SCENE_PLAYING || board == nullptr)
	{
		// Outside of play no recharge is shown, and the cutscene alone sets the brightness.
		theRechargeFraction = 0.0f;
		return board != nullptr && board->seedBank != nullptr ? board->seedBank->cutSceneDarken : 255;
	}
	int aGrey = 255;
	const int aState = board->tutorialState;
	if (aState == TUTORIAL_WHACK_A_RIRIRA_PICK_SEED ||
		((aState == TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER || aState == TUTORIAL_MORESUN_PICK_UP_SUNFLOWER) &&
			packetType == SUNFLOWER) ||
		(aState == TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER && packetType == PEASHOOTER && board->tutorialTimer == -1))
		aGrey = GetFlashingColor(static_cast<unsigned>(board->mainCounter), 75).mRed;
	else
	{
		const bool showsCost = !board->HasConveyorBeltSeedBank() && !app->IsSlotMachineLevel();
		const bool cannotPay = showsCost && !board->CanTakeSunMoney(board->GetCurrentPlantCost(packetType, imitaterType));
		if (cannotPay || theRechargeFraction > 1.0f || !board->PlantingRequirementsMet(EffectiveSeed(packetType, imitaterType)))
			aGrey = 128;
	}
	// The packet can be taken whatever its recharge, so no shade is drawn over it.
	if (app->freePlanting)
		theRechargeFraction = 0.0f;
	return aGrey;
}

void SeedPacket::Draw(Vorla::Graphics* g)
{
	float aFraction = 0.0f;
	// The fraction is what remains: 250 of 1000 updates done gives 0.75. A refreshTime of 0 on an
	// inactive packet, as after Deactivate, gives 1, a full shade.
	if (!active)
		aFraction = refreshTime == 0 ? 1.0f : static_cast<float>(refreshTime - refreshCounter) / static_cast<float>(refreshTime);
	if (slotMachineCountDown > 0)
	{
		Vorla::Graphics aClip(*g);
		aClip.ClipRect(offsetX, 0, width, height);
		// Both faces move up together, the next one a packet height below the current. At position
		// 0.25 the faces are at -18 and 52, and the clip hides what lies outside the window.
		const float aFaceY = -std::round(static_cast<float>(height) * slotMachiningPosition);
		DrawSeedPacket(&aClip, static_cast<float>(offsetX), aFaceY, packetType, imitaterType, 0.0f, 128, false, false);
		DrawSeedPacket(&aClip, static_cast<float>(offsetX), aFaceY + static_cast<float>(height), slotMachiningNextSeed,
			SEED_NONE, 0.0f, 128, false, false);
		return;
	}
	const int aGrey = PacketGreyLevel(aFraction);
	const bool drawCost = board == nullptr || (!board->HasConveyorBeltSeedBank() && !app->IsSlotMachineLevel());
	DrawSeedPacket(g, static_cast<float>(offsetX), 0.0f, packetType, imitaterType, aFraction, aGrey, drawCost, true);
}

SeedBank::SeedBank()
{
	// The index belongs to the slot. RemoveSeed moves the contents between slots but must leave it
	// alone.
	for (int i = 0; i < MAX_PACKETS; i++)
		seedPackets[i].index = i;
}

void SeedBank::DrawBackground(Vorla::Graphics* g)
{
	if (app->IsSlotMachineLevel())
	{
		if (Vorla::IMAGE_SUNBANK != nullptr)
			g->DrawImage(Vorla::IMAGE_SUNBANK, 0, 0);
		return;
	}
	if (board->HasConveyorBeltSeedBank())
	{
		if (Vorla::IMAGE_CONVEYORBELT_BACKDROP != nullptr)
			g->DrawImage(Vorla::IMAGE_CONVEYORBELT_BACKDROP, 83, 0);
		// The belt picture changes on each fourth count through six cels, the same pace at which
		// UpdateConveyorBelt moves the packets.
		if (Vorla::IMAGE_CONVEYORBELT != nullptr)
			g->DrawImageCel(Vorla::IMAGE_CONVEYORBELT, 90, 63, (conveyorMoveCounter / 4) % 6);
		return;
	}
	Vorla::Image* aBank = Vorla::IMAGE_SEEDBANK;
	if (aBank == nullptr)
		return;
	g->DrawImage(aBank, 0, 0);
	// The bank stretches by its extra width: its last columns are drawn once more further right.
	const int aColumns = std::min(board->GetSeedBankExtraWidth() + 12, aBank->mWidth);
	// With an extra width of 50, the last 62 columns are drawn again from mWidth - 12 and end 50
	// past the image. With none, 12 columns fall on their own place. The minimum keeps the source
	// inside the image.
	g->DrawImage(aBank, aBank->mWidth - 12, 0, Vorla::TRect<int>(aBank->mWidth - aColumns, 0, aColumns, aBank->mHeight));
}

void SeedBank::DrawSunCount(Vorla::Graphics* g)
{
	if (Vorla::FONT_CONTINUUMBOLD14 == nullptr)
		return;
	const std::string aText = std::to_string(std::max(board->sunMoney, 0));
	// Red for 10 ticks out of 20 while the counter runs, black otherwise.
	const bool isFlashing = board->outOfSunFlashCounter > 0 && board->outOfSunFlashCounter % 20 < 10;
	const Vorla::Color aColor = isFlashing ? Vorla::Color(255, 0, 0) : Vorla::Color(0, 0, 0);
	TarvDrawString(g, aText, 34, 78, Vorla::FONT_CONTINUUMBOLD14, aColor, DrawStringJustification::Center);
}

void SeedBank::Draw(Vorla::Graphics* g)
{
	if (board == nullptr || (board->cutScene != nullptr && board->cutScene->IsBeforePreloading()))
		return;
	Vorla::Graphics aFrame(*g);
	if (app->gameScene != APP_SCENE_PLAYING)
		aFrame.Translate(-board->mX, -board->mY);
	DrawBackground(&aFrame);
	{
		Vorla::Graphics aPackets(aFrame);
		if (board->HasConveyorBeltSeedBank())
			aPackets.ClipRect(90, 0, 501, 600);
		for (SeedPacket& aPacket : seedPackets)
		{
			if (aPacket.packetType == SEED_NONE || !aPacket.BeginDraw(&aPackets))
				continue;
			aPacket.Draw(&aPackets);
			aPacket.EndDraw(&aPackets);
		}
	}
	if (app->IsSlotMachineLevel() && Vorla::IMAGE_SLOTMACHINE_OVERLAY != nullptr &&
		(Vorla::IMAGE_SEEDBANK == nullptr || y > -Vorla::IMAGE_SEEDBANK->mHeight))
		aFrame.DrawImage(Vorla::IMAGE_SLOTMACHINE_OVERLAY, 189, -2);
	if (!board->HasConveyorBeltSeedBank())
		DrawSunCount(&aFrame);
}

bool SeedBank::MouseHitTest(int theX, int theY, HitResult* theHitResult)
{
	theHitResult->object = nullptr;
	theHitResult->objectType = GAME_OBJECT_NONE;
	// Packet positions are relative to the bank, so the point is converted once before the packets
	// are asked.
	const int aX = theX - x;
	const int aY = theY - y;
	if (aX >= width - 4 || numPackets <= 0)
		return false;
	for (SeedPacket& aPacket : seedPackets)
	{
		if (aPacket.MouseHitTest(aX, aY, theHitResult))
			return true;
	}
	return false;
}

bool SeedBank::ContainsPoint(int theX, int theY)
{
	return theX >= x && theX < x + width && theY >= y && theY < y + height;
}

// Takes the first empty slot; when the bank is full the seed is dropped without notice.
void SeedBank::AddSeed(SeedType theSeedType, bool thePlaceAtOnce)
{
	for (int i = 0; i < MAX_PACKETS; i++)
	{
		SeedPacket& aPacket = seedPackets[i];
		if (aPacket.packetType != SEED_NONE)
			continue;
		aPacket.packetType = theSeedType;
		aPacket.imitaterType = SEED_NONE;
		aPacket.refreshCounter = 0;
		aPacket.refreshTime = 0;
		aPacket.refreshing = false;
		aPacket.active = true;
		// Later slots get a smaller offset, 515 for slot 0 and 413 for slot 2. As slots are 51
		// apart, new packets enter at about the same place on screen.
		int anOffset = thePlaceAtOnce ? 0 : 515 - 51 * i;
		if (i > 0 && anOffset < seedPackets[i - 1].offsetX)
			anOffset = seedPackets[i - 1].offsetX + 40;
		aPacket.offsetX = anOffset;
		return;
	}
}

// Each later packet moves down one slot and keeps its place on screen by sliding from its old
// slot's position.
void SeedBank::RemoveSeed(int theIndex)
{
	if (theIndex < 0 || theIndex >= MAX_PACKETS)
		return;
	// Ends as the slot vacated by the shift. If nothing follows the removed packet the loop does
	// not run, and the removed slot itself is emptied.
	int aLast = theIndex;
	for (int i = theIndex; i + 1 < MAX_PACKETS && seedPackets[i + 1].packetType != SEED_NONE; i++)
	{
		SeedPacket& aPacket = seedPackets[i];
		const SeedPacket& aNext = seedPackets[i + 1];
		aPacket.packetType = aNext.packetType;
		aPacket.imitaterType = aNext.imitaterType;
		// A slot further left needs 51 more offset to stay in the same place: a resting neighbour
		// with offset 0 gets 51 and then slides in.
		aPacket.offsetX = aNext.offsetX + 51;
		aPacket.refreshCounter = 0;
		aPacket.refreshTime = 0;
		aPacket.refreshing = false;
		aPacket.active = true;
		aLast = i + 1;
	}
	SeedPacket& anEmptied = seedPackets[aLast];
	anEmptied.packetType = SEED_NONE;
	anEmptied.imitaterType = SEED_NONE;
	anEmptied.offsetX = 0;
}

// Stops at the first empty slot, so it relies on the packets standing without gaps, as AddSeed and
// RemoveSeed keep them.
int SeedBank::GetNumSeedsOnConveyorBelt()
{
	int aCount = 0;
	while (aCount < MAX_PACKETS && seedPackets[aCount].packetType != SEED_NONE)
		aCount++;
	return aCount;
}

int SeedBank::CountOfTypeOnConveyorBelt(SeedType theSeedType)
{
	int aCount = 0;
	for (const SeedPacket& aPacket : seedPackets)
	{
		if (aPacket.packetType == theSeedType)
			aCount++;
	}
	return aCount;
}

void SeedBank::UpdateConveyorBelt()
{
	conveyorMoveCounter++;
	// One pixel per four updates, so closing a gap of 51 takes 204 updates.
	if (conveyorMoveCounter % 4 == 0)
	{
		for (SeedPacket& aPacket : seedPackets)
		{
			if (aPacket.offsetX > 0)
				aPacket.offsetX--;
		}
	}
	if (board != nullptr)
		board->UpdateToolTip();
}

// Brings the bank's size and slot positions in line with the board. MouseHitTest depends on both
// width and numPackets, so this must run after the number of slots changes.
void SeedBank::UpdateWidth()
{
	if (board == nullptr)
		return;
	numPackets = board->GetNumSeedsInBank();
	const Vorla::Image* aBank = Vorla::IMAGE_SEEDBANK;
	width = (aBank != nullptr ? aBank->mWidth : 0) + board->GetSeedBankExtraWidth();
	height = aBank != nullptr ? aBank->mHeight : 0;
	// Unused slots get their position too, so a seed added later already has its place.
	for (int i = 0; i < MAX_PACKETS; i++)
		seedPackets[i].x = board->GetSeedPacketPositionX(i);
}

void SeedBank::RefreshAllPackets()
{
	for (SeedPacket& aPacket : seedPackets)
	{
		if (aPacket.packetType == SEED_NONE)
			break;
		// A packet that is inactive without recharging, such as one held at the cursor, is skipped
		// and stays inactive.
		if (!aPacket.refreshing)
			continue;
		aPacket.refreshCounter = 0;
		aPacket.refreshing = false;
		// Set before FlashIfReady, which needs an active packet to show its flash.
		aPacket.active = true;
		aPacket.FlashIfReady();
	}
}

namespace
{
// Background and icon of a packet; the shade draws them again, darker.
void DrawPacketFace(Vorla::Graphics* g, float theX, float theY, SeedType theSeedType, SeedType theImitaterType)
{
	const float aScale = g->mScaleX;
	if (aScale > 1.0f)
	{
		// Enlarged packets use a bigger picture at half the scale, so a scale of 2 draws it at its
		// own size. The background column for the seed type applies to the normal size only.
		if (Vorla::IMAGE_SEEDPACKET_LARGER != nullptr)
			TarvDrawImageCelScaledF(g, Vorla::IMAGE_SEEDPACKET_LARGER, theX, theY, 0, 0, aScale * 0.5f, g->mScaleY * 0.5f);
	}
	else if (Vorla::IMAGE_SEEDS != nullptr)
	{
		const int aColumn = GetSeedPacketBackgroundColumn(theSeedType, theImitaterType);
		TarvDrawImageCelScaledF(g, Vorla::IMAGE_SEEDS, theX, theY, aColumn, 0, aScale, g->mScaleY);
	}
	if (theSeedType == SEED_NONE)
		return;
	const GameMode aMode = gVoveApp != nullptr ? gVoveApp->gameMode : GAME_MODE_ADVENTURE;
	const SeedPacketIcon anIcon = GetSeedPacketIcon(EffectiveSeed(theSeedType, theImitaterType), aMode);
	if (!anIcon.hasIcon)
		return;
	// The icon's offsets are scaled here, while its own scale is passed on separately.
	SeedPacketDrawSeed(g, theX, theY, theSeedType, theImitaterType, anIcon.dx * aScale, anIcon.dy * g->mScaleY, anIcon.scale);
}

void DrawPacketCost(Vorla::Graphics* g, float theX, float theY, SeedType theSeedType, SeedType theImitaterType,
	bool theUseCurrentCost)
{
	Vorla::_Font* aFont = Vorla::FONT_PICO129;
	if (aFont == nullptr)
		return;
	std::string aText = std::to_string(Plant::GetCost(theSeedType, theImitaterType));
	Board* aBoard = gVoveApp != nullptr ? gVoveApp->board : nullptr;
	// Plants whose price rises show the current price in play; elsewhere they show the base price
	// with a plus sign.
	if (aBoard != nullptr && aBoard->PlantUsesAcceleratedPricing(theSeedType))
	{
		if (theUseCurrentCost)
			aText = std::to_string(aBoard->GetCurrentPlantCost(theSeedType, theImitaterType));
		else
			aText += "+";
	}
	// Right-aligned to x 32 of the packet with its baseline at 54 below the font's ascent, in the
	// packet's own size: a scaled packet (the award screen's) has its cost box that much further
	// in, as its plant's place is.
	const float aTextX = theX + (32.0f - static_cast<float>(aFont->StringWidth(aText))) * g->mScaleX;
	const float aTextY = theY + (static_cast<float>(aFont->GetAscent()) + 54.0f) * g->mScaleY;
	const Vorla::Color aBlack(0, 0, 0);
	if (g->mScaleX == 1.0f && g->mScaleY == 1.0f)
	{
		Vorla::Graphics aCopy(*g);
		aCopy.SetFont(aFont);
		aCopy.SetColor(aBlack);
		aCopy.DrawString(aText, static_cast<int>(aTextX), static_cast<int>(aTextY));
		return;
	}
	Vorla::Graphics aCopy(*g);
	if (g->mScaleX > 1.8f)
		aCopy.SetLinearBlend(false);
	Vorla::VorlaMatrix3 aMatrix;
	// Here the translation of the graphics is put into the matrix by hand, whereas the unscaled
	// branch above leaves it to DrawString.
	TarvScaleTransformMatrix(aMatrix, aTextX + g->mTransX, aTextY + g->mTransY, g->mScaleX, g->mScaleY);
	TarvDrawStringMatrix(&aCopy, aFont, aMatrix, aText, aBlack);
}
} // namespace

// Draws in three layers: the face in the given grey, the recharge shade over its upper part, then
// the cost. Each tint is set on a copy of the graphics, so the caller's colour and clip are
// unchanged.
void DrawSeedPacket(Vorla::Graphics* g, float theX, float theY, SeedType theSeedType, SeedType theImitaterType,
	float thePercentDark, int theGrayness, bool theDrawCost, bool theUseCurrentCost)
{
	Vorla::Graphics aPacket(*g);
	// A full grey level of 255 is lowered to 128 while the packet recharges. A lower level given
	// by the caller is used as it stands.
	if (theGrayness == 255 && thePercentDark > 0.0f)
	{
		aPacket.SetColorizeImages(true);
		aPacket.SetColor(Vorla::Color(128, 128, 128, 255));
	}
	else if (theGrayness < 255)
	{
		aPacket.SetColorizeImages(true);
		aPacket.SetColor(Vorla::Color(theGrayness, theGrayness, theGrayness, 255));
	}
	DrawPacketFace(&aPacket, theX, theY, theSeedType, theImitaterType);

	if (thePercentDark > 0.0f)
	{
		const float aDark = thePercentDark * 68.0f;
		// The shade hangs from the top and shrinks upwards as the recharge goes on: a fraction of
		// 0.5 gives 36, and 1 gives 70, the whole packet.
		const int aHeight = aDark <= 0.0f ? 2 : static_cast<int>(aDark + 0.5f) + 2;
		Vorla::Graphics aShade(*g);
		aShade.ClipRect(static_cast<int>(theX), static_cast<int>(theY), 50, aHeight);
		aShade.SetColorizeImages(true);
		aShade.SetColor(Vorla::Color(64, 64, 64, 255));
		// Repeats the same face in grey 64 inside the clip, so the shade follows the picture
		// exactly.
		DrawPacketFace(&aShade, theX, theY, theSeedType, theImitaterType);
	}

	// Drawn last and with the untouched graphics, so the price stays readable on a dark packet.
	if (theDrawCost && theSeedType != SEED_NONE)
		DrawPacketCost(g, theX, theY, theSeedType, theImitaterType, theUseCurrentCost);
}

void SeedPacketDrawSeed(Vorla::Graphics* g, float theX, float theY, SeedType theSeedType, SeedType theImitaterType,
	float theOffsetX, float theOffsetY, float theScale)
{
	const bool isImitated = theSeedType == IMITATER && theImitaterType != SEED_NONE;
	const SeedType anIconSeed = EffectiveSeed(theSeedType, theImitaterType);
	const int aCel = GetPacketPlantCel(anIconSeed);
	// At normal size a prepared picture of the plant is used when there is one. It is placed at
	// the packet's corner, so the offsets and theScale have no effect on this path.
	if (g->mScaleX <= 1.0f && aCel >= 0 && Vorla::IMAGE_PACKET_PLANTS != nullptr)
	{
		Vorla::Image* anImage = Vorla::IMAGE_PACKET_PLANTS;
		if (isImitated)
		{
			// An imitated plant is shown washed out, the potato mine with a weaker filter.
			const FilterEffect aFilter = anIconSeed == POTATO_MINE ? FilterEffect::LessWashedOut : FilterEffect::WashedOut;
			anImage = FilterEffectGetImage(anImage, aFilter);
		}
		if (anImage != nullptr)
			TarvDrawImageCelF(g, anImage, theX, theY, aCel, 0);
		return;
	}
	Vorla::Graphics aCopy(*g);
	const float aX = theX + theOffsetX;
	const float aY = theY + theOffsetY;
	// Enlarged packets, and plants without a prepared picture, are drawn as the plant itself,
	// scaled about the offset point. The original seed type is passed on, so DrawSeedType still
	// knows of an imitater.
	aCopy.SetScale(g->mScaleX * theScale, g->mScaleY * theScale, aX, aY);
	Plant::DrawSeedType(&aCopy, theSeedType, theImitaterType, static_cast<DrawVariation>(0), aX, aY);
}
