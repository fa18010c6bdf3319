// Reanimation drawing onto a recording image: the frame and colour rules of one track, where a
// frame's matrix puts it, the additive and overlay passes with recoloured copies, the order of
// batched atlas frames and plain draws, render groups, screen fills, the full-screen clip on a
// small memory image, and the track matrix handed to others.
#include "effects/FilterEffect.h"
#include "effects/ReanimAtlas.h"
#include "effects/Reanimator.h"
#include "effects/TarvTriangleGroup.h"
#include "effects/raster/TarvSWTri.h"

#include "framework/Common.h"
#include "framework/Graphics.h"
#include "framework/ImageFont.h"
#include "framework/MemoryImage.h"
#include "framework/PakInterface.h"
#include "tests/support/AppTestKit.h"
#include "tests/effects/ReanimDrawTestKit.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/SoftDrawTestKit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace TarvonTest
{
namespace
{

using Vorla::Color;
using Vorla::TRect;

// Each test builds a definition in memory, starts a reanimation on it, draws onto mTarget and
// compares the recorded calls: their order, source image, source rectangle, colour and matrix.
// Tracks are added first, then MakeAtlas is called if frames should come from an atlas, then
// Start. Without MakeAtlas a frame arrives as a BltMatrix call, with it as BltTrianglesTex.
// mGraphics is not reset by Fresh, so colour, draw mode and translation carry over from one case
// to the next unless the case sets them.
class ReanimatorDrawTest : public ::testing::Test
{
protected:
	void TearDown() override
	{
		// The reanimation is released first, then the recoloured copies that FilterEffectGetImage
		// handed out, so none of them outlives the test whose images it was made from.
		mReanim.reset();
		FilterEffectDisposeForApp();
	}

	// A new empty definition, no reanimation and no recorded calls.
	void Fresh()
	{
		// The reanimation points at the definition, so it must go before the definition is
		// replaced.
		mReanim.reset();
		mDefinition = std::make_unique<MemoryDefinition>();
		mTarget.mCalls.clear();
	}

	// Starts a reanimation of the definition at the origin.
	Reanimation& Start()
	{
		mReanim = std::make_unique<Reanimation>();
		mReanim->ReanimationInitialize(0, 0, mDefinition->Get());
		return *mReanim;
	}

	// A fresh one-track reanimation whose only frame is theFrame.
	Reanimation& StartOne(const ReanimatorTransform& theFrame, const char* theName = "t")
	{
		// This destroys the previous reanimation: a reference from an earlier Start or StartOne
		// must not be used after this call.
		Fresh();
		mDefinition->AddTrack(theName, { theFrame });
		return Start();
	}

	// Draws track 0 alone and returns whether DrawTrack found something to draw. Atlas frames are
	// only queued in the group, so DrawGroup has to follow or their triangles would never reach
	// mTarget; for plain frames the group stays empty.
	bool DrawTrack0()
	{
		TarvTriangleGroup aGroup;
		const bool aDrew = mReanim->DrawTrack(&mGraphics, 0, 0, &aGroup);
		aGroup.DrawGroup(&mGraphics);
		return aDrew;
	}

	// Keeps the order of the calls, so that one comparison checks both which images were drawn and
	// in what order.
	std::vector<Vorla::Image*> SourcesOf(const std::vector<DrawCall>& theCalls)
	{
		std::vector<Vorla::Image*> aSources;
		for (const DrawCall& aCall : theCalls)
			aSources.push_back(aCall.mSource);
		return aSources;
	}

	std::unique_ptr<MemoryDefinition> mDefinition = std::make_unique<MemoryDefinition>();
	// Declared after mDefinition, and therefore destroyed before it. mGraphics follows mTarget for
	// the same reason.
	std::unique_ptr<Reanimation> mReanim;
	RecordingImage mTarget { 800, 600 };
	Vorla::Graphics mGraphics { &mTarget };
	std::unique_ptr<Vorla::MemoryImage> mImage = Filled(40, 20, Argb(255, 200, 100, 50));
};

// A frame is skipped when its rounded f is -1 or its final alpha is 0. The frame's alpha is scaled
// to 255 and rounded, so 0.001 gives 0.255 and then 0, while a negative alpha counts as 0.
// DrawTrack must also report that it drew nothing.
TEST_F(ReanimatorDrawTest, HiddenAndTransparentFramesDrawNothing)
{
	struct Case
	{
		const char* mName;
		float mFrame;
		float mAlpha;
		int mTrackAlpha;
	};
	const Case kCases[] = {
		{ "f -0.6 rounds to -1", -0.6f, 1.0f, 255 },
		{ "hidden", -1.0f, 1.0f, 255 },
		{ "alpha 255 x 0.001 rounds to 0", 0.0f, 0.001f, 255 },
		{ "a track colour of alpha 0", 0.0f, 1.0f, 0 },
		{ "a negative alpha", 0.0f, -0.5f, 255 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Reanimation& r = StartOne(ReanimFrame(0, 0, mImage.get(), aCase.mFrame, aCase.mAlpha));
		r.trackInstances[0].trackColor.mAlpha = aCase.mTrackAlpha;
		EXPECT_FALSE(DrawTrack0());
		EXPECT_TRUE(mTarget.mCalls.empty());
	}
}

// Colours multiply channel by channel over 255: red is 255 * 128 / 255 = 128. The frame's alpha is
// scaled, rounded and limited before that, so 0.5 gives 127.5 and then 128, and 1.5 stops at 255.
TEST_F(ReanimatorDrawTest, TheColourMultipliesTrackOverrideAndAColourisingContext)
{
	struct Case
	{
		const char* mName;
		float mFrame;
		float mAlpha;
		bool mIgnoreOverride;
		bool mColorize;
		Color mExpected;
	};
	// Track (255, 128, 255, 255), override (128, 255, 255, 255), context (255, 255, 0, 255).
	const Case kCases[] = {
		{ "f -0.4 rounds to frame 0", -0.4f, 1.0f, false, false, Color(128, 128, 255, 255) },
		{ "alpha 1.5 stops at 255", 0.0f, 1.5f, false, false, Color(128, 128, 255, 255) },
		{ "alpha 0.5 rounds half up", 0.0f, 0.5f, false, false, Color(128, 128, 255, 128) },
		{ "ignoreColorOverride drops the override", 0.0f, 1.0f, true, false, Color(255, 128, 255, 255) },
		{ "a colourising context multiplies in", 0.0f, 1.0f, false, true, Color(128, 128, 0, 255) },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Reanimation& r = StartOne(ReanimFrame(0, 0, mImage.get(), aCase.mFrame, aCase.mAlpha));
		r.trackInstances[0].trackColor = Color(255, 128, 255, 255);
		r.trackInstances[0].ignoreColorOverride = aCase.mIgnoreOverride;
		r.colorOverride = Color(128, 255, 255, 255);
		// Set in every case, although it counts only when colourising is on. Its blue of 0 would
		// show at once if the context's colour leaked into the other rows.
		mGraphics.SetColor(Color(255, 255, 0, 255));
		mGraphics.SetColorizeImages(aCase.mColorize);
		EXPECT_TRUE(DrawTrack0());
		const std::vector<DrawCall> aCalls = mTarget.Calls("BltMatrix");
		ASSERT_EQ(aCalls.size(), 1u);
		EXPECT_EQ(aCalls[0].mColor, aCase.mExpected);
		EXPECT_EQ(aCalls[0].mSrc, TRect<int>(0, 0, 40, 20));
	}
}

// The matrix carries the centre of the image, not its corner: for the 40 x 20 image at (100, 50)
// it holds (120, 60). Translation, shake and overlay position are added to that, and fractions
// survive, so a shake of 1.5 gives a left edge of 101.5.
TEST_F(ReanimatorDrawTest, AFrameCoversItsRectangleMovedByTranslationAndShake)
{
	struct Case
	{
		const char* mName;
		float mTransX;
		float mTransY;
		float mShakeX;
		float mShakeY;
		float mOverlayX;
		float mLeft;
		float mTop;
	};
	const Case kCases[] = {
		{ "at (100, 50)", 0, 0, 0, 0, 0, 100, 50 },
		{ "context translation", 7, -3, 0, 0, 0, 107, 47 },
		{ "shake", 0, 0, 1.5f, 2.5f, 0, 101.5f, 52.5f },
		{ "overlay position", 0, 0, 0, 0, 30, 130, 50 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Reanimation& r = StartOne(ReanimFrame(100, 50, mImage.get()));
		r.trackInstances[0].shakeX = aCase.mShakeX;
		r.trackInstances[0].shakeY = aCase.mShakeY;
		r.SetPosition(aCase.mOverlayX, 0);
		// Written in every case, zeros included, since the translation of the second row would
		// otherwise still apply in the third.
		mGraphics.mTransX = aCase.mTransX;
		mGraphics.mTransY = aCase.mTransY;
		EXPECT_TRUE(DrawTrack0());
		const std::vector<DrawCall> aCalls = mTarget.Calls("BltMatrix");
		ASSERT_EQ(aCalls.size(), 1u);
		const Vorla::VorlaMatrix3& m = aCalls[0].mMatrix;
		EXPECT_EQ(aCalls[0].mSource, mImage.get());
		EXPECT_EQ(aCalls[0].mSrc, TRect<int>(0, 0, 40, 20));
		// The source is centred on where the origin goes: its corners span the frame's rectangle.
		EXPECT_FLOAT_EQ(m.m02 - 20, aCase.mLeft);
		EXPECT_FLOAT_EQ(m.m12 - 10, aCase.mTop);
		EXPECT_FLOAT_EQ(m.m00, 1);
		EXPECT_FLOAT_EQ(m.m11, 1);
		EXPECT_FLOAT_EQ(m.m01, 0);
		EXPECT_FLOAT_EQ(m.m10, 0);
	}
}

TEST_F(ReanimatorDrawTest, TheCelIsTheRoundedFrameModuloTheColumns)
{
	struct Case
	{
		float mFrame;
		int mSrcX;
	};
	// The strip has three cels of 40 pixels. Halves round up and the result wraps: 0.5 becomes cel
	// 1 at x 40, 2.5 becomes 3 and wraps to cel 0, and 4 wraps to cel 1.
	const Case kCases[] = { { 4.0f, 40 }, { 0.5f, 40 }, { 1.49f, 40 }, { 2.5f, 0 }, { 2.0f, 80 } };
	auto aStrip = Filled(120, 20, Argb(255, 1, 2, 3));
	aStrip->mNumCols = 3;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mFrame);
		StartOne(ReanimFrame(0, 0, aStrip.get(), aCase.mFrame));
		EXPECT_TRUE(DrawTrack0());
		const std::vector<DrawCall> aCalls = mTarget.Calls("BltMatrix");
		ASSERT_EQ(aCalls.size(), 1u);
		EXPECT_EQ(aCalls[0].mSrc, TRect<int>(aCase.mSrcX, 0, 40, 20));
		// Centred by one cel, not by the whole strip.
		EXPECT_FLOAT_EQ(aCalls[0].mMatrix.m02, 20);
	}
}

// The override supplies the pixels, but the frame's own image decides the centre. The 10 x 10
// override is centred at (20, 10), half of 40 x 20, and not at (5, 5), so its middle stays where
// the frame's middle was.
TEST_F(ReanimatorDrawTest, AnOverrideIsDrawnInTheFramesPlaceSizedByTheFramesImage)
{
	auto anOverride = Filled(10, 10, Argb(255, 9, 9, 9));
	Reanimation& r = StartOne(ReanimFrame(0, 0, mImage.get()));
	r.SetImageOverride("t", anOverride.get());
	EXPECT_TRUE(DrawTrack0());
	const std::vector<DrawCall> aCalls = mTarget.Calls("BltMatrix");
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mSource, anOverride.get());
	EXPECT_EQ(aCalls[0].mSrc, TRect<int>(0, 0, 10, 10));
	EXPECT_FLOAT_EQ(aCalls[0].mMatrix.m02, 20);
	EXPECT_FLOAT_EQ(aCalls[0].mMatrix.m12, 10);

	// Without a frame image the override sizes itself.
	Reanimation& anOnly = StartOne(ReanimFrame(0, 0, nullptr));
	// StartOne has built a new reanimation, so the override has to be set again. With no frame
	// image to measure, the centre is half of the override's own 10 pixels.
	anOnly.SetImageOverride("t", anOverride.get());
	EXPECT_TRUE(DrawTrack0());
	ASSERT_EQ(mTarget.Calls("BltMatrix").size(), 1u);
	EXPECT_FLOAT_EQ(mTarget.Calls("BltMatrix")[0].mMatrix.m02, 5);
}

// The main pass comes first, then the additive one, then the overlay. A filter changes the source
// of the first two, while the overlay uses the white copy of the unfiltered image either way.
TEST_F(ReanimatorDrawTest, PassesOfAPlainImage)
{
	struct Case
	{
		const char* mName;
		bool mAdditive;
		bool mIgnoreAdditive;
		bool mOverlay;
		FilterEffect mFilter;
		// "main", "additive", "overlay" in the order drawn.
		std::vector<const char*> mPasses;
	};
	const Case kCases[] = {
		{ "none", false, false, false, FilterEffect::None, { "main" } },
		{ "additive", true, false, false, FilterEffect::None, { "main", "additive" } },
		{ "additive ignored by the track", true, true, false, FilterEffect::None, { "main" } },
		{ "overlay", false, false, true, FilterEffect::None, { "main", "overlay" } },
		{ "all three", true, false, true, FilterEffect::None, { "main", "additive", "overlay" } },
		{ "all three washed out", true, false, true, FilterEffect::WashedOut, { "main", "additive", "overlay" } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// An alpha of 0.5 becomes 128, so a pass that forgot to scale its own alpha would show:
		// the additive 200 must come out as 100 and the overlay's 100 as 50.
		Reanimation& r = StartOne(ReanimFrame(0, 0, mImage.get(), 0, 0.5f));
		r.enableExtraAdditiveDraw = aCase.mAdditive;
		r.extraAdditiveColor = Color(10, 20, 30, 200);
		r.trackInstances[0].ignoreExtraAdditiveColor = aCase.mIgnoreAdditive;
		r.enableExtraOverlayDraw = aCase.mOverlay;
		r.extraOverlayColor = Color(40, 50, 60, 100);
		r.filterEffect = aCase.mFilter;
		mGraphics.SetDrawMode(0);
		EXPECT_TRUE(DrawTrack0());
		// Sources are compared by pointer, which works because asking again for the same image and
		// filter gives back the same copy.
		Vorla::Image* aWhite = FilterEffectGetImage(mImage.get(), FilterEffect::White);
		Vorla::Image* aWashed = FilterEffectGetImage(mImage.get(), FilterEffect::WashedOut);
		Vorla::Image* aMain = aCase.mFilter == FilterEffect::None ? mImage.get() : aWashed;

		const std::vector<DrawCall> aCalls = mTarget.Calls("BltMatrix");
		ASSERT_EQ(aCalls.size(), aCase.mPasses.size());
		// The total has to match as well, so that a call of another kind cannot slip in unnoticed.
		ASSERT_EQ(mTarget.mCalls.size(), aCase.mPasses.size());
		for (size_t i = 0; i < aCalls.size(); i++)
		{
			SCOPED_TRACE(aCase.mPasses[i]);
			const std::string aPass = aCase.mPasses[i];
			// The track's alpha is 128; each pass scales its own alpha by it.
			if (aPass == "main")
			{
				EXPECT_EQ(aCalls[i].mSource, aMain);
				EXPECT_EQ(aCalls[i].mColor, Color(255, 255, 255, 128));
				EXPECT_EQ(aCalls[i].mDrawMode, 0);
			}
			else if (aPass == "additive")
			{
				EXPECT_EQ(aCalls[i].mSource, aMain);
				EXPECT_EQ(aCalls[i].mColor, Color(10, 20, 30, 200 * 128 / 255));
				EXPECT_EQ(aCalls[i].mDrawMode, 1);
			}
			else
			{
				EXPECT_EQ(aCalls[i].mSource, aWhite);
				EXPECT_EQ(aCalls[i].mColor, Color(40, 50, 60, 100 * 128 / 255));
				// Back to the mode the context had: the additive pass must not leave its mode
				// behind for the overlay.
				EXPECT_EQ(aCalls[i].mDrawMode, 0);
			}
			EXPECT_EQ(aCalls[i].mSrc, TRect<int>(0, 0, 40, 20));
			EXPECT_FLOAT_EQ(aCalls[i].mMatrix.m02, 20);
		}
	}
}

// The same three passes for a frame in the atlas. Filters apply to the atlas image as a whole, so
// every entry can be drawn from one recoloured copy. The passes stay separate calls because each
// differs from the one before in source or draw mode.
TEST_F(ReanimatorDrawTest, AtlasFramesAreQueuedFromTheAtlasWithTheirPasses)
{
	struct Case
	{
		const char* mName;
		FilterEffect mFilter;
	};
	const Case kCases[] = { { "plain atlas", FilterEffect::None }, { "washed out", FilterEffect::WashedOut } };
	auto aSmall = Filled(10, 10, Argb(255, 0, 255, 0));
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Fresh();
		mDefinition->AddTrack("t", { ReanimFrame(100, 50, aSmall.get()) });
		// Packs the tracks added so far, so it comes after AddTrack.
		ReanimAtlas& anAtlas = mDefinition->MakeAtlas();
		Reanimation& r = Start();
		r.enableExtraAdditiveDraw = true;
		r.extraAdditiveColor = Color(10, 20, 30, 200);
		r.enableExtraOverlayDraw = true;
		r.extraOverlayColor = Color(40, 50, 60, 100);
		r.filterEffect = aCase.mFilter;
		EXPECT_TRUE(DrawTrack0());

		Vorla::Image* anImage = anAtlas.mMemoryImage;
		Vorla::Image* aMain = aCase.mFilter == FilterEffect::None ? anImage : FilterEffectGetImage(anImage, aCase.mFilter);
		const std::vector<DrawCall> aCalls = mTarget.Calls("BltTrianglesTex");
		ASSERT_EQ(aCalls.size(), 3u);
		ASSERT_EQ(mTarget.mCalls.size(), 3u);
		EXPECT_EQ(SourcesOf(aCalls),
			(std::vector<Vorla::Image*> { aMain, aMain, FilterEffectGetImage(anImage, FilterEffect::White) }));
		EXPECT_EQ(aCalls[0].mDrawMode, 0);
		EXPECT_EQ(aCalls[1].mDrawMode, 1);
		EXPECT_EQ(aCalls[2].mDrawMode, 0);
		EXPECT_EQ(Color::FromInt(aCalls[0].mCorners[0].color), Color::White);
		// This frame is fully opaque, so the extra colours keep their own alpha here.
		EXPECT_EQ(Color::FromInt(aCalls[1].mCorners[0].color), Color(10, 20, 30, 200));
		EXPECT_EQ(Color::FromInt(aCalls[2].mCorners[0].color), Color(40, 50, 60, 100));
		// The entry at (1, 1) of the atlas covers (100, 50, 10, 10), less the batch's half pixel.
		ASSERT_EQ(aCalls[0].mCount, 2);
		// Two triangles make up the frame and the first corner is its top left. The texture
		// coordinates are fractions of the atlas size, so an entry that starts one pixel in begins
		// at 1 / width and 1 / height.
		const Vorla::TriVertex& aTopLeft = aCalls[0].mCorners[0];
		EXPECT_FLOAT_EQ(aTopLeft.x, 99.5f);
		EXPECT_FLOAT_EQ(aTopLeft.y, 49.5f);
		EXPECT_FLOAT_EQ(aTopLeft.u, 1.0f / float(anImage->mWidth));
		EXPECT_FLOAT_EQ(aTopLeft.v, 1.0f / float(anImage->mHeight));
	}
}

// Neighbouring atlas frames share one call, but a plain image between them must be drawn over the
// earlier ones and under the later ones. The queue is therefore emptied before it: three frames
// give 6 triangles, then comes the plain draw, then two frames give 4.
TEST_F(ReanimatorDrawTest, AtlasRunsAreBatchedAndFlushedBeforeAPlainDraw)
{
	std::vector<std::unique_ptr<Vorla::MemoryImage>> anImages;
	auto aWide = Filled(300, 20, Argb(255, 1, 1, 1));
	for (int i = 0; i < 5; i++)
		anImages.push_back(Filled(8, 8, Argb(255, 10 * i, 0, 0)));
	mDefinition->AddTrack("a0", { ReanimFrame(10, 10, anImages[0].get()) });
	mDefinition->AddTrack("a1", { ReanimFrame(20, 10, anImages[1].get()) });
	mDefinition->AddTrack("a2", { ReanimFrame(30, 10, anImages[2].get()) });
	mDefinition->AddTrack("plain", { ReanimFrame(10, 100, aWide.get()) });
	mDefinition->AddTrack("a3", { ReanimFrame(40, 10, anImages[3].get()) });
	mDefinition->AddTrack("a4", { ReanimFrame(50, 10, anImages[4].get()) });
	ReanimAtlas& anAtlas = mDefinition->MakeAtlas();
	// Five entries for six images: the 300-pixel-wide one was left out of the atlas, which is what
	// makes its track a plain draw.
	ASSERT_EQ(anAtlas.mImageArray.size(), 5u);
	Start().Draw(&mGraphics);

	ASSERT_EQ(mTarget.mCalls.size(), 3u);
	EXPECT_EQ(mTarget.mCalls[0].mOp, "BltTrianglesTex");
	EXPECT_EQ(mTarget.mCalls[0].mCount, 6);
	EXPECT_EQ(mTarget.mCalls[0].mSource, anAtlas.mMemoryImage);
	EXPECT_EQ(mTarget.mCalls[1].mOp, "BltMatrix");
	EXPECT_EQ(mTarget.mCalls[1].mSource, aWide.get());
	EXPECT_EQ(mTarget.mCalls[2].mOp, "BltTrianglesTex");
	EXPECT_EQ(mTarget.mCalls[2].mCount, 4);
}

// Draw shows just the tracks still in the group they start in, DrawRenderGroup shows the one group
// it is given, and DrawAllRenderGroups shows all of them, in track order here. The calls are
// cleared between steps because every step compares the full list.
TEST_F(ReanimatorDrawTest, RenderGroupsShowOnlyTrackAndDeath)
{
	auto aSecond = Filled(8, 8, Argb(255, 1, 2, 3));
	auto aThird = Filled(8, 8, Argb(255, 4, 5, 6));
	const auto kDrawn = [this] { return SourcesOf(mTarget.mCalls); };
	using Images = std::vector<Vorla::Image*>;

	mDefinition->AddTrack("a", { ReanimFrame(0, 0, mImage.get()) });
	mDefinition->AddTrack("b", { ReanimFrame(0, 0, aSecond.get()) });
	mDefinition->AddTrack("c", { ReanimFrame(0, 0, aThird.get()) });
	Reanimation& r = Start();
	r.AssignRenderGroupToTrack("b", 3);
	r.AssignRenderGroupToTrack("c", 17);

	r.Draw(&mGraphics);
	EXPECT_EQ(kDrawn(), (Images { mImage.get() }));
	mTarget.mCalls.clear();
	r.DrawRenderGroup(&mGraphics, 3);
	EXPECT_EQ(kDrawn(), (Images { aSecond.get() }));
	mTarget.mCalls.clear();
	r.DrawAllRenderGroups(&mGraphics);
	EXPECT_EQ(kDrawn(), (Images { mImage.get(), aSecond.get(), aThird.get() }));

	mTarget.mCalls.clear();
	// The track stays in group 17, yet DrawAllRenderGroups still finds it; a, which Draw showed
	// before, is now hidden.
	r.ShowOnlyTrack("c");
	r.DrawAllRenderGroups(&mGraphics);
	EXPECT_EQ(kDrawn(), (Images { aThird.get() }));

	mTarget.mCalls.clear();
	r.ReanimationDie();
	r.Draw(&mGraphics);
	r.DrawAllRenderGroups(&mGraphics);
	EXPECT_TRUE(mTarget.mCalls.empty());
}

// A track with this name needs no image: it becomes a filled rectangle the size of the target.
// Neither the frame's position (40, 40) nor the context's translation may move it. Its colour is
// track times override, giving an alpha of 255 * 128 / 255 = 128.
TEST_F(ReanimatorDrawTest, AFullscreenTrackFillsTheScreenUnderAnyTranslation)
{
	Reanimation& r = StartOne(ReanimFrame(40, 40, nullptr), "FullScreen");
	r.trackInstances[0].trackColor = Color(10, 20, 30, 255);
	r.colorOverride = Color(255, 255, 255, 128);
	mGraphics.mTransX = 100;
	mGraphics.mTransY = 50;
	mGraphics.SetColor(Color(1, 2, 3, 4));
	EXPECT_TRUE(DrawTrack0());
	const std::vector<DrawCall> aCalls = mTarget.Calls("FillRect");
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mRect, TRect<int>(0, 0, 800, 600));
	EXPECT_EQ(aCalls[0].mColor, Color(10, 20, 30, 128));
	// The fill sets its own colour on the context and must put the caller's back.
	EXPECT_EQ(mGraphics.GetColor(), Color(1, 2, 3, 4));

	// Any other track without image or text draws nothing.
	StartOne(ReanimFrame(40, 40, nullptr), "marker");
	EXPECT_FALSE(DrawTrack0());
	EXPECT_TRUE(mTarget.mCalls.empty());
}

