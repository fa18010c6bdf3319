// The reanimator cache: each still picture is one frame of a temporary reanimation drawn into a
// blank memory image with linear blend, through the memory image's software matrix and triangle
// draws; committing the pixels afterwards lets the renderer make its texture at the first draw.
// Pictures are made on the main thread when first drawn and kept until the cache is disposed.
#include "game/ReanimationVove.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvDrawMode.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/VorlaAppBase.h"
#include "game/VoveApp.h"

using Vorla::Color;
using Vorla::Graphics;
using Vorla::MemoryImage;

namespace
{

// The petal colours of the marigold looks 2 to 12.
const Color kMarigoldColors[] = {
	Color(255, 255, 255, 255),
	Color(230, 30, 195, 255),
	Color(250, 125, 5, 255),
	Color(255, 145, 215, 255),
	Color(160, 255, 245, 255),
	Color(230, 30, 30, 255),
	Color(5, 130, 255, 255),
	Color(195, 55, 235, 255),
	Color(235, 210, 255, 255),
	Color(255, 245, 55, 255),
	Color(180, 255, 105, 255),
};

// The value is compared as a plain int, so a negative or too large number read from a file is
// caught as well: 0 passes, NUM_DRAW_VARIATIONS itself does not.
bool IsKnownVariation(DrawVariation theDrawVariation)
{
	const int aValue = static_cast<int>(theDrawVariation);
	return aValue >= 0 && aValue < NUM_DRAW_VARIATIONS;
}

// A temporary reanimation of the type at (x, y) on a layer when it has that track.
void StartOnLayer(Reanimation& theReanim, float thePosX, float thePosY, ReanimationType theReanimType,
	const char* theTrackName)
{
	theReanim.ReanimationInitializeType(thePosX, thePosY, theReanimType);
	// With a null name or a missing track the reanimation keeps the frames its initialisation gave
	// it; the pool and roof mowers rely on this by passing null.
	if (theTrackName != nullptr && theReanim.TrackExists(theTrackName))
		theReanim.SetFramesForLayer(theTrackName);
}

// The plain zombie body dressed as the zombie kind; the flag zombie's pole is drawn behind it.
void DrawRiriraBody(Graphics* g, RiriraType theRiriraType, ReanimationType theReanimType)
{
	// Drawn first so that the body covers it, and at the same (40, 40) so that the two line up.
	if (theRiriraType == FLAG_RIRIRA)
		ReanimatorCache::DrawReanimatorFrame(g, 40.0f, 40.0f, ReanimationType::Ririra_FlagPole, "Ririra_flag",
			DrawVariation::Normal);
	Reanimation aBody;
	StartOnLayer(aBody, 40.0f, 40.0f, theReanimType, "anim_idle");
	Ririra::SetupReanimLayers(&aBody, theRiriraType);
	// This has to follow SetupReanimLayers, so that the door's group set here is the one in force
	// when the body is drawn.
	if (theRiriraType == SCREEN_DOOR_RIRIRA)
		aBody.AssignRenderGroupToTrack("anim_screendoor", RENDER_GROUP_NORMAL);
	aBody.Draw(g);
}

// The boss's head and body behind its driver, the rest of it in front.
void DrawBoss(Graphics* g, ReanimationType theReanimType)
{
	// One boss reanimation is drawn twice without being advanced, so both passes show the same
	// pose. The first pass draws it whole, then comes the driver. The second pass hides the body,
	// neck and head tracks, so the driver stays visible over those three while the remaining
	// tracks cover him.
	Reanimation aBoss;
	StartOnLayer(aBoss, -524.0f, -88.0f, theReanimType, "anim_head_idle");
	Reanimation aDriver;
	StartOnLayer(aDriver, 46.0f, 22.0f, ReanimationType::Ririra_Boss_driver, "anim_idle");
	aBoss.Draw(g);
	aDriver.Draw(g);
	for (const char* aTrack : { "boss_body1", "boss_neck", "boss_head2" })
		aBoss.AssignRenderGroupToTrack(aTrack, RENDER_GROUP_HIDDEN);
	aBoss.Draw(g);
}

// The context's scale sizes the picture but does not change the position passed in. A null
// picture, which the zombie and mower makers return for a type they reject, draws nothing.
void DrawPictureImage(Graphics* g, MemoryImage* theImage, float thePosX, float thePosY)
{
	if (theImage != nullptr)
		TarvDrawImageScaledF(g, theImage, thePosX, thePosY, g->mScaleX, g->mScaleY);
}

} // namespace

