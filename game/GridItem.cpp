// Grid items: their tick, their pictures and the portal, vase, brain and rake behaviour.
#include "game/GridItem.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/MessageWidget.h"
#include "game/ReanimationVove.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "game/ZenGarden.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kDrawNormal = 0;
constexpr int kDrawAdditive = 1;

// Clamps first, so callers may pass a curve or counter result outside 0 to 255 without wrapping
// the colour.
Vorla::Color WhiteWithAlpha(int theAlpha)
{
	return Vorla::Color(255, 255, 255, std::clamp(theAlpha, 0, 255));
}

// Draws image at (x, y) tinted white with theAlpha; the graphics' colour state is restored.
void DrawCelAlpha(Vorla::Graphics* g, Vorla::Image* theImage, float theX, float theY, int theCelCol, int theCelRow,
	int theAlpha, int theDrawMode)
{
	if (theImage == nullptr)
		return;
	const Vorla::Color anOldColor = g->GetColor();
	const bool anOldColorize = g->GetColorizeImages();
	const int anOldMode = g->GetDrawMode();
	// At 255 the colour and colorize flag stay as the caller set them; lower alphas need the white
	// tint to carry the transparency.
	if (theAlpha < 255)
	{
		g->SetColorizeImages(true);
		g->SetColor(WhiteWithAlpha(theAlpha));
	}
	g->SetDrawMode(theDrawMode);
	TarvDrawImageCelF(g, theImage, theX, theY, theCelCol, theCelRow);
	g->SetDrawMode(anOldMode);
	g->SetColor(anOldColor);
	g->SetColorizeImages(anOldColorize);
}

} // namespace

// Both pointers are taken from the global application once, at construction. An item built while
// the application has no board keeps a null board, and most methods here dereference it unchecked.
GridItem::GridItem() : app(gVoveApp), board(gVoveApp != nullptr ? gVoveApp->board : nullptr)
{
}

// The shared animation and particles advance before the step for the item's kind, so UpdatePortal
// and UpdateRake judge the animation as it stands after this tick. An id that no longer resolves
// gives null and is skipped.
void GridItem::Update()
{
	if (Reanimation* aReanim = app->ReanimationTryToGet(gridItemReanimId))
		aReanim->Update();
	if (TarvParticleSystem* aParticle = app->ParticleTryToGet(gridItemParticleId))
		aParticle->Update();

	if (gridItemType == GRIDITEM_PORTAL_CIRCLE || gridItemType == GRIDITEM_PORTAL_SQUARE)
		UpdatePortal();
	if (gridItemType == GRIDITEM_SCARY_POT)
		UpdateScaryPot();
	if (gridItemType == GRIDITEM_RAKE)
		UpdateRake();
	if (gridItemType == GRIDITEM_IRIRIRA_BRAIN)
		UpdateBrain();
}

// Handles the two waits of a portal's life: a closed one waits for its closing animation to end,
// an open one waits for "anim_appear" to finish and then changes to the looping pulse with its
// particle effect.
void GridItem::UpdatePortal()
{
	Reanimation* aReanim = app->ReanimationTryToGet(gridItemReanimId);
	if (gridItemState == GRIDITEM_STATE_PORTAL_CLOSED)
	{
		// A loop count above 0 means the closing animation has run through once. With no animation
		// there is nothing to wait for, so the item dies at once.
		if (aReanim == nullptr || aReanim->loopCount > 0)
			GridItemDie();
		return;
	}
	// The particle id guards against a second effect when the pulse shares the appear frames.
	if (aReanim == nullptr || gridItemParticleId != 0 || aReanim->loopCount == 0 || !aReanim->IsAnimPlaying("anim_appear"))
		return;
	aReanim->PlayReanim("anim_pulse", ReanimLoopType::Loop, 0, 12.0f);
	// The height is read at column 0 whatever the portal's own column, as in OpenPortal, so the
	// effect and the animation share one base line.
	const int aRowTop = board->GridToPixelY(0, gridY);
	TarvParticleSystem* aParticle = nullptr;
	// The offsets fit the effect to each shape: in column 2 the circle's effect sits at x 173 and
	// the square's at 165, 15 pixels lower.
	if (gridItemType == GRIDITEM_PORTAL_CIRCLE)
		aParticle = app->AddTarvParticle(static_cast<float>(gridX * 80 + 13), static_cast<float>(aRowTop - 39),
			renderOrder, ParticleEffect::PortalCircle);
	else
		aParticle = app->AddTarvParticle(static_cast<float>(gridX * 80 + 5), static_cast<float>(aRowTop - 24),
			renderOrder, ParticleEffect::PortalSquare);
	if (aParticle != nullptr)
	{
		// The item updates and draws this system itself through the stored id, so it is marked as
		// attached, like the portal's animation.
		aParticle->isAttachment = true;
		gridItemParticleId = app->ParticleGetID(aParticle);
	}
}

