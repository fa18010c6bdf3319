// Revid Zuzo's talk: his animation states, the lines he says with their markup, voice and
// handed items, his blink and mouth pictures, the drawing of his speech bubble and the money
// texts of his lines. The screens that show him call UpdateCrazyZuzo and DrawCrazyZuzo; he is
// an owned reanimation, so the effect system neither updates nor draws him on its own.
#include "game/VoveApp.h"

#include "effects/Attachment.h"
#include "effects/Reanimator.h"
#include "effects/TarvDebug.h"
#include "effects/TarvFoley.h"
#include "effects/TarvStringFile.h"
#include "effects/TarvCommon.h"
#include "framework/Graphics.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/StoreScreen.h"

#include <cstdio>

namespace
{

// The hand and head tracks are tested with TrackExists before use, so an animation without them
// gets no held item and no blink attachment.
constexpr const char* kHandTrack = "Zuzo_handinghand";
constexpr const char* kHeadTrack = "Zuzo_head";
constexpr const char* kEyeTrack = "Zuzo_eye";
constexpr const char* kMouthTrack = "Zuzo_mouths";
// One text size serves all three bubble placements; only the top left corner differs between them.
constexpr int kTextBoxWidth = 233;
constexpr int kTextBoxHeight = 144;

// The closing brace is part of the tag, so looking for "{SCREAM}" does not match a line that holds
// "{SCREAM2}".
bool Has(const std::string& theText, const char* theTag)
{
	return theText.find(theTag) != std::string::npos;
}

// Removes every occurrence of the tag; true when there was one.
bool RemoveTag(std::string& theText, const char* theTag)
{
	const std::string aTag = theTag;
	bool aFound = false;
	// The search resumes at the same position after an erase, because the following text has moved
	// there: in "a{X}{X}b" both tags are removed at position 1. The tag must not be empty, or it
	// would be found forever.
	for (size_t aPos = theText.find(aTag); aPos != std::string::npos; aPos = theText.find(aTag, aPos))
	{
		theText.erase(aPos, aTag.size());
		aFound = true;
	}
	return aFound;
}

// Characters outside braces, counted as UTF-8 characters: a "{" opens a tag that hides
// everything up to its "}", a "}" outside a tag counts for nothing, and a byte that is not
// the continuation of a character counts as one.
int VisibleLength(const std::string& theText)
{
	// "Hi{SHAKE}!" counts 3. A "{" that is never closed hides the rest of the line.
	int aCount = 0;
	bool anInTag = false;
	for (const char aByte : theText)
	{
		if (anInTag)
		{
			anInTag = aByte != '}';
			continue;
		}
		if (aByte == '{')
			anInTag = true;
		else if (aByte != '}' && !Vorla::IsContinuationByte(aByte))
			aCount++;
	}
	return aCount;
}

// An item he holds out: what plays, where it sits on his hand, its scale and his voice.
struct HandedItem
{
	const char* tag;
	ReanimationType type;
	const char* layer;
	ReanimLoopType loop;
	float rate;
	// Set for items that must not animate: HandItem zeroes their rate after starting them,
	// whatever the rate field says.
	bool standStill;
	float x;
	float y;
	float scale;
	// Swaps the "bag" picture for the money bag, so that this item can reuse the fertilizer's
	// reanimation.
	bool moneyBag;
	FoleyType voice;
};

// ChooseTalk takes the first entry whose tag is in the line, so a line hands out at most one item.
constexpr HandedItem kHandedItems[] = {
	{ "{SHOW_WALLNUT}", ReanimationType::Wallnut, "anim_idle", ReanimLoopType::Loop, 0.0f, false, 100, 393, 1.2f, false,
		FOLEY_CRAZYZUZOSCREAM2 },
	{ "{SHOW_HAMMER}", ReanimationType::Hammer, "anim_whack_ririra", ReanimLoopType::OnceAndHold, 24.0f, false, 62, 445,
		1.5f, false, FOLEY_CRAZYZUZOLONG },
	{ "{SHOW_FERTILIZER}", ReanimationType::ZenGarden_fertilizer, "bag", ReanimLoopType::OnceAndHold, 24.0f, true, 102,
		412, 1.0f, false, FOLEY_CRAZYZUZOLONG },
	{ "{SHOW_TREE_FOOD}", ReanimationType::TreeFood, "bag", ReanimLoopType::OnceAndHold, 24.0f, true, 102, 412, 1.0f,
		false, FOLEY_CRAZYZUZOLONG },
	{ "{SHOW_MONEYBAG}", ReanimationType::ZenGarden_fertilizer, "bag", ReanimLoopType::OnceAndHold, 24.0f, true, 90,
		405, 1.0f, true, FOLEY_CRAZYZUZOLONG },
};

// A talk rule without an item: its tag, animation and voice.
struct TalkRule
{
	const char* tag;
	const char* anim;
	FoleyType voice;
};

// These rules are tried before the items and the first match wins: a line with both "{SHAKE}" and
// "{SHOW_HAMMER}" plays anim_crazy and hands nothing.
constexpr TalkRule kTalkRules[] = {
	{ "{SHAKE}", "anim_crazy", FOLEY_CRAZYZUZOCRAZY },
	{ "{SCREAM}", "anim_smalltalk", FOLEY_CRAZYZUZOSCREAM },
	{ "{SCREAM2}", "anim_mediumtalk", FOLEY_CRAZYZUZOSCREAM2 },
};

// The speech bubble and the text box beside it, by where he stands.
struct BubblePlace
{
	Vorla::Image* bubble;
	int bubbleX;
	int bubbleY;
	int textX;
	int textY;
};

// Attaches an item to his hand at its offset and scale, then updates him once so the item
// starts where his hand is.
void HandItem(VoveApp& theApp, Reanimation& theZuzo, const HandedItem& theItem)
{
	// Created at the origin, since its place comes from the attachment offset on the hand track.
	Reanimation* anItem = theApp.AddReanimation(0, 0, 0, theItem.type);
	if (anItem != nullptr)
	{
		anItem->PlayReanim(theItem.layer, theItem.loop, 0, theItem.rate);
		if (theItem.standStill)
			anItem->animRate = 0.0f;
		if (theItem.moneyBag)
			anItem->SetImageOverride("bag", Vorla::IMAGE_MONEYBAG);
		if (theZuzo.TrackExists(kHandTrack))
		{
			const int aTrack = theZuzo.FindTrackIndex(kHandTrack);
			AttachmentEntry* anEntry =
				AttachReanim(theZuzo.trackInstances[aTrack].attachmentID, anItem, theItem.x, theItem.y);
			if (anEntry != nullptr)
			{
				// Only the two diagonal entries of the offset matrix are set, which scales width
				// and height alike and leaves the position given to AttachReanim as it is.
				anEntry->offset.m00 = theItem.scale;
				anEntry->offset.m11 = theItem.scale;
			}
		}
	}
	TarvTrace("Handed");
	theZuzo.Update();
}

// Picks the animation, voice and held item of a line (steps taken unless a silent line
// continues a running talk).
void ChooseTalk(VoveApp& theApp, Reanimation& theZuzo, const std::string& theMessage, bool theHanding,
	bool theNoSound, int theVisibleLength)
{
	// "{NO_SOUND}" mutes just the voice; the animation and phase are chosen as usual.
	auto aVoice = [&](FoleyType theVoice) {
		if (!theNoSound)
			theApp.PlayFoley(theVoice);
	};
	CrazyZuzoPhase& crazyZuzoPhase = theApp.crazyZuzoPhase;
	// "{HANDING}" comes before the other rules and creates no item, so what he already holds stays
	// in his hand. Here "{SCREAM}" picks only the voice, not the animation.
	if (theHanding)
	{
		// Although this loops, UpdateCrazyZuzo replaces it with the idle handing pose once a pass
		// has ended.
		theZuzo.PlayReanim("anim_talk_handing", ReanimLoopType::Loop, 50, 12.0f);
		if (Has(theMessage, "{SHORT_SOUND}"))
			aVoice(FOLEY_CRAZYZUZOSHORT);
		else if (Has(theMessage, "{SCREAM}"))
			aVoice(FOLEY_CRAZYZUZOSCREAM);
		else
			aVoice(FOLEY_CRAZYZUZOLONG);
		crazyZuzoPhase = ZUZO_PHASE_TALK_HANDING;
		return;
	}
	for (const TalkRule& aRule : kTalkRules)
	{
		if (!Has(theMessage, aRule.tag))
			continue;
		theZuzo.PlayReanim(aRule.anim, ReanimLoopType::OnceAndHold, 50, 12.0f);
		aVoice(aRule.voice);
		crazyZuzoPhase = ZUZO_PHASE_TALK;
		return;
	}
	for (const HandedItem& anItem : kHandedItems)
	{
		if (!Has(theMessage, anItem.tag))
			continue;
		theZuzo.PlayReanim("anim_talk_handing", ReanimLoopType::Loop, 50, 12.0f);
		HandItem(theApp, theZuzo, anItem);
		aVoice(anItem.voice);
		crazyZuzoPhase = ZUZO_PHASE_TALK_HANDING;
		return;
	}
	// Without a special tag the visible length decides: up to 22 characters is a short talk, 23 to
	// 51 a medium one, 52 or more the longest. Tags do not count towards it.
	if (theVisibleLength < 23)
	{
		theZuzo.PlayReanim("anim_smalltalk", ReanimLoopType::OnceAndHold, 50, 12.0f);
		aVoice(FOLEY_CRAZYZUZOSHORT);
	}
	else if (theVisibleLength > 51)
	{
		theZuzo.PlayReanim("anim_blahblah", ReanimLoopType::OnceAndHold, 50, 12.0f);
		aVoice(FOLEY_CRAZYZUZOEXTRALONG);
	}
	else
	{
		theZuzo.PlayReanim("anim_mediumtalk", ReanimLoopType::OnceAndHold, 50, 12.0f);
		aVoice(FOLEY_CRAZYZUZOLONG);
	}
	crazyZuzoPhase = ZUZO_PHASE_TALK;
}

// The mouth picture the idle text asks for; no mouth tag keeps the current one.
void UpdateMouth(const std::string& theText, Reanimation& theZuzo)
{
	struct MouthTag
	{
		const char* tag;
		Vorla::Image* const* image;
	};
	const MouthTag kMouths[] = {
		{ "{MOUTH_BIG_SMILE}", &Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH1 },
		{ "{MOUTH_SMALL_SMILE}", &Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH5 },
		{ "{MOUTH_BIG_OH}", &Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH4 },
		{ "{MOUTH_SMALL_OH}", &Vorla::IMAGE_REANIM_CRAZYZUZO_MOUTH6 },
	};
	// The first tag in this order wins. The override lasts until another mouth tag replaces it or
	// a new line, the end of the talk or his leaving clears it.
	for (const MouthTag& aMouth : kMouths)
	{
		if (Has(theText, aMouth.tag))
		{
			theZuzo.SetImageOverride(kMouthTrack, *aMouth.image);
			return;
		}
	}
}

// Counts down to the next blink; a blink is a second reanimation of him showing only its
// blink frames, on his head, while his own eye is hidden.
void UpdateBlink(VoveApp& theApp, Reanimation& theZuzo)
{
	// Counts calls, not time, and only those made in the phases for which UpdateCrazyZuzo calls
	// this.
	theApp.crazyZuzoBlinkCounter--;
	if (theApp.crazyZuzoBlinkCounter > 0)
		return;
	// Drawn before the blink is created, so a failed creation waits a full interval instead of
	// trying again on the next call.
	theApp.crazyZuzoBlinkCounter = RandRangeInt(400, 800);
	Reanimation* aBlink = theApp.AddReanimation(0, 0, 0, ReanimationType::CrazyZuzo);
	if (aBlink == nullptr)
		return;
	aBlink->animRate = 15.0f;
	aBlink->loopType = ReanimLoopType::OnceFullLastFrameAndHold;
	aBlink->SetFramesForLayer("anim_blink");
	if (theZuzo.TrackExists(kHeadTrack))
		aBlink->AttachToAnotherReanimation(&theZuzo, kHeadTrack);
	// The eye stays hidden until UpdateCrazyZuzo sees the blink's pass end, shows the eye again
	// and removes the blink.
	theZuzo.AssignRenderGroupToTrack(kEyeTrack, RENDER_GROUP_HIDDEN);
	theApp.crazyZuzoBlinkReanimId = static_cast<int32_t>(theApp.ReanimationGetID(aBlink));
}

// The bubble, the wrapped line and the "click to continue" under it.
void DrawBubble(VoveApp& theApp, Vorla::Graphics* g)
{
	// The text starts 25 right of and 6 below the bubble's corner in each of the placements: 310 -
	// 285 and 26 - 20 here. Keep both pairs in step when moving a bubble.
	BubblePlace aPlace { Vorla::IMAGE_STORE_SPEECHBUBBLE2, 285, 20, 310, 26 };
	// An open store decides the placement even in upsell mode.
	if (theApp.GetDialog(VOVE_DIALOG_STORE) != nullptr)
		aPlace = { Vorla::IMAGE_STORE_SPEECHBUBBLE, 105, -58, 130, -52 };
	else if (theApp.gameMode == GAME_MODE_UPSELL)
		aPlace = { Vorla::IMAGE_STORE_SPEECHBUBBLE2, 415, 90, 440, 96 };
	if (aPlace.bubble != nullptr)
		g->DrawImage(aPlace.bubble, aPlace.bubbleX, aPlace.bubbleY);

	// A copy, because the tags stripped here must remain in the stored message: the next draw
	// reads them again, and UpdateMouth looks there for its own.
	std::string aText = theApp.crazyZuzoMessageText;
	if (RemoveTag(aText, "{SHAKE}"))
	{
		// Moves the text by at most one pixel on each axis, anew on each draw, which makes it
		// tremble while the bubble stands still.
		aPlace.textX += theApp.crazyZuzoShakeRand.Next() % 2;
		aPlace.textY += theApp.crazyZuzoShakeRand.Next() % 2;
	}
	// RemoveTag must stay on the left of the "or": with the operands swapped, upsell mode would
	// skip the call and leave the tag in the text.
	const bool aNoClick = RemoveTag(aText, "{NO_CLICK}") || theApp.gameMode == GAME_MODE_UPSELL;
	const auto aJustification = static_cast<DrawStringJustification>(theApp.GetInteger("CRAZY_ZUZO_MESSAGE_TEXT_WRAP_ENUM", 5));
	TarvDrawStringWrapped(g, aText, Vorla::TRect<int>(aPlace.textX, aPlace.textY, kTextBoxWidth, kTextBoxHeight),
		Vorla::FONT_ZARUDOZEVI16, Vorla::Color::Black, aJustification);
	// Placed from the bubble's corner rather than the text's, so a shaking line does not shake
	// this hint.
	if (!aNoClick)
		TarvDrawString(g, theApp.GetString("CLICK_TO_CONTINUE", "click to continue"), aPlace.bubbleX + 139,
			aPlace.bubbleY + 140, Vorla::FONT_PICO129, Vorla::Color::Black, DrawStringJustification::Center);
}

} // namespace