// Disposing leaves null pointers and an empty list behind, so it does no harm if the cache was
// already disposed by hand.
ReanimatorCache::~ReanimatorCache()
{
	ReanimatorCacheDispose();
}

// The pointers are overwritten without being deleted, so a cache that already holds pictures must
// be disposed first or they leak. The variation list is not touched here.
void ReanimatorCache::ReanimatorCacheInitialize()
{
	app = gVoveApp;
	for (MemoryImage*& anImage : plantImages)
		anImage = nullptr;
	for (MemoryImage*& anImage : mowerImages)
		anImage = nullptr;
	for (MemoryImage*& anImage : ririraImages)
		anImage = nullptr;
}

// The cache owns its pictures. Each pointer goes back to null after the delete, so a later draw
// makes the picture anew instead of using a freed one.
void ReanimatorCache::ReanimatorCacheDispose()
{
	for (MemoryImage*& anImage : plantImages)
	{
		delete anImage;
		anImage = nullptr;
	}
	// RemoveHead hands back the entry whose image is then deleted; every pass shortens the list,
	// so the loop ends when it is empty.
	while (imageVariationList.head != nullptr)
		delete imageVariationList.RemoveHead().image;
	for (MemoryImage*& anImage : mowerImages)
	{
		delete anImage;
		anImage = nullptr;
	}
	for (MemoryImage*& anImage : ririraImages)
	{
		delete anImage;
		anImage = nullptr;
	}
}

// The offset leads from the plant's position to the picture's top-left corner. DrawPlantPicture
// negates it to place the plant inside the picture and DrawCachedPlant adds it when drawing, so
// both must get the same numbers. By default a picture spans -20 to 100 around the plant's
// position on both axes; a tall-nut spans -40 to 120 vertically, a melon-pult the same
// horizontally, and a cob cannon reaches from -20 to 180.
void ReanimatorCache::GetPlantImageSize(SeedType theSeedType, int& theOffsetX, int& theOffsetY, int& theWidth,
	int& theHeight)
{
	theOffsetX = -20;
	theOffsetY = -20;
	theWidth = 120;
	theHeight = 120;
	if (theSeedType == TALL_NUT)
	{
		theOffsetY = -40;
		theHeight = 160;
	}
	else if (theSeedType == MELON_PULT || theSeedType == WINTER_MELON)
	{
		theOffsetX = -40;
		theWidth = 160;
	}
	else if (theSeedType == COB_CANNON)
		theWidth = 200;
}

// The caller owns the returned image. Clearing it matters because a frame covers only part of the
// picture and the rest must stay blank.
MemoryImage* ReanimatorCache::MakeBlankMemoryImage(int theWidth, int theHeight)
{
	MemoryImage* anImage = app != nullptr ? new MemoryImage(app) : new MemoryImage();
	anImage->Create(theWidth, theHeight);
	anImage->Clear();
	return anImage;
}

// Call this once the reanimation is on its layer: several looks choose a layer of their own, which
// must replace the earlier choice.
void ReanimatorCache::UpdateReanimationForVariation(Reanimation* theReanim, DrawVariation theDrawVariation)
{
	if (theReanim == nullptr)
		return;
	const int aValue = static_cast<int>(theDrawVariation);
	// The marigold looks must stay consecutive and in the order of kMarigoldColors, because the
	// difference from MarigoldWhite is the index: look 2 gives entry 0 and look 12 gives entry 10,
	// the last of the eleven.
	if (aValue >= static_cast<int>(DrawVariation::MarigoldWhite) &&
		aValue <= static_cast<int>(DrawVariation::MarigoldLightGreen))
	{
		// NOTE: a lookup of a missing track falls back to track 0, which would recolour another part.
		if (theReanim->TrackExists("Marigold_petals"))
			theReanim->GetTrackInstanceByName("Marigold_petals")->trackColor =
				kMarigoldColors[aValue - static_cast<int>(DrawVariation::MarigoldWhite)];
		return;
	}
	switch (theDrawVariation)
	{
	case DrawVariation::Imitater:
		theReanim->filterEffect = FilterEffect::WashedOut;
		break;
	case DrawVariation::ImitaterLess:
		theReanim->filterEffect = FilterEffect::LessWashedOut;
		break;
	case DrawVariation::ZenGarden:
		theReanim->SetFramesForLayer("anim_zengarden");
		break;
	case DrawVariation::ZenGardenWater:
		theReanim->SetFramesForLayer("anim_waterplants");
		break;
	case DrawVariation::NoFlower:
		theReanim->SetFramesForLayer("anim_idle_noflower");
		break;
	case DrawVariation::Aquarium:
		theReanim->SetFramesForLayer("anim_idle_aquarium");
		break;
	default:
		break;
	}
}