// Moves transparentCounter one step per tick towards 50 while the vase is lit and back towards 0
// when it is not. A change of light halfway continues from the current value, so the picture does
// not jump.
void GridItem::UpdateScaryPot()
{
	bool aSeeThrough = false;
	for (Plant& aPlant : board->plants)
	{
		// Plants that are dead or not on the ground give no light, even if their stored cell is
		// next to the vase.
		if (aPlant.dead || aPlant.seedType != PLANTERN || aPlant.NotOnGround())
			continue;
		// The reach is the vase's own cell and its eight neighbours: a vase at column 4, row 2 is
		// lit from columns 3 to 5 and rows 1 to 3.
		if (std::abs(aPlant.column - gridX) <= 1 && std::abs(aPlant.row - gridY) <= 1)
		{
			aSeeThrough = true;
			break;
		}
	}
	// NOTE: the widget manager's KeyDown is the press handler; whether Shift is held is its table.
	if (!aSeeThrough && app->debugMode && app->mWidgetManager != nullptr &&
		app->mWidgetManager->mKeyDown[Vorla::KEYCODE_SHIFT])
		aSeeThrough = true;
	// The limits 0 and 50 are the ends of the alpha curve in DrawScaryPot, so a change to 50 must
	// be made in both places.
	if (aSeeThrough)
		transparentCounter = std::min(transparentCounter + 1, 50);
	else
		transparentCounter = std::max(transparentCounter - 1, 0);
}

// Counts down the removal of a squished brain and the glow that DrawIRiriraBrain adds while
// transparentCounter is above 0.
void GridItem::UpdateBrain()
{
	if (gridItemState == GRIDITEM_STATE_BRAIN_SQUISHED)
	{
		// The count is tested after the decrement, so a brain with 1 left dies on this tick. The
		// return keeps the dead item from being stepped further.
		gridItemCounter--;
		if (gridItemCounter <= 0)
		{
			GridItemDie();
			return;
		}
	}
	if (transparentCounter > 0)
		transparentCounter--;
}

// The rake lies still until a target enters its box, then swings, strikes at one moment of the
// swing, and is removed when its countdown ends. Attracting and waiting behave alike here.
void GridItem::UpdateRake()
{
	Reanimation* aReanim = app->ReanimationTryToGet(gridItemReanimId);
	if (gridItemState == GRIDITEM_STATE_RAKE_ATTRACTING || gridItemState == GRIDITEM_STATE_RAKE_WAITING)
	{
		if (RakeFindRirira() == nullptr)
			return;
		if (aReanim != nullptr)
			aReanim->animRate = 20.0f;
		// The countdown starts on the next tick because of the return below, so the item dies on
		// the 200th tick after triggering, whether or not the swing hit.
		gridItemCounter = 200;
		gridItemState = GRIDITEM_STATE_RAKE_TRIGGERED;
		app->PlayFoley(FOLEY_SWING);
		return;
	}
	if (gridItemState != GRIDITEM_STATE_RAKE_TRIGGERED)
		return;
	// The blow belongs to the 0.8 point of the swing. The target is searched again there because
	// the one that set off the rake may have moved or died, so the blow can land on another or on
	// nobody.
	if (aReanim != nullptr && aReanim->ShouldTriggerTimedEvent(0.8f))
	{
		if (Ririra* aRirira = RakeFindRirira())
		{
			aRirira->TakeDamage(1800, 0);
			app->PlayFoley(FOLEY_BONK);
		}
	}
	gridItemCounter--;
	if (gridItemCounter <= 0)
		GridItemDie();
}

