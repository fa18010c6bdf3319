// The tests' picture files; see ImageFiles.h.
#include "tests/support/ImageFiles.h"

#include "framework/Common.h"
#include "framework/ImageLib.h"

#include <gtest/gtest.h>

namespace TarvonTest
{

// Makes the folder of the path, fills an image row by row from the callback and hands it to the
// PNG writer. The one-colour overload goes through the same path with a callback that ignores the
// position.
void WritePNGFile(const std::string& thePath, int theWidth, int theHeight,
	const std::function<uint32_t(int, int)>& thePixel)
{
	Vorla::MkDir(Vorla::GetFileDir(thePath));
	ImageLib::Image anImage;
	anImage.mWidth = theWidth;
	anImage.mHeight = theHeight;
	anImage.mBits = new uint32_t[size_t(theWidth) * size_t(theHeight)];
	for (int y = 0; y < theHeight; y++)
		for (int x = 0; x < theWidth; x++)
			anImage.mBits[y * theWidth + x] = thePixel(x, y);
	// ASSERT_TRUE returns from this function only; the calling test goes on.
	ASSERT_TRUE(ImageLib::WritePNGImage(thePath, &anImage)) << thePath;
}

void WritePNGFile(const std::string& thePath, int theWidth, int theHeight, uint32_t theColor)
{
	WritePNGFile(thePath, theWidth, theHeight, [theColor](int, int) { return theColor; });
}

} // namespace TarvonTest
