// Loading resource groups into an application without a renderer: the group cursor and its
// error state, images with their alpha images, alpha grids, sharing, flags and cel grids,
// sounds through a recording sound manager, and access, replacement and unloading by id.
#include "tests/support/AppTestKit.h"
#include "tests/framework/ResourceManagerTestKit.h"

#include "framework/Common.h"
#include "framework/GLImage.h"
#include "framework/ImageLib.h"
#include "framework/ResourceManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using Vorla::ResourceManager;
using Log = std::vector<std::string>;

// A sound manager that hands out ids in turn and writes every call to a log.
class RecordingSoundManager final : public Vorla::SoundManager
{
public:
	// Borrowed from the fixture, which compares the entries in exact call order. The log must
	// outlive this object, since every recorded call writes through the pointer.
	Log* mLog;
	// Moves on only after a successful load, so the first loaded sound gets 0 and the next gets 1.
	// A test sets it to -1 to play a manager with no id left.
	int64_t mNextId = 0;
	// When false, LoadSound still logs the attempt but reports failure and leaves mNextId where it
	// was.
	bool mLoadResult = true;

	explicit RecordingSoundManager(Log* theLog) : mLog(theLog) {}
	bool Initialized() override { return true; }
	// The entry is written before the result is decided, so a failed load shows up in the log too.
	// The id in the entry is the caller's; it matches the counter only because callers ask
	// GetFreeSoundId first.
	bool LoadSound(int64_t theId, const std::string& thePath) override
	{
		mLog->push_back("load " + std::to_string(theId) + " " + thePath);
		if (mLoadResult)
			mNextId++;
		return mLoadResult;
	}
	// This overload writes no entry, so a load that went through it would be missing from the log.
	int64_t LoadSound(const std::string&) override { return -1; }
	void ReleaseSound(int64_t theId) override { mLog->push_back("release " + std::to_string(theId)); }
	void SetVolume(double) override {}
	// The id is narrowed to int to fit %d. %g drops trailing zeros, so 0.5 is logged as "0.5" and
	// 0.0 as "0", the forms the expected logs use.
	bool SetBaseVolume(int64_t theId, double theVolume) override
	{
		mLog->push_back(Vorla::StrFormat("volume %d %g", static_cast<int>(theId), theVolume));
		return true;
	}
	bool SetBasePan(int64_t theId, int thePan) override
	{
		mLog->push_back(Vorla::StrFormat("pan %d %d", static_cast<int>(theId), thePan));
		return true;
	}
	Vorla::SoundInstance* GetSoundInstance(int64_t) override { return nullptr; }
	void ReleaseSounds() override {}
	void ReleaseChannels() override {}
	double GetMasterVolume() override { return 1.0; }
	void SetMasterVolume(double) override {}
	void Flush() override {}
	void StopAllSounds() override {}
	// Reports the id without reserving it: two calls in a row give the same id until a LoadSound
	// succeeds.
	int64_t GetFreeSoundId() override { return mNextId; }
	int GetNumSounds() override { return 0; }
};

// A memory image that notes its deletion.
class WatchedImage : public Vorla::MemoryImage
{
public:
	// Points at a flag of the test, which must outlive the image because the destructor writes to
	// it.
	bool* mDeleted;
	explicit WatchedImage(bool* theDeleted) : mDeleted(theDeleted) {}
	~WatchedImage() override { *mDeleted = true; }
};

// Gives each pixel a colour that tells its position: x goes to red, y to green and blue stays
// 0x40, so (2, 1) becomes 0xFF020140. The masks keep large coordinates from spilling into the next
// channel.
uint32_t Opaque(int x, int y)
{
	return 0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8 | 0x40;
}

class ResourceLoadTest : public ResourceAppTest
{
protected:
	// The application and this fixture share one pointer: the resource manager reaches the
	// recorder through App(), while tests change its next id or load result through mSound.
	void SetUp() override
	{
		ResourceAppTest::SetUp();
		mSound = new RecordingSoundManager(&mSoundLog);
		App().mSoundManager = mSound;
	}

