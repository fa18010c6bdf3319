// The reanimation widget of the game's dialogs: its picture loops on its idle layer, is advanced
// only by the widget, sits 45 pixels below where it was asked for however often the dialog is
// laid out, and goes back to the effect system's pool the moment the dialog is removed.
#include "game/widget/ReanimationWidget.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "framework/Common.h"
#include "framework/PakInterface.h"
#include "game/widget/VoveDialog.h"
#include "tests/game/widget/GameWidgetTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace TarvonTest
{
namespace
{

constexpr ReanimationType kPicture = static_cast<ReanimationType>(0);
constexpr ReanimationParams kReanimTable[] = { { kPicture, "reanim/Picture.reanim", REANIM_FLAG_NO_ATLAS } };

// Frames 0 to 9; the idle layer shows on frames 2 to 5.
std::string PictureDefinition()
{
	std::string aBody = "<fps>12</fps>\n<track><name>body</name>";
	for (int i = 0; i < 10; i++)
		aBody += "<t><x>" + std::to_string(i) + "</x></t>";
	aBody += "</track>\n<track><name>anim_idle</name>";
	for (int i = 0; i < 10; i++)
		aBody += i >= 2 && i <= 5 ? "<t><f>0</f></t>" : "<t><f>-1</f></t>";
	return aBody + "</track>\n";
}

class ReanimationWidgetTest : public GameWidgetTest
{
protected:
	ReanimationWidgetTest()
	{
		Vorla::MkDir(mTemp.File("res/reanim"));
		Vorla::MkDir(mTemp.File("user"));
		mTemp.Write("res/reanim/Picture.reanim", PictureDefinition());
		Vorla::SetResourceFolder(mTemp.File("res"));
		Vorla::SetAppDataFolder(mTemp.File("user"));
		gPakInterface->RefreshModResourceDir();
		ReanimatorLoadDefinitions(kReanimTable, 1);
		App().effectSystem = new EffectSystem();
		App().effectSystem->EffectSystemInitialize();
	}
	~ReanimationWidgetTest() override
	{
		Vorla::SetResourceFolder("");
		Vorla::SetAppDataFolder("");
	}

	uint32_t PoolCount() { return App().effectSystem->reanimationHolder->reanimations.size; }

	// A dialog registered with the application and shown, playing the picture at (72, 42).
	VoveDialog* ShowWithPicture()
	{
		VoveDialog* aDialog = new VoveDialog(&App(), VOVE_DIALOG_PAUSE, false, "", "", "", 1);
		aDialog->reanimation->AddReanimation(72, 42, kPicture);
		aDialog->Resize(200, 150, 400, 205);
		App().AddDialog(VOVE_DIALOG_PAUSE, aDialog);
		return aDialog;
	}
};

TEST_F(ReanimationWidgetTest, ThePictureLoopsOnItsIdleLayerAndOnlyTheWidgetAdvancesIt)
{
	ReanimationWidget aWidget;
	aWidget.AddReanimation(72, 42, kPicture);
	Reanimation* aReanim = aWidget.reanim;
	ASSERT_NE(aReanim, nullptr);
	EXPECT_EQ(aReanim->loopType, ReanimLoopType::Loop);
	EXPECT_EQ(aReanim->frameStart, 2);
	EXPECT_EQ(aReanim->frameCount, 4);
	EXPECT_EQ(aReanim->renderOrder, 0);
	EXPECT_EQ(aWidget.GetRect(), Vorla::TRect<int>(72, 42, 10, 10));

	App().effectSystem->Update();
	EXPECT_EQ(aReanim->animTime, 0.0f);
	aWidget.Update();
	EXPECT_GT(aReanim->animTime, 0.0f);

	// A second picture replaces the first instead of leaving it in the pool.
	const uint32_t aCount = PoolCount();
	aWidget.AddReanimation(10, 20, kPicture);
	EXPECT_EQ(PoolCount(), aCount);
	aWidget.Dispose();
	EXPECT_EQ(PoolCount(), aCount - 1);
	EXPECT_EQ(aWidget.reanim, nullptr);
}

TEST_F(ReanimationWidgetTest, ThePictureStandsFortyFivePixelsBelowItsPlaceAfterEveryLayout)
{
	VoveDialog* aDialog = ShowWithPicture();
	for (int i = 0; i < 3; i++)
	{
		aDialog->Resize(aDialog->mX + 10, aDialog->mY, aDialog->mWidth, aDialog->mHeight);
		EXPECT_EQ(aDialog->reanimation->GetRect(), Vorla::TRect<int>(72, 87, 10, 10));
	}
}

TEST_F(ReanimationWidgetTest, RemovingTheDialogFreesThePictureAtOnce)
{
	const uint32_t aBefore = PoolCount();
	VoveDialog* aDialog = ShowWithPicture();
	EXPECT_EQ(PoolCount(), aBefore + 1);
	UpdateWidgets();
	ASSERT_NE(aDialog->reanimation->reanim, nullptr);

	App().KillDialog(VOVE_DIALOG_PAUSE);
	EXPECT_EQ(PoolCount(), aBefore);
	EXPECT_EQ(aDialog->reanimation->reanim, nullptr);
	// A second removal finds nothing to free.
	aDialog->RemovedFromManager(&WM());
	EXPECT_EQ(PoolCount(), aBefore);
}

TEST_F(ReanimationWidgetTest, DeletingADialogThatWasNeverShownFreesItsPicture)
{
	const uint32_t aBefore = PoolCount();
	{
		VoveDialog aDialog(&App(), 48, false, "", "", "", 0);
		aDialog.reanimation->AddReanimation(0, 0, kPicture);
		EXPECT_EQ(PoolCount(), aBefore + 1);
	}
	EXPECT_EQ(PoolCount(), aBefore);
}

} // namespace
} // namespace TarvonTest
