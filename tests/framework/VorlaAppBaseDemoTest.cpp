// Demo recording and playback of the application object: the bits the recorders write, the demo
// file and its rejection, the replay of hand-made streams through the widget manager, the result
// protocol of file and settings operations, the synchronisation operations and the demo clock.
#include "framework/Buffer.h"
#include "framework/MTRand.h"
#include "framework/RegEmu.h"
#include "framework/SDLSoundInstance.h"
#include "framework/WidgetManager.h"
#include "tests/support/AppTestKit.h"
#include "tests/framework/DemoTestKit.h"
#include "tests/framework/platform/PlatformTestKit.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace TarvonTest
{
namespace
{

using Vorla::Buffer;

// Compares streams by whole bytes: a last byte that is only partly filled still counts, so a
// stream of 44 bits comes back as six bytes.
std::vector<uint8_t> Bytes(const Buffer& theBuffer)
{
	return std::vector<uint8_t>(theBuffer.mBytes.begin(), theBuffer.mBytes.begin() + theBuffer.GetDataLen());
}

// A test application with a full-screen widget that has the focus and logs what reaches it.
class DemoTest : public AppTest
{
protected:
	// App() supplies the application that every helper below works on. The log is cleared last,
	// because adding, resizing and focusing the widget can themselves reach it, and the tests
	// compare the complete list of calls.
	DemoTest()
	{
		TestApp& anApp = App();
		anApp.mWidgetManager->AddWidget(&mWidget);
		mWidget.Resize(0, 0, 800, 600);
		anApp.mWidgetManager->SetFocus(&mWidget);
		mWidget.mCalls.clear();
	}
	// The widget is a member of the fixture, while the manager holds a pointer to it. It has to
	// leave the manager before the application goes, and both must happen in this body, before the
	// members are destroyed.
	~DemoTest() override
	{
		App().mWidgetManager->RemoveWidget(&mWidget);
		DestroyApp();
	}

	// Recording into a file of the temporary folder, should the application be destroyed.
	TestApp& Recording()
	{
		// The flags are set directly instead of through a command line, so a test starts with
		// recording on and can call a single recorder by itself.
		App().mRecordingDemo = true;
		App().mDemoFileName = mTemp.File("recorded.dmo");
		App().mDemoFileNameSet = true;
		return App();
	}

	// Puts a hand-built stream in place of a demo file that was read. Nothing runs by itself after
	// this: a test sets mUpdateCount and calls ProcessDemo, or calls an operation that takes its
	// recorded result from the stream.
	TestApp& Playing(const StreamWriter& theStream)
	{
		App().mPlayingDemo = true;
		App().mDemoBuffer = theStream.AsStored();
		return App();
	}

	// The settings store active under the key "DemoTest", its file in the temporary folder.
	void UseStore()
	{
		// A non-empty key is what makes the store active; SettingsResultsRecordTypeLengthAndValue
		// clears it again to switch the store off. The file path belongs to regemu rather than to
		// the application object, so it must be set separately.
		App().mRegKey = "DemoTest";
		regemu::SetRegFile(mTemp.File("registry.regemu"));
	}

	// Each logged call starts with the update count at which it arrived, as in "31 KeyDown 66", so
	// comparing the log checks the timing as well as the order.
	DemoLogWidget mWidget;
};

// ---- Recording ----

TEST_F(DemoTest, VideoModeThenAKeyPressIsStoredAsSixBytes)
{
	// Pins the bit layout with literal bytes, independent of StreamWriter, which builds the
	// expected streams of the other tests.
	TestApp& anApp = Recording();
	anApp.mIsWindowed = true;
	anApp.mRefreshRate = 60;
	anApp.DemoSyncRefreshRate();
	anApp.mUpdateCount = 3;
	// Letters type no character of their own while text input is on.
	SDL_StartTextInput();
	// Calls the recorder without the event loop, so the event is written to the stream but does
	// not reach the widget.
	anApp.RecordDemoEvent(KeyEvent(SDL_KEYDOWN, SDLK_a));

	// A long command has a 10-bit header: 4 bits of delta, 1 bit that is 0 for the long form, 5
	// bits of command number. The mode command adds two 8-bit values and the key press one: 10 + 8
	// + 8 + 10 + 8 = 44.
	EXPECT_EQ(anApp.mDemoBuffer.GetDataLenBits(), 44);
	// Fields are packed lowest bit first. Read that way, the bytes give delta 0, command 23,
	// windowed 1, rate 60, then delta 3, command 3, key code 65. The last four bits of 0x04 are
	// unused.
	EXPECT_EQ(Bytes(anApp.mDemoBuffer), (std::vector<uint8_t> { 0xE0, 0x06, 0xF0, 0x8C, 0x11, 0x04 }));
	// Writing a command moves the reference count forward, so the next delta is counted from
	// update 3.
	EXPECT_EQ(anApp.mLastDemoUpdateCnt, 3);
}

// A key press is long command 3 with an 8-bit code, a release command 4. With text input off, the
// character the press would type follows as command 5; with it on, no character is written, since
// it arrives as a text event instead.
TEST_F(DemoTest, KeyEventsRecordCodesAndSynthesizedCharacters)
{
	struct Row
	{
		const char* mName;
		SDL_Event mEvent;
		bool mTextInput;
		// An empty writer means that the event must leave no bits at all, not even a timing block.
		StreamWriter mExpected;
	};
	// The character command has delta 0 because the press before it has already brought the
	// reference count up to update 3. Its leading 0 bit selects an 8-bit character; a 1 there
	// announces 16 bits, as ReplayedInputReachesTheWidgetManager shows. Of the two Alt+Enter rows,
	// the first press is the mode switch and leaves nothing, while its repeat is stored as key 13.
	Row kRows[] = {
		{ "press alone", KeyEvent(SDL_KEYDOWN, SDLK_a), true, StreamWriter().Long(3, 3).Bits(65, 8) },
		{ "press with its character", KeyEvent(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT), false,
			StreamWriter().Long(3, 3).Bits(65, 8).Long(0, 5).Bits(0, 1).Bits('A', 8) },
		{ "punctuation: code 0, its character", KeyEvent(SDL_KEYDOWN, SDLK_2, KMOD_LSHIFT), false,
			StreamWriter().Long(3, 3).Bits('2', 8).Long(0, 5).Bits(0, 1).Bits('@', 8) },
		{ "release", KeyEvent(SDL_KEYUP, SDLK_LEFT), false, StreamWriter().Long(3, 4).Bits(37, 8) },
		{ "the screen-mode switch", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), false, StreamWriter() },
		{ "a repeated Alt+Enter is a key", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 1), false,
			StreamWriter().Long(3, 3).Bits(13, 8) },
	};
	TestApp& anApp = Recording();
	for (Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mName);
		anApp.mDemoBuffer.Clear();
		// The recorder moves this count to 3 on each row that writes something. Without the reset,
		// later rows would get delta 0 instead of the expected 3.
		anApp.mLastDemoUpdateCnt = 0;
		anApp.mUpdateCount = 3;
		if (aRow.mTextInput)
			SDL_StartTextInput();
		else
			SDL_StopTextInput();
		anApp.RecordDemoEvent(aRow.mEvent);
		EXPECT_EQ(BitString(anApp.mDemoBuffer), BitString(aRow.mExpected.mBuffer));
	}
	// Checks the helper itself: a header of 4 + 1 + 5 bits and a code of 8 bits make 18. If
	// StreamWriter built a longer or shorter header, the expected streams would be wrong too.
	EXPECT_EQ(BitString(kRows[0].mExpected.mBuffer).size(), 18u);
}