	// Reads the record itself and so starts no load. Null means either that the id is not defined
	// or that its file image is not loaded; a replacement set by ReplaceImage also reads as null
	// here.
	Vorla::GLImage* Loaded(const std::string& theId)
	{
		ResourceManager::ImageRes* aRes = mManager->Image(theId);
		return aRes != nullptr ? static_cast<Vorla::GLImage*>(aRes->mImage) : nullptr;
	}

	// Takes the top byte of a row-major ARGB pixel. The coordinates are not checked, so callers
	// must stay inside the image.
	static uint32_t Alpha(Vorla::MemoryImage* theImage, int x, int y)
	{
		return theImage->GetBits()[y * theImage->GetWidth() + x] >> 24;
	}

	Log mSoundLog;
	RecordingSoundManager* mSound = nullptr;
};

// ---- Groups ----

TEST_F(ResourceLoadTest, AGroupLoadsOneResourcePerStepAndSkipsProgramAndLoadedOnes)
{
	WritePNG("a.png", 4, 2, Opaque);
	List("<Image path=\"a.png\"/>\n<Image path=\"!program\" id=\"P\"/>\n<Sound path=\"s\"/>\n");
	// Giving the sound an id beforehand makes it count as loaded, so the group pass must skip it
	// and the sound log stays empty.
	ASSERT_TRUE(mManager->ReplaceSound("s", 7));
	mManager->StartLoadResources("G");
	EXPECT_TRUE(mManager->LoadNextResource());
	ASSERT_NE(Loaded("a"), nullptr);
	EXPECT_EQ(Loaded("a")->GetWidth(), 4);
	// Only the program image and the replaced sound remain, and both are skipped. False with no
	// error means the end of the group, while false with an error means a failure.
	EXPECT_FALSE(mManager->LoadNextResource());
	EXPECT_FALSE(mManager->HadError());
	EXPECT_EQ(Loaded("P"), nullptr);
	EXPECT_EQ(mManager->GetSound("s"), 7);
	EXPECT_TRUE(mSoundLog.empty());
	// Stepping alone does not mark the group loaded; LoadResources does.
	EXPECT_FALSE(mManager->IsGroupLoaded("G"));
	EXPECT_TRUE(mManager->LoadResources("G"));
	// The group was loaded as "G" and is found as "g", because loaded names are compared without
	// case.
	EXPECT_TRUE(mManager->IsGroupLoaded("g"));
}

TEST_F(ResourceLoadTest, AnUndefinedGroupLoadsEmpty)
{
	mManager->StartLoadResources("Nowhere");
	EXPECT_FALSE(mManager->LoadNextResource());
	EXPECT_FALSE(mManager->HadError());
	EXPECT_TRUE(mManager->LoadResources("Nowhere"));
	EXPECT_TRUE(mManager->IsGroupLoaded("NOWHERE"));
	// The stepping, the load and the lookup under three spellings leave a single entry; asking
	// about a group does not add it.
	EXPECT_EQ(mManager->mLoadedGroups.size(), 1u);
}

TEST_F(ResourceLoadTest, AFailureMidGroupStopsLoadingUntilTheNextStart)
{
	WritePNG("a.png", 2, 2, Opaque);
	WritePNG("c.png", 2, 2, Opaque);
	List("<Image path=\"a.png\"/>\n<Image path=\"missing.png\"/>\n<Image path=\"c.png\"/>\n");
	mManager->StartLoadResources("G");
	EXPECT_TRUE(mManager->LoadNextResource());
	EXPECT_FALSE(mManager->LoadNextResource());
	EXPECT_TRUE(mManager->HadError());
	EXPECT_EQ(mManager->GetErrorText(), "Failed to load image: missing.png");
	// While the error stands, a step returns false without going on to c.png, though that file
	// exists.
	EXPECT_FALSE(mManager->LoadNextResource());
	EXPECT_FALSE(mManager->LoadNextResource());
	EXPECT_EQ(Loaded("c"), nullptr);
	// LoadResources begins the group again, meets missing.png once more and gives up before c.png,
	// so the group is not marked as loaded.
	EXPECT_FALSE(mManager->LoadResources("G"));
	EXPECT_FALSE(mManager->IsGroupLoaded("G"));
	EXPECT_EQ(Loaded("c"), nullptr);

	// A new start clears the error; the cursor begins again at the group's first record.
	mManager->StartLoadResources("G");
	EXPECT_FALSE(mManager->HadError());
	EXPECT_EQ(mManager->GetErrorText(), "");
	// a.png is already loaded and is passed over, so the very first step reaches missing.png and
	// fails.
	EXPECT_FALSE(mManager->LoadNextResource());
	EXPECT_TRUE(mManager->HadError());
}