void ReanimatorCache::DrawReanimatorFrame(Graphics* g, float thePosX, float thePosY, ReanimationType theReanimType,
	const char* theTrackName, DrawVariation theDrawVariation)
{
	Reanimation aReanim;
	StartOnLayer(aReanim, thePosX, thePosY, theReanimType, theTrackName);
	// Without track instances there is nothing to draw, and the track changes below are skipped
	// too.
	if (aReanim.trackInstances == nullptr)
		return;
	if (theReanimType == ReanimationType::Cornpult)
		aReanim.AssignRenderGroupToTrack("Cornpult_butter", RENDER_GROUP_HIDDEN);
	else if (theReanimType == ReanimationType::SunFlower)
		aReanim.animTime = 0.15f;
	aReanim.AssignRenderGroupToTrack("anim_waterline", RENDER_GROUP_HIDDEN);
	// NOTE: the colour of a colourising context becomes the frame's own colour override, as a
	// live plant carries it; the frame is then drawn without colourising, or the colour would
	// be multiplied in a second time (the explode-o-nut's red came out near black).
	Graphics aFrame(*g);
	if (g->GetColorizeImages())
	{
		// Only the copied context stops colourising. The caller's context keeps its flag and
		// colour, so further frames drawn with it are tinted alike.
		aReanim.colorOverride = g->GetColor();
		aFrame.SetColorizeImages(false);
	}
	// A scale set on the context, such as the potato mine's 0.85, reaches the frame through this
	// call.
	aReanim.OverrideScale(g->mScaleX, g->mScaleY);
	// Applied last before drawing, so a look with its own layer, such as ZenGarden, wins over
	// theTrackName.
	if (theDrawVariation != DrawVariation::Normal)
		UpdateReanimationForVariation(&aReanim, theDrawVariation);
	aReanim.Draw(&aFrame);
}

void ReanimatorCache::DrawPlantPicture(Graphics* g, SeedType theSeedType, DrawVariation theDrawVariation)
{
	const ReanimationType aType = GetPlantDefinition(theSeedType).reanimationType;
	// The picture then stays blank, yet it is still cached, so the attempt is not repeated at each
	// draw.
	if (aType == ReanimationType::None)
		return;
	int anOffsetX, anOffsetY, aWidth, aHeight;
	GetPlantImageSize(theSeedType, anOffsetX, anOffsetY, aWidth, aHeight);
	// Negating the offset cancels the one added at drawing time: a tall-nut's (-20, -40) puts it
	// at (20, 40) in its picture.
	const float aPosX = float(-anOffsetX);
	const float aPosY = float(-anOffsetY);
	switch (theSeedType)
	{
	// The scaled plants use a fixed position instead of the negated offset. The scale stays set on
	// the context, which is harmless as MakeCachedPlantFrame creates a context for each picture.
	case POTATO_MINE:
		g->SetScale(0.85f, 0.85f, 0.0f, 0.0f);
		DrawReanimatorFrame(g, 32.0f, 32.0f, aType, "anim_armed", theDrawVariation);
		return;
	case COFFEE_BEAN:
		g->SetScale(0.8f, 0.8f, 0.0f, 0.0f);
		DrawReanimatorFrame(g, 32.0f, 32.0f, aType, "anim_idle", theDrawVariation);
		return;
	case EXPLODE_O_NUT:
		// DrawReanimatorFrame turns this context colour into the frame's colour override.
		g->SetColorizeImages(true);
		g->SetColor(kExplodeONutColor);
		DrawReanimatorFrame(g, aPosX, aPosY, aType, "anim_idle", theDrawVariation);
		return;
	default:
		break;
	}
	DrawReanimatorFrame(g, aPosX, aPosY, aType, "anim_idle", theDrawVariation);
	// These plants have heads on separate layers, so each head is a further frame drawn over the
	// idle one at the same position.
	switch (theSeedType)
	{
	case PEASHOOTER:
	case SNOW_PEA:
	case REPEATER:
	case GATLING_PEA:
	case REPEATER_LEFT:
		DrawReanimatorFrame(g, aPosX, aPosY, aType, "anim_head_idle", theDrawVariation);
		break;
	case THREEPEATER:
		// The order decides the overlap: head 2 comes last and lies over the other two.
		for (const char* aHead : { "anim_head_idle1", "anim_head_idle3", "anim_head_idle2" })
			DrawReanimatorFrame(g, aPosX, aPosY, aType, aHead, theDrawVariation);
		break;
	case SPLIT_PEA:
		DrawReanimatorFrame(g, aPosX, aPosY, aType, "anim_head_idle", theDrawVariation);
		DrawReanimatorFrame(g, aPosX, aPosY, aType, "anim_splitpea_idle", theDrawVariation);
		break;
	default:
		break;
	}
}

