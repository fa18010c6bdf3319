// What the board shows over a level at its start and at its loss, on the drawn stand-in set: the
// real program with an adventure level in play on the manual clock, the screen read back. The
// start's "Ready… Set… Plant!" says one large word at a time across the lawn's middle; a lost
// level turns to the house and shows the zombies' note over the board, then the game-over dialog
// over the darkened board, never a plain black screen. With TARVON_WRITE_ART_REVIEW set, each
// moment is written as a review picture.
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/VoveApp.h"

#include "effects/Reanimator.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/tools/ArtColors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace TarvonTest
{
namespace
{

// The box of the pixels of a rectangle of the screen that theTest holds for; empty (width 0)
// without one.
struct Box
{
	int mLeft = 800;
	int mTop = 600;
	int mRight = -1;
	int mBottom = -1;
	int Width() const { return mRight < mLeft ? 0 : mRight - mLeft + 1; }
	int Height() const { return mBottom < mTop ? 0 : mBottom - mTop + 1; }
};

template <typename Test> Box BoxOf(int x, int y, int theWidth, int theHeight, Test theTest)
{
	Box aBox;
	for (int aY = y; aY < y + theHeight; aY++)
		for (int aX = x; aX < x + theWidth; aX++)
			if (theTest(ScreenPixel(aX, aY)))
			{
				aBox.mLeft = std::min(aBox.mLeft, aX);
				aBox.mTop = std::min(aBox.mTop, aY);
				aBox.mRight = std::max(aBox.mRight, aX);
				aBox.mBottom = std::max(aBox.mBottom, aY);
			}
	return aBox;
}

// The red of the words the game shows as pictures.
bool IsWordRed(uint32_t thePixel)
{
	const Rgb c = RgbOf(thePixel);
	return c.r > 180 && c.g < 90 && c.b < 70;
}

class LevelWordsArtGLTest : public LevelGLTest
{
protected:
	LevelWordsArtGLTest() { UseStandInArtSet(mResDir); }

};

TEST_F(LevelWordsArtGLTest, ReadySetPlantSaysOneLargeWordAtATimeAcrossTheLawn)
{
	FastStartLevel(3);
	ReanimatorEnsureDefinitionLoaded(ReanimationType::StartReadySetPlant, true);
	// Where and how the intro shows it.
	ASSERT_NE(mApp->AddReanimation(400.0f, 324.0f, RENDER_LAYER_SCREEN_FADE, ReanimationType::StartReadySetPlant),
		nullptr);
	struct Moment
	{
		const char* mName;
		uint32_t mUpdates;
	};
	const Moment kMoments[] = { { "ready", 40 }, { "set", 80 }, { "plant", 80 } };
	int aLastWidth = 0;
	for (const Moment& aMoment : kMoments)
	{
		SCOPED_TRACE(aMoment.mName);
		RunUpdates(aMoment.mUpdates);
		ShowPresentedScreen();
		WriteReviewPicture(std::string("ready-set-plant-") + aMoment.mName);
		const Box aWord = BoxOf(60, 200, 680, 250, IsWordRed);
		// One line across the middle, wider than a cell and no taller than one word.
		EXPECT_GT(aWord.Width(), 160);
		EXPECT_GT(aWord.Height(), 40);
		EXPECT_LT(aWord.Height(), 120);
		EXPECT_LT(std::abs((aWord.mLeft + aWord.mRight) / 2 - 400), 30);
		EXPECT_LT(std::abs((aWord.mTop + aWord.mBottom) / 2 - 324), 30);
		// Each word is another: the three are not of one width.
		EXPECT_NE(aWord.Width(), aLastWidth);
		aLastWidth = aWord.Width();
	}
}

TEST_F(LevelWordsArtGLTest, ALostLevelShowsTheBoardUnderTheZombiesNoteAndTheGameOverDialog)
{
	FastStartLevel(3);
	Board& aBoard = *mApp->board;
	aBoard.RirirasWon(nullptr);
	ASSERT_EQ(mApp->gameScene, APP_SCENE_RIRIRAS_WON);
	// How far from black a pixel is.
	auto aLight = [](uint32_t thePixel) {
		const Rgb c = RgbOf(thePixel);
		return c.r + c.g + c.b;
	};
	// The view has turned to the house; the zombies' note has come over it, and shakes.
	{
		UnrasterizedFrames aFast;
		RunUpdates(750);
	}
	ASSERT_EQ(aBoard.cutScene->sceneTime, 7500);
	ShowPresentedScreen();
	WriteReviewPicture("zombies-won-note");
	EXPECT_GT(aLight(ScreenPixel(400, 300)), 60) << "the note";
	EXPECT_GT(aLight(ScreenPixel(700, 500)), 120) << "the lawn beside the note";
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_GAME_OVER), nullptr);

	// The game-over dialog over the board, darkened but seen, for as long as the player waits.
	{
		UnrasterizedFrames aFast;
		RunUpdates(4000);
	}
	ASSERT_NE(mApp->GetDialog(VOVE_DIALOG_GAME_OVER), nullptr);
	ShowPresentedScreen();
	WriteReviewPicture("zombies-won-dialog");
	for (auto [x, y] : { std::pair { 100, 500 }, std::pair { 700, 500 }, std::pair { 700, 150 } })
	{
		const int aPixel = aLight(ScreenPixel(x, y));
		EXPECT_GT(aPixel, 40) << x << ", " << y;
		EXPECT_LT(aPixel, 400) << x << ", " << y;
	}
}

} // namespace
} // namespace TarvonTest