// Draws with the software rasterizer into real memory instead of a recorder. Tracks that ignore
// the clip rectangle are clipped to the screen, and that clip must also be cut to the 64 x 64
// target, or pixels would be written past the end of its buffer.
TEST_F(ReanimatorDrawTest, TheScreenClipOfATrackStaysInsideASmallMemoryImage)
{
	Vorla::DrawTriFunc aSaved[128];
	// The table of triangle functions is global, so it is saved here and restored right after the
	// draw. An ASSERT between the two would return early and leave the changed table to later
	// tests.
	std::memcpy(aSaved, Vorla::gDrawTriFunc, sizeof(aSaved));
	Tarv_SWTri_AddAllDrawTriFuncs();
	auto aSmall = Filled(8, 8, Argb(255, 0, 0, 255));
	auto aTarget = Filled(64, 64, Argb(255, 0, 0, 0));
	Vorla::Graphics aGraphics(aTarget.get());
	aGraphics.SetClipRect(0, 0, 4, 4);
	mDefinition->AddTrack("atlas", { ReanimFrame(20, 20, aSmall.get()) });
	mDefinition->AddTrack("plain", { ReanimFrame(40, 50, mImage.get()) });
	// Inside an 800 x 600 screen but wholly outside the target, so nothing of it may be written.
	mDefinition->AddTrack("far", { ReanimFrame(700, 500, mImage.get()) });
	mDefinition->MakeAtlas();
	Reanimation& r = Start();
	for (int i = 0; i < 3; i++)
		r.trackInstances[i].ignoreClipRect = true;
	r.Draw(&aGraphics);

	std::memcpy(Vorla::gDrawTriFunc, aSaved, sizeof(aSaved));

	// Drawn outside the context's clip, the plain image over the right and bottom edges.
	EXPECT_GE(PixelAt(*aTarget, 24, 24) & 0xFF, 0xF0u);
	// The image starts at (40, 50) and runs past the edges at 64, so this pixel is just inside the
	// corner. Its red is 200, or 0xC8, and the limit of 0xC0 leaves some room for blending.
	EXPECT_GE((PixelAt(*aTarget, 62, 62) >> 16) & 0xFF, 0xC0u);
	// The first pixel lies inside the context's small clip, the second just beyond the 8 x 8 image
	// that ends at 28. Both must keep the background.
	EXPECT_EQ(PixelAt(*aTarget, 2, 2), Argb(255, 0, 0, 0));
	EXPECT_EQ(PixelAt(*aTarget, 30, 30), Argb(255, 0, 0, 0));
	EXPECT_TRUE(EndMarkerIntact(*aTarget));
}

