// Shared pieces of the option dialog tests: a game application that is constructed but never
// initialised, whose window switches, samples and nested main-loop steps are recorded or scripted;
// every resource variable set to a memory image of a chosen size, a fixed-metric font or a sound
// number; and helpers for a current player and a least board.
#pragma once
#include "game/VoveApp.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/WidgetTestKit.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Board;
class Music;
class PlayerInfo;

namespace Vorla
{
class Dialog;
class Image;
class MemoryImage;
} // namespace Vorla

namespace TarvonTest
{

// A fixed font that also records the scale and colour each string is drawn with.
class RecordingFont : public FixedFont
{
public:
	struct Draw
	{
		std::string mText;
		int mX;
		int mY;
		float mScaleX;
		Vorla::Color mColor;
	};
	std::shared_ptr<std::vector<Draw>> mDraws = std::make_shared<std::vector<Draw>>();

	void DrawString(Vorla::Graphics* g, int theX, int theY, std::string_view theString, const Vorla::Color& theColor,
		const Vorla::TRect<int>& theClipRect) override;
	Vorla::_Font* Duplicate() override;
};

// The game application without a window: screen-mode switches, samples and main-loop steps are
// logged; each nested main-loop step runs the next scripted action, and a step with none left
// ends the loop.
class OptionsTestApp : public VoveApp
{
public:
	std::vector<std::string> mLog;
	std::deque<std::function<void()>> mSteps;

	void MakeWindow() override;
	void PlaySample(int64_t theSoundNum) override;
	void SwitchScreenMode(bool wantWindowed, bool is3d, bool force = false) override;
	bool UpdateAppStep(bool* updated) override;
	using VoveApp::PlaySample;
	using VoveApp::SwitchScreenMode;

	int Count(const std::string& theEntry) const;
};

class OptionDialogsTest : public AppTest
{
protected:
	// The stand-in sizes of the images the dialogs lay out with.
	static constexpr int kMenuBackWidth = 440;
	static constexpr int kMenuBackHeight = 480;
	static constexpr int kBackButtonWidth = 60;
	static constexpr int kBackButtonHeight = 50;

	OptionDialogsTest();
	~OptionDialogsTest() override;

	OptionsTestApp& A() { return *mApp; }
	Vorla::WidgetManager& WM();
	// A new profile that becomes the current player.
	PlayerInfo& Player(const char* theName = "Ann");
	// A least board in the application's hands, which deletes it.
	Board& MakeBoard();
	Music& MakeMusic();
	void Mode(int theMode) { A().gameMode = static_cast<GameMode>(theMode); }
	// The open dialog of that id as its class, or null.
	template <typename T> T* Open(int theId) { return dynamic_cast<T*>(A().GetDialog(theId)); }
	// Replaces an image variable by a blank memory image of that size.
	void SizeImage(Vorla::Image** theVariable, int theWidth, int theHeight);
	// Deletes the dialogs closed so far.
	void Flush();
	// The sound number given to SOUND_* variables: its resource id + 1.
	static std::string SampleEntry(int64_t theSound);

	std::unique_ptr<OptionsTestApp> mApp;
	std::unique_ptr<Music> mMusic;
	RecordingFont mFont;

private:
	std::vector<std::unique_ptr<Vorla::MemoryImage>> mImages;
	std::string mOldAppDataFolder;
};

} // namespace TarvonTest
