// Fuzz target of the PNG reader: arbitrary bytes served as a package entry held in memory, so
// the reader runs over the same file layer as in the game, without touching the disk.
// NOTE: the library prints its own error messages; -close_fd_mask=2 keeps them out of the run.
#include "fuzz/FuzzSupport.h"

#include <zlib.h>

#include <memory>
#include <vector>

namespace
{

uint32_t BigEndian32(const uint8_t* theBytes)
{
	return uint32_t(theBytes[0]) << 24 | uint32_t(theBytes[1]) << 16 | uint32_t(theBytes[2]) << 8 | theBytes[3];
}

// Gives every whole chunk after the 8-byte signature the CRC of its type and data. The library
// rejects a chunk whose CRC does not match, so without this nearly every mutation of a chunk
// would stop at the CRC check instead of reaching the decoder and the reader's own checks.
void FixChunkCRCs(std::vector<uint8_t>& theBytes)
{
	size_t aPos = 8;
	while (aPos + 12 <= theBytes.size())
	{
		const uint64_t aLength = BigEndian32(&theBytes[aPos]);
		if (aLength > theBytes.size() - aPos - 12)
			break;
		const size_t aCRCPos = aPos + 8 + size_t(aLength);
		const uint32_t aCRC = uint32_t(crc32(0, &theBytes[aPos + 4], uInt(aLength + 4)));
		for (int i = 0; i < 4; i++)
			theBytes[aCRCPos + size_t(i)] = uint8_t(aCRC >> (24 - 8 * i));
		aPos = aCRCPos + 4;
	}
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	std::vector<uint8_t> aBytes(theData, theData + theSize);
	FixChunkCRCs(aBytes);
	FuzzSupport::ServeAsPakEntry("FUZZ.PNG", aBytes.data(), aBytes.size());
	std::unique_ptr<ImageLib::Image> anImage(ImageLib::GetPNGImage("fuzz.png"));
	FuzzSupport::CheckImage(anImage.get());
	return 0;
}
