// The two presentation modes played on a board: the tour (mode 71), in which Revid Zuzo talks
// the viewer through sample boards, the mini-game page and the zen garden, and the intro mode
// (mode 72), a short opening with a sample battle that ends by starting the adventure. A sample
// board is an ordinary board filled from a table and fast-forwarded so the fight is under way.
#include "game/CutScene.h"

#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "framework/Color.h"
#include "framework/Graphics.h"
#include "framework/VorlaMatrix.h"
#include "game/Board.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/GameButton.h"

#include <span>

namespace
{

// One table entry for one plant. LoadSampleBoard plants in table order, so a lily pad or flower
// pot has to come before the plant that stands on it in the same cell.
struct SamplePlant
{
	int col;
	int row;
	SeedType seedType;
};

// The x is the starting position in board pixels, not a column. Note the order of row and x here:
// AddUpsellRirira takes them the other way round.
struct SampleRirira
{
	RiriraType ririraType;
	int row;
	int x;
};

// The spans own nothing; they point into the constexpr tables of this namespace, which live as
// long as the program.
struct SampleBoard
{
	std::span<const SamplePlant> plants;
	std::span<const SampleRirira> zombies;
};

// Columns 0 to 2 of the intro board; the tour's pool board starts with the same plants.
#define VOVE_SAMPLE_LEFT_COLUMNS                                                                                       \
	{ 0, 1, THREEPEATER }, { 0, 2, LILY_PAD }, { 0, 2, PEASHOOTER }, { 0, 3, LILY_PAD }, { 0, 3, PEASHOOTER },       \
		{ 0, 4, SUNFLOWER }, { 1, 0, THREEPEATER }, { 1, 1, SUNFLOWER }, { 1, 2, LILY_PAD }, { 1, 2, SUNFLOWER },    \
		{ 1, 4, THREEPEATER }, { 1, 5, THREEPEATER }, { 2, 0, SUNFLOWER }, { 2, 1, PEASHOOTER },                    \
		{ 2, 3, LILY_PAD }, { 2, 3, PEASHOOTER }, { 2, 4, SUNFLOWER }, { 2, 5, SUNFLOWER }

// Rows 2 and 3 are the water rows, so each plant there follows a LILY_PAD entry for its cell.
constexpr SamplePlant kIntroPlants[] = {
	VOVE_SAMPLE_LEFT_COLUMNS,
	{ 3, 0, TORCHWOOD },
	{ 3, 4, THREEPEATER },
	{ 4, 2, LILY_PAD },
	{ 4, 2, TORCHWOOD },
	{ 5, 1, TORCHWOOD },
	{ 5, 4, TORCHWOOD },
	{ 5, 5, TORCHWOOD },
	{ 6, 0, SPIKEWEED },
	{ 6, 4, SPIKEWEED },
	{ 7, 1, SPIKEWEED },
};

// These are positions before the fast-forward: SimulateSampleBoard runs 100 updates before the
// viewer sees the board. The entries need no order within a row.
constexpr SampleRirira kIntroRiriras[] = {
	{ RIRIRA, 0, 460 },
	{ FOOTBALL_RIRIRA, 0, 680 },
	{ CONEHEAD_RIRIRA, 0, 730 },
	{ RIRIRA, 0, 810 },
	{ CONEHEAD_RIRIRA, 1, 670 },
	{ RIRIRA, 1, 740 },
	{ RIRIRA, 1, 880 },
	{ RIRIRA, 2, 500 },
	{ CONEHEAD_RIRIRA, 2, 680 },
	{ BUCKETHEAD_RIRIRA, 3, 604 },
	{ SNORKEL_RIRIRA, 3, 880 },
	{ RIRIRA, 4, 600 },
	{ BUCKETHEAD_RIRIRA, 4, 690 },
	{ RIRIRA, 4, 780 },
	{ CATAPULT_RIRIRA, 5, 730 },
	{ RIRIRA, 5, 590 },
};

// The TANGLE_KELP at (6, 3) has no lily pad entry, as it grows directly in the water.
constexpr SamplePlant kPoolPlants[] = {
	VOVE_SAMPLE_LEFT_COLUMNS,
	{ 3, 4, THREEPEATER },
	{ 4, 0, TORCHWOOD },
	{ 4, 2, LILY_PAD },
	{ 4, 2, TORCHWOOD },
	{ 5, 1, TORCHWOOD },
	{ 5, 4, TORCHWOOD },
	{ 5, 5, TORCHWOOD },
	{ 6, 0, SPIKEWEED },
	{ 6, 3, TANGLE_KELP },
	{ 6, 4, SPIKEWEED },
	{ 6, 5, SQUASH },
	{ 7, 1, SPIKEWEED },
};

#undef VOVE_SAMPLE_LEFT_COLUMNS

constexpr SampleRirira kPoolRiriras[] = {
	{ RIRIRA, 0, 460 },
	{ ZOMBONI, 0, 680 },
	{ CONEHEAD_RIRIRA, 1, 670 },
	{ RIRIRA, 1, 740 },
	{ RIRIRA, 2, 500 },
	{ CONEHEAD_RIRIRA, 2, 680 },
	{ RIRIRA, 3, 604 },
	{ RIRIRA, 4, 690 },
	{ RIRIRA, 4, 740 },
	{ BUCKETHEAD_RIRIRA, 5, 730 },
	{ RIRIRA, 5, 590 },
};

// SEA_SHROOM entries stand in the water rows without a lily pad. The pad at (3, 2) carries
// nothing.
constexpr SamplePlant kFogPlants[] = {
	{ 0, 1, SUN_SHROOM },
	{ 0, 4, SUN_SHROOM },
	{ 1, 0, SUN_SHROOM },
	{ 1, 1, SUN_SHROOM },
	{ 1, 2, LILY_PAD },
	{ 1, 2, CACTUS },
	{ 1, 4, SUN_SHROOM },
	{ 1, 5, SUN_SHROOM },
	{ 2, 0, CACTUS },
	{ 2, 4, CACTUS },
	{ 2, 5, FUME_SHROOM },
	{ 3, 1, FUME_SHROOM },
	{ 3, 2, LILY_PAD },
	{ 3, 3, LILY_PAD },
	{ 3, 3, CACTUS },
	{ 3, 5, PUFF_SHROOM },
	{ 4, 0, PUFF_SHROOM },
	{ 4, 1, MAGNET_SHROOM },
	{ 4, 2, SEA_SHROOM },
	{ 4, 5, PUFF_SHROOM },
	{ 5, 1, PUFF_SHROOM },
	{ 5, 2, LILY_PAD },
	{ 5, 2, PLANTERN },
	{ 5, 3, SEA_SHROOM },
	{ 6, 2, SEA_SHROOM },
	{ 6, 3, SEA_SHROOM },
};

constexpr SampleRirira kFogRiriras[] = {
	{ RIRIRA, 0, 460 },
	{ RIRIRA, 0, 680 },
	{ BALLOON_RIRIRA, 0, 780 },
	{ CONEHEAD_RIRIRA, 1, 670 },
	{ BALLOON_RIRIRA, 1, 640 },
	{ BUCKETHEAD_RIRIRA, 2, 640 },
	{ CONEHEAD_RIRIRA, 3, 780 },
	{ BALLOON_RIRIRA, 4, 704 },
	{ RIRIRA, 4, 690 },
	{ BUCKETHEAD_RIRIRA, 5, 590 },
	{ RIRIRA, 5, 740 },
};

// Every planted roof cell holds a flower pot first.
constexpr SamplePlant kRoofPlants[] = {
	{ 0, 0, FLOWER_POT },
	{ 0, 0, CABBAGE_PULT },
	{ 0, 1, FLOWER_POT },
	{ 0, 1, CABBAGE_PULT },
	{ 0, 2, FLOWER_POT },
	{ 0, 2, SUNFLOWER },
	{ 0, 3, FLOWER_POT },
	{ 0, 3, SUNFLOWER },
	{ 0, 4, FLOWER_POT },
	{ 0, 4, CABBAGE_PULT },
	{ 1, 0, FLOWER_POT },
	{ 1, 0, CABBAGE_PULT },
	{ 1, 1, FLOWER_POT },
	{ 1, 1, SUNFLOWER },
	{ 1, 2, FLOWER_POT },
	{ 1, 2, CABBAGE_PULT },
	{ 1, 3, FLOWER_POT },
	{ 1, 3, CABBAGE_PULT },
	{ 1, 4, FLOWER_POT },
	{ 1, 4, SUNFLOWER },
	{ 2, 0, FLOWER_POT },
	{ 2, 0, CABBAGE_PULT },
	{ 2, 1, FLOWER_POT },
	{ 2, 1, CABBAGE_PULT },
	{ 2, 2, FLOWER_POT },
	{ 2, 2, CABBAGE_PULT },
	{ 2, 3, FLOWER_POT },
	{ 2, 3, SUNFLOWER },
	{ 2, 4, FLOWER_POT },
	{ 2, 4, CABBAGE_PULT },
	{ 3, 1, FLOWER_POT },
	{ 3, 1, CABBAGE_PULT },
	{ 3, 2, FLOWER_POT },
	{ 3, 2, CABBAGE_PULT },
	{ 3, 3, FLOWER_POT },
	{ 3, 3, SUNFLOWER },
	{ 3, 4, FLOWER_POT },
	{ 3, 4, CABBAGE_PULT },
	{ 4, 0, FLOWER_POT },
	{ 4, 0, CHOMPER },
	{ 4, 1, FLOWER_POT },
	{ 4, 1, CHOMPER },
	{ 4, 2, FLOWER_POT },
	{ 4, 2, REPEATER },
	{ 4, 3, FLOWER_POT },
	{ 5, 2, FLOWER_POT },
	{ 5, 2, WALL_NUT },
	{ 5, 3, FLOWER_POT },
	{ 5, 3, THREEPEATER },
	{ 5, 4, FLOWER_POT },
	{ 5, 4, WALL_NUT },
};

// The roof board has five rows, so row 4 is the last one used here and in kRoofPlants, while the
// other boards go to row 5.
constexpr SampleRirira kRoofRiriras[] = {
	{ RIRIRA, 0, 460 },
	{ RIRIRA, 0, 680 },
	{ CATAPULT_RIRIRA, 1, 780 },
	{ CONEHEAD_RIRIRA, 1, 670 },
	{ RIRIRA, 0, 580 },
	{ RIRIRA, 1, 540 },
	{ BUCKETHEAD_RIRIRA, 1, 500 },
	{ BUCKETHEAD_RIRIRA, 2, 640 },
	{ CONEHEAD_RIRIRA, 3, 780 },
	{ RIRIRA, 3, 380 },
	{ CATAPULT_RIRIRA, 4, 704 },
	{ RIRIRA, 4, 690 },
	{ RIRIRA, 4, 590 },
};

constexpr SampleBoard kIntroBoard { kIntroPlants, kIntroRiriras };
constexpr SampleBoard kPoolBoard { kPoolPlants, kPoolRiriras };
constexpr SampleBoard kFogBoard { kFogPlants, kFogRiriras };
constexpr SampleBoard kRoofBoard { kRoofPlants, kRoofRiriras };

// Intro-mode times, in scene milliseconds.
constexpr int kIntroPanStart = 5890;
// The pan takes 6000 ms, and the black screen after it lasts another 2000 ms before the adventure
// starts.
constexpr int kIntroPanEnd = 11890;
// Has to be a multiple of 10: the scene clock moves in steps of 10 and UpdateIntro compares with
// ==, so any other value would be stepped over and the adventure would not start.
constexpr int kIntroStartAdventure = 13890;

// Attaches theItem to theTrack of Revid Zuzo, at the offset, turned and scaled.
void AttachToZuzo(Reanimation* theZuzo, const char* theTrack, Reanimation* theItem, float theX, float theY,
	float theRotation, float theScale)
{
	// If anything is missing the item is simply not attached; it is not removed here.
	if (theZuzo == nullptr || theItem == nullptr || !theZuzo->TrackExists(theTrack))
		return;
	const int aTrack = theZuzo->FindTrackIndex(theTrack);
	AttachmentEntry* anEntry = AttachReanim(theZuzo->trackInstances[aTrack].attachmentID, theItem, theX, theY);
	if (anEntry == nullptr)
		return;
	// AttachReanim takes only a position, so turn and scale come in by replacing the entry's whole
	// offset. The rotation is in radians: 0.5 is about 29 degrees.
	Vorla::VorlaTransform2D anOffset;
	anOffset.Scale(theScale, theScale);
	if (theRotation != 0.0f)
		anOffset.RotateRad(theRotation);
	anOffset.Translate(theX, theY);
	anEntry->offset = anOffset;
}

// Whether the reanimation theId hangs on one of theHolder's tracks.
bool IsHeldBy(Reanimation* theHolder, uint32_t theId)
{
	if (theHolder == nullptr || gEffectSystem == nullptr || gEffectSystem->attachmentHolder == nullptr)
		return false;
	// Looks only at what hangs directly on theHolder's tracks, not at what hangs on those items in
	// turn.
	for (int i = 0; theHolder->trackInstances != nullptr && i < theHolder->TrackCount(); i++)
	{
		Attachment* anAttachment =
			gEffectSystem->attachmentHolder->attachments.DataArrayTryToGet(theHolder->trackInstances[i].attachmentID);
		for (int e = 0; anAttachment != nullptr && e < anAttachment->numEffects; e++)
		{
			const AttachmentEntry& anEntry = anAttachment->effects[e];
			// The kind has to match too, because an ID of another kind of effect belongs to
			// another holder and could have the same value.
			if (anEntry.effectKind == EffectType::Reanim && anEntry.effectID == theId)
				return true;
		}
	}
	return false;
}

// Reaches every reanimation of the type in the effect system, including the plants of a sample
// board. The tour calls it at a message before the first sample board is loaded, so only what
// Revid Zuzo shows is hit.
void KillReanimationsOfType(ReanimationType theType)
{
	if (gEffectSystem == nullptr || gEffectSystem->reanimationHolder == nullptr)
		return;
	for (Reanimation& aReanim : gEffectSystem->reanimationHolder->reanimations)
	{
		if (aReanim.reanimationType == theType)
			aReanim.ReanimationDie();
	}
}

} // namespace

