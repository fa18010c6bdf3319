// The Imitater dialog over a real level's seed chooser: opening it from the chooser, its grid
// and hit tests, what it greys out or refuses, a pick that hands the copied plant to the
// chooser, and the keys that close it without one.
#include "game/widget/ImitaterDialog.h"

#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/widget/GameButton.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/ToolTipWidget.h"
#include "tests/game/BoardDrawTestKit.h"
#include "tests/game/widget/SeedChooserTestKit.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

class ImitaterDialogTest : public SeedChooserTest
{
protected:
	// The level with the Imitater owned and its dialog opened by a click on the chooser's button.
	ImitaterDialog& Open(int theLevel, GameMode theMode = GAME_MODE_ADVENTURE, int theFinished = 0)
	{
		Start(theLevel, theMode, theFinished);
		Buy(IMITATER);
		C().UpdateImitaterButton();
		MouseTo(SeedChooserScreen::IMITATER_X + 25, SeedChooserScreen::IMITATER_Y + 35);
		Click(SeedChooserScreen::IMITATER_X + 25, SeedChooserScreen::IMITATER_Y + 35);
		ImitaterDialog* aDialog = dynamic_cast<ImitaterDialog*>(mApp->GetDialog(VOVE_DIALOG_IMITATER));
		EXPECT_NE(aDialog, nullptr);
		return *aDialog;
	}
	// A click on the middle of the grid cell of theType, in window coordinates.
	void ClickCell(ImitaterDialog& theDialog, int theType)
	{
		int x, y;
		theDialog.GetSeedPosition(theType, x, y);
		Click(theDialog.mX + x + 25, theDialog.mY + y + 35);
	}
	void Hover(ImitaterDialog& theDialog, int theType)
	{
		int x, y;
		theDialog.GetSeedPosition(theType, x, y);
		MouseTo(theDialog.mX + x + 25, theDialog.mY + y + 35);
		mApp->mHasFocus = true;
		theDialog.Update();
	}
	bool IsOpen() { return mApp->GetDialog(VOVE_DIALOG_IMITATER) != nullptr; }
};

TEST_F(ImitaterDialogTest, TheChoosersButtonOpensItCentredAndFocused)
{
	ImitaterDialog& aDialog = Open(8);
	EXPECT_EQ(TakeSounds(), std::vector<int64_t> { kTap });
	EXPECT_EQ(aDialog.mX, (800 - aDialog.mWidth) / 2);
	EXPECT_EQ(aDialog.mY, (600 - aDialog.mHeight) / 2);
	EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, &aDialog);
	EXPECT_FALSE(aDialog.firstButton->mVisible);
	EXPECT_FALSE(aDialog.firstButton->mMouseVisible);
	EXPECT_FALSE(aDialog.secondButton->mVisible);
	EXPECT_FALSE(aDialog.secondButton->mMouseVisible);
}