TEST_F(ReanimatorDrawTest, TheTrackMatrixIgnoresTheContextAndEndsHalfAPixelBack)
{
	struct Case
	{
		const char* mName;
		Vorla::Image* mImage;
		float mFrame;
		bool mAtlas;
		float mX;
		float mY;
	};
	auto aSmall = Filled(10, 6, Argb(255, 0, 0, 255));
	// Frames at (100, 50), shake (2, 3).
	const Case kCases[] = {
		{ "a plain image centred by its cel", mImage.get(), 0, false, 100 + 20 + 2 - 0.5f, 50 + 10 + 3 - 0.5f },
		{ "an atlas entry centred by its size", aSmall.get(), 0, true, 100 + 5 + 2 - 0.5f, 50 + 3 + 3 - 0.5f },
		{ "a hidden frame is not centred", mImage.get(), -1, false, 100 + 2 - 0.5f, 50 + 3 - 0.5f },
		{ "a hidden atlas frame is not centred", aSmall.get(), -1, true, 100 + 2 - 0.5f, 50 + 3 - 0.5f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Fresh();
		mDefinition->AddTrack("t", { ReanimFrame(100, 50, aCase.mImage, aCase.mFrame) });
		if (aCase.mAtlas)
		{
			// Makes sure the image really was packed, also in the row whose frame is hidden;
			// otherwise the atlas rows would only repeat the plain ones.
			ASSERT_EQ(mDefinition->MakeAtlas().mImageArray.size(), 1u);
		}
		Reanimation& r = Start();
		r.trackInstances[0].shakeX = 2;
		r.trackInstances[0].shakeY = 3;
		Vorla::VorlaTransform2D aMatrix;
		r.GetTrackMatrix(0, aMatrix);
		EXPECT_FLOAT_EQ(aMatrix.m02, aCase.mX);
		EXPECT_FLOAT_EQ(aMatrix.m12, aCase.mY);
		EXPECT_FLOAT_EQ(aMatrix.m00, 1);
	}
}

// The override is not in the atlas, so the frame turns into a plain draw, after the queued
// triangles of track a are sent. The centre still comes from the 10 x 6 entry it replaces: (100 +
// 5, 50 + 3), not half of the 40 x 20 override. Unlike a batched frame, a matrix draw takes off no
// half pixel.
TEST_F(ReanimatorDrawTest, AnOverrideOnAnAtlasFrameIsAPlainDrawCentredByTheEntry)
{
	auto aSmall = Filled(10, 6, Argb(255, 0, 0, 255));
	auto anOther = Filled(12, 12, Argb(255, 0, 255, 0));
	mDefinition->AddTrack("a", { ReanimFrame(10, 10, anOther.get()) });
	mDefinition->AddTrack("b", { ReanimFrame(100, 50, aSmall.get()) });
	ReanimAtlas& anAtlas = mDefinition->MakeAtlas();
	ASSERT_EQ(anAtlas.mImageArray.size(), 2u);
	Reanimation& r = Start();
	r.SetImageOverride("b", mImage.get());
	r.Draw(&mGraphics);

	ASSERT_EQ(mTarget.mCalls.size(), 2u);
	EXPECT_EQ(mTarget.mCalls[0].mOp, "BltTrianglesTex");
	const DrawCall& aCall = mTarget.mCalls[1];
	EXPECT_EQ(aCall.mOp, "BltMatrix");
	EXPECT_EQ(aCall.mSource, mImage.get());
	EXPECT_EQ(aCall.mSrc, TRect<int>(0, 0, 40, 20));
	EXPECT_FLOAT_EQ(aCall.mMatrix.m02, 105);
	EXPECT_FLOAT_EQ(aCall.mMatrix.m12, 53);
}

// Texts in a bitmap font of two 8 x 16 glyphs, A and B, ascent 12, loaded from a temporary folder.
class ReanimatorTextDrawTest : public AppTest
{
protected:
	// The folder is set and both font files are written before the font is built, because it reads
	// them by a path relative to that folder. The ASSERT ends the test here if the description did
	// not load, before the frame is given the font.
	void SetUp() override
	{
		App();
		Vorla::SetResourceFolder(mTemp.Path().string());
		if (gPakInterface != nullptr)
			gPakInterface->RefreshModResourceDir();
		WritePNGFile(mTemp.File("data/font.png"), 16, 16, Argb(255, 255, 255, 255));
		mTemp.Write("data/F.txt", "CreateLayer Main;\nLayerSetImage Main 'font.png';\nDefine Chars ('A' 'B');\n"
								  "CreateHorzSpanRectList Rects (0 0 0 16) (8 8);\nLayerSetImageMap Main Chars Rects;\n"
								  "LayerSetCharWidths Main Chars (8 8);\nLayerSetAscent Main 12;\n");
		mFont = std::make_unique<Vorla::ImageFont>(&App(), "data/F.txt");
		ASSERT_TRUE(mFont->mFontData->mInitialized);
		// With no image, it is the font and the text that give the track something to draw.
		ReanimatorTransform aFrame = ReanimFrame(100, 50, nullptr);
		aFrame.font = mFont.get();
		aFrame.text = "AB";
		mDefinition.AddTrack("text", { aFrame });
		mReanim.ReanimationInitialize(0, 0, mDefinition.Get());
	}
	void TearDown() override
	{
		// The frame still holds this pointer, so nothing may draw the reanimation from here on.
		mFont.reset();
		Vorla::SetResourceFolder("");
	}

	std::unique_ptr<Vorla::ImageFont> mFont;
	MemoryDefinition mDefinition;
	Reanimation mReanim;
	RecordingImage mTarget { 800, 600 };
	Vorla::Graphics mGraphics { &mTarget };
};

// Two glyphs in two passes give four calls, which proves that the overlay is left out for text
// even though it is switched on. The additive pass uses its own colour instead of the track's.
TEST_F(ReanimatorTextDrawTest, ATextIsCentredOnItsOriginWithAnAdditivePassAndNoOverlay)
{
	mReanim.enableExtraAdditiveDraw = true;
	mReanim.extraAdditiveColor = Color(10, 20, 30, 255);
	mReanim.enableExtraOverlayDraw = true;
	mReanim.trackInstances[0].trackColor = Color(200, 100, 50, 255);
	mGraphics.SetDrawMode(0);
	mReanim.Draw(&mGraphics);

	// The 16-pixel text spans x 92 to 108 with its top at y 50: glyph centres (96, 58), (104, 58).
	const std::vector<DrawCall> aCalls = mTarget.Calls("BltMatrix");
	ASSERT_EQ(aCalls.size(), 4u);
	ASSERT_EQ(mTarget.mCalls.size(), 4u);
	const float kCentres[] = { 96, 104, 96, 104 };
	for (size_t i = 0; i < 4; i++)
	{
		SCOPED_TRACE(i);
		EXPECT_FLOAT_EQ(aCalls[i].mMatrix.m02, kCentres[i]);
		EXPECT_FLOAT_EQ(aCalls[i].mMatrix.m12, 58);
		EXPECT_EQ(aCalls[i].mColor, i < 2 ? Color(200, 100, 50, 255) : Color(10, 20, 30, 255));
		EXPECT_EQ(aCalls[i].mDrawMode, i < 2 ? 0 : 1);
	}
	// The additive pass switches the context to mode 1 and has to restore the caller's mode
	// afterwards.
	EXPECT_EQ(mGraphics.GetDrawMode(), 0);
}

// Drawing centres a text across its origin, but this matrix does not: x stays at 100 - 0.5. Only y
// moves, by the ascent of 12, to 61.5. The translation of 30 set on the context must not show up
// in x.
TEST_F(ReanimatorTextDrawTest, TheTrackMatrixOfATextMovesDownByTheAscentOnly)
{
	Vorla::VorlaTransform2D aMatrix;
	mGraphics.mTransX = 30;
	mReanim.GetTrackMatrix(0, aMatrix);
	EXPECT_FLOAT_EQ(aMatrix.m02, 100 - 0.5f);
	EXPECT_FLOAT_EQ(aMatrix.m12, 50 + 12 - 0.5f);
}

} // namespace
} // namespace TarvonTest