// The delta field has 4 bits, so it holds at most 15 updates. A longer gap is bridged with long
// command 31, each one carrying a delta of 15, and the remainder goes into the delta of the real
// command.
TEST_F(DemoTest, GapsOverFifteenUpdatesAreBridgedByIdleCommands)
{
	struct Row
	{
		uint32_t mGap;
		int mIdles;
		int mDelta;
	};
	// A gap of 40 gives two idle commands (30 updates) and a delta of 10. A gap of 15 still fits
	// without an idle command, 16 needs one and leaves 1, and a gap of 0 still writes four zero
	// bits.
	const Row kRows[] = { { 31, 2, 1 }, { 15, 0, 15 }, { 16, 1, 1 }, { 40, 2, 10 }, { 0, 0, 0 } };
	TestApp& anApp = Recording();
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mGap);
		anApp.mDemoBuffer.Clear();
		anApp.mLastDemoUpdateCnt = 100;
		anApp.mUpdateCount = 100 + aRow.mGap;
		anApp.WriteDemoTimingBlock();
		StreamWriter anExpected;
		for (int i = 0; i < aRow.mIdles; i++)
			anExpected.Long(15, 31);
		// The timing block ends with the bare delta; the form bit and the command number that
		// follow are written by whoever records the command.
		anExpected.Bits(aRow.mDelta, 4);
		EXPECT_EQ(BitString(anApp.mDemoBuffer), BitString(anExpected.mBuffer));
		// The two counts differ in signedness, hence the cast. After the block they must be equal,
		// or the next gap would count the same updates twice.
		EXPECT_EQ(anApp.mLastDemoUpdateCnt, static_cast<int32_t>(anApp.mUpdateCount));
	}
}

// Covers the choice between the short and the absolute move, and the order of the commands one
// event can cause: move first, then button, then entry. Every row starts with the recorded
// position at (100, 100).
TEST_F(DemoTest, MouseEventsRecordPositionButtonAndEntry)
{
	struct Row
	{
		const char* mName;
		SDL_Event mEvent;
		// Whether the mouse already counts as inside the window. When it does not, the event also
		// writes long command 7, after its own commands.
		bool mMouseIn;
		StreamWriter mExpected;
		// The horizontal position the recorder must remember afterwards, from which the next
		// relative move is worked out.
		int mNewX;
	};
	// From x 100 a move to 69 is -31 and fits the short form of 6 signed bits, while 68 is -32 and
	// is written as two absolute 12-bit values. An x of -5 is kept as 4096 - 5 = 4091. A button is
	// one bit for down and three signed bits: 1 left, 3 middle, and -2 for a right double press.
	Row kRows[] = {
		{ "a move by (-31, +31) is short", MouseMotionEvent(69, 131), true,
			StreamWriter().Short(0, 0).Bits(-31, 6).Bits(31, 6), 69 },
		{ "a move by (-32, 0) is absolute", MouseMotionEvent(68, 100), true,
			StreamWriter().Long(0, 0).Bits(68, 12).Bits(100, 12), 68 },
		{ "a release in place is the button only", MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 100, 100),
			true, StreamWriter().Short(0, 1).Bits(0, 1).Bits(1, 3), 100 },
		{ "x -5 keeps its low 12 bits", MouseMotionEvent(-5, 100), true,
			StreamWriter().Long(0, 0).Bits(4091, 12).Bits(100, 12), 4091 },
		{ "a right double press after a small move", MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2, 101, 100),
			true, StreamWriter().Short(0, 0).Bits(1, 6).Bits(0, 6).Short(0, 1).Bits(1, 1).Bits(-2, 3), 101 },
		{ "the first event also enters", MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 100, 100), false,
			StreamWriter().Short(0, 1).Bits(1, 1).Bits(3, 3).Long(0, 7), 100 },
		{ "no move, nothing", MouseMotionEvent(100, 100), true, StreamWriter(), 100 },
	};
	TestApp& anApp = Recording();
	for (Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mName);
		anApp.mDemoBuffer.Clear();
		// The position is set back for each row because the events change it; otherwise the
		// distances in the table would no longer hold.
		anApp.mDemoMouseX = 100;
		anApp.mDemoMouseY = 100;
		anApp.mMouseInWindow = aRow.mMouseIn;
		anApp.RecordDemoEvent(aRow.mEvent);
		EXPECT_EQ(BitString(anApp.mDemoBuffer), BitString(aRow.mExpected.mBuffer));
		EXPECT_EQ(anApp.mDemoMouseX, aRow.mNewX);
	}
}