// Starts his entrance and keeps him by id rather than by pointer. The other methods look the id up
// each time, so they can tell when the reanimation is gone.
void VoveApp::CrazyZuzoEnter()
{
	Reanimation* aZuzo = AddReanimation(0, 0, 0, ReanimationType::CrazyZuzo);
	if (aZuzo == nullptr)
		return;
	// He is updated and drawn by the screen that shows him.
	aZuzo->isAttachment = true;
	aZuzo->SetBasePoseFromAnim("anim_idle_handing");
	crazyZuzoReanimId = static_cast<int32_t>(ReanimationGetID(aZuzo));
	aZuzo->PlayReanim("anim_enter", ReanimLoopType::OnceAndHold, 0, 24.0f);
	crazyZuzoPhase = ZUZO_PHASE_ENTER;
	crazyZuzoMessageIndex = -1;
	crazyZuzoMessageText.clear();
	crazyZuzoBlinkCounter = RandRangeInt(400, 800);
	// Darkens him to about a quarter brightness (64 of 255) to fit the stormy night intro.
	if (gameScene == APP_SCENE_LEVEL_INTRO && IsStormyNightLevel())
		aZuzo->colorOverride = Vorla::Color(64, 64, 64, 255);
}

// Only starts the exit. He stays alive until UpdateCrazyZuzo sees the leave animation end and
// calls CrazyZuzoDie.
void VoveApp::CrazyZuzoLeave()
{
	Reanimation* aZuzo = ReanimationTryToGet(static_cast<uint32_t>(crazyZuzoReanimId));
	if (aZuzo == nullptr)
		return;
	// The held item is a separate attached reanimation, so it is removed before he walks off.
	if (crazyZuzoPhase == ZUZO_PHASE_TALK_HANDING || crazyZuzoPhase == ZUZO_PHASE_IDLE_HANDING)
		CrazyZuzoDoneHanding();
	aZuzo->PlayReanim("anim_leave", ReanimLoopType::OnceAndHold, 20, 24.0f);
	aZuzo->SetImageOverride(kMouthTrack, nullptr);
	crazyZuzoPhase = ZUZO_PHASE_LEAVE;
	crazyZuzoMessageIndex = -1;
	crazyZuzoMessageText.clear();
	CrazyZuzoStopSound();
}

