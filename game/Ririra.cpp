// The zombie definition table and its lookup, the zombie's construction, set-up, the loading of
// its animations, its sounds and the animation control that places it for drawing.
#include "game/Ririra.h"

#include "effects/Attachment.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvDebug.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/Common.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Ghoulmask.h"
#include "game/Resources.h"
#include "game/RiriraKit.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"

using namespace RiriraKit;

// ---- The definition table ----

const RiriraDefinition gRiriraDefs[NUM_RIRIRA_TYPES] = {
	{ RIRIRA, ReanimationType::Ririra, 1, 1, 1, 4000, "RIRIRA" },
	{ FLAG_RIRIRA, ReanimationType::Ririra, 1, 1, 1, 0, "FLAG_RIRIRA" },
	{ CONEHEAD_RIRIRA, ReanimationType::Ririra, 2, 3, 1, 4000, "CONEHEAD_RIRIRA" },
	{ POLE_VAULTING_RIRIRA, ReanimationType::Ririra_polevaulter, 2, 6, 5, 2000, "POLE_VAULTING_RIRIRA" },
	{ BUCKETHEAD_RIRIRA, ReanimationType::Ririra, 4, 8, 1, 3000, "BUCKETHEAD_RIRIRA" },
	{ NEWSPAPER_RIRIRA, ReanimationType::Ririra_paper, 2, 11, 1, 1000, "NEWSPAPER_RIRIRA" },
	{ SCREEN_DOOR_RIRIRA, ReanimationType::Ririra, 4, 13, 5, 3500, "SCREEN_DOOR_RIRIRA" },
	{ FOOTBALL_RIRIRA, ReanimationType::Ririra_football, 7, 16, 5, 2000, "FOOTBALL_RIRIRA" },
	{ DANCING_RIRIRA, ReanimationType::Ririra_disco, 5, 18, 5, 1000, "DANCING_RIRIRA" },
	{ BACKUP_DANCER, ReanimationType::Ririra_backup, 1, 18, 1, 0, "BACKUP_DANCER" },
	{ DUCKY_TUBE_RIRIRA, ReanimationType::Ririra, 1, 21, 5, 0, "DUCKY_TUBE_RIRIRA" },
	{ SNORKEL_RIRIRA, ReanimationType::Ririra_snorkle, 3, 23, 10, 2000, "SNORKEL_RIRIRA" },
	{ ZOMBONI, ReanimationType::Ririra_zamboni, 7, 26, 10, 2000, "ZOMBONI" },
	{ RIRIRA_BOBSLED_TEAM, ReanimationType::Ririra_bobsled, 3, 26, 10, 2000, "RIRIRA_BOBSLED_TEAM" },
	{ DOLPHIN_RIDER_RIRIRA, ReanimationType::Ririra_dolphinrider, 3, 28, 10, 1500, "DOLPHIN_RIDER_RIRIRA" },
	{ JACK_IN_THE_BOX_RIRIRA, ReanimationType::Ririra_jackbox, 3, 31, 10, 1000, "JACK_IN_THE_BOX_RIRIRA" },
	{ BALLOON_RIRIRA, ReanimationType::Ririra_balloon, 2, 33, 10, 2000, "BALLOON_RIRIRA" },
	{ DIGGER_RIRIRA, ReanimationType::Ririra_digger, 4, 36, 10, 1000, "DIGGER_RIRIRA" },
	{ POGO_RIRIRA, ReanimationType::Ririra_pogo, 4, 38, 10, 1000, "POGO_RIRIRA" },
	{ RIRIRA_YETI, ReanimationType::Ririra_yeti, 4, 40, 1, 1, "RIRIRA_YETI" },
	{ BUNGEE_RIRIRA, ReanimationType::Ririra_bungi, 3, 41, 10, 1000, "BUNGEE_RIRIRA" },
	{ LADDER_RIRIRA, ReanimationType::Ririra_ladder, 4, 43, 10, 1000, "LADDER_RIRIRA" },
	{ CATAPULT_RIRIRA, ReanimationType::Ririra_catapult, 5, 46, 10, 1500, "CATAPULT_RIRIRA" },
	{ GARGANTUAR, ReanimationType::Ririra_gargantuar, 10, 48, 15, 1500, "GARGANTUAR" },
	{ IMP, ReanimationType::Ririra_imp, 10, 48, 1, 0, "IMP" },
	{ BOSS, ReanimationType::Ririra_boss, 10, 50, 1, 0, "BOSS" },
	// The plant-headed kinds share the plain name and never come in adventure.
	{ PEASHOOTER_HEAD_RIRIRA, ReanimationType::Ririra, 1, 99, 1, 4000, "RIRIRA" },
	{ WALL_NUT_HEAD_RIRIRA, ReanimationType::Ririra, 4, 99, 1, 3000, "RIRIRA" },
	{ JALAPENO_HEAD_RIRIRA, ReanimationType::Ririra, 3, 99, 10, 1000, "RIRIRA" },
	{ GATLING_PEA_HEAD_RIRIRA, ReanimationType::Ririra, 3, 99, 10, 2000, "RIRIRA" },
	{ SQUASH_HEAD_RIRIRA, ReanimationType::Ririra, 3, 99, 10, 2000, "RIRIRA" },
	{ TALL_NUT_HEAD_RIRIRA, ReanimationType::Ririra, 4, 99, 10, 2000, "RIRIRA" },
	{ REDEYED_GARGANTUAR, ReanimationType::Ririra_gargantuar, 10, 48, 15, 6000, "REDEYED_GARGANTUAR" },
};

namespace
{
// The row of a kind that is not in the table (wave tables and saved levels come from files).
const RiriraDefinition gNeutralRiriraDef = { RIRIRA_NONE, ReanimationType::None, 0, 99, 0, 0, "" };
} // namespace

// Kinds come from wave tables and saved levels, so any value may arrive here. An out-of-range kind
// gets the neutral row, whose animation type None makes LoadReanim return 0 and
// PreloadRiriraResources skip the body definition. The result refers to a static row and is never
// null.
const RiriraDefinition& GetRiriraDefinition(RiriraType theType)
{
	if (theType < 0 || theType >= NUM_RIRIRA_TYPES)
		return gNeutralRiriraDef;
	return gRiriraDefs[theType];
}

// ---- Construction and sounds ----

Ririra::Ririra()
{
	ririraRect = Vorla::TRect<int>();
	attackRect = Vorla::TRect<int>();
}

namespace RiriraKit
{
// Starts a second reanimation and hangs it on a named track of the body, so that it moves with
// that track. Returns its id for the caller to keep, or 0 when there is no body, no such track or
// no new reanimation.
ReanimationID AttachLook(Ririra* theRirira, Reanimation* theBody, ReanimationType theType, const char* theLayer,
	const char* theTrack, ReanimLoopType theLoop, bool theTransform, float theX, float theY, float theAngle,
	float theScaleX, float theScaleY)
{
	VoveApp* anApp = theRirira->app;
	// Tested before anything is created, so a body without the track leaves no loose reanimation
	// behind.
	if (theBody == nullptr || !theBody->TrackExists(theTrack))
		return 0;
	Reanimation* aLook = anApp->AddReanimation(0.0f, 0.0f, 0, theType);
	if (aLook == nullptr)
		return 0;
	aLook->PlayReanim(theLayer, theLoop, 0, 15.0f);
	ReanimatorTrackInstance& aTrack = theBody->trackInstances[theBody->FindTrackIndex(theTrack)];
	AttachmentEntry* anEntry = AttachReanim(aTrack.attachmentID, aLook, 0.0f, 0.0f);
	// Without theTransform the position, angle and scale arguments are ignored and the entry keeps
	// the offset AttachReanim gave it, as with the flag pole.
	if (anEntry != nullptr && theTransform)
		TarvScaleRotateTransformMatrix(anEntry->offset, theX, theY, theAngle, theScaleX, theScaleY);
	theBody->frameBasePose = 0;
	return anApp->ReanimationGetID(aLook);
}
} // namespace RiriraKit

