// Projectile drawing: the shot's cel, turned and scaled about its centre when it spins or grows,
// its fire or trail attachment, and its ground shadow, which shrinks while a lob is high.
#include "game/Projectile.h"

#include "effects/Attachment.h"
#include "effects/TarvCommon.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/VorlaMatrix.h"
#include "game/Board.h"
#include "game/Resources.h"

#include <algorithm>
#include <cmath>

namespace
{

// Below this a rotation or a scale change is no change at all.
constexpr float kDrawEpsilon = 1.1920928955078125e-7f;
constexpr int kPuffGrowUpdates = 30;

struct ProjectileLook
{
	Vorla::Image* image;
	float scale;
};

ProjectileLook LookOf(ProjectileType theType, int theAge)
{
	switch (theType)
	{
	case PROJECTILE_PEA: return {Vorla::IMAGE_PROJECTILEPEA, 1.0f};
	case PROJECTILE_SNOW_PEA: return {Vorla::IMAGE_PROJECTILESNOWPEA, 1.0f};
	case PROJECTILE_CABBAGE: return {Vorla::IMAGE_REANIM_CABBAGEPULT_CABBAGE, 1.0f};
	case PROJECTILE_MELON: return {Vorla::IMAGE_REANIM_MELONPULT_MELON, 1.0f};
	case PROJECTILE_PUFF:
	{
		const float aGrowth = static_cast<float>(std::clamp(theAge, 0, kPuffGrowUpdates)) / kPuffGrowUpdates;
		return {Vorla::IMAGE_PUFFSHROOM_PUFF1, 0.3f + 0.7f * aGrowth};
	}
	case PROJECTILE_WINTER_MELON: return {Vorla::IMAGE_REANIM_WINTERMELON_PROJECTILE, 1.0f};
	case PROJECTILE_STAR: return {Vorla::IMAGE_PROJECTILE_STAR, 1.0f};
	case PROJECTILE_SPIKE: return {Vorla::IMAGE_PROJECTILECACTUS, 1.0f};
	case PROJECTILE_BASKETBALL: return {Vorla::IMAGE_REANIM_RIRIRA_CATAPULT_BASKETBALL, 1.1f};
	case PROJECTILE_KERNEL: return {Vorla::IMAGE_REANIM_CORNPULT_KERNAL, 0.95f};
	case PROJECTILE_COB: return {Vorla::IMAGE_REANIM_COBCANNON_COB, 0.9f};
	case PROJECTILE_BUTTER: return {Vorla::IMAGE_REANIM_CORNPULT_BUTTER, 0.8f};
	case PROJECTILE_RIRIRA_PEA: return {Vorla::IMAGE_PROJECTILEPEA, 1.0f};
	default: return {nullptr, 1.0f};
	}
}

// The shadow's offset and scale of each kind; a puff (and a kind outside the table) has none.
struct ShadowLook
{
	bool shown;
	float dx, dy;
	float sx, sy;
};

ShadowLook ShadowLookOf(ProjectileType theType)
{
	switch (theType)
	{
	case PROJECTILE_PEA:
	case PROJECTILE_RIRIRA_PEA: return {true, 3.0f, 0.0f, 1.0f, 1.0f};
	case PROJECTILE_SNOW_PEA: return {true, -1.0f, 0.0f, 1.3f, 1.3f};
	case PROJECTILE_CABBAGE:
	case PROJECTILE_MELON:
	case PROJECTILE_WINTER_MELON:
	case PROJECTILE_KERNEL:
	case PROJECTILE_BUTTER: return {true, 3.0f, 10.0f, 1.6f, 1.6f};
	case PROJECTILE_FIREBALL: return {true, 0.0f, 0.0f, 1.4f, 1.4f};
	case PROJECTILE_STAR: return {true, 7.0f, 0.0f, 1.0f, 1.0f};
	case PROJECTILE_SPIKE:
	case PROJECTILE_BASKETBALL: return {true, 0.0f, 0.0f, 1.0f, 1.0f};
	case PROJECTILE_COB: return {true, 57.0f, 0.0f, 3.0f, 1.0f};
	default: return {false, 0.0f, 0.0f, 1.0f, 1.0f};
	}
}

} // namespace

void Projectile::Draw(Vorla::Graphics* g)
{
	const ProjectileLook aLook = LookOf(projectileType, age);
	if (projectileType != PROJECTILE_FIREBALL && aLook.image != nullptr)
	{
		Vorla::Image* anImage = aLook.image;
		const int aCelWidth = anImage->GetCelWidth();
		const int aCelHeight = anImage->GetCelHeight();
		const Vorla::TRect<int> aSrc(aCelWidth * frame, aCelHeight * GetProjectileDef().imageRow, aCelWidth, aCelHeight);
		if (std::fabs(rotation) < kDrawEpsilon && std::fabs(aLook.scale - 1.0f) < kDrawEpsilon)
		{
			g->DrawImage(anImage, 0, 0, aSrc);
		}
		else
		{
			// The centre in screen pixels: the graphics stand at the object's truncated corner.
			const float aCenterX = g->mTransX + (posX - static_cast<float>(x)) + aCelWidth / 2.0f;
			const float aCenterY = g->mTransY + (posY + posZ - static_cast<float>(y)) + aCelHeight / 2.0f;
			Vorla::VorlaTransform2D aMatrix(true);
			aMatrix.Scale(aLook.scale, aLook.scale);
			aMatrix.RotateRad(rotation);
			aMatrix.Translate(aCenterX, aCenterY);
			TarvBltMatrix(g, anImage, aMatrix, g->mClipRect, Vorla::Color::White, g->mDrawMode, aSrc);
		}
	}

	if (attachmentId != 0)
	{
		MakeParentGraphicsFrame(g);
		AttachmentDraw(attachmentId, g, false);
		g->Translate(x, y);
	}
}

void Projectile::DrawShadow(Vorla::Graphics* g)
{
	ShadowLook aLook = ShadowLookOf(projectileType);
	if (!aLook.shown || Vorla::IMAGE_PEA_SHADOWS == nullptr || board == nullptr)
		return;

	float aY = shadowY - static_cast<float>(y) + aLook.dy;
	const int aColumn = board->PixelToGridX(static_cast<int>(posX + 30.0f), static_cast<int>(posY));
	const bool anOverHighGround = aColumn >= 0 && aColumn < MAX_GRID_SIZE_X && row >= 0 && row < MAX_GRID_SIZE_Y &&
		board->gridSquareType[aColumn][row] == CELL_HIGH_GROUND;
	if (onHighGround && !anOverHighGround)
		aY += 30.0f;
	else if (!onHighGround && anOverHighGround)
		aY -= 30.0f;

	if (motion == MOTION_LOBBED && posZ <= 0.0f)
	{
		// From full size on the ground to half at 200 pixels up, and half above that.
		const float aShrink = std::max(200.0f / (200.0f - posZ), 0.5f);
		aLook.sx *= aShrink;
		aLook.sy *= aShrink;
	}
	const int aCel = board->StageIsNight() ? 1 : 0;
	TarvDrawImageCelScaledF(g, Vorla::IMAGE_PEA_SHADOWS, posX - static_cast<float>(x) + aLook.dx, aY, aCel, 0, aLook.sx,
		aLook.sy);
}