// The wheel amount is clamped to 8 signed bits, so 200 becomes 127 and -300 becomes -128. Going to
// the background and coming back share long command 2 with minimizing and restoring. Empty text, a
// moved window and a close request write nothing here.
TEST_F(DemoTest, WheelTextWindowAndApplicationEvents)
{
	SDL_Event aWheel = {};
	aWheel.type = SDL_MOUSEWHEEL;
	SDL_Event aText = {};
	aText.type = SDL_TEXTINPUT;
	std::snprintf(aText.text.text, sizeof(aText.text.text), "h\xC3\xA9");
	SDL_Event anEmptyText = {};
	anEmptyText.type = SDL_TEXTINPUT;
	SDL_Event aBackground = {};
	aBackground.type = SDL_APP_WILLENTERBACKGROUND;
	SDL_Event aForeground = {};
	aForeground.type = SDL_APP_DIDENTERFOREGROUND;
	// Returns a copy, so each wheel row keeps its own amount although all of them are made from
	// the one aWheel.
	auto WheelOf = [&](int theAmount) {
		aWheel.wheel.y = theAmount;
		return aWheel;
	};
	struct Row
	{
		const char* mName;
		SDL_Event mEvent;
		StreamWriter mExpected;
	};
	Row kRows[] = {
		{ "wheel 200", WheelOf(200), StreamWriter().Long(0, 21).Bits(127, 8) },
		{ "wheel -300", WheelOf(-300), StreamWriter().Long(0, 21).Bits(-128, 8) },
		{ "wheel -2", WheelOf(-2), StreamWriter().Long(0, 21).Bits(-2, 8) },
		{ "text", aText, StreamWriter().Long(0, 24).String("h\xC3\xA9") },
		{ "empty text", anEmptyText, StreamWriter() },
		{ "focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), StreamWriter().Long(0, 1).Bits(0, 1) },
		{ "focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), StreamWriter().Long(0, 1).Bits(1, 1) },
		{ "minimized", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), StreamWriter().Long(0, 2).Bits(1, 8) },
		{ "restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), StreamWriter().Long(0, 2).Bits(0, 8) },
		{ "background", aBackground, StreamWriter().Long(0, 2).Bits(1, 8) },
		{ "foreground", aForeground, StreamWriter().Long(0, 2).Bits(0, 8) },
		{ "moved", WindowEvent(SDL_WINDOWEVENT_MOVED), StreamWriter() },
		{ "close", WindowEvent(SDL_WINDOWEVENT_CLOSE), StreamWriter() },
	};
	TestApp& anApp = Recording();
	for (Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mName);
		anApp.mDemoBuffer.Clear();
		anApp.RecordDemoEvent(aRow.mEvent);
		EXPECT_EQ(BitString(anApp.mDemoBuffer), BitString(aRow.mExpected.mBuffer));
	}
}

// Goes through the real event loop, where one pushed event has to end up both in the stream and at
// the widget.
TEST_F(DemoTest, TheEventLoopRecordsBeforeHandlingAndNotAfterShutdown)
{
	TestApp& anApp = Recording();
	anApp.InitInput();
	Push(KeyEvent(SDL_KEYUP, SDLK_b));
	DrainEvents(anApp);
	EXPECT_EQ(BitString(anApp.mDemoBuffer), BitString(StreamWriter().Long(0, 4).Bits('B', 8).mBuffer));
	EXPECT_EQ(mWidget.mCalls, std::vector<std::string> { "0 KeyUp 66" });

	anApp.mDemoBuffer.Clear();
	// After shutdown the queue is still drained, but the same key release must add no bits.
	anApp.mShutdown = true;
	Push(KeyEvent(SDL_KEYUP, SDLK_b));
	DrainEvents(anApp);
	EXPECT_EQ(anApp.mDemoBuffer.GetDataLenBits(), 0);
}

// File operations store their outcome in the stream: command 15 a success bit, a 32-bit length and
// the bytes, command 14 whether a file exists, command 16 whether a write succeeded. An empty file
// is a success with length 0, distinct from a missing one.
TEST_F(DemoTest, FileResultsAreRecordedOnTheMainThreadOnly)
{
	mTemp.Write("empty.txt", "");
	mTemp.Write("abc.txt", "abc");
	TestApp& anApp = Recording();
	Buffer aBuffer;
	struct Row
	{
		const char* mName;
		// The call is wrapped so that it runs inside the loop, after the stream has been cleared.
		// The rows depend on their order: the file written by one row is the one erased by the
		// next.
		std::function<bool()> mCall;
		bool mResult;
		StreamWriter mExpected;
	};
	// The last argument of the fourth read keeps it out of the stream. The write row expects
	// success although the test makes no "out" folder first.
	Row kRows[] = {
		{ "missing file", [&] { return anApp.ReadBufferFromFile(mTemp.File("none.txt"), &aBuffer); }, false,
			StreamWriter().Long(0, 15).Bits(0, 1) },
		{ "empty file", [&] { return anApp.ReadBufferFromFile(mTemp.File("empty.txt"), &aBuffer); }, true,
			StreamWriter().Long(0, 15).Bits(1, 1).U32(0) },
		{ "a file", [&] { return anApp.ReadBufferFromFile(mTemp.File("abc.txt"), &aBuffer); }, true,
			StreamWriter().Long(0, 15).Bits(1, 1).U32(3).Bytes("abc") },
		{ "left out of the demo", [&] { return anApp.ReadBufferFromFile(mTemp.File("abc.txt"), &aBuffer, true); },
			true, StreamWriter() },
		{ "exists", [&] { return anApp.FileExists(mTemp.File("abc.txt")); }, true,
			StreamWriter().Long(0, 14).Bits(1, 1) },
		{ "does not exist", [&] { return anApp.FileExists(mTemp.File("none.txt")); }, false,
			StreamWriter().Long(0, 14).Bits(0, 1) },
		{ "written", [&] { return anApp.WriteBytesToFile(mTemp.File("out/w.bin"), "xy", 2); }, true,
			StreamWriter().Long(0, 16).Bits(1, 1) },
		{ "erasing is never recorded", [&] { return anApp.EraseFile(mTemp.File("out/w.bin")); }, true,
			StreamWriter() },
		{ "on the loading thread", [&] {
			 bool aResult = false;
			 // The same read that gives a full record on the main thread must leave nothing when
			 // made from another thread. The join comes before the result is read, so the two
			 // threads do not touch it at once.
			 std::thread aThread([&] { aResult = anApp.ReadBufferFromFile(mTemp.File("abc.txt"), &aBuffer); });
			 aThread.join();
			 return aResult;
		 },
			true, StreamWriter() },
	};
	for (Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mName);
		anApp.mDemoBuffer.Clear();
		EXPECT_EQ(aRow.mCall(), aRow.mResult);
		EXPECT_EQ(BitString(anApp.mDemoBuffer), BitString(aRow.mExpected.mBuffer));
	}
}

// A successful read is long command 11 with a success bit, a 32-bit type, a 32-bit length and the
// value. Writing is command 12 and erasing command 13, each with just the success bit.
TEST_F(DemoTest, SettingsResultsRecordTypeLengthAndValue)
{
	UseStore();
	TestApp& anApp = Recording();
	const uint8_t kBlock[4] = { 1, 2, 3, 4 };
	int anInt = 0;
	std::string aText;
	uint8_t anArea[8] = {};
	// Passed by address together with anArea, whose size it holds going in.
	uint32_t aLength = 8;
	struct Row
	{
		const char* mName;
		std::function<bool()> mCall;
		StreamWriter mExpected;
	};
	// Rows with an empty name store the value that the next row reads, so the order matters. Type
	// 4 is written as one 32-bit number if it has four bytes, and as raw bytes otherwise. Type 3
	// is raw even with four bytes, and type 1 stores text without a terminator. The failing calls
	// are negated so that every row can expect true.
	Row kRows[] = {
		{ "write", [&] { return anApp.RegistryWriteInteger("Int", 0x01020304); }, StreamWriter().Long(0, 12).Bits(1, 1) },
		{ "a 4-byte integer is a u32", [&] { return anApp.RegistryReadInteger("Int", &anInt); },
			StreamWriter().Long(0, 11).Bits(1, 1).U32(4).U32(4).U32(0x01020304) },
		{ "", [&] { return anApp.RegistryWriteData("Block", kBlock, 4); }, StreamWriter().Long(0, 12).Bits(1, 1) },
		{ "a 4-byte block is raw bytes", [&] { return anApp.RegistryReadData("Block", anArea, &aLength); },
			StreamWriter().Long(0, 11).Bits(1, 1).U32(3).U32(4).Bytes("\x01\x02\x03\x04") },
		{ "", [&] { return anApp.RegistryWrite("Short", 4, kBlock, 2); }, StreamWriter().Long(0, 12).Bits(1, 1) },
		{ "a 2-byte integer is raw bytes",
			[&] {
				// An earlier row passed the same variable to a read that may have changed it, so
				// the full size of anArea is set again.
				aLength = 8;
				uint32_t aType = 0;
				return anApp.RegistryRead("Short", &aType, anArea, &aLength);
			},
			StreamWriter().Long(0, 11).Bits(1, 1).U32(4).U32(2).Bytes("\x01\x02") },
		{ "", [&] { return anApp.RegistryWriteString("Text", "xy"); }, StreamWriter().Long(0, 12).Bits(1, 1) },
		{ "text", [&] { return anApp.RegistryReadString("Text", &aText); },
			StreamWriter().Long(0, 11).Bits(1, 1).U32(1).U32(2).Bytes("xy") },
		{ "missing value", [&] { return !anApp.RegistryReadInteger("None", &anInt); }, StreamWriter().Long(0, 11).Bits(0, 1) },
		{ "erase a missing key", [&] { return !anApp.RegistryEraseKey("Sub"); }, StreamWriter().Long(0, 13).Bits(0, 1) },
	};
	for (Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mName);
		anApp.mDemoBuffer.Clear();
		EXPECT_TRUE(aRow.mCall());
		EXPECT_EQ(BitString(anApp.mDemoBuffer), BitString(aRow.mExpected.mBuffer));
	}

	// An inactive store records nothing.
	anApp.mRegKey.clear();
	anApp.mDemoBuffer.Clear();
	// Both calls fail without leaving a result command. A replay with an inactive store would
	// therefore find nothing to take, which keeps the two runs in step.
	EXPECT_FALSE(anApp.RegistryReadInteger("Int", &anInt));
	EXPECT_FALSE(anApp.RegistryWriteInteger("Int", 1));
	EXPECT_EQ(anApp.mDemoBuffer.GetDataLenBits(), 0);
}

// ---- The file ----

