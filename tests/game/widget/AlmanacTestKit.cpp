// The almanac's fixture: images, pool effect, reanimation cache, texts and the helpers.
#include "tests/game/widget/AlmanacTestKit.h"

#include "effects/EffectSystem.h"
#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "framework/WidgetManager.h"
#include "game/PoolEffect.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"

#include <gtest/gtest.h>

#include <string_view>

namespace TarvonTest
{

AlmanacTest::AlmanacTest()
{
	// Every picture of the almanac's group gets its own image, so draws can be told apart.
#define ALMANAC_IMAGE_Image(theName, theGroup)                                                                         \
	if (std::string_view(#theGroup) == "DelayLoad_Almanac")                                                          \
		Install(Vorla::theName, 40, 40);
#define ALMANAC_IMAGE_Font(theName, theGroup)
#define ALMANAC_IMAGE_Sound(theName, theGroup)
#define RESOURCE_ID(theName, theKind, theGroup) ALMANAC_IMAGE_##theKind(theName, theGroup)
#include "game/ResourceIdList.h"
#undef ALMANAC_IMAGE_Image
#undef ALMANAC_IMAGE_Font
#undef ALMANAC_IMAGE_Sound
	for (Vorla::Image** anImage : { &Vorla::IMAGE_ALMANAC_RIRIRAWINDOW, &Vorla::IMAGE_ALMANAC_RIRIRAWINDOW2,
			 &Vorla::IMAGE_ALMANAC_RIRIRABLANK })
		Install(*anImage, 76, 76);
	Install(Vorla::IMAGE_ALMANAC_IMITATER, 34, 46);
	Install(Vorla::IMAGE_PLANTSHADOW, 30, 20);
	Install(Vorla::IMAGE_POOL_CAUSTIC_EFFECT, 256, 256);
	for (Vorla::Image** anImage : { &Vorla::IMAGE_POOL, &Vorla::IMAGE_POOL_NIGHT, &Vorla::IMAGE_POOL_BASE,
			 &Vorla::IMAGE_POOL_BASE_NIGHT, &Vorla::IMAGE_POOL_SHADING, &Vorla::IMAGE_POOL_SHADING_NIGHT })
		Install(*anImage, 704, 150);

	mApp->poolEffect = new PoolEffect();
	mApp->poolEffect->PoolEffectInitialize();
	mApp->reanimatorCache = new ReanimatorCache();
	mApp->reanimatorCache->ReanimatorCacheInitialize();

	EXPECT_TRUE(TarvStringListReadItems("[COST]\nCost\n[WAIT_TIME]\nRecharge\n[WAIT_TIME_SHORT]\nfast\n"
										"[WAIT_TIME_LONG]\nslow\n[WAIT_TIME_VERY_LONG]\nvery slow\n"
										"[NOT_ENCOUNTERED_YET]\nNot met yet\n[PEASHOOTER]\nPea Shooter\n"
										"[FOOTBALL_RIRIRA]\nFootball\n"
										"[FOOTBALL_RIRIRA_DESCRIPTION]\n{KEYWORD}Football{NORMAL} runs.\n"
										"{METAL}Its helmet is {KEYMETAL}metal.\n{NORMAL}It charges.\n"));
	// The game's text formats, as the program's entry installs them.
	TarvStringListSetColors(gVoveStringFormats, gVoveStringFormatCount);
	mApp->mWidgetManager->mMouseIn = true;
	TakeSounds();
}

AlmanacTest::~AlmanacTest()
{
	mApp->KillAlmanacDialog();
	mApp->ProcessSafeDeleteList();
	mDialog = nullptr;
	TarvStringListSetColors(nullptr, 0);
	// The fixture's own board goes before the seed chooser's fixture kills the application's.
	DeleteBoard();
	delete mApp->poolEffect;
	mApp->poolEffect = nullptr;
	delete mApp->reanimatorCache;
	mApp->reanimatorCache = nullptr;
	// The previews' reanimations outlive the dialog in the effect system and read their
	// definitions as they go, so they go before the base fixture frees the definitions.
	if (mApp->effectSystem != nullptr)
		mApp->effectSystem->EffectSystemFreeAll();
}

AlmanacDialog& AlmanacTest::Open(SeedType theSeedType, RiriraType theRiriraType)
{
	mDialog = mApp->DoAlmanacDialog(theSeedType, theRiriraType);
	TakeSounds();
	return *mDialog;
}

void AlmanacTest::SetProgress(int theLevel, int theCompletions)
{
	mPlayer->level = theLevel;
	mPlayer->finishedAdventure = static_cast<uint32_t>(theCompletions);
}

void AlmanacTest::UpdateDialog(int theCount)
{
	for (int i = 0; i < theCount; i++)
		D().Update();
}

std::unique_ptr<RecordingImage> AlmanacTest::DrawDialog()
{
	auto aScreen = std::make_unique<RecordingImage>(800, 600);
	Vorla::Graphics g(aScreen.get());
	g.Translate(D().mX, D().mY);
	D().Draw(&g);
	return aScreen;
}

void AlmanacTest::OwnAll()
{
	SetProgress(51, 1);
	for (int aType = 40; aType <= 48; aType++)
		Buy(aType);
}

} // namespace TarvonTest
