// The shared pieces of the demo tests.
#include "tests/framework/DemoTestKit.h"

#include "framework/VorlaAppBase.h"

namespace TarvonTest
{

// A line reads like "12 MouseMove 3 4", with the update count first so that a replay can be
// compared step by step. Without a running app the count is 0.
void DemoLogWidget::Log(const std::string& theCall, std::initializer_list<int> theArgs)
{
	const uint32_t aCount = Vorla::gVorlaAppBase != nullptr ? Vorla::gVorlaAppBase->mUpdateCount : 0;
	std::string aLine = std::to_string(aCount) + " " + theCall;
	for (int anArg : theArgs)
		aLine += " " + std::to_string(anArg);
	mCalls.push_back(aLine);
}

// The head takes 10 bits: 4 for the delta, a kind bit of 0 and 5 for the id. The delta can thus
// hold 0 to 15 and the id 0 to 31.
StreamWriter& StreamWriter::Long(int theDelta, int theId)
{
	mBuffer.WriteNumBits(theDelta, 4);
	mBuffer.WriteNumBits(0, 1);
	mBuffer.WriteNumBits(theId, 5);
	return *this;
}

// The kind bit is 1 and the id has a single bit, so the whole head takes 6 bits.
StreamWriter& StreamWriter::Short(int theDelta, int theId)
{
	mBuffer.WriteNumBits(theDelta, 4);
	mBuffer.WriteNumBits(1, 1);
	mBuffer.WriteNumBits(theId, 1);
	return *this;
}

StreamWriter& StreamWriter::Bits(int theValue, int theCount)
{
	mBuffer.WriteNumBits(theValue, theCount);
	return *this;
}

StreamWriter& StreamWriter::U32(uint32_t theValue)
{
	mBuffer.WriteUInt32(theValue);
	return *this;
}

StreamWriter& StreamWriter::Bytes(std::string_view theBytes)
{
	for (char aChar : theBytes)
		mBuffer.WriteByte(static_cast<uint8_t>(aChar));
	return *this;
}

StreamWriter& StreamWriter::String(std::string_view theString)
{
	mBuffer.WriteString(theString);
	return *this;
}

// Copying whole bytes turns a 10-bit stream into 16 bits, as a reader of the file would find it.
Vorla::Buffer StreamWriter::AsStored() const
{
	Vorla::Buffer aStored;
	aStored.WriteBytes(mBuffer.GetDataPtr(), mBuffer.GetDataLen());
	return aStored;
}

ArgList::ArgList(std::vector<std::string> theArgs)
{
	mStorage.push_back("tarvon");
	for (std::string& anArg : theArgs)
		mStorage.push_back(std::move(anArg));
	// The pointers are taken only once mStorage is complete, since a vector that grows moves its
	// strings and would leave earlier pointers dangling.
	for (std::string& anArg : mStorage)
		mPointers.push_back(anArg.data());
}

// The lowest bit of a byte comes first, so 0x05 reads "10100000".
std::string BitString(const Vorla::Buffer& theBuffer)
{
	std::string aBits;
	for (int i = 0; i < theBuffer.GetDataLenBits(); i++)
		aBits += ((theBuffer.mBytes[static_cast<size_t>(i / 8)] >> (i % 8)) & 1) != 0 ? '1' : '0';
	return aBits;
}

// The lowest byte comes first: 0x42BEEF78 becomes 78 EF BE 42.
std::string LE32(uint32_t theValue)
{
	std::string aBytes;
	for (int i = 0; i < 4; i++)
		aBytes += static_cast<char>((theValue >> (8 * i)) & 0xFF);
	return aBytes;
}

std::string LE16(uint16_t theValue)
{
	return std::string { static_cast<char>(theValue & 0xFF), static_cast<char>(theValue >> 8) };
}

std::string DemoFileBytes(const std::string& theStream, std::string_view theTag, const std::string* theMarkerBlock,
	uint32_t theSeed, int64_t theStartTime, int32_t theOffset)
{
	// Without a given block the markers are a zero count of four bytes, so the length written in
	// front of them is 4, not 0.
	const std::string aMarkers = theMarkerBlock != nullptr ? *theMarkerBlock : LE32(0);
	std::string aFile = LE32(0x42BEEF78) + LE32(6) + LE32(theSeed);
	// The 64-bit start time is stored as two 32-bit halves, low half first. The cast to unsigned
	// before the shift keeps a negative time from spreading its sign.
	aFile += LE32(static_cast<uint32_t>(theStartTime)) + LE32(static_cast<uint32_t>(static_cast<uint64_t>(theStartTime) >> 32));
	aFile += LE32(static_cast<uint32_t>(theOffset));
	aFile += LE16(static_cast<uint16_t>(theTag.size())) + std::string(theTag);
	aFile += LE32(static_cast<uint32_t>(aMarkers.size())) + aMarkers;
	aFile += LE32(99) + theStream;
	return aFile;
}

} // namespace TarvonTest