TEST_F(DemoTest, TheFileBeginsWithItsHeaderAndAnEmptyMarkerBlock)
{
	// Checks the file field by field at fixed offsets. Apart from the stream itself, the expected
	// bytes are written out here, so a layout change that the writer and the reader share would
	// still show up.
	TestApp& anApp = Recording();
	anApp.mProductVersion = "0.1";
	anApp.mRandSeed = 0x11223344;
	// All eight bytes differ, so a swap of the two halves or of single bytes would show in the
	// file.
	anApp.mDemoStartTime = 0x0102030405060708;
	anApp.mDemoTimeZoneOffset = -3600;
	anApp.DemoSyncRefreshRate();
	// The update count at the time of writing becomes the end count, stored directly in front of
	// the stream.
	anApp.mUpdateCount = 77;
	anApp.WriteDemoBuffer();

	const std::string aFile = mTemp.Read("recorded.dmo");
	const std::string aStream(anApp.mDemoBuffer.mBytes.begin(), anApp.mDemoBuffer.mBytes.end());
	// The length is given explicitly because the text contains zero bytes; without it the string
	// would end at the first one.
	EXPECT_EQ(aFile.substr(0, 8), std::string("\x78\xEF\xBE\x42\x06\x00\x00\x00", 8));
	// Seed at offset 8, the 64-bit start time at 12 with its low half first, the time zone offset
	// at 20. The offset is signed: -3600 is stored as 0xFFFFF1F0.
	EXPECT_EQ(aFile.substr(8, 16), LE32(0x11223344) + LE32(0x05060708) + LE32(0x01020304) + LE32(0xFFFFF1F0));
	// The version tag is a 16-bit length and its characters: 3, then "0.1". The marker block
	// therefore starts at 24 + 2 + 3 = 29.
	EXPECT_EQ(aFile.substr(24, 5), std::string("\x03\x00\x30\x2E\x31", 5));
	// The block length does not count itself but does count the marker count, so a block without
	// markers has length 4 and count 0.
	EXPECT_EQ(aFile.substr(29, 8), std::string("\x04\x00\x00\x00\x00\x00\x00\x00", 8));
	EXPECT_EQ(aFile.substr(37), LE32(77) + aStream);
	// The temporary file of the write is gone.
	for (const auto& anEntry : std::filesystem::directory_iterator(mTemp.Path()))
		EXPECT_EQ(anEntry.path().filename().string().find(".tmp"), std::string::npos);
}

// Writes a demo with one application and reads it with another, so that what arrives can only have
// come through the file.
TEST_F(DemoTest, AWrittenFileReadsBackWithItsMarkers)
{
	TestApp& anApp = Recording();
	anApp.mProductVersion = "0.1";
	anApp.mRandSeed = 987654;
	// A negative start time checks that the sign survives the 64-bit field.
	anApp.mDemoStartTime = -5;
	anApp.mDemoTimeZoneOffset = 7200;
	anApp.mUpdateCount = 5;
	anApp.DemoAddMarker("start");
	anApp.mUpdateCount = 9;
	anApp.DemoAddMarker("boss");
	// The stream needs at least one command: a file whose stream is empty is rejected, as
	// BrokenFilesAreRejectedWithTheirTexts shows.
	anApp.RecordDemoEvent(KeyEvent(SDL_KEYUP, SDLK_c));
	anApp.WriteDemoBuffer();
	const std::string aFile = mTemp.Read("recorded.dmo");
	// A marker is a 16-bit name length, the name and its update count. The block takes 4 + (2 + 5
	// + 4) + (2 + 4 + 4) = 25 bytes, which is the length stored in front of it.
	const std::string aBlock = LE32(2) + LE16(5) + "start" + LE32(5) + LE16(4) + "boss" + LE32(9);
	EXPECT_EQ(aFile.substr(29, 4 + aBlock.size()), LE32(static_cast<uint32_t>(aBlock.size())) + aBlock);

	TestApp aReader;
	// The same version as in the file, since another one would add a log line about a possible
	// divergence.
	aReader.mProductVersion = "0.1";
	aReader.mDemoFileName = mTemp.File("recorded.dmo");
	std::string anError;
	ASSERT_TRUE(aReader.ReadDemoBuffer(anError)) << anError;
	EXPECT_EQ(aReader.mRandSeed, 987654u);
	EXPECT_EQ(aReader.mDemoStartTime, -5);
	EXPECT_EQ(aReader.mDemoTimeZoneOffset, 7200);
	ASSERT_EQ(aReader.mDemoMarkerList.size(), 2u);
	EXPECT_EQ(aReader.mDemoMarkerList.front().mName, "start");
	EXPECT_EQ(aReader.mDemoMarkerList.front().mUpdateCount, 5u);
	EXPECT_EQ(aReader.mDemoMarkerList.back().mName, "boss");
	EXPECT_EQ(Bytes(aReader.mDemoBuffer), Bytes(anApp.mDemoBuffer));
	EXPECT_EQ(aReader.mDemoBuffer.mReadBitPos, 0);
	// The generator was seeded with the recorded seed at once.
	Vorla::MTRand aSame(987654);
	// Compares the first number drawn after reading. Any earlier call of Rand in this test would
	// move the shared generator on and break the comparison.
	EXPECT_EQ(Vorla::Rand(), static_cast<int>(aSame.Next()));
	// The fixture destroys this application later; by then it should no longer count as recording.
	anApp.mRecordingDemo = false;
}

// Each row changes one thing in a valid file, so the error can be traced to that field. The reader
// must report failure through its return value and an exact text.
TEST_F(DemoTest, BrokenFilesAreRejectedWithTheirTexts)
{
	const std::string aStream = "\x90";
	const std::string aGood = DemoFileBytes(aStream);
	// After the version tag: M, the block, the end count, the stream.
	const std::string aHead = aGood.substr(0, 29);
	// Announces two markers but holds one, so reading the second would run past the block.
	const std::string aBlockOfTwo = LE32(2) + LE16(1) + "a" + LE32(1);
	// The name claims nine characters while the block has three left.
	const std::string aNamePastBlock = LE32(1) + LE16(9) + "abc";
	std::filesystem::create_directories(mTemp.Path() / "folder.dmo");
	struct Row
	{
		const char* mName;
		std::string mFile; // empty: not written
		std::string mError;
	};
	// Rows worth knowing: "short.dmo" ends inside the time zone field, "tag-cut.dmo" after one of
	// three tag characters. In "block-is-rest.dmo" the 8-byte block swallows the end count as
	// well. The block length 0xFFFFFFFF is -1 when signed, and a length of 0 has no room for the
	// marker count.
	const Row kRows[] = {
		{ "missing.dmo", "", "Demo file not found: " },
		{ "folder.dmo", "", "Demo file not found: " },
		{ "magic.dmo", "y" + aGood.substr(1), "Invalid demo file." },
		{ "version.dmo", aGood.substr(0, 4) + LE32(5) + aGood.substr(8), "Incompatible demo file version." },
		{ "short.dmo", aGood.substr(0, 22), "Invalid demo file." },
		{ "tag-cut.dmo", aGood.substr(0, 27), "Invalid demo file." },
		{ "block-is-rest.dmo", aHead + LE32(8) + LE32(0) + LE32(9), "Invalid demo file." },
		{ "negative-block.dmo", aHead + LE32(0xFFFFFFFF) + LE32(0) + LE32(9) + aStream, "Invalid demo file." },
		{ "empty-stream.dmo", aHead + LE32(4) + LE32(0) + LE32(9), "Invalid demo file." },
		{ "count-past-block.dmo", aHead + LE32(static_cast<uint32_t>(aBlockOfTwo.size())) + aBlockOfTwo + LE32(9) + aStream,
			"Invalid demo file." },
		{ "name-past-block.dmo", aHead + LE32(static_cast<uint32_t>(aNamePastBlock.size())) + aNamePastBlock + LE32(9)
			+ aStream, "Invalid demo file." },
		{ "no-count.dmo", aHead + LE32(0) + LE32(9) + aStream, "Invalid demo file." },
		// A start time the clock could not count on from, late or early.
		{ "start-too-late.dmo", aGood.substr(0, 12) + LE32(0xFFFFFFFF) + LE32(0x7FFFFFFF) + aGood.substr(20),
			"Invalid demo file." },
		{ "start-too-early.dmo", aGood.substr(0, 12) + LE32(0) + LE32(0x80000000) + aGood.substr(20),
			"Invalid demo file." },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mName);
		// For the first two rows nothing is written: one path stays missing, the other is the
		// folder made above, and both must give the same error.
		if (!aRow.mFile.empty())
			mTemp.Write(aRow.mName, aRow.mFile);
		TestApp aReader;
		aReader.mDemoFileName = mTemp.File(aRow.mName);
		std::string anError;
		EXPECT_FALSE(aReader.ReadDemoBuffer(anError));
		// The not-found text ends with the path, which is known only once the file name has been
		// set; the other texts are complete in the table.
		const std::string anExpected = aRow.mError == "Demo file not found: " ? aRow.mError + aReader.mDemoFileName
																			   : aRow.mError;
		EXPECT_EQ(anError, anExpected);
	}

	// The smallest file: a one-byte stream after an empty marker block.
	mTemp.Write("smallest.dmo", aHead + LE32(4) + LE32(0) + LE32(9) + aStream);
	TestApp aReader;
	aReader.mProductVersion = "0.1";
	aReader.mDemoFileName = mTemp.File("smallest.dmo");
	std::string anError;
	EXPECT_TRUE(aReader.ReadDemoBuffer(anError)) << anError;
	EXPECT_EQ(aReader.mDemoBuffer.GetDataLenBits(), 8);
}

