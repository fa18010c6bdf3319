// The face maker of the drawn stand-in set as a player meets it: the real program, a returning
// player who has accepted its terms, the creator slid in from the menu. Read back, its opening
// line lies on the panel's field, clear of the tabs and of the panel's border, and reads there;
// the way back to the menu is written where its button lies, in the gallery of saved faces and
// while a face is made, and that button takes the player back; and the preview zombie holds its
// flag with an arm, no door in its hands, and wears the made head on its neck, over its own head.
// With TARVON_WRITE_ART_REVIEW set, the skin page and the gallery are written as review pictures.
#include "game/widget/GhoulmaskWidget.h"

#include "effects/Reanimator.h"
#include "effects/TarvStringFile.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/TextContrastTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// The panel's dark field, as the stand-in panel picture fills it.
constexpr uint32_t kField = 0x2E2A38u;

// The contrast of a sign's writing against its plate: the lightest tenth of the rectangle's
// pixels (the letters) against its middle pixel by brightness (the plate).
double SignContrast(const std::vector<uint32_t>& theScreen, const Vorla::TRect<int>& theRect)
{
	std::vector<std::pair<double, uint32_t>> aPixels;
	for (int y = theRect.mY; y < theRect.mY + theRect.mHeight; y++)
		for (int x = theRect.mX; x < theRect.mX + theRect.mWidth; x++)
			aPixels.emplace_back(RelativeLuminance(ScreenAt(theScreen, x, y)), ScreenAt(theScreen, x, y));
	std::sort(aPixels.begin(), aPixels.end());
	return ContrastRatio(aPixels[aPixels.size() * 9 / 10].second, aPixels[aPixels.size() / 2].second);
}

class StandInFaceMakerArtGLTest : public WholeGameTest
{
protected:
	StandInFaceMakerArtGLTest() { UseStandInArtSet(mResDir); }

	// A returning player with theHeads saved, the creator slid in from the menu.
	testing::AssertionResult OpenFaceMaker(const std::vector<GhoulmaskRecord>& theHeads)
	{
		if (auto r = StartGame(); !r)
			return r;
		if (auto r = ReturningPlayer("Faces",
				[&](PlayerInfo& p) {
					p.acceptedGhoulmaskTerms = true;
					p.ghoulmaskHeads = theHeads;
					p.numGhoulmaskHeads = uint32_t(theHeads.size());
				});
			!r)
			return r;
		if (auto r = ReachMainMenu(); !r)
			return r;
		if (auto r = PressAvatarSign(); !r)
			return r;
		if (auto r = StepUntil([&] { return Maker().mX == 0 && Menu().slideCounter == 0; },
				GAME_SELECTOR_SLIDE_UPDATES + 200, "the face maker slid in");
			!r)
			return r;
		return RunUpdates(5);
	}

	GameSelector& Menu() { return *App().gameSelector; }
	GhoulmaskWidget& Maker() { return *App().gameSelector->ghoulmaskWidget; }

	std::vector<uint32_t> Screen()
	{
		return ReadPresentedScreen(App().mWidgetManager);
	}

	// theBody alone, as the game draws a zombie wearing a made head (its head track's render
	// group last), with its origin at (150, 150) of a clear 400 x 400 picture.
	static std::vector<uint32_t> Drawn(Reanimation& theBody)
	{
		Vorla::MemoryImage anImage;
		anImage.Create(400, 400);
		anImage.Clear();
		{
			Vorla::Graphics g(&anImage);
			g.Translate(150, 150);
			theBody.Draw(&g);
			theBody.DrawRenderGroup(&g, 3);
		}
		return std::vector<uint32_t>(anImage.GetBits(), anImage.GetBits() + 400 * 400);
	}

	// The main-menu button's rectangle carries its word, readable on its plate.
	void ExpectTheWayBackShows(const char* theState)
	{
		SCOPED_TRACE(theState);
		NewVoveButton* aButton = Maker().Button(GHOULMASK_BUTTON_MAIN_MENU);
		ASSERT_NE(aButton, nullptr);
		EXPECT_TRUE(aButton->mVisible);
		const std::vector<uint32_t> aScreen = Screen();
		EXPECT_GE(SignContrast(aScreen, { aButton->mX, aButton->mY, aButton->mWidth, aButton->mHeight }), 4.5);
	}
};

