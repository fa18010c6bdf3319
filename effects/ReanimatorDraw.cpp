// A reanimation's drawing: its tracks in track order, each at the matrix of its current transform
// placed by the overlay matrix and tinted by the track, reanimation and context colours, with an
// optional additive glow and white flash. Atlas frames of consecutive tracks are queued as
// triangles of one texture; the queue is flushed before anything else is drawn, so the order of
// the tracks is kept on screen.
#include "effects/Reanimator.h"

#include "effects/ReanimAtlas.h"
#include "effects/TarvCommon.h"
#include "effects/TarvTriangleGroup.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/MemoryImage.h"

#include <cmath>

using Vorla::Color;
using Vorla::TRect;
using Vorla::VorlaMatrix3;

namespace
{

bool IsTextFrame(const ReanimatorTransform& theTransform)
{
	return theTransform.font != nullptr && theTransform.text != nullptr && theTransform.text[0] != '\0';
}

VorlaMatrix3 Translation(float theX, float theY)
{
	VorlaMatrix3 aMatrix;
	aMatrix.LoadIdentity();
	aMatrix.m02 = theX;
	aMatrix.m12 = theY;
	return aMatrix;
}

// The colour of one pass: theColor with its alpha scaled by the track's alpha.
Color PassColor(const Color& theColor, int theTrackAlpha)
{
	Color aColor = theColor;
	aColor.mAlpha = ColorComponentMultiply(theColor.mAlpha, theTrackAlpha);
	return aColor;
}

// The image a frame is drawn from: the recoloured copy while a filter is chosen.
Vorla::Image* FilteredImage(Vorla::Image* theImage, FilterEffect theFilterEffect)
{
	if (theFilterEffect == FilterEffect::None)
		return theImage;
	return FilterEffectGetImage(theImage, theFilterEffect);
}

// What one track draws this frame and how.
struct TrackDraw
{
	ReanimatorTransform transform;
	int frame = 0;
	Color color;
	Color additiveColor;
	Color overlayColor;
	bool additivePass = false;
	bool overlayPass = false;
	TRect<int> clip;
	// The frame's atlas entry, null for any other frame.
	ReanimAtlasImage* atlasEntry = nullptr;
	// The override, else the frame's plain image; null for texts and fills.
	Vorla::Image* image = nullptr;
	VorlaMatrix3 matrix;
};

// The corner matrix of a drawn frame: the matrix draws centre their source on the point the
// matrix maps the origin to, so this moves the frame's top-left corner onto the origin.
VorlaMatrix3 DrawCorner(const TrackDraw& d)
{
	const ReanimatorTransform& t = d.transform;
	if (d.atlasEntry != nullptr)
		return Translation(float(d.atlasEntry->width) * 0.5f, float(d.atlasEntry->height) * 0.5f);
	// The frame's own image sizes the corner even when an override is drawn in its place.
	const Vorla::Image* aSized = t.image != nullptr ? t.image : d.image;
	if (aSized != nullptr)
		return Translation(float(aSized->GetCelWidth()) * 0.5f, float(aSized->GetCelHeight()) * 0.5f);
	if (IsTextFrame(t))
		return Translation(-float(t.font->StringWidth(t.text)) * 0.5f, float(t.font->GetAscent()));
	return Translation(0.0f, 0.0f);
}

// The frame, colours, clip, source and matrix of one track; false when it draws nothing.
bool PrepareTrackDraw(Reanimation& r, Vorla::Graphics* g, int theTrackIndex, TrackDraw& d)
{
	if (r.trackInstances == nullptr || theTrackIndex < 0 || theTrackIndex >= r.TrackCount())
		return false;
	const ReanimatorTrackInstance& anInstance = r.trackInstances[theTrackIndex];
	r.GetCurrentTransform(theTrackIndex, &d.transform);
	const ReanimatorTransform& t = d.transform;
	d.frame = int(std::lround(t.f));
	if (d.frame < 0)
		return false;

	d.color = anInstance.trackColor;
	if (!anInstance.ignoreColorOverride)
		d.color = ColorsMultiply(d.color, r.colorOverride);
	if (g->mColorizeImages)
		d.color = ColorsMultiply(d.color, g->mColor);
	const long anAlpha = std::lround(float(d.color.mAlpha) * t.a);
	if (anAlpha <= 0)
		return false;
	d.color.mAlpha = anAlpha > 255 ? 255 : int(anAlpha);
	d.additivePass = r.enableExtraAdditiveDraw && !anInstance.ignoreExtraAdditiveColor;
	d.additiveColor = PassColor(r.extraAdditiveColor, d.color.mAlpha);
	d.overlayPass = r.enableExtraOverlayDraw;
	d.overlayColor = PassColor(r.extraOverlayColor, d.color.mAlpha);
	d.clip = anInstance.ignoreClipRect ? kTarvScreenClip : g->mClipRect;

	ReanimAtlas* anAtlas = r.definition->reanimAtlas;
	d.atlasEntry = anAtlas != nullptr ? anAtlas->GetEncodedReanimAtlas(t.atlasIndex) : nullptr;
	d.image = anInstance.imageOverride;
	if (d.image == nullptr && d.atlasEntry == nullptr)
		d.image = t.image;

	VorlaMatrix3 aFrame;
	MatrixFromTransform(t, aFrame);
	d.matrix = Translation(anInstance.shakeX + g->mTransX, anInstance.shakeY + g->mTransY) * r.overlayMatrix *
		aFrame * DrawCorner(d);
	return true;
}

// An atlas frame, with its passes, as triangles of the atlas image.
void QueueAtlasFrame(Reanimation& r, Vorla::Graphics* g, const TrackDraw& d, TarvTriangleGroup* theTriangleGroup)
{
	Vorla::Image* anImage = r.definition->reanimAtlas->mMemoryImage;
	Vorla::Image* aDrawn = FilteredImage(anImage, r.filterEffect);
	const ReanimAtlasImage& anEntry = *d.atlasEntry;
	const TRect<int> aSrc(anEntry.x, anEntry.y, anEntry.width, anEntry.height);
	theTriangleGroup->AddTriangle(g, aDrawn, d.matrix, d.clip, d.color, g->mDrawMode, aSrc);
	if (d.additivePass)
		theTriangleGroup->AddTriangle(g, aDrawn, d.matrix, d.clip, d.additiveColor, 1, aSrc);
	if (d.overlayPass)
		theTriangleGroup->AddTriangle(g, FilterEffectGetImage(anImage, FilterEffect::White), d.matrix, d.clip,
			d.overlayColor, 0, aSrc);
}

// A cel of a plain image (the override or the frame's), with its passes.
void DrawImageFrame(Reanimation& r, Vorla::Graphics* g, const TrackDraw& d)
{
	Vorla::Image* aDrawn = FilteredImage(d.image, r.filterEffect);
	const int aCols = d.image->mNumCols > 0 ? d.image->mNumCols : 1;
	const int aCelWidth = d.image->GetCelWidth();
	const TRect<int> aSrc((d.frame % aCols) * aCelWidth, 0, aCelWidth, d.image->GetCelHeight());
	r.ReanimBltMatrix(g, aDrawn, d.matrix, d.clip, d.color, g->mDrawMode, aSrc);
	if (d.additivePass)
		r.ReanimBltMatrix(g, aDrawn, d.matrix, d.clip, d.additiveColor, 1, aSrc);
	if (d.overlayPass)
		r.ReanimBltMatrix(g, FilterEffectGetImage(d.image, FilterEffect::White), d.matrix, d.clip, d.overlayColor, 0,
			aSrc);
}

// A text frame and its additive pass; texts get no overlay.
void DrawTextFrame(Vorla::Graphics* g, const TrackDraw& d)
{
	const ReanimatorTransform& t = d.transform;
	TarvDrawStringMatrix(g, t.font, d.matrix, t.text, d.color);
	if (!d.additivePass)
		return;
	const int aDrawMode = g->mDrawMode;
	g->SetDrawMode(1);
	TarvDrawStringMatrix(g, t.font, d.matrix, t.text, d.additiveColor);
	g->SetDrawMode(aDrawMode);
}

} // namespace

