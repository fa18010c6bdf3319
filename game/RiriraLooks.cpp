// The hidden looks of plain zombies (facial hair, space-age glasses, the dancing walk) and the
// avatar head a flag zombie wears. Both live only in the zombie's animations: track render
// groups, image overrides and the head animation attached to the body's head track.
#include "effects/Attachment.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "framework/ByteCursor.h"
#include "game/Board.h"
#include "game/Ghoulmask.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/RiriraKit.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"

#include <cstdio>

using namespace RiriraKit;

namespace
{
// Changes a zombie's appearance through its animations, leaving its type and phase alone. The
// switchable looks first rule out zombies that must not change, then set an image override or
// render group on the body, or restart the walk. The avatar head goes from a saved record to
// bytes, then to 32-bit words, and a table says which words choose each part's track and colour on
// a second animation attached to the body. The body's anim_head1 override is shared by the glasses
// and the avatar head, so the later call decides it.
bool IsPreview(const Ririra* theRirira)
{
	return theRirira->fromWave == FROM_WAVE_PREVIEW;
}

// One part of the avatar head: where its item and colour sit in the record (word index), how
// many items it has, its track prefix and its page in the creator.
struct GhoulmaskRuntimePart
{
	// Both word indexes must stay below GhoulmaskRecord::NUM_FIELDS, as they index the decoded
	// array unchecked.
	int mItemWord;
	int mColorWord;
	// Exclusive upper bound: a stored item outside 0..mItems-1 means the part is not shown.
	int mItems;
	const char* mPrefix;
	GhoulmaskPage mPage;
};

constexpr GhoulmaskRuntimePart aRuntimeParts[] = {
	{ 14, 15, 14, "hats_", GHOULMASK_PAGE_HATS },
	{ 10, 11, 16, "hair_", GHOULMASK_PAGE_HAIR },
	{ 4, 5, 14, "tidBits_", GHOULMASK_PAGE_TIDBITS },
	{ 12, 13, 16, "eyeWear_", GHOULMASK_PAGE_EYEWEAR },
	{ 6, 7, 15, "accessories_", GHOULMASK_PAGE_ACCESSORY },
	{ 8, 9, 25, "facialHair_", GHOULMASK_PAGE_FACIAL_HAIR },
};

// The head animation's track number of a stored item.
int TrackNumber(GhoulmaskPage thePage, int theItem)
{
	// The division is 0 up to item 16 and 1 for 17 to 24, so 16 and 17 share track 16 and the last
	// item, 24, uses track 23.
	if (thePage == GHOULMASK_PAGE_FACIAL_HAIR)
		return theItem - theItem / 17;
	if (thePage != GHOULMASK_PAGE_ACCESSORY)
		return theItem;
	// Accessory tracks are numbered in another order than the stored items. Items 0 to 4 and 13
	// keep their number through the default, and the fifteen items still map one to one onto
	// tracks 0 to 14.
	switch (theItem)
	{
	case 5: return 14;
	case 6: return 5;
	case 7: return 6;
	case 8: return 12;
	case 9: return 7;
	case 10: return 9;
	case 11: return 10;
	case 12: return 11;
	case 14: return 8;
	default: return theItem;
	}
}

// The head animation of the zombie, made and attached to the body's head track when it has none.
Reanimation* GhoulmaskHead(Ririra* theRirira, Reanimation* theBody)
{
	// Reusing the living head keeps a repeated call from attaching a second one.
	if (Reanimation* aHead = ReanimOf(theRirira, theRirira->ghoulmaskHeadReanimId))
		return aHead;
	if (!theBody->TrackExists("anim_head1"))
		return nullptr;
	Reanimation* aHead = theRirira->app->AddReanimation(0.0f, 0.0f, 0, ReanimationType::ghoulmask_ririra_head);
	if (aHead == nullptr)
		return nullptr;
	aHead->PlayReanim("anim_head_idle", ReanimLoopType::Loop, 0, 15.0f);
	theRirira->ghoulmaskHeadReanimId = theRirira->app->ReanimationGetID(aHead);
	ReanimatorTrackInstance& aTrack = theBody->trackInstances[theBody->FindTrackIndex("anim_head1")];
	if (AttachmentEntry* anEntry = AttachReanim(aTrack.attachmentID, aHead, 0.0f, 0.0f))
		TarvScaleRotateTransformMatrix(anEntry->offset, -20.0f, -1.0f, 0.2f, 1.0f, 1.0f);
	return aHead;
}

void ShowGhoulmaskPart(Reanimation* theHead, const GhoulmaskRuntimePart& thePart, int theItem, int theColor)
{
	char aName[64];
	// The number is padded to two digits to match the track names: hat 3 gives "hats_03",
	// accessory 5 gives "accessories_14".
	std::snprintf(aName, sizeof(aName), "%s%02d", thePart.mPrefix, TrackNumber(thePart.mPage, theItem));
	const GhoulmaskLayout* aLayout = GetPartLayout(thePart.mPage, theItem);
	const int aLayer = aLayout != nullptr ? aLayout->layer : 0;
	if (!theHead->TrackExists(aName))
		return;
	ReanimatorTrackInstance& aTrack = theHead->trackInstances[theHead->FindTrackIndex(aName)];
	aTrack.renderGroup = aLayer;
	aTrack.trackColor = GetGhoulmaskColor(theColor);
	char aLine[72];
	std::snprintf(aLine, sizeof(aLine), "%s_line", aName);
	// The optional line track goes one render group above its part and is not tinted with the
	// part's colour.
	if (theHead->TrackExists(aLine))
		theHead->trackInstances[theHead->FindTrackIndex(aLine)].renderGroup = aLayer + 1;
}
} // namespace