TEST_F(StandInFaceMakerArtGLTest, TheOpeningLineLiesOnTheFieldClearOfTheTabsAndReads)
{
	ASSERT_TRUE(OpenFaceMaker({}));
	ASSERT_EQ(Maker().state, GHOULMASK_STATE_CREATE);
	ASSERT_EQ(Maker().page, GHOULMASK_PAGE_SKIN);
	// As presented, and at that moment without the line.
	const std::string aLine = TarvStringListFind("GHOULMASK_START_TEXT");
	bool isEmptied = false;
	const PresentedAndRedrawn aRead = ReadPresentedThenRedrawn(
		App().mWidgetManager, [&] { isEmptied = TarvStringListReadItems("[GHOULMASK_START_TEXT]\n"); });
	ASSERT_TRUE(isEmptied);
	ASSERT_TRUE(TarvStringListReadItems(("[GHOULMASK_START_TEXT]\n" + aLine + "\n").c_str()));
	const std::vector<uint32_t>& aWith = aRead.mPresented;
	const std::vector<uint32_t>& aWithout = aRead.mRedrawn;
	WriteReviewPicture(aWith, "face-maker-skin");

	// Every pixel the line draws on lay on the bare field: none on a tab, the border or the
	// field's rounded corners.
	int aDrawn = 0;
	int aLeft = 800;
	int aRight = 0;
	std::vector<std::string> anOffField;
	for (int y = 0; y < 600; y++)
		for (int x = 0; x < 800; x++)
		{
			if (ChannelsNear(ScreenAt(aWith, x, y), ScreenAt(aWithout, x, y), 8))
				continue;
			aDrawn++;
			aLeft = std::min(aLeft, x);
			aRight = std::max(aRight, x);
			if (!ChannelsNear(ScreenAt(aWithout, x, y), kField, 6) && anOffField.size() < 5)
				anOffField.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
		}
	ASSERT_GT(aDrawn, 200) << aLine;
	EXPECT_TRUE(anOffField.empty()) << aLine << ": drawn off the field at " << anOffField.front() << "; from x "
									<< aLeft << " to " << aRight;
	const Vorla::TRect<int> aLastTab = Maker().GetCategoryRect(NUM_GHOULMASK_PAGES - 1);
	EXPECT_GT(aLeft, aLastTab.mX + aLastTab.mWidth) << aLine;
	EXPECT_GE(TextContrast(aWith, aWithout), NeededContrast(Vorla::FONT_DWARVENTARVCRAFT15->GetHeight())) << aLine;
}

TEST_F(StandInFaceMakerArtGLTest, TheWayBackToTheMenuShowsInTheGalleryAndWhileMakingAFace)
{
	GhoulmaskRecord aHead;
	aHead.hatItem = 0;
	aHead.hatColor = 35;
	ASSERT_TRUE(OpenFaceMaker({ aHead, aHead }));
	ASSERT_EQ(Maker().state, GHOULMASK_STATE_LIST);
	WriteReviewPicture(App().mWidgetManager, "face-maker-gallery");
	ExpectTheWayBackShows("gallery");
	Maker().ButtonDepress(GHOULMASK_BUTTON_NEW);
	ASSERT_EQ(Maker().state, GHOULMASK_STATE_CREATE);
	ExpectTheWayBackShows("making a face");

	// The word lies on the button: a click in its middle slides the menu back.
	ASSERT_TRUE(RunUpdates(2));
	ClickMiddleOf(Maker().Button(GHOULMASK_BUTTON_MAIN_MENU));
	EXPECT_TRUE(StepUntil([&] { return Menu().mX == 0 && Menu().slideCounter == 0; },
		GAME_SELECTOR_SLIDE_UPDATES + 200, "the menu back"));
}

TEST_F(StandInFaceMakerArtGLTest, ThePreviewZombieHoldsItsFlagWithAnArmNotADoor)
{
	ASSERT_TRUE(OpenFaceMaker({}));
	ASSERT_NE(Maker().previewRirira, nullptr);
	Reanimation* aBody = App().ReanimationTryToGet(uint32_t(Maker().previewRirira->bodyReanimId));
	ASSERT_NE(aBody, nullptr);
	// The flag zombie shows the door-holding inner arm in place of its own: it draws an arm's
	// few pixels in the preview box, not a door's.
	constexpr const char* kArm = "Ririra_innerarm_screendoor";
	ASSERT_TRUE(aBody->TrackExists(kArm));
	// As presented, and at that moment without the arm.
	const PresentedAndRedrawn aRead =
		ReadPresentedThenRedrawn(App().mWidgetManager, [&] { aBody->AssignRenderGroupToTrack(kArm, -1); });
	aBody->AssignRenderGroupToTrack(kArm, 0);
	const std::vector<uint32_t>& aWith = aRead.mPresented;
	const std::vector<uint32_t>& aWithout = aRead.mRedrawn;
	int anArm = 0;
	for (int y = 300; y < 530; y++)
		for (int x = 594; x < 766; x++)
			anArm += ChannelsNear(ScreenAt(aWith, x, y), ScreenAt(aWithout, x, y), 4) ? 0 : 1;
	EXPECT_GT(anArm, 20);
	// An arm of the zombie's rig is 26 x 9 pixels; a door 36 x 62.
	EXPECT_LT(anArm, 26 * 9 * 2);
}