// A different version is no reason to refuse a demo: reading succeeds and leaves one information
// line. The tag "0.10" is there because it begins with the current "0.1" and must still count as
// different.
TEST_F(DemoTest, AnotherOrNoVersionTagIsLoggedAndPlays)
{
	struct Row
	{
		const char* mTag;
		const char* mLine;
	};
	const Row kRows[] = {
		{ "0.0", "Demo was recorded with a different program version (recorded: 0.0, current: 0.1); replay may diverge." },
		{ "0.10", "Demo was recorded with a different program version (recorded: 0.10, current: 0.1); replay may diverge." },
		{ "", "Demo has no program version tag; replay may diverge." },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mTag);
		// Each row expects exactly one message, so those of the row before must be gone.
		mLogs.Clear();
		mTemp.Write("tag.dmo", DemoFileBytes("\x90", aRow.mTag));
		TestApp aReader;
		aReader.mProductVersion = "0.1";
		aReader.mDemoFileName = mTemp.File("tag.dmo");
		std::string anError;
		EXPECT_TRUE(aReader.ReadDemoBuffer(anError));
		EXPECT_EQ(Messages(SDL_LOG_PRIORITY_INFO), std::vector<std::string> { aRow.mLine });
	}
}

// ---- Replay ----

TEST_F(DemoTest, DueCommandsRunInOrderAndIdleGapsCountUpdates)
{
	// The deltas add up along the stream: press and release at update 0, two idle commands of 15,
	// then a press one update later at 15 + 15 + 1 = 31. The close has delta 0 and is due in the
	// same update.
	TestApp& anApp = Playing(StreamWriter()
								 .Long(0, 3).Bits(65, 8)
								 .Long(0, 4).Bits(65, 8)
								 .Long(15, 31)
								 .Long(15, 31)
								 .Long(1, 3).Bits(66, 8)
								 .Long(0, 6));
	anApp.ProcessDemo();
	EXPECT_EQ(mWidget.mCalls, (std::vector<std::string> { "0 KeyDown 65", "0 KeyUp 65" }));
	// One update early: the idle commands are over, but the second press must still wait.
	anApp.mUpdateCount = 30;
	anApp.ProcessDemo();
	EXPECT_EQ(mWidget.mCalls.size(), 2u);
	anApp.mUpdateCount = 31;
	anApp.ProcessDemo();
	EXPECT_EQ(mWidget.mCalls.back(), "31 KeyDown 66");
	EXPECT_TRUE(anApp.mShutdown);
}

// Runs every kind of input command in one call of ProcessDemo and checks what is left of it at the
// widget.
TEST_F(DemoTest, ReplayedInputReachesTheWidgetManager)
{
	// The short move goes from (100, 200) to (103, 198). The 16-bit character 0x1241 arrives as
	// its low byte, 0x41 or 65, the 8-bit 0x62 as 98. The empty text and the commands 17, 22, 25
	// and 30 cause no widget call. In the last move the 12-bit values stand for 4091 - 4096 = -5
	// and 4000 - 4096 = -96, outside the widget, hence the MouseLeave.
	TestApp& anApp = Playing(StreamWriter()
								 .Long(0, 0).Bits(100, 12).Bits(200, 12)
								 .Short(0, 0).Bits(3, 6).Bits(-2, 6)
								 .Short(0, 1).Bits(1, 1).Bits(1, 3)
								 .Short(0, 1).Bits(0, 1).Bits(1, 3)
								 .Long(0, 5).Bits(1, 1).Bits(0x1241, 16)
								 .Long(0, 5).Bits(0, 1).Bits(0x62, 8)
								 .Long(0, 21).Bits(-3, 8)
								 .Long(0, 24).String("h\xC3\xA9")
								 .Long(0, 24).String("")
								 .Long(0, 17).Long(0, 22).Long(0, 25).Long(0, 30)
								 .Long(0, 0).Bits(4091, 12).Bits(4000, 12)
								 .Long(0, 6));
	anApp.ProcessDemo();
	EXPECT_EQ(mWidget.mCalls,
		(std::vector<std::string> { "0 MouseEnter", "0 MouseMove 100 200", "0 MouseMove 103 198",
			"0 MouseDown 103 198 1", "0 MouseDrag 103 198", "0 MouseUp 103 198 1", "0 KeyChar 65", "0 KeyChar 98", "0 MouseWheel -3",
			"0 KeyText h\xC3\xA9", "0 MouseLeave" }));
	// Absolute positions are sign-extended: the bar left of the screen replays where it was.
	EXPECT_EQ(anApp.mDemoMouseX, -5);
	EXPECT_EQ(anApp.mDemoMouseY, -96);
	EXPECT_EQ(anApp.mWidgetManager->mLastMouseX, -5);
	EXPECT_EQ(anApp.mWidgetManager->mLastMouseY, -96);
}

TEST_F(DemoTest, ShortMovesFromALetterboxPositionStaySigned)
{
	TestApp& anApp = Playing(StreamWriter()
								 .Long(0, 0).Bits(4091, 12).Bits(10, 12)
								 .Short(0, 0).Bits(9, 6).Bits(0, 6)
								 .Long(0, 6));
	anApp.ProcessDemo();
	// -5 + 9 = 4. Had the position been kept as the unsigned 4091, the move would have ended at
	// 4100 and the widget would have seen no mouse at all.
	EXPECT_EQ(anApp.mWidgetManager->mLastMouseX, 4);
	EXPECT_EQ(mWidget.mCalls, (std::vector<std::string> { "0 MouseEnter", "0 MouseMove 4 10" }));
}