void Ririra::EnableFacialHair(bool theEnableFacialHair)
{
	Reanimation* aBody = ReanimOf(this, bodyReanimId);
	if (IsPreview(this) || !hasHead || IsZombotany(ririraType) || aBody == nullptr ||
		!aBody->TrackExists("Ririra_facialhair"))
		return;
	if (!theEnableFacialHair)
	{
		ReanimShowPrefix("Ririra_facialhair", RENDER_GROUP_HIDDEN);
		return;
	}
	ReanimShowPrefix("Ririra_facialhair", RENDER_GROUP_NORMAL);
	const int aLook = RandRangeInt(1, 3);
	// Look 1 leaves this null, the same value EnableSpaceAge passes to take its glasses off.
	Vorla::Image* anImage = nullptr;
	if (aLook == 2)
		anImage = Vorla::IMAGE_REANIM_RIRIRA_FACIALHAIR2;
	else if (aLook == 3)
		anImage = Vorla::IMAGE_REANIM_RIRIRA_FACIALHAIR3;
	aBody->SetImageOverride("Ririra_facialhair", anImage);
}

void Ririra::EnableSpaceAge(bool theEnableSpaceAge)
{
	Reanimation* aBody = ReanimOf(this, bodyReanimId);
	if (IsPreview(this) || IsZombotany(ririraType) || aBody == nullptr ||
		aBody->reanimationType != ReanimationType::Ririra)
		return;
	if (!theEnableSpaceAge)
	{
		aBody->SetImageOverride("anim_head1", nullptr);
		return;
	}
	Vorla::Image* const kGlasses[4] = { Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES1,
		Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES2, Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES3,
		Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES4 };
	// The low two bits of the id are always 0 to 3, so the index stays in the array and a zombie
	// keeps the same glasses while its id lasts. Id 6 gives index 2, the third pair; without a
	// board the id is 0, the first pair.
	const RiriraID anId = board != nullptr ? board->RiriraGetID(this) : 0;
	aBody->SetImageOverride("anim_head1", kGlasses[anId & 3]);
}

