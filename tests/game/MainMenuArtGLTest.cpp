// The main menu of the drawn stand-in set as a player meets it: the real program, a returning
// player, the menu after its opening. Each tablet is read back alone (the screen with only it
// shown against the screen with none): its pixels lie inside its own hit quadrilateral and no
// two tablets share a pixel, so a click lands on the tablet a player sees. A click at each
// quadrilateral's centre then does that tablet's work: the locked message for the three locked
// tablets, the adventure's start for the first. With TARVON_WRITE_ART_REVIEW set, the menu is
// written as a review picture.
#include "effects/TarvCommon.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"

#include "framework/Dialog.h"
#include "framework/WidgetManager.h"
#include "game/VoveApp.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

class MainMenuArtGLTest : public WholeGameTest
{
protected:
	MainMenuArtGLTest() { UseStandInArtSet(mResDir); }

	std::vector<uint32_t> Screen() { return ReadPresentedScreen(App().mWidgetManager); }
};

TEST_F(MainMenuArtGLTest, TheTabletsLieApartInsideTheirQuadrilateralsAndTakeTheirClicks)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(ReturningPlayer("Tablets", [](PlayerInfo& p) { p.level = 3; }));
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(StepUntil([&] { return ShowsAPoint(App().gameSelector->optionsButton); }, 3000,
		"the menu's opening"));
	GameSelector* aMenu = App().gameSelector;
	ASSERT_TRUE(aMenu->minigamesLocked && aMenu->puzzleLocked && aMenu->survivalLocked);
	if (ReviewPicturesAsked())
		WriteReviewPicture(App().mWidgetManager, "main-menu");

	NewVoveButton* const aTablets[] = { aMenu->adventureButton, aMenu->minigameButton, aMenu->puzzleButton,
		aMenu->survivalButton };
	for (NewVoveButton* aTablet : aTablets)
		aTablet->SetVisible(false);
	const std::vector<uint32_t> aBare = Screen();
	std::set<std::pair<int, int>> aTaken;
	for (NewVoveButton* aTablet : aTablets)
	{
		SCOPED_TRACE(aTablet->mId);
		ASSERT_TRUE(aTablet->usePolygonShape);
		aTablet->SetVisible(true);
		const std::vector<uint32_t> aShown = Screen();
		aTablet->SetVisible(false);
		int aPixels = 0;
		int anOutside = 0;
		std::string anOutsidePoints;
		int aShared = 0;
		for (int y = 0; y < 600; y++)
			for (int x = 0; x < 800; x++)
			{
				if (aShown[size_t(y * 800 + x)] == aBare[size_t(y * 800 + x)])
					continue;
				aPixels++;
				const Vorla::VorlaVector2 aPoint(float(x - aTablet->mX) + 0.5f, float(y - aTablet->mY) + 0.5f);
				if (!TarvIsPointInPolygon(aTablet->polygonShape, 4, aPoint) && anOutside++ < 8)
					anOutsidePoints += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
				if (!aTaken.emplace(x, y).second)
					aShared++;
			}
		// The tablet shows over most of its quadrilateral (shoelace area).
		double anArea = 0;
		for (int i = 0; i < 4; i++)
		{
			const Vorla::VorlaVector2& a = aTablet->polygonShape[i];
			const Vorla::VorlaVector2& b = aTablet->polygonShape[(i + 1) % 4];
			anArea += (a.x * b.y - b.x * a.y) / 2.0;
		}
		EXPECT_GT(aPixels, std::abs(anArea) * 0.8);
		EXPECT_EQ(anOutside, 0) << "at" << anOutsidePoints;
		EXPECT_EQ(aShared, 0);
	}
	for (NewVoveButton* aTablet : aTablets)
		aTablet->SetVisible(true);

	// A click at the centre of each quadrilateral, the locked ones first.
	auto aCentre = [](NewVoveButton* theTablet) {
		float aSumX = 0;
		float aSumY = 0;
		for (const Vorla::VorlaVector2& aCorner : theTablet->polygonShape)
		{
			aSumX += aCorner.x;
			aSumY += aCorner.y;
		}
		return Vorla::TPoint<int>(theTablet->mX + int(aSumX / 4), theTablet->mY + int(aSumY / 4));
	};
	// The locked message waits in a loop of its own and is answered from inside it: each update
	// while the box is open moves the clock on, and the first of each box takes its OK.
	int anAnswers = 0;
	bool isAnswering = false;
	UpdateScript anAnswer([&] {
		Vorla::Dialog* aBox = App().GetDialog(VOVE_DIALOG_MESSAGE);
		if (aBox == nullptr)
			return;
		mClock.Advance(10);
		if (!isAnswering)
		{
			anAnswers++;
			isAnswering = true;
		}
		aBox->mResult = Vorla::DIALOG_BUTTON_OK;
	});
	App().mWidgetManager->AddWidget(&anAnswer);
	PushWindowFocus();
	int anAnswered = 0;
	for (NewVoveButton* aTablet : { aMenu->minigameButton, aMenu->puzzleButton, aMenu->survivalButton })
	{
		SCOPED_TRACE(aTablet->mId);
		const Vorla::TPoint<int> aClick = aCentre(aTablet);
		isAnswering = false;
		PushClick(aClick.mX, aClick.mY);
		EXPECT_TRUE(StepUntil([&] { return anAnswers > anAnswered && App().GetDialog(VOVE_DIALOG_MESSAGE) == nullptr; },
			200, "the locked message, answered"));
		anAnswered = anAnswers;
		EXPECT_EQ(App().gameSelector, aMenu);
	}
	App().mWidgetManager->RemoveWidget(&anAnswer);
	const Vorla::TPoint<int> aClick = aCentre(aMenu->adventureButton);
	PushClick(aClick.mX, aClick.mY);
	EXPECT_TRUE(StepUntil([&] { return App().gameSelector != nullptr && App().gameSelector->startingGame; }, 200,
		"the adventure's start"));
}

} // namespace
} // namespace TarvonTest