// Replays focus, minimizing, mouse entry and exit, the end of loading and the video mode, and
// checks both the application's state and what the widget is told.
TEST_F(DemoTest, WindowStateCommands)
{
	TestApp& anApp = Playing(StreamWriter()
								 .Long(0, 1).Bits(0, 1)
								 .Long(0, 1).Bits(1, 1)
								 .Long(0, 2).Bits(1, 8)
								 .Long(0, 7)
								 .Long(0, 9)
								 .Long(0, 23).Bits(0, 8).Bits(75, 8)
								 // One update later: restored, the same again, and the mouse leaves.
								 .Long(1, 2).Bits(0, 8)
								 .Long(0, 2).Bits(0, 8)
								 .Long(0, 8)
								 .Long(0, 6));
	anApp.mIsOpeningURL = true;
	anApp.mOpeningURL = "http://example.invalid/";
	anApp.ProcessDemo();
	// The third call comes from minimizing: the widget loses the focus although mHasFocus stays
	// true, so the two are kept apart.
	EXPECT_EQ(mWidget.mCalls, (std::vector<std::string> { "0 LostFocus", "0 GotFocus", "0 LostFocus" }));
	EXPECT_FALSE(anApp.mIsOpeningURL);
	EXPECT_TRUE(anApp.mHasFocus);
	EXPECT_TRUE(anApp.mMinimized);
	EXPECT_TRUE(anApp.IsMuted());
	EXPECT_TRUE(anApp.mMouseInWindow);
	EXPECT_TRUE(anApp.mDemoLoadingComplete);
	EXPECT_FALSE(anApp.mIsWindowed);
	EXPECT_EQ(anApp.mRefreshRate, 75);

	anApp.mUpdateCount = 1;
	anApp.ProcessDemo();
	EXPECT_FALSE(anApp.mMinimized);
	EXPECT_FALSE(anApp.IsMuted());
	EXPECT_FALSE(anApp.mMouseInWindow);
	// Restoring gives the focus back once. The second restore changes nothing, which is why the
	// log ends at four entries.
	EXPECT_EQ(mWidget.mCalls.back(), "1 GotFocus");
	EXPECT_EQ(mWidget.mCalls.size(), 4u);
	EXPECT_TRUE(anApp.mShutdown);
}

// A press follows the close in the same update. It must not run, because replay stops once the run
// has ended.
TEST_F(DemoTest, TheRecordedCloseEndsTheRun)
{
	TestApp& anApp = Playing(StreamWriter().Long(2, 6).Long(0, 3).Bits(65, 8));
	anApp.ProcessDemo();
	EXPECT_FALSE(anApp.mShutdown);
	anApp.mUpdateCount = 2;
	anApp.ProcessDemo();
	EXPECT_TRUE(anApp.mShutdown);
	// The hook is counted to show that the close goes through the normal shutdown, and goes
	// through it once.
	EXPECT_EQ(anApp.Count("ShutdownHook"), 1);
	EXPECT_TRUE(mWidget.mCalls.empty());
}

// There is no close command here: running out of stream is enough to end the run. Four headers of
// 10 bits fill 40 bits exactly, so no padding is left over.
TEST_F(DemoTest, TheEndOfTheStreamEndsTheRun)
{
	// Five whole bytes of commands without payload: the stream is used up by the replay.
	TestApp& anApp = Playing(StreamWriter().Long(0, 9).Long(0, 7).Long(0, 17).Long(0, 31));
	anApp.ProcessDemo();
	EXPECT_TRUE(anApp.mDemoLoadingComplete);
	EXPECT_TRUE(anApp.mShutdown);
}

// The header and the six bits given make 16, two short of a full key code. The missing high bits
// count as zeros, so 0x2A is replayed as 42, and the used-up stream then ends the run.
TEST_F(DemoTest, ACommandCutOffByTheEndReadsZeros)
{
	TestApp& anApp = Playing(StreamWriter().Long(0, 3).Bits(0x2A, 6));
	ASSERT_EQ(anApp.mDemoBuffer.GetDataLenBits(), 16);
	anApp.ProcessDemo();
	EXPECT_EQ(mWidget.mCalls, std::vector<std::string> { "0 KeyDown 42" });
	EXPECT_TRUE(anApp.mShutdown);
}

// ProcessDemo reads the header of the next command before it is due. The stream can thus be at its
// end while a command still waits, and the run must go on until update 5.
TEST_F(DemoTest, ALastCommandWaitingAtTheEndRunsWhenItIsDue)
{
	// The close command's header ends exactly at the end of the stream's last byte.
	TestApp& anApp = Playing(StreamWriter().Long(0, 31).Long(0, 31).Long(0, 31).Long(5, 6));
	anApp.ProcessDemo();
	EXPECT_TRUE(anApp.mDemoBuffer.AtEnd());
	for (anApp.mUpdateCount = 1; anApp.mUpdateCount < 5; anApp.mUpdateCount++)
	{
		anApp.ProcessDemo();
		EXPECT_FALSE(anApp.mShutdown) << anApp.mUpdateCount;
	}
	// The loop leaves the count at 5, the update at which the waiting close is due.
	anApp.ProcessDemo();
	EXPECT_TRUE(anApp.mShutdown);
}

// ---- The result protocol ----

TEST_F(DemoTest, ADueResultWaitsForItsConsumer)
{
	// The key press has delta 0 and is due as well, but it may not overtake the result in front of
	// it.
	TestApp& anApp = Playing(StreamWriter().Long(0, 14).Bits(1, 1).Long(0, 3).Bits(65, 8).Long(0, 6));
	anApp.ProcessDemo();
	EXPECT_TRUE(anApp.mDemoResultPending);
	// Several main-loop steps between two updates meet it again: not a loss of step.
	anApp.ProcessDemo();
	EXPECT_FALSE(anApp.mShutdown);
	EXPECT_TRUE(mWidget.mCalls.empty());

	// The file does not exist; the true comes from the stream. Taking the result clears the
	// pending mark and lets the press run on the next call.
	EXPECT_TRUE(anApp.FileExists(mTemp.File("not-there")));
	EXPECT_FALSE(anApp.mDemoResultPending);
	anApp.ProcessDemo();
	EXPECT_EQ(mWidget.mCalls, std::vector<std::string> { "0 KeyDown 65" });
}

// Once the update count has moved on, a result nobody asked for means the replay no longer follows
// the recording. The run ends without carrying out what comes after, and without a log line.
TEST_F(DemoTest, AResultStillPendingAfterAnUpdateEndsTheRun)
{
	TestApp& anApp = Playing(StreamWriter().Long(0, 16).Bits(1, 1).Long(0, 3).Bits(65, 8));
	anApp.ProcessDemo();
	anApp.mUpdateCount = 1;
	anApp.ProcessDemo();
	EXPECT_TRUE(anApp.mShutdown);
	EXPECT_TRUE(mWidget.mCalls.empty());
	EXPECT_TRUE(mLogs.Entries().empty());
}

// The result is due at update 1 and the operation runs inside that update, before ProcessDemo has
// met the command. The operation must find it by itself, without the pending mark.
TEST_F(DemoTest, AResultRecordedInsideAnUpdateIsTakenDuringIt)
{
	TestApp& anApp = Playing(StreamWriter().Long(1, 14).Bits(0, 1).Long(0, 3).Bits(65, 8).Long(1, 6));
	mTemp.Write("there.txt", "x");
	anApp.ProcessDemo();
	EXPECT_FALSE(anApp.mDemoResultPending);
	anApp.mUpdateCount = 1;
	// The file does exist, so the false can only be the recorded answer.
	EXPECT_FALSE(anApp.FileExists(mTemp.File("there.txt")));
	anApp.ProcessDemo();
	EXPECT_EQ(mWidget.mCalls, std::vector<std::string> { "1 KeyDown 65" });
	// The close is one update further on, at 2, and must not run yet.
	EXPECT_FALSE(anApp.mShutdown);
}