void Reanimation::Draw(Vorla::Graphics* g)
{
	DrawRenderGroup(g, RENDER_GROUP_NORMAL);
}

void Reanimation::DrawRenderGroup(Vorla::Graphics* g, int theRenderGroup)
{
	if (dead || trackInstances == nullptr)
		return;
	TarvTriangleGroup aTriangleGroup;
	for (int i = 0; i < TrackCount(); i++)
	{
		ReanimatorTrackInstance& anInstance = trackInstances[i];
		if (anInstance.renderGroup != theRenderGroup)
			continue;
		const bool aDrew = DrawTrack(g, i, theRenderGroup, &aTriangleGroup);
		if (anInstance.attachmentID != 0)
		{
			aTriangleGroup.DrawGroup(g);
			AttachmentDraw(anInstance.attachmentID, g, !aDrew);
		}
	}
	aTriangleGroup.DrawGroup(g);
}

void Reanimation::DrawAllRenderGroups(Vorla::Graphics* g)
{
	for (int aGroup = 0; aGroup < REANIM_RENDER_GROUP_COUNT && !dead; aGroup++)
		DrawRenderGroup(g, aGroup);
}

bool Reanimation::DrawTrack(Vorla::Graphics* g, int theTrackIndex, int, TarvTriangleGroup* theTriangleGroup)
{
	TrackDraw d;
	if (!PrepareTrackDraw(*this, g, theTrackIndex, d))
		return false;
	ReanimAtlas* anAtlas = definition->reanimAtlas;
	const bool anAtlasDraw = d.atlasEntry != nullptr && d.image == nullptr;
	if (anAtlas != nullptr && !anAtlasDraw)
		theTriangleGroup->DrawGroup(g);

	if (anAtlasDraw)
	{
		QueueAtlasFrame(*this, g, d, theTriangleGroup);
		return true;
	}
	if (d.image != nullptr)
	{
		DrawImageFrame(*this, g, d);
		return true;
	}
	if (IsTextFrame(d.transform))
	{
		DrawTextFrame(g, d);
		return true;
	}
	const char* aName = definition->tracks[theTrackIndex].name;
	if (aName != nullptr && ReanimNameEqualsI(aName, "fullscreen"))
	{
		const Color aColor = g->mColor;
		g->SetColor(d.color);
		g->FillRect(int(-g->mTransX), int(-g->mTransY), kTarvScreenWidth, kTarvScreenHeight);
		g->SetColor(aColor);
		return true;
	}
	return false;
}