TEST_F(ResourceLoadTest, UnloadingByGroupMatchesTheRecordsOwnGroupName)
{
	WritePNG("a.png", 2, 2, Opaque);
	WritePNG("b.png", 2, 2, Opaque);
	// "G" and "g" are one group for loading, yet each record remembers the spelling of its own
	// element. Loading follows the shared list, while counting and deleting by name compare the
	// record's spelling exactly.
	mTemp.Write("resources.xml", Manifest("<Resources id=\"G\">\n<Image path=\"a.png\"/>\n</Resources>\n"
										  "<Resources id=\"g\">\n<Image path=\"b.png\"/>\n<Sound path=\"s\"/>\n"
										  "</Resources>\n"));
	ASSERT_TRUE(mManager->ParseResourcesFile("resources.xml"));
	ASSERT_TRUE(mManager->LoadResources("G"));
	EXPECT_EQ(mManager->GetNumResources("g"), 2);
	EXPECT_EQ(mManager->GetNumImages("G"), 1);
	// An empty name counts the images of all groups.
	EXPECT_EQ(mManager->GetNumImages(""), 2);
	EXPECT_EQ(mManager->GetNumSounds("G"), 0);
	EXPECT_EQ(mManager->GetNumSounds("g"), 1);

	// Unloads a.png alone, since b.png and the sound were recorded under "g".
	mManager->DeleteResources("G");
	EXPECT_EQ(Loaded("a"), nullptr);
	EXPECT_NE(Loaded("b"), nullptr);
	// The sound was loaded with the shared list, but its record belongs to "g".
	EXPECT_EQ(mSoundLog, Log { "load 0 s" });
	EXPECT_EQ(mManager->GetSound("s"), 0);
	// The loaded mark ignores case, so deleting "G" clears it for "g" as well, even though b.png
	// and the sound are still in memory.
	EXPECT_FALSE(mManager->IsGroupLoaded("g"));
}

TEST_F(ResourceLoadTest, DeletingEverythingKeepsTheLoadedGroupNames)
{
	WritePNG("a.png", 2, 2, Opaque);
	List("<Image path=\"a.png\"/>\n<Sound path=\"s\"/>\n");
	ASSERT_TRUE(mManager->LoadResources("G"));
	std::vector<std::string> aTracked { "G", "Other" };
	// Empties the caller's list, but here neither unloads the image nor takes away the group's
	// loaded mark.
	mManager->ReleaseTrackedResources(aTracked);
	EXPECT_TRUE(aTracked.empty());
	EXPECT_TRUE(mManager->IsGroupLoaded("G"));
	EXPECT_NE(Loaded("a"), nullptr);

	// The empty name unloads the records of every group but leaves the marks. After this,
	// IsGroupLoaded says nothing about whether the images are in memory, and only another load
	// brings them back.
	mManager->DeleteResources("");
	EXPECT_EQ(Loaded("a"), nullptr);
	EXPECT_EQ(mManager->GetSound("s"), -1);
	EXPECT_EQ(mSoundLog.back(), "release 0");
	EXPECT_TRUE(mManager->IsGroupLoaded("G"));
	// The records stay defined and load again.
	EXPECT_TRUE(mManager->LoadResources("G"));
	EXPECT_NE(Loaded("a"), nullptr);
}

// ---- Images ----

