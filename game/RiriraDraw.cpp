// Drawing a zombie: its body animation coloured by fade, hypnosis, cold, the boss's weakness and
// the hit flash; the shield with its recoil; the sled, the bungee's cord, load and target, the
// dancer's spotlight; ice, butter, the zombies-won clip and the shadow.
#include "game/Ririra.h"
#include "game/RiriraKit.h"

#include "effects/Attachment.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/VoveApp.h"

#include <algorithm>

using namespace RiriraKit;

namespace
{
// A zombie without an app counts as being in the adventure mode, so the mode tests in the drawing
// code need no null check of their own.
int ModeOf(const Ririra* theRirira)
{
	return theRirira->app != nullptr ? theRirira->app->gameMode : GAME_MODE_ADVENTURE;
}

bool InRiririasWonScene(const Ririra* theRirira)
{
	return theRirira->app != nullptr && theRirira->app->gameScene == APP_SCENE_RIRIRAS_WON;
}

// The colouring of the body for one frame.
struct BodyColors
{
	Vorla::Color mColor;
	Vorla::Color mAdditive;
	// When set, the body is drawn once more in additive mode with mAdditive, which brightens it
	// instead of replacing its colour.
	bool mAdditivePass;
};

// A negative counter means no fade is running and gives full opacity. From 10 upwards the result
// is still 255, and below that it falls in steps: a counter of 5 gives 5 * 255 / 10 = 127, and 0
// gives 0.
int FadeAlpha(const Ririra* theRirira)
{
	if (theRirira->fadeCounter >= 0)
		return std::min(255, theRirira->fadeCounter * 255 / 10);
	return 255;
}

// The chain of cases is a ranking, and the first match wins. A burned zombie is black even when
// chilled, and a hypnotised one keeps its purple while cold. The hit flash comes after the chain,
// because it is added to whatever additive colour the chain chose.
BodyColors GetBodyColors(Ririra* theRirira)
{
	const int anAlpha = FadeAlpha(theRirira);
	const bool aCold = theRirira->chillCounter > 0 || theRirira->iceTrapCounter > 0;
	BodyColors aColors{Vorla::Color(255, 255, 255, anAlpha), Vorla::Color(0, 0, 0, anAlpha), false};
	// The same colour goes into both passes, so a tinted body is first darkened by the multiply
	// and then brightened by the additive copy.
	auto aTinted = [&](int r, int g, int b) {
		aColors.mColor = Vorla::Color(r, g, b, anAlpha);
		aColors.mAdditive = Vorla::Color(r, g, b, anAlpha);
		aColors.mAdditivePass = true;
	};
	if (theRirira->phase == PHASE_RIRIRA_BURNED)
		aColors.mColor = Vorla::Color(0, 0, 0, anAlpha);
	else if (theRirira->ririraType == BOSS && !theRirira->IsDeadOrDying() &&
		theRirira->bodyHealth < theRirira->bodyMaxHealth / 10)
	{
		// The board's main counter drives a 40-update beat. Below a tenth of its health the boss
		// pulses between 155 and 255 in grey, or in blue when cold, where red and green stay
		// between 65 and 75.
		const int aBeat = theRirira->board != nullptr ? theRirira->board->mainCounter % 40 : 0;
		const int v = TarvAnimateCurve(0, 39, aBeat, 155, 255, TarvCurves::Bounce);
		const int w = TarvAnimateCurve(0, 39, aBeat, 65, 75, TarvCurves::Bounce);
		aColors.mColor = aCold ? Vorla::Color(w, w, v, anAlpha) : Vorla::Color(v, v, v, anAlpha);
	}
	else if (theRirira->mindControlled)
		aTinted(128, 64, 192);
	else if (aCold)
		aTinted(75, 75, 255);
	else if (theRirira->heightState == HEIGHT_AQUARIUM_SWIMMING && theRirira->bodyHealth <= 99)
		aTinted(100, 150, 25);

	// Members of a sled team skip their own flash here. DrawBobsledReanim puts the leader's flash
	// on the sled instead.
	const bool aLinkedSled = theRirira->ririraType == RIRIRA_BOBSLED_TEAM &&
		(theRirira->relatedRiriraId != 0 || theRirira->followerRiriraIds[0] != 0);
	const int c = theRirira->hitFlashCounter;
	if (c > 0 && !aLinkedSled)
	{
		// The flash adds 10 per remaining count to each channel, so a counter of 8 adds 80. The
		// counter can be negative, as the eating code's test against -500 shows, which is why only
		// values above zero flash.
		aColors.mAdditive = ColorAdd(Vorla::Color(10 * c, 10 * c, 10 * c, 255), aColors.mAdditive);
		aColors.mAdditivePass = true;
	}
	return aColors;
}

// The colours stay on the animation until they are set again. Code that changes them for one part
// has to put them back before drawing the next part.
void ApplyBodyColors(Reanimation* theBody, const BodyColors& theColors)
{
	theBody->colorOverride = theColors.mColor;
	theBody->extraAdditiveColor = theColors.mAdditive;
	theBody->enableExtraAdditiveDraw = theColors.mAdditivePass;
}

// A picture drawn with a colour, and once more additively while the flash counter runs.
void DrawColored(Vorla::Graphics* g, Vorla::Image* theImage, float theX, float theY, const Vorla::Color& theColor,
	int theFlash)
{
	if (theImage == nullptr)
		return;
	g->SetColorizeImages(true);
	g->SetColor(theColor);
	g->DrawImageF(theImage, theX, theY);
	if (theFlash > 0)
	{
		// The additive copy has its own alpha of 255, so it flashes at full strength even when
		// theColor is fading. Draw mode and colorizing are reset afterwards because the caller
		// goes on using the same graphics object.
		g->SetDrawMode(1);
		g->SetColor(Vorla::Color(10 * theFlash, 10 * theFlash, 10 * theFlash, 255));
		g->DrawImageF(theImage, theX, theY);
		g->SetDrawMode(0);
	}
	g->SetColorizeImages(false);
}

Ririra* FindBoss(Board* theBoard)
{
	if (theBoard == nullptr)
		return nullptr;
	for (Ririra& aRirira : theBoard->zombies)
	{
		if (aRirira.ririraType == BOSS && !aRirira.dead)
			return &aRirira;
	}
	return nullptr;
}
} // namespace

