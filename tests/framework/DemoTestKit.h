// Shared pieces of the demo tests: a widget that writes every call the widget manager makes on
// it into a log with the update count, a writer of hand-made command streams, and the bytes of
// whole demo files around a stream.
#pragma once
#include "framework/Buffer.h"
#include "framework/Widget.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TarvonTest
{

// Logs "<update count> <call> <arguments>" for input and focus calls; updates and draws are
// not logged, since how often a frame is drawn follows the clock and not the game.
class DemoLogWidget : public Vorla::Widget
{
public:
	std::vector<std::string> mCalls;

	using Vorla::Widget::MouseDown;
	using Vorla::Widget::MouseUp;

	void GotFocus() override { Log("GotFocus"); }
	void LostFocus() override { Log("LostFocus"); }
	void KeyChar(char theChar) override { Log("KeyChar", { static_cast<unsigned char>(theChar) }); }
	void KeyText(std::string_view theText) override { Log("KeyText " + std::string(theText)); }
	void KeyDown(Vorla::KeyCode theKey) override { Log("KeyDown", { static_cast<int>(theKey) }); }
	void KeyUp(Vorla::KeyCode theKey) override { Log("KeyUp", { static_cast<int>(theKey) }); }
	void MouseEnter() override { Log("MouseEnter"); }
	void MouseLeave() override { Log("MouseLeave"); }
	void MouseMove(int x, int y) override { Log("MouseMove", { x, y }); }
	void MouseDown(int x, int y, int theClickCount) override { Log("MouseDown", { x, y, theClickCount }); }
	void MouseUp(int x, int y, int theClickCount) override { Log("MouseUp", { x, y, theClickCount }); }
	void MouseDrag(int x, int y) override { Log("MouseDrag", { x, y }); }
	void MouseWheel(int theDelta) override { Log("MouseWheel", { theDelta }); }

private:
	void Log(const std::string& theCall, std::initializer_list<int> theArgs = {});
};

// Writes commands the way the recorder lays them out: a 4-bit delta, the kind bit, the id,
// then the payload fields appended by the caller.
class StreamWriter
{
public:
	Vorla::Buffer mBuffer;

	StreamWriter& Long(int theDelta, int theId);
	StreamWriter& Short(int theDelta, int theId);
	StreamWriter& Bits(int theValue, int theCount);
	StreamWriter& U32(uint32_t theValue);
	StreamWriter& Bytes(std::string_view theBytes);
	StreamWriter& String(std::string_view theString);

	// The stream as a demo file stores it: whole bytes, the last one padded with zeros.
	Vorla::Buffer AsStored() const;
};

// The bits of a buffer in stream order as '0' and '1', for readable comparisons.
std::string BitString(const Vorla::Buffer& theBuffer);

// A demo file: the header with theTag, the marker block (a count of 0 unless given) and the
// stream's bytes.
std::string DemoFileBytes(const std::string& theStream, std::string_view theTag = "0.1",
	const std::string* theMarkerBlock = nullptr, uint32_t theSeed = 1234, int64_t theStartTime = 0,
	int32_t theOffset = 0);

// An argument list as the entry point hands it over: the program's name, then theArgs.
class ArgList
{
public:
	explicit ArgList(std::vector<std::string> theArgs);
	int Count() const { return static_cast<int>(mPointers.size()); }
	char** Data() { return mPointers.data(); }

private:
	std::vector<std::string> mStorage;
	std::vector<char*> mPointers;
};

// Little-endian helpers for building file images by hand.
std::string LE32(uint32_t theValue);
std::string LE16(uint16_t theValue);

} // namespace TarvonTest