// Clearing the board does not turn it off; the tour's messages do that through sampleBoardOff when
// they show something other than a board.
bool CutScene::ShouldRunUpsellBoard()
{
	return (app->gameMode == GAME_MODE_UPSELL || app->gameMode == GAME_MODE_INTRO) && !sampleBoardOff;
}

// Every sample board starts from here, and so do the tour's messages that show no board. It works
// on board and effects alike and also drops the mini-game page.
void CutScene::ClearUpsellBoard()
{
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
	{
		// Ice belongs to the rows and not to a zombie, so freeing the zombies would leave it
		// behind for the next sample board. The pool board has a ZOMBONI in row 0.
		board->iceMinX[aRow] = 800;
		board->iceTimer[aRow] = 0;
	}
	board->zombies.DataArrayFreeAll();
	board->plants.DataArrayFreeAll();
	board->coins.DataArrayFreeAll();
	board->projectiles.DataArrayFreeAll();
	board->gridItems.DataArrayFreeAll();
	board->voveMowers.DataArrayFreeAll();
	if (gEffectSystem != nullptr && gEffectSystem->particleHolder != nullptr)
	{
		for (TarvParticleSystem& aParticle : gEffectSystem->particleHolder->particleSystems)
			aParticle.ParticleSystemDie();
	}
	// The particle system behind this ID has just been killed, so the board must not keep the ID.
	board->poolSparklyParticleID = 0;
	// Revid Zuzo and what he holds stay; everything else dies, and its own attachments with it.
	if (gEffectSystem != nullptr && gEffectSystem->reanimationHolder != nullptr)
	{
		const uint32_t aZuzoId = static_cast<uint32_t>(app->crazyZuzoReanimId);
		// Without a Revid Zuzo this is null, IsHeldBy answers false, and all reanimations die.
		Reanimation* aZuzo = app->ReanimationTryToGet(aZuzoId);
		for (Reanimation& aReanim : gEffectSystem->reanimationHolder->reanimations)
		{
			const uint32_t anId = app->ReanimationGetID(&aReanim);
			if (anId != aZuzoId && !IsHeldBy(aZuzo, anId))
				aReanim.ReanimationDie();
		}
	}
	delete upsellChallengeScreen;
	// DrawUpsell tests this pointer, and the next clearing deletes it again, so it must not keep
	// the old address.
	upsellChallengeScreen = nullptr;
}