// Removes him at once, without an exit animation. The state is reset and the voices stopped even
// when he no longer exists.
void VoveApp::CrazyZuzoDie()
{
	Reanimation* aZuzo = ReanimationTryToGet(static_cast<uint32_t>(crazyZuzoReanimId));
	if (aZuzo != nullptr)
		aZuzo->ReanimationDie();
	crazyZuzoReanimId = 0;
	crazyZuzoPhase = ZUZO_PHASE_OFF;
	crazyZuzoBlinkCounter = 0;
	crazyZuzoBlinkReanimId = 0;
	crazyZuzoMessageIndex = -1;
	crazyZuzoMessageText.clear();
	CrazyZuzoStopSound();
}

void VoveApp::CrazyZuzoTalkMessage(const std::string& theMessage)
{
	Reanimation* aZuzo = ReanimationTryToGet(static_cast<uint32_t>(crazyZuzoReanimId));
	if (aZuzo == nullptr)
		return;
	const bool aHanding = Has(theMessage, "{HANDING}");
	// This tests the phase of the previous line, so it must run before ChooseTalk sets the new
	// one. A following "{HANDING}" line keeps the item in his hand.
	if ((crazyZuzoPhase == ZUZO_PHASE_TALK_HANDING || crazyZuzoPhase == ZUZO_PHASE_IDLE_HANDING) && !aHanding)
		CrazyZuzoDoneHanding();
	const bool aNoSound = Has(theMessage, "{NO_SOUND}");
	// A silent line lets the voice of the line before it play on.
	if (!aNoSound)
		CrazyZuzoStopSound();
	const int aVisible = VisibleLength(theMessage);
	// Drops the idle mouth picture so that the talk animation's own mouth shows.
	aZuzo->SetImageOverride(kMouthTrack, nullptr);

	// A silent line during a running talk changes just the text; restarting the animation would
	// make him jump.
	if (!(crazyZuzoPhase == ZUZO_PHASE_TALK && aNoSound))
		ChooseTalk(*this, *aZuzo, theMessage, aHanding, aNoSound, aVisible);
	// Stored with its tags, which UpdateMouth and DrawBubble read later.
	crazyZuzoMessageText = theMessage;
}

