// Cursors through the platform seam: the system cursor of each number, the hidden cursor, the
// arrow for unknown numbers and after a crash, colour cursors from a memory image with their
// one-entry cache, and the release of everything at destruction.
#include "tests/support/AppTestKit.h"

#include "framework/Image.h"
#include "framework/MemoryImage.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

using Calls = std::vector<std::string>;

// The fixture's mUI logs platform calls as text in order, so the tests compare whole sequences and
// notice extra or missing calls too.
class VorlaAppBaseCursorsTest : public AppTest
{
protected:
	// The calls made since the last look.
	Calls Take()
	{
		// Swapping with an empty list also clears the log, so a later look does not see these
		// calls again.
		Calls aCalls;
		aCalls.swap(mUI.mCalls);
		return aCalls;
	}

	// The calls for a system cursor shown for the first time; a later showing lacks the create
	// line. The argument is SDL's number, not the application's: the hand is 1 to the application
	// and 11 here.
	static Calls SystemShown(int theSdlCursor)
	{
		std::string aName = "system " + std::to_string(theSdlCursor);
		return { "CreateSystemCursor " + std::to_string(theSdlCursor), "SetCursor " + aName, "ShowCursor 1" };
	}
};

TEST_F(VorlaAppBaseCursorsTest, EachNumberShowsItsSystemCursor)
{
	// 0, 2 and 12 all show the arrow, and each expects its own create call, so cursors are kept by
	// application number and not by SDL shape. 11 is left out because it hides the cursor.
	const std::pair<int, SDL_SystemCursor> kCases[] = {
		{ 0, SDL_SYSTEM_CURSOR_ARROW }, { 1, SDL_SYSTEM_CURSOR_HAND }, { 2, SDL_SYSTEM_CURSOR_ARROW },
		{ 3, SDL_SYSTEM_CURSOR_IBEAM }, { 4, SDL_SYSTEM_CURSOR_NO }, { 5, SDL_SYSTEM_CURSOR_SIZEALL },
		{ 6, SDL_SYSTEM_CURSOR_SIZENESW }, { 7, SDL_SYSTEM_CURSOR_SIZENS }, { 8, SDL_SYSTEM_CURSOR_SIZENWSE },
		{ 9, SDL_SYSTEM_CURSOR_SIZEWE }, { 10, SDL_SYSTEM_CURSOR_WAIT }, { 12, SDL_SYSTEM_CURSOR_ARROW },
	};
	for (const auto& [aNum, aSystem] : kCases)
	{
		App().SetCursor(aNum);
		EXPECT_EQ(Take(), SystemShown(aSystem)) << aNum;
		EXPECT_EQ(App().GetCursor(), aNum);
	}
	// Made once, then reused.
	App().SetCursor(1);
	EXPECT_EQ(Take(), (Calls { "SetCursor system 11", "ShowCursor 1" }));
}

TEST_F(VorlaAppBaseCursorsTest, ElevenHidesTheCursorAndZeroShowsTheArrowAgain)
{
	App().SetCursor(Vorla::CURSOR_NONE);
	// Hiding neither creates nor sets a cursor; it just turns showing off.
	EXPECT_EQ(Take(), Calls { "ShowCursor 0" });
	App().SetCursor(Vorla::CURSOR_POINTER);
	EXPECT_EQ(Take(), SystemShown(SDL_SYSTEM_CURSOR_ARROW));
}

TEST_F(VorlaAppBaseCursorsTest, NumbersOutsideTheTableShowTheArrow)
{
	App().SetCursor(-1);
	EXPECT_EQ(Take(), SystemShown(SDL_SYSTEM_CURSOR_ARROW));
	// The number asked for is kept as given, even though the arrow stands in for it.
	EXPECT_EQ(App().GetCursor(), -1);
	App().SetCursor(13);
	// No create call here: 13 reuses the arrow made for -1.
	EXPECT_EQ(Take(), (Calls { "SetCursor system 0", "ShowCursor 1" }));
}

TEST_F(VorlaAppBaseCursorsTest, AfterACrashEveryRequestShowsTheArrow)
{
	// The flag is set before the first request and outranks even the number that would hide the
	// cursor.
	App().mCrashOccurred = true;
	App().SetCursor(Vorla::CURSOR_NONE);
	EXPECT_EQ(Take(), SystemShown(SDL_SYSTEM_CURSOR_ARROW));
	App().SetCursor(Vorla::CURSOR_HAND);
	EXPECT_EQ(Take(), (Calls { "SetCursor system 0", "ShowCursor 1" }));
}

TEST_F(VorlaAppBaseCursorsTest, AFailedSystemCursorFallsBackToTheDefault)
{
	mUI.mFailSystemCursors = true;
	App().SetCursor(Vorla::CURSOR_HAND);
	EXPECT_EQ(Take(), (Calls { "CreateSystemCursor 11", "SetCursor default", "ShowCursor 1" }));
	App().SetCursor(Vorla::CURSOR_HAND);
	// A failure is not remembered: the second request tries to create the cursor again before
	// falling back.
	EXPECT_EQ(Take(), (Calls { "CreateSystemCursor 11", "SetCursor default", "ShowCursor 1" }));
}

class VorlaAppBaseColorCursorTest : public VorlaAppBaseCursorsTest
{
protected:
	// The two images differ in size because the log names colour cursors by size, which tells them
	// apart.
	VorlaAppBaseColorCursorTest()
	{
		mImage.Create(4, 3);
		mImage.GetBits();
		mOther.Create(5, 2);
		mOther.GetBits();
	}