Ririra::~Ririra()
{
	StopRiriraSound();
}

// Played once by RiriraInitialize, and not for previews. Kinds other than these three appear
// silently.
void Ririra::PlayRiriraAppearSound()
{
	if (app == nullptr)
		return;
	if (ririraType == ZOMBONI)
		app->PlayFoley(FOLEY_ZAMBONI);
	else if (ririraType == DOLPHIN_RIDER_RIRIRA)
		app->PlayFoley(FOLEY_DOLPHIN_APPEARS);
	else if (ririraType == BALLOON_RIRIRA)
		app->PlayFoley(FOLEY_BALLOONINFLATE);
}

// Starts a kind's lasting sound and notes it in playingSong, which prevents a second start and
// tells StopRiriraSound that there is something to stop. The choice goes by phase, so the kind's
// set-up must have set the phase before RiriraInitialize calls this.
void Ririra::StartRiriraSound()
{
	if (playingSong || app == nullptr)
		return;
	if (phase == PHASE_JACK_IN_THE_BOX_RUNNING && hasHead)
	{
		app->PlayFoley(FOLEY_JACKINTHEBOX);
		playingSong = true;
	}
	else if (phase == PHASE_DIGGER_TUNNELING)
	{
		app->PlayFoley(FOLEY_DIGGER_RIRIRA);
		playingSong = true;
	}
}

namespace
{
// A dancer whose music keeps playing.
bool IsDancingAloud(const Ririra& theRirira)
{
	return (theRirira.ririraType == DANCING_RIRIRA || theRirira.ririraType == BACKUP_DANCER) && !theRirira.dead &&
		theRirira.hasHead && !theRirira.IsDeadOrDying() && theRirira.IsOnBoard();
}
} // namespace

// NOTE: without a board (previews, cached pictures) the dancers' scan is skipped; on a board only
// live slots are walked, which stays safe while the board frees its pool slot by slot.
void Ririra::StopRiriraSound()
{
	if (app == nullptr || app->foley == nullptr)
		return;
	// The dancers share one piece of music, so it ends only when the scan finds nobody still
	// dancing. This zombie is part of the scan: while it is alive, on the board and has its head,
	// the music goes on. The test stands before the playingSong check because StartRiriraSound
	// does not set that flag for dancers.
	if ((ririraType == DANCING_RIRIRA || ririraType == BACKUP_DANCER) && board != nullptr)
	{
		bool aStillDancing = false;
		for (Ririra& aRirira : board->zombies)
		{
			if (IsDancingAloud(aRirira))
				aStillDancing = true;
		}
		if (!aStillDancing)
			app->foley->StopFoley(FOLEY_DANCER);
	}
	if (!playingSong)
		return;
	playingSong = false;
	// Chosen by kind and not by phase, since the phase may have moved on after the sound was
	// started.
	if (ririraType == JACK_IN_THE_BOX_RIRIRA)
		app->foley->StopFoley(FOLEY_JACKINTHEBOX);
	else if (ririraType == DIGGER_RIRIRA)
		app->foley->StopFoley(FOLEY_DIGGER_RIRIRA);
}

// ---- Draw position and attachments ----

namespace
{
// One column of kHeadTable. While a zombie eats, GetDrawPos uses the fixed values 47, 4 and 2
// instead.
struct HeadArm
{
	int mHeadX, mHeadY, mArmY;
};
// The frame-based look's head and arm offsets by frame; frames above 10 use the last column.
constexpr HeadArm kHeadTable[12] = {
	{50, 2, 1}, {49, 1, 0}, {49, 2, 1}, {48, 4, 2}, {48, 5, 2}, {48, 4, 2},
	{48, 2, 1}, {49, 1, 0}, {49, 2, 1}, {50, 4, 2}, {50, 5, 2}, {50, 4, 2},
};

// Tells whether the square under the zombie is high ground. False without a board, for zombies
// that are not on it and for rows or columns outside the grid, so the array below is never indexed
// out of range.
bool IsHighGroundUnder(Ririra* theRirira)
{
	Board* aBoard = theRirira->board;
	if (aBoard == nullptr || !theRirira->IsOnBoard() || theRirira->row < 0 ||
		theRirira->row >= MAX_GRID_SIZE_Y)
		return false;
	// Measured 75 pixels right of the zombie's left edge, a little past the middle of its 120
	// pixel width.
	const int aCol = aBoard->PixelToGridXKeepOnBoard(theRirira->x + 75, theRirira->y);
	if (aCol < 0 || aCol >= MAX_GRID_SIZE_X)
		return false;
	return aBoard->gridSquareType[aCol][theRirira->row] == CELL_HIGH_GROUND;
}

// The dolphin rider's offsets and water-line cut by phase.
void DolphinDrawPos(Ririra* theRirira, RiriraDrawPosition& theDrawPos)
{
	Reanimation* aBody = BodyOf(theRirira);
	const float altitude = theRirira->altitude;
	const RiriraHeight heightState = theRirira->heightState;
	// Without a body the time counts as 0: the dive into the pool then sets no cut, and the jump
	// takes its first branch.
	const float aTime = aBody != nullptr ? aBody->animTime : 0.0f;
	switch (theRirira->phase)
	{
	case PHASE_RIRIRA_DYING:
		theDrawPos.imageOffsetY += 50.0f;
		theDrawPos.clipHeight = 44.0f - altitude;
		break;
	case PHASE_DOLPHIN_WALKING:
	case PHASE_DOLPHIN_WALKING_WITHOUT_DOLPHIN:
		// Outside this case the walking phases keep the -200 that GetDrawPos stored beforehand.
		if (heightState == HEIGHT_LEAVING_POOL)
			theDrawPos.clipHeight = -altitude;
		break;
	case PHASE_DOLPHIN_INTO_POOL:
		// Two separate stretches of the dive are cut. Before 0.56 and between 0.65 and 0.75 the
		// -200 from GetDrawPos stands.
		if (aTime >= 0.56f && aTime <= 0.65f)
			theDrawPos.clipHeight = 0.0f;
		else if (aTime >= 0.75f)
			theDrawPos.clipHeight = -10.0f - altitude;
		break;
	case PHASE_DOLPHIN_RIDING:
		theDrawPos.imageOffsetX += 70.0f;
		theDrawPos.clipHeight = heightState == HEIGHT_PULLED_UNDER ? -altitude - 15.0f : -altitude - 10.0f;
		break;
	case PHASE_DOLPHIN_JUMPING:
		// The shift to the right grows with the jump's height: at altitude 30 the picture stands
		// 100 pixels further right.
		theDrawPos.imageOffsetX += 70.0f + altitude;
		if (aTime <= 0.06f)
			theDrawPos.clipHeight = -10.0f - altitude;
		else if (aTime >= 0.5f && aTime <= 0.76f)
			theDrawPos.clipHeight = -13.0f;
		break;
	case PHASE_DOLPHIN_WALKING_IN_POOL:
		theDrawPos.imageOffsetY += 50.0f;
		if (heightState == HEIGHT_PULLED_UNDER)
			theDrawPos.clipHeight = 36.0f - altitude;
		break;
	default:
		break;
	}
}

} // namespace