// Returns the first match in the pool's order, not the nearest one. UpdateRake uses it both to
// spring the rake and to pick who is hit.
Ririra* GridItem::RakeFindRirira()
{
	// The box comes from posX and posY, while the row test below uses gridY, so the two must be
	// kept in step when a rake is placed.
	const Vorla::TRect<int> aBox(static_cast<int>(posX), static_cast<int>(posY), 63, 80);
	for (Ririra& aRirira : board->zombies)
	{
		if (aRirira.dead || aRirira.IsDeadOrDying() || aRirira.IsBobsledTeamWithSled())
			continue;
		if (aRirira.row != gridY || !aRirira.EffectedByDamage(1))
			continue;
		// A result of exactly 0 is accepted as well as a positive overlap.
		if (GetRectOverlap(aBox, aRirira.GetRiriraRect()) >= 0)
			return &aRirira;
	}
	return nullptr;
}

// Serves both a new portal and one that is being moved: an animation that still exists is
// repositioned, otherwise one is created. UpdatePortal takes over once "anim_appear" has played.
void GridItem::OpenPortal()
{
	float aX = static_cast<float>(gridX * 80 - 6);
	float aY = static_cast<float>(board->GridToPixelY(0, gridY) - 65);
	// The square's picture needs its own shift: in column 2 the circle stands at x 154, the square
	// at 150 and 25 pixels lower.
	if (gridItemType == GRIDITEM_PORTAL_SQUARE)
	{
		aX -= 4.0f;
		aY += 25.0f;
	}
	Reanimation* aReanim = app->ReanimationTryToGet(gridItemReanimId);
	if (aReanim != nullptr)
		aReanim->SetPosition(aX, aY);
	else
	{
		const ReanimationType aType =
			gridItemType == GRIDITEM_PORTAL_CIRCLE ? ReanimationType::Portal_Circle : ReanimationType::Portal_Square;
		aReanim = app->AddReanimation(aX, aY, renderOrder, aType);
		if (aReanim != nullptr)
		{
			// The item advances and draws its portal itself.
			aReanim->isAttachment = true;
			gridItemReanimId = app->ReanimationGetID(aReanim);
		}
	}
	if (TarvParticleSystem* aParticle = app->ParticleTryToGet(gridItemParticleId))
		aParticle->ParticleSystemDie();
	// The id must be 0 again, or UpdatePortal would take the old effect for the new one and never
	// start the pulse.
	gridItemParticleId = 0;
	if (aReanim != nullptr)
		aReanim->PlayReanim("anim_appear", ReanimLoopType::OnceAndHold, 0, 12.0f);
	app->PlayFoley(FOLEY_PORTAL);
}

// Starts the closing but does not remove the item. The closed state makes UpdatePortal call
// GridItemDie after the animation ends, while the particles are told to end right away.
void GridItem::ClosePortal()
{
	if (Reanimation* aReanim = app->ReanimationTryToGet(gridItemReanimId))
		aReanim->PlayReanim("anim_dissapear", ReanimLoopType::OnceAndHold, 0, 12.0f);
	if (TarvParticleSystem* aParticle = app->ParticleTryToGet(gridItemParticleId))
		aParticle->ParticleSystemDie();
	gridItemParticleId = 0;
	gridItemState = GRIDITEM_STATE_PORTAL_CLOSED;
}

bool GridItem::IsOpenPortal()
{
	// A portal that is still playing its closing animation already counts as closed here, although
	// it is not dead yet.
	return (gridItemType == GRIDITEM_PORTAL_CIRCLE || gridItemType == GRIDITEM_PORTAL_SQUARE) &&
		gridItemState != GRIDITEM_STATE_PORTAL_CLOSED;
}

// Marks the item dead and ends its effects; the object itself is not freed here. Clearing the ids
// keeps later lookups from reaching the ended effects. The test of app covers an item built
// without an application.
void GridItem::GridItemDie()
{
	dead = true;
	if (app != nullptr)
	{
		if (Reanimation* aReanim = app->ReanimationTryToGet(gridItemReanimId))
			aReanim->ReanimationDie();
		if (TarvParticleSystem* aParticle = app->ParticleTryToGet(gridItemParticleId))
			aParticle->ParticleSystemDie();
	}
	gridItemReanimId = 0;
	gridItemParticleId = 0;
}