void Ririra::Draw(Vorla::Graphics* g)
{
	// A zombie hanging from a bungee is drawn by its carrier in DrawBungeeReanim. Drawing it here
	// as well would show it twice.
	if (heightState == HEIGHT_CARRIED_BY_BUNGEE)
		return;
	RiriraDrawPosition aPos;
	GetDrawPos(aPos);
	// This call may also set a clip rectangle on g, which is one reason for the ClearClipRect at
	// the end.
	if (InRiririasWonScene(this) && !SetupDrawRiriraWon(g))
		return;
	// The ice is drawn in two halves, the back one before the body and the front one after it, so
	// that the zombie stands inside the block.
	if (iceTrapCounter > 0)
		DrawIceTrap(g, aPos, false);
	// In the invisible mode only the preview zombies show a body. Ice, butter and attachments are
	// still drawn for the others.
	if (bodyReanimId != 0 && (ModeOf(this) != GAME_MODE_INVISIGHOUL || fromWave == FROM_WAVE_PREVIEW))
		DrawReanim(g, aPos, 0);
	if (iceTrapCounter > 0)
		DrawIceTrap(g, aPos, true);
	if (butterCounter > 0)
		DrawButter(g, aPos);
	if (attachmentId != 0)
	{
		// Attachments are drawn in the parent's frame, so the shift is made on a copy and g keeps
		// the zombie's own frame.
		Vorla::Graphics aCopy(*g);
		MakeParentGraphicsFrame(&aCopy);
		aCopy.TranslateF(0.0f, aPos.bodyY);
		// A clipHeight of -100 or less means no clipping. Otherwise the lower edge lies 141 - 28 -
		// clipHeight = 113 - clipHeight below the image offset, the same edge DrawReanim uses, so
		// body and attachments are cut off at one height. This rectangle is built from x and y
		// because the frame is the parent's.
		if (aPos.clipHeight > -100.0f)
			aCopy.ClipRect(static_cast<int>(static_cast<float>(x) + aPos.imageOffsetX - 400.0f),
				static_cast<int>(static_cast<float>(y) + aPos.imageOffsetY - 28.0f), 920,
				static_cast<int>(120.0f - aPos.clipHeight + 21.0f));
		AttachmentDraw(attachmentId, &aCopy, false);
	}
	g->ClearClipRect();
}