// During playback the recorded outcome replaces the real one in both directions: a missing file is
// read, an existing one is not. The stream holds results for four operations, so the others must
// not take any.
TEST_F(DemoTest, FileOperationsTakeRecordedResultsAndLeaveTheDiskAlone)
{
	mTemp.Write("real.txt", "real");
	TestApp& anApp = Playing(StreamWriter()
								 .Long(0, 15).Bits(1, 1).U32(3).Bytes("abc")
								 .Long(0, 15).Bits(0, 1)
								 .Long(0, 16).Bits(0, 1)
								 .Long(0, 14).Bits(0, 1)
								 .Long(0, 6));
	Buffer aBuffer;
	ASSERT_TRUE(anApp.ReadBufferFromFile(mTemp.File("none.txt"), &aBuffer));
	EXPECT_EQ(Bytes(aBuffer), (std::vector<uint8_t> { 'a', 'b', 'c' }));
	// A recorded failure leaves the caller's buffer as it was, here with the bytes of the read
	// before.
	EXPECT_FALSE(anApp.ReadBufferFromFile(mTemp.File("real.txt"), &aBuffer));
	EXPECT_EQ(Bytes(aBuffer), (std::vector<uint8_t> { 'a', 'b', 'c' }));

	// Left out of the demo, and on the loading thread, the file is read for real.
	EXPECT_TRUE(anApp.ReadBufferFromFile(mTemp.File("real.txt"), &aBuffer, true));
	bool aThreadExists = false;
	std::thread aThread([&] { aThreadExists = anApp.FileExists(mTemp.File("real.txt")); });
	aThread.join();
	EXPECT_TRUE(aThreadExists);

	EXPECT_FALSE(anApp.WriteBytesToFile(mTemp.File("new.txt"), "new", 3));
	EXPECT_FALSE(std::filesystem::exists(mTemp.File("new.txt")));
	EXPECT_FALSE(anApp.FileExists(mTemp.File("real.txt")));
	// Erasing reports success and takes nothing from the stream, but the file has to stay.
	EXPECT_TRUE(anApp.EraseFile(mTemp.File("real.txt")));
	EXPECT_EQ(mTemp.Read("real.txt"), "real");
	// The close runs now only if exactly the four recorded results were taken.
	anApp.ProcessDemo();
	EXPECT_TRUE(anApp.mShutdown);
}

// An announced length is checked against what the stream still holds. When it is too long, the
// caller's value stays untouched, the stream moves to its end, and the next ProcessDemo ends the
// run.
TEST_F(DemoTest, ARecordedLengthPastTheStreamEndsIt)
{
	// 0xFFFFFFFF bytes announced in a stream of 20 bytes.
	StreamWriter aStream;
	aStream.Long(0, 15).Bits(1, 1).U32(0xFFFFFFFF);
	// The 43 bits written so far take six bytes; filler brings the stream to 20, so there is data
	// left but far less than announced.
	while (aStream.mBuffer.GetDataLen() < 20)
		aStream.Bits(0x55, 8);
	TestApp& anApp = Playing(aStream);
	ASSERT_EQ(anApp.mDemoBuffer.GetDataLen(), 20);
	Buffer aBuffer;
	aBuffer.WriteByte('k');
	EXPECT_FALSE(anApp.ReadBufferFromFile("x", &aBuffer));
	EXPECT_EQ(Bytes(aBuffer), std::vector<uint8_t> { 'k' });
	EXPECT_TRUE(anApp.mDemoBuffer.AtEnd());
	// The failed operation does not end the run itself; that is left to ProcessDemo, which finds
	// the stream used up.
	EXPECT_FALSE(anApp.mShutdown);
	anApp.ProcessDemo();
	EXPECT_TRUE(anApp.mShutdown);

	// The same for a synchronised value, a settings value and a replayed text.
	int aValue = 7;
	anApp.mDemoBuffer = StreamWriter().Long(0, 18).U32(1000).Bytes("ab").AsStored();
	anApp.DemoSyncInt(&aValue);
	EXPECT_EQ(aValue, 7);
	EXPECT_TRUE(anApp.mDemoBuffer.AtEnd());

	std::string aText = "kept";
	anApp.mRegKey = "DemoTest";
	anApp.mDemoBuffer = StreamWriter().Long(0, 11).Bits(1, 1).U32(1).U32(500).Bytes("ab").AsStored();
	EXPECT_FALSE(anApp.RegistryReadString("Name", &aText));
	EXPECT_EQ(aText, "kept");
	EXPECT_TRUE(anApp.mDemoBuffer.AtEnd());

	// The first part of the test ended the run. Both flags are taken back so that the last check
	// sees the end caused by this stream.
	anApp.mShutdown = false;
	anApp.mExitUpdateLoop = false;
	// A text has a 16-bit length: 900 characters are announced and two follow. Nothing of it may
	// reach the widget.
	anApp.mDemoBuffer = StreamWriter().Long(0, 24).Bits(900, 16).Bytes("ab").AsStored();
	anApp.ProcessDemo();
	EXPECT_TRUE(mWidget.mCalls.empty());
	EXPECT_TRUE(anApp.mShutdown);
}

// Values come from the stream whatever name is asked for, so "Int" can be read as 42 and then as
// "hello". The store file must keep its bytes throughout.
TEST_F(DemoTest, SettingsOperationsTakeRecordedResults)
{
	UseStore();
	// Done before playback starts, so it really writes; the file read next is what the end of the
	// test is compared with.
	App().RegistryWriteInteger("Int", 5);
	const std::string aStoreFile = mTemp.Read("registry.regemu");
	// Longer than the 1023 characters a text may have, to check the refusal of a value that is
	// fully present in the stream.
	const std::string aLong(1030, 'x');
	TestApp& anApp = Playing(StreamWriter()
								 .Long(0, 11).Bits(1, 1).U32(4).U32(4).U32(42)
								 .Long(0, 11).Bits(1, 1).U32(1).U32(5).Bytes("hello")
								 .Long(0, 11).Bits(0, 1)
								 // Longer than the integer's 4 bytes and the text's 1023: refused, skipped.
								 .Long(0, 11).Bits(1, 1).U32(4).U32(8).Bytes("12345678")
								 .Long(0, 11).Bits(1, 1).U32(1).U32(1030).Bytes(aLong)
								 .Long(0, 14).Bits(1, 1)
								 .Long(0, 12).Bits(0, 1)
								 .Long(0, 13).Bits(1, 1)
								 .Long(0, 6));
	int anInt = 0;
	std::string aText;
	EXPECT_TRUE(anApp.RegistryReadInteger("Int", &anInt));
	EXPECT_EQ(anInt, 42);
	EXPECT_TRUE(anApp.RegistryReadString("Int", &aText));
	EXPECT_EQ(aText, "hello");
	// This failure was recorded as one. The next read was recorded as a success but has 8 bytes
	// for a 4-byte integer; both must leave anInt at 42.
	EXPECT_FALSE(anApp.RegistryReadInteger("Int", &anInt));
	EXPECT_FALSE(anApp.RegistryReadInteger("Int", &anInt));
	EXPECT_EQ(anInt, 42);
	EXPECT_FALSE(anApp.RegistryReadString("Int", &aText));
	EXPECT_EQ(aText, "hello");
	// Gets its own result only if the bytes of the refused values were skipped to the last bit;
	// otherwise the stream would be read from the middle of the text.
	EXPECT_TRUE(anApp.FileExists("x"));
	EXPECT_FALSE(anApp.RegistryWriteInteger("Int", 9));
	EXPECT_TRUE(anApp.RegistryEraseKey("Sub"));
	EXPECT_EQ(mTemp.Read("registry.regemu"), aStoreFile);
	anApp.ProcessDemo();
	EXPECT_TRUE(anApp.mShutdown);
}