// Draws the stone growing out of the ground as gridItemCounter goes from 0 to 100, with a mound of
// dirt behind it. Both pictures are cut to their top rows, which makes them seem to rise from
// below.
void GridItem::DrawGraveStone(Vorla::Graphics* g)
{
	Vorla::Image* aStones = Vorla::IMAGE_TOMBSTONES;
	if (gridItemCounter <= 0 || aStones == nullptr)
		return;
	// The cell's look picks the stone: look 7 gives column 2 and row 3. The top row of the board
	// has its own picture row, which wins over the special state.
	const int aLook = board->gridCelLook[gridX][gridY];
	const int aCelCol = aLook % 5;
	int aCelRow = 2 + aLook % 2;
	if (gridY == 0)
		aCelRow = 1;
	else if (gridItemState == GRIDITEM_STATE_GRAVESTONE_SPECIAL)
		aCelRow = 0;

	const int aCelHeight = aStones->GetCelHeight();
	// Progress runs backwards, from 1000 for a stone still buried to 0 for one fully risen. At
	// counter 100 the stone therefore has its full height and no start offset.
	const int aProgress = TarvAnimateCurve(0, 100, gridItemCounter, 1000, 0, TarvCurves::EaseInOut);
	int aHeight = TarvAnimateCurve(0, 1000, aProgress, aCelHeight, 0, TarvCurves::EaseInOut);
	const int aStartOffset = TarvAnimateCurve(0, 50, aProgress, 0, 14, TarvCurves::EaseInOut);
	const int aX = board->GridToPixelX(gridX, gridY) + board->gridCelOffset[gridX][gridY][0] - 4;
	const int aBottom = board->GridToPixelY(gridX, gridY) + board->gridCelOffset[gridX][gridY][1] - 9 + aCelHeight;

	if (Vorla::Image* aMounds = Vorla::IMAGE_TOMBSTONE_MOUNDS)
	{
		const int aMoundCelHeight = aMounds->GetCelHeight();
		// The mound grows during the first half of the progress, from 1000 down to 500, and then
		// keeps its full height while the stone goes on rising.
		const int aMoundHeight = TarvAnimateCurve(500, 1000, aProgress, aMoundCelHeight, 0, TarvCurves::EaseInOut);
		if (aMoundHeight > 0)
		{
			const Vorla::TRect<int> aCel = aMounds->GetCelRect(aCelCol, aCelRow);
			g->DrawImage(aMounds, aX, aBottom - aMoundHeight, Vorla::TRect<int>(aCel.mX, aCel.mY, aCel.mWidth, aMoundHeight));
		}
	}

	int aSink = 0;
	Plant* aPlant = board->GetTopPlantAt(gridX, gridY, PICK_ONLY_NORMAL);
	// While a grave buster eats, the sink grows from 10 to 40 pixels as its countdown falls from
	// 400 to 0.
	if (aPlant != nullptr && aPlant->state == STATE_GRAVE_BUSTER_EATING)
		aSink = static_cast<int>(TarvAnimateCurveFloat(400, 0, aPlant->stateCountdown, 10.0f, 40.0f, TarvCurves::Linear));
	// The sink shortens the stone and also lowers it: a sink of 10 turns a height of 90 into 80
	// and puts the top 20 pixels lower.
	aHeight = std::max(aHeight - aSink, 0);
	if (aHeight <= 0)
		return;
	const Vorla::TRect<int> aCel = aStones->GetCelRect(aCelCol, aCelRow);
	g->DrawImage(aStones, aX, aBottom + aStartOffset + aSink - aHeight,
		Vorla::TRect<int>(aCel.mX, aCel.mY, aCel.mWidth, aHeight));
}