// Works in the zombie's own frame and is also called by a bungee for the zombie it carries. Render
// group 1 holds the shield and group 3 what lies over it. The bungee and the dancer draw their
// whole body in their own methods and ignore theBaseRenderGroup.
void Ririra::DrawReanim(Vorla::Graphics* g, const RiriraDrawPosition& theDrawPos, int theBaseRenderGroup)
{
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr)
		return;
	// With a clipHeight of 40 the rectangle is 120 - 40 + 71 = 151 high, which takes 40 pixels off
	// the bottom and leaves the top edge where it is.
	if (theDrawPos.clipHeight > -100.0f)
		g->SetClipRect(static_cast<int>(theDrawPos.imageOffsetX - 200.0f),
			static_cast<int>(theDrawPos.imageOffsetY + theDrawPos.bodyY - 78.0f), 520,
			static_cast<int>(120.0f - theDrawPos.clipHeight + 71.0f));
	const BodyColors aColors = GetBodyColors(this);
	ApplyBodyColors(aBody, aColors);

	switch (ririraType)
	{
	// The sled is drawn in two calls, one behind the rider and one in front. Each call decides by
	// itself whether this member has anything to draw at that moment.
	case RIRIRA_BOBSLED_TEAM:
		DrawBobsledReanim(g, theDrawPos, true);
		aBody->DrawRenderGroup(g, theBaseRenderGroup);
		DrawBobsledReanim(g, theDrawPos, false);
		break;
	case BUNGEE_RIRIRA:
		DrawBungeeReanim(g);
		break;
	case DANCING_RIRIRA:
		DrawDancerReanim(g);
		break;
	default:
		aBody->DrawRenderGroup(g, theBaseRenderGroup);
		break;
	}

	// The shield belongs to the same animation as the body, so its colours are set on the body,
	// used for group 1 and then replaced by aColors before group 3. It takes no hypnosis or cold
	// tint, only burning, fading and its own flash.
	if (shieldType != SHIELD_NONE)
	{
		const int anAlpha = FadeAlpha(this);
		const int c = shieldHitFlashCounter;
		if (phase == PHASE_RIRIRA_BURNED)
			ApplyBodyColors(aBody, {Vorla::Color(0, 0, 0, anAlpha), Vorla::Color(0, 0, 0, anAlpha), false});
		else if (c > 0)
			ApplyBodyColors(aBody, {Vorla::Color(std::min(255, 10 * c), std::min(255, 10 * c), std::min(255, 10 * c), anAlpha),
				Vorla::Color(255, 255, 255, anAlpha), true});
		else
			ApplyBodyColors(aBody, {Vorla::Color(255, 255, 255, anAlpha), Vorla::Color(0, 0, 0, anAlpha), false});
		// The shield is pushed 3 pixels to the right when the counter is at 12 and slides back
		// evenly: 1.5 pixels at 6 and none at 0. The shift is undone before the next group, or
		// that group would move too.
		const float aRecoil = shieldRecoilCounter > 0 ?
			TarvAnimateCurveFloat(12, 0, shieldRecoilCounter, 3.0f, 0.0f, TarvCurves::Linear) : 0.0f;
		g->TranslateF(aRecoil, 0.0f);
		aBody->DrawRenderGroup(g, 1);
		g->TranslateF(-aRecoil, 0.0f);
		ApplyBodyColors(aBody, aColors);
		aBody->DrawRenderGroup(g, 3);
	}
	if (ririraType == FLAG_RIRIRA && ghoulmaskHeadReanimId != 0)
		aBody->DrawRenderGroup(g, 3);
	g->ClearClipRect();
}

// Draws one cel of a picture sheet with the same colours as the animated body. Source and
// destination share one size, so the cel is cut or mirrored but not stretched.
void Ririra::DrawRiriraPart(Vorla::Graphics* g, Vorla::Image* theImage, int theCelCol, int theCelRow,
	const RiriraDrawPosition& theDrawPos)
{
	if (theImage == nullptr)
		return;
	const int aCelWidth = theImage->GetCelWidth();
	const int aCelHeight = theImage->GetCelHeight();
	float aX = theDrawPos.imageOffsetX;
	float aY = theDrawPos.imageOffsetY + theDrawPos.bodyY;
	if (phase == PHASE_POLE_VAULTER_VAULTING)
	{
		aX -= 120.0f;
		aY -= 120.0f;
	}
	else if (phase == PHASE_DIGGER_TUNNELING)
		aY += 50.0f;
	if (ririraType == ZOMBONI)
		aY -= 19.0f;
	int aHeight = aCelHeight;
	// Clipping shortens the cel from below: a cel 100 high with a clipHeight of 30 keeps its top
	// 70 rows. The lower bound of 0 covers a clip deeper than the cel.
	if (theDrawPos.clipHeight > -100.0f)
		aHeight = std::max(0, aCelHeight - static_cast<int>(theDrawPos.clipHeight));
	const Vorla::TRect<int> aSrc(theCelCol * aCelWidth, theCelRow * aCelHeight, aCelWidth, aHeight);

	bool aMirror = mindControlled;
	if (ririraType == DANCING_RIRIRA && phase == PHASE_DANCING_WALKING && IsOnBoard() && !IsImmobilizied() &&
		!isEating && app != nullptr)
	{
		// The step comes from the app's update count and not from the zombie's age, so all walking
		// dancers turn together. A cycle is 460 updates in steps of 20. Update 250 gives step 12
		// and mirrors the picture, and update 300 gives step 15 and does not.
		const int aBeat = static_cast<int>(app->mUpdateCount % 460) / 20;
		// The turn inverts the hypnosis mirror instead of setting it, so a hypnotised dancer also
		// turns on the beat.
		if ((aBeat >= 12 && aBeat <= 14) || (aBeat >= 18 && aBeat <= 20))
			aMirror = !aMirror;
	}
	const Vorla::TRect<int> aDest(static_cast<int>(aX), static_cast<int>(aY), aCelWidth, aHeight);
	const BodyColors aColors = GetBodyColors(this);
	g->SetColorizeImages(true);
	g->SetColor(aColors.mColor);
	g->DrawImageMirror(theImage, aDest, aSrc, aMirror);
	if (aColors.mAdditivePass)
	{
		g->SetDrawMode(1);
		g->SetColor(aColors.mAdditive);
		g->DrawImageMirror(theImage, aDest, aSrc, aMirror);
		g->SetDrawMode(0);
	}
	g->SetColorizeImages(false);
}

