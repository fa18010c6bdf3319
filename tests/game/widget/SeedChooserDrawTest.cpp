// What the seed chooser draws, into a recording image: when it draws nothing, its places and
// outlines, where bank and flying packets go, and the menu button kept at the window's corner.
#include "game/widget/SeedChooserScreen.h"

#include "framework/Dialog.h"
#include "framework/Graphics.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "tests/game/BoardDrawTestKit.h"
#include "tests/game/widget/SeedChooserTestKit.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace TarvonTest
{
namespace
{

// Draws the seed chooser into a fresh recording image and checks what was drawn from the recorded
// calls: source image, place, colour and order. Each test starts a level, brings the chooser into
// a state by picking, buying or moving it, and calls Draw, which translates the context by the
// chooser's position so that recorded places are window coordinates. The recording is then
// narrowed by source image, or to packet faces at one point, so a test compares plain lists and
// not pixels.
class SeedChooserDrawTest : public SeedChooserTest
{
protected:
	// The chooser drawn into a fresh recording, through a context translated to its position
	// as the widget manager translates it.
	std::unique_ptr<RecordingImage> Draw()
	{
		auto aScreen = std::make_unique<RecordingImage>(800, 600);
		Vorla::Graphics g(aScreen.get());
		g.Translate(C().mX, C().mY);
		C().Draw(&g);
		return aScreen;
	}
	// The packet faces (the packet background image) drawn with their top-left at (x, y).
	static std::vector<DrawCall> FacesAt(const RecordingImage& theScreen, int x, int y)
	{
		std::vector<DrawCall> aCalls;
		for (const DrawCall& aCall : CallsOf(theScreen, Vorla::IMAGE_SEEDS))
			if (int(aCall.mX) == x && int(aCall.mY) == y)
				aCalls.push_back(aCall);
		return aCalls;
	}
	static size_t IndexOf(const RecordingImage& theScreen, const DrawCall& theCall)
	{
		// The colour is compared too, because the dark place of a taken seed and its packet in
		// flight can share both image and position. The first match counts, and the number of
		// calls comes back when nothing matches.
		for (size_t i = 0; i < theScreen.mCalls.size(); i++)
			if (theScreen.mCalls[i].mSource == theCall.mSource && theScreen.mCalls[i].mX == theCall.mX &&
				theScreen.mCalls[i].mY == theCall.mY && theScreen.mCalls[i].mColor == theCall.mColor)
				return i;
		return theScreen.mCalls.size();
	}
};

// The tint of the place a picked seed leaves behind in the chooser.
const Vorla::Color kGrey55(55, 55, 55, 255);
// The tint of a seed that still sits in the chooser but is refused or advised against.
const Vorla::Color kGrey115(115, 115, 115, 255);

TEST_F(SeedChooserDrawTest, NothingIsDrawnWhileTheChooserIsNotPartOfTheLevel)
{
	struct Case
	{
		const char* mName;
		int mLevel;
		std::function<void()> mSet;
	};
	// Declared outside the cases because their lambdas fill it by reference and the loop below
	// empties it.
	std::unique_ptr<Vorla::Dialog> aBox;
	const Case kCases[] = {
		{ "the almanac is open", 8,
			[&, this]
			{
				aBox = std::make_unique<Vorla::Dialog>(nullptr, nullptr, VOVE_DIALOG_ALMANAC, false, "", "", "", 0);
				mApp->AddDialog(VOVE_DIALOG_ALMANAC, aBox.get());
			} },
		{ "the store is open", 8,
			[&, this]
			{
				aBox = std::make_unique<Vorla::Dialog>(nullptr, nullptr, VOVE_DIALOG_STORE, false, "", "", "", 0);
				mApp->AddDialog(VOVE_DIALOG_STORE, aBox.get());
			} },
		{ "a level without a seed choice", 3, nullptr },
		{ "before the level's preloading", 8, [this] { B().cutScene->preloaded = false; } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Start(aCase.mLevel);
		if (aCase.mSet)
		{
			// The same level draws something before the change, so the empty recording afterwards
			// comes from the change and not from the level.
			EXPECT_FALSE(Draw()->mCalls.empty());
			aCase.mSet();
		}
		EXPECT_TRUE(Draw()->mCalls.empty());
		// The application has to let go of the dialog before the reset below deletes it.
		if (aBox != nullptr)
			mApp->KillDialog(aBox->mId, true, false);
		aBox.reset();
		mApp->KillBoard();
		mApp->ProcessSafeDeleteList();
	}
}

TEST_F(SeedChooserDrawTest, UnownedSlotsAndEmptyBankSlotsShowOutlinesAndTakenSeedsLeavePlaces)
{
	Start(8);
	PickAndLand({ WALL_NUT });
	auto aScreen = Draw();
	// Types 7 to 39 are not owned yet; bank slots 1 to 5 are empty.
	EXPECT_EQ(CallsOf(*aScreen, Vorla::IMAGE_SEEDPACKETSILHOUETTE).size(), 33u + 5u);
	EXPECT_TRUE(CallsOf(*aScreen, Vorla::IMAGE_SEEDCHOOSER_IMITATERADDON).empty());
	int x, y;
	C().GetSeedPositionInChooser(WALL_NUT, x, y);
	const std::vector<DrawCall> aPlace = FacesAt(*aScreen, x, y);
	ASSERT_EQ(aPlace.size(), 1u);
	// The wall-nut has landed in the bank, so only its darkened place is left here; a white face
	// would mean the packet itself had stayed.
	EXPECT_EQ(aPlace[0].mColor, kGrey55);
	const std::vector<DrawCall> aBackground = CallsOf(*aScreen, Vorla::IMAGE_SEEDCHOOSER_BACKGROUND);
	ASSERT_EQ(aBackground.size(), 1u);
	EXPECT_EQ(aBackground[0].mY, 87);

	Buy(IMITATER);
	const std::vector<DrawCall> anAddon = CallsOf(*Draw(), Vorla::IMAGE_SEEDCHOOSER_IMITATERADDON);
	ASSERT_EQ(anAddon.size(), 1u);
	EXPECT_EQ(anAddon[0].mX, 459);
	EXPECT_EQ(anAddon[0].mY, 503);
}

TEST_F(SeedChooserDrawTest, RefusedAndNotRecommendedSeedsAreGrey)
{
	Start(1, GAME_MODE_LAST_STAND, 1);
	auto aScreen = Draw();
	for (int aType : { SUNFLOWER, PUFF_SHROOM, PEASHOOTER })
	{
		SCOPED_TRACE(aType);
		const ChosenSeed& aSeed = Seed(aType);
		const std::vector<DrawCall> aFace = FacesAt(*aScreen, aSeed.x, aSeed.y);
		ASSERT_EQ(aFace.size(), 1u);
		// The peashooter is the control: it is no sun producer, so last stand leaves it at full
		// colour.
		EXPECT_EQ(aFace[0].mColor, aType == PEASHOOTER ? Vorla::Color::White : kGrey115);
	}
}

TEST_F(SeedChooserDrawTest, BankPacketsStayOnTheWindowsBankAndOnlyWhileChoosing)
{
	Start(8);
	PickAndLand({ WALL_NUT });
	const ChosenSeed& aSeed = Seed(WALL_NUT);
	// A packet in the bank keeps window coordinates. With the chooser 300 pixels lower, its
	// drawing has to take those 300 off again for the face to be recorded at the seed's own y.
	C().Move(0, 300);
	EXPECT_EQ(FacesAt(*Draw(), aSeed.x, aSeed.y).size(), 1u) << "at the window's bank slot";
	B().cutScene->seedChoosing = false;
	EXPECT_TRUE(FacesAt(*Draw(), aSeed.x, aSeed.y).empty());
}

TEST_F(SeedChooserDrawTest, FlyingPacketsGoOverTheImitaterButton)
{
	Start(8);
	Buy(IMITATER);
	C().UpdateImitaterButton();
	// No update follows, so the packet is still at the start of its flight, exactly over the place
	// it leaves.
	C().ClickedSeedInChooser(Seed(CHOMPER));
	auto aScreen = Draw();
	const std::vector<DrawCall> aButton = CallsOf(*aScreen, Vorla::IMAGE_IMITATERSEED);
	ASSERT_FALSE(aButton.empty());
	const ChosenSeed& aSeed = Seed(CHOMPER);
	std::vector<DrawCall> aFaces = FacesAt(*aScreen, aSeed.x, aSeed.y);
	ASSERT_EQ(aFaces.size(), 2u) << "the place left behind, then the packet in flight";
	EXPECT_EQ(aFaces[0].mColor, kGrey55);
	EXPECT_EQ(aFaces[1].mColor, Vorla::Color::White);
	EXPECT_LT(IndexOf(*aScreen, aButton.back()), IndexOf(*aScreen, aFaces[1]));
}

TEST_F(SeedChooserDrawTest, TheMenuButtonStaysAtTheWindowsCornerWhileTheScreenMoves)
{
	Install(Vorla::IMAGE_BUTTON_LEFT, 20, 46);
	Start(8);
	// The start button stands at y 545 on the chooser, so this move puts it at 1061, below the 600
	// rows of the recording.
	C().Move(0, 516);
	auto aScreen = Draw();
	const std::vector<DrawCall> aLeft = CallsOf(*aScreen, Vorla::IMAGE_BUTTON_LEFT);
	ASSERT_EQ(aLeft.size(), 1u);
	// At (681, -10): the window's top edge clips its first ten rows.
	EXPECT_EQ(aLeft[0].mX, 681);
	EXPECT_EQ(aLeft[0].mY, 0);
	EXPECT_EQ(aLeft[0].mSrc.mY, 10);
	// The start button went down with the screen, out of the window.
	EXPECT_TRUE(CallsOf(*aScreen, Vorla::IMAGE_SEEDCHOOSER_BUTTON_DISABLED).empty());
}

} // namespace
} // namespace TarvonTest