// The preview zombie wears the made head where its own head is: every pixel the made head
// (with a part of each page) draws lies on the plain zombie's head, none floats left of the neck
// or above the head, and it covers that head. A made head whose parts sit round its own origin
// floats up and left of the neck.
TEST_F(StandInFaceMakerArtGLTest, ThePreviewZombieWearsTheMadeHeadOverItsOwn)
{
	GhoulmaskRecord aFace;
	aFace.tidbitsItem = 1;
	aFace.accessoryItem = 2;
	aFace.facialHairItem = 3;
	aFace.hairItem = 2;
	aFace.eyewearItem = 1;
	aFace.hatItem = 3;
	aFace.hatColor = 12;
	ASSERT_TRUE(OpenFaceMaker({ aFace }));
	ASSERT_EQ(Maker().state, GHOULMASK_STATE_LIST);
	ASSERT_NE(Maker().previewRirira, nullptr);
	Screen();
	ASSERT_TRUE(RunUpdates(2));
	Reanimation* aBody = App().ReanimationTryToGet(uint32_t(Maker().previewRirira->bodyReanimId));
	Reanimation* aMade = App().ReanimationTryToGet(uint32_t(Maker().previewRirira->ghoulmaskHeadReanimId));
	ASSERT_NE(aBody, nullptr);
	ASSERT_NE(aMade, nullptr);
	int aShownParts = 0;
	for (int i = 0; i < aMade->TrackCount(); i++)
		aShownParts += aMade->trackInstances[i].renderGroup > 0 ? 1 : 0;
	// Six parts, each with its outline.
	ASSERT_EQ(aShownParts, 12);

	const std::vector<uint32_t> aWorn = Drawn(*aBody);
	std::vector<int> aGroups;
	for (int i = 0; i < aMade->TrackCount(); i++)
	{
		aGroups.push_back(aMade->trackInstances[i].renderGroup);
		aMade->trackInstances[i].renderGroup = -1;
	}
	const std::vector<uint32_t> aBare = Drawn(*aBody);
	// The plain zombie's own head, as the zombie shows it without a made head.
	aBody->SetImageOverride("anim_head1", nullptr);
	const std::vector<uint32_t> aPlain = Drawn(*aBody);
	aBody->SetImageOverride("anim_head1", Vorla::IMAGE_BLANK);
	for (int i = 0; i < aMade->TrackCount(); i++)
		aMade->trackInstances[i].renderGroup = aGroups[size_t(i)];

	auto aDiffers = [](const std::vector<uint32_t>& theA, const std::vector<uint32_t>& theB, size_t i) {
		return !ChannelsNear(theA[i], theB[i], 24) || std::abs(int(theA[i] >> 24) - int(theB[i] >> 24)) > 24;
	};
	int aLeft = 400, aTop = 400, aRight = -1, aBottom = -1, aHead = 0;
	for (int y = 0; y < 400; y++)
		for (int x = 0; x < 400; x++)
			if (aDiffers(aPlain, aBare, size_t(y) * 400 + size_t(x)))
			{
				aLeft = std::min(aLeft, x);
				aRight = std::max(aRight, x);
				aTop = std::min(aTop, y);
				aBottom = std::max(aBottom, y);
				aHead++;
			}
	ASSERT_GT(aHead, 600) << "the plain head draws";
	// Smoothed edges may reach a pixel or two past the plain head's.
	constexpr int kSlack = 2;
	int aDrawn = 0, anOnHead = 0, aCovering = 0, aLeftOfNeck = 0, anAbove = 0;
	std::string anOff;
	for (int y = 0; y < 400; y++)
		for (int x = 0; x < 400; x++)
		{
			const size_t i = size_t(y) * 400 + size_t(x);
			if (!aDiffers(aWorn, aBare, i))
				continue;
			aDrawn++;
			aCovering += aDiffers(aPlain, aBare, i) ? 1 : 0;
			aLeftOfNeck += x < aLeft - kSlack ? 1 : 0;
			anAbove += y < aTop - kSlack ? 1 : 0;
			const bool isOnHead =
				x >= aLeft - kSlack && x <= aRight + kSlack && y >= aTop - kSlack && y <= aBottom + kSlack;
			anOnHead += isOnHead ? 1 : 0;
			if (!isOnHead && anOff.empty())
				anOff = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
		}
	ASSERT_GT(aDrawn, 600) << "the made head draws";
	EXPECT_EQ(aLeftOfNeck, 0);
	EXPECT_EQ(anAbove, 0);
	EXPECT_EQ(anOnHead, aDrawn) << "off the head first at " << anOff << "; the plain head lies in x " << aLeft
								<< ".." << aRight << ", y " << aTop << ".." << aBottom;
	EXPECT_GE(double(aCovering) / aHead, 0.8);
}

} // namespace
} // namespace TarvonTest