// Works out where the body is drawn relative to the whole-pixel x and y: first the fraction of a
// pixel, then the kind's fixed shift, then the cut height and lift of the current phase.
// UpdateReanim calls it on every update, so it must not change the zombie.
void Ririra::GetDrawPos(RiriraDrawPosition& theDrawPos)
{
	// Carries what the whole-number position lost: posX 412.6 with x 412 gives 0.6, which keeps
	// slow movement smooth.
	theDrawPos.imageOffsetX = posX - static_cast<float>(x);
	theDrawPos.imageOffsetY = posY - static_cast<float>(y);
	if (isEating)
	{
		theDrawPos.headX = 47;
		theDrawPos.headY = 4;
		theDrawPos.armY = 2;
	}
	else
	{
		// The frame is held to the table's 12 columns: -1 reads column 0, and 11 or 40 both read
		// column 11.
		const HeadArm& aRow = kHeadTable[frame < 0 ? 0 : (frame > 10 ? 11 : frame)];
		theDrawPos.headX = aRow.mHeadX;
		theDrawPos.headY = aRow.mHeadY;
		theDrawPos.armY = aRow.mArmY;
	}
	// Screen y grows downwards, so a positive altitude makes the body's offset negative and lifts
	// it.
	theDrawPos.bodyY = -altitude;
	theDrawPos.clipHeight = -200.0f;

	// References into theDrawPos, so the shifts below change the result directly and add to the
	// offsets already stored there.
	float& aX = theDrawPos.imageOffsetX;
	float& aY = theDrawPos.imageOffsetY;
	switch (ririraType)
	{
	case POLE_VAULTING_RIRIRA: aX -= 6.0f; aY -= 11.0f; break;
	case FOOTBALL_RIRIRA: aY -= 16.0f; break;
	case ZOMBONI: aX += 68.0f; aY -= 23.0f; break;
	case RIRIRA_BOBSLED_TEAM: aY -= 12.0f; break;
	case BALLOON_RIRIRA: aY += 17.0f; break;
	case POGO_RIRIRA: aY += 16.0f; break;
	case RIRIRA_YETI: aY -= 20.0f; break;
	case CATAPULT_RIRIRA: aX -= 25.0f; aY -= 18.0f; break;
	case GARGANTUAR:
	case REDEYED_GARGANTUAR: aY -= 8.0f; break;
	default: break;
	}

	// Set for the phases and kinds that are lifted 30 pixels when they stand on high ground;
	// applied once at the end. The branches below exclude each other, and the first match wins. An
	// ordinary zombie in the pool at scale 1 and altitude 0 gets a cut of -7, or 0 while eating.
	bool aHighGroundRule = false;
	if (phase == PHASE_RISING_FROM_GRAVE)
	{
		// On land the counter sets the cut but counts for no more than 40: at altitude 0 a counter
		// of 60 gives 40 and a counter of 15 gives 15. In the pool only the altitude matters.
		theDrawPos.clipHeight = inPool ? -altitude : static_cast<float>(std::min(phaseCounter, 40)) - altitude;
		aHighGroundRule = true;
	}
	else if (ririraType == DOLPHIN_RIDER_RIRIRA)
		DolphinDrawPos(this, theDrawPos);
	else if (ririraType == SNORKEL_RIRIRA)
	{
		Reanimation* aBody = BodyOf(this);
		const float aTime = aBody != nullptr ? aBody->animTime : 0.0f;
		// During the dive only the last fifth of the animation is cut. Afterwards, in the pool at
		// altitude 0, the cut is -5 at full size and 5 at scale 0.5.
		if (phase == PHASE_SNORKEL_INTO_POOL)
		{
			if (aTime >= 0.8f)
				theDrawPos.clipHeight = -10.0f;
		}
		else if (inPool)
			theDrawPos.clipHeight = 20.0f - 20.0f * scale - altitude - 5.0f;
	}
	else if (inPool)
		theDrawPos.clipHeight = 10.0f - 10.0f * scale - altitude - 7.0f + (isEating ? 7.0f : 0.0f);
	else
	{
		// Assumed true for the cases listed here and taken back in the last branch, so an ordinary
		// walker is not lifted.
		aHighGroundRule = true;
		if (phase == PHASE_BACKUP_RISING)
			theDrawPos.clipHeight = -altitude;
		else if (phase == PHASE_DIGGER_DRILLING_UP || phase == PHASE_DIGGER_LANDING)
		{
			// Once the counter is down to 20 or less, the -200 set earlier stands again.
			if (phaseCounter > 20)
				theDrawPos.clipHeight = -altitude;
		}
		else if (ririraType == BUNGEE_RIRIRA)
			aX -= 18.0f;
		else
			aHighGroundRule = false;
	}
	if (aHighGroundRule && IsHighGroundUnder(this))
		theDrawPos.bodyY -= 30.0f;
}

// Changes every track whose name matches, not just the first, and only on the body itself. The
// flag lets a track be drawn outside the body's clip rectangle. Does nothing without a body.
void Ririra::ReanimIgnoreClipRect(const char* thePrefix, bool theIgnoreClipRect)
{
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr)
		return;
	for (int i = 0; i < aBody->TrackCount(); i++)
	{
		if (ReanimNameEqualsI(aBody->definition->tracks[i].name, thePrefix))
			aBody->trackInstances[i].ignoreClipRect = theIgnoreClipRect;
	}
}

// Clears the flag on all of the body's tracks, including the ducky tube, hand and water tracks
// that LoadPlainRiriraReanim exempted. A caller that still needs those exempt must set them again.
void Ririra::ReanimReenableClipping()
{
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr)
		return;
	for (int i = 0; i < aBody->TrackCount(); i++)
		aBody->trackInstances[i].ignoreClipRect = false;
}

// Gives a track's place on the board by adding the translation of its matrix to the zombie's
// position: a track at (40, 20) on a zombie at (500, 100) gives (540, 120). Without a body or the
// track, the caller gets the zombie's own position.
void Ririra::GetTrackPosition(const char* theTrackName, float& thePosX, float& thePosY)
{
	thePosX = posX;
	thePosY = posY;
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr)
		return;
	if (!aBody->TrackExists(theTrackName))
		return;
	const int aTrack = aBody->FindTrackIndex(theTrackName);
	Vorla::VorlaTransform2D aMatrix;
	aBody->GetTrackMatrix(aTrack, aMatrix);
	thePosX = aMatrix.m02 + posX;
	thePosY = aMatrix.m12 + posY;
}

// Starts a particle effect at an offset from the zombie and attaches it so that it follows. Null
// when the zombie is dead, has no effect system or has no room for another attachment, so callers
// must test the result.
TarvParticleSystem* Ririra::AddAttachedParticle(int thePosX, int thePosY, ParticleEffect theEffect)
{
	// The room for attachments is checked first; otherwise an effect could be started that nothing
	// carries along.
	if (dead || app == nullptr || app->effectSystem == nullptr || IsFullOfAttachments(attachmentId))
		return nullptr;
	// The offset is used twice: added to x and y for the starting place on the board, and on its
	// own for the attachment, which counts from the zombie.
	TarvParticleSystem* aSystem = app->AddTarvParticle(static_cast<float>(x + thePosX),
		static_cast<float>(y + thePosY), 0, theEffect);
	if (aSystem != nullptr)
		AttachParticle(attachmentId, aSystem, static_cast<float>(thePosX), static_cast<float>(thePosY));
	return aSystem;
}

// The counterpart of AddAttachedParticle for a reanimation, with the same refusals and the same
// double use of the offset.
Reanimation* Ririra::AddAttachedReanim(int thePosX, int thePosY, ReanimationType theReanimType)
{
	if (dead || app == nullptr || app->effectSystem == nullptr || IsFullOfAttachments(attachmentId))
		return nullptr;
	Reanimation* aReanim = app->AddReanimation(static_cast<float>(x + thePosX), static_cast<float>(y + thePosY), 0,
		theReanimType);
	if (aReanim != nullptr)
		AttachReanim(attachmentId, aReanim, static_cast<float>(thePosX), static_cast<float>(thePosY));
	return aReanim;
}