// The board chooses its own place for a new zombie; this moves it to the place from the table.
// Returns null when the board made none.
Ririra* CutScene::AddUpsellRirira(RiriraType theRiriraType, int theX, int theRow)
{
	Ririra* aRirira = board->AddRiriraInRow(theRiriraType, theRow, 0);
	if (aRirira == nullptr)
		return nullptr;
	aRirira->posX = static_cast<float>(theX);
	aRirira->posY = aRirira->GetPosYBasedOnRow(theRow);
	aRirira->SetRow(theRow);
	// x and y hold the position in whole pixels and have to follow posX and posY, or they would
	// still show the place the board had chosen.
	aRirira->x = static_cast<int>(aRirira->posX);
	aRirira->y = static_cast<int>(aRirira->posY);
	return aRirira;
}

// theBoardIndex has to be 0 to 3, in the order of kBoards. The old board is cleared first, then
// plants and zombies go in, and the fast-forward comes last so that it moves all of them.
void CutScene::LoadSampleBoard(int theBoardIndex)
{
	static constexpr const SampleBoard* kBoards[] = { &kIntroBoard, &kPoolBoard, &kFogBoard, &kRoofBoard };
	const SampleBoard& aBoard = *kBoards[theBoardIndex];
	ClearUpsellBoard();
	// Muted before the filling, so that neither it nor the 100 updates are heard. The mute stays
	// on after the return, which is why the cues go through PlayUnmutedSample.
	app->muteGameSounds = true;
	for (const SamplePlant& aPlant : aBoard.plants)
		board->NewPlant(aPlant.col, aPlant.row, aPlant.seedType, SEED_NONE);
	for (const SampleRirira& aRirira : aBoard.zombies)
		AddUpsellRirira(aRirira.ririraType, aRirira.x, aRirira.row);
	SimulateSampleBoard();
}

