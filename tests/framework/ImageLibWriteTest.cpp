// Tests of the image file writers: round trips through the readers, the exact TGA header, and
// failures that must leave the old file and no temporary file behind.
#include "tests/framework/ImageLibTestKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace ImageLibWriteTestFile
{
using namespace ImageLibTest;

// Runs the JPEG, PNG and TGA writers on small generated images in a temporary folder and judges
// them by what is on disk afterwards. Success is checked by loading the file back or by comparing
// raw bytes at fixed offsets. Failure is checked by the return value, the old contents and a
// listing of the folder, where a leftover temporary file would show as an extra name. Writers get
// the full path from mTemp.File, the readers the bare name.
class ImageLibWriteTest : public ImageFileTest
{
protected:
	std::set<std::string> FolderEntries(const std::string& theFolder = "")
	{
		// A set makes comparisons independent of the order in which the directory is walked.
		// Subfolders are not entered, and an empty theFolder lists the temporary folder itself.
		std::set<std::string> aNames;
		for (const auto& anEntry : std::filesystem::directory_iterator(mTemp.Path() / theFolder))
			aNames.insert(anEntry.path().filename().string());
		return aNames;
	}
};

using Writer = bool (*)(const std::string&, ImageLib::Image*);

struct WriterCase
{
	const char* mName;
	Writer mWriter;
	const char* mExt;
};

// The order matters: PngAndTgaRoundTripExactly picks entries 1 and 2 by index to leave out the
// lossy JPEG writer.
const WriterCase kWriters[] = {
	{"jpeg", ImageLib::WriteJPEGImage, ".jpg"},
	{"png", ImageLib::WritePNGImage, ".png"},
	{"tga", ImageLib::WriteTGAImage, ".tga"},
};

// Colours and alpha vary over the whole range, alpha 0 and 255 included.
ImagePtr TestPattern()
{
	return MakeImage(7, 5, [](int x, int y) {
		// x * 5 + y runs from 0 to 34, so multiplying by 255 before dividing reaches both ends of
		// the range. Pixel (1, 0) gets 5 * 255 / 34 = 37 and becomes 0x25240014. The colours peak
		// at 216, 240 and 200 and so stay inside their bytes.
		uint32_t anAlpha = static_cast<uint32_t>((x * 5 + y) * 255 / 34);
		return (anAlpha << 24) | (static_cast<uint32_t>(x * 36) << 16) | (static_cast<uint32_t>(y * 60) << 8) |
			static_cast<uint32_t>((x + y) * 20);
	});
}

TEST_F(ImageLibWriteTest, PngAndTgaRoundTripExactly)
{
	ImagePtr aSource = TestPattern();
	for (const WriterCase& aCase : {kWriters[1], kWriters[2]})
	{
		SCOPED_TRACE(aCase.mName);
		std::string aName = std::string("out") + aCase.mExt;
		ASSERT_TRUE(aCase.mWriter(mTemp.File(aName), aSource.get()));
		ImagePtr aBack(ImageLib::GetImage(aName, false));
		ASSERT_NE(aBack, nullptr);
		EXPECT_EQ(aBack->GetWidth(), 7);
		EXPECT_EQ(aBack->GetHeight(), 5);
		EXPECT_EQ(Pixels(*aBack), Pixels(*aSource));
	}
}

TEST_F(ImageLibWriteTest, TgaHeaderIsTheReadableForm)
{
	ImagePtr aSource = MakeImage(300, 2, [](int x, int) { return 0x01020304u + x; });
	ASSERT_TRUE(ImageLib::WriteTGAImage(mTemp.File("h.tga"), aSource.get()));
	std::string aFile = mTemp.Read("h.tga");
	ASSERT_EQ(aFile.size(), 18u + 300 * 2 * 4);
	// Width 300 is 0x012C, stored low byte first as 0x2C, 0x01. A width above 255 is used so that
	// swapped bytes would show.
	const unsigned char kHeader[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x2C, 0x01, 2, 0, 32, 0x28};
	// The length is given because the header holds zero bytes, at which a plain C string would
	// end.
	EXPECT_EQ(aFile.substr(0, 18), std::string(reinterpret_cast<const char*>(kHeader), 18));
	EXPECT_EQ(aFile.substr(18, 4), std::string("\x04\x03\x02\x01", 4));
}

TEST_F(ImageLibWriteTest, PngIsRgbaWithSignificantBits)
{
	ImagePtr aSource = TestPattern();
	ASSERT_TRUE(ImageLib::WritePNGImage(mTemp.File("s.png"), aSource.get()));
	std::string aFile = mTemp.Read("s.png");
	// IHDR: bit depth 8, colour type 6 (RGBA), not interlaced.
	ASSERT_GT(aFile.size(), 33u);
	// The 8-byte signature and the 4-byte chunk length come before the type at 12. The data starts
	// at 16 with two 4-byte sizes, which puts the bit depth at 24.
	EXPECT_EQ(aFile.substr(12, 4), "IHDR");
	EXPECT_EQ(aFile[24], 8);
	EXPECT_EQ(aFile[25], 6);
	EXPECT_EQ(aFile[28], 0);
	size_t aSBit = aFile.find("sBIT");
	ASSERT_NE(aSBit, std::string::npos);
	EXPECT_EQ(aFile.substr(aSBit + 4, 4), std::string("\x08\x08\x08\x08", 4));
}

TEST_F(ImageLibWriteTest, JpegReadsBackOpaqueAndClose)
{
	ImagePtr aSource = MakeImage(32, 16, [](int x, int y) {
		// Red ends at 100 + 31 * 3 = 193 and green at 50 + 15 * 5 = 125, smooth slopes that lose
		// little in JPEG. The format drops the alpha of 0x40, hence the 0xFF expected below.
		return 0x40000000u | (static_cast<uint32_t>(100 + x * 3) << 16) | (static_cast<uint32_t>(50 + y * 5) << 8) | 180u;
	});
	ASSERT_TRUE(ImageLib::WriteJPEGImage(mTemp.File("j.jpg"), aSource.get()));
	std::string aFile = mTemp.Read("j.jpg");
	// Baseline: a SOF0 frame header, no progressive one.
	EXPECT_NE(aFile.find("\xFF\xC0"), std::string::npos);
	EXPECT_EQ(aFile.find("\xFF\xC2"), std::string::npos);
	ImagePtr aBack(ImageLib::GetImage("j.jpg", false));
	ASSERT_NE(aBack, nullptr);
	ASSERT_EQ(aBack->GetWidth(), 32);
	ASSERT_EQ(aBack->GetHeight(), 16);
	for (size_t i = 0; i < 32 * 16; i++)
	{
		uint32_t aWant = aSource->mBits[i];
		uint32_t aGot = aBack->mBits[i];
		ASSERT_EQ(aGot >> 24, 0xFFu) << "pixel " << i;
		for (int aShift = 0; aShift < 24; aShift += 8)
			ASSERT_NEAR(static_cast<int>((aGot >> aShift) & 0xFF), static_cast<int>((aWant >> aShift) & 0xFF), 8)
				<< "pixel " << i << " shift " << aShift;
	}
}

TEST_F(ImageLibWriteTest, UnwritablePathCreatesNothing)
{
	ImagePtr aSource = TestPattern();
	Write("plain.txt", "x");
	for (const WriterCase& aCase : kWriters)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_FALSE(aCase.mWriter(mTemp.File(std::string("nofolder/out") + aCase.mExt), aSource.get()));
		EXPECT_FALSE(aCase.mWriter(mTemp.File(std::string("plain.txt/out") + aCase.mExt), aSource.get()));
		EXPECT_EQ(FolderEntries(), (std::set<std::string>{"plain.txt"}));
	}
}