void ReanimatorCache::DrawRiriraPicture(Graphics* g, RiriraType theRiriraType)
{
	// The vaulter with his pole is a cache slot outside the definition table, so it borrows the
	// pole vaulter's row. theRiriraType itself is kept, because the layer choice below still has
	// to tell the two apart.
	const RiriraType aRow = theRiriraType == RIRIRA_CACHED_POLEVAULTER_WITH_POLE ? POLE_VAULTING_RIRIRA : theRiriraType;
	if (aRow < 0 || aRow >= NUM_RIRIRA_TYPES)
		return;
	const ReanimationType aType = GetRiriraDefinition(aRow).reanimationType;
	if (aType == ReanimationType::Ririra)
	{
		DrawRiriraBody(g, aRow, aType);
		return;
	}
	if (aType == ReanimationType::Ririra_boss)
	{
		DrawBoss(g, aType);
		return;
	}
	const char* aLayer = "anim_idle";
	// Only the plain pole vaulter takes the walk layer; the cached slot with the pole fails this
	// test and stays on anim_idle.
	if (theRiriraType == POLE_VAULTING_RIRIRA)
		aLayer = "anim_walk";
	else if (theRiriraType == POGO_RIRIRA)
		aLayer = "anim_pogo";
	const float aPosY = theRiriraType == GARGANTUAR ? 60.0f : 40.0f;
	DrawReanimatorFrame(g, 40.0f, aPosY, aType, aLayer, DrawVariation::Normal);
}

void ReanimatorCache::DrawMowerPicture(Graphics* g, VoveMowerType theMowerType)
{
	// The super mower shares the plain mower's reanimation and differs only in its layer. An
	// unlisted type leaves the picture blank.
	switch (static_cast<int>(theMowerType))
	{
	case VOVE_MOWER_MOWER:
		g->SetScale(0.85f, 0.85f, 0.0f, 0.0f);
		DrawReanimatorFrame(g, 10.0f, 0.0f, ReanimationType::VoveMower, "anim_normal", DrawVariation::Normal);
		break;
	case VOVE_MOWER_POOL:
		g->SetScale(0.8f, 0.8f, 0.0f, 0.0f);
		DrawReanimatorFrame(g, 10.0f, 25.0f, ReanimationType::PoolCleaner, nullptr, DrawVariation::Normal);
		break;
	case VOVE_MOWER_ROOF:
		g->SetScale(0.85f, 0.85f, 0.0f, 0.0f);
		DrawReanimatorFrame(g, 10.0f, 0.0f, ReanimationType::RoofCleaner, nullptr, DrawVariation::Normal);
		break;
	case static_cast<int>(VOVE_MOWER_SUPER):
		g->SetScale(0.85f, 0.85f, 0.0f, 0.0f);
		DrawReanimatorFrame(g, 10.0f, 0.0f, ReanimationType::VoveMower, "anim_souped", DrawVariation::Normal);
		break;
	default:
		break;
	}
}

MemoryImage* ReanimatorCache::MakeCachedPlantFrame(SeedType theSeedType, DrawVariation theDrawVariation)
{
	int anOffsetX, anOffsetY, aWidth, aHeight;
	GetPlantImageSize(theSeedType, anOffsetX, anOffsetY, aWidth, aHeight);
	MemoryImage* anImage = MakeBlankMemoryImage(aWidth, aHeight);
	{
		// The context lives only in this block, so drawing has ended, and any scale or colour set
		// on it is gone, before the bits are committed.
		Graphics g(anImage);
		g.SetLinearBlend(true);
		DrawPlantPicture(&g, theSeedType, theDrawVariation);
	}
	anImage->CommitBits();
	return anImage;
}

MemoryImage* ReanimatorCache::MakeCachedRiriraFrame(RiriraType theRiriraType)
{
	// Cache slots continue past NUM_RIRIRA_TYPES, but that value itself is a count and not a kind,
	// so it is refused although it lies within the array's range.
	if (theRiriraType < 0 || theRiriraType >= NUM_CACHED_RIRIRA_IMAGES || theRiriraType == NUM_RIRIRA_TYPES)
		return nullptr;
	MemoryImage* anImage = MakeBlankMemoryImage(200, 210);
	{
		Graphics g(anImage);
		g.SetLinearBlend(true);
		DrawRiriraPicture(&g, theRiriraType);
	}
	anImage->CommitBits();
	return anImage;
}