void CutScene::LoadIntroBoard()
{
	LoadSampleBoard(0);
}

void CutScene::LoadUpsellBoardPool()
{
	LoadSampleBoard(1);
}

void CutScene::LoadUpsellBoardFog()
{
	LoadSampleBoard(2);
}

void CutScene::LoadUpsellBoardRoof()
{
	LoadSampleBoard(3);
}

void CutScene::SimulateSampleBoard()
{
	// The flag is up only while these updates run, so that code reached from them can tell them
	// from ordinary ones. At 10 ms per update they stand for one second of game time.
	simulatingBoard = true;
	for (int i = 0; i < 100; i++)
		board->Update();
	simulatingBoard = false;
}

// Only the boards of the current mode are loaded; in other modes this does nothing.
void CutScene::PreloadSampleBoards()
{
	auto aPreload = [](const SampleBoard& theBoard) {
		for (const SamplePlant& aPlant : theBoard.plants)
			Plant::PreloadPlantResources(aPlant.seedType);
		for (const SampleRirira& aRirira : theBoard.zombies)
			Ririra::PreloadRiriraResources(aRirira.ririraType);
	};
	if (app->gameMode == GAME_MODE_UPSELL)
	{
		aPreload(kPoolBoard);
		aPreload(kFogBoard);
		aPreload(kRoofBoard);
	}
	else if (app->gameMode == GAME_MODE_INTRO)
		aPreload(kIntroBoard);
}

