// A shot as the program flies and draws it: the game started on the stand-in data set with its
// window and GL renderer, a day level in play, a plain zombie in row 2 and a pea from the row's
// left, the board's updates moving it, each frame drawn as the board's render list does (shadow,
// then shot) and read back, until the pea hits and its slot is freed.
#include "game/VoveApp.h"

#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/GLFunctions.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Projectile.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/game/BoardTestKit.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using ShotApp = LevelApp;
class ProjectileGLTest : public LevelGLTest
{
protected:
	~ProjectileGLTest() override
	{
		mApp.reset();
		TarvParticleFreeDefinitions();
	}
};

TEST_F(ProjectileGLTest, APeaFliesShowsItselfAndItsShadowHitsAndFreesItsSlot)
{
	ShotApp& anApp = StartLevel();
	// What the loading thread would read.
	TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
	Board& aBoard = *anApp.board;
	ASSERT_EQ(aBoard.background, BACKGROUND_DAY);
	Ririra::PreloadRiriraResources(RIRIRA);
	Ririra* aRirira = aBoard.AddRiriraInRow(RIRIRA, 2, -1);
	ASSERT_NE(aRirira, nullptr);
	ASSERT_EQ(aRirira->ririraType, RIRIRA);
	ASSERT_EQ(aRirira->bodyHealth, 270);
	aRirira->posX = 300.0f;
	aRirira->x = 300;

	// As a peashooter in column 0 fires it: (x + 24, y - 33) plus its head's offset.
	const int aPlantX = aBoard.GridToPixelX(0, 2);
	const int aPlantY = aBoard.GridToPixelY(0, 2);
	Projectile* aPea = aBoard.AddProjectile(aPlantX + 24, aPlantY - 33 + 37, 0, 2, PROJECTILE_PEA);
	ASSERT_NE(aPea, nullptr);
	aPea->damageRangeFlags = REACH_GROUND;
	const uint32_t aPeaId = aBoard.projectiles.DataArrayGetID(aPea);

	auto* aPeaImage = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_PROJECTILEPEA);
	auto* aShadowImage = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_PEA_SHADOWS);
	ASSERT_NE(aPeaImage, nullptr);
	ASSERT_NE(aShadowImage, nullptr);
	int aPeaCol = 0;
	int aPeaRow = 0;
	ASSERT_TRUE(FindSolidPoint(aPeaImage, aPeaCol, aPeaRow));
	const uint32_t aPeaColor = aPeaImage->GetBits()[aPeaRow * aPeaImage->mWidth + aPeaCol];
	// The day shadow is the left cel.
	const int aShadowCelWidth = aShadowImage->GetCelWidth();
	int aShadowCol = aShadowCelWidth / 2;
	int aShadowRow = aShadowImage->mHeight / 2;
	const uint32_t aShadowColor = aShadowImage->GetBits()[aShadowRow * aShadowImage->mWidth + aShadowCol];

	Vorla::Graphics g(anApp.mWidgetManager->mScreenImage);
	for (int aFrame = 0; aFrame < 3; aFrame++)
	{
		SCOPED_TRACE(aFrame);
		RunUpdates(5);
		ASSERT_FALSE(aPea->dead);
		g.SetColor(Vorla::Color::Black);
		g.FillRect(0, 0, 800, 600);
		ASSERT_TRUE(aPea->BeginDraw(&g));
		aPea->DrawShadow(&g);
		aPea->Draw(&g);
		aPea->EndDraw(&g);
		EXPECT_TRUE(IsNear(ScreenPixel(aPea->x + aPeaCol, aPea->y + aPeaRow), aPeaColor)) << aPea->x;
		if ((aShadowColor >> 24) == 0xFF)
			EXPECT_TRUE(IsNear(ScreenPixel(aPea->x + 3 + aShadowCol, static_cast<int>(aPea->shadowY) + aShadowRow),
				aShadowColor));
		else
			EXPECT_FALSE(IsBlack(ScreenPixel(aPea->x + 3 + aShadowCol, static_cast<int>(aPea->shadowY) + aShadowRow)));
		// Nothing a cel's width behind it.
		EXPECT_TRUE(IsBlack(ScreenPixel(aPea->x - aPeaImage->mWidth, aPea->y + aPeaRow)));
	}

	for (int i = 0; i < 200 && !aPea->dead; i++)
		RunUpdates(1);
	ASSERT_TRUE(aPea->dead);
	EXPECT_EQ(aRirira->bodyHealth, 250);
	EXPECT_NE(AttachedParticle(anApp, aRirira->attachmentId, ParticleEffect::PeaSplat), nullptr);
	RunUpdates(1);
	EXPECT_EQ(aBoard.projectiles.DataArrayTryToGet(aPeaId), nullptr);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