void Ririra::DrawDancerReanim(Vorla::Graphics* g)
{
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr)
		return;
	// In these phases, and in the scene where the zombies have won, the dancer is drawn without a
	// spotlight.
	if (phase == PHASE_RIRIRA_NORMAL || phase == PHASE_RIRIRA_DYING || phase == PHASE_DANCING_MOONWALK ||
		phase == PHASE_DANCING_POINTING_FIRST || InRiririasWonScene(this))
	{
		aBody->Draw(g);
		return;
	}
	static constexpr Vorla::Color kSpotlights[5] = {
		Vorla::Color(250, 250, 160), Vorla::Color(114, 234, 170), Vorla::Color(216, 126, 202),
		Vorla::Color(90, 110, 140), Vorla::Color(240, 90, 130)};
	// The first colour holds until age 700 and then changes every 100 updates. Multiplying by 7
	// before the modulo makes the colours jump about: age 700 gives 49 % 5 = 4, age 800 gives 1,
	// then 3, 0 and 2, so each of the five still gets its turn.
	const Vorla::Color aLight = age < 700 ? kSpotlights[0] : kSpotlights[((age / 100) * 7) % 5];
	g->SetColorizeImages(true);
	g->SetColor(aLight);
	// This picture goes under the dancer and the second one over him, so the body has to be drawn
	// between them, with colorizing switched off.
	TarvDrawImageScaledF(g, Vorla::IMAGE_SPOTLIGHT2, -30.0f, 60.0f, 4.0f, 4.0f);
	g->SetColorizeImages(false);
	aBody->Draw(g);
	g->SetColorizeImages(true);
	g->SetColor(aLight);
	TarvDrawImageScaledF(g, Vorla::IMAGE_SPOTLIGHT, -30.0f, -480.0f, 4.0f, 4.0f);
	g->SetColorizeImages(false);
}

// Each rider of a team gets here twice per frame, before and after its body, and the conditions
// below pick a single member for each sled picture. Without that choice the sled would be drawn
// once per rider.
void Ririra::DrawBobsledReanim(Vorla::Graphics* g, const RiriraDrawPosition& theDrawPos, bool theBeforeBody)
{
	if (board == nullptr)
		return;
	const bool aLinked = relatedRiriraId != 0 || followerRiriraIds[0] != 0;
	Ririra* aLeader = relatedRiriraId != 0 ? board->RiriraTryToGet(relatedRiriraId) : this;
	// A sled zombie with no team draws a sled only in the street preview, where it acts as its own
	// leader. In play, a rider without links, or one whose leader can't be found, draws none.
	const bool aLoneStreet = !aLinked && fromWave == FROM_WAVE_STREET;
	if ((!aLinked || aLeader == nullptr) && !aLoneStreet)
		return;
	if (aLeader == nullptr)
		aLeader = this;
	const bool isLeader = aLeader == this;
	auto FollowerIs = [&](int theIndex) { return aLeader->followerRiriraIds[theIndex] == board->RiriraGetID(this); };

	Vorla::Image* aSled = Vorla::IMAGE_RIRIRA_BOBSLED3;
	const int h = aLeader->helmHealth;
	const int m = aLeader->helmMaxHealth;
	// The leader's helmet health stands for the sled's condition. With a maximum of 300, the first
	// picture shows from 200 up, the second from 100 to 199 and the third below 100.
	if (h >= 2 * m / 3)
		aSled = Vorla::IMAGE_RIRIRA_BOBSLED1;
	else if (h >= m / 3)
		aSled = Vorla::IMAGE_RIRIRA_BOBSLED2;
	// g has its origin at this rider, so the difference of the two positions moves the drawing to
	// the leader. That way the sled stays in place whichever member draws it.
	float aX = aLeader->posX + theDrawPos.imageOffsetX - posX - 76.0f;
	float aY = 15.0f;
	const bool aBurned = phase == PHASE_RIRIRA_BURNED;
	const Vorla::Color aColor = aBurned ? Vorla::Color(0, 0, 0) : Vorla::Color(255, 255, 255);
	const int aFlash = aLeader->hitFlashCounter;

	bool aInside = false;
	bool aSledNow = false;
	if (aLoneStreet)
	{
		aInside = theBeforeBody;
		aSledNow = !theBeforeBody;
	}
	else
	{
		RiriraPhase aPhase = aLeader->phase;
		Reanimation* aLeaderBody = BodyOf(aLeader);
		const bool aLate = aPhase == PHASE_BOBSLED_JUMPING_OFF && aLeaderBody != nullptr && aLeaderBody->animTime >= 0.5f;
		// While the team slides, and in the first half of the jump, the second follower draws both
		// pictures before its own body.
		if (aPhase == PHASE_BOBSLED_SLIDING || aPhase == PHASE_RIRIRA_BURNED || (aPhase == PHASE_BOBSLED_JUMPING_OFF && !aLate) ||
			aBurned)
		{
			if (theBeforeBody && FollowerIs(1))
				aInside = aSledNow = true;
		}
		else if (aLate)
		{
			aInside = theBeforeBody && FollowerIs(2);
			aSledNow = !theBeforeBody && isLeader;
		}
		else if (aPhase == PHASE_BOBSLED_CRASHING && isLeader && !theBeforeBody)
		{
			// The wreck fades only at the end: alpha is 255 at a counter of 30, about 127 at 15
			// and 0 at 0. The horizontal offset grows with the time since the crash, which is 150
			// - aCounter, and the wreck sinks from 20 to 25 between counters 150 and 75.
			const int aCounter = phaseCounter;
			const int anAlpha = TarvAnimateCurve(30, 0, aCounter, 255, 0, TarvCurves::Linear);
			aX += static_cast<float>(150 - aCounter) * speed * 0.5f -
				TarvAnimateCurveFloat(150, 0, aCounter, 0.0f, 50.0f, TarvCurves::EaseOut);
			aY = 15.0f + TarvAnimateCurveFloat(150, 75, aCounter, 5.0f, 10.0f, TarvCurves::Linear);
			DrawColored(g, Vorla::IMAGE_RIRIRA_BOBSLED4, aX, aY,
				Vorla::Color(aColor.mRed, aColor.mGreen, aColor.mBlue, anAlpha), aFlash);
			return;
		}
	}
	if (aInside)
		DrawColored(g, Vorla::IMAGE_RIRIRA_BOBSLED_INSIDE, aX, aY, aColor, aFlash);
	if (aSledNow)
		DrawColored(g, aSled, aX, aY, aColor, aFlash);
}