TEST_F(ResourceLoadTest, AnAlphaImageOfTheSameSizeGivesTheAlpha)
{
	WritePNG("a.png", 3, 2, Opaque);
	// The blue channel carries x * 10 + y, so (2, 1) holds 21. Red and green are fixed at 0x12 and
	// 0x34, which would show up at once if the alpha were taken from them.
	WritePNG("mask.png", 3, 2, [](int x, int y) { return 0xFF000000u | 0x123400u | uint32_t(x * 10 + y); });
	WritePNG("small.png", 2, 2, Opaque);
	// b.png does not exist yet at this point; reading the list opens no image files.
	List("<Image path=\"a.png\" alphaimage=\"mask.png\"/>\n<Image path=\"b.png\" alphaimage=\"small.png\"/>\n");
	ASSERT_NE(mManager->LoadImageA("a").mSharedImage, nullptr);
	Vorla::GLImage* anImage = Loaded("a");
	ASSERT_NE(anImage, nullptr);
	for (int y = 0; y < 2; y++)
		for (int x = 0; x < 3; x++)
		{
			EXPECT_EQ(Alpha(anImage, x, y), uint32_t(x * 10 + y));
			// The alpha image may change only the alpha byte; the colour must still be that of
			// a.png.
			EXPECT_EQ(anImage->GetBits()[y * 3 + x] & 0xFFFFFF, Opaque(x, y) & 0xFFFFFF);
		}
	EXPECT_TRUE(anImage->mHasAlpha);

	// At 3x2 this image cannot take the 2x2 alpha image. The load fails as a whole and leaves no
	// image without its alpha in the record.
	WritePNG("b.png", 3, 2, Opaque);
	EXPECT_EQ(mManager->LoadImageA("b").mSharedImage, nullptr);
	EXPECT_EQ(mManager->GetErrorText(), "AlphaImage size mismatch between b.png and small.png");
	EXPECT_EQ(Loaded("b"), nullptr);
}

TEST_F(ResourceLoadTest, AMissingAlphaFileFailsWithItsPath)
{
	WritePNG("a.png", 2, 2, Opaque);
	// Both records name the same file. The variant gives B an image key of its own, so B cannot be
	// served from an image loaded for A.
	List("<Image path=\"a.png\" id=\"A\" alphaimage=\"noalpha.png\"/>\n"
		 "<Image path=\"a.png\" id=\"B\" variant=\"2\" alphagrid=\"nogrid.png\"/>\n");
	EXPECT_FALSE(mManager->LoadResources("G"));
	EXPECT_EQ(mManager->GetErrorText(), "Failed to load image: noalpha.png");
	EXPECT_EQ(Loaded("A"), nullptr);
	// Starting a group that does not exist loads nothing and serves only to clear the error, which
	// would otherwise hide the one expected from B.
	mManager->StartLoadResources("none");
	EXPECT_EQ(mManager->LoadImageA("B").mSharedImage, nullptr);
	EXPECT_EQ(mManager->GetErrorText(), "Failed to load image: nogrid.png");
}

// One grid test image, always 100 pixels high and split into two columns, with the size of the
// grid laid over it.
struct GridCase
{
	const char* mName;
	int mWidth;
	int mGridWidth;
	int mGridHeight;
};

TEST_F(ResourceLoadTest, AnAlphaGridIsAppliedToEveryCel)
{
	// A cel is the image width divided by two, rounded down: 200 and 201 both give cels of
	// 100x100. The 201 case leaves column 200 outside both cels, and the 100x50 grid does not fit
	// a cel.
	const GridCase kCases[] = {
		{ "exact", 200, 100, 100 },
		{ "one column over", 201, 100, 100 },
		{ "grid of another size", 200, 100, 50 },
	};
	int aCount = 0;
	for (const GridCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Each case needs a new name, because the manager lives through the whole loop and a
		// second record with the same id would be a parse error.
		const std::string aName = "img" + std::to_string(aCount++);
		WritePNG(aName + ".png", aCase.mWidth, 100, [](int, int) { return 0xFF336699u; });
		// The value differs along both axes, so a shifted or transposed grid is noticed. It wraps
		// past 255: (99, 99) gives 297, stored as 41.
		WritePNG(aName + "_grid.png", aCase.mGridWidth, aCase.mGridHeight,
			[](int x, int y) { return 0xFF000000u | uint32_t((x + 2 * y) & 0xFF); });
		List("<Image path=\"" + aName + ".png\" cols=\"2\" alphagrid=\"" + aName + "_grid.png\"/>\n");
		// The group gains one record per case. Starting over and stepping once passes the images
		// loaded earlier and loads the new one.
		mManager->StartLoadResources("G");
		const bool aLoaded = mManager->LoadNextResource();
		if (aCase.mGridHeight != 100)
		{
			EXPECT_FALSE(aLoaded);
			EXPECT_EQ(mManager->GetErrorText(),
				"GridAlphaImage size mismatch between " + aName + ".png and " + aName + "_grid.png");
			continue;
		}
		ASSERT_TRUE(aLoaded) << mManager->GetErrorText();
		Vorla::GLImage* anImage = Loaded(aName);
		ASSERT_NE(anImage, nullptr);
		// Both cels must show the same grid values, with x counted from the cel's own left edge.
		for (int aCel = 0; aCel < 2; aCel++)
			for (int y : { 0, 37, 99 })
				for (int x : { 0, 51, 99 })
					EXPECT_EQ(Alpha(anImage, aCel * 100 + x, y), uint32_t((x + 2 * y) & 0xFF));
		// Column 200 belongs to no cel and keeps the opaque alpha from the file.
		if (aCase.mWidth == 201)
		{
			for (int y : { 0, 50, 99 })
				EXPECT_EQ(Alpha(anImage, 200, y), 0xFFu);
		}
		EXPECT_EQ(anImage->mNumCols, 2);
	}
}

