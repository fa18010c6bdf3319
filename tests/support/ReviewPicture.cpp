// Review pictures written from the screen; see ReviewPicture.h.
#include "tests/support/ReviewPicture.h"

#include "framework/GLFunctions.h"
#include "framework/ImageLib.h"
#include "framework/WidgetManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace TarvonTest
{

namespace
{

constexpr const char* kReviewFolderVariable = "TARVON_WRITE_ART_REVIEW";
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

} // namespace

bool ReviewPicturesAsked()
{
	return std::getenv(kReviewFolderVariable) != nullptr;
}

std::vector<uint32_t> ReadScreen(Vorla::WidgetManager* theManager)
{
	theManager->MarkAllDirty();
	theManager->DrawScreen();
	std::vector<uint8_t> aRgba(size_t(kScreenWidth) * kScreenHeight * 4);
	Vorla::gGL.ReadPixels(0, 0, kScreenWidth, kScreenHeight, 0x1908 /* RGBA */, 0x1401 /* UNSIGNED_BYTE */,
		aRgba.data());
	std::vector<uint32_t> aPixels(size_t(kScreenWidth) * kScreenHeight);
	// The rows read back run bottom up.
	for (int y = 0; y < kScreenHeight; y++)
		for (int x = 0; x < kScreenWidth; x++)
		{
			const uint8_t* p = &aRgba[(size_t(kScreenHeight - 1 - y) * kScreenWidth + x) * 4];
			aPixels[size_t(y) * kScreenWidth + x] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
		}
	return aPixels;
}

void WriteReviewPicture(Vorla::WidgetManager* theManager, const std::string& theName)
{
	const char* aFolder = std::getenv(kReviewFolderVariable);
	if (aFolder == nullptr)
		return;
	ASSERT_NE(theManager, nullptr);
	const std::vector<uint32_t> aPixels = ReadScreen(theManager);
	ImageLib::Image aPicture;
	aPicture.mWidth = kScreenWidth;
	aPicture.mHeight = kScreenHeight;
	aPicture.mBits = new uint32_t[aPixels.size()];
	std::copy(aPixels.begin(), aPixels.end(), aPicture.mBits);
	const std::string aPath = std::string(aFolder) + "/" + theName + ".png";
	EXPECT_TRUE(ImageLib::WritePNGImage(aPath, &aPicture)) << aPath;
}

} // namespace TarvonTest