void CutScene::LoadUpsellChallengeScreen()
{
	// The cut scene owns the page, so an earlier one goes before the pointer is replaced. Deleting
	// null does nothing.
	delete upsellChallengeScreen;
	upsellChallengeScreen = new ChallengeScreen(app, CHALLENGE_PAGE_MINIGAME);
}

void CutScene::PlayUnmutedSample(int64_t theSoundId)
{
	// The earlier state is put back rather than a fixed one, so the call works the same before and
	// after the first sample board has muted the game.
	const bool wasMuted = app->muteGameSounds;
	app->muteGameSounds = false;
	app->PlaySample(theSoundId);
	app->muteGameSounds = wasMuted;
}

// Steps the tour. Each message has two waits on the same countdown: one while Revid Zuzo talks and
// one after he stops. When the second runs out, the next message starts together with its action
// in StartUpsellMessage.
void CutScene::UpdateUpsell()
{
	const bool anOverButton = (board->menuButton != nullptr && board->menuButton->IsMouseOver()) ||
							  (board->storeButton != nullptr && board->storeButton->IsMouseOver()) ||
							  (board->fastButton != nullptr && board->fastButton->IsMouseOver());
	if (!anOverButton)
		app->SetCursor(Vorla::CURSOR_POINTER);
	// The tour waits until he has come in; the countdown does not move before that.
	if (app->crazyZuzoPhase == ZUZO_PHASE_OFF || app->crazyZuzoPhase == ZUZO_PHASE_ENTER)
		return;
	// The first message has no action, so it starts here without StartUpsellMessage. The talk time
	// is read after he has begun, when this message is the current one.
	if (crazyZuzoMessage == -1)
	{
		app->CrazyZuzoTalkIndex(ZUZO_MESSAGE_TOUR_FIRST);
		crazyZuzoMessage = ZUZO_MESSAGE_TOUR_FIRST;
		crazyZuzoDialog = -1;
		ParseTalkTimeFromMessage();
		return;
	}
	if (crazyZuzoCountdown > 0)
		crazyZuzoCountdown--;
	// Brings the music in 90 updates, or 900 ms, before a wait of this message ends. The countdown
	// has just been lowered, so a wait has to start above 90 to meet this value; the message that
	// shows the pool asks for the same tune again.
	if (crazyZuzoMessage == ZUZO_MESSAGE_TOUR_PLACES && crazyZuzoCountdown == 90 && app->music != nullptr)
		app->music->MakeSureMusicIsPlaying(MUSIC_TUNE_MINIGAME);
	if (crazyZuzoCountdown > 0)
		return;
	// The tour ends here and goes no further. The menu button, hidden when this message began,
	// returns at its new place; later updates set the same values again.
	if (crazyZuzoMessage == ZUZO_MESSAGE_TOUR_LAST)
	{
		if (board->menuButton != nullptr)
		{
			board->menuButton->Resize(510, 480, 210, 46);
			board->menuButton->hidden = false;
		}
		return;
	}
	// He is still talking, so this is the end of the first wait. The delay is read before he
	// stops, while his message is still the current one, and the return leaves the next message to
	// the end of the second wait.
	if (app->crazyZuzoMessageIndex != -1)
	{
		ParseDelayTimeFromMessage();
		app->CrazyZuzoStopTalking();
		return;
	}
	// Messages go up by one, so the tour's numbers have to follow each other without a gap from
	// TOUR_FIRST to TOUR_LAST.
	crazyZuzoMessage++;
	app->CrazyZuzoTalkIndex(crazyZuzoMessage);
	ParseTalkTimeFromMessage();
	StartUpsellMessage(crazyZuzoMessage);
}

