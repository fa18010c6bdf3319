// Loading the font records of a resource list from real descriptor files and PNG atlases: the
// descriptor form with its tags, copies of another font ("!ref:"), image fonts with a widths
// file, system fonts, and the failures of each.
#include "tests/framework/ResourceManagerTestKit.h"

#include "framework/ImageFont.h"
#include "framework/ResourceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using Log = std::vector<std::string>;

// Two glyphs, each 6 wide and 8 high, lie side by side: the first starts at x = 0 and the second
// at 6, which fills the 12 by 8 atlas that SetUp writes. With both widths set to 6, "AB" measures
// 12.
const char* const kDescriptor = R"(
CreateLayer Main;
LayerSetImage Main 'atlas.png';
Define Chars ('A' 'B');
CreateHorzSpanRectList Rects (0 0 0 8) (6 6);
LayerSetImageMap Main Chars Rects;
LayerSetCharWidths Main Chars (6 6);
LayerSetAscent Main 7;
)";

// An image font that logs its tag and prepare calls, and whose copies log to the same place.
class RecordingFont : public Vorla::ImageFont
{
public:
	// Not owned. The list must stay alive as long as tags are added to this font or a copy, or
	// either is prepared.
	Log* mLog;
	RecordingFont(Vorla::VorlaAppBase* theApp, const std::string& thePath, Log* theLog) :
		ImageFont(theApp, thePath), mLog(theLog)
	{
	}
	RecordingFont(const RecordingFont& theFont) : ImageFont(theFont), mLog(theFont.mLog) {}

	// Makes another RecordingFont, so that AddTag and Prepare calls on the copy reach the
	// overrides below.
	Vorla::_Font* Duplicate() override { return new RecordingFont(*this); }
	bool AddTag(const std::string& theTag) override
	{
		// Logs the tag as it was passed in, then forwards it so that the font still behaves as an
		// ordinary one.
		mLog->push_back("AddTag " + theTag);
		return ImageFont::AddTag(theTag);
	}
	void Prepare() override
	{
		mLog->push_back("Prepare");
		ImageFont::Prepare();
	}
};

// Gives each test an atlas and a working descriptor in "fonts". The descriptor names the image
// without a folder, so the two files lie side by side.
class ResourceFontTest : public ResourceAppTest
{
protected:
	void SetUp() override
	{
		ResourceAppTest::SetUp();
		WritePNG("fonts/atlas.png", 12, 8, [](int, int) { return 0xFFFFFFFFu; });
		mTemp.Write("fonts/F.txt", kDescriptor);
	}

	Vorla::ImageFont* ImageFontOf(const std::string& theId)
	{
		// The cast gives null both when no font is loaded under the id and when the font is of
		// another kind.
		return dynamic_cast<Vorla::ImageFont*>(mManager->GetFont(theId));
	}
};

TEST_F(ResourceFontTest, ADescriptorFontLoadsWithItsTags)
{
	// The first font has no id, so it takes its file name behind the prefix and becomes FONT_F.
	// The second gives its own and becomes FONT_PLAIN.
	List("<SetDefaults path=\"fonts\" idprefix=\"FONT_\"/>\n<Font path=\"F.txt\" tags=\",bold  ,italic,\"/>\n"
		 "<Font path=\"F.txt\" id=\"PLAIN\"/>\n");
	ASSERT_TRUE(mManager->LoadResources("G")) << mManager->GetErrorText();
	Vorla::ImageFont* aFont = ImageFontOf("FONT_F");
	ASSERT_NE(aFont, nullptr);
	EXPECT_TRUE(aFont->mFontData->mInitialized);
	// Spaces and empty parts are gone, and the font holds the tags in upper case.
	EXPECT_EQ(aFont->mTagVector, (std::vector<std::string> { "BOLD", "ITALIC" }));
	EXPECT_EQ(aFont->StringWidth("AB"), 12);
	EXPECT_EQ(mManager->GetFontThrow("FONT_F"), aFont);
	ASSERT_NE(ImageFontOf("FONT_PLAIN"), nullptr);
	// Both records use the same descriptor file, yet the tags of the first do not reach the
	// second.
	EXPECT_TRUE(ImageFontOf("FONT_PLAIN")->mTagVector.empty());
}

