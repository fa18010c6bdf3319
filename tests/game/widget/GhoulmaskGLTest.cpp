// The avatar terms and the creator's drawing as a player meets them: the real game on the
// stand-in set, offscreen GL, the manual clock and platform events. A new player presses the
// menu's avatar sign, reads and scrolls the terms, is pointed at the box, accepts, and sees the
// creator's draft drawn; a restarted game opens the creator without asking again.
#include "framework/Checkbox.h"
#include "framework/Image.h"
#include "framework/Slider.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/GhoulmaskTOS.h"
#include "game/widget/GhoulmaskWidget.h"
#include "tests/game/WholeGameTestKit.h"
#include "tools/standin/StandIn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace TarvonTest
{
namespace
{

class GhoulmaskGLTest : public WholeGameTest
{
protected:
	GhoulmaskWidget* Creator() { return mApp->gameSelector != nullptr ? mApp->gameSelector->ghoulmaskWidget : nullptr; }
	GhoulmaskTOS* Terms() { return static_cast<GhoulmaskTOS*>(mApp->GetDialog(VOVE_DIALOG_GHOULMASK_TOS)); }

	// The menu's avatar sign pressed once it takes clicks.
	testing::AssertionResult PressTheSign()
	{
		if (auto aResult = PressAvatarSign(); !aResult)
			return aResult;
		return RunUpdates(2);
	}

	// The terms' window on screen, every fourth pixel.
	std::vector<uint32_t> TermsBand()
	{
		EXPECT_TRUE(ShowPresentedScreen());
		std::vector<uint32_t> aPixels;
		for (int y = 205; y < 365; y += 4)
			for (int x = 150; x < 585; x += 4)
				aPixels.push_back(ScreenPixel(x, y));
		return aPixels;
	}

	static int Brightness(uint32_t thePixel)
	{
		return int((thePixel >> 16) & 0xFF) + int((thePixel >> 8) & 0xFF) + int(thePixel & 0xFF);
	}

	void ClickMiddle(const Vorla::TRect<int>& theRect)
	{
		PushClick(theRect.mX + theRect.mWidth / 2, theRect.mY + theRect.mHeight / 2);
	}
	void ClickMiddle(const Vorla::Widget* theWidget)
	{
		ClickMiddle(Vorla::TRect<int>(theWidget->mX, theWidget->mY, theWidget->mWidth, theWidget->mHeight));
	}

	void PushWheel(int theNotches)
	{
		SDL_Event anEvent = {};
		anEvent.type = SDL_MOUSEWHEEL;
		anEvent.wheel.windowID = SDL_GetWindowID(mApp->mWindow);
		anEvent.wheel.y = theNotches;
		SDL_PushEvent(&anEvent);
	}
};

TEST_F(GhoulmaskGLTest, ANewPlayerReadsAcceptsTheTermsAndMeetsTheCreator)
{
	ASSERT_TRUE(StartGame());
	WholeGameApp& anApp = App();
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(CreatePlayer("Ann"));
	ASSERT_NE(anApp.playerInfo, nullptr);
	ASSERT_FALSE(anApp.playerInfo->acceptedGhoulmaskTerms);
	ASSERT_TRUE(PressTheSign());
	GhoulmaskTOS* aTerms = Terms();
	ASSERT_NE(aTerms, nullptr);
	EXPECT_EQ(aTerms->mX, 100);
	EXPECT_EQ(aTerms->mY, 75);

	// The dialog's frame from its own corner: the top-left piece, the first tiles right of and
	// under it, and the header piece centred over the top; nothing of the corner left of it.
	ASSERT_TRUE(RunUpdates(3));
	EXPECT_TRUE(ShowPresentedScreen());
	const int aTop = aTerms->mY + 45;
	Vorla::Image* aCorner = Vorla::IMAGE_DIALOG_TOPLEFT;
	Vorla::Image* aHeader = Vorla::IMAGE_DIALOG_HEADER;
	ASSERT_NE(aCorner, nullptr);
	ASSERT_NE(aHeader, nullptr);
	const struct
	{
		const char* mImage;
		Vorla::TRect<int> mRect;
	} kPieces[] = {
		{ "IMAGE_DIALOG_TOPLEFT", { aTerms->mX, aTop, aCorner->mWidth, aCorner->mHeight } },
		{ "IMAGE_DIALOG_TOPMIDDLE",
			{ aTerms->mX + aCorner->mWidth, aTop, Vorla::IMAGE_DIALOG_TOPMIDDLE->mWidth,
				Vorla::IMAGE_DIALOG_TOPMIDDLE->mHeight } },
		{ "IMAGE_DIALOG_CENTERLEFT",
			{ aTerms->mX, aTop + aCorner->mHeight, Vorla::IMAGE_DIALOG_CENTERLEFT->mWidth,
				Vorla::IMAGE_DIALOG_CENTERLEFT->mHeight } },
		{ "IMAGE_DIALOG_HEADER",
			{ aTerms->mX + (aTerms->mWidth - aHeader->mWidth) / 2 - 5, aTerms->mY, aHeader->mWidth,
				aHeader->mHeight } },
	};
	for (const auto& aPiece : kPieces)
	{
		SCOPED_TRACE(aPiece.mImage);
		const int aSampled = ((aPiece.mRect.mWidth + 1) / 2) * ((aPiece.mRect.mHeight + 1) / 2);
		EXPECT_GT(FillPixels(aPiece.mRect, aPiece.mImage) * 4, aSampled);
	}
	EXPECT_EQ(FillPixels(aTerms->mX - 8, aTop, 6, aCorner->mHeight, "IMAGE_DIALOG_TOPLEFT"), 0);

	// The terms' glyphs in their window: more than one colour there, and a notch moves them.
	EXPECT_GT(aTerms->textHeight, GhoulmaskTOS::VISIBLE_TEXT_HEIGHT);
	const std::vector<uint32_t> aBand = TermsBand();
	EXPECT_NE(std::count(aBand.begin(), aBand.end(), aBand.front()), std::ptrdiff_t(aBand.size()));
	PushWheel(-1);
	ASSERT_TRUE(RunUpdates(3));
	EXPECT_GT(aTerms->slider->mValue, 0.0);
	EXPECT_NE(TermsBand(), aBand);

	// Accept without the tick: the arrow over the box fades in.
	const NewVoveButton* anAccept = aTerms->acceptButton;
	PushClick(aTerms->mX + anAccept->mX + anAccept->mWidth / 2, aTerms->mY + anAccept->mY + anAccept->mHeight / 2);
	ASSERT_TRUE(StepUntil([&] { return aTerms->hintOn; }, 20, "the hint"));
	ASSERT_TRUE(RunUpdates(2));
	EXPECT_TRUE(ShowPresentedScreen());
	const int aDim = Brightness(ScreenPixel(530, 375));
	ASSERT_TRUE(RunUpdates(40));
	EXPECT_TRUE(ShowPresentedScreen());
	EXPECT_GT(Brightness(ScreenPixel(530, 375)), aDim);
	EXPECT_GT(aTerms->arrowAlpha, 100);

	// The box, then accept: the creator slides in and draws the draft.
	const Vorla::Widget* aBox = aTerms->agreeBox;
	PushClick(aTerms->mX + aBox->mX + aBox->mWidth / 2, aTerms->mY + aBox->mY + aBox->mHeight / 2);
	ASSERT_TRUE(StepUntil([&] { return !aTerms->hintOn; }, 20, "the tick"));
	PushClick(aTerms->mX + anAccept->mX + anAccept->mWidth / 2, aTerms->mY + anAccept->mY + anAccept->mHeight / 2);
	ASSERT_TRUE(StepUntil([&] { return Terms() == nullptr; }, 20, "the closed terms"));
	EXPECT_TRUE(anApp.playerInfo->acceptedGhoulmaskTerms);
	EXPECT_TRUE(SavedProfile().acceptedGhoulmaskTerms);
	GhoulmaskWidget* aCreator = Creator();
	ASSERT_NE(aCreator, nullptr);
	ASSERT_TRUE(StepUntil([&] { return aCreator->mX == 0; }, GAME_SELECTOR_SLIDE_UPDATES + 200, "the creator"));
	ASSERT_TRUE(RunUpdates(3));
	EXPECT_TRUE(ShowPresentedScreen());
	// The draft at (592, 115): the blank backdrop untinted, the skin image times palette 0 at the
	// head's place in its lower right.
	EXPECT_TRUE(ShowsFill(ScreenPixel(600, 120), "IMAGE_GHOULMASK_BACKGROUND_BLANK"));
	const uint32_t aSkinFill = TarvonStandIn::CelColor("IMAGE_GHOULMASK_RIRIRA_BLANK_SKIN", 0);
	const int aFactors[3] = { 134, 147, 122 };
	auto IsTintedSkin = [&](uint32_t thePixel) {
		for (int i = 0; i < 3; i++)
		{
			const int aShift = 16 - 8 * i;
			const int anExpected = int((aSkinFill >> aShift) & 0xFF) * aFactors[i] / 255;
			if (std::abs(int((thePixel >> aShift) & 0xFF) - anExpected) > 8)
				return false;
		}
		return true;
	};
	// Inside the blank head's hollow border, where its picture leaves the fill.
	int aTinted = 0;
	for (int y = 115 + 40 + 8; y < 115 + 200 - 8; y += 3)
		for (int x = 592 + 49 + 8; x < 592 + 179 - 8; x += 3)
			aTinted += IsTintedSkin(ScreenPixel(x, y)) ? 1 : 0;
	EXPECT_GT(aTinted, 100);
	int aBackground = 0;
	for (int y = 20; y < 100; y += 4)
		for (int x = 700; x < 790; x += 4)
			aBackground += ShowsFill(ScreenPixel(x, y), "IMAGE_GHOULMASK_MAIN_BG") ? 1 : 0;
	EXPECT_GT(aBackground, 0);

	// Hair 0 in colour 13: its mask shows right of the hair picture, the mask's fill times the colour.
	ClickMiddle(aCreator->GetCategoryRect(GHOULMASK_PAGE_HAIR));
	ASSERT_TRUE(RunUpdates(2));
	ClickMiddle(aCreator->GetItemHitRect(0));
	ASSERT_TRUE(RunUpdates(2));
	ClickMiddle(aCreator->GetColorRect(1));
	ASSERT_TRUE(RunUpdates(2));
	ASSERT_EQ(aCreator->draftItems[GHOULMASK_PAGE_HAIR], 0);
	ASSERT_EQ(aCreator->draftColors[GHOULMASK_PAGE_HAIR], 13);
	EXPECT_TRUE(ShowPresentedScreen());
	const uint32_t aMaskFill = TarvonStandIn::CelColor("IMAGE_GHOULMASK_HAIR_1_MASK", 0);
	const int aRed[3] = { 199, 53, 53 };
	int aMasked = 0;
	for (int y = 120; y < 172; y += 2)
		for (int x = 675; x <= 682; x++)
		{
			const uint32_t aPixel = ScreenPixel(x, y);
			bool isMask = true;
			for (int i = 0; i < 3; i++)
			{
				const int aShift = 16 - 8 * i;
				const int anExpected = int((aMaskFill >> aShift) & 0xFF) * aRed[i] / 255;
				isMask = isMask && std::abs(int((aPixel >> aShift) & 0xFF) - anExpected) <= 8;
			}
			aMasked += isMask ? 1 : 0;
		}
	EXPECT_GT(aMasked, 40);

	// Saved through the confirmation: the head stands in the list's centre slot.
	ClickMiddle(aCreator->Button(GHOULMASK_BUTTON_FINISHED));
	ASSERT_TRUE(StepUntil([&] { return aCreator->state == GHOULMASK_STATE_TO_CONFIRM; }, 20, "the fade"));
	ASSERT_TRUE(RunUpdates(GHOULMASK_FADE_UPDATES));
	ASSERT_EQ(aCreator->state, GHOULMASK_STATE_CONFIRM) << aCreator->fadeTimer;
	ClickMiddle(aCreator->Button(GHOULMASK_BUTTON_FINISHED));
	ASSERT_TRUE(StepUntil([&] { return aCreator->state == GHOULMASK_STATE_LIST; }, 20, "the list"));
	ASSERT_TRUE(RunUpdates(2));
	EXPECT_TRUE(ShowPresentedScreen());
	EXPECT_TRUE(ShowsFill(ScreenPixel(221 + 8, 175 + 8), "IMAGE_GHOULMASK_BACKGROUND_BLANK"));
	anApp.Shutdown();
	mApp.reset();

	// A restarted game on the same folder: the sign opens the creator directly.
	ASSERT_TRUE(StartGame());
	WholeGameApp& aNext = App();
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(PressTheSign());
	EXPECT_EQ(Terms(), nullptr);
	ASSERT_NE(Creator(), nullptr);
	EXPECT_TRUE(StepUntil([&] { return Creator()->mX == 0; }, GAME_SELECTOR_SLIDE_UPDATES + 200, "the creator"));
	aNext.Shutdown();
}

} // namespace
} // namespace TarvonTest