TEST_F(ImitaterDialogTest, AFullBankKeepsTheDialogShut)
{
	Start(8);
	Buy(IMITATER);
	C().UpdateImitaterButton();
	PutTypesInBank({ 0, 1, 2, 3, 4, 5 });
	TakeSounds();
	MouseTo(SeedChooserScreen::IMITATER_X + 25, SeedChooserScreen::IMITATER_Y + 35);
	Click(SeedChooserScreen::IMITATER_X + 25, SeedChooserScreen::IMITATER_Y + 35);
	EXPECT_FALSE(IsOpen());
	EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(ImitaterDialogTest, TheGridHoldsTheOwnedTypesBelowForty)
{
	ImitaterDialog& aDialog = Open(8);
	for (int i : { 0, 6, 7, 39 })
	{
		SCOPED_TRACE(i);
		int x, y;
		aDialog.GetSeedPosition(i, x, y);
		EXPECT_EQ(x, 51 * (i % 8) + aDialog.mWidth / 2 - 210);
		EXPECT_EQ(y, 71 * (i / 8) + 112);
		// Level 8 owns types 0 to 6.
		const int anExpected = i < 7 ? i : -1;
		EXPECT_EQ(aDialog.SeedHitTest(x, y), anExpected);
		EXPECT_EQ(aDialog.SeedHitTest(x + 49, y + 69), anExpected);
		// The one-pixel gaps between cells belong to no packet.
		EXPECT_EQ(aDialog.SeedHitTest(x + 50, y), -1);
		EXPECT_EQ(aDialog.SeedHitTest(x, y + 70), -1);
	}
	// Below the grid's last row, where types 40 and on would go, nothing is hit.
	Buy(GATLING_PEA);
	int x, y;
	aDialog.GetSeedPosition(40, x, y);
	EXPECT_EQ(aDialog.SeedHitTest(x + 10, y + 10), -1);
}

TEST_F(ImitaterDialogTest, APickCopiesThePlantFliesItToTheBankAndCloses)
{
	ImitaterDialog& aDialog = Open(8);
	TakeSounds();
	ClickCell(aDialog, CHOMPER);
	EXPECT_FALSE(IsOpen());
	const ChosenSeed& anImitater = Seed(IMITATER);
	EXPECT_EQ(anImitater.imitaterType, CHOMPER);
	EXPECT_EQ(anImitater.seedState, CHOSEN_SEED_FLYING_TO_BANK);
	EXPECT_EQ(anImitater.startX, SeedChooserScreen::IMITATER_X);
	EXPECT_EQ(anImitater.startY, SeedChooserScreen::IMITATER_Y);
	EXPECT_EQ(anImitater.timeEndMotion - anImitater.timeStartMotion, 25);
	EXPECT_EQ(C().seedsInBank, 1);
	EXPECT_EQ(TakeSounds(), std::vector<int64_t> { kTap });
	EXPECT_TRUE(C().imitaterButton->disabled);

	// Sent back, it lands on the button again, which comes back.
	Step(25);
	ClickBankSlot(0);
	Step(25);
	EXPECT_EQ(anImitater.seedState, CHOSEN_SEED_NOT_SHOWN);
	EXPECT_EQ(anImitater.imitaterType, SEED_NONE);
	EXPECT_FALSE(C().imitaterButton->disabled);
}

TEST_F(ImitaterDialogTest, KeysCloseItWithoutAPick)
{
	for (int aKey : { int(Vorla::KEYCODE_RETURN), int(Vorla::KEYCODE_ESCAPE), int('Y'), int('N'),
			 int(Vorla::KEYCODE_SPACE) })
	{
		SCOPED_TRACE(aKey);
		Open(8);
		mApp->mWidgetManager->KeyDown(aKey);
		EXPECT_FALSE(IsOpen());
		EXPECT_EQ(Seed(IMITATER).seedState, CHOSEN_SEED_NOT_SHOWN);
		EXPECT_FALSE(C().imitaterButton->disabled);
		mApp->ProcessSafeDeleteList();
		mApp->KillBoard();
		mApp->ProcessSafeDeleteList();
	}
}

TEST_F(ImitaterDialogTest, TheLastStandRefusesTheSunProducersAndMushroomsByDayStayCopyable)
{
	ImitaterDialog& aDialog = Open(1, GAME_MODE_LAST_STAND, 1);
	RecordingImage aScreen(800, 600);
	Vorla::Graphics g(&aScreen);
	aDialog.Draw(&g);
	// Refused sun producers and a mushroom on this day stage are grey.
	for (int aType : { SUNFLOWER, PUFF_SHROOM, FUME_SHROOM, PEASHOOTER })
	{
		SCOPED_TRACE(aType);
		int x, y;
		aDialog.GetSeedPosition(aType, x, y);
		bool aFound = false;
		for (const DrawCall& aCall : CallsOf(aScreen, Vorla::IMAGE_SEEDS))
		{
			if (int(aCall.mX) != x || int(aCall.mY) != y)
				continue;
			aFound = true;
			EXPECT_EQ(aCall.mColor.mRed, aType == PEASHOOTER ? 255 : 115);
		}
		EXPECT_TRUE(aFound);
	}

	Hover(aDialog, SUNFLOWER);
	EXPECT_EQ(aDialog.toolTip->warningText, TarvStringTranslate("[NOT_ALLOWED_ON_THIS_LEVEL]"));
	EXPECT_EQ(mApp->mCursorNum, Vorla::CURSOR_POINTER);
	ClickCell(aDialog, SUNFLOWER);
	EXPECT_TRUE(IsOpen());
	EXPECT_EQ(Seed(IMITATER).seedState, CHOSEN_SEED_NOT_SHOWN);

	// A mushroom on this day stage is only not recommended: grey, warned, but it can be copied.
	Hover(aDialog, FUME_SHROOM);
	EXPECT_EQ(aDialog.toolTip->warningText, TarvStringTranslate("[NOCTURNAL_WARNING]"));
	EXPECT_EQ(mApp->mCursorNum, Vorla::CURSOR_HAND);
	int x, y;
	aDialog.GetSeedPosition(FUME_SHROOM, x, y);
	EXPECT_EQ(aDialog.toolTip->x, x + (50 - aDialog.toolTip->width) / 2);
	EXPECT_EQ(aDialog.toolTip->y, y + 70);
	ClickCell(aDialog, FUME_SHROOM);
	EXPECT_FALSE(IsOpen());
	EXPECT_EQ(Seed(IMITATER).imitaterType, FUME_SHROOM);
}

TEST_F(ImitaterDialogTest, WithoutASeedChooserAPickOnlyCloses)
{
	ImitaterDialog& aDialog = Open(8);
	SeedChooserScreen* aChooser = mApp->seedChooserScreen;
	mApp->seedChooserScreen = nullptr;
	ClickCell(aDialog, PEASHOOTER);
	mApp->seedChooserScreen = aChooser;
	EXPECT_FALSE(IsOpen());
	EXPECT_EQ(Seed(IMITATER).seedState, CHOSEN_SEED_NOT_SHOWN);
}

} // namespace
} // namespace TarvonTest
