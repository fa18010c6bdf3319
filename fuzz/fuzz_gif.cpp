// Fuzz target of the GIF reader: arbitrary bytes served as a package entry held in memory, so
// the reader runs over the same file layer as in the game, without touching the disk.
#include "fuzz/FuzzSupport.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	FuzzSupport::ServeAsPakEntry("FUZZ.GIF", theData, theSize);
	std::unique_ptr<ImageLib::Image> anImage(ImageLib::GetGIFImage("fuzz.gif"));
	FuzzSupport::CheckImage(anImage.get());
	return 0;
}