TEST_F(ImageLibWriteTest, FailedRewriteKeepsTheOldFile)
{
	ImagePtr aSource = TestPattern();
	ImagePtr anEmpty(new ImageLib::Image);
	ImagePtr aNoBits(new ImageLib::Image);
	// A size without pixel storage: the writer has to notice the missing bits, not just a zero
	// size.
	aNoBits->mWidth = 4;
	aNoBits->mHeight = 4;
	for (const WriterCase& aCase : kWriters)
	{
		SCOPED_TRACE(aCase.mName);
		// Each pass starts without the folder, so the listing at the end holds this writer's
		// entries alone. Removing a folder that does not exist is no error.
		std::filesystem::remove_all(mTemp.Path() / "w");
		std::string aTarget = std::string("w/old") + aCase.mExt;
		Write(aTarget, "old contents");
		EXPECT_FALSE(aCase.mWriter(mTemp.File(aTarget), anEmpty.get()));
		EXPECT_FALSE(aCase.mWriter(mTemp.File(aTarget), aNoBits.get()));
		EXPECT_FALSE(aCase.mWriter(mTemp.File(aTarget), nullptr));
		EXPECT_EQ(mTemp.Read(aTarget), "old contents");

		// The rename fails when the target is a folder that holds something.
		std::string aFolder = std::string("w/dir") + aCase.mExt;
		Write(aFolder + "/keep.txt", "kept");
		// The image itself is valid, so the failure comes at the last step, when a finished
		// temporary file has to be cleaned up.
		EXPECT_FALSE(aCase.mWriter(mTemp.File(aFolder), aSource.get()));
		EXPECT_EQ(mTemp.Read(aFolder + "/keep.txt"), "kept");
		EXPECT_EQ(FolderEntries("w"), (std::set<std::string>{std::string("old") + aCase.mExt, std::string("dir") + aCase.mExt}));
	}
}

TEST_F(ImageLibWriteTest, EncoderErrorFailsCleanly)
{
	// Wider than the JPEG format allows: the library reports an error through the long jump.
	ImagePtr aWide = MakeImage(70000, 1, [](int, int) { return 0xFF808080u; });
	Write("wide.jpg", "old");
	EXPECT_FALSE(ImageLib::WriteJPEGImage(mTemp.File("wide.jpg"), aWide.get()));
	EXPECT_EQ(mTemp.Read("wide.jpg"), "old");
	ImagePtr aTooWideForTga = MakeImage(70000, 1, [](int, int) { return 0u; });
	// The TGA width field has 16 bits and would cut 70000 to 70000 - 65536 = 4464, so the writer
	// has to refuse.
	EXPECT_FALSE(ImageLib::WriteTGAImage(mTemp.File("wide.tga"), aTooWideForTga.get()));
	EXPECT_EQ(FolderEntries(), (std::set<std::string>{"wide.jpg"}));
}

TEST_F(ImageLibWriteTest, RewriteReplacesTheFile)
{
	ImagePtr aSource = TestPattern();
	Write("r.png", "old contents");
	ASSERT_TRUE(ImageLib::WritePNGImage(mTemp.File("r.png"), aSource.get()));
	// The old text is no PNG, so a successful load shows that the contents were replaced.
	ImagePtr aBack(ImageLib::GetPNGImage("r.png"));
	ASSERT_NE(aBack, nullptr);
	EXPECT_EQ(Pixels(*aBack), Pixels(*aSource));
	EXPECT_EQ(FolderEntries(), (std::set<std::string>{"r.png"}));
}

} // namespace ImageLibWriteTestFile