// Chooses picture and cel by ground, time of day and age, with water tested before the roof, and
// fades the crater out at the very end of its counter.
void GridItem::DrawCrater(Vorla::Graphics* g)
{
	float aX = static_cast<float>(board->GridToPixelX(gridX, gridY) - 8);
	float aY = static_cast<float>(board->GridToPixelY(gridX, gridY) + 40);
	const bool aFading = gridItemCounter <= 8999;
	Vorla::Image* anImage = nullptr;
	int aCel = 0;
	if (board->gridSquareType[gridX][gridY] == CELL_WATER)
	{
		anImage = board->StageIsNight() ? Vorla::IMAGE_CRATER_WATER_NIGHT : Vorla::IMAGE_CRATER_WATER_DAY;
		// The crater moves with the same clock as the board, so it bobs on the water instead of
		// standing still.
		aY += static_cast<float>(WaterBob<double>(gridX, gridY, board->mainCounter));
		aCel = aFading ? 1 : 0;
	}
	else if (board->StageHasRoof())
	{
		// Columns 0 to 4 use the left roof picture and the rest the centre one, each with its own
		// shift.
		if (gridX <= 4)
		{
			anImage = Vorla::IMAGE_CRATER_ROOF_LEFT;
			aX += 16.0f;
			aY -= 16.0f;
		}
		else
		{
			anImage = Vorla::IMAGE_CRATER_ROOF_CENTER;
			aX += 18.0f;
			aY -= 9.0f;
		}
		aCel = aFading ? 1 : 0;
	}
	else
	{
		// On plain ground age picks the image and night picks the cel; on water and roof the cel
		// shows age instead.
		anImage = aFading ? Vorla::IMAGE_CRATER_FADING : Vorla::IMAGE_CRATER;
		aCel = board->StageIsNight() ? 1 : 0;
	}
	if (anImage == nullptr)
		return;
	// The last 25 ticks fade linearly: at 10 left the alpha is 255 * 10 / 25 = 102. The max keeps
	// a negative counter at 0.
	const int anAlpha = gridItemCounter < 25 ? 255 * std::max(gridItemCounter, 0) / 25 : 255;
	// The crater images hold their looks side by side.
	const int aCol = anImage->mNumCols > 1 ? aCel : 0;
	// An image with a single column is read downwards instead, and the row is limited to those it
	// has, so a one-cel image still draws.
	const int aRow = anImage->mNumCols > 1 ? 0 : aCel;
	DrawCelAlpha(g, anImage, aX, aY, aCol, std::min(aRow, anImage->mNumRows - 1), anAlpha, kDrawNormal);
}

void GridItem::DrawLadder(Vorla::Graphics* g)
{
	if (Vorla::IMAGE_REANIM_RIRIRA_LADDER_5 == nullptr)
		return;
	TarvDrawImageScaledF(g, Vorla::IMAGE_REANIM_RIRIRA_LADDER_5,
		static_cast<float>(board->GridToPixelX(gridX, gridY) + 25),
		static_cast<float>(board->GridToPixelY(gridX, gridY) - 4), 0.8f, 0.8f);
}

// Builds the vase from back to front: shadow, then, when see-through, the inner picture and the
// content, then the front with its fading alpha. The content must come before the front to appear
// inside the vase.
void GridItem::DrawScaryPot(Vorla::Graphics* g)
{
	const float aX = static_cast<float>(board->GridToPixelX(gridX, gridY) - 5);
	const float aY = static_cast<float>(board->GridToPixelY(gridX, gridY) - 15);
	if (Vorla::IMAGE_PLANTSHADOW2 != nullptr)
		TarvDrawImageCelCenterScaledF(g, Vorla::IMAGE_PLANTSHADOW2, aX - 5.0f, aY + 72.0f, 0, 1.3f, 1.3f);
	Vorla::Image* aPot = Vorla::IMAGE_SCARY_POT;
	if (aPot == nullptr)
		return;
	// The question, leaf and zombie states 3, 4 and 5 give columns 0, 1 and 2; the clamp keeps
	// other states inside the picture.
	const int aCol = std::clamp(static_cast<int>(gridItemState) - GRIDITEM_STATE_SCARY_POT_QUESTION, 0, 2);
	const bool aSeeThrough = transparentCounter > 0;
	if (aSeeThrough)
	{
		TarvDrawImageCelF(g, aPot, aX, aY, aCol, 0);
		if (scaryPotType == 1)
		{
			// The packet shrinks toward its top-left corner; a vase's plant has no price.
			Vorla::Graphics aScaled(*g);
			aScaled.SetScale(0.7f, 0.7f, aX + 23.0f, aY + 33.0f);
			DrawSeedPacket(&aScaled, aX + 23.0f, aY + 33.0f, seedType, SEED_NONE, 0.0f, 255, false, false);
		}
		else if (scaryPotType == 2 && app->reanimatorCache != nullptr)
		{
			float aScale = 0.4f;
			float aDX = 6.0f;
			float aDY = 19.0f;
			if (ririraType == FOOTBALL_RIRIRA)
			{
				aDX = 1.0f;
				aDY = 16.0f;
			}
			else if (IsGargantuar(ririraType))
			{
				aScale = 0.3f;
				aDX = 15.0f;
				aDY = 26.0f;
			}
			// The scale goes on a copy, so g stays unscaled for the front of the vase drawn below.
			Vorla::Graphics aScaled(*g);
			aScaled.SetScale(aScale, aScale, aX + aDX, aY + aDY);
			app->reanimatorCache->DrawCachedRirira(&aScaled, aX + aDX, aY + aDY, ririraType);
		}
		else if (scaryPotType == 3)
		{
			static constexpr float kSunPlaces[5][2] = {{42, 62}, {45, 42}, {36, 52}, {48, 57}, {47, 47}};
			const int aSuns = board->challenge != nullptr ? board->challenge->ScaryPotterCountSunInPot(this) : 0;
			for (int i = 0; i < aSuns; i++)
			{
				// A sun beyond the fifth reuses the first place, which keeps the index inside the
				// table.
				const float* aPlace = i < 5 ? kSunPlaces[i] : kSunPlaces[0];
				Vorla::Graphics aScaled(*g);
				aScaled.SetScale(0.5f, 0.5f, aX + aPlace[0], aY + aPlace[1]);
				ReanimatorCache::DrawReanimatorFrame(&aScaled, aX + aPlace[0], aY + aPlace[1], ReanimationType::Sun,
					nullptr, DrawVariation::Normal);
			}
		}
	}
	// The front goes from 255 at counter 0 to 58 at 50, so halfway, at 25, it is about 156 and
	// never vanishes.
	const int aFrontAlpha = aSeeThrough ? TarvAnimateCurve(0, 50, transparentCounter, 255, 58, TarvCurves::Linear) : 255;
	DrawCelAlpha(g, aPot, aX, aY, aCol, 1, aFrontAlpha, kDrawNormal);
	if (highlighted)
		DrawCelAlpha(g, aPot, aX, aY, aCol, 1, aSeeThrough ? aFrontAlpha : 196, kDrawAdditive);
}