TEST_F(ResourceFontTest, TagsAreAddedInOrderAndPreparedOnce)
{
	struct TagCase
	{
		const char* mTags;
		Log mCalls;
	};
	// Commas, spaces, tabs and line ends all separate tags. The third case holds nothing but
	// separators: no tag comes out of it, yet Prepare still runs once.
	const TagCase kCases[] = {
		{ ",bold  ,italic,", { "AddTag bold", "AddTag italic", "Prepare" } },
		{ "\tshadow\r\n", { "AddTag shadow", "Prepare" } },
		{ ", ,", { "Prepare" } },
		{ "", {} },
	};
	Log aLog;
	// No font has this id, so there is nothing to replace.
	EXPECT_FALSE(mManager->ReplaceFont("x", nullptr));
	std::string aBody = "<Font path=\"!program\" id=\"Base\"/>\n";
	for (size_t i = 0; i < std::size(kCases); i++)
		aBody += "<Font path=\"!ref:Base\" id=\"Copy" + std::to_string(i) + "\" tags=\"" + kCases[i].mTags + "\"/>\n";
	List(aBody);
	// The base font must be in place before the copies load, because a "!ref:" record duplicates a
	// font that already exists.
	ASSERT_TRUE(mManager->ReplaceFont("Base", new RecordingFont(&App(), "fonts/F.txt", &aLog)));
	for (size_t i = 0; i < std::size(kCases); i++)
	{
		SCOPED_TRACE(kCases[i].mTags);
		aLog.clear();
		Vorla::_Font* aCopy = mManager->LoadFont("Copy" + std::to_string(i));
		ASSERT_NE(aCopy, nullptr) << mManager->GetErrorText();
		EXPECT_NE(aCopy, mManager->GetFont("Base"));
		EXPECT_EQ(aLog, kCases[i].mCalls);
	}
}

TEST_F(ResourceFontTest, AReferenceNeedsALoadedFont)
{
	List("<Font path=\"!ref:Later\" id=\"Early\"/>\n<Font path=\"fonts/F.txt\" id=\"Later\"/>\n"
		 "<Font path=\"!ref:Nothing\" id=\"Lost\"/>\n");
	mManager->StartLoadResources("G");
	// "Early" comes first in the list and names a font further down. Loading goes in list order
	// and does not fetch "Later" ahead of its turn.
	EXPECT_FALSE(mManager->LoadNextResource());
	EXPECT_EQ(mManager->GetErrorText(), "Ref font not found: Later");
	EXPECT_EQ(mManager->GetFont("Early"), nullptr);

	mManager->StartLoadResources("G");
	EXPECT_EQ(mManager->LoadFont("Lost"), nullptr);
	EXPECT_EQ(mManager->GetErrorText(), "Ref font not found: Nothing");

	// Once the font it names is loaded, the copy loads too.
	mManager->StartLoadResources("G");
	// Loading by id lets the test choose the order, here the named font before its copy.
	ASSERT_NE(mManager->LoadFont("Later"), nullptr) << mManager->GetErrorText();
	ASSERT_NE(mManager->LoadFont("Early"), nullptr);
	EXPECT_NE(mManager->GetFont("Early"), mManager->GetFont("Later"));
}