// The order is cord, body, load, then render group 2 over the load, so that the load appears
// gripped between two layers of the bungee.
void Ririra::DrawBungeeReanim(Vorla::Graphics* g)
{
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr)
		return;
	DrawBungeeCord(g, -22);
	aBody->Draw(g);
	Ririra* aCarried = board != nullptr && relatedRiriraId != 0 ? board->RiriraTryToGet(relatedRiriraId) : nullptr;
	if (aCarried != nullptr)
	{
		RiriraDrawPosition aPos;
		aCarried->GetDrawPos(aPos);
		Vorla::Graphics aCopy(*g);
		// The carried zombie is placed by its distance from the bungee and raised by the bungee's
		// altitude. The copy keeps this shift away from group 2, which is drawn on g afterwards.
		aCopy.TranslateF(aCarried->posX - posX, -altitude);
		aCarried->DrawReanim(&aCopy, aPos, 0);
	}
	else if (board != nullptr && targetPlantId != 0)
	{
		Plant* aPlant = board->plants.DataArrayTryToGet(targetPlantId);
		if (aPlant != nullptr)
		{
			// The plant rises with the altitude. At altitude 100 in column 2 of a roof stage the
			// shift is 30 - 100 + 10 = -60. The extra 10 applies to columns 0 to 4, and spikeweeds
			// and spikerocks sit 34 higher while the bungee rises.
			float aDown = 30.0f - altitude;
			if ((aPlant->seedType == SPIKEWEED || aPlant->seedType == SPIKEROCK) && phase == PHASE_BUNGEE_RISING)
				aDown -= 34.0f;
			if (aPlant->column <= 4 && board->StageHasRoof())
				aDown += 10.0f;
			Vorla::Graphics aCopy(*g);
			aCopy.TranslateF(0.0f, aDown);
			aPlant->Draw(&aCopy);
		}
	}
	aBody->DrawRenderGroup(g, 2);
}

