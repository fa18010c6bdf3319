// The option dialog test kit: the recording application, the resource variables and their reset.
#include "tests/game/widget/OptionDialogsTestKit.h"

#include "effects/TarvFoley.h"
#include "framework/Common.h"
#include "framework/Dialog.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TarvonTest
{

void RecordingFont::DrawString(Vorla::Graphics* g, int theX, int theY, std::string_view theString,
	const Vorla::Color& theColor, const Vorla::TRect<int>& theClipRect)
{
	mDraws->push_back(Draw { std::string(theString), theX, theY, g->mScaleX, theColor });
	FixedFont::DrawString(g, theX, theY, theString, theColor, theClipRect);
}

Vorla::_Font* RecordingFont::Duplicate()
{
	// The copy shares mDraws through its shared_ptr, so text drawn with a duplicate still lands in
	// the original font's list.
	return new RecordingFont(*this);
}

void OptionsTestApp::MakeWindow()
{
	// The base method isn't called, so the request is only logged and no window is opened.
	mLog.push_back(mIsWindowed ? "MakeWindow windowed" : "MakeWindow full screen");
}

void OptionsTestApp::PlaySample(int64_t theSoundNum)
{
	mLog.push_back(Vorla::StrFormat("Sample %lld", static_cast<long long>(theSoundNum)));
}

void OptionsTestApp::SwitchScreenMode(bool wantWindowed, bool is3d, bool force)
{
	// Logged before the base call, so entries made during the switch follow this one.
	mLog.push_back(Vorla::StrFormat("SwitchScreenMode %d %d %d", wantWindowed, is3d, force));
	VoveApp::SwitchScreenMode(wantWindowed, is3d, force);
}

bool OptionsTestApp::UpdateAppStep(bool* updated)
{
	if (updated != nullptr)
		*updated = false;
	if (mSteps.empty())
		return false;
	// The step is moved out and popped before it runs, so it may queue further steps or enter
	// another nested loop, which then takes the next step and not this one again.
	std::function<void()> aStep = std::move(mSteps.front());
	mSteps.pop_front();
	aStep();
	return true;
}

int OptionsTestApp::Count(const std::string& theEntry) const
{
	return static_cast<int>(std::count(mLog.begin(), mLog.end(), theEntry));
}

namespace
{

Vorla::Image* gDefaultImage = nullptr;
Vorla::_Font* gDefaultFont = nullptr;

void SetImage(Vorla::Image** theVariable)
{
	*theVariable = gDefaultImage;
}
void SetFont(Vorla::_Font** theVariable)
{
	*theVariable = gDefaultFont;
}
// Adding 1 keeps a sound with id 0 apart from the 0 that ClearSound writes: id 0 gives 1, id 7
// gives 8.
void SetSound(int64_t* theVariable, int theId)
{
	*theVariable = theId + 1;
}

void ClearImage(Vorla::Image** theVariable)
{
	*theVariable = nullptr;
}
void ClearFont(Vorla::_Font** theVariable)
{
	*theVariable = nullptr;
}
void ClearSound(int64_t* theVariable, int)
{
	*theVariable = 0;
}

#define SET_Image(theName) SetImage(&Vorla::theName);
#define SET_Font(theName) SetFont(&Vorla::theName);
#define SET_Sound(theName) SetSound(&Vorla::theName, Vorla::theName##_ID);
#define CLEAR_Image(theName) ClearImage(&Vorla::theName);
#define CLEAR_Font(theName) ClearFont(&Vorla::theName);
#define CLEAR_Sound(theName) ClearSound(&Vorla::theName, Vorla::theName##_ID);

void SetAllResources()
{
// The kind column picks the macro by token pasting, so Sound leads to SET_Sound. The list is
// included once more below and has to expand both times.
#define RESOURCE_ID(theName, theKind, theGroup) SET_##theKind(theName)
#include "game/ResourceIdList.h"
}

void ClearAllResources()
{
#define RESOURCE_ID(theName, theKind, theGroup) CLEAR_##theKind(theName)
#include "game/ResourceIdList.h"
}

} // namespace

OptionDialogsTest::OptionDialogsTest()
{
	// The default image and font must exist first, since SetAllResources copies these pointers
	// into the variables.
	SizeImage(&gDefaultImage, 60, 60);
	gDefaultFont = &mFont;
	SetAllResources();

	// These sizes come after SetAllResources, which would otherwise overwrite them with the 60 by
	// 60 default.
	SizeImage(&Vorla::IMAGE_OPTIONS_MENUBACK, kMenuBackWidth, kMenuBackHeight);
	SizeImage(&Vorla::IMAGE_OPTIONS_BACKTOGAMEBUTTON0, kBackButtonWidth, kBackButtonHeight);
	SizeImage(&Vorla::IMAGE_OPTIONS_BACKTOGAMEBUTTON2, kBackButtonWidth, kBackButtonHeight);
	SizeImage(&Vorla::IMAGE_OPTIONS_SLIDERSLOT, 150, 15);
	SizeImage(&Vorla::IMAGE_OPTIONS_SLIDERKNOB2, 20, 30);
	SizeImage(&Vorla::IMAGE_DIALOG_TOPLEFT, 40, 50);
	SizeImage(&Vorla::IMAGE_DIALOG_TOPMIDDLE, 20, 50);
	SizeImage(&Vorla::IMAGE_DIALOG_TOPRIGHT, 40, 50);
	SizeImage(&Vorla::IMAGE_DIALOG_CENTERLEFT, 40, 30);
	SizeImage(&Vorla::IMAGE_DIALOG_BOTTOMLEFT, 40, 50);
	SizeImage(&Vorla::IMAGE_DIALOG_BIGBOTTOMLEFT, 40, 50);
	SizeImage(&Vorla::IMAGE_BUTTON_LEFT, 20, 33);
	SizeImage(&Vorla::IMAGE_BUTTON_MIDDLE, 15, 33);
	SizeImage(&Vorla::IMAGE_BUTTON_RIGHT, 20, 33);

	mApp = std::make_unique<OptionsTestApp>();
	mOldAppDataFolder = Vorla::GetAppDataFolder();
	Vorla::SetAppDataFolder(mTemp.File("user"));
	Vorla::TRect<int> aGame(0, 0, 800, 600);
	WM().Resize(aGame, aGame);
	A().mSoundManager = new FakeSoundManager(&mCalls);
	TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
	A().foley = new TarvFoley();
}

OptionDialogsTest::~OptionDialogsTest()
{
	if (mApp != nullptr)
	{
		// Drops unrun steps and the pointer to the music, which mMusic owns, before the
		// application is destroyed.
		A().mSteps.clear();
		A().music = nullptr;
		A().playerInfo = nullptr;
	}
	mApp.reset();
	mMusic.reset();
	TarvFoleyDispose();
	// mImages is freed after this body ends, so the variables are cleared here and none is left
	// pointing at a deleted image.
	ClearAllResources();
	Vorla::SetAppDataFolder(mOldAppDataFolder);
	gDefaultImage = nullptr;
	gDefaultFont = nullptr;
}

Vorla::WidgetManager& OptionDialogsTest::WM()
{
	return *A().mWidgetManager;
}

PlayerInfo& OptionDialogsTest::Player(const char* theName)
{
	PlayerInfo* aPlayer = A().profileMgr->AddProfile(theName);
	EXPECT_NE(aPlayer, nullptr);
	A().playerInfo = aPlayer;
	return *aPlayer;
}

Board& OptionDialogsTest::MakeBoard()
{
	A().board = new Board(mApp.get());
	return *A().board;
}

Music& OptionDialogsTest::MakeMusic()
{
	mMusic = std::make_unique<Music>();
	A().music = mMusic.get();
	return *mMusic;
}

void OptionDialogsTest::SizeImage(Vorla::Image** theVariable, int theWidth, int theHeight)
{
	auto anImage = std::make_unique<Vorla::MemoryImage>(nullptr);
	std::vector<uint32_t> aPixels(static_cast<size_t>(theWidth) * theHeight, 0xFF808080);
	anImage->SetBits(aPixels.data(), theWidth, theHeight, true);
	*theVariable = anImage.get();
	// Moving the unique_ptr leaves the image at its address, so the pointer just stored stays
	// valid. Replaced images stay here too, until the fixture ends.
	mImages.push_back(std::move(anImage));
}

void OptionDialogsTest::Flush()
{
	A().ProcessSafeDeleteList();
}

std::string OptionDialogsTest::SampleEntry(int64_t theSound)
{
	// Must keep the format PlaySample logs, because Count compares whole entries.
	return Vorla::StrFormat("Sample %lld", static_cast<long long>(theSound));
}

} // namespace TarvonTest
