// Fuzz target of the TGA reader: arbitrary bytes served as a package entry held in memory, so
// the reader runs over the same file layer as in the game, without touching the disk.
#include "framework/ImageLib.h"
#include "framework/PakInterface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	static PakFileData* sData = &gPakInterface->mPakFiles.emplace_back();
	// A vector of exactly the input's size, so a read past the entry's end is caught.
	sData->mBytes = std::vector<uint8_t>(theData, theData + theSize);
	PakRecord& aRecord = gPakInterface->mRecords["FUZZ.TGA"];
	aRecord.mFileData = sData;
	aRecord.mFileName = "FUZZ.TGA";
	aRecord.mStartPos = 0;
	aRecord.mSize = static_cast<int32_t>(theSize);
	std::unique_ptr<ImageLib::Image> anImage(ImageLib::GetTGAImage("fuzz.tga"));
	if (anImage != nullptr)
	{
		// Every pixel of the result must be readable.
		if (anImage->mBits == nullptr || !ImageLib::ImageSizeAllowed(anImage->mWidth, anImage->mHeight))
			__builtin_trap();
		volatile uint32_t aSum = 0;
		for (size_t i = 0; i < static_cast<size_t>(anImage->mWidth) * anImage->mHeight; i++)
			aSum = aSum + anImage->mBits[i];
	}
	return 0;
}