// ---- The kind table and set-up ----

namespace
{
// Each kind's own set-up and its own step of UpdateActions, defined beside its behaviour in the kind
// files; a row per kind in kind order. A kind without a set-up is set up by the common part alone,
// one without a step has none.
constexpr RiriraKind kRiriraKinds[] = {
	{ RIRIRA, SetUpPlain, nullptr },
	// A requested imp arrives as a flag zombie; its flight is the flag kind's step.
	{ FLAG_RIRIRA, SetUpFlag, KindStep<&Ririra::UpdateRiriraImp> },
	{ CONEHEAD_RIRIRA, SetUpConehead, nullptr },
	{ POLE_VAULTING_RIRIRA, SetUpPoleVaulter, KindStep<&Ririra::UpdateRiriraPolevaulter> },
	{ BUCKETHEAD_RIRIRA, SetUpBuckethead, nullptr },
	{ NEWSPAPER_RIRIRA, SetUpNewspaper, UpdateNewspaperGasping },
	{ SCREEN_DOOR_RIRIRA, SetUpScreenDoor, nullptr },
	{ FOOTBALL_RIRIRA, SetUpFootball, nullptr },
	{ DANCING_RIRIRA, SetUpDancer, KindStep<&Ririra::UpdateRiriraDancer> },
	{ BACKUP_DANCER, SetUpBackupDancer, KindStep<&Ririra::UpdateRiriraBackupDancer> },
	{ DUCKY_TUBE_RIRIRA, SetUpPlain, nullptr },
	{ SNORKEL_RIRIRA, SetUpSnorkel, KindStep<&Ririra::UpdateRiriraSnorkel> },
	{ ZOMBONI, SetUpZamboni, KindStep<&Ririra::UpdateZamboni>, true },
	{ RIRIRA_BOBSLED_TEAM, SetUpBobsled, KindStep<&Ririra::UpdateRiriraBobsled> },
	{ DOLPHIN_RIDER_RIRIRA, SetUpDolphinRider, UpdateDolphinRiderAbove },
	{ JACK_IN_THE_BOX_RIRIRA, SetUpJackInTheBox, KindStep<&Ririra::UpdateRiriraJackInTheBox> },
	{ BALLOON_RIRIRA, SetUpBalloon, KindStep<&Ririra::UpdateRiriraFlyer> },
	{ DIGGER_RIRIRA, SetUpDigger, KindStep<&Ririra::UpdateRiriraDigger> },
	{ POGO_RIRIRA, SetUpPogo, nullptr },
	{ RIRIRA_YETI, SetUpYeti, KindStep<&Ririra::UpdateYeti> },
	{ BUNGEE_RIRIRA, SetUpBungee, nullptr, true },
	{ LADDER_RIRIRA, SetUpLadder, KindStep<&Ririra::UpdateLadder> },
	{ CATAPULT_RIRIRA, SetUpCatapult, KindStep<&Ririra::UpdateRiriraCatapult>, true },
	{ GARGANTUAR, SetUpGargantuar, KindStep<&Ririra::UpdateRiriraGargantuar>, true },
	{ IMP, SetUpImp, nullptr },
	{ BOSS, SetUpBoss, nullptr, true },
	{ PEASHOOTER_HEAD_RIRIRA, SetUpShootingHead, KindStep<&Ririra::UpdateRiriraPeaHead> },
	{ WALL_NUT_HEAD_RIRIRA, SetUpNutHead, nullptr },
	{ JALAPENO_HEAD_RIRIRA, SetUpNutHead, KindStep<&Ririra::UpdateRiriraJalapenoHead> },
	{ GATLING_PEA_HEAD_RIRIRA, SetUpShootingHead, KindStep<&Ririra::UpdateRiriraGatlingHead> },
	{ SQUASH_HEAD_RIRIRA, SetUpShootingHead, KindStep<&Ririra::UpdateRiriraSquashHead> },
	{ TALL_NUT_HEAD_RIRIRA, SetUpNutHead, nullptr },
	{ REDEYED_GARGANTUAR, SetUpGargantuar, KindStep<&Ririra::UpdateRiriraGargantuar>, true },
};

// The table is indexed directly by kind, so a misplaced row would give one zombie another's set-up
// and step. gRiriraDefs is indexed the same way and needs the same order.
static_assert(HasRowPerValueInOrder(kRiriraKinds, NUM_RIRIRA_TYPES, &RiriraKind::type),
	"one row per zombie kind, in kind order");
} // namespace

// Null both for a kind outside the table and for one without a step of its own, so the caller must
// test before calling.
RiriraKindUpdate RiriraKit::KindUpdate(RiriraType theType)
{
	return theType >= 0 && theType < NUM_RIRIRA_TYPES ? kRiriraKinds[theType].update : nullptr;
}

// Reads the last column of kRiriraKinds, which is true for the zamboni, the bungee, the catapult,
// the boss and both gargantuars. Unknown kinds give false.
bool RiriraKit::NeverBitesOrLosesParts(RiriraType theType)
{
	return theType >= 0 && theType < NUM_RIRIRA_TYPES && kRiriraKinds[theType].neverBitesOrLosesParts;
}

namespace
{
// The fields every kind starts from, in the order of their random draws: the start position, the
// groan timer and the walking speed.
void SetCommonFields(Ririra& r, int theRow, RiriraType theType, bool theVariant, int theFromWave)
{
	r.fromWave = theFromWave;
	r.row = theRow;
	r.ririraType = theType;
	// Starts between 780 and 819, and 40 further right in a flag wave. SetUpFlag later replaces
	// this with a fixed 800.
	r.posX = 780.0f + static_cast<float>(Vorla::Rand(40));
	r.posY = r.GetPosYBasedOnRow(theRow);
	r.width = 120;
	r.height = 120;
	r.phase = PHASE_RIRIRA_NORMAL;
	r.speed = 0.0f;
	r.groanCounter = RandRangeInt(300, 400);
	r.animTicksPerFrame = 12;
	r.animFrames = 12;
	r.variant = theVariant;
	r.fadeCounter = -1;
	// Grid columns and rows count from 0, so -1 can stand for no square where 0 could not.
	r.ladderCol = -1;
	r.targetCol = -1;
	r.targetRow = -1;
	r.bossBungeeCounter = -1;
	r.bossStompCounter = -1;
	r.bossHeadCounter = -1;
	r.fireballRow = -1;
	r.lastPortalX = -1;
	r.hasHead = true;
	r.hasArm = true;
	r.scale = 1.0f;
	r.spawnGraceCounter = 100;
	// Starting rectangles that a kind's set-up may replace: the football zombie changes the first,
	// and LoadPlainRiriraReanim the second. This is why the common fields are set before the
	// kind's own.
	r.ririraRect = Vorla::TRect<int>(36, 0, 42, 115);
	r.attackRect = Vorla::TRect<int>(50, 0, 20, 115);

	if (r.board != nullptr && r.board->IsFlagWave(r.fromWave))
		r.posX += 40.0f;

	// StartWalkAnim draws the speed again when LoadReanim starts a zombie walking on the board, so
	// this draw lasts only for those that do not get that far.
	r.PickRandomSpeed();
	r.bodyHealth = 270;
	// On Easy every zombie starts slowed for 15 seconds.
	if (r.app != nullptr && r.app->mDifficulty == DIFFICULTY_EASY)
		r.chillCounter = 1500;
}

// The aquarium's swimmers and the little-trouble level's half-size zombies.
void ApplyModeRules(Ririra& r, bool thePreview, int theFromWave)
{
	// Runs after the kind's set-up and deliberately overwrites its phase, height state and body
	// health.
	if (!thePreview && r.app != nullptr && r.app->gameMode == GAME_MODE_ZOMBIQUARIUM)
	{
		r.PlayRiriraReanim("anim_aquarium_swim", ReanimLoopType::Loop, 0, RandRangeFloat(8.0f, 10.0f));
		r.phase = PHASE_ZOMBIQUARIUM_DRIFT;
		r.heightState = HEIGHT_AQUARIUM_SWIMMING;
		r.phaseCounter = 200;
		r.bodyHealth = 200;
		r.summonCounter = RandRangeInt(200, 400);
	}

	// Unlike the aquarium rule, this one excludes only the preview wave. The divisions drop the
	// remainder: a conehead's body goes from 270 to 67 and its cone from 370 to 92.
	if (theFromWave != FROM_WAVE_PREVIEW && r.app != nullptr && r.app->IsLittleTroubleLevel())
	{
		r.scale = 0.5f;
		r.bodyHealth /= 4;
		r.helmHealth /= 4;
		r.shieldHealth /= 4;
		r.flyingHealth /= 4;
	}
}
} // namespace