TEST_F(ResourceLoadTest, GridCountsBelowOneCountAsOne)
{
	WritePNG("a.png", 4, 4, Opaque);
	WritePNG("g.png", 4, 4, [](int, int) { return 0xFF000080u; });
	// With both counts taken as one, the cel is the whole 4x4 image and the grid fits it. A row
	// count of 0 could not be used to divide the height.
	List("<Image path=\"a.png\" rows=\"0\" cols=\"-3\" alphagrid=\"g.png\"/>\n");
	ASSERT_TRUE(mManager->LoadResources("G")) << mManager->GetErrorText();
	Vorla::GLImage* anImage = Loaded("a");
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(Alpha(anImage, 3, 3), 0x80u);
	EXPECT_EQ(anImage->mNumRows, 1);
	EXPECT_EQ(anImage->mNumCols, 1);
}

TEST_F(ResourceLoadTest, RecordsOfOnePathAndVariantShareOneImage)
{
	WritePNG("a.png", 2, 1, Opaque);
	WritePNG("m1.png", 2, 1, [](int, int) { return 0xFF000011u; });
	WritePNG("m2.png", 2, 1, [](int, int) { return 0xFF000022u; });
	// The first two paths differ only in case and name one image, so the alpha of whichever record
	// loads first stays: Second shows 0x11 from m1.png, not 0x22. The variant on Third gives it a
	// separate image with its own alpha.
	List("<Image path=\"a.png\" id=\"First\" alphaimage=\"m1.png\"/>\n"
		 "<Image path=\"A.PNG\" id=\"Second\" alphaimage=\"m2.png\"/>\n"
		 "<Image path=\"a.png\" id=\"Third\" variant=\"other\" alphaimage=\"m2.png\"/>\n");
	ASSERT_TRUE(mManager->LoadResources("G")) << mManager->GetErrorText();
	ASSERT_NE(Loaded("First"), nullptr);
	EXPECT_EQ(Loaded("First"), Loaded("Second"));
	EXPECT_EQ(Alpha(Loaded("Second"), 1, 0), 0x11u);
	ASSERT_NE(Loaded("Third"), nullptr);
	EXPECT_NE(Loaded("Third"), Loaded("First"));
	EXPECT_EQ(Alpha(Loaded("Third"), 1, 0), 0x22u);
}