TEST_F(ResourceFontTest, ABrokenDescriptorFailsAndIsDeleted)
{
	// The first command is valid, so the failure comes when part of the descriptor has already
	// been read.
	mTemp.Write("fonts/Broken.txt", "CreateLayer Main;\nNoSuchCommand 1;\n");
	List("<Font path=\"fonts/Broken.txt\"/>\n<Font path=\"fonts/Missing.txt\"/>\n");
	EXPECT_FALSE(mManager->LoadResources("G"));
	// The group load stops at the first failure; otherwise the message would name Missing.txt.
	EXPECT_EQ(mManager->GetErrorText(), "Failed to load font: fonts/Broken.txt");
	EXPECT_EQ(mManager->GetFont("Broken"), nullptr);
	mManager->StartLoadResources("G");
	EXPECT_EQ(mManager->LoadFont("Missing"), nullptr);
	EXPECT_EQ(mManager->GetErrorText(), "Failed to load font: fonts/Missing.txt");
}

TEST_F(ResourceFontTest, AnImageFontTakesItsImageAndWidthsFile)
{
	mTemp.Write("fonts/widths.txt", "3 7\nA 6\nB 6\n");
	List("<Font path=\"fonts/widths.txt\" image=\"fonts/atlas.png\" id=\"Legacy\"/>\n"
		 "<Font path=\"fonts/widths.txt\" image=\"fonts/none.png\" id=\"NoImage\"/>\n");
	mManager->StartLoadResources("G");
	ASSERT_TRUE(mManager->LoadNextResource()) << mManager->GetErrorText();
	Vorla::ImageFont* aFont = ImageFontOf("Legacy");
	ASSERT_NE(aFont, nullptr);
	Vorla::ResourceManager::FontRes* aRes = mManager->Font("Legacy");
	ASSERT_NE(aRes->mFontImage, nullptr);
	EXPECT_EQ(aRes->mFontImage->GetWidth(), 12);
	// The 3 in the first line of the widths file is the width of the space: 6 + 6 + 3 = 15.
	EXPECT_EQ(aFont->StringWidth("AB "), 15);

	EXPECT_FALSE(mManager->LoadNextResource());
	EXPECT_EQ(mManager->GetErrorText(), "Failed to load image: fonts/none.png");
	// The failed record keeps no image, so nothing half loaded is left in it.
	EXPECT_EQ(mManager->Font("NoImage")->mFontImage, nullptr);

	// Deleting clears the font and its image but keeps the record, so aRes can still be read.
	mManager->DeleteFont("Legacy");
	EXPECT_EQ(aRes->mFont, nullptr);
	EXPECT_EQ(aRes->mFontImage, nullptr);
}

TEST_F(ResourceFontTest, ASystemFontLoadsWithoutMakingAFont)
{
	List("<Font path=\"!sys:Sans\" id=\"Sys\" size=\"10\"/>\n");
	EXPECT_TRUE(mManager->LoadResources("G"));
	EXPECT_FALSE(mManager->HadError());
	// A null font alone does not mean failure here; HadError tells the two apart. Only
	// GetFontThrow treats the missing font as an error.
	EXPECT_EQ(mManager->LoadFont("Sys"), nullptr);
	EXPECT_FALSE(mManager->HadError());
	EXPECT_THROW(mManager->GetFontThrow("Sys"), Vorla::ResourceManagerException);
	EXPECT_EQ(mManager->GetErrorText(), "Font resource not found: Sys");
}

TEST_F(ResourceFontTest, UnloadingDeletesTheFontAndItLoadsAgain)
{
	List("<Font path=\"fonts/F.txt\" id=\"F\"/>\n");
	ASSERT_TRUE(mManager->LoadResources("G"));
	ASSERT_NE(mManager->GetFont("F"), nullptr);
	mManager->DeleteResources("G");
	EXPECT_EQ(mManager->GetFont("F"), nullptr);
	EXPECT_FALSE(mManager->IsGroupLoaded("G"));
	// The record outlives the unloading, so the font can be loaded again by id without starting
	// the group.
	EXPECT_NE(mManager->LoadFont("F"), nullptr);
	EXPECT_EQ(mManager->LoadFont("undefined"), nullptr);
}

} // namespace
} // namespace TarvonTest