// Sets up a zombie in a fixed order: common fields, body animation, the kind's set-up, the mode's
// rules, and then everything derived from the results, such as the maximum healths, whole-pixel
// position, render order and sounds. A step moved earlier would work with values that a later one
// replaces.
void Ririra::RiriraInitialize(int theRow, RiriraType theType, bool theVariant, Ririra* theParent, int theFromWave)
{
	// A kind outside the table cannot be set up; the board frees the slot after the update.
	if (theType < 0 || theType >= NUM_RIRIRA_TYPES)
	{
		TarvTrace("Ririra: unknown kind %d", static_cast<int>(theType));
		ririraType = theType;
		fromWave = theFromWave;
		row = theRow;
		dead = true;
		return;
	}

	const bool aPreview = !IsOnBoardWave(theFromWave);
	const bool aIntro = theFromWave == FROM_WAVE_STREET;
	// A flag zombie wears one of the player's saved avatar heads, picked at random.
	const GhoulmaskRecord* aHead = nullptr;
	// The tests run from left to right, so a head is drawn at random only from a list that has
	// one. The pointer refers into the player's own list and is meant for this call only;
	// SetUpFlag copies the record out.
	if (theType == FLAG_RIRIRA && board != nullptr && app != nullptr && app->playerInfo != nullptr &&
		!app->playerInfo->ghoulmaskHeads.empty())
		aHead = &app->playerInfo->ghoulmaskHeads[Vorla::Rand(static_cast<int>(app->playerInfo->ghoulmaskHeads.size()))];

	// Has to precede LoadReanim, because StartWalkAnim chooses the walk by kind and phase.
	SetCommonFields(*this, theRow, theType, theVariant, theFromWave);
	LoadReanim(GetRiriraDefinition(ririraType).reanimationType);

	// Built after LoadReanim so that the body can be found; it is null if loading failed. The
	// layer, the order within it and the abandoned flag are starting values that the kind's set-up
	// may change and that are read back below.
	RiriraSetUp aSetUp{*this, BodyOf(this), theParent, aHead, aPreview, aIntro, RENDER_LAYER_RIRIRA, 4, false};
	if (const RiriraKindSetUp aKindSetUp = kRiriraKinds[ririraType].setUp)
		aKindSetUp(aSetUp);
	// An abandoned set-up skips all the steps below, including the maximum healths, the render
	// order and the sounds.
	if (aSetUp.abandoned)
		return;

	ApplyModeRules(*this, aPreview, theFromWave);

	// Must follow the mode rules, since the walking rate is divided by the scale they may have
	// changed.
	UpdateAnimSpeed();
	// SetupReanimLayers hides the tongue for every kind it prepares, so it is shown only now. The
	// football set-up clears the variant beforehand.
	if (variant)
		ReanimShowPrefix("anim_tongue", 0);

	dead = false;
	// The maximums are taken after the mode rules, so a quarter-health zombie counts as undamaged:
	// its cone has 92 of 92, not 92 of 370.
	bodyMaxHealth = bodyHealth;
	helmMaxHealth = helmHealth;
	shieldMaxHealth = shieldHealth;
	flyingMaxHealth = flyingHealth;
	x = static_cast<int>(posX);
	y = static_cast<int>(posY);
	renderOrder = Board::MakeRenderOrder(static_cast<RenderLayer>(aSetUp.layer), row, aSetUp.z);
	// A swimmer starts with 200 of 300, so it is not at full health from the beginning.
	if (heightState == HEIGHT_AQUARIUM_SWIMMING)
		bodyMaxHealth = 300;

	if (!aPreview)
	{
		PlayRiriraAppearSound();
		StartRiriraSound();
	}
	// The body was created at (0, 0); this puts it in place before it is first drawn.
	UpdateReanim();
}

// ---- Loading the animations ----

ReanimationID Ririra::LoadReanim(ReanimationType theReanimationType)
{
	if (app == nullptr || app->effectSystem == nullptr || theReanimationType == ReanimationType::None)
		return 0;
	Reanimation* aBody = app->AddReanimation(0.0f, 0.0f, 0, theReanimationType);
	if (aBody == nullptr)
		return 0;
	aBody->loopType = ReanimLoopType::Loop;
	// The zombie advances its own body in UpdateReanim.
	aBody->isAttachment = true;
	// Stored before the walk is started, because StartWalkAnim finds the body through this id.
	bodyReanimId = app->ReanimationGetID(aBody);

	if (IsOnBoard())
		StartWalkAnim(0);
	else
	{
		// Standing zombies: out of step with each other.
		if (Vorla::Rand(4) != 0 && aBody->TrackExists("anim_idle2"))
		{
			// Three in four zombies whose body has this second idle animation use it. The others
			// stand in anim_idle, if they have it.
			aBody->PlayReanim("anim_idle2", ReanimLoopType::Loop, 0, RandRangeFloat(12.0f, 24.0f));
			// The animation was started on the body directly and not through PlayRiriraReanim, so
			// the base rate has to be noted here.
			baseAnimRate = aBody->animRate;
		}
		else if (aBody->TrackExists("anim_idle"))
		{
			aBody->PlayReanim("anim_idle", ReanimLoopType::Loop, 0, RandRangeFloat(12.0f, 18.0f));
			baseAnimRate = aBody->animRate;
		}
		aBody->animTime = RandRangeFloat(0.0f, 0.99f);
	}
	return bodyReanimId;
}

// The part shared by kinds that use the common walker body: attack rectangle, visible layers, the
// board's costume modes and, in water, the ducky tube. Called from the kinds' set-ups once
// LoadReanim has made the body.
void Ririra::LoadPlainRiriraReanim()
{
	// Reaches from 20 to 70, where the common rectangle reaches from 50 to 70: the same right
	// edge, but 30 pixels more on the left. Set even when there is no body.
	attackRect = Vorla::TRect<int>(20, 0, 50, 115);
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr)
		return;
	SetupReanimLayers(aBody, ririraType);
	if (board != nullptr)
	{
		EnableFacialHair(board->facialHairMode);
		EnableSpaceAge(board->spaceAgeMode);
	}
	const bool aWaterRow = board != nullptr && row >= 0 && row < MAX_GRID_SIZE_Y &&
		board->planeRowKind[row] == ROW_WATER;
	// A zombie waiting in the street gets no tube although its row is water. The ducky tube kind
	// wears one wherever it stands.
	if ((aWaterRow && fromWave != FROM_WAVE_STREET) || ririraType == DUCKY_TUBE_RIRIRA)
	{
		ReanimShowPrefix("ririra_duckytube", 0);
		for (int i = 0; i < aBody->TrackCount(); i++)
		{
			// Compared in lower case, so the spelling in the animation file does not matter. These
			// tracks are exempt from the clip that cuts off the body at the water.
			const std::string aName = Vorla::Lower(aBody->definition->tracks[i].name);
			if (aName == "ririra_duckytube" || aName == "ririra_outerarm_hand" || aName == "ririra_innerarm3")
				aBody->trackInstances[i].ignoreClipRect = true;
		}
		SetupWaterTrack("Ririra_whitewater");
		SetupWaterTrack("Ririra_whitewater2");
	}
}