TEST_F(ResourceLoadTest, FlagsCelsAndAnimationReachTheImage)
{
	WritePNG("a.png", 6, 4, Opaque);
	WritePNG("b.png", 2, 2, Opaque);
	// One translucent pixel in the left column is enough to set this image apart from the opaque
	// b.png.
	WritePNG("c.png", 2, 2, [](int x, int) { return x == 0 ? 0x80FFFFFFu : 0xFFFFFFFFu; });
	WritePNG("d.png", 2, 2, Opaque);
	// The flag attributes are empty on purpose: being present is what turns them on.
	List("<Image path=\"a.png\" a4r4g4b4=\"\" a8r8g8b8=\"\" minsubdivide=\"\" rows=\"2\" cols=\"3\" anim=\"loop\" "
		 "framedelay=\"4\"/>\n"
		 "<Image path=\"b.png\" a8r8g8b8=\"\" ddsurface=\"\"/>\n"
		 "<Image path=\"c.png\" ddsurface=\"\"/>\n"
		 "<Image path=\"d.png\" nobits=\"\"/>\n");
	ASSERT_TRUE(mManager->LoadResources("G")) << mManager->GetErrorText();
	Vorla::GLImage* anA = Loaded("a");
	ASSERT_NE(anA, nullptr);
	// The flags add up. With a8r8g8b8 alone, image b below gets 8, so the other two attributes
	// account for 4 and 1.
	EXPECT_EQ(anA->mTextureFlags, 4 | 8 | 1);
	EXPECT_EQ(anA->mNumRows, 2);
	EXPECT_EQ(anA->mNumCols, 3);
	ASSERT_NE(anA->mAnimInfo, nullptr);
	// The image holds its own copy of the animation data rather than pointing into the record.
	EXPECT_NE(anA->mAnimInfo, &mManager->Image("a")->mAnimInfo);
	EXPECT_EQ(anA->mAnimInfo->mAnimType, Vorla::ANIM_LOOP);
	// With two rows and three columns, the cel count comes from the columns. Three cels of 4 ticks
	// each give the total of 12.
	EXPECT_EQ(anA->mAnimInfo->mNumCels, 3);
	EXPECT_EQ(anA->mAnimInfo->mTotalAnimTime, 12);
	EXPECT_FALSE(anA->mPurgeBits);

	ASSERT_NE(Loaded("b"), nullptr);
	EXPECT_EQ(Loaded("b")->mTextureFlags, 8);
	EXPECT_EQ(Loaded("b")->mAnimInfo, nullptr);
	// An opaque "ddsurface" image drops its pixels once it has a texture; a translucent one not.
	EXPECT_TRUE(Loaded("b")->mPurgeBits);
	EXPECT_FALSE(Loaded("c")->mPurgeBits);
	EXPECT_TRUE(Loaded("d")->mPurgeBits);
	EXPECT_EQ(Loaded("d")->mTextureFlags, 0);
}

TEST_F(ResourceLoadTest, AnAlphaColourIsGivenToAnImageMadeOnlyOfItsCompanion)
{
	// There is no file named ghost, only the companion with the underscore. Its blue channel
	// becomes the alpha and the alpha colour supplies the rest, so 0x40 turns into 0x40FF0000.
	WritePNG("ghost_.png", 2, 1, [](int x, int) { return 0xFF000000u | uint32_t(x ? 0xFF : 0x40); });
	List("<Image path=\"ghost\" alphacolor=\"ff0000\"/>\n");
	ASSERT_TRUE(mManager->LoadResources("G")) << mManager->GetErrorText();
	Vorla::GLImage* anImage = Loaded("ghost");
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(anImage->GetBits()[0], 0x40FF0000u);
	EXPECT_EQ(anImage->GetBits()[1], 0xFFFF0000u);
	// The colour is a global that applies to the load in progress; it must be back to white
	// afterwards or the next such image would be tinted.
	EXPECT_EQ(ImageLib::gAlphaComposeColor, 0xFFFFFFu);
}

TEST_F(ResourceLoadTest, AReplacedImageIsHeldUntilTheFileLoadsOverIt)
{
	WritePNG("a.png", 3, 3, Opaque);
	List("<Image path=\"a.png\"/>\n");
	EXPECT_FALSE(mManager->ReplaceImage("nothing", nullptr));
	bool aDeleted = false;
	WatchedImage* aReplacement = new WatchedImage(&aDeleted);
	// The record takes over the replacement and deletes it later, so the test keeps no claim on
	// the pointer.
	ASSERT_TRUE(mManager->ReplaceImage("a", aReplacement));
	// Asked for a MemoryImage, the reference gives the replacement; asked for a GLImage, as Loaded
	// does, it gives null.
	EXPECT_EQ(static_cast<Vorla::MemoryImage*>(mManager->GetImageThrow("a")), aReplacement);
	EXPECT_EQ(Loaded("a"), nullptr);

	// An explicit load does not stop at the replacement: it reads a.png, deletes the held image
	// and stores the new one.
	Vorla::SharedImageRef aRef = mManager->LoadImageA("a");
	EXPECT_TRUE(aDeleted);
	ASSERT_NE(static_cast<Vorla::GLImage*>(aRef), nullptr);
	EXPECT_EQ(static_cast<Vorla::GLImage*>(aRef)->GetWidth(), 3);
	EXPECT_EQ(static_cast<Vorla::GLImage*>(aRef), Loaded("a"));
}