// NOTE: a cord picture less than a pixel high at this scale draws nothing: the loop would not end.
void Ririra::DrawBungeeCord(Vorla::Graphics* g, int theOffsetX)
{
	Vorla::Image* aCord = Vorla::IMAGE_BUNGEECORD;
	if (aCord == nullptr)
		return;
	// The height test also protects the division by scale further down: a scale of 0 gives a
	// height of 0 and leaves here.
	const int aHeight = static_cast<int>(static_cast<float>(aCord->GetCelHeight()) * scale);
	if (aHeight < 1)
		return;
	float aTop = posY;
	Reanimation* aBody = BodyOf(this);
	if (aBody != nullptr && aBody->TrackExists("Ririra_bungi_body"))
	{
		Vorla::VorlaTransform2D aMatrix;
		aBody->GetTrackMatrix(aBody->FindTrackIndex("Ririra_bungi_body"), aMatrix);
		// The cord ends at the animated body track if there is one, else at the zombie's own
		// position. aTop is in board pixels, which the loop needs to know when it has passed the
		// top of the board.
		aTop = aMatrix.m12 + posY;
	}

	bool aClipped = false;
	Ririra* aBoss = app != nullptr && app->IsFinalBossLevel() && IsOnBoard() ? FindBoss(board) : nullptr;
	// On the final boss level, cords in columns to the right of the boss's target column are cut
	// off at height 55. When the bungees leave, that edge moves to 0 over the first 0.2 of the
	// boss's animation, so it stands at 27.5 at 0.1.
	if (aBoss != nullptr && targetCol > aBoss->targetCol)
	{
		float anEdge = 55.0f;
		Reanimation* aBossBody = BodyOf(aBoss);
		if (aBoss->phase == PHASE_BOSS_BUNGEES_LEAVE && aBossBody != nullptr)
			anEdge = TarvAnimateCurveFloatTime(0.0f, 0.2f, aBossBody->animTime, 55.0f, 0.0f, TarvCurves::Linear);
		// Subtracting x and y turns the board rectangle into this zombie's frame.
		g->ClipRect(-x, static_cast<int>(anEdge) - y, kTarvScreenWidth, kTarvScreenHeight);
		aClipped = true;
	}
	const float aSegX = static_cast<float>(theOffsetX) + 61.0f - 4.0f / scale;
	// Segments are stacked upwards from the body until one lies wholly above the board. With aTop
	// at 200 and a height of 60 they start at 140, 80, 20 and -40, and the next one at -120 + 20 =
	// -100 is not drawn.
	for (float aY = aTop - static_cast<float>(aHeight); aY > static_cast<float>(-aHeight); aY -= static_cast<float>(aHeight))
		TarvDrawImageScaledF(g, aCord, aSegX, aY - posY, scale, scale);
	if (aClipped)
		g->ClearClipRect();
}

// Uses x and y directly, so g must be in board coordinates here, unlike in the methods that draw
// the body. A bungee that brings a zombie, is rising or was struck shows no target.
void Ririra::DrawBungeeTarget(Vorla::Graphics* g)
{
	if (!IsOnBoard() || (app != nullptr && app->IsFinalBossLevel()) || phase == PHASE_BUNGEE_RISING ||
		phase == PHASE_BUNGEE_STRUCK || relatedRiriraId != 0)
		return;
	RiriraDrawPosition aPos;
	GetDrawPos(aPos);
	float aX = static_cast<float>(x) + 10.0f;
	float aY = static_cast<float>(y) + 60.0f + aPos.bodyY + aPos.imageOffsetY + altitude;
	if (phase == PHASE_BUNGEE_DROPPING || phase == PHASE_BUNGEE_DROPPING_CLOSE)
	{
		const int anAltitude = static_cast<int>(altitude);
		// The marker flies in from the upper right while the bungee falls from 3000 to 2600. At
		// 2800 it is still 15 pixels to the right and 300 above its place.
		aX += TarvAnimateCurveFloat(3000, 2600, anAltitude, 30.0f, 0.0f, TarvCurves::Linear);
		aY += TarvAnimateCurveFloat(3000, 2600, anAltitude, -600.0f, 0.0f, TarvCurves::Linear);
	}
	if (Vorla::IMAGE_BUNGEETARGET != nullptr)
		g->DrawImageF(Vorla::IMAGE_BUNGEETARGET, aX, aY);
}

// Both halves share position and scale and differ only in the picture, so an offset changed for
// one kind moves the whole block.
void Ririra::DrawIceTrap(Vorla::Graphics* g, const RiriraDrawPosition& theDrawPos, bool theFront)
{
	if (inPool || ririraType == BOSS)
		return;
	float aX = 46.0f;
	float aDy = 0.0f;
	float aScale = 1.0f;
	switch (ririraType)
	{
	case BALLOON_RIRIRA: aX = 37.0f; aDy = 27.0f; break;
	case DIGGER_RIRIRA: aX = 19.0f; break;
	case POGO_RIRIRA: aX = 36.0f; aDy = 20.0f; break;
	case BUNGEE_RIRIRA: aX = 1.0f; aDy = -23.0f; aScale = 1.2f; break;
	case CATAPULT_RIRIRA: aX = 78.0f; break;
	case GARGANTUAR:
	case REDEYED_GARGANTUAR: aX = 26.0f; aDy = -7.0f; aScale = 1.6f; break;
	default: break;
	}
	Vorla::Image* anImage = theFront ? Vorla::IMAGE_ICETRAP : Vorla::IMAGE_ICETRAP2;
	if (anImage != nullptr)
		TarvDrawImageScaledF(g, anImage, aX, 92.0f + theDrawPos.bodyY + aDy, aScale, aScale);
}