void Reanimation::ReanimBltMatrix(Vorla::Graphics* g, Vorla::Image* theImage, const VorlaMatrix3& theTransform,
	const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, const TRect<int>& theSrcRect)
{
	// NOTE: the renderer is always accelerated, so the plain axis-aligned draw that the table's
	// software-mode flag allows never applies; every plain frame is a matrix draw.
	TarvBltMatrix(g, theImage, theTransform, theClipRect, theColor, theDrawMode, theSrcRect);
}

void Reanimation::GetTrackMatrix(int theTrackIndex, Vorla::VorlaTransform2D& theMatrix)
{
	if (definition == nullptr || theTrackIndex < 0 || theTrackIndex >= TrackCount())
	{
		theMatrix.LoadIdentity();
		return;
	}
	ReanimatorTransform t;
	GetCurrentTransform(theTrackIndex, &t);
	const bool aShown = std::lround(t.f) >= 0;
	ReanimAtlas* anAtlas = definition->reanimAtlas;
	const ReanimAtlasImage* anEntry = anAtlas != nullptr ? anAtlas->GetEncodedReanimAtlas(t.atlasIndex) : nullptr;
	Vorla::Image* anOverride = trackInstances != nullptr ? trackInstances[theTrackIndex].imageOverride : nullptr;
	Vorla::Image* anImage = anOverride != nullptr ? anOverride : (anEntry == nullptr ? t.image : nullptr);

	VorlaMatrix3 aCorner = Translation(0.0f, 0.0f);
	if (anEntry != nullptr && aShown)
		aCorner = Translation(float(anEntry->width) * 0.5f, float(anEntry->height) * 0.5f);
	else if (anImage != nullptr && aShown)
		aCorner = Translation(float(anImage->GetCelWidth()) * 0.5f, float(anImage->GetCelHeight()) * 0.5f);
	else if (IsTextFrame(t))
		aCorner = Translation(0.0f, float(t.font->GetAscent()));
	VorlaMatrix3 aFrame;
	MatrixFromTransform(t, aFrame);
	const float aShakeX = trackInstances != nullptr ? trackInstances[theTrackIndex].shakeX : 0.0f;
	const float aShakeY = trackInstances != nullptr ? trackInstances[theTrackIndex].shakeY : 0.0f;
	theMatrix = Translation(aShakeX - 0.5f, aShakeY - 0.5f) * overlayMatrix * aFrame * aCorner;
}
