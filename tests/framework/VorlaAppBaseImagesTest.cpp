// The application's image registry, image utilities and file operations: registration of memory
// images and the passes over them, the shared-image map with its clean-up and its failed loads,
// the pixel utilities (copy, colorize, mirror, flip, cross-fade, hue), and whole-file reads and
// crash-safe writes through the package layer and the disk.
#include "tests/support/AppTestKit.h"
#include "tests/support/FilePermissions.h"
#include "tests/support/GLFixture.h"

#include "framework/Buffer.h"
#include "framework/Common.h"
#include "framework/GLImage.h"
#include "framework/GLInterface.h"
#include "framework/ImageLib.h"
#include "framework/PakInterface.h"
#include "framework/PakWriter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace TarvonTest
{

namespace
{

using Pixels = std::vector<uint32_t>;

// Writes a TGA file of the given pixels, making its folder.
void WriteTestTGA(const std::string& thePath, int theWidth, int theHeight, const Pixels& thePixels)
{
	Vorla::MkDir(Vorla::GetFileDir(thePath));
	ImageLib::Image anImage;
	anImage.mWidth = theWidth;
	anImage.mHeight = theHeight;
	anImage.mBits = new uint32_t[thePixels.size()];
	std::copy(thePixels.begin(), thePixels.end(), anImage.mBits);
	// A fatal assertion in a helper only leaves the helper, so the calling test carries on after a
	// failed write.
	ASSERT_TRUE(ImageLib::WriteTGAImage(thePath, &anImage));
}

// Reads through GetBits, which gives colours for palettized images too, so tests can compare both
// kinds in the same way.
Pixels Bits(Vorla::MemoryImage* theImage)
{
	const uint32_t* aBits = theImage->GetBits();
	return Pixels(aBits, aBits + theImage->GetPixelCount());
}

// Counts the calls of the three passes; may run a callback from its ReInit.
class CountingImage : public Vorla::MemoryImage
{
public:
	explicit CountingImage(Vorla::VorlaAppBase* theApp) : MemoryImage(theApp) {}
	int mReInits = 0;
	int mNativeDeletes = 0;
	int mExtraDeletes = 0;
	// Lets a test destroy other images in the middle of a pass.
	std::function<void()> mOnReInit;

	void ReInit() override
	{
		mReInits++;
		if (mOnReInit)
			mOnReInit();
	}
	// Only counts and does not call the base, unlike DeleteExtraBuffers.
	void DeleteNativeData() override { mNativeDeletes++; }
	void DeleteExtraBuffers() override
	{
		mExtraDeletes++;
		MemoryImage::DeleteExtraBuffers();
	}
};

// A package layer whose reads come up one byte short.
class ShortReadPak : public PakInterface
{
public:
	// A positive result is lowered by one, so 6 would come back as 5, while 0 and negative results
	// pass through unchanged.
	int FRead(void* thePtr, int theElemSize, int theCount, PFILE* theFile) override
	{
		const int aRead = PakInterface::FRead(thePtr, theElemSize, theCount, theFile);
		return aRead > 0 ? aRead - 1 : aRead;
	}
};

// Each test has a bare renderer (no OpenGL behind it, but its mutex and registries), its own
// package layer and the temporary folder as resource folder.
class VorlaAppBaseImagesTest : public AppTest
{
protected:
	void SetUp() override
	{
		App().mGLInterface = new Vorla::GLInterface(&App());
		// The global package layer is saved before it is replaced, so TearDown can put it back.
		mOldPak = gPakInterface;
		gPakInterface = &mPak;
		Vorla::SetResourceFolder(mTemp.Path().string());
		mPak.RefreshModResourceDir();
	}

	// mPak ends with the fixture, so the global pointer must stop referring to it here, and the
	// resource folder must not carry over into the next test.
	void TearDown() override
	{
		gPakInterface = mOldPak;
		Vorla::SetResourceFolder("");
	}

	// A new 32-bit image of the application with the given pixels.
	std::unique_ptr<Vorla::MemoryImage> Make(int theWidth, int theHeight, Pixels thePixels)
	{
		auto anImage = std::make_unique<Vorla::MemoryImage>(&App());
		anImage->SetBits(thePixels.data(), theWidth, theHeight, true);
		return anImage;
	}

	// A palettized image: indices into a palette whose entry i is thePalette[i] (others 0).
	std::unique_ptr<Vorla::MemoryImage> MakePalettized(int theWidth, int theHeight,
		const std::vector<uint8_t>& theIndices, const Pixels& thePalette)
	{
		auto anImage = std::make_unique<Vorla::MemoryImage>(&App());
		anImage->mWidth = theWidth;
		anImage->mHeight = theHeight;
		anImage->mColorIndices = new uint8_t[theIndices.size()];
		std::copy(theIndices.begin(), theIndices.end(), anImage->mColorIndices);
		// The table has all 256 entries and starts zeroed, so any byte is a valid index and
		// unlisted colours read as 0.
		anImage->mColorTable = new uint32_t[256]();
		std::copy(thePalette.begin(), thePalette.end(), anImage->mColorTable);
		return anImage;
	}

	// Searches for the address alone, so it may be asked about an image that has already been
	// destroyed.
	bool Registered(Vorla::MemoryImage* theImage) { return App().mMemoryImageSet.count(theImage) != 0; }

	PakInterface mPak;
	PakInterface* mOldPak = nullptr;
};

// ---- Registry ----

TEST_F(VorlaAppBaseImagesTest, AnImageIsRegisteredUntilItIsDestroyed)
{
	auto anImage = std::make_unique<Vorla::MemoryImage>(&App());
	// Kept for the lookup after the reset and not dereferenced from then on.
	Vorla::MemoryImage* aRaw = anImage.get();
	EXPECT_TRUE(Registered(aRaw));
	// Registering again changes nothing.
	App().AddMemoryImage(aRaw);
	anImage.reset();
	EXPECT_FALSE(Registered(aRaw));

	// An image built from the renderer registers with the application as well, without a call to
	// AddMemoryImage.
	auto aGLImage = std::make_unique<Vorla::GLImage>(App().mGLInterface);
	EXPECT_TRUE(Registered(aGLImage.get()));
}

TEST_F(VorlaAppBaseImagesTest, EachPassReachesEveryLiveImageOnce)
{
	CountingImage aFirst(&App());
	CountingImage aSecond(&App());
	{
		// This image ends with the block. If its entry stayed in the set, the passes below would
		// call into a dead object.
		CountingImage aGone(&App());
	}
	App().ReInitImages();
	App().DeleteNativeImageData();
	App().DeleteExtraImageData();
	// Exactly 1 for each counter rules out both a skipped image and one visited twice.
	for (CountingImage* anImage : { &aFirst, &aSecond })
	{
		EXPECT_EQ(anImage->mReInits, 1);
		EXPECT_EQ(anImage->mNativeDeletes, 1);
		EXPECT_EQ(anImage->mExtraDeletes, 1);
	}
}

TEST_F(VorlaAppBaseImagesTest, APassSkipsImagesItsCallsDestroy)
{
	// Whichever image the pass meets first destroys the other (removing it under the renderer's
	// mutex, held by the pass on this very thread); the victim is then never called.
	auto aFirst = std::make_unique<CountingImage>(&App());
	auto aSecond = std::make_unique<CountingImage>(&App());
	// Both images get a destroying callback because the test does not rely on which one the pass
	// meets first.
	int aCalls = 0;
	aFirst->mOnReInit = [&] {
		aCalls++;
		aSecond.reset();
	};
	aSecond->mOnReInit = [&] {
		aCalls++;
		aFirst.reset();
	};
	App().ReInitImages();
	// One call means the victim's callback never ran, which is also why the other image survives.
	EXPECT_EQ(aCalls, 1);
	EXPECT_TRUE(aFirst == nullptr || aSecond == nullptr);
}

// ---- Shared images ----

TEST_F(VorlaAppBaseImagesTest, BangPathsShareOneEmptyImageRegardlessOfCase)
{
	// The flag is shared by all calls of the test. Each GetSharedImage overwrites it, so it must
	// be checked before the next call.
	bool isNew = false;
	Vorla::SharedImageRef aFirst = App().GetSharedImage("!X", "v", &isNew);
	EXPECT_TRUE(isNew);
	Vorla::SharedImageRef aSecond = App().GetSharedImage("!X", "v", &isNew);
	EXPECT_FALSE(isNew);
	Vorla::SharedImageRef aThird = App().GetSharedImage("!x", "V", &isNew);
	EXPECT_FALSE(isNew);

	Vorla::GLImage* anImage = aFirst;
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(anImage->mWidth, 0);
	EXPECT_EQ(static_cast<Vorla::GLImage*>(aSecond), anImage);
	EXPECT_EQ(static_cast<Vorla::GLImage*>(aThird), anImage);
	EXPECT_EQ(App().mSharedImageMap.size(), 1u);
	// Path and variant are both stored in upper case, which is how "!x" with "V" finds the entry
	// made for "!X" with "v".
	EXPECT_EQ(App().mSharedImageMap.begin()->first, Vorla::SharedImageKey("!X", "V"));
	// The three handles count; the raw pointer anImage does not.
	EXPECT_EQ(aFirst.mSharedImage->mRefCount.load(), 3);

	// Another variant is another entry.
	Vorla::SharedImageRef anOther = App().GetSharedImage("!X", "w", &isNew);
	EXPECT_TRUE(isNew);
	EXPECT_NE(static_cast<Vorla::GLImage*>(anOther), anImage);
}

TEST_F(VorlaAppBaseImagesTest, AnUnusedImageGoesAtTheNextUpdate)
{
	// The kept image is the control: the clean-up has to remove the unused entry and leave this
	// one.
	Vorla::SharedImageRef aKept = App().GetSharedImage("!kept");
	Vorla::SharedImageRef aRef = App().GetSharedImage("!X");
	// Copying a handle adds a reference, so releasing aRef alone still leaves one.
	Vorla::SharedImageRef aCopy = aRef;
	Vorla::GLImage* anImage = aRef;
	aRef.Release();
	App().UpdateFrames();
	EXPECT_TRUE(Registered(anImage)) << "a handle still refers to it";

	// The last release only raises mCleanupSharedImages. The entry and its image stay until
	// UpdateFrames sees the flag, removes them and lowers it again.
	aCopy.Release();
	EXPECT_TRUE(App().mCleanupSharedImages);
	EXPECT_TRUE(Registered(anImage)) << "not deleted at once";
	EXPECT_EQ(App().mSharedImageMap.size(), 2u);

	App().UpdateFrames();
	EXPECT_FALSE(Registered(anImage));
	EXPECT_FALSE(App().mCleanupSharedImages);
	ASSERT_EQ(App().mSharedImageMap.size(), 1u);
	EXPECT_EQ(App().mSharedImageMap.begin()->first.first, "!KEPT");

	// Asked for again, the name gets a new entry.
	bool isNew = false;
	// The old entry is gone, so this request creates one and reports it as new.
	Vorla::SharedImageRef anAgain = App().GetSharedImage("!X", "", &isNew);
	EXPECT_TRUE(isNew);
}

TEST_F(VorlaAppBaseImagesTest, FilesLoadOnceAndAFailedLoadIsNotRetried)
{
	WriteTestTGA(mTemp.File("img/a.tga"), 2, 1, { 0xFF102030, 0x80405060 });
	bool isNew = false;
	// The path has no extension, and the loader still finds a.tga.
	Vorla::SharedImageRef aRef = App().GetSharedImage("img/a", "", &isNew);
	EXPECT_TRUE(isNew);
	Vorla::GLImage* anImage = aRef;
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(anImage->mFilePath, "img/a");
	EXPECT_EQ(Bits(anImage), (Pixels { 0xFF102030, 0x80405060 }));
	// The spelling differs only in case, so the loaded image is handed out again.
	EXPECT_EQ(static_cast<Vorla::GLImage*>(App().GetSharedImage("IMG/A")), anImage);

	// The folder exists, so only the entry stops the late file from being loaded.
	Vorla::SharedImageRef aMissing = App().GetSharedImage("img/late.tga", "", &isNew);
	EXPECT_TRUE(isNew);
	// The failed load still makes an entry, and that entry holds a null image.
	EXPECT_EQ(static_cast<Vorla::GLImage*>(aMissing), nullptr);
	WriteTestTGA(mTemp.File("img/late.tga"), 1, 1, { 0xFFFFFFFF });
	// GetImage goes past the shared map and returns an image of the caller's own, hence the
	// unique_ptr. It proves the file is readable by now, so the null below can come only from the
	// remembered entry.
	std::unique_ptr<Vorla::GLImage> aDirect(App().GetImage("img/late.tga"));
	ASSERT_NE(aDirect, nullptr) << "the file can be loaded now";
	Vorla::SharedImageRef anAgain = App().GetSharedImage("img/late.tga", "", &isNew);
	EXPECT_FALSE(isNew);
	EXPECT_EQ(static_cast<Vorla::GLImage*>(anAgain), nullptr);
	// The entries are img/a and img/late.tga; the direct load added none.
	EXPECT_EQ(App().mSharedImageMap.size(), 2u);
}

TEST_F(VorlaAppBaseImagesTest, SetSharedImageTakesTheImageOnlyForANewEntry)
{
	// Held by a raw pointer because the new map entry takes the image over.
	auto anOwned = new Vorla::GLImage(App().mGLInterface);
	bool isNew = false;
	Vorla::SharedImageRef aRef = App().SetSharedImage("made", "", anOwned, &isNew);
	EXPECT_TRUE(isNew);
	EXPECT_EQ(static_cast<Vorla::GLImage*>(aRef), anOwned);

	// The name is already taken, so this image is not accepted and stays the caller's; the
	// unique_ptr deletes it.
	std::unique_ptr<Vorla::GLImage> aSpare(new Vorla::GLImage(App().mGLInterface));
	Vorla::SharedImageRef aSecond = App().SetSharedImage("MADE", "", aSpare.get(), &isNew);
	EXPECT_FALSE(isNew);
	EXPECT_EQ(static_cast<Vorla::GLImage*>(aSecond), anOwned);
}

TEST_F(VorlaAppBaseImagesTest, GetImageOfAMissingFileIsNull)
{
	// A missing file and an empty path both give null.
	EXPECT_EQ(App().GetImage("img/none"), nullptr);
	EXPECT_EQ(App().GetImage(""), nullptr);
}

// ---- Utilities ----

TEST_F(VorlaAppBaseImagesTest, ColorizeFollowsBothRoundingRules)
{
	struct Case
	{
		Vorla::Color mColor;
		uint32_t mPixel;
		uint32_t mExpected;
	};
	// In the second case alpha is (255 * 64) >> 8 = 63, red (128 * 128) >> 8 = 64, green 0 and
	// blue (64 * 255) >> 8 = 63, together 0x3F40003F. In the third, red is 200 * 510 / 255 = 400
	// and is held at 255, while green stays 100 * 255 / 255 = 100. A single component above 255
	// switches all four channels to the division, which is why alpha stays 255 there.
	const Case kCases[] = {
		// Within 0..255: (x * c) >> 8, so white darkens 255 to 254.
		{ Vorla::Color(255, 255, 255, 255), 0xFFFFFFFF, 0xFEFEFEFE },
		{ Vorla::Color(128, 0, 255, 64), 0xFF80FF40, 0x3F40003F },
		// A component above 255: (x * c) / 255, saturating past 65279.
		{ Vorla::Color(510, 255, 255, 255), 0xFFC86400, 0xFFFF6400 },
		{ Vorla::Color(510, 255, 255, 255), 0xFF640000, 0xFFC80000 },
		{ Vorla::Color(510, 510, 255, 255), 0xFFC86400, 0xFFFFC800 },
		// A negative component gives 0 and leaves the other channels alone.
		{ Vorla::Color(-5, 255, 255, 255), 0xFF808080, 0xFE007F7F },
	};
	for (const Case& aCase : kCases)
	{
		auto anImage = Make(1, 1, { aCase.mPixel });
		// Taken before the call, so the check below shows that the image was marked as changed.
		const int aChanges = anImage->mBitsChangedCount;
		App().ColorizeImage(anImage.get(), aCase.mColor);
		EXPECT_EQ(Bits(anImage.get())[0], aCase.mExpected) << std::hex << aCase.mPixel;
		EXPECT_GT(anImage->mBitsChangedCount, aChanges);

		// A fresh source is needed because ColorizeImage has already altered the first image. The
		// copying variant must give the same pixel.
		auto aSource = Make(1, 1, { aCase.mPixel });
		std::unique_ptr<Vorla::GLImage> aCopy(App().CreateColorizedImage(aSource.get(), aCase.mColor));
		ASSERT_NE(aCopy, nullptr);
		EXPECT_EQ(Bits(aCopy.get())[0], aCase.mExpected);
		EXPECT_EQ(Bits(aSource.get())[0], aCase.mPixel) << "the source stays";
	}
	App().ColorizeImage(nullptr, Vorla::Color::White);
	// A plain Image is not a MemoryImage and has no pixels to work on: colorizing does nothing,
	// and creating a copy returns null.
	Vorla::Image aPlain;
	App().ColorizeImage(&aPlain, Vorla::Color::White);
	EXPECT_EQ(App().CreateColorizedImage(&aPlain, Vorla::Color::White), nullptr);
	EXPECT_EQ(App().CreateColorizedImage(nullptr, Vorla::Color::White), nullptr);
}

TEST_F(VorlaAppBaseImagesTest, ColorizingAPalettizedImageKeepsItPalettized)
{
	// The indices 1, 0 pick white and then black. The colour (255, 0, 255, 255) turns white into
	// 0xFEFE00FE and opaque black into 0xFE000000.
	auto aSource = MakePalettized(2, 1, { 1, 0 }, { 0xFF000000, 0xFFFFFFFF });
	std::unique_ptr<Vorla::GLImage> aCopy(App().CreateColorizedImage(aSource.get(), Vorla::Color(255, 0, 255, 255)));
	ASSERT_NE(aCopy, nullptr);
	ASSERT_NE(aCopy->mColorTable, nullptr);
	EXPECT_EQ(aCopy->mBits, nullptr);
	EXPECT_EQ(aCopy->mWidth, 2);
	// The indices come across unchanged; only the palette is recoloured.
	EXPECT_EQ(aCopy->mColorIndices[0], 1);
	EXPECT_EQ(aCopy->mColorIndices[1], 0);
	EXPECT_EQ(aCopy->mColorTable[1], 0xFEFE00FEu);
	EXPECT_EQ(aCopy->mColorTable[0], 0xFE000000u);
	EXPECT_EQ(aSource->mColorTable[1], 0xFFFFFFFFu);

	// Working in place follows the same rule: the table changes and no 32-bit pixels are made.
	App().ColorizeImage(aSource.get(), Vorla::Color(255, 0, 255, 255));
	EXPECT_EQ(aSource->mBits, nullptr);
	EXPECT_EQ(aSource->mColorTable[1], 0xFEFE00FEu);
}

TEST_F(VorlaAppBaseImagesTest, CopyImageTakesTheRectangleInMemory)
{
	// 3 x 2 palettized: index = pixel number.
	auto aSource = MakePalettized(3, 2, { 0, 1, 2, 3, 4, 5 },
		{ 0xFF000000, 0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005 });
	// Set to 3 so that the check below can tell a copied attribute from one adapted to the
	// narrower copy.
	aSource->mNumCols = 3;
	// The rectangle starts at column 1 and is 2 x 2, so it takes pixels 1 and 2 of the first row
	// and 4 and 5 of the second.
	std::unique_ptr<Vorla::GLImage> aCopy(App().CopyImage(aSource.get(), Vorla::TRect<int>(1, 0, 2, 2)));
	ASSERT_NE(aCopy, nullptr);
	EXPECT_EQ(aCopy->mWidth, 2);
	EXPECT_EQ(aCopy->mHeight, 2);
	EXPECT_EQ(Bits(aCopy.get()), (Pixels { 0xFF000001, 0xFF000002, 0xFF000004, 0xFF000005 }));
	EXPECT_EQ(aCopy->mNumCols, 3) << "attributes copied";
	EXPECT_NE(aSource->mColorTable, nullptr) << "the source stays palettized";
	EXPECT_EQ(aSource->mBits, nullptr);

	// Outside the source the copy holds 0.
	std::unique_ptr<Vorla::GLImage> anEdge(App().CopyImage(aSource.get(), Vorla::TRect<int>(2, 1, 2, 2)));
	// Of the 2 x 2 area at column 2, row 1, only its top left pixel lies inside the 3 x 2 source;
	// the other three are filled with 0.
	EXPECT_EQ(Bits(anEdge.get()), (Pixels { 0xFF000005, 0, 0, 0 }));

	auto aPlain = Make(2, 1, { 7, 8 });
	// Without a rectangle the whole image is copied.
	std::unique_ptr<Vorla::GLImage> aWhole(App().CopyImage(aPlain.get()));
	EXPECT_EQ(Bits(aWhole.get()), (Pixels { 7, 8 }));
	EXPECT_EQ(App().CopyImage(nullptr), nullptr);
}

TEST_F(VorlaAppBaseImagesTest, MirrorAndFlipReverseRowsAndRowOrder)
{
	auto anImage = Make(3, 2, { 1, 2, 3, 4, 5, 6 });
	// Mirroring reverses each row by itself, so 1 2 3 becomes 3 2 1 and the rows keep their
	// places.
	App().MirrorImage(anImage.get());
	EXPECT_EQ(Bits(anImage.get()), (Pixels { 3, 2, 1, 6, 5, 4 }));
	// Works on the mirrored pixels: the rows 3 2 1 and 6 5 4 change places without being reversed
	// again.
	App().FlipImage(anImage.get());
	EXPECT_EQ(Bits(anImage.get()), (Pixels { 6, 5, 4, 3, 2, 1 }));

	// An odd height leaves the middle row where it is.
	auto aTall = Make(1, 3, { 1, 2, 3 });
	App().FlipImage(aTall.get());
	EXPECT_EQ(Bits(aTall.get()), (Pixels { 3, 2, 1 }));

	auto aPalettized = MakePalettized(3, 1, { 0, 1, 2 }, { 10, 11, 12 });
	App().MirrorImage(aPalettized.get());
	// Checked before Bits is called, so that it reports on the mirroring alone: a palettized image
	// is mirrored without being converted.
	ASSERT_EQ(aPalettized->mBits, nullptr);
	EXPECT_EQ(Bits(aPalettized.get()), (Pixels { 12, 11, 10 }));

	// A null image is accepted and ignored by both calls.
	App().MirrorImage(nullptr);
	App().FlipImage(nullptr);
}

TEST_F(VorlaAppBaseImagesTest, CrossfadeBlendsTheAreasAndRefusesAreasOutsideTheImages)
{
	auto anA = Make(2, 1, { 0xFF000000, 0x10203040 });
	auto aB = Make(3, 1, { 0xFFFFFFFF, 0x00FF0000, 0x00000000 });
	using Rect = Vorla::TRect<int>;

	// Factor 0.0 gives the first image's area exactly and 1.0 the second's. The second area starts
	// at column 1, which leaves out the white pixel of b.
	std::unique_ptr<Vorla::GLImage> aFirst(App().CreateCrossfadeImage(anA.get(), Rect(0, 0, 2, 1), aB.get(),
		Rect(1, 0, 2, 1), 0.0));
	ASSERT_NE(aFirst, nullptr);
	EXPECT_EQ(Bits(aFirst.get()), (Pixels { 0xFF000000, 0x10203040 }));

	std::unique_ptr<Vorla::GLImage> aSecond(App().CreateCrossfadeImage(anA.get(), Rect(0, 0, 2, 1), aB.get(),
		Rect(1, 0, 2, 1), 1.0));
	ASSERT_NE(aSecond, nullptr);
	EXPECT_EQ(Bits(aSecond.get()), (Pixels { 0x00FF0000, 0x00000000 }));

	std::unique_ptr<Vorla::GLImage> aHalf(App().CreateCrossfadeImage(anA.get(), Rect(1, 0, 1, 1), aB.get(),
		Rect(0, 0, 1, 1), 0.5));
	ASSERT_NE(aHalf, nullptr);
	// Each channel is the mean, rounded down: alpha (16 + 255) / 2 = 135, red (32 + 255) / 2 =
	// 143, green (48 + 255) / 2 = 151 and blue (64 + 255) / 2 = 159.
	EXPECT_EQ(Bits(aHalf.get()), (Pixels { 0x878F979F }));

	struct Refused
	{
		Rect mA;
		Rect mB;
	};
	// Image a is 2 x 1 and b is 3 x 1, and the size of rectA applies to both. In the first case
	// that width of 2 from column 2 ends at 4, past b's 3. The others leave an image to the right,
	// to the left, below and above.
	const Refused kRefused[] = {
		{ Rect(0, 0, 2, 1), Rect(2, 0, 1, 1) }, // rectB fits, but rectA's size from its corner leaves b
		{ Rect(1, 0, 2, 1), Rect(0, 0, 2, 1) },
		{ Rect(-1, 0, 1, 1), Rect(0, 0, 1, 1) },
		{ Rect(0, 0, 1, 2), Rect(0, 0, 1, 2) },
		{ Rect(0, 0, 1, 1), Rect(0, -1, 1, 1) },
	};
	for (const Refused& aCase : kRefused)
		EXPECT_EQ(App().CreateCrossfadeImage(anA.get(), aCase.mA, aB.get(), aCase.mB, 0.5), nullptr)
			<< aCase.mA.mX << "," << aCase.mB.mX;
	// An image without pixels in memory and a null image are refused in the same way, with a null
	// result.
	Vorla::Image aPlain;
	EXPECT_EQ(App().CreateCrossfadeImage(&aPlain, Rect(), aB.get(), Rect(), 0.5), nullptr);
	EXPECT_EQ(App().CreateCrossfadeImage(anA.get(), Rect(), nullptr, Rect(), 0.5), nullptr);
}

TEST_F(VorlaAppBaseImagesTest, RGBToHSLPacksHueSaturationLightness)
{
	struct Case
	{
		int r, g, b;
		uint32_t mExpected;
	};
	// Bytes from the top are alpha, lightness, saturation and hue. Hue runs over 256 steps, so
	// yellow is 256 / 6 = 42 (0x2A), green 85 (0x55) and blue 170 (0xAA). Red has lightness (255 +
	// 0) / 2 = 127 (0x7F), and greys have saturation and hue 0.
	const Case kCases[] = {
		{ 255, 0, 0, 0xFF7FFF00 },
		{ 255, 255, 0, 0xFF7FFF2A },
		{ 0, 255, 0, 0xFF7FFF55 },
		{ 0, 0, 255, 0xFF7FFFAA },
		{ 0, 0, 0, 0xFF000000 },
		{ 128, 128, 128, 0xFF800000 },
		{ 255, 255, 255, 0xFFFF0000 },
		{ 200, 100, 100, 0xFF967800 },
	};
	for (const Case& aCase : kCases)
		EXPECT_EQ(App().RGBToHSL(aCase.r, aCase.g, aCase.b), aCase.mExpected)
			<< aCase.r << "," << aCase.g << "," << aCase.b;

	// The array form carries each pixel's own alpha over, here 0x12 and 0x00, where the
	// single-colour form always puts 0xFF.
	const uint32_t kIn[2] = { 0x12FF0000, 0x00FFFF00 };
	uint32_t anOut[2] = {};
	App().RGBToHSL(kIn, anOut, 2);
	EXPECT_EQ(anOut[0], 0x127FFF00u);
	EXPECT_EQ(anOut[1], 0x007FFF2Au);
}

// One hue step is 6/256 of a sector, so a channel may come back up to 6 off.
TEST_F(VorlaAppBaseImagesTest, HSLToRGBComesBackNearTheColour)
{
	const uint32_t kColors[] = { 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF808080, 0xFFC86464,
		0xFF204060, 0xFFFFFFFF, 0xFF000000 };
	for (uint32_t aColor : kColors)
	{
		uint32_t anHSL = 0;
		uint32_t aBack = 0;
		App().RGBToHSL(&aColor, &anHSL, 1);
		App().HSLToRGB(&anHSL, &aBack, 1);
		// Alpha takes no part in the conversion and must come back exactly, unlike the colour
		// channels below.
		EXPECT_EQ(aBack >> 24, 0xFFu);
		// The shifts 0, 8 and 16 visit blue, green and red; the loop stops before alpha.
		for (int aShift = 0; aShift < 24; aShift += 8)
			EXPECT_NEAR(int((aBack >> aShift) & 0xFF), int((aColor >> aShift) & 0xFF), 6)
				<< std::hex << aColor << " came back as " << aBack;
	}
}

TEST_F(VorlaAppBaseImagesTest, RotatingTheHueKeepsAlphaAndLightness)
{
	// A third of the hue circle turns red into green and green into blue.
	auto anImage = Make(2, 1, { 0x80FF0000, 0xFF00FF00 });
	// 85 of 256 steps is a third of the circle: red moves from hue 0 to 85, which is green, and
	// green from 85 to 170, which is blue.
	App().RotateImageHue(anImage.get(), 85);
	const Pixels aResult = Bits(anImage.get());
	EXPECT_EQ(aResult[0] >> 24, 0x80u);
	// The limits leave room for the rounding of the hue steps, so a full channel need not return
	// as exactly 255.
	EXPECT_GT((aResult[0] >> 8) & 0xFF, 240u);
	EXPECT_LT((aResult[0] >> 16) & 0xFF, 10u);
	EXPECT_GT(aResult[1] & 0xFF, 240u);
	EXPECT_LT((aResult[1] >> 8) & 0xFF, 10u);

	// A full turn, either way, changes nothing beyond rounding.
	auto aGrey = Make(1, 1, { 0xFF808080 });
	// The rotation is negative and a whole circle long, so it also shows that hues wrap. Grey has
	// no saturation, so the result can be compared exactly.
	App().RotateImageHue(aGrey.get(), -256);
	EXPECT_EQ(Bits(aGrey.get())[0], 0xFF808080u);
	App().RotateImageHue(nullptr, 5);
}

TEST_F(VorlaAppBaseImagesTest, PrecachingBuildsTheCaches)
{
	// One opaque and one fully transparent pixel give the caches both kinds to encode.
	auto anImage = Make(2, 1, { 0xFF000000, 0x00000000 });
	App().PrecacheAlpha(anImage.get());
	EXPECT_NE(anImage->mRLAlphaData, nullptr);
	App().PrecacheNative(anImage.get());
	EXPECT_NE(anImage->mNativeAlphaData, nullptr);
	App().PrecacheAdditive(anImage.get());
	EXPECT_NE(anImage->mRLAdditiveData, nullptr);

	// Without a renderer there is no display format: the native forms are not built.
	delete App().mGLInterface;
	// The pointer must be cleared after the delete: the application deletes its renderer itself
	// and would otherwise do so a second time.
	App().mGLInterface = nullptr;
	auto aLater = Make(1, 1, { 0xFF000000 });
	App().PrecacheNative(aLater.get());
	App().PrecacheAdditive(aLater.get());
	EXPECT_EQ(aLater->mNativeAlphaData, nullptr);
	EXPECT_EQ(aLater->mRLAdditiveData, nullptr);
	App().PrecacheAlpha(nullptr);
}

// ---- Files ----

std::string Contents(const Vorla::Buffer& theBuffer)
{
	// Built from pointer and length, because a zero byte in the data would end a plain C string
	// early.
	return std::string(reinterpret_cast<const char*>(theBuffer.GetDataPtr()), size_t(theBuffer.GetDataLen()));
}

// Counts only the direct entries of the folder, where a subfolder counts as one. The write tests
// use it to find leftover temporary files.
size_t EntryCount(const std::filesystem::path& theFolder)
{
	size_t aCount = 0;
	for ([[maybe_unused]] const auto& anEntry : std::filesystem::directory_iterator(theFolder))
		aCount++;
	return aCount;
}

TEST_F(VorlaAppBaseImagesTest, ReadsWholeFilesAndFailsOnMissingOnes)
{
	// The explicit length of 4 keeps the zero byte, which shows that a read does not stop there.
	mTemp.Write("data/a.txt", std::string("ab\0c", 4));
	Vorla::Buffer aBuffer;
	// Earlier contents show that a successful read replaces the buffer instead of appending to it.
	aBuffer.WriteLine("old");
	ASSERT_TRUE(App().ReadBufferFromFile("data/a.txt", &aBuffer));
	EXPECT_EQ(Contents(aBuffer), std::string("ab\0c", 4));

	EXPECT_FALSE(App().ReadBufferFromFile("data/none.txt", &aBuffer));
	EXPECT_EQ(Contents(aBuffer), std::string("ab\0c", 4)) << "kept on failure";
	EXPECT_FALSE(App().ReadBufferFromFile("data/a.txt", nullptr));

	mTemp.Write("data/empty.txt", "");
	// An empty file is a success and empties the buffer, unlike a missing file, which leaves it
	// alone.
	ASSERT_TRUE(App().ReadBufferFromFile("data/empty.txt", &aBuffer));
	EXPECT_EQ(aBuffer.GetDataLen(), 0);
}

TEST_F(VorlaAppBaseImagesTest, AShortReadFails)
{
	mTemp.Write("data/a.txt", "abcdef");
	ShortReadPak aShort;
	// aShort is local, so the global pointer has to be set back before the test ends. The checks
	// in between are EXPECTs, which do not return early.
	gPakInterface = &aShort;
	Vorla::Buffer aBuffer;
	EXPECT_FALSE(App().ReadBufferFromFile("data/a.txt", &aBuffer));
	EXPECT_EQ(aBuffer.GetDataLen(), 0);
	gPakInterface = &mPak;
}

TEST_F(VorlaAppBaseImagesTest, TextFilesBecomeUTF8)
{
	// "Aé" in UTF-16LE with its byte-order mark.
	mTemp.Write("t16.txt", std::string("\xFF\xFE" "A\0\xE9\0", 6));
	std::string aText;
	ASSERT_TRUE(App().ReadUTF8StringFromFile("t16.txt", &aText));
	// The character U+00E9 takes the two bytes C3 A9 in UTF-8, and the byte-order mark is not
	// carried into the text.
	EXPECT_EQ(aText, "A\xC3\xA9");

	// Without a byte-order mark the bytes are taken as they are.
	mTemp.Write("t8.txt", "plain");
	ASSERT_TRUE(App().ReadUTF8StringFromFile("t8.txt", &aText));
	EXPECT_EQ(aText, "plain");

	EXPECT_FALSE(App().ReadUTF8StringFromFile("none.txt", &aText));
	EXPECT_EQ(aText, "plain");
}

TEST_F(VorlaAppBaseImagesTest, FileExistsFindsDiskFilesAndPackageEntries)
{
	Vorla::PakWriter aWriter;
	// The entry is named with a backslash and a capital letter, while the lookups below use a
	// slash and other cases, so both differences have to be ignored.
	ASSERT_TRUE(aWriter.AddFile("pk\\Inside.dat", "packed"));
	ASSERT_TRUE(aWriter.Write(mTemp.File("main.pak")));
	ASSERT_TRUE(mPak.AddPakFile(mTemp.File("main.pak")));
	mTemp.Write("loose.dat", "x");

	EXPECT_TRUE(App().FileExists("pk/inside.dat"));
	EXPECT_TRUE(App().FileExists("loose.dat"));
	EXPECT_FALSE(App().FileExists("pk/other.dat"));
	EXPECT_FALSE(App().FileExists("../outside.dat"));

	Vorla::Buffer aBuffer;
	ASSERT_TRUE(App().ReadBufferFromFile("PK/INSIDE.DAT", &aBuffer));
	EXPECT_EQ(Contents(aBuffer), "packed");
}

TEST_F(VorlaAppBaseImagesTest, WritesMakeTheFolderAndReplaceTheFile)
{
	// Neither a nor a/b exists yet, so the write has to make both levels.
	const std::string aPath = mTemp.File("a/b/c.dat");
	ASSERT_TRUE(App().WriteBytesToFile(aPath, "first", 5));
	EXPECT_EQ(mTemp.Read("a/b/c.dat"), "first");

	Vorla::Buffer aBuffer;
	aBuffer.WriteLine("second");
	ASSERT_TRUE(App().WriteBufferToFile(aPath, &aBuffer));
	// WriteLine ended the text with a carriage return and line feed. The longer text also shows
	// that the old contents are gone.
	EXPECT_EQ(mTemp.Read("a/b/c.dat"), "second\r\n");
	EXPECT_EQ(EntryCount(mTemp.Path() / "a/b"), 1u) << "no temporary file left";

	// Null data is fine with length 0 and makes an empty file; with a positive length the call
	// fails.
	ASSERT_TRUE(App().WriteBytesToFile(mTemp.File("zero.dat"), nullptr, 0));
	EXPECT_EQ(mTemp.Read("zero.dat"), "");
	EXPECT_FALSE(App().WriteBytesToFile(mTemp.File("bad.dat"), nullptr, 3));
	EXPECT_FALSE(App().WriteBufferToFile(mTemp.File("bad.dat"), nullptr));

	EXPECT_TRUE(App().EraseFile(aPath));
	EXPECT_FALSE(std::filesystem::exists(aPath));
	// Erasing a file that is no longer there reports false.
	EXPECT_FALSE(App().EraseFile(aPath));
}

TEST_F(VorlaAppBaseImagesTest, AFailedWriteKeepsTheOldFile)
{
	// A folder in the target's place cannot be replaced.
	mTemp.Write("out/target/inside.txt", "keep");
	// The target is a folder with a file in it, so the new contents cannot take its place and the
	// call must report failure.
	EXPECT_FALSE(App().WriteBytesToFile(mTemp.File("out/target"), "new", 3));
	EXPECT_EQ(mTemp.Read("out/target/inside.txt"), "keep");
	// Only the target folder is left in out, so the failed write removed its temporary file.
	EXPECT_EQ(EntryCount(mTemp.Path() / "out"), 1u);
}

TEST_F(VorlaAppBaseImagesTest, AWriteIntoAReadOnlyFolderFails)
{
	mTemp.Write("ro/old.dat", "old");
	const std::filesystem::path aFolder = mTemp.Path() / "ro";
	ASSERT_EQ(::chmod(aFolder.c_str(), 0555), 0);
	{
		// The object limits the effect to this block, so the folder's permissions are applied
		// during the write and the block ends before they are restored.
		FilePermissionsApply aPermissions;
		// Asks for the effective user's rights. A user exempt from folder permissions could write
		// anyway, and the test would then prove nothing.
		ASSERT_NE(::faccessat(AT_FDCWD, aFolder.c_str(), W_OK, AT_EACCESS), 0)
			<< "the folder's permissions do not apply";
		EXPECT_FALSE(App().WriteBytesToFile(mTemp.File("ro/old.dat"), "new", 3));
	}
	::chmod(aFolder.c_str(), 0755);
	// Read only after the permissions are back at 0755. The old contents must be intact and no
	// temporary file may lie beside them.
	EXPECT_EQ(mTemp.Read("ro/old.dat"), "old");
	EXPECT_EQ(EntryCount(aFolder), 1u);
}


// ---- On a real renderer ----

// The application's renderer on a real offscreen context.
class VorlaAppBaseImagesGLTest : public AppTest
{
protected:
	void SetUp() override
	{
		// A fatal failure in SetUp skips the test body, so no test runs without a context. The
		// host's window must be in place before the renderer is made and initialised.
		ASSERT_TRUE(mGLHost.Ok()) << mGLHost.Error();
		App().mWindow = mGLHost.Window();
		App().mGLInterface = new Vorla::GLInterface(&App());
		ASSERT_TRUE(App().mGLInterface->Init(true));
	}

	// The application deletes its renderer while the context still exists.
	void TearDown() override { DestroyApp(); }

	// A member of this class is destroyed before those of AppTest, so without the DestroyApp in
	// TearDown the context could be gone before the renderer.
	HeadlessGL mGLHost;
};

TEST_F(VorlaAppBaseImagesGLTest, EightThreadsAskingForOneFileShareOneLoadedImage)
{
	constexpr int kThreads = 8;
	constexpr int kSide = 96;
	// Each round uses a new file name, since a name already in the map would be answered without
	// loading and there would be no race to test.
	constexpr int kRounds = 4;
	Pixels aPixels(size_t(kSide) * kSide);
	// The pixels are opaque and vary with their position, so an image that is only partly loaded
	// would fail the comparison below.
	for (size_t i = 0; i < aPixels.size(); i++)
		aPixels[i] = 0xFF000000 | uint32_t(i * 2654435761u >> 8);
	TestApp& anApp = App();

	for (int aRound = 0; aRound < kRounds; aRound++)
	{
		const std::string aPath = mTemp.File("img/big" + std::to_string(aRound) + ".tga");
		WriteTestTGA(aPath, kSide, kSide, aPixels);
		// The baseline for the check that a round leaves exactly one more registered image,
		// however many threads loaded the file.
		const size_t anImagesBefore = anApp.mMemoryImageSet.size();

		std::vector<Vorla::SharedImageRef> aRefs(kThreads);
		// Plain ints in separate slots let each thread write its own element without a lock.
		std::array<int, kThreads> aNew {};
		std::array<int, kThreads> aWidthSeen {};
		std::atomic<int> aReady { 0 };
		std::vector<std::thread> aThreads;
		for (int i = 0; i < kThreads; i++)
			aThreads.emplace_back([&, i] {
				// Threads count themselves in and wait for all eight, so that their requests
				// overlap as much as possible.
				aReady++;
				while (aReady.load() < kThreads)
					std::this_thread::yield();
				bool isNew = false;
				Vorla::SharedImageRef aRef = anApp.GetSharedImage(aPath, "", &isNew);
				Vorla::GLImage* anImage = aRef;
				// Read at once inside the thread, before the join, because only then would an
				// entry without its finished image show. A null image is recorded as -1.
				aWidthSeen[i] = anImage != nullptr ? anImage->mWidth : -1;
				aNew[i] = isNew ? 1 : 0;
				// The vector already has its full size, so storing a handle never moves the
				// others' elements.
				aRefs[i] = aRef;
			});
		// All threads must have ended before their slots are read, and by then their local handles
		// are gone too.
		for (std::thread& aThread : aThreads)
			aThread.join();

		Vorla::GLImage* anImage = aRefs[0];
		ASSERT_NE(anImage, nullptr);
		EXPECT_EQ(Bits(anImage), aPixels);
		for (int i = 0; i < kThreads; i++)
		{
			EXPECT_EQ(static_cast<Vorla::GLImage*>(aRefs[i]), anImage) << i;
			EXPECT_EQ(aWidthSeen[i], kSide) << "thread " << i << " was handed an entry before its image";
		}
		// Only the thread that made the entry may be told it is new; the other seven must get
		// false.
		EXPECT_EQ(std::count(aNew.begin(), aNew.end(), 1), 1);
		// One entry is added in each round. Entries of earlier rounds have no handles left but
		// remain, because UpdateFrames is not called here.
		EXPECT_EQ(anApp.mSharedImageMap.size(), size_t(aRound + 1));
		EXPECT_EQ(anApp.mMemoryImageSet.size(), anImagesBefore + 1) << "the losers' copies are deleted";
		// The eight handles in aRefs are the only ones left: the threads' own have ended, and the
		// raw pointer is not counted.
		EXPECT_EQ(aRefs[0].mSharedImage->mRefCount.load(), kThreads);
	}
}

} // namespace

} // namespace TarvonTest