void VoveApp::CrazyZuzoTalkIndex(int theMessageIndex)
{
	// Only this method sets a line number. A message passed straight to CrazyZuzoTalkMessage
	// leaves the index alone, so a later advance continues from the last numbered line.
	crazyZuzoMessageIndex = theMessageIndex;
	CrazyZuzoTalkMessage(GetCrazyZuzoText(theMessageIndex));
}

// Says the next numbered line if its text exists: from index 4 it looks for "[CRAZY_ZUZO_5]".
// False means the talk is over, and nothing has changed; ending it is left to the caller.
bool VoveApp::AdvanceCrazyZuzoText()
{
	char aKey[64];
	std::snprintf(aKey, sizeof(aKey), "[CRAZY_ZUZO_%d]", crazyZuzoMessageIndex + 1);
	if (!TarvStringListExists(aKey))
		return false;
	CrazyZuzoTalkIndex(crazyZuzoMessageIndex + 1);
	return true;
}

void VoveApp::CrazyZuzoStopTalking()
{
	Reanimation* aZuzo = ReanimationTryToGet(static_cast<uint32_t>(crazyZuzoReanimId));
	if (aZuzo == nullptr)
		return;
	const char* aPose = "anim_idle";
	CrazyZuzoPhase aPhase = ZUZO_PHASE_IDLE;
	// In upsell mode he keeps both the item and the handing pose when a handing talk stops;
	// elsewhere the item goes and he returns to plain idle.
	if (gameMode == GAME_MODE_UPSELL)
	{
		aPose = "anim_idle_handing";
		aPhase = ZUZO_PHASE_IDLE_HANDING;
	}
	else if (crazyZuzoPhase == ZUZO_PHASE_TALK_HANDING)
		CrazyZuzoDoneHanding();
	aZuzo->SetImageOverride(kMouthTrack, nullptr);
	// Only a talk in progress changes animation here. An entrance, an exit or an idle pose runs on
	// while the text and voice are cleared.
	if (crazyZuzoPhase == ZUZO_PHASE_TALK_HANDING)
	{
		aZuzo->PlayReanim(aPose, ReanimLoopType::Loop, 20, 12.0f);
		crazyZuzoPhase = aPhase;
	}
	else if (crazyZuzoPhase == ZUZO_PHASE_TALK)
	{
		aZuzo->PlayReanim("anim_idle", ReanimLoopType::Loop, 20, 12.0f);
		crazyZuzoPhase = ZUZO_PHASE_IDLE;
	}
	crazyZuzoMessageIndex = -1;
	crazyZuzoMessageText.clear();
	CrazyZuzoStopSound();
}