TEST_F(ResourceLoadTest, OnDemandLoadingLeavesTheCursorAlone)
{
	WritePNG("a.png", 2, 2, Opaque);
	WritePNG("b.png", 2, 2, Opaque);
	List("<Image path=\"a.png\"/>\n<Image path=\"b.png\"/>\n<Image path=\"!program\" id=\"p\"/>\n");
	mManager->StartLoadResources("G");
	EXPECT_NE(static_cast<Vorla::GLImage*>(mManager->LoadImageA("b")), nullptr);
	EXPECT_EQ(mManager->mCurResGroupItr, mManager->mCurResGroupList->begin());
	// A program image has no file to load and an undefined id has no record. Both give an empty
	// reference without raising an error, so the running group load can go on.
	EXPECT_EQ(mManager->LoadImageA("p").mSharedImage, nullptr);
	EXPECT_EQ(mManager->LoadImageA("undefined").mSharedImage, nullptr);
	EXPECT_FALSE(mManager->HadError());
	// b is loaded already, so one step finishes the group.
	EXPECT_TRUE(mManager->LoadNextResource());
	EXPECT_FALSE(mManager->LoadNextResource());
	EXPECT_FALSE(mManager->IsGroupLoaded("G"));
}

TEST_F(ResourceLoadTest, TheImageAttributesAreTheRecordsOwn)
{
	List("<Image path=\"a.png\" custom=\"x\"/>\n<Sound path=\"s\"/>\n");
	EXPECT_EQ(mManager->GetImageAttributes("a").at("custom"), "x");
	EXPECT_EQ(mManager->GetImageAttributes("a").at("path"), "a.png");
	EXPECT_TRUE(mManager->GetImageAttributes("s").empty());
	// Every miss refers to the same empty map, so the returned reference does not point at a
	// temporary.
	EXPECT_EQ(&mManager->GetImageAttributes("s"), &mManager->GetImageAttributes("none"));
}

// ---- Sounds ----

TEST_F(ResourceLoadTest, SoundVolumeAndPanGoOutOnlyWhenSet)
{
	// A volume of 0 counts as set, because an unset volume is -1; the muted sound must therefore
	// send its 0. The pan is sent only for the sound that names one.
	List("<Sound path=\"plain\"/>\n<Sound path=\"loud\" volume=\"0.5\"/>\n<Sound path=\"mute\" volume=\"0\"/>\n"
		 "<Sound path=\"left\" pan=\"-200\"/>\n");
	ASSERT_TRUE(mManager->LoadResources("G")) << mManager->GetErrorText();
	EXPECT_EQ(mSoundLog, (Log { "load 0 plain", "load 1 loud", "volume 1 0.5", "load 2 mute", "volume 2 0",
							  "load 3 left", "pan 3 -200" }));
	EXPECT_EQ(mManager->GetSound("loud"), 1);
	EXPECT_EQ(mManager->GetSoundThrow("left"), 3);
	EXPECT_EQ(mManager->GetSound("undefined"), -1);
}

TEST_F(ResourceLoadTest, SoundFailuresAreRecorded)
{
	List("<Sound path=\"a\"/>\n<Sound path=\"b\"/>\n");
	// A negative free id ends the load before LoadSound is called, hence the empty log.
	mSound->mNextId = -1;
	EXPECT_FALSE(mManager->LoadResources("G"));
	EXPECT_EQ(mManager->GetErrorText(), "Out of free sound ids");
	EXPECT_TRUE(mSoundLog.empty());

	mSound->mNextId = 0;
	mSound->mLoadResult = false;
	// The new error text shows that LoadResources clears the earlier failure before it begins.
	EXPECT_FALSE(mManager->LoadResources("G"));
	EXPECT_EQ(mManager->GetErrorText(), "Failed to load sound: a");
	EXPECT_EQ(mManager->GetSound("a"), -1);
	// The earlier failure is what a later lookup reports.
	try
	{
		mManager->GetSoundThrow("a");
		ADD_FAILURE() << "no exception";
	}
	catch (const Vorla::ResourceManagerException& anException)
	{
		EXPECT_EQ(anException.mText, "Failed to load sound: a");
	}
}