void Ririra::EnableBoogie()
{
	if (fromWave == FROM_WAVE_STREET || fromWave == FROM_WAVE_PREVIEW || isEating || iceTrapCounter > 0 || butterCounter > 0 || dead)
		return;
	// In these phases the function returns before StartWalkAnim, so the animation now playing is
	// left to run.
	switch (phase)
	{
	case PHASE_RIRIRA_DYING:
	case PHASE_RIRIRA_BURNED:
	case PHASE_RIRIRA_MOWERED:
	case PHASE_JACK_IN_THE_BOX_POPPING:
	case PHASE_NEWSPAPER_GASPING:
	case PHASE_DIGGER_DRILLING_UP:
	case PHASE_DIGGER_STALLED:
	case PHASE_DIGGER_LANDING:
	case PHASE_DIGGER_DIZZY:
	case PHASE_DANCING_POINTING_FIRST:
	case PHASE_DANCING_POINTING:
	case PHASE_DANCING_WAITING:
	case PHASE_DANCING_ARMRAISE_1:
	case PHASE_DANCING_ARMRAISE_2:
	case PHASE_DANCING_ARMRAISE_3:
	case PHASE_BACKUP_RISING:
	case PHASE_CATAPULT_SHOOTING:
	case PHASE_CATAPULT_RELOADING:
	case PHASE_GARGANTUAR_THROWING:
	case PHASE_GARGANTUAR_SMASHING:
	case PHASE_IMP_FLYING:
	case PHASE_IMP_LANDING:
	case PHASE_LADDER_PLACING:
		return;
	default:
		break;
	}
	if (heightState == HEIGHT_ENTERING_CHIMNEY || heightState == HEIGHT_CARRIED_BY_BUNGEE ||
		heightState == HEIGHT_AQUARIUM_SWIMMING)
		return;
	// Only these three types go on to the walk; every other kind keeps its own movement.
	if (ririraType != RIRIRA && ririraType != CONEHEAD_RIRIRA && ririraType != BUCKETHEAD_RIRIRA)
		return;
	StartWalkAnim(0);
}

void Ririra::ApplyGhoulmaskHead(const unsigned char* theRecord)
{
	Reanimation* aBody = ReanimOf(this, bodyReanimId);
	if (aBody == nullptr || theRecord == nullptr)
		return;
	// Only null is checked, so theRecord must point to at least GhoulmaskRecord::SIZE readable
	// bytes.
	int32_t aWords[GhoulmaskRecord::NUM_FIELDS] = {};
	Vorla::ByteCursor aCursor(theRecord, GhoulmaskRecord::SIZE);
	for (int32_t& aWord : aWords)
		aCursor.I32(&aWord);

	// The body's own head gives way; its blank head track draws last, over shield and arms.
	aBody->SetImageOverride("anim_head1", Vorla::IMAGE_BLANK);
	aBody->AssignRenderGroupToTrack("anim_head1", 3);
	aBody->AssignRenderGroupToPrefix("anim_head2", RENDER_GROUP_HIDDEN);
	aBody->AssignRenderGroupToPrefix("anim_hair", RENDER_GROUP_HIDDEN);
	aBody->frameBasePose = 0;

	Reanimation* aHead = GhoulmaskHead(this, aBody);
	if (aHead == nullptr)
		return;
	aHead->AssignRenderGroupToTrack("anim_hair", RENDER_GROUP_HIDDEN);
	// The head may be reused from an earlier call, so every part is hidden first; otherwise items
	// of the previous record would stay visible beside the new ones.
	for (const char* aPrefix : { "hats_", "hair_", "facialHair_", "accessories_", "eyeWear_", "tidBits_" })
		aHead->AssignRenderGroupToPrefix(aPrefix, RENDER_GROUP_HIDDEN);
	for (const GhoulmaskRuntimePart& aPart : aRuntimeParts)
	{
		const int anItem = aWords[aPart.mItemWord];
		// With 14 hats, items 0 to 13 are shown, while -1 or 14 leaves the hat tracks hidden.
		if (anItem < 0 || anItem >= aPart.mItems)
			continue;
		ShowGhoulmaskPart(aHead, aPart, anItem, aWords[aPart.mColorWord]);
	}
}

void Ririra::SetupGhoulmaskFlagReanim(int theIndex)
{
	if (app == nullptr || app->playerInfo == nullptr)
		return;
	std::vector<GhoulmaskRecord>& aHeads = app->playerInfo->ghoulmaskHeads;
	if (theIndex < 0 || theIndex >= static_cast<int>(aHeads.size()))
		return;
	// A local buffer is enough, because ApplyGhoulmaskHead decodes the bytes into its own words
	// and keeps no pointer to them.
	uint8_t aRecord[GhoulmaskRecord::SIZE];
	GhoulmaskRecordToBytes(aHeads[theIndex], aRecord);
	ApplyGhoulmaskHead(aRecord);
}