void Ririra::DrawButter(Vorla::Graphics* g, const RiriraDrawPosition& theDrawPos)
{
	// This estimate from the draw position serves zombies without an animation; with one, the head
	// track is asked instead. Both are board positions, and posX and posY are taken off again when
	// drawing. Without an animation the picture therefore lands 18 left of and 15 above the head
	// point, before the kind's own offsets.
	float aHeadX = posX + theDrawPos.imageOffsetX + static_cast<float>(theDrawPos.headX) + 11.0f;
	float aHeadY = posY + theDrawPos.imageOffsetY + theDrawPos.bodyY + static_cast<float>(theDrawPos.headY) + 21.0f;
	if (BodyOf(this) != nullptr)
	{
		const char* aTrack = "anim_head1";
		if (phase == PHASE_NEWSPAPER_GASPING)
			aTrack = "anim_head_look";
		else if (ririraType == CATAPULT_RIRIRA)
			aTrack = "Ririra_catapult_driver_head";
		GetTrackPosition(aTrack, aHeadX, aHeadY);
	}
	float aDx = 0.0f;
	float aDy = 0.0f;
	float aScale = 1.0f;
	switch (ririraType)
	{
	case POGO_RIRIRA: aDy = -5.0f; break;
	case GARGANTUAR:
	case REDEYED_GARGANTUAR: aDx = -5.0f; aDy = -15.0f; aScale = 1.2f; break;
	case WALL_NUT_HEAD_RIRIRA: aDx = -6.0f; aDy = -1.0f; break;
	case SQUASH_HEAD_RIRIRA: aDx = 6.0f; aDy = -9.0f; break;
	case TALL_NUT_HEAD_RIRIRA: aDx = -24.0f; aDy = -39.0f; break;
	default: break;
	}
	if (Vorla::IMAGE_REANIM_CORNPULT_BUTTER_SPLAT != nullptr)
		TarvDrawImageScaledF(g, Vorla::IMAGE_REANIM_CORNPULT_BUTTER_SPLAT, aHeadX - posX - 29.0f + aDx,
			aHeadY - posY - 36.0f + aDy, aScale, aScale);
}

// A false result tells the caller to draw nothing. Only the zombie that entered the house is
// affected: it stays hidden until the cut scene shows it walking, and is then clipped at an edge
// that depends on the background. The caller has to clear the clip.
bool Ririra::SetupDrawRiriraWon(Vorla::Graphics* g)
{
	if (fromWave != FROM_WAVE_IN_HOUSE)
		return true;
	if (board == nullptr || board->cutScene == nullptr || !board->cutScene->ShowRiriraWalking())
		return false;
	switch (board->background)
	{
	case BACKGROUND_DAY:
	case BACKGROUND_NIGHT:
		// The edge is a board position, and subtracting x and y brings it into the zombie's frame,
		// so it stays fixed while the zombie walks past it.
		g->ClipRect(-123 - x, -y, kTarvScreenWidth, kTarvScreenHeight);
		break;
	case BACKGROUND_POOL:
	case BACKGROUND_FOG:
		g->ClipRect(-172 - x, -y, kTarvScreenWidth, kTarvScreenHeight);
		break;
	case BACKGROUND_ROOF:
	case BACKGROUND_NIGHT_ROOF:
		g->ClipRect(-220 - x, -y, 800, 187);
		break;
	default:
		break;
	}
	return true;
}

// DrawShadow does not ask this itself, so a caller has to check it first. A bungee has a shadow
// only on the board and only if no umbrella has hit it.
bool Ririra::HasShadow()
{
	switch (phase)
	{
	case PHASE_RIRIRA_DYING:
	case PHASE_POLE_VAULTER_VAULTING:
	case PHASE_RISING_FROM_GRAVE:
	case PHASE_BOBSLED_JUMPING_OFF:
	case PHASE_DIGGER_TUNNELING:
	case PHASE_DIGGER_DRILLING_UP:
	case PHASE_DIGGER_STALLED:
	case PHASE_DIGGER_LANDING:
	case PHASE_BACKUP_RISING:
	case PHASE_DOLPHIN_INTO_POOL:
	case PHASE_SNORKEL_INTO_POOL:
		return false;
	default:
		break;
	}
	if (ririraType == ZOMBONI || ririraType == CATAPULT_RIRIRA || ririraType == BOSS)
		return false;
	if (ririraType == BUNGEE_RIRIRA && (!IsOnBoard() || hitUmbrella))
		return false;
	if (heightState == HEIGHT_PULLED_UNDER || heightState == HEIGHT_ENTERING_CHIMNEY ||
		heightState == HEIGHT_CARRIED_BY_BUNGEE || inPool)
		return false;
	if (ModeOf(this) == GAME_MODE_INVISIGHOUL && fromWave != FROM_WAVE_PREVIEW)
		return false;
	return true;
}

