// The extended module writer: the 60-byte head with the 256-entry order table, the packed
// patterns (an empty cell is one byte, others a mask byte and the fields it names), then each
// instrument with its sample header and delta-coded 8-bit wave.
#include "tools/standin/ModuleWriter.h"

namespace TarvonStandIn
{

namespace
{

// Only the low 16 bits are written and higher ones are dropped silently, so callers must keep
// values below 65536. For example, 276 (0x0114) becomes 0x14, 0x01.
void PutLE16(std::vector<uint8_t>& theOut, int theValue)
{
	theOut.push_back(static_cast<uint8_t>(theValue & 0xFF));
	theOut.push_back(static_cast<uint8_t>((theValue >> 8) & 0xFF));
}

void PutLE32(std::vector<uint8_t>& theOut, uint32_t theValue)
{
	PutLE16(theOut, static_cast<int>(theValue & 0xFFFF));
	PutLE16(theOut, static_cast<int>(theValue >> 16));
}

// Fills a field of exactly theSize bytes: longer text is cut and shorter text padded with zeros,
// so the fields after it keep their offsets. Text that fills the field has no closing zero.
void PutText(std::vector<uint8_t>& theOut, const std::string& theText, size_t theSize)
{
	for (size_t i = 0; i < theSize; i++)
		theOut.push_back(i < theText.size() ? static_cast<uint8_t>(theText[i]) : 0);
}

void PutCell(std::vector<uint8_t>& theOut, const ModuleCell& theCell)
{
	// Each non-zero field sets one bit. A cell with only note 49 and instrument 1 gives mask 0x03
	// and is written as 0x83, 49, 1; an empty cell is the single byte 0x80.
	const uint8_t aMask = static_cast<uint8_t>((theCell.mNote != 0 ? 0x01 : 0) | (theCell.mInstrument != 0 ? 0x02 : 0) |
		(theCell.mVolume != 0 ? 0x04 : 0) | (theCell.mEffect != 0 ? 0x08 : 0) | (theCell.mParam != 0 ? 0x10 : 0));
	theOut.push_back(static_cast<uint8_t>(0x80 | aMask));
	// The fields must follow in rising bit order, because a reader has only the mask to tell which
	// byte is which.
	for (const auto& [aBit, aValue] : { std::pair { 0x01, theCell.mNote }, std::pair { 0x02, theCell.mInstrument },
			 std::pair { 0x04, theCell.mVolume }, std::pair { 0x08, theCell.mEffect }, std::pair { 0x10, theCell.mParam } })
		if ((aMask & aBit) != 0)
			theOut.push_back(aValue);
}

void PutPattern(std::vector<uint8_t>& theOut, const ModulePattern& thePattern)
{
	// Packed into a buffer of its own first, since the header ahead of the cells states their
	// packed size. At most 256 x 32 cells of 6 bytes make 49152, which fits the 16-bit size.
	std::vector<uint8_t> aData;
	for (const ModuleCell& aCell : thePattern.mCells)
		PutCell(aData, aCell);
	PutLE32(theOut, 9); // header length
	theOut.push_back(0); // packing type
	PutLE16(theOut, thePattern.mRows);
	PutLE16(theOut, static_cast<int>(aData.size()));
	theOut.insert(theOut.end(), aData.begin(), aData.end());
}

void PutInstrument(std::vector<uint8_t>& theOut, const ModuleInstrument& theInstrument)
{
	// Counts itself: 4 + 22 + 1 + 2 + 4 + 206 + 2 + 22 = 263. Changing any field up to the
	// reserved bytes means changing this number too.
	PutLE32(theOut, 263); // header size, with the reserved bytes below
	PutText(theOut, theInstrument.mName, 22);
	theOut.push_back(0); // type
	PutLE16(theOut, 1); // samples
	PutLE32(theOut, 40); // sample header size
	theOut.insert(theOut.end(), 96 + 48 + 48 + 14, 0); // key map, envelopes and their settings
	PutLE16(theOut, 0); // fade-out
	theOut.insert(theOut.end(), 22, 0);

	const uint32_t aLength = static_cast<uint32_t>(theInstrument.mWave.size());
	PutLE32(theOut, aLength);
	PutLE32(theOut, 0); // loop start
	PutLE32(theOut, theInstrument.mLoops ? aLength : 0);
	theOut.push_back(theInstrument.mVolume);
	theOut.push_back(0); // finetune
	theOut.push_back(theInstrument.mLoops ? 1 : 0); // forward loop, 8-bit
	theOut.push_back(128); // panning
	theOut.push_back(0); // relative note
	theOut.push_back(0);
	PutText(theOut, theInstrument.mName, 22);
	// Each byte is the difference from the previous sample, wrapping at 8 bits: 10, 30, -100 is
	// stored as 10, 20, 126, and adding 126 to 30 wraps back to -100.
	int8_t aPrevious = 0;
	for (int8_t aValue : theInstrument.mWave)
	{
		theOut.push_back(static_cast<uint8_t>(static_cast<int8_t>(aValue - aPrevious)));
		aPrevious = aValue;
	}
}

bool FitsTheFormat(const ModuleSong& theSong)
{
	if (theSong.mChannels < 1 || theSong.mChannels > 32 || theSong.mOrders.empty() || theSong.mOrders.size() > 256 ||
		theSong.mPatterns.empty() || theSong.mPatterns.size() > 256 || theSong.mInstruments.size() > 128)
		return false;
	for (uint8_t anOrder : theSong.mOrders)
		if (anOrder >= theSong.mPatterns.size())
			return false;
	// The cell count must match exactly, as the file stores only the row count and a reader
	// derives the cells from rows times channels.
	for (const ModulePattern& aPattern : theSong.mPatterns)
		if (aPattern.mRows < 1 || aPattern.mRows > 256 ||
			aPattern.mCells.size() != static_cast<size_t>(aPattern.mRows) * static_cast<size_t>(theSong.mChannels))
			return false;
	return true;
}

} // namespace

std::vector<uint8_t> WriteModule(const ModuleSong& theSong)
{
	if (!FitsTheFormat(theSong))
		return {};
	std::vector<uint8_t> anOut;
	PutText(anOut, "Extended Module: ", 17);
	PutText(anOut, theSong.mName, 20);
	anOut.push_back(0x1A);
	PutText(anOut, "tarvon stand-in", 20);
	PutLE16(anOut, 0x0104);
	// Measured from this field's own start: 4 bytes here, eight 16-bit fields and the 256-byte
	// order table, 276 in all.
	PutLE32(anOut, 20 + 256);
	PutLE16(anOut, static_cast<int>(theSong.mOrders.size()));
	PutLE16(anOut, 0); // restart position
	PutLE16(anOut, theSong.mChannels);
	PutLE16(anOut, static_cast<int>(theSong.mPatterns.size()));
	PutLE16(anOut, static_cast<int>(theSong.mInstruments.size()));
	PutLE16(anOut, 1); // linear frequencies
	PutLE16(anOut, theSong.mSpeed);
	PutLE16(anOut, theSong.mTempo);
	// The table keeps its full 256 bytes however short the song is; the order count written above
	// tells real entries from the zero padding.
	for (size_t i = 0; i < 256; i++)
		anOut.push_back(i < theSong.mOrders.size() ? theSong.mOrders[i] : 0);
	for (const ModulePattern& aPattern : theSong.mPatterns)
		PutPattern(anOut, aPattern);
	for (const ModuleInstrument& anInstrument : theSong.mInstruments)
		PutInstrument(anOut, anInstrument);
	return anOut;
}

} // namespace TarvonStandIn