// ---- Access ----

TEST_F(ResourceLoadTest, TheThrowingLookupsNameTheMissingId)
{
	List("<Image path=\"!program\" id=\"P\"/>\n<Sound path=\"!program\" id=\"S\"/>\n"
		 "<Font path=\"!program\" id=\"F\"/>\n");
	// A lookup expected to throw, with the exact text that both the exception and the manager must
	// carry.
	struct Lookup
	{
		const char* mName;
		std::function<void()> mCall;
		std::string mText;
	};
	// The last entry has a record but no image, and is reported just like an id that was never
	// defined.
	const Lookup kLookups[] = {
		{ "image", [this] { mManager->GetImageThrow("IMAGE_X"); }, "Image resource not found: IMAGE_X" },
		{ "sound", [this] { mManager->GetSoundThrow("SOUND_X"); }, "Sound resource not found: SOUND_X" },
		{ "font", [this] { mManager->GetFontThrow("FONT_X"); }, "Font resource not found: FONT_X" },
		{ "program image", [this] { mManager->GetImageThrow("P"); }, "Image resource not found: P" },
	};
	for (const Lookup& aLookup : kLookups)
	{
		SCOPED_TRACE(aLookup.mName);
		// Clears the error of the previous entry; a standing error would be reported in place of
		// the text for this id.
		mManager->StartLoadResources("none");
		try
		{
			aLookup.mCall();
			ADD_FAILURE() << "no exception";
		}
		catch (const Vorla::ResourceManagerException& anException)
		{
			EXPECT_EQ(anException.mText, aLookup.mText);
		}
		EXPECT_EQ(mManager->GetErrorText(), aLookup.mText);
	}

	// From-program resources may be missing once that is allowed.
	mManager->StartLoadResources("none");
	// The permission covers only defined records marked as from the program. The undefined IMAGE_X
	// still throws at the end.
	mManager->SetAllowMissingProgramImages(true);
	EXPECT_EQ(mManager->GetImageThrow("P").mSharedImage, nullptr);
	EXPECT_EQ(mManager->GetSoundThrow("S"), -1);
	EXPECT_EQ(mManager->GetFontThrow("F"), nullptr);
	EXPECT_THROW(mManager->GetImageThrow("IMAGE_X"), Vorla::ResourceManagerException);
}

TEST_F(ResourceLoadTest, DeletingByIdUnloadsOneRecord)
{
	WritePNG("a.png", 2, 2, Opaque);
	List("<Image path=\"a.png\"/>\n<Sound path=\"s\"/>\n");
	ASSERT_TRUE(mManager->LoadResources("G"));
	mManager->DeleteImage("a");
	// Deleting an unknown id is accepted and does nothing.
	mManager->DeleteImage("undefined");
	EXPECT_EQ(mManager->GetImage("a").mSharedImage, nullptr);
	mManager->DeleteSound("s");
	EXPECT_EQ(mManager->GetSound("s"), -1);
	EXPECT_EQ(mSoundLog.back(), "release 0");
	// The record holds no sound after the deletion, so taking over id 9 releases nothing and the
	// log stays at its load and its release.
	EXPECT_TRUE(mManager->ReplaceSound("s", 9));
	EXPECT_EQ(mSoundLog.size(), 2u);
	// Id 9 now belongs to the record and is released when 4 takes its place.
	EXPECT_TRUE(mManager->ReplaceSound("s", 4));
	EXPECT_EQ(mSoundLog.back(), "release 9");
}

TEST_F(ResourceLoadTest, DestroyingTheManagerUnloadsEveryRecord)
{
	List("<Sound path=\"a\"/>\n<Sound path=\"b\"/>\n");
	ASSERT_TRUE(mManager->LoadResources("G"));
	// Drops the two load entries, so what follows comes from the destruction alone.
	mSoundLog.clear();
	delete mManager;
	// The application and the fixture both hold this pointer; both are cleared so that neither
	// uses the deleted manager during tear-down.
	App().mResourceManager = mManager = nullptr;
	EXPECT_EQ(mSoundLog, (Log { "release 0", "release 1" }));
}

} // namespace
} // namespace TarvonTest