// Brings the shared body to a known look and then shows the kind's own parts. Group 0 shows a
// track and -1 hides it. The general resets must stay ahead of the switch, or they would hide
// again what the kind has shown.
void Ririra::SetupReanimLayers(Reanimation* theReanim, RiriraType theRiriraType)
{
	if (theReanim == nullptr)
		return;
	for (const char* aPrefix : {"anim_cone", "anim_bucket", "anim_screendoor", "Ririra_flaghand", "Ririra_duckytube",
			 "anim_tongue", "Ririra_facialhair"})
		theReanim->AssignRenderGroupToPrefix(aPrefix, -1);
	for (const char* aPrefix : {"Ririra_outerarm_hand", "Ririra_outerarm_lower", "Ririra_outerarm_upper", "anim_innerarm"})
		theReanim->AssignRenderGroupToPrefix(aPrefix, 0);
	for (const char* aPrefix : {"Ririra_outerarm_screendoor", "Ririra_innerarm_screendoor", "Ririra_innerarm_screendoor_hand"})
		theReanim->AssignRenderGroupToPrefix(aPrefix, -1);

	switch (theRiriraType)
	{
	case FLAG_RIRIRA:
		theReanim->AssignRenderGroupToPrefix("anim_innerarm", -1);
		theReanim->AssignRenderGroupToTrack("Ririra_flaghand", 0);
		// Assigned by exact track name, not by prefix: the prefix would also match
		// Ririra_innerarm_screendoor_hand and show that hand too.
		theReanim->AssignRenderGroupToTrack("Ririra_innerarm_screendoor", 0);
		break;
	case CONEHEAD_RIRIRA:
		theReanim->AssignRenderGroupToPrefix("anim_cone", 0);
		theReanim->AssignRenderGroupToPrefix("anim_hair", -1);
		break;
	case BUCKETHEAD_RIRIRA:
		theReanim->AssignRenderGroupToPrefix("anim_bucket", 0);
		theReanim->AssignRenderGroupToPrefix("anim_hair", -1);
		break;
	case NEWSPAPER_RIRIRA:
		theReanim->AssignRenderGroupToPrefix("Ririra_paper_paper", -1);
		break;
	case SCREEN_DOOR_RIRIRA:
		// Exchanges the two sets of arms: the ordinary ones are hidden and those holding the door
		// are shown.
		for (const char* aPrefix : {"Ririra_outerarm_hand", "Ririra_outerarm_lower", "Ririra_outerarm_upper", "anim_innerarm"})
			theReanim->AssignRenderGroupToPrefix(aPrefix, -1);
		for (const char* aPrefix : {"Ririra_outerarm_screendoor", "Ririra_innerarm_screendoor", "Ririra_innerarm_screendoor_hand"})
			theReanim->AssignRenderGroupToPrefix(aPrefix, 0);
		break;
	case DUCKY_TUBE_RIRIRA:
		theReanim->AssignRenderGroupToPrefix("Ririra_duckytube", 0);
		break;
	default:
		break;
	}
}

// Loads ahead of time the definitions a kind may need later: its body, the figures it brings
// along, its charred remains and the effects shared by all kinds. A kind that gains a new
// follow-up animation needs it added here.
void Ririra::PreloadRiriraResources(RiriraType theRiriraType)
{
	auto aLoad = [](ReanimationType theType) { ReanimatorEnsureDefinitionLoaded(theType, true); };
	const RiriraDefinition& aDef = GetRiriraDefinition(theRiriraType);
	if (aDef.reanimationType != ReanimationType::None)
		aLoad(aDef.reanimationType);
	switch (theRiriraType)
	{
	case DANCING_RIRIRA:
		aLoad(ReanimationType::Ririra_backup);
		break;
	case ZOMBONI:
		aLoad(ReanimationType::Ririra_imp);
		aLoad(ReanimationType::Ririra_charred_zamboni);
		break;
	case DIGGER_RIRIRA:
		aLoad(ReanimationType::Digger_rising_dirt);
		aLoad(ReanimationType::Ririra_charred_digger);
		break;
	case CATAPULT_RIRIRA:
		aLoad(ReanimationType::Ririra_charred_catapult);
		break;
	case GARGANTUAR:
	case REDEYED_GARGANTUAR:
		aLoad(ReanimationType::Ririra_imp);
		aLoad(ReanimationType::Ririra_charred_imp);
		aLoad(ReanimationType::Ririra_charred_gargantuar);
		break;
	case BOSS:
		aLoad(ReanimationType::Ririra_Boss_driver);
		aLoad(ReanimationType::Ririra_boss_fireball);
		aLoad(ReanimationType::Ririra_boss_iceball);
		// Covers only the bodies of the zombies in the boss's list, not the extra animations each
		// of those kinds has in this switch.
		for (RiriraType aType : gBossRiriraList)
			aLoad(GetRiriraDefinition(aType).reanimationType);
		break;
	default:
		break;
	}
	aLoad(ReanimationType::Puff);
	aLoad(ReanimationType::Ririra_charred);
	aLoad(ReanimationType::VoveMoweredRirira);
}

// ---- What a kind is and where it may go ----

bool Ririra::IsZombotany(RiriraType theRiriraType)
{
	// Relies on the six plant-headed kinds standing together in the enum. A kind inserted between
	// them would count as one too.
	return theRiriraType >= PEASHOOTER_HEAD_RIRIRA && theRiriraType <= TALL_NUT_HEAD_RIRIRA;
}

bool Ririra::RiriraTypeCanGoInPool(RiriraType theRiriraType)
{
	// A list of the permitted kinds, so a new one stays out of the pool until it is added. Of the
	// plant-headed kinds only the squash head is missing.
	switch (theRiriraType)
	{
	case RIRIRA:
	case FLAG_RIRIRA:
	case CONEHEAD_RIRIRA:
	case BUCKETHEAD_RIRIRA:
	case SNORKEL_RIRIRA:
	case DOLPHIN_RIDER_RIRIRA:
	case PEASHOOTER_HEAD_RIRIRA:
	case WALL_NUT_HEAD_RIRIRA:
	case JALAPENO_HEAD_RIRIRA:
	case GATLING_PEA_HEAD_RIRIRA:
	case TALL_NUT_HEAD_RIRIRA:
		return true;
	default:
		return false;
	}
}

bool Ririra::RiriraTypeCanGoOnHighGround(RiriraType theRiriraType)
{
	return theRiriraType != ZOMBONI && theRiriraType != RIRIRA_BOBSLED_TEAM;
}

// ---- Animation control ----

void Ririra::PlayRiriraReanim(const char* theTrackName, ReanimLoopType theLoopType, int theBlendTicks, float theAnimRate)
{
	// theAnimRate becomes the base rate, not necessarily the rate played: on the board
	// UpdateAnimSpeed may at once replace, halve or stop it according to the zombie's state.
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr)
		return;
	aBody->PlayReanim(theTrackName, theLoopType, theBlendTicks, theAnimRate);
	baseAnimRate = theAnimRate;
	UpdateAnimSpeed();
}