// The action tied to the tour's message theMessage, when Revid Zuzo starts saying it.
void CutScene::StartUpsellMessage(int theMessage)
{
	// This can be null when he is gone; AttachToZuzo then attaches nothing.
	Reanimation* aZuzo = app->ReanimationTryToGet(static_cast<uint32_t>(app->crazyZuzoReanimId));
	switch (theMessage)
	{
	case ZUZO_MESSAGE_TOUR_SHOWS_SQUASH:
		AttachToZuzo(aZuzo, "Zuzo_handinghand", app->AddReanimation(0, 0, 0, ReanimationType::Squash), 92.0f, 387.0f,
			0.0f, 1.2f);
		break;
	case ZUZO_MESSAGE_TOUR_SHOWS_THREEPEATER:
	{
		// The plant is put together from four reanimations of one type: a body and three heads,
		// each limited to its own head frames and hung on its track of the body. The body comes
		// first because the heads need it.
		Reanimation* aBody = app->AddReanimation(0, 0, 0, ReanimationType::ThreePeater);
		// Without a body there is nothing to hang the heads on, so none are made.
		if (aBody == nullptr)
			break;
		static constexpr const char* kHeadFrames[] = { "anim_head_idle1", "anim_head_idle2", "anim_head_idle3" };
		static constexpr const char* kHeadTracks[] = { "anim_head1", "anim_head2", "anim_head3" };
		for (int i = 0; i < 3; i++)
		{
			Reanimation* aHead = app->AddReanimation(0, 0, 0, ReanimationType::ThreePeater);
			if (aHead == nullptr)
				continue;
			aHead->SetFramesForLayer(kHeadFrames[i]);
			if (aBody->TrackExists(kHeadTracks[i]))
				aHead->AttachToAnotherReanimation(aBody, kHeadTracks[i]);
		}
		// Only the body is attached to him; the heads follow through the body.
		AttachToZuzo(aZuzo, "Zuzo_body1", aBody, -70.0f, 260.0f, 0.5f, 1.2f);
		break;
	}
	case ZUZO_MESSAGE_TOUR_SHOWS_MAGNET:
	{
		Reanimation* aMagnet = app->AddReanimation(0, 0, 0, ReanimationType::Magnetshroom);
		if (aMagnet != nullptr)
		{
			aMagnet->loopType = ReanimLoopType::Loop;
			aMagnet->animRate = 15.0f;
		}
		AttachToZuzo(aZuzo, "Zuzo_pot", aMagnet, 25.0f, 49.0f, 0.3f, 1.2f);
		break;
	}
	case ZUZO_MESSAGE_TOUR_PUTS_PLANTS_AWAY:
		// Takes the body and all three heads at once, as they share one type.
		KillReanimationsOfType(ReanimationType::ThreePeater);
		KillReanimationsOfType(ReanimationType::Magnetshroom);
		break;
	case ZUZO_MESSAGE_TOUR_SHOWS_POOL:
		if (app->music != nullptr)
			app->music->MakeSureMusicIsPlaying(MUSIC_TUNE_MINIGAME);
		// The order matters: loading mutes the game, so the cue that follows has to be played
		// unmuted.
		LoadUpsellBoardPool();
		PlayUnmutedSample(Vorla::SOUND_FINALWAVE);
		sampleBoardOff = false;
		break;
	case ZUZO_MESSAGE_TOUR_SHOWS_FOG:
		LoadUpsellBoardFog();
		PlayUnmutedSample(Vorla::SOUND_HUGE_WAVE);
		sampleBoardOff = false;
		break;
	case ZUZO_MESSAGE_TOUR_SHOWS_MINI_GAMES:
		// Clearing also deletes an earlier page and sets the pointer to null, so the new page
		// below replaces nothing that is still owned.
		ClearUpsellBoard();
		upsellChallengeScreen = new ChallengeScreen(app, CHALLENGE_PAGE_MINIGAME);
		PlayUnmutedSample(Vorla::SOUND_FINALWAVE);
		sampleBoardOff = false;
		break;
	case ZUZO_MESSAGE_TOUR_SHOWS_ZEN_GARDEN:
		// Has to come before the arrow is added, because the clearing kills every particle system.
		// It also removes the mini-game page of the message before.
		ClearUpsellBoard();
		PlayUnmutedSample(Vorla::SOUND_FINALWAVE);
		sampleBoardOff = true;
		app->AddTarvParticle(592.0f, 240.0f, RENDER_LAYER_SCREEN_FADE, ParticleEffect::UpsellArrow);
		break;
	case ZUZO_MESSAGE_TOUR_SHOWS_ROOF:
		LoadUpsellBoardRoof();
		PlayUnmutedSample(Vorla::SOUND_HUGE_WAVE);
		sampleBoardOff = false;
		break;
	case ZUZO_MESSAGE_TOUR_LAST:
		ClearUpsellBoard();
		// Hidden only while this message runs; UpdateUpsell shows the button again at the end.
		if (board->menuButton != nullptr)
			board->menuButton->hidden = true;
		sampleBoardOff = true;
		break;
	default:
		break;
	}
}

