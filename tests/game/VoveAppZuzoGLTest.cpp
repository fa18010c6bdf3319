// Revid Zuzo as the program shows him: the real game on the stand-in data set, a widget that
// updates and draws him as the screens do, and the real main loop on the manual clock. He walks
// in, says a line of the stand-in talk in his bubble with his voice, and walks out again.
#include "game/VoveApp.h"

#include "effects/TarvFoley.h"
#include "effects/TarvResourceManager.h"
#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/GLFunctions.h"
#include "framework/Graphics.h"
#include "framework/ResourceManager.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "tests/game/StartedGameTestKit.h"
#include "tools/standin/StandIn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// The first line of a stand-in talk.
constexpr int kLine = 101;
// Where the bubble and its text box stand on the main screens.
constexpr int kBubbleX = 285;
constexpr int kBubbleY = 20;
constexpr int kTextX = 310;
constexpr int kTextY = 26;

// What a frame showed while he talked.
struct Seen
{
	uint32_t bubblePixel = 0;
	int darkTextPixels = 0;
	bool read = false;
};

// Updates and draws him as the screens that show him do; reads the screen back once asked.
class ZuzoStage : public Vorla::Widget
{
public:
	explicit ZuzoStage(VoveApp* theApp) : mApp(theApp) {}

	void Update() override
	{
		Vorla::Widget::Update();
		mApp->UpdateCrazyZuzo();
		MarkDirty();
	}

	void Draw(Vorla::Graphics* g) override
	{
		mApp->DrawCrazyZuzo(g);
		if (mReadNext && !mSeen.read)
			ReadBack();
	}

	bool mReadNext = false;
	Seen mSeen;

private:
	static uint32_t Pixel(const std::vector<uint8_t>& theRgba, int theIndex)
	{
		const size_t i = size_t(theIndex) * 4;
		return 0xFF000000u | uint32_t(theRgba[i]) << 16 | uint32_t(theRgba[i + 1]) << 8 | uint32_t(theRgba[i + 2]);
	}

	void ReadBack()
	{
		std::vector<uint8_t> aBubble(4);
		// Inside the bubble picture's frame, left of the text box.
		Vorla::gGL.ReadPixels(kBubbleX + 10, 600 - 1 - (kBubbleY + 10), 1, 1, 0x1908 /* RGBA */,
			0x1401 /* UNSIGNED_BYTE */, aBubble.data());
		mSeen.bubblePixel = Pixel(aBubble, 0);
		constexpr int kWidth = 233;
		constexpr int kHeight = 144;
		std::vector<uint8_t> aBox(size_t(kWidth) * kHeight * 4);
		Vorla::gGL.ReadPixels(kTextX, 600 - (kTextY + kHeight), kWidth, kHeight, 0x1908, 0x1401, aBox.data());
		for (int i = 0; i < kWidth * kHeight; i++)
		{
			const uint32_t aPixel = Pixel(aBox, i);
			if (((aPixel >> 16) & 0xFF) < 48 && ((aPixel >> 8) & 0xFF) < 48 && (aPixel & 0xFF) < 48)
				mSeen.darkTextPixels++;
		}
		mSeen.read = true;
	}

	VoveApp* mApp;
};

// The game with a script run from its update: he enters; once idle he says the line; once the
// line's pass is over he leaves; when he is gone the loop ends.
class ZuzoScriptApp : public CommandLineVoveApp
{
public:
	std::vector<CrazyZuzoPhase> mPhases;
	bool mVoiceHeard = false;
	bool mTalked = false;
	bool mLeft = false;
	ZuzoStage* mStage = nullptr;

	void UpdateFrames() override
	{
		VoveApp::UpdateFrames();
		if (mUpdateCount == 1)
			CrazyZuzoEnter();
		if (mPhases.empty() || mPhases.back() != crazyZuzoPhase)
			mPhases.push_back(crazyZuzoPhase);
		if (crazyZuzoPhase == ZUZO_PHASE_IDLE && !mTalked)
		{
			CrazyZuzoTalkIndex(kLine);
			mTalked = true;
			for (FoleyType aVoice : { FOLEY_CRAZYZUZOSHORT, FOLEY_CRAZYZUZOLONG, FOLEY_CRAZYZUZOEXTRALONG })
				mVoiceHeard = mVoiceHeard || foley->IsFoleyPlaying(aVoice);
			mStage->mReadNext = true;
		}
		else if (crazyZuzoPhase == ZUZO_PHASE_IDLE && mTalked && !mLeft && mStage->mSeen.read)
		{
			CrazyZuzoLeave();
			mLeft = true;
		}
		if ((mLeft && crazyZuzoPhase == ZUZO_PHASE_OFF) || mUpdateCount >= 3000)
		{
			SDL_Event aQuit = {};
			aQuit.type = SDL_QUIT;
			SDL_PushEvent(&aQuit);
		}
	}
};

using VoveAppZuzoGLTest = StartedGameTest<ZuzoScriptApp>;

TEST_F(VoveAppZuzoGLTest, HeWalksInTalksInHisBubbleAndWalksOut)
{
	InitApp();
	ASSERT_FALSE(mApp->mShutdown);
	// What the loading thread loads before he can appear anywhere.
	for (const char* aGroup : { "LoaderBar", "LoadingFonts", "LoadingImages", "LoadingSounds" })
		ASSERT_TRUE(TarvLoadResources(aGroup)) << aGroup;
	TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
	TarvStringListReadFile("Properties/VoveStrings.txt");
	ASSERT_TRUE(TarvStringListExists("[CRAZY_ZUZO_101]"));

	auto aStage = std::make_unique<ZuzoStage>(mApp.get());
	aStage->Resize(0, 0, 800, 600);
	mApp->mStage = aStage.get();
	mApp->mWidgetManager->AddWidget(aStage.get());
	mApp->mWidgetManager->BringToFront(aStage.get());
	mApp->Start();
	mApp->mWidgetManager->RemoveWidget(aStage.get());

	EXPECT_EQ(mApp->mPhases, (std::vector<CrazyZuzoPhase> { ZUZO_PHASE_ENTER, ZUZO_PHASE_IDLE,
								 ZUZO_PHASE_TALK, ZUZO_PHASE_IDLE, ZUZO_PHASE_LEAVE, ZUZO_PHASE_OFF }));
	EXPECT_TRUE(mApp->mVoiceHeard);
	ASSERT_TRUE(aStage->mSeen.read);
	const uint32_t aFill = TarvonStandIn::CelColor("IMAGE_STORE_SPEECHBUBBLE2", 0);
	for (int aShift : { 16, 8, 0 })
		EXPECT_NEAR(int((aStage->mSeen.bubblePixel >> aShift) & 0xFF), int((aFill >> aShift) & 0xFF), 8)
			<< std::hex << aStage->mSeen.bubblePixel << " against the bubble's fill " << aFill;
	EXPECT_GT(aStage->mSeen.darkTextPixels, 20) << "his line in black in the text box";
	EXPECT_EQ(mApp->crazyZuzoReanimId, 0);
	EXPECT_EQ(mApp->ReanimationTryToGet(0), nullptr);
}

} // namespace
} // namespace TarvonTest
