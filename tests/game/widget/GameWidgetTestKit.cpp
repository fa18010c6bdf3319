// The game widget fixture; see GameWidgetTestKit.h.
#include "tests/game/widget/GameWidgetTestKit.h"

#include "game/Resources.h"

#include <algorithm>

namespace TarvonTest
{

// Sets up the application object by hand: an 800 x 600 image behind the widget manager, a sound
// manager that logs, and plain fonts and images in the global resource variables. Tests then send
// mouse moves, clicks, updates and draws through the widget manager and read mScreen, the sound
// log or the application's records. The destructor takes the application down first and clears the
// globals afterwards, so that no variable is left pointing into a fixture that is gone.
GameWidgetTest::GameWidgetTest()
{
	mApp = std::make_unique<RecordingVoveApp>();
	Vorla::TRect<int> aGame(0, 0, 800, 600);
	WM().Resize(aGame, aGame);
	mScreen = std::make_unique<Vorla::MemoryImage>(nullptr);
	std::vector<uint32_t> aPixels(800 * 600, kBackground);
	mScreen->SetBits(aPixels.data(), 800, 600, true);
	WM().mScreenImage = mScreen.get();

	// The manager writes into mSoundLog, which PlayedSounds reads back; its loaded ids are the
	// same two numbers the sound variables get.
	auto* aSounds = new FakeSoundManager(&mSoundLog);
	aSounds->mLoadedIds = { kGraveButtonSound, kButtonClickSound };
	App().mSoundManager = aSounds;
	Vorla::SOUND_GRAVEBUTTON = kGraveButtonSound;
	Vorla::SOUND_BUTTONCLICK = kButtonClickSound;

	mBrightFont.mAscent = 30;
	// Runs from 0x21 to 0x7E, 94 characters; the space, 0x20, is not put into the set.
	for (char32_t c = U'!'; c <= U'~'; c++)
		mBrightFont.mZeroWidth.insert(c);
	Vorla::FONT_DWARVENTARVCRAFT18GREENINSET = &mGreenFont;
	Vorla::FONT_DWARVENTARVCRAFT18BRIGHTGREENINSET = &mBrightFont;
	Vorla::FONT_DWARVENTARVCRAFT24 = &mHeaderFont;
	Vorla::FONT_DWARVENTARVCRAFT15 = &mLinesFont;
	Vorla::FONT_PICO129 = &mPicoFont;
	Vorla::FONT_TINYBOLD = &mTinyBoldFont;
	Vorla::FONT_ZARUDOZEVI12 = &mZarudozeviFont;
	SetFrameImages(40, 20, 40, 50, 30, 50);
	SetButtonImages(20, 15, 33);
}

GameWidgetTest::~GameWidgetTest()
{
	// Registered dialogs go with the application, while the resources they use still exist.
	WM().mScreenImage = nullptr;
	// Reset by hand because members are destroyed only after this body has run, when the variables
	// below are already null.
	mApp.reset();
	for (int i = 0; i < Vorla::RESOURCE_ID_MAX; i++)
	{
		const auto anId = Vorla::ResourceId(i);
		// Pointers are compared so that a variable is cleared just when it holds one of this
		// fixture's images; mImages still owns them at this point.
		if (Vorla::Image** anImage = Vorla::GetImageRefById(anId); anImage != nullptr)
			if (std::any_of(mImages.begin(), mImages.end(), [&](auto& anOwned) { return anOwned.get() == *anImage; }))
				*anImage = nullptr;
	}
	for (Vorla::_Font** aFont : { &Vorla::FONT_DWARVENTARVCRAFT18GREENINSET,
			 &Vorla::FONT_DWARVENTARVCRAFT18BRIGHTGREENINSET, &Vorla::FONT_DWARVENTARVCRAFT24,
			 &Vorla::FONT_DWARVENTARVCRAFT15, &Vorla::FONT_PICO129, &Vorla::FONT_TINYBOLD,
			 &Vorla::FONT_ZARUDOZEVI12 })
		*aFont = nullptr;
	Vorla::SOUND_GRAVEBUTTON = 0;
	Vorla::SOUND_BUTTONCLICK = 0;
}

Vorla::MemoryImage* GameWidgetTest::MakeImage(int theWidth, int theHeight, uint32_t theColor)
{
	auto anImage = std::make_unique<Vorla::MemoryImage>(nullptr);
	// Widened before multiplying, so that the product is not worked out in int.
	std::vector<uint32_t> aPixels(size_t(theWidth) * size_t(theHeight), theColor);
	anImage->SetBits(aPixels.data(), theWidth, theHeight, true);
	mImages.push_back(std::move(anImage));
	// Stays valid while mImages grows: the vector moves its unique_ptrs, not the images they own.
	return mImages.back().get();
}

void GameWidgetTest::SetFrameImages(int theLeft, int theMiddle, int theRight, int theTopHeight, int theRowHeight,
	int theBottomHeight)
{
	Vorla::IMAGE_DIALOG_TOPLEFT = MakeImage(theLeft, theTopHeight);
	Vorla::IMAGE_DIALOG_TOPMIDDLE = MakeImage(theMiddle, theTopHeight);
	Vorla::IMAGE_DIALOG_TOPRIGHT = MakeImage(theRight, theTopHeight);
	Vorla::IMAGE_DIALOG_CENTERLEFT = MakeImage(theLeft, theRowHeight);
	Vorla::IMAGE_DIALOG_CENTERMIDDLE = MakeImage(theMiddle, theRowHeight);
	Vorla::IMAGE_DIALOG_CENTERRIGHT = MakeImage(theRight, theRowHeight);
	Vorla::IMAGE_DIALOG_BOTTOMLEFT = MakeImage(theLeft, theBottomHeight);
	Vorla::IMAGE_DIALOG_BOTTOMMIDDLE = MakeImage(theMiddle, theBottomHeight);
	Vorla::IMAGE_DIALOG_BOTTOMRIGHT = MakeImage(theRight, theBottomHeight);
	// With the constructor's bottom height of 50 the tall set is 70 high.
	Vorla::IMAGE_DIALOG_BIGBOTTOMLEFT = MakeImage(theLeft, theBottomHeight + 20);
	Vorla::IMAGE_DIALOG_BIGBOTTOMMIDDLE = MakeImage(theMiddle, theBottomHeight + 20);
	Vorla::IMAGE_DIALOG_BIGBOTTOMRIGHT = MakeImage(theRight, theBottomHeight + 20);
	Vorla::IMAGE_DIALOG_HEADER = MakeImage(100, 40);
}

void GameWidgetTest::SetButtonImages(int theEnd, int theMiddle, int theHeight)
{
	Vorla::IMAGE_BUTTON_LEFT = MakeImage(theEnd, theHeight);
	Vorla::IMAGE_BUTTON_MIDDLE = MakeImage(theMiddle, theHeight);
	Vorla::IMAGE_BUTTON_RIGHT = MakeImage(theEnd, theHeight);
	Vorla::IMAGE_BUTTON_DOWN_LEFT = MakeImage(theEnd, theHeight);
	Vorla::IMAGE_BUTTON_DOWN_MIDDLE = MakeImage(theMiddle, theHeight);
	Vorla::IMAGE_BUTTON_DOWN_RIGHT = MakeImage(theEnd, theHeight);
}

void GameWidgetTest::MouseTo(int x, int y)
{
	WM().MouseMove(x, y);
}

void GameWidgetTest::Click(int x, int y)
{
	WM().MouseMove(x, y);
	WM().MouseDown(x, y, 1);
	WM().MouseUp(x, y, 1);
}

void GameWidgetTest::UpdateWidgets()
{
	WM().UpdateFrame();
}

void GameWidgetTest::DrawWidgets()
{
	// Marked first so that the result does not depend on what changed since the last draw.
	WM().MarkAllDirty();
	WM().DrawScreen();
}

std::vector<int64_t> GameWidgetTest::PlayedSounds() const
{
	std::vector<int64_t> aSounds;
	// An entry counts when it starts with the nine characters "instance ": "instance 7" gives 7,
	// and other entries are passed over.
	for (const std::string& anEntry : mSoundLog)
		if (anEntry.rfind("instance ", 0) == 0)
			aSounds.push_back(std::stoll(anEntry.substr(9)));
	return aSounds;
}

} // namespace TarvonTest