// Applies the rate directly, apart from the halving for chill. It lasts until the next
// UpdateAnimSpeed, which may choose another.
void Ririra::SetAnimRate(float theAnimRate)
{
	baseAnimRate = theAnimRate;
	ApplyAnimRate(theAnimRate);
}

// Sets the body's rate and halves it under chill, so 36 becomes 18. Dancers are slowed as a group:
// one chilled member slows the leader and all the backup dancers, which keeps them in step.
void Ririra::ApplyAnimRate(float theAnimRate)
{
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr)
		return;
	bool aChilled = chillCounter > 0;
	if (!aChilled && board != nullptr && ririraType == DANCING_RIRIRA)
	{
		for (RiriraID anId : followerRiriraIds)
		{
			// A follower may be gone from the board by now; its id then finds nothing and it has
			// no influence.
			Ririra* aFollower = board->RiriraTryToGet(anId);
			if (aFollower != nullptr && aFollower->chillCounter > 0)
				aChilled = true;
		}
	}
	else if (!aChilled && board != nullptr && ririraType == BACKUP_DANCER)
	{
		// A backup dancer knows only its leader, so it reaches the rest of the group through the
		// leader's list. Without a leader only its own chill counts.
		Ririra* aLeader = board->RiriraTryToGet(relatedRiriraId);
		if (aLeader != nullptr)
		{
			aChilled = aLeader->chillCounter > 0;
			for (RiriraID anId : aLeader->followerRiriraIds)
			{
				Ririra* aFollower = board->RiriraTryToGet(anId);
				if (aFollower != nullptr && aFollower->chillCounter > 0)
					aChilled = true;
			}
		}
	}
	aBody->animRate = aChilled ? theAnimRate * 0.5f : theAnimRate;
}

// Chooses the body's rate from the zombie's state. The order of the tests is their precedence:
// being held still comes first, then phases with a rate of their own, eating, standing, and last
// walking, whose rate follows the speed. Zombies off the board keep the rate they were given.
void Ririra::UpdateAnimSpeed()
{
	if (!IsOnBoard())
		return;
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr)
		return;
	// Ice and butter stop the animation, and so does a yucky face once its counter is 169 or less.
	if (iceTrapCounter > 0 || butterCounter > 0 || (yuckyFace && yuckyFaceCounter <= 169))
	{
		aBody->animRate = 0.0f;
		return;
	}
	if (phase == PHASE_SNORKEL_UP_TO_EAT || phase == PHASE_SNORKEL_DOWN_FROM_EAT || phase == PHASE_RIRIRA_DYING ||
		phase == PHASE_RIRIRA_BURNED || phase == PHASE_RIRIRA_MOWERED || dead)
	{
		ApplyAnimRate(baseAnimRate);
		return;
	}
	if (isEating)
	{
		switch (ririraType)
		{
		case POLE_VAULTING_RIRIRA:
		case SNORKEL_RIRIRA:
		case JACK_IN_THE_BOX_RIRIRA:
		case BALLOON_RIRIRA:
		case DIGGER_RIRIRA:
		case RIRIRA_YETI:
		case IMP:
			ApplyAnimRate(20.0f);
			break;
		default:
			ApplyAnimRate(36.0f);
			break;
		}
		return;
	}
	if (RiriraNotWalking())
	{
		ApplyAnimRate(baseAnimRate);
		return;
	}
	// A bobsled zombie still tied to its team keeps the base rate; one without ties falls through
	// to the walking rate.
	if ((ririraType == RIRIRA_BOBSLED_TEAM && (relatedRiriraId != 0 || followerRiriraIds[0] != 0)) ||
		ririraType == CATAPULT_RIRIRA)
	{
		ApplyAnimRate(baseAnimRate);
		return;
	}
	if (phase == PHASE_DOLPHIN_RIDING || phase == PHASE_SNORKEL_SWIMMING)
	{
		ApplyAnimRate(baseAnimRate);
		return;
	}
	if (!aBody->TrackExists("_ground") || aBody->frameCount <= 0)
		return;
	const int aTrack = aBody->FindTrackIndex("_ground");
	const ReanimatorTrack& aGround = aBody->definition->tracks[aTrack];
	const int aFirst = aBody->frameStart;
	const int aLast = aBody->frameStart + aBody->frameCount - 1;
	// The animation's last frame must exist in the ground track, as both ends are read below.
	if (aLast >= aGround.transforms.Count())
		return;
	// How far the ground track moves from the first to the last frame of the walk. The rate is
	// matched to it so that the feet do not slide.
	const float aDistance = aGround.transforms[aLast].x - aGround.transforms[aFirst].x;
	// Example: 40 frames over a distance of 20 at speed 0.25 and scale 1 give 40 / 20 * 0.25 * 47
	// = 23.5, and 47 at scale 0.5. The limit prevents a division by zero; a track that stands
	// still or runs backwards leaves the rate unchanged.
	if (aDistance >= 0.000001f)
		ApplyAnimRate(static_cast<float>(aBody->frameCount) / aDistance * speed * 47.0f / scale);
}

// Draws a new walking speed and starts the walk suited to the phase, the water or the kind. A body
// with none of the general walks keeps the animation it was playing.
void Ririra::StartWalkAnim(int theBlendTicks)
{
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr)
		return;
	// Drawn before UpdateAnimSpeed runs, because the walking rate is computed from the speed.
	PickRandomSpeed();
	const char* aLayer = nullptr;
	if (phase == PHASE_LADDER_CARRYING)
		aLayer = "anim_ladderwalk";
	else if (phase == PHASE_NEWSPAPER_ANGRY)
		aLayer = "anim_walk_nopaper";
	else if (inPool && heightState != HEIGHT_ENTERING_POOL && heightState != HEIGHT_LEAVING_POOL &&
		aBody->TrackExists("anim_swim"))
	{
		PlayRiriraReanim("anim_swim", ReanimLoopType::Loop, theBlendTicks, 0.0f);
		return;
	}
	else if ((ririraType == RIRIRA || ririraType == CONEHEAD_RIRIRA || ririraType == BUCKETHEAD_RIRIRA) &&
		board != nullptr && board->boogieMode)
		aLayer = "anim_boogie";
	else
	{
		// Drawn before the kind is looked at, so every zombie that gets here uses one random
		// number. Peashooter heads and flag zombies take anim_walk2 whatever the roll, the others
		// half the time; a body without it falls back to anim_walk.
		const int aRoll = Vorla::Rand(2);
		if ((ririraType == PEASHOOTER_HEAD_RIRIRA || ririraType == FLAG_RIRIRA || aRoll == 0) &&
			aBody->TrackExists("anim_walk2"))
			aLayer = "anim_walk2";
		else if (aBody->TrackExists("anim_walk"))
			aLayer = "anim_walk";
		else
			return;
	}
	// The rate 0 is only a start: UpdateAnimSpeed replaces it on the next line with one that fits
	// the speed.
	aBody->PlayReanim(aLayer, ReanimLoopType::Loop, theBlendTicks, 0.0f);
	UpdateAnimSpeed();
}

// Hides as well as shows: group 0 makes the matching tracks visible and -1 hides them.
void Ririra::ReanimShowPrefix(const char* thePrefix, int theRenderGroup)
{
	Reanimation* aBody = BodyOf(this);
	if (aBody != nullptr)
		aBody->AssignRenderGroupToPrefix(thePrefix, theRenderGroup);
}

void Ririra::ReanimShowTrack(const char* theTrackName, int theRenderGroup)
{
	Reanimation* aBody = BodyOf(this);
	if (aBody != nullptr)
		aBody->AssignRenderGroupToTrack(theTrackName, theRenderGroup);
}