MemoryImage* ReanimatorCache::MakeCachedMowerFrame(VoveMowerType theMowerType)
{
	if (theMowerType < 0 || theMowerType >= NUM_CACHED_MOWER_IMAGES)
		return nullptr;
	// The caller owns the result; DrawCachedMower stores it in mowerImages.
	MemoryImage* anImage = MakeBlankMemoryImage(90, 100);
	{
		Graphics g(anImage);
		g.SetLinearBlend(true);
		DrawMowerPicture(&g, theMowerType);
	}
	anImage->CommitBits();
	return anImage;
}

void ReanimatorCache::DrawCachedPlant(Graphics* g, float thePosX, float thePosY, SeedType theSeedType,
	DrawVariation theDrawVariation)
{
	// This guards the array index below as well as the definition lookup.
	if (theSeedType < 0 || theSeedType >= NUM_CACHED_PLANT_IMAGES)
		return;
	// Looks from outside the table (potted-plant records come from profile files) draw as Normal.
	if (!IsKnownVariation(theDrawVariation))
		theDrawVariation = DrawVariation::Normal;

	MemoryImage* anImage = nullptr;
	if (theDrawVariation == DrawVariation::Normal)
	{
		if (plantImages[theSeedType] == nullptr)
			plantImages[theSeedType] = MakeCachedPlantFrame(theSeedType, theDrawVariation);
		anImage = plantImages[theSeedType];
	}
	else
	{
		// Looks other than Normal share one list, searched by the pair of seed type and look. An
		// entry is added only after a failed search, so a pair is never held twice.
		for (auto* aNode = imageVariationList.head; aNode != nullptr; aNode = aNode->next)
			if (aNode->value.seedType == theSeedType && aNode->value.drawVariation == theDrawVariation)
			{
				anImage = aNode->value.image;
				break;
			}
		if (anImage == nullptr)
		{
			anImage = MakeCachedPlantFrame(theSeedType, theDrawVariation);
			imageVariationList.AddHead(ReanimCacheImageVariation { theSeedType, theDrawVariation, anImage });
		}
	}

	int anOffsetX, anOffsetY, aWidth, aHeight;
	GetPlantImageSize(theSeedType, anOffsetX, anOffsetY, aWidth, aHeight);
	const float aScaleX = g->mScaleX;
	const float aScaleY = g->mScaleY;
	// The casts drop the fraction: a plant at x 100.6 has its picture drawn at 80.
	if (!IsAccelerated() && aScaleX == 1.0f && aScaleY == 1.0f)
	{
		// Whole pixels keep the software blit from filtering the picture.
		g->DrawImage(anImage, int(thePosX + float(anOffsetX)), int(thePosY + float(anOffsetY)));
		return;
	}
	// The offset shrinks or grows with the picture, so the plant keeps its place: at scale 0.5 and
	// x 100 the corner lies at 90, not 80.
	TarvDrawImageScaledF(g, anImage, thePosX + float(anOffsetX) * aScaleX, thePosY + float(anOffsetY) * aScaleY,
		aScaleX, aScaleY);
}

void ReanimatorCache::DrawCachedRirira(Graphics* g, float thePosX, float thePosY, RiriraType theRiriraType)
{
	if (theRiriraType < 0 || theRiriraType >= NUM_CACHED_RIRIRA_IMAGES || theRiriraType == NUM_RIRIRA_TYPES)
		return;
	// Made on the first request and reused from then on, until the cache is disposed.
	if (ririraImages[theRiriraType] == nullptr)
		ririraImages[theRiriraType] = MakeCachedRiriraFrame(theRiriraType);
	DrawPictureImage(g, ririraImages[theRiriraType], thePosX, thePosY);
}

void ReanimatorCache::DrawCachedMower(Graphics* g, float thePosX, float thePosY, VoveMowerType theMowerType)
{
	if (theMowerType < 0 || theMowerType >= NUM_CACHED_MOWER_IMAGES)
		return;
	if (mowerImages[theMowerType] == nullptr)
		mowerImages[theMowerType] = MakeCachedMowerFrame(theMowerType);
	// The shift of 20 pixels is not multiplied by the context's scale, unlike a plant's offset: x
	// 100 gives 80 at any scale.
	DrawPictureImage(g, mowerImages[theMowerType], thePosX - 20.0f, thePosY);
}