	Vorla::MemoryImage mImage { nullptr };
	Vorla::MemoryImage mOther { nullptr };
};

TEST_F(VorlaAppBaseColorCursorTest, AnImageOfTheNumberBecomesAColourCursorMadeOnce)
{
	TestApp& anApp = App();
	anApp.SetCursorImage(Vorla::CURSOR_HAND, &mImage);
	anApp.EnableCustomCursors(true);
	// Drops the calls made by the setup, so the next look starts with SetCursor.
	Take();

	anApp.SetCursor(Vorla::CURSOR_HAND);
	EXPECT_EQ(Take(), (Calls { "CreateColorCursor 4x3 at 0,0", "SetCursor color 4x3", "ShowCursor 1" }));
	anApp.SetCursor(Vorla::CURSOR_HAND);
	EXPECT_EQ(Take(), (Calls { "SetCursor color 4x3", "ShowCursor 1" }));

	// The same image again keeps the cached cursor; another image replaces it.
	anApp.SetCursorImage(Vorla::CURSOR_HAND, &mImage);
	// Setting the image of the current cursor applies it at once, without another SetCursor call.
	EXPECT_EQ(Take(), (Calls { "SetCursor color 4x3", "ShowCursor 1" }));
	anApp.SetCursorImage(Vorla::CURSOR_HAND, &mOther);
	// The old cursor is freed before its replacement is created, so the cache holds one at a time.
	EXPECT_EQ(Take(), (Calls { "FreeCursor color 4x3", "CreateColorCursor 5x2 at 0,0", "SetCursor color 5x2",
		"ShowCursor 1" }));
}

TEST_F(VorlaAppBaseColorCursorTest, SwitchingColourCursorsOffFreesThemAndOnMakesANewOne)
{
	TestApp& anApp = App();
	// Showing the hand first creates its system cursor, which is why the fallback below needs no
	// create call.
	anApp.SetCursor(Vorla::CURSOR_HAND);
	anApp.SetCursorImage(Vorla::CURSOR_HAND, &mImage);
	anApp.EnableCustomCursors(true);
	Take();

	anApp.EnableCustomCursors(false);
	// The colour cursor is freed before the system one is set, and the change shows at once.
	EXPECT_EQ(Take(), (Calls { "FreeCursor color 4x3", "SetCursor system 11", "ShowCursor 1" }));
	anApp.EnableCustomCursors(true);
	EXPECT_EQ(Take(), (Calls { "CreateColorCursor 4x3 at 0,0", "SetCursor color 4x3", "ShowCursor 1" }));
}

TEST_F(VorlaAppBaseColorCursorTest, WithoutAUsableImageTheSystemCursorShows)
{
	TestApp& anApp = App();
	// This image never gets a size or pixels.
	Vorla::MemoryImage anEmpty { nullptr };
	anApp.EnableCustomCursors(true);
	Take();

	anApp.SetCursor(Vorla::CURSOR_TEXT);
	EXPECT_EQ(Take(), SystemShown(SDL_SYSTEM_CURSOR_IBEAM));

	anApp.SetCursorImage(Vorla::CURSOR_TEXT, &anEmpty);
	// The empty image is turned down before the platform is asked, so no colour cursor call
	// appears.
	EXPECT_EQ(Take(), (Calls { "SetCursor system 1", "ShowCursor 1" }));

	mUI.mFailColorCursors = true;
	anApp.SetCursorImage(Vorla::CURSOR_TEXT, &mImage);
	// Here the image is usable, so creation is tried, and its failure leads to the same system
	// cursor.
	EXPECT_EQ(Take(), (Calls { "CreateColorCursor 4x3 at 0,0", "SetCursor system 1", "ShowCursor 1" }));

	// Colour cursors switched off: the image is not looked at.
	mUI.mFailColorCursors = false;
	anApp.EnableCustomCursors(false);
	EXPECT_EQ(Take(), (Calls { "SetCursor system 1", "ShowCursor 1" }));
	anApp.SetCursorImage(Vorla::CURSOR_TEXT, nullptr);
	anApp.SetCursorImage(13, &mImage);
	anApp.SetCursorImage(-1, &mImage);
	// Three calls leave a single refresh: the numbers 13 and -1 lie outside the table and cause no
	// platform calls.
	EXPECT_EQ(Take(), (Calls { "SetCursor system 1", "ShowCursor 1" }));
}

TEST_F(VorlaAppBaseColorCursorTest, DestructionFreesEveryCursor)
{
	TestApp& anApp = App();
	anApp.SetCursor(Vorla::CURSOR_HAND);
	anApp.SetCursor(Vorla::CURSOR_WAIT);
	anApp.SetCursorImage(Vorla::CURSOR_TEXT, &mImage);
	anApp.EnableCustomCursors(true);
	anApp.SetCursor(Vorla::CURSOR_TEXT);
	// The three are the hand and wait system cursors and the colour cursor for text. No system
	// text cursor is made, as the image is in place before that number is requested.
	EXPECT_EQ(mUI.mLiveCursors, 3);
	// The count belongs to the fixture's mUI, which outlives the application and can still be read
	// afterwards.
	DestroyApp();
	EXPECT_EQ(mUI.mLiveCursors, 0);
}

} // namespace
} // namespace TarvonTest