// ---- Synchronisation ----

TEST_F(DemoTest, SyncedValuesTakeTheRecordedOnesInPlayback)
{
	// The recorder keeps its own values and writes them out; the player starts with different ones
	// and must end with those recorded.
	TestApp& aRecorder = Recording();
	int anInt = 42;
	std::string aText = "recorded";
	bool aBool = true;
	aRecorder.DemoSyncInt(&anInt);
	aRecorder.DemoSyncString(&aText);
	aRecorder.DemoSyncBool(&aBool);
	aRecorder.DemoAssertIntEqual(-3);
	aRecorder.DemoAssertStringEqual("same");
	EXPECT_EQ(anInt, 42);
	EXPECT_EQ(aText, "recorded");
	// A synchronised value is long command 18, a 32-bit byte count and the bytes. For the text the
	// count is 10: a 16-bit length and eight characters. The assertions use command 20 for a
	// number and 19 for a text and have no byte count.
	EXPECT_EQ(BitString(aRecorder.mDemoBuffer),
		BitString(StreamWriter()
					  .Long(0, 18).U32(4).U32(42)
					  .Long(0, 18).U32(10).String("recorded")
					  .Long(0, 18).U32(1).Bits(1, 8)
					  .Long(0, 20).U32(static_cast<uint32_t>(-3))
					  .Long(0, 19).String("same")
					  .mBuffer));

	// A plain run keeps its values.
	TestApp aPlain;
	int aSeven = 7;
	aPlain.DemoSyncInt(&aSeven);
	EXPECT_EQ(aSeven, 7);

	TestApp aPlayer;
	aPlayer.mPlayingDemo = true;
	aPlayer.mDemoBuffer = aRecorder.mDemoBuffer;
	// The copied buffer is read from its start, whatever position it was copied with.
	aPlayer.mDemoBuffer.SeekFront();
	int aLive = 7;
	std::string aLiveText = "live";
	bool aLiveBool = false;
	aPlayer.DemoSyncInt(&aLive);
	aPlayer.DemoSyncString(&aLiveText);
	aPlayer.DemoSyncBool(&aLiveBool);
	// The values differ from the recorded -3 and "same". The assertions still take their commands
	// from the stream, which keeps later reads in step, and they neither change anything nor log.
	aPlayer.DemoAssertIntEqual(5);
	aPlayer.DemoAssertStringEqual("other");
	EXPECT_EQ(aLive, 42);
	EXPECT_EQ(aLiveText, "recorded");
	EXPECT_TRUE(aLiveBool);
	EXPECT_TRUE(aPlayer.mDemoBuffer.AtEnd());
	EXPECT_TRUE(mLogs.Entries().empty());

	// The buffer form hands over the recorded bytes as they were.
	Buffer aBuffer;
	aBuffer.WriteByte(9);
	aPlayer.mDemoBuffer = StreamWriter().Long(0, 18).U32(2).Bytes("\x01\x02").AsStored();
	aPlayer.DemoSyncBuffer(&aBuffer);
	// The 9 written before is replaced, not added to, and the read position is back at 0 so the
	// caller can read at once.
	EXPECT_EQ(Bytes(aBuffer), (std::vector<uint8_t> { 1, 2 }));
	EXPECT_EQ(aBuffer.mReadBitPos, 0);

	// Markers are kept only while recording.
	aPlayer.DemoAddMarker("m");
	EXPECT_TRUE(aPlayer.mDemoMarkerList.empty());
	// Turned off before the fixture destroys this application.
	aRecorder.mRecordingDemo = false;
}

// ---- The demo clock and the sound hook ----

TEST_F(DemoTest, GameTimeFollowsTheDemoWhileOneRuns)
{
	TestApp& anApp = App();
	// Taken before the call and compared with a second reading after it, since the second may
	// change in between.
	const time_t aBefore = time(nullptr);
	const int64_t aWall = anApp.GetTimeSeconds();
	EXPECT_GE(aWall, static_cast<int64_t>(aBefore));
	EXPECT_LE(aWall, static_cast<int64_t>(time(nullptr)));
	struct tm aDate = {};
	struct tm aLocal = {};
	const time_t aTime = 1700000000;
	ASSERT_TRUE(anApp.GetLocalDate(aTime, &aDate));
	localtime_r(&aTime, &aLocal);
	// mktime turns both dates into one number, which compares them without going through the
	// fields.
	EXPECT_EQ(mktime(&aDate), mktime(&aLocal));

	anApp.mPlayingDemo = true;
	anApp.mDemoStartTime = 1700000000;
	anApp.mDemoTimeZoneOffset = 7200;
	anApp.mUpdateCount = 12345;
	// A hundred updates make one second, and the fraction is dropped: 12345 / 100 gives 123.
	EXPECT_EQ(anApp.GetTimeSeconds(), 1700000123);
	// 1700000123 is 2023-11-14 22:15:23 UTC; two hours on is the next day.
	ASSERT_TRUE(anApp.GetLocalDate(anApp.GetTimeSeconds(), &aDate));
	// tm counts years from 1900 and months from 0, so 123 and 10 mean November 2023.
	EXPECT_EQ(aDate.tm_year, 123);
	EXPECT_EQ(aDate.tm_mon, 10);
	EXPECT_EQ(aDate.tm_mday, 15);
	EXPECT_EQ(aDate.tm_hour, 0);
	EXPECT_EQ(aDate.tm_min, 15);

	// A time before 1970 in local terms counts as its start.
	anApp.mPlayingDemo = false;
	// The fixed time zone offset applies while recording too, not just in playback.
	anApp.mRecordingDemo = true;
	anApp.mDemoFileName = mTemp.File("clock.dmo");
	anApp.mDemoTimeZoneOffset = -3600;
	// 100 - 3600 is -3500, which is raised to 0. The check of the seconds tells this apart from a
	// plain conversion, where they would be 40.
	ASSERT_TRUE(anApp.GetLocalDate(100, &aDate));
	EXPECT_EQ(aDate.tm_year, 70);
	EXPECT_EQ(aDate.tm_yday, 0);
	EXPECT_EQ(aDate.tm_hour, 0);
	EXPECT_EQ(aDate.tm_sec, 0);
	// A time the offset would carry past 64 bits has no date.
	anApp.mDemoTimeZoneOffset = 7200;
	// Adding 7200 to a value 100 below the limit would overflow, so the call must refuse; the
	// negative offset below does the same at the other end.
	EXPECT_FALSE(anApp.GetLocalDate(std::numeric_limits<int64_t>::max() - 100, &aDate));
	anApp.mDemoTimeZoneOffset = -7200;
	EXPECT_FALSE(anApp.GetLocalDate(std::numeric_limits<int64_t>::min() + 100, &aDate));
	anApp.mRecordingDemo = false;
}

// The sound code learns about the demo through a global hook instead of knowing the application.
// The hook must be set once an application exists and must give the state at the time of the call.
TEST_F(DemoTest, SoundsReadTheDemoStateOfTheApplication)
{
	ASSERT_NE(Vorla::gSoundDemoHook, nullptr);
	TestApp& anApp = App();
	anApp.mUpdateCount = 77;
	// An update count alone does not make a demo active; the same count is reported again below
	// once playback is on.
	EXPECT_FALSE(Vorla::gSoundDemoHook().mDemoActive);
	anApp.mPlayingDemo = true;
	const Vorla::SoundDemoState aState = Vorla::gSoundDemoHook();
	EXPECT_TRUE(aState.mDemoActive);
	EXPECT_EQ(aState.mUpdateCount, 77u);
}

} // namespace
} // namespace TarvonTest
