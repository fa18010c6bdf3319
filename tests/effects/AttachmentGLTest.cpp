// Attachments drawn through the real renderer on an offscreen context, with definitions and images
// from a temporary resource folder: an owner's reanimation and particles appear where free-standing
// ones placed at owner + offset appear, a hidden parent leaves out the entries that ask for it, and
// detached particles stay put and go on playing under the effect system.
#include "tests/effects/EffectSystemTestKit.h"

#include "effects/TarvResourceManager.h"
#include "framework/Common.h"
#include "framework/GLImage.h"
#include "framework/Graphics.h"
#include "framework/PakInterface.h"
#include "tests/support/GLRendererTestKit.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace TarvonTest
{
namespace
{

// The bounds of the pixels of one colour; empty when none has it.
struct Box
{
	// The limits start inverted, so the first matching pixel sets all four sides through min and
	// max. With no match they stay inverted and mCount is 0, so two empty boxes compare equal.
	// That is why the tests assert a count above 0 before relying on a box.
	int mLeft = INT_MAX;
	int mTop = INT_MAX;
	int mRight = INT_MIN;
	int mBottom = INT_MIN;
	int mCount = 0;

	bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& theStream, const Box& theBox)
{
	return theStream << "(" << theBox.mLeft << ", " << theBox.mTop << ") - (" << theBox.mRight << ", "
					 << theBox.mBottom << ") " << theBox.mCount << " px";
}

class AttachmentGLTest : public RendererFixture
{
protected:
	int WindowWidth() const override { return 200; }
	int WindowHeight() const override { return 200; }

	void SetUp() override
	{
		RendererFixture::SetUp();
		Vorla::MkDir(mTemp.File("res"));
		Vorla::MkDir(mTemp.File("user"));
		Vorla::SetResourceFolder(mTemp.File("res"));
		Vorla::SetAppDataFolder(mTemp.File("user"));
		gPakInterface->RefreshModResourceDir();
		// The fixture puts its own manager in the app's place and keeps a second pointer to it.
		// TearDown clears the app's pointer before deleting the manager through mManager, so the
		// app is not left holding a freed one.
		delete mApp->mResourceManager;
		mManager = new TarvResourceManager(mApp.get());
		mApp->mResourceManager = mManager;
		WritePNGFile(mTemp.File("res/particles/SPARK.png"), 4, 4, 0xFF00FF00);
		WritePNGFile(mTemp.File("res/reanim/BLOCK.png"), 8, 8, 0xFFFF0000);
		WriteEffectDefinitions(mTemp, "res/", true);
		mTemp.Write("res/resources.xml", "<ResourceManifest>\n<Resources id=\"G\">\n</Resources>\n</ResourceManifest>\n");
		ASSERT_TRUE(mManager->ParseResourcesFile("resources.xml"));
		LoadEffectDefinitions();
		// A failed ASSERT above returns from SetUp early. The flag then stays false and TearDown
		// does not free definitions that were never loaded.
		mLoaded = true;
		mSystem.EffectSystemInitialize();
		mGraphics = std::make_unique<Vorla::Graphics>(Renderer().GetScreenImage());
	}

	void TearDown() override
	{
		// Teardown runs against the order of setup: the graphics object goes before the renderer
		// whose screen image it draws to, and the effect system goes before the definitions its
		// effects were made from.
		mGraphics.reset();
		mSystem.EffectSystemDispose();
		if (mLoaded)
			FreeEffectDefinitions();
		if (mApp != nullptr)
			mApp->mResourceManager = nullptr;
		delete mManager;
		Vorla::SetResourceFolder("");
		Vorla::SetAppDataFolder("");
		RendererFixture::TearDown();
	}

	void ClearScreen()
	{
		mGraphics->SetColor(Vorla::Color::Black);
		mGraphics->FillRect(0, 0, WindowWidth(), WindowHeight());
	}

	// Red comes from the reanimation's image, green from the particles'.
	Box Find(bool theRed)
	{
		Box aBox;
		const std::vector<std::array<uint8_t, 4>> aFrame = Frame();
		for (int y = 0; y < WindowHeight(); y++)
			for (int x = 0; x < WindowWidth(); x++)
			{
				const std::array<uint8_t, 4>& p = aFrame[size_t(y) * size_t(WindowWidth()) + size_t(x)];
				// The wanted channel must be at least 128 and the other at most 64. Pure red (255,
				// 0) counts as red, while yellow (255, 255) and the black background count as
				// neither colour.
				if ((theRed ? p[0] : p[1]) < 128 || (theRed ? p[1] : p[0]) > 64)
					continue;
				aBox.mLeft = std::min(aBox.mLeft, x);
				aBox.mTop = std::min(aBox.mTop, y);
				aBox.mRight = std::max(aBox.mRight, x);
				aBox.mBottom = std::max(aBox.mBottom, y);
				aBox.mCount++;
			}
		return aBox;
	}

	TarvParticleSystem* Particles(float x, float y)
	{
		return mSystem.particleHolder->AllocParticleSystem(x, y, 0, kSteadyEffect);
	}

	Reanimation* Reanim(float x, float y)
	{
		Reanimation* aReanim = mSystem.reanimationHolder->AllocReanimation(x, y, 0, kLongReanim);
		aReanim->loopType = ReanimLoopType::Loop;
		return aReanim;
	}

	TempDir mTemp;
	TarvResourceManager* mManager = nullptr;
	bool mLoaded = false;
	EffectSystem mSystem;
	std::unique_ptr<Vorla::Graphics> mGraphics;
};

constexpr float kOwnerX = 50.0f;
constexpr float kOwnerY = 60.0f;
constexpr int kTicks = 10;

TEST_F(AttachmentGLTest, AnOwnersEffectsShowAtOwnerPlusOffset)
{
	// Free-standing effects where the attached ones must end up, for reference.
	Reanimation* aReferenceReanim = Reanim(kOwnerX + 30.0f, kOwnerY + 40.0f);
	TarvParticleSystem* aReferenceParticles = Particles(kOwnerX + 5.0f, kOwnerY - 20.0f);
	// Both halves of the test run the same number of ticks, so the reference and the attached
	// effects are compared at the same age.
	for (int i = 0; i < kTicks; i++)
		mSystem.Update();
	ClearScreen();
	aReferenceReanim->DrawAllRenderGroups(mGraphics.get());
	aReferenceParticles->Draw(mGraphics.get());
	const Box aReanimBox = Find(true);
	const Box aParticleBox = Find(false);
	ASSERT_GT(aReanimBox.mCount, 0);
	ASSERT_GT(aParticleBox.mCount, 0);
	aReferenceReanim->ReanimationDie();
	aReferenceParticles->ParticleSystemDie();
	mSystem.ProcessDeleteQueue();

	AttachmentID anOwner = 0;
	// The effects start at the origin, so only the attachment can bring them into place: the
	// reanimation to 50 + 30, 60 + 40 = (80, 100) and the particles to 50 + 5, 60 - 20 = (55, 40),
	// where the references stood.
	AttachReanim(anOwner, Reanim(0, 0), 30.0f, 40.0f);
	AttachParticle(anOwner, Particles(0, 0), 5.0f, -20.0f);
	for (int i = 0; i < kTicks; i++)
	{
		mSystem.Update();
		AttachmentUpdateAndMove(anOwner, kOwnerX, kOwnerY);
	}
	ClearScreen();
	AttachmentDraw(anOwner, mGraphics.get(), false);
	EXPECT_EQ(Find(true), aReanimBox);
	// The first tick spawned at the system's start, before the owner moved it; particles follow.
	EXPECT_EQ(Find(false), aParticleBox);

	// The reanimation was attached first, so this marks its entry alone. With the parent reported
	// hidden, the red box must vanish while the unmarked particles still draw in the same place.
	FindFirstAttachment(anOwner)->dontDrawIfParentHidden = true;
	ClearScreen();
	AttachmentDraw(anOwner, mGraphics.get(), true);
	EXPECT_EQ(Find(true).mCount, 0);
	EXPECT_EQ(Find(false), aParticleBox);
}

TEST_F(AttachmentGLTest, DetachedParticlesStayAndPlayOn)
{
	AttachmentID anOwner = 0;
	TarvParticleSystem* aSystem = Particles(0, 0);
	AttachParticle(anOwner, aSystem, 10.0f, 10.0f);
	for (int i = 0; i < kTicks; i++)
		AttachmentUpdateAndMove(anOwner, kOwnerX, kOwnerY);
	ClearScreen();
	AttachmentDraw(anOwner, mGraphics.get(), false);
	const Box anAttached = Find(false);
	ASSERT_GT(anAttached.mCount, 0);

	AttachmentDetach(anOwner);
	// Detaching set the id to 0, so this move finds nothing to carry. The particles, drawn
	// directly from here on, must fill the same box as before.
	AttachmentUpdateAndMove(anOwner, 150.0f, 150.0f);
	ClearScreen();
	aSystem->Draw(mGraphics.get());
	EXPECT_EQ(Find(false), anAttached);

	for (int i = 0; i < kTicks; i++)
		mSystem.Update();
	ClearScreen();
	aSystem->Draw(mGraphics.get());
	const Box aLater = Find(false);
	EXPECT_EQ(aLater.mLeft, anAttached.mLeft);
	EXPECT_EQ(aLater.mTop, anAttached.mTop);
	// The emitter stays put, so the left and top edges hold while the oldest particles travel one
	// pixel right per tick, ten in all. Had the system followed the second move, it would sit near
	// 150 + 10 = 160, beyond the limit of 140 checked next.
	EXPECT_EQ(aLater.mRight, anAttached.mRight + kTicks);
	EXPECT_LT(aLater.mRight, 140);
}

} // namespace
} // namespace TarvonTest