// Draws one animation several times, first as ghosts at the recorded trail places and then as the
// snail itself. Time, matrix and colour are changed for the ghosts and must be put back, or the
// snail would jump to an old pose.
void GridItem::DrawStinky(Vorla::Graphics* g)
{
	Reanimation* aReanim = app->ReanimationTryToGet(gridItemReanimId);
	if (aReanim == nullptr)
		return;
	const float aTime = aReanim->animTime;
	const Vorla::VorlaTransform2D aMatrix = aReanim->overlayMatrix;
	const Vorla::Color aColor = aReanim->colorOverride;
	// A mirrored snail stands 69 px right of its position; its ghosts stand the same way.
	const bool isMirrored =
		gridItemState == GRIDITEM_STATE_STINKY_TURNING_LEFT || gridItemState == GRIDITEM_STATE_STINKY_WALKING_RIGHT;
	const float aShiftX = isMirrored ? 69.0f : 0.0f;
	// Oldest ghost first so the newest lands on top.
	for (int i = std::min(motionTrailCount, NUM_MOTION_TRAIL_FRAMES) - 1; i >= 0; i--)
	{
		// Odd frames are skipped to space out the ghosts: a full trail of 12 draws frames 10, 8,
		// 6, 4, 2 and 0.
		if (i % 2 != 0)
			continue;
		const MotionTrailFrame& aFrame = motionTrailFrames[i];
		aReanim->animTime = aFrame.animTime;
		aReanim->SetPosition(aFrame.posX + aShiftX, aFrame.posY);
		// Older ghosts are fainter: alpha 64 for frame 0, about 20 for frame 10.
		aReanim->colorOverride = WhiteWithAlpha(TarvAnimateCurve(0, 11, i, 64, 16, TarvCurves::Linear));
		aReanim->Draw(g);
	}
	aReanim->animTime = aTime;
	aReanim->overlayMatrix = aMatrix;
	aReanim->colorOverride = aColor;
	const bool anOldAdditive = aReanim->enableExtraAdditiveDraw;
	const Vorla::Color anOldAdditiveColor = aReanim->extraAdditiveColor;
	if (highlighted)
	{
		aReanim->enableExtraAdditiveDraw = true;
		aReanim->extraAdditiveColor = WhiteWithAlpha(196);
	}
	aReanim->Draw(g);
	aReanim->enableExtraAdditiveDraw = anOldAdditive;
	aReanim->extraAdditiveColor = anOldAdditiveColor;
}