// Removes what hangs on his hand but leaves the phase alone, so the caller must set the next
// animation and phase itself.
void VoveApp::CrazyZuzoDoneHanding()
{
	Reanimation* aZuzo = ReanimationTryToGet(static_cast<uint32_t>(crazyZuzoReanimId));
	if (aZuzo == nullptr || !aZuzo->TrackExists(kHandTrack))
		return;
	TarvTrace("DoneHanding");
	AttachmentDie(aZuzo->trackInstances[aZuzo->FindTrackIndex(kHandTrack)].attachmentID);
}

void VoveApp::CrazyZuzoStopSound()
{
	if (foley == nullptr)
		return;
	for (FoleyType aVoice :
		{ FOLEY_CRAZYZUZOSHORT, FOLEY_CRAZYZUZOLONG, FOLEY_CRAZYZUZOEXTRALONG, FOLEY_CRAZYZUZOCRAZY })
		foley->StopFoley(aVoice);
}

// One step of his state machine: a finished pass moves entering and talking to idle, a handing
// talk to idle handing, and leaving to his removal. Mouth and blink follow from the resulting
// phase.
void VoveApp::UpdateCrazyZuzo()
{
	Reanimation* aZuzo = ReanimationTryToGet(static_cast<uint32_t>(crazyZuzoReanimId));
	if (aZuzo == nullptr)
		return;
	// Read once before the branches, so they judge the animation that was running and not one
	// started below.
	const bool aPassEnded = aZuzo->loopCount > 0;
	if ((crazyZuzoPhase == ZUZO_PHASE_ENTER || crazyZuzoPhase == ZUZO_PHASE_TALK) && aPassEnded)
	{
		aZuzo->PlayReanim("anim_idle", ReanimLoopType::Loop, 20, 12.0f);
		crazyZuzoPhase = ZUZO_PHASE_IDLE;
	}
	else if (crazyZuzoPhase == ZUZO_PHASE_TALK_HANDING && aPassEnded)
	{
		aZuzo->PlayReanim("anim_idle_handing", ReanimLoopType::Loop, 20, 12.0f);
		crazyZuzoPhase = ZUZO_PHASE_IDLE_HANDING;
	}
	else if (crazyZuzoPhase == ZUZO_PHASE_LEAVE && aPassEnded)
	{
		CrazyZuzoDie();
		// His reanimation has just been ended, so nothing below may touch it.
		return;
	}

	// Mouth tags wait until he is idle, because the talk animations move the mouth themselves.
	if (crazyZuzoPhase == ZUZO_PHASE_IDLE || crazyZuzoPhase == ZUZO_PHASE_IDLE_HANDING)
		UpdateMouth(crazyZuzoMessageText, *aZuzo);
	// This range test relies on the order in which the phases are declared; a phase inserted
	// between these two would blink as well.
	if (crazyZuzoPhase >= ZUZO_PHASE_IDLE && crazyZuzoPhase <= ZUZO_PHASE_IDLE_HANDING)
		UpdateBlink(*this, *aZuzo);

	Reanimation* aBlink = ReanimationTryToGet(static_cast<uint32_t>(crazyZuzoBlinkReanimId));
	if (aBlink != nullptr && aBlink->loopCount > 0)
	{
		aZuzo->AssignRenderGroupToTrack(kEyeTrack, RENDER_GROUP_NORMAL);
		aBlink->ReanimationDie();
		crazyZuzoBlinkReanimId = 0;
	}
	// Runs last, so an animation or blink started above already takes effect in this call.
	aZuzo->Update();
}

