// The almanac as a player meets it: the real game on the stand-in set, offscreen GL, the manual
// clock and platform events; opened from the main menu, whose wait for it runs main-loop steps of
// its own, so a script widget in front of every other acts inside that loop on what it reads.
// With TARVON_WRITE_ART_REVIEW set, the football zombie's page is written out for review.
#include "game/widget/AlmanacDialog.h"

#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"
#include "tests/support/FileContents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace TarvonTest
{
namespace
{

class AlmanacGLTest : public WholeGameTest
{
protected:
	// What the script saw inside the almanac's loop, step by step.
	struct Seen
	{
		bool mIndex = false;
		MusicTune mIndexTune = MUSIC_TUNE_NONE;
		int mIndexFill = 0;
		bool mGroupLoaded = false;
		bool mZombiesPage = false;
		RiriraType mSelected = RIRIRA_NONE;
		RiriraType mPreview = RIRIRA_NONE;
		int mCardFill = 0;
		bool mDescribed = true;
		bool mBackOnIndex = false;
		int mUpdates = 0;
	};

	// The steps an UpdateScript takes at each update while the almanac is open: reads the page as
	// presented, then clicks or presses the next key, once the previous action has shown.
	class Script
	{
	public:
		AlmanacGLTest* mTest;
		Seen& mSeen;
		int mStep = 0;
		// The almanac runs its own loop: its pages are read from the frames it presents.
		PresentedLater mLater;

		Script(AlmanacGLTest* theTest, Seen& theSeen) : mTest(theTest), mSeen(theSeen) {}

		void Update()
		{
			auto* anAlmanac = static_cast<AlmanacDialog*>(gVoveApp->GetDialog(VOVE_DIALOG_ALMANAC));
			if (anAlmanac == nullptr)
				return;
			mSeen.mUpdates++;
			if (mStep == 0 && anAlmanac->page == ALMANAC_PAGE_INDEX)
			{
				if (!mLater.Asked())
				{
					mSeen.mIndex = true;
					mSeen.mIndexTune = gVoveApp->music->currentTune;
					mSeen.mGroupLoaded = gVoveApp->mResourceManager->IsGroupLoaded("DelayLoad_Almanac");
					mLater.Ask();
				}
				const std::vector<uint32_t>* aScreen = mLater.Ready();
				if (aScreen == nullptr)
					return;
				// Below the title, left of the zombie, above the buttons.
				mSeen.mIndexFill = AlmanacGLTest::FillPixels(*aScreen, 20, 420, 100, 100, "IMAGE_ALMANAC_INDEXBACK");
				mTest->PushClick(590, 370);
				mStep = 1;
			}
			else if (mStep == 1 && anAlmanac->page == ALMANAC_PAGE_RIRIRAS)
			{
				mSeen.mZombiesPage = true;
				// The football zombie's cell: 76 x 76 at (192, 166).
				mTest->PushClick(192 + 38, 166 + 38);
				mStep = 2;
			}
			else if (mStep == 2 && anAlmanac->selectedRirira == FOOTBALL_RIRIRA)
			{
				if (!mLater.Asked())
				{
					mSeen.mSelected = anAlmanac->selectedRirira;
					mSeen.mPreview =
						anAlmanac->previewRirira != nullptr ? anAlmanac->previewRirira->ririraType : RIRIRA_NONE;
					mSeen.mDescribed = anAlmanac->RiriraHasDescription(FOOTBALL_RIRIRA);
					mLater.Ask();
				}
				const std::vector<uint32_t>* aScreen = mLater.Ready();
				if (aScreen == nullptr)
					return;
				mSeen.mCardFill = AlmanacGLTest::FillPixels(*aScreen, 457, 80, 56, 56, "IMAGE_ALMANAC_RIRIRACARD");
				WriteReviewPicture(*aScreen, "almanac-zombie-page");
				AlmanacGLTest::PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
				mStep = 3;
			}
			else if (mStep == 3 && anAlmanac->page == ALMANAC_PAGE_INDEX)
			{
				mSeen.mBackOnIndex = true;
				AlmanacGLTest::PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
				mStep = 4;
			}
		}
	};
};

TEST_F(AlmanacGLTest, FromTheMenuToTheFootballZombiesCardAndBackWithEscape)
{
	ASSERT_TRUE(StartGame());
	WholeGameApp& anApp = App();
	ASSERT_TRUE(ReturningPlayer("Ann", [](PlayerInfo& thePlayer) { thePlayer.level = 16; }));
	ASSERT_TRUE(ReachMainMenu());
	GameSelector* aMenu = anApp.gameSelector;
	ASSERT_NE(aMenu, nullptr);
	ASSERT_TRUE(StepUntil([&] { return ShowsAPoint(aMenu->almanacButton); }, 3000, "the almanac button"));
	const std::string aProfileFile = anApp.playerInfo->GetUserFileName();
	const std::string aProfileBytes = FileText(aProfileFile);
	ASSERT_FALSE(aProfileBytes.empty());

	Seen aSeen;
	Script aSteps(this, aSeen);
	UpdateScript aScript([&] { aSteps.Update(); });
	anApp.mWidgetManager->AddWidget(&aScript);
	PushWindowFocus();
	const Vorla::TPoint<int> aPoint = VisiblePoints(aMenu->almanacButton).front();
	PushClick(aPoint.mX, aPoint.mY);
	const bool aClosed = StepUntil([&] { return aSeen.mBackOnIndex && anApp.GetDialog(VOVE_DIALOG_ALMANAC) == nullptr; },
		600, "the almanac opened and closed");
	anApp.mWidgetManager->RemoveWidget(&aScript);
	ASSERT_TRUE(aClosed) << "script step " << aSteps.mStep;

	EXPECT_TRUE(aSeen.mIndex);
	EXPECT_EQ(aSeen.mIndexTune, MUSIC_TUNE_SELECTION);
	EXPECT_TRUE(aSeen.mGroupLoaded);
	EXPECT_GT(aSeen.mIndexFill, 2000) << "of 2500";
	EXPECT_TRUE(aSeen.mZombiesPage);
	EXPECT_EQ(aSeen.mSelected, FOOTBALL_RIRIRA);
	EXPECT_EQ(aSeen.mPreview, FOOTBALL_RIRIRA);
	EXPECT_FALSE(aSeen.mDescribed);
	// The stand-in card carries a drawing over part of its fill.
	EXPECT_GT(aSeen.mCardFill, 300) << "of 784";

	ASSERT_TRUE(RunUpdates(2));
	EXPECT_EQ(anApp.GetDialogCount(), 0);
	EXPECT_EQ(anApp.gameSelector, aMenu);
	EXPECT_EQ(anApp.mWidgetManager->mFocusWidget, aMenu);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_GAME_SELECTOR);
	EXPECT_EQ(anApp.music->currentTune, MUSIC_TUNE_TITLE);
	EXPECT_EQ(FileText(aProfileFile), aProfileBytes);
	// The deleted dialog released its group, which stays loaded with its pictures.
	EXPECT_TRUE(anApp.mResourceManager->IsGroupLoaded("DelayLoad_Almanac"));
	EXPECT_NE(Vorla::IMAGE_ALMANAC_INDEXBACK, nullptr);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