void CutScene::DrawUpsell(Vorla::Graphics* g)
{
	if (crazyZuzoMessage == ZUZO_MESSAGE_TOUR_SHOWS_ZEN_GARDEN)
	{
		// A flower pot of the zen garden, made for this one draw.
		Reanimation aPot;
		aPot.ReanimationInitializeType(565.0f, 360.0f, ReanimationType::Pot);
		// Without a loaded definition there are no frames to pick or draw, so the pot is skipped.
		if (aPot.definition != nullptr)
		{
			aPot.SetFramesForLayer("anim_zengarden");
			aPot.OverrideScale(1.3f, 1.3f);
			aPot.Draw(g);
		}
		if (board->menuButton != nullptr)
			board->menuButton->Draw(g);
	}
	// The page covers the board, so the menu button is drawn again on top of it.
	if (upsellChallengeScreen != nullptr)
	{
		upsellChallengeScreen->Draw(g);
		if (board->menuButton != nullptr)
			board->menuButton->Draw(g);
	}
}

// Runs the intro mode from the scene clock alone. Each == below fires once, as the clock moves in
// steps of 10 and passes each of these values a single time.
void CutScene::UpdateIntro()
{
	const int t = sceneTime;
	// The sign turns the curve round: the board's x goes from 100 at 5890 to -100 at 11890,
	// passing 0 at 8890.
	board->Move(-TarvAnimateCurve(kIntroPanStart, kIntroPanEnd, t, -100, 100, TarvCurves::Linear), board->mY);
	// Done at the first step, while DrawIntro still covers everything in black, so the filling and
	// the fast-forward are not seen.
	if (t == 10)
		LoadIntroBoard();
	// 5900 is the first step at which DrawIntro no longer paints the black screen, so the flash
	// and the sound come with the first view of the battle.
	if (t == 5900)
	{
		app->AddTarvParticle(400.0f, 300.0f, RENDER_LAYER_TOP, ParticleEffect::ScreenFlash);
		PlayUnmutedSample(Vorla::SOUND_HUGE_WAVE);
	}
	if (t == 10690)
		PlayUnmutedSample(Vorla::SOUND_SIREN);
	// The music goes as DrawIntro begins its fade to black.
	if (t == 10890 && app->music != nullptr)
		app->music->FadeOut(250);
	// NOTE: this replaces the board and deletes this cut scene at the frame's end; the board's
	// update stops once it sees another board.
	if (t == kIntroStartAdventure)
		app->PreNewGame(GAME_MODE_ADVENTURE, false);
}

