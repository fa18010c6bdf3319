// Fuzz target of the PNG reader: arbitrary bytes served as a package entry held in memory, so
// the reader runs over the same file layer as in the game, without touching the disk.
// NOTE: the library prints its own error messages; -close_fd_mask=2 keeps them out of the run.
#include "fuzz/FuzzSupport.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	FuzzSupport::ServeAsPakEntry("FUZZ.PNG", theData, theSize);
	std::unique_ptr<ImageLib::Image> anImage(ImageLib::GetPNGImage("fuzz.png"));
	FuzzSupport::CheckImage(anImage.get());
	return 0;
}