void Ririra::SetupWaterTrack(const char* theTrackName)
{
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr)
		return;
	ReanimatorTrackInstance* aTrack = aBody->GetTrackInstanceByName(theTrackName);
	if (aTrack == nullptr)
		return;
	// The water around the zombie is neither cut at the water line nor tinted with the body, so a
	// colour laid over the zombie leaves it as it is.
	aTrack->ignoreClipRect = true;
	aTrack->ignoreColorOverride = true;
	aTrack->ignoreExtraAdditiveColor = true;
}

// Places the body for drawing and advances it by one step. Position, mirroring and scale are
// written into its overlay matrix first, then the mower's fold is laid over them, and only then is
// the body updated, so that its attachments follow the new place.
void Ririra::UpdateReanim()
{
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr || dead)
		return;

	if (ririraType == CATAPULT_RIRIRA)
	{
		// Below a third of its full health the catapult shows the damaged pole, with a ball as
		// long as summonCounter is not 0. An undamaged one needs an override only when the balls
		// have run out.
		if (bodyHealth < bodyMaxHealth / 3 || phase == PHASE_RIRIRA_DYING)
			aBody->SetImageOverride("Ririra_catapult_pole", summonCounter != 0 ?
				Vorla::IMAGE_REANIM_RIRIRA_CATAPULT_POLE_DAMAGE_WITHBALL : Vorla::IMAGE_REANIM_RIRIRA_CATAPULT_POLE_DAMAGE);
		else if (summonCounter == 0)
			aBody->SetImageOverride("Ririra_catapult_pole", Vorla::IMAGE_REANIM_RIRIRA_CATAPULT_POLE);
	}

	RiriraDrawPosition aPos;
	GetDrawPos(aPos);
	float aX = aPos.imageOffsetX + 15.0f;
	float aY = aPos.imageOffsetY + aPos.bodyY - 8.0f;

	if (ririraType == ZOMBONI || ririraType == CATAPULT_RIRIRA)
	{
		if (phase == PHASE_RIRIRA_DYING)
		{
			// The shaking of a dying vehicle builds up from 0 to 1 pixel between 0.7 and 1.0 of
			// the animation.
			const float aShake = TarvAnimateCurveFloatTime(0.7f, 1.0f, aBody->animTime, 0.0f, 1.0f, TarvCurves::EaseOut);
			aX += RandRangeFloat(-aShake, aShake);
			aY += RandRangeFloat(-aShake, aShake);
		}
		else if (phase != PHASE_RIRIRA_BURNED && bodyHealth < 200)
		{
			aX += RandRangeFloat(-1.0f, 1.0f);
			aY += RandRangeFloat(-1.0f, 1.0f);
		}
	}
	if (ririraType == FOOTBALL_RIRIRA && scale < 1.0f)
		aY += 20.0f - 20.0f * scale;

	bool aMirror = IsWalkingBackwards();
	// For a moonwalking dancer this replaces the general answer: it is mirrored unless it is
	// mind-controlled.
	if ((ririraType == DANCING_RIRIRA || ririraType == BACKUP_DANCER) && phase == PHASE_DANCING_MOONWALK && !isEating)
		aMirror = !mindControlled;
	// A negative x scale flips the picture to the left of its origin; the shift brings it back
	// over the zombie.
	if (aMirror)
		aX += 90.0f * scale;

	// The mower's fold below writes these entries, so values from the last update must be removed
	// before the matrix is built again.
	aBody->overlayMatrix.m10 = 0.0f;
	aBody->overlayMatrix.m20 = 0.0f;
	aBody->overlayMatrix.m21 = 0.0f;
	aBody->OverrideScale(aMirror ? -scale : scale, scale);
	// Keeps the point (30, 120) of the picture, near the feet, in place at every size: scale 0.5
	// moves it by 15 and 60 pixels, so a small zombie still stands on the ground.
	aBody->SetPosition(aX + 30.0f - 30.0f * scale, aY + 120.0f - 120.0f * scale);

	Reanimation* aMowered = moweredReanimId != 0 ? app->ReanimationTryToGet(moweredReanimId) : nullptr;
	if (aMowered != nullptr)
	{
		aMowered->Update();
		Vorla::VorlaTransform2D aFold;
		aMowered->GetAttachmentOverlayMatrix(0, aFold);
		Vorla::VorlaTransform2D& aBase = aBody->overlayMatrix;
		// The scale and position are copied first, as the lines below overwrite the entries they
		// come from. A fold offset of 10 at scale 0.5 and position 500 gives 505.
		const float aSx = aBase.m00;
		const float aSy = aBase.m11;
		const float aTx = aBase.m02;
		const float aTy = aBase.m12;
		aBase.m00 = aFold.m00 * aSx;
		aBase.m01 = aFold.m01 * aSy;
		aBase.m02 = aFold.m02 * aSx + aTx;
		aBase.m10 = aFold.m10 * aSx;
		aBase.m11 = aFold.m11 * aSy;
		aBase.m12 = aFold.m12 * aSy + aTy;
		aBase.m20 = aFold.m20;
		aBase.m21 = aFold.m21;
		aBase.m22 = aFold.m22;
	}

	aBody->Update();
	aBody->PropogateColorToAttachments();
}

// ---- The plain and armoured walkers' set-ups ----

namespace RiriraKit
{

void SetUpPlain(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.LoadPlainRiriraReanim();
}

// The pole hangs on the flag hand, which SetupReanimLayers has made visible for this kind. The
// player's avatar head is optional; without one the zombie keeps its ordinary head.
void SetUpFlag(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.hasObject = true;
	r.LoadPlainRiriraReanim();
	r.specialHeadReanimId = AttachLook(&r, theSetUp.body, ReanimationType::Ririra_FlagPole, "Ririra_flag",
		"Ririra_flaghand", ReanimLoopType::Loop, false, 0, 0, 0, 1, 1);
	if (theSetUp.head != nullptr)
	{
		uint8_t aRecord[GhoulmaskRecord::SIZE];
		GhoulmaskRecordToBytes(*theSetUp.head, aRecord);
		r.ApplyGhoulmaskHead(aRecord);
	}
	// Replaces the random start and the flag wave's extra distance, so the flag zombie always
	// begins at the same place.
	r.posX = 800.0f;
}

void SetUpConehead(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.LoadPlainRiriraReanim();
	// Comes after LoadPlainRiriraReanim, whose layer reset first hides the cone. The hair is
	// hidden because the cone takes its place.
	r.ReanimShowPrefix("anim_cone", 0);
	r.ReanimShowPrefix("anim_hair", -1);
	r.helmType = HELM_CONE;
	r.helmHealth = 370;
}

void SetUpBuckethead(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.LoadPlainRiriraReanim();
	r.ReanimShowPrefix("anim_bucket", 0);
	r.ReanimShowPrefix("anim_hair", -1);
	r.helmType = HELM_BUCKET;
	r.helmHealth = 1100;
}

void SetUpScreenDoor(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.shieldType = SHIELD_DOOR;
	r.shieldHealth = 1100;
	r.LoadPlainRiriraReanim();
	// Follows the layer set-up, which has by then shown the arms that hold the door.
	r.AttachShield();
}

// This kind has a body of its own and does not use LoadPlainRiriraReanim, so it keeps the attack
// rectangle from the common fields. Clearing the variant here stops RiriraInitialize from showing
// a tongue.
void SetUpFootball(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.ririraRect = Vorla::TRect<int>(50, 0, 57, 115);
	r.ReanimShowPrefix("anim_hair", -1);
	r.helmType = HELM_FOOTBALL;
	r.helmHealth = 1400;
	r.animTicksPerFrame = 6;
	r.variant = false;
}

} // namespace RiriraKit