void GridItem::DrawIRiriraBrain(Vorla::Graphics* g)
{
	Vorla::Image* aBrain = Vorla::IMAGE_BRAIN;
	if (aBrain == nullptr)
		return;
	// A squished brain is drawn at a quarter of its height and 20 pixels lower, without the flash
	// or the glow below.
	if (gridItemState == GRIDITEM_STATE_BRAIN_SQUISHED)
	{
		TarvDrawImageScaledF(g, aBrain, posX, posY + 20.0f, 1.0f, 0.25f);
		return;
	}
	const Vorla::Color anOldColor = g->GetColor();
	const bool anOldColorize = g->GetColorizeImages();
	if (board->helpIndex == ADVICE_I_RIRIRA_EAT_ALL_BRAINS && board->advice != nullptr && board->advice->duration > 0)
	{
		g->SetColorizeImages(true);
		g->SetColor(GetFlashingColor(static_cast<unsigned>(board->mainCounter), 75));
	}
	g->DrawImageF(aBrain, posX, posY);
	g->SetColor(anOldColor);
	g->SetColorizeImages(anOldColorize);
	// The glow is three times the counter, so 40 gives alpha 120 and values from 85 up give the
	// full 255. UpdateBrain lets it fade.
	if (transparentCounter > 0)
		DrawCelAlpha(g, aBrain, posX, posY, 0, 0, std::min(255, 3 * transparentCounter), kDrawAdditive);
}

void GridItem::DrawGridItem(Vorla::Graphics* g)
{
	switch (gridItemType)
	{
	case GRIDITEM_GRAVESTONE:
		DrawGraveStone(g);
		break;
	case GRIDITEM_CRATER:
		DrawCrater(g);
		break;
	case GRIDITEM_LADDER:
		DrawLadder(g);
		break;
	case GRIDITEM_BRAIN:
		if (Vorla::IMAGE_BRAIN != nullptr)
			g->DrawImageF(Vorla::IMAGE_BRAIN, posX, posY);
		break;
	case GRIDITEM_SCARY_POT:
		DrawScaryPot(g);
		break;
	case GRIDITEM_STINKY:
		// The snail draws its own animation with its trail.
		DrawStinky(g);
		break;
	case GRIDITEM_IRIRIRA_BRAIN:
		DrawIRiriraBrain(g);
		break;
	// Portals and the rake have no picture of their own and appear through the animation drawn
	// below.
	default:
		break;
	}
	// DrawStinky has already drawn the snail's animation, so drawing it here would put a second
	// copy on top.
	if (gridItemType != GRIDITEM_STINKY)
	{
		if (Reanimation* aReanim = app->ReanimationTryToGet(gridItemReanimId))
			aReanim->Draw(g);
	}
	if (TarvParticleSystem* aParticle = app->ParticleTryToGet(gridItemParticleId))
		aParticle->Draw(g);
}

// The bubble shows while the cursor holds chocolate, and is left out when the snail is already
// under its effect.
void GridItem::DrawGridItemOverlay(Vorla::Graphics* g)
{
	if (gridItemType != GRIDITEM_STINKY || board->cursorObject == nullptr ||
		board->cursorObject->cursorType != HELD_CHOCOLATE)
		return;
	if (app->zenGarden != nullptr && app->zenGarden->IsStinkyHighOnChocolate())
		return;
	if (Vorla::IMAGE_PLANTSPEECHBUBBLE != nullptr)
		g->DrawImageF(Vorla::IMAGE_PLANTSPEECHBUBBLE, posX + 50.0f, posY - 36.0f);
	if (Vorla::IMAGE_CHOCOLATE != nullptr)
		TarvDrawImageScaledF(g, Vorla::IMAGE_CHOCOLATE, posX + 63.0f, posY - 28.0f, 0.44f, 0.44f);
}

void GridItem::AddGraveStoneParticles()
{
	// The cell is checked because it indexes gridCelOffset below.
	if (app == nullptr || board == nullptr || gridX < 0 || gridX >= MAX_GRID_SIZE_X || gridY < 0 ||
		gridY >= MAX_GRID_SIZE_Y)
		return;
	// Uses the same per-cell offset as DrawGraveStone, so the dirt stays with a shifted stone. The
	// layer one above the item's puts it in front.
	const int aX = board->GridToPixelX(gridX, gridY) + board->gridCelOffset[gridX][gridY][0] + 14;
	const int aY = board->GridToPixelY(gridX, gridY) + board->gridCelOffset[gridX][gridY][1] + 78;
	app->AddTarvParticle(static_cast<float>(aX), static_cast<float>(aY), renderOrder + 1, ParticleEffect::GraveStoneRise);
	app->PlayFoley(FOLEY_DIRT_RISE);
}