void CutScene::DrawIntro(Vorla::Graphics* g)
{
	const int t = sceneTime;
	// Works on a copy, so the shift, colours and scale set below do not reach the caller's
	// graphics.
	Vorla::Graphics aG(*g);
	// Cancels the board's own shift, so black screen, text and logo stay still while the board
	// pans under them.
	aG.Translate(-board->mX, -board->mY);
	// Covers the time before the battle and the 2000 ms between the end of the pan and the start
	// of the adventure.
	if (t < 5891 || t > kIntroPanEnd)
	{
		aG.SetColor(Vorla::Color(0, 0, 0, 255));
		aG.FillRect(0, 0, kTarvScreenWidth, kTarvScreenHeight);
	}
	if (t > 1000 && t <= 4890 && Vorla::FONT_ZARUDOZEVI32 != nullptr)
	{
		// The text fades in from 1000 to 1300, stays at full strength until 4290 and is gone at
		// 4590. The long middle part relies on the curve keeping its end value of 255 after 1300.
		const int anAlpha = t < 4290 ? TarvAnimateCurve(1000, 1300, t, 0, 255, TarvCurves::Linear)
									 : TarvAnimateCurve(4290, 4590, t, 255, 0, TarvCurves::Linear);
		if (anAlpha > 0)
			TarvDrawString(&aG, "[INTRO_PRESENTS]", 400, 310, Vorla::FONT_ZARUDOZEVI32,
				Vorla::Color(255, 255, 255, anAlpha), DrawStringJustification::Center);
	}
	if (t > 5500 && t <= kIntroPanEnd)
	{
		// The logo shrinks from five times its size to normal in 400 ms and lands at 5900,
		// together with the flash.
		const float s = TarvAnimateCurveFloat(5500, 5900, t, 5.0f, 1.0f, TarvCurves::EaseOut);
		aG.SetColor(Vorla::Color(0, 0, 0, 128));
		const float aBandW = 800.0f * s;
		const float aBandH = 150.0f * s;
		// The band is sized by hand around the centre (400, 300). At s = 5 it is 4000 by 750; at s
		// = 1 it is 800 by 150, with its corner at (0, 225).
		aG.FillRect(static_cast<int>(400.0f - aBandW / 2), static_cast<int>(300.0f - aBandH / 2),
			static_cast<int>(aBandW), static_cast<int>(aBandH));
		if (Vorla::Image* aLogo = Vorla::IMAGE_QEL_LOGO)
		{
			aG.SetColor(Vorla::Color::White);
			// Scaling around the centre of the screen keeps the logo in the middle while it
			// shrinks. The scale is put back afterwards so that the fade below is drawn at normal
			// size.
			aG.SetScale(s, s, 400.0f, 300.0f);
			aG.DrawImage(aLogo, 400 - aLogo->GetWidth() / 2, 300 - aLogo->GetHeight() / 2);
			aG.SetScale(1.0f, 1.0f, 0.0f, 0.0f);
		}
	}
	// Drawn last so that it darkens the logo and its band too. The alpha is about 127 at 11390 and
	// full at 11890, after which the black screen at the top of this method takes over without a
	// jump.
	if (t > 10890 && t <= kIntroPanEnd)
	{
		aG.SetColor(Vorla::Color(0, 0, 0, TarvAnimateCurve(10890, kIntroPanEnd, t, 0, 255, TarvCurves::Linear)));
		aG.FillRect(0, 0, kTarvScreenWidth, kTarvScreenHeight);
	}
}