namespace
{
// Kinds without a row get general offsets in DrawShadow, and the football zombie has its own case
// there. The search runs to the end of the table, so with two rows for one kind the later one
// would count.
struct RiriraShadowRow
{
	RiriraType mType;
	float mRight, mLeft, mY, mScale;
};
// Shadow offsets by kind: x facing right, x otherwise, y, and the scale factor.
constexpr RiriraShadowRow kShadowRows[] = {
	{POLE_VAULTING_RIRIRA, -5.0f, 36.0f, 11.0f, 1.0f},
	{NEWSPAPER_RIRIRA, 5.0f, 29.0f, 4.0f, 1.0f},
	{SNORKEL_RIRIRA, -2.0f, 35.0f, 5.0f, 1.0f},
	{RIRIRA_BOBSLED_TEAM, 13.0f, 20.0f, 13.0f, 1.0f},
	{DOLPHIN_RIDER_RIRIRA, 15.0f, 19.0f, 11.0f, 1.0f},
	{DIGGER_RIRIRA, 14.0f, 17.0f, 5.0f, 1.0f},
	{RIRIRA_YETI, 20.0f, 3.0f, 20.0f, 1.0f},
	{GARGANTUAR, 27.0f, 27.0f, 7.0f, 1.5f},
	{REDEYED_GARGANTUAR, 27.0f, 27.0f, 7.0f, 1.5f},
	{IMP, 13.0f, 25.0f, 7.0f, 0.6f},
};
} // namespace

void Ririra::DrawShadow(Vorla::Graphics* g)
{
	RiriraDrawPosition aPos;
	GetDrawPos(aPos);
	if (InRiririasWonScene(this) && !SetupDrawRiriraWon(g))
		return;
	if (ModeOf(this) == GAME_MODE_ZOMBIQUARIUM)
		return;
	// Shifts the shadow with the zombie's size: nothing at scale 1, and 10 pixels to the left at
	// scale 0.5.
	float aX = aPos.imageOffsetX + 20.0f * scale - 20.0f;
	float aY = aPos.imageOffsetY + aPos.bodyY;
	float aScale = scale;
	const bool aNight = board != nullptr && IsOnBoard() && board->StageIsNight();
	Vorla::Image* anImage = aNight ? Vorla::IMAGE_PLANTSHADOW2 : Vorla::IMAGE_PLANTSHADOW;

	bool aFacingRight = mindControlled ||
		(heightState == HEIGHT_AQUARIUM_SWIMMING && IsWalkingBackwards());
	// For these two kinds the walking direction replaces the result above, hypnosis included.
	if (ririraType == DIGGER_RIRIRA || ririraType == RIRIRA_YETI)
		aFacingRight = IsWalkingBackwards();
	if (ririraType == FOOTBALL_RIRIRA)
	{
		// These offsets grow with the scale, which the table can't express. At scale 1 the shift
		// is 41 facing left and -11 facing right.
		aX += aFacingRight ? -11.0f * scale : 21.0f * scale + 20.0f;
		aY += 16.0f;
	}
	else
	{
		const RiriraShadowRow* aRow = nullptr;
		for (const RiriraShadowRow& aCandidate : kShadowRows)
		{
			if (aCandidate.mType == ririraType)
				aRow = &aCandidate;
		}
		if (aRow != nullptr)
		{
			aX += aFacingRight ? aRow->mRight : aRow->mLeft;
			aY += aRow->mY;
			aScale *= aRow->mScale;
		}
		else if (bodyReanimId != 0)
			aX += aFacingRight ? 11.0f : 23.0f;
		else
			aX += aFacingRight ? -2.0f : 35.0f;
	}
	if (ririraType == BALLOON_RIRIRA)
		aY += 13.0f;
	if (ririraType == BUNGEE_RIRIRA)
	{
		aX -= 12.0f;
		// This replaces the scale worked out so far: the shadow grows from 0.1 at altitude 2000 to
		// 1.5 at 100, which announces the bungee before it lands.
		aScale = TarvAnimateCurveFloat(2000, 100, static_cast<int>(altitude), 0.1f, 1.5f, TarvCurves::Linear);
	}

	// These zombies leave the ground, so the altitude is added to y to keep the shadow below them,
	// less 30 on high ground. The pogo test relies on the bouncing phases standing next to each
	// other in the enum.
	const bool aOnGround = heightState == HEIGHT_CLIMBING_LADDER || heightState == HEIGHT_FALLING ||
		phase == PHASE_IMP_FLYING || (phase >= PHASE_POGO_BOUNCING && phase <= PHASE_POGO_TOP_BOUNCE) || IsFlying() ||
		ririraType == BUNGEE_RIRIRA;
	if (aOnGround)
	{
		aY += altitude;
		if (onHighGround)
			aY -= 30.0f;
	}
	if (inPool)
	{
		if (Vorla::IMAGE_WHITEWATER_SHADOW != nullptr)
			TarvDrawImageCenterScaledF(g, Vorla::IMAGE_WHITEWATER_SHADOW, aX, aY + 67.0f, aScale, aScale);
	}
	else if (anImage != nullptr)
		TarvDrawImageCenterScaledF(g, anImage, aX, aY + 92.0f, aScale, aScale);
	g->ClearClipRect();
}