void VoveApp::DrawCrazyZuzo(Vorla::Graphics* g)
{
	Reanimation* aZuzo = ReanimationTryToGet(static_cast<uint32_t>(crazyZuzoReanimId));
	if (aZuzo == nullptr)
		return;
	// The bubble is drawn first, so he appears in front of it where they overlap.
	if (!crazyZuzoMessageText.empty())
		DrawBubble(*this, g);
	aZuzo->Draw(g);
}

std::string VoveApp::GetCrazyZuzoText(int theMessageIndex)
{
	char aKey[64];
	std::snprintf(aKey, sizeof(aKey), "[CRAZY_ZUZO_%d]", theMessageIndex);
	std::string aText = TarvStringTranslate(aKey);
	// NOTE: without a current player the placeholders stay; the text drawing drops unknown tags.
	if (playerInfo == nullptr)
		return aText;
	aText = TarvReplaceString(aText, "{PLAYER_NAME}", playerInfo->name);
	aText = TarvReplaceString(aText, "{MONEY}", GetMoneyString(playerInfo->coins));
	// The price is read from the store's seed slot item, so the spoken cost follows the store.
	aText = TarvReplaceString(aText, "{UPGRADE_COST}", GetMoneyString(StoreScreen::GetItemCost(STORE_ITEM_SEED_SLOT)));
	return aText;
}

// Amounts are kept in tens: 250 gives "$2500", 1005 gives "$10,050" and 123456 gives "$1,234,560".
// The comma starts at 10000, and the padding to three digits keeps the zero in "050". Amounts
// above 214748364 do not fit once multiplied.
std::string VoveApp::GetMoneyString(int theAmount)
{
	const int aValue = theAmount * 10;
	char aText[64];
	if (aValue >= 1000000)
		std::snprintf(aText, sizeof(aText), "$%d,%03d,%03d", aValue / 1000000, (aValue % 1000000) / 1000,
			aValue % 1000);
	else if (aValue >= 10000)
		std::snprintf(aText, sizeof(aText), "$%d,%03d", aValue / 1000, aValue % 1000);
	else
		std::snprintf(aText, sizeof(aText), "$%d", aValue);
	return aText;
}
