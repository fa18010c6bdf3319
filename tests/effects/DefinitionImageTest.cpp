// Images and fonts named by definitions: a resource id first, then the file paths of the id's
// prefixes, registration under the name so the cache can store it, names that must not become
// paths, and the fatal boxes of a missing image or font.
#include "tests/effects/DefinitionTestKit.h"

#include "effects/Definition.h"
#include "effects/TarvCommon.h"
#include "framework/ImageLib.h"
#include "framework/MemoryImage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class DefinitionImageTest : public DefinitionAppTest
{
protected:
	// The colour of an image's first pixel, 0 for none.
	static uint32_t ColorOf(Vorla::Image* theImage)
	{
		Vorla::MemoryImage* anImage = dynamic_cast<Vorla::MemoryImage*>(theImage);
		return anImage != nullptr ? anImage->GetBits()[0] : 0;
	}
};

TEST_F(DefinitionImageTest, AResourceIdWinsOverEveryPath)
{
	WritePNG("images/Listed.png", 2, 2, 0xFF0000FF);
	WritePNG("reanim/X.png", 2, 2, 0xFF00FF00);
	List("<Image id=\"IMAGE_REANIM_X\" path=\"images/Listed\"/>\n");
	Vorla::Image* anImage = nullptr;
	ASSERT_TRUE(DefinitionLoadImage(&anImage, "IMAGE_REANIM_X"));
	EXPECT_EQ(ColorOf(anImage), 0xFF0000FFu);
	EXPECT_EQ(anImage, static_cast<Vorla::Image*>(mManager->GetImage("IMAGE_REANIM_X")));
	EXPECT_EQ(dynamic_cast<Vorla::MemoryImage*>(anImage)->mTextureFlags & TARV_IMAGE_FLAG_NEEDS_SANDING, 0u)
		<< "a resource's image is used unchanged";
}

TEST_F(DefinitionImageTest, ThePrefixPathsAreTriedInTheirOrder)
{
	// Each file alone is found; with all of them present the earlier wins.
	const char* const kFiles[] = { "REANIM_X.png", "particles/REANIM_X.png", "reanim/X.png", "images/X.png" };
	for (size_t i = std::size(kFiles); i-- > 0;)
	{
		SCOPED_TRACE(kFiles[i]);
		RestartApp();
		// NOTE: image loading remembers folders it found missing; this loop makes them.
		ImageLib::gMissingDirCache.clear();
		WritePNG(kFiles[i], 2, 2, 0xFF000000u + uint32_t(i + 1));
		Vorla::Image* anImage = nullptr;
		ASSERT_TRUE(DefinitionLoadImage(&anImage, "IMAGE_REANIM_X"));
		EXPECT_EQ(ColorOf(anImage), 0xFF000000u + uint32_t(i + 1));
		EXPECT_NE(dynamic_cast<Vorla::MemoryImage*>(anImage)->mTextureFlags & TARV_IMAGE_FLAG_NEEDS_SANDING, 0u);
		std::string aName;
		ASSERT_TRUE(TarvFindImagePath(anImage, &aName));
		EXPECT_EQ(aName, "IMAGE_REANIM_X");
		// Found again by the name it was registered under.
		Vorla::Image* anAgain = nullptr;
		ASSERT_TRUE(DefinitionLoadImage(&anAgain, "IMAGE_REANIM_X"));
		EXPECT_EQ(anAgain, anImage);
	}
}

TEST_F(DefinitionImageTest, NamesWithoutAPrefixOrLeavingTheFolderOpenNoFile)
{
	WritePNG("PARTICLE_FOO.png", 2, 2);
	WritePNG("x.png", 2, 2);
	WritePNG("reanim/a b.png", 2, 2);
	for (const char* aName : { "PARTICLE_FOO", "IMAGE_REANIM_../x", "IMAGE_../x", "IMAGE_REANIM_a b", "IMAGE_", "IMAGE_REANIM_" })
	{
		SCOPED_TRACE(aName);
		Vorla::Image* anImage = reinterpret_cast<Vorla::Image*>(1);
		EXPECT_FALSE(DefinitionLoadImage(&anImage, aName));
		EXPECT_EQ(anImage, nullptr);
	}
	EXPECT_TRUE(mManager->mImageMap.empty());
	Vorla::Image* anImage = reinterpret_cast<Vorla::Image*>(1);
	EXPECT_TRUE(DefinitionLoadImage(&anImage, ""));
	EXPECT_EQ(anImage, nullptr);
}

TEST_F(DefinitionImageTest, FontsAreResourceIds)
{
	WriteFont("fonts/F.txt");
	List("<Font path=\"fonts/F.txt\" id=\"FONT_F\"/>\n");
	Vorla::_Font* aFont = nullptr;
	ASSERT_TRUE(DefinitionLoadFont(&aFont, "FONT_F"));
	EXPECT_EQ(aFont, mManager->GetFont("FONT_F"));
	std::string aName;
	ASSERT_TRUE(TarvFindFontPath(aFont, &aName));
	EXPECT_EQ(aName, "FONT_F");
	EXPECT_FALSE(DefinitionLoadFont(&aFont, "FONT_G"));
	EXPECT_EQ(aFont, nullptr);
}

using DefinitionImageDeathTest = DefinitionImageTest;

TEST_F(DefinitionImageDeathTest, AMissingImageOrFontShowsItsBox)
{
	// NOTE: the application runs SDL's timer thread; a child forked while that thread holds a
	// lock (the sanitizer's allocator or thread registry) can wait for it for ever, so the child
	// starts the program afresh instead.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	mUI.mEchoToStderr = true;
	WriteRes("reanim/x.reanim", "<track><t><i>IMAGE_REANIM_NONE</i></t></track>");
	ReanimatorDefinition aReanim;
	EXPECT_EXIT(DefinitionLoadXML("reanim/x.reanim", &gReanimatorDefMap, &aReanim), testing::ExitedWithCode(1),
		"--Missing image--\nFailed to find image 'IMAGE_REANIM_NONE' in reanim/x.reanim");
	WriteRes("reanim/y.reanim", "<track><t><font></font></t></track>");
	EXPECT_EXIT(DefinitionLoadXML("reanim/y.reanim", &gReanimatorDefMap, &aReanim), testing::ExitedWithCode(1),
		"--Missing font--\nFailed to find font '' in reanim/y.reanim");
}

TEST_F(DefinitionImageDeathTest, ACachedImageThatNoLongerResolvesFailsTheReadThenTheCompile)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	mUI.mEchoToStderr = true;
	WritePNG("particles/PH_TRAIL.png", 2, 2);
	WriteRes("particles/IceTrail.trail", "<Image>IMAGE_PH_TRAIL</Image>");
	TrailDefinition aTrail;
	ASSERT_TRUE(DefinitionLoadXML("particles/IceTrail.trail", &gTrailDefMap, &aTrail));
	DefinitionFreeMap(&gTrailDefMap, &aTrail);

	RestartApp();
	std::filesystem::remove(mTemp.File("res/particles/PH_TRAIL.png"));
	EXPECT_FALSE(DefinitionReadCompiledFile("compiled/particles/IceTrail.trail.compiled", &gTrailDefMap, &aTrail));
	EXPECT_EQ(aTrail.Image, nullptr);
	EXPECT_EQ(aTrail.MaxPoints, 2);
	EXPECT_EXIT(DefinitionLoadXML("particles/IceTrail.trail", &gTrailDefMap, &aTrail), testing::ExitedWithCode(1),
		"Failed to find image 'IMAGE_PH_TRAIL' in particles/IceTrail.trail");
}

} // namespace
} // namespace TarvonTest
