// Reading resource lists: the manifest and groups, defaults, the common and per-kind attributes,
// redefinition in an override list, the first-error rule with its line and file suffix, and the
// debugging listing of a group.
#include "tests/framework/ResourceManagerTestKit.h"

#include "framework/ResourceManager.h"

#include <gtest/gtest.h>

#include <climits>

namespace TarvonTest
{
namespace
{

using Vorla::ResourceManager;

// One faulty list with the bare error text and the line it belongs to; the test adds the line and
// file suffix through Where.
struct ErrorCase
{
	const char* mName;
	std::string mList;
	std::string mError;
	// Counted from 1, and the line the reader has reached when the error is noticed, which for a
	// cut-off file is the one after the last line break.
	int mLine;
};

TEST_F(ResourceListTest, EachParseErrorHasItsTextLineAndFile)
{
	const std::string kGroup = "<Resources id=\"A\">\n";
	const ErrorCase kCases[] = {
		{ "lower-case root", "<?xml version=\"1.0\"?>\n<!-- list -->\n<resourcemanifest>\n</resourcemanifest>\n",
			"Expecting ResourceManifest tag", 3 },
		{ "group without id", "<ResourceManifest>\n<Resources>\n</Resources>\n</ResourceManifest>\n",
			"No id specified.", 2 },
		{ "group with empty id", "<ResourceManifest>\n<Resources id=\"\">\n", "No id specified.", 2 },
		{ "other section", "<ResourceManifest>\n<Stuff/>\n", "Invalid Section 'Stuff'", 2 },
		{ "other element in group", "<ResourceManifest>\n" + kGroup + "<Picture path=\"a\"/>\n",
			"Invalid Section 'Picture'", 3 },
		{ "text in manifest", "<ResourceManifest>\nhello<Resources id=\"A\">\n",
			"Element Not Expected 'hello'", 2 },
		{ "text in group", "<ResourceManifest>\n" + kGroup + "hello</Resources>\n",
			"Element Not Expected 'hello'", 3 },
		{ "text inside an image", "<ResourceManifest>\n" + kGroup + "<Image path=\"a.png\">x</Image>\n",
			"Unexpected element found.", 3 },
		{ "element inside an image", "<ResourceManifest>\n" + kGroup + "<Image path=\"a.png\"><Image path=\"b\"/>",
			"Unexpected element found.", 3 },
		{ "no path", "<ResourceManifest>\n" + kGroup + "<Image id=\"A\"/>\n", "No path specified.", 3 },
		{ "empty path", "<ResourceManifest>\n" + kGroup + "<Sound path=\"\"/>\n", "No path specified.", 3 },
		{ "same image id twice", "<ResourceManifest>\n" + kGroup + "<Image path=\"a.png\"/>\n<Image path=\"b/a.jpg\"/>\n",
			"Resource already defined.", 4 },
		{ "unknown animation", "<ResourceManifest>\n" + kGroup + "<Image path=\"a.png\" anim=\"x\"/>\n",
			"Invalid animation type.", 3 },
		{ "system font without size", "<ResourceManifest>\n" + kGroup + "<Font path=\"!sys:F\"/>\n",
			"SysFont needs point size", 3 },
		{ "system font of size 0", "<ResourceManifest>\n" + kGroup + "<Font path=\"!sys:F\" size=\"0\"/>\n",
			"SysFont needs point size", 3 },
		{ "cut off inside a group", "<ResourceManifest>\n" + kGroup + "<Image path=\"a.png\"/>\n",
			"Unexpected End of File", 4 },
		{ "cut off inside an image", "<ResourceManifest>\n" + kGroup + "<Image path=\"a.png\">", "Unexpected End of File", 3 },
		{ "reader failure", "<ResourceManifest>\n" + kGroup + "<Image path=\"a.png\"/>\n</Other>\n",
			"End 'Other' Doesn't Match Start 'Resources'", 4 },
		{ "empty file", "", "", 1 },
		{ "only comments", "<!-- a -->\n<!-- b -->\n", "", 3 },
	};
	for (const ErrorCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Each case needs its own manager, because the first error sticks and would mask all later
		// ones.
		TestResourceManager aManager(nullptr);
		EXPECT_FALSE(aManager.ParseResourcesFile(WriteList(aCase.mList)));
		EXPECT_TRUE(aManager.HadError());
		EXPECT_EQ(aManager.GetErrorText(), aCase.mError + Where(aCase.mLine));
	}
}

TEST_F(ResourceListTest, ADeclarationAndCommentsMayComeBeforeTheRoot)
{
	// Comments and processing instructions are skipped in all three places: before the root,
	// between groups and inside a group.
	EXPECT_TRUE(Parse("<?xml version=\"1.0\"?>\n<!-- the list -->\n" +
		Manifest("<!-- g -->\n<Resources id=\"Init\">\n<?pi x?>\n<Image path=\"a.png\"/>\n</Resources>\n")));
	EXPECT_FALSE(mManager.HadError());
	EXPECT_EQ(mManager.GetErrorText(), "");
	EXPECT_EQ(mManager.GroupIds("Init"), std::vector<std::string> { "a" });
}

TEST_F(ResourceListTest, AMissingFileIsReportedWithoutSuffix)
{
	// No line has been read when this error arises, so the message ends with the path as it was
	// passed in.
	const std::string aPath = mTemp.File("nothing/here.xml");
	EXPECT_FALSE(mManager.ParseResourcesFile(aPath));
	EXPECT_EQ(mManager.GetErrorText(), "Resource file not found: " + aPath);
}

TEST_F(ResourceListTest, DefaultsGiveIdPrefixAndFolder)
{
	// An id is the prefix plus either the given id or the file name without folder and extension,
	// with its case kept. An explicit empty id counts as given and leaves the bare prefix. The
	// second SetDefaults names no prefix, so IMAGE_ stays in force for the sound.
	ASSERT_TRUE(Parse(Manifest("<Resources id=\"Init\">\n"
							   "<SetDefaults path=\"images\" idprefix=\"IMAGE_\"/>\n"
							   "<Image path=\"Plant.png\"/>\n"
							   "<Image path=\"sub/Zombie.jpg\" id=\"Z\"/>\n"
							   "<Image path=\"x.png\" id=\"\"/>\n"
							   "<SetDefaults path=\"a/./b/../c/\"/>\n"
							   "<Sound path=\"Chomp\"/>\n"
							   "</Resources>\n")));
	ResourceManager::ImageRes* aPlant = mManager.Image("IMAGE_Plant");
	ASSERT_NE(aPlant, nullptr);
	EXPECT_EQ(aPlant->mPath, "images/Plant.png");
	EXPECT_EQ(aPlant->mGroup, "Init");
	EXPECT_EQ(aPlant->mType, ResourceManager::RESOURCE_IMAGE);
	ASSERT_NE(mManager.Image("IMAGE_Z"), nullptr);
	EXPECT_EQ(mManager.Image("IMAGE_Z")->mPath, "images/sub/Zombie.jpg");
	ASSERT_NE(mManager.Image("IMAGE_"), nullptr);
	ASSERT_NE(mManager.Sound("IMAGE_Chomp"), nullptr);
	// The folder is simplified when it is set: "a/./b/../c/" becomes "a/c".
	EXPECT_EQ(mManager.Sound("IMAGE_Chomp")->mPath, "a/c/Chomp");

	// The defaults carry over to the next file; an empty path clears the folder.
	ASSERT_TRUE(Parse(Manifest("<Resources id=\"More\">\n<Image path=\"m.png\"/>\n<SetDefaults path=\"\" idprefix=\"\"/>\n"
							   "<Image path=\"n.png\"/>\n</Resources>\n"),
		"more.xml"));
	// Read before the second file changes the defaults, so it takes both the prefix and the folder
	// left by the first file.
	ASSERT_NE(mManager.Image("IMAGE_m"), nullptr);
	EXPECT_EQ(mManager.Image("IMAGE_m")->mPath, "a/c/m.png");
	ASSERT_NE(mManager.Image("n"), nullptr);
	EXPECT_EQ(mManager.Image("n")->mPath, "n.png");
}

TEST_F(ResourceListTest, BangPathsAreKeptAndOnlyProgramIsMarked)
{
	// A path that begins with '!' is not a file path and gets no default folder, whatever follows
	// the mark.
	ASSERT_TRUE(Parse(Manifest("<Resources id=\"G\">\n<SetDefaults path=\"images\"/>\n"
							   "<Image path=\"!program\" id=\"P\"/>\n<Image path=\"!other\" id=\"O\"/>\n"
							   "<Font path=\"!sys:Face Name\" id=\"S\" size=\"12\" bold=\"\" underline=\"no\"/>\n"
							   "<Font path=\"!ref:S\" id=\"R\"/>\n"
							   "</Resources>\n")));
	ASSERT_NE(mManager.Image("P"), nullptr);
	EXPECT_EQ(mManager.Image("P")->mPath, "!program");
	EXPECT_TRUE(mManager.Image("P")->mFromProgram);
	EXPECT_EQ(mManager.Image("O")->mPath, "!other");
	// The mark alone is not enough; of these two paths, only "!program" makes the record a
	// from-program one.
	EXPECT_FALSE(mManager.Image("O")->mFromProgram);

	ResourceManager::FontRes* aSys = mManager.Font("S");
	ASSERT_NE(aSys, nullptr);
	EXPECT_TRUE(aSys->mSysFont);
	// The "!sys:" part is removed and the face name remains, spaces included, whereas a "!ref:"
	// path below keeps its prefix.
	EXPECT_EQ(aSys->mPath, "Face Name");
	EXPECT_EQ(aSys->mPointSize, 12);
	EXPECT_TRUE(aSys->mBold);
	// Written as underline="no" and still true: the attribute's presence counts, not its value.
	EXPECT_TRUE(aSys->mUnderline);
	EXPECT_FALSE(aSys->mItalic);
	EXPECT_FALSE(aSys->mShadow);
	ASSERT_NE(mManager.Font("R"), nullptr);
	EXPECT_EQ(mManager.Font("R")->mPath, "!ref:S");
	EXPECT_FALSE(mManager.Font("R")->mSysFont);
}

TEST_F(ResourceListTest, GroupNamesIgnoreCaseAndContinueAcrossFiles)
{
	ASSERT_TRUE(Parse(Manifest("<Resources id=\"Init\">\n<Image path=\"a.png\"/>\n</Resources>\n"
							   "<Resources id=\"INIT\">\n<Image path=\"b.png\"/>\n</Resources>\n")));
	ASSERT_TRUE(Parse(Manifest("<Resources id=\"init\">\n<Sound path=\"c\"/>\n</Resources>\n"), "second.xml"));
	EXPECT_EQ(mManager.mResGroupMap.size(), 1u);
	// The first spelling seen names the map entry, and later elements add to its list in reading
	// order, even from another file.
	EXPECT_EQ(mManager.mResGroupMap.begin()->first, "Init");
	EXPECT_EQ(mManager.GroupIds("Init"), (std::vector<std::string> { "a", "b", "c" }));
	// Each record keeps the spelling of its own group element.
	EXPECT_EQ(mManager.Image("b")->mGroup, "INIT");
	EXPECT_EQ(mManager.Sound("c")->mGroup, "init");
}

TEST_F(ResourceListTest, OneIdMayNameAnImageASoundAndAFont)
{
	// Ids must be unique only within one kind. All three records are called "x" and each takes its
	// own place in the group's list.
	ASSERT_TRUE(Parse(Manifest("<Resources id=\"G\">\n<Image path=\"x.png\"/>\n<Sound path=\"x\"/>\n"
							   "<Font path=\"x.txt\"/>\n</Resources>\n")));
	EXPECT_NE(mManager.Image("x"), nullptr);
	EXPECT_NE(mManager.Sound("x"), nullptr);
	EXPECT_NE(mManager.Font("x"), nullptr);
	EXPECT_EQ(mManager.GroupIds("G").size(), 3u);
}

TEST_F(ResourceListTest, AReparseRedefinesAnIdInItsFirstGroup)
{
	ASSERT_TRUE(Parse(Manifest("<Resources id=\"First\">\n<Image path=\"a.png\" rows=\"2\" variant=\"v\"/>\n"
							   "<Image path=\"b.png\"/>\n</Resources>\n")));
	// Kept to show that a redefinition changes the record in place, so pointers held from before
	// remain valid.
	ResourceManager::ImageRes* anOld = mManager.Image("a");
	// The explicit id makes this the same record as a.png although the file name lies in another
	// folder and has another extension.
	ASSERT_TRUE(Reparse(Manifest("<Resources id=\"Second\">\n<Image path=\"mod/a.jpg\" id=\"a\" cols=\"3\" nobits=\"\"/>\n"
								 "<Image path=\"c.png\"/>\n</Resources>\n")));
	EXPECT_FALSE(mManager.HadError());
	ASSERT_EQ(mManager.Image("a"), anOld);
	EXPECT_EQ(anOld->mPath, "mod/a.jpg");
	// The record does not move to the group in which it is redefined, and the lists below confirm
	// that "Second" holds only c.
	EXPECT_EQ(anOld->mGroup, "First");
	EXPECT_EQ(anOld->mAttributes.count("rows"), 0u);
	EXPECT_EQ(anOld->mAttributes.at("cols"), "3");
	// Attributes are read afresh, except those that are kept when absent.
	EXPECT_EQ(anOld->mRows, 1);
	EXPECT_EQ(anOld->mCols, 3);
	EXPECT_TRUE(anOld->mNoBits);
	EXPECT_EQ(anOld->mVariant, "v");
	EXPECT_EQ(mManager.GroupIds("First"), (std::vector<std::string> { "a", "b" }));
	EXPECT_EQ(mManager.GroupIds("Second"), std::vector<std::string> { "c" });

	// Outside a reparse the same id is an error again.
	EXPECT_FALSE(Parse(Manifest("<Resources id=\"Third\">\n<Image path=\"a.png\"/>\n</Resources>\n"), "third.xml"));
	EXPECT_EQ(mManager.GetErrorText(), "Resource already defined." + Where(3, "third.xml"));
}

TEST_F(ResourceListTest, OnlyTheFirstErrorIsKeptAndLaterParsesStillDefine)
{
	EXPECT_FALSE(Parse(Manifest("<Resources id=\"G\">\n<Image path=\"\"/>\n</Resources>\n<Bad/>\n")));
	const std::string aFirst = "No path specified." + Where(3);
	EXPECT_EQ(mManager.GetErrorText(), aFirst);
	// The parse stopped at the first error: a second one in the same file is not recorded.
	EXPECT_FALSE(Parse(Manifest("<Resources id=\"G\">\n<Image path=\"a.png\"/>\n</Resources>\n<Bad/>\n"), "two.xml"));
	EXPECT_EQ(mManager.GetErrorText(), aFirst);
	EXPECT_NE(mManager.Image("a"), nullptr);

	// This list has no fault. The parse returns false because the older error still stands, so the
	// result speaks for the manager's state and not for this file alone.
	EXPECT_FALSE(Parse(Manifest("<Resources id=\"H\">\n<Sound path=\"s\"/>\n</Resources>\n"), "valid.xml"));
	EXPECT_EQ(mManager.GetErrorText(), aFirst);
	EXPECT_NE(mManager.Sound("s"), nullptr);
}

TEST_F(ResourceListTest, ARecordBeforeAnErrorStaysDefined)
{
	// The record enters the maps before its animation type is checked, so b stays defined and
	// listed in spite of its error, while c lies beyond the point where reading stopped.
	EXPECT_FALSE(Parse(Manifest("<Resources id=\"G\">\n<Image path=\"a.png\"/>\n<Image path=\"b.png\" anim=\"sideways\"/>\n"
								"<Image path=\"c.png\"/>\n</Resources>\n")));
	EXPECT_NE(mManager.Image("a"), nullptr);
	EXPECT_NE(mManager.Image("b"), nullptr);
	EXPECT_EQ(mManager.Image("c"), nullptr);
	EXPECT_EQ(mManager.GroupIds("G"), (std::vector<std::string> { "a", "b" }));
}

TEST_F(ResourceListTest, ImageAttributesReachTheRecord)
{
	// Switches count by presence, so a4r4g4b4="0" turns the format on. Numbers are read leniently:
	// " 4x" gives 4.
	ASSERT_TRUE(Parse(Manifest("<Resources id=\"G\">\n<SetDefaults path=\"img\"/>\n"
							   "<Image path=\"plain.png\"/>\n"
							   "<Image path=\"all.png\" nopal=\"\" a4r4g4b4=\"0\" ddsurface=\"\" a8r8g8b8=\"\" minsubdivide=\"\" "
							   "noalpha=\"\" nobits3d=\"\" alphaimage=\"all_.png\" alphacolor=\"ff8000\" variant=\"red\" "
							   "alphagrid=\"grid.png\" rows=\"3\" cols=\" 4x\" custom=\"kept\"/>\n"
							   "<Image path=\"two.png\" nobits2d=\"\" alphacolor=\"zz\" rows=\"99999999999\" cols=\"-2\"/>\n"
							   "</Resources>\n")));
	ResourceManager::ImageRes* aPlain = mManager.Image("plain");
	ASSERT_NE(aPlain, nullptr);
	// These are the values of a record without options: palettizing and the search for an alpha
	// companion are on, and nopal and noalpha turn them off.
	EXPECT_TRUE(aPlain->mPalettize);
	EXPECT_TRUE(aPlain->mLookForAlpha);
	EXPECT_FALSE(aPlain->mA4R4G4B4 || aPlain->mA8R8G8B8 || aPlain->mDDSurface || aPlain->mNoBits ||
		aPlain->mMinSubdivide);
	EXPECT_EQ(aPlain->mAlphaColor, 0xFFFFFFu);
	EXPECT_EQ(aPlain->mRows, 1);
	EXPECT_EQ(aPlain->mCols, 1);
	EXPECT_EQ(aPlain->mAlphaImagePath, "");
	EXPECT_EQ(aPlain->mAnimInfo.mAnimType, Vorla::ANIM_NONE);

	ResourceManager::ImageRes* anAll = mManager.Image("all");
	ASSERT_NE(anAll, nullptr);
	EXPECT_FALSE(anAll->mPalettize);
	EXPECT_FALSE(anAll->mLookForAlpha);
	EXPECT_TRUE(anAll->mA4R4G4B4 && anAll->mA8R8G8B8 && anAll->mDDSurface && anAll->mMinSubdivide);
	// The application draws through the renderer, so "nobits3d" applies.
	EXPECT_TRUE(anAll->mNoBits);
	// The default folder is put before the alpha image and the alpha grid as well as before the
	// main path.
	EXPECT_EQ(anAll->mAlphaImagePath, "img/all_.png");
	EXPECT_EQ(anAll->mAlphaGridPath, "img/grid.png");
	EXPECT_EQ(anAll->mAlphaColor, 0xFF8000u);
	EXPECT_EQ(anAll->mVariant, "red");
	EXPECT_EQ(anAll->mRows, 3);
	EXPECT_EQ(anAll->mCols, 4);
	EXPECT_EQ(anAll->mAttributes.at("custom"), "kept");
	// All fifteen attributes are kept as text, the unknown "custom" and the path among them.
	EXPECT_EQ(anAll->mAttributes.size(), 15u);

	ResourceManager::ImageRes* aTwo = mManager.Image("two");
	ASSERT_NE(aTwo, nullptr);
	// "nobits2d" is the counterpart of "nobits3d" and has no effect while the application draws
	// through the renderer.
	EXPECT_FALSE(aTwo->mNoBits);
	// "zz" is not a hexadecimal number, so the white default stays.
	EXPECT_EQ(aTwo->mAlphaColor, 0xFFFFFFu);
	// A number too large for int stops at INT_MAX instead of wrapping.
	EXPECT_EQ(aTwo->mRows, INT_MAX);
	// The record keeps the negative count as written; it is the loading of the image that treats
	// counts below one as one.
	EXPECT_EQ(aTwo->mCols, -2);
}

TEST_F(ResourceListTest, AnimationsAreComputedFromTheirAttributes)
{
	// Animation names are matched without case: "LOOP", "PingPong" and "None" are all accepted.
	ASSERT_TRUE(Parse(Manifest("<Resources id=\"G\">\n"
							   "<Image path=\"loop.png\" anim=\"LOOP\" cols=\"3\" framedelay=\"5\"/>\n"
							   "<Image path=\"ping.png\" anim=\"PingPong\" rows=\"4\" begindelay=\"7\" enddelay=\"9\"/>\n"
							   "<Image path=\"map.png\" anim=\"once\" framemap=\"1,2,,3\" perframedelay=\"4,\"/>\n"
							   "<Image path=\"empty.png\" anim=\"once\" framemap=\"\"/>\n"
							   "<Image path=\"trail.png\" anim=\"once\" framemap=\"1,\"/>\n"
							   "<Image path=\"none.png\" anim=\"None\" framedelay=\"5\"/>\n"
							   "<Image path=\"huge.png\" anim=\"loop\" cols=\"2000000000\" enddelay=\"1\"/>\n"
							   "</Resources>\n")));
	const Vorla::AnimInfo& aLoop = mManager.Image("loop")->mAnimInfo;
	EXPECT_EQ(aLoop.mAnimType, Vorla::ANIM_LOOP);
	EXPECT_EQ(aLoop.mFrameDelay, 5);
	EXPECT_EQ(aLoop.mNumCels, 3);
	// Three cels of 5 ticks each.
	EXPECT_EQ(aLoop.mTotalAnimTime, 15);

	const Vorla::AnimInfo& aPing = mManager.Image("ping")->mAnimInfo;
	EXPECT_EQ(aPing.mAnimType, Vorla::ANIM_PINGPONG);
	// Four cels run up from 0 to 3 and back through 2 and 1. The end cels are not repeated, which
	// makes six entries rather than eight.
	EXPECT_EQ(aPing.mFrameMap, (std::vector<int> { 0, 1, 2, 3, 2, 1 }));
	// The begin delay goes to the first entry and the end delay to the last; those between take
	// the default frame delay of 1.
	EXPECT_EQ(aPing.mPerFrameDelay, (std::vector<int> { 7, 1, 1, 1, 1, 9 }));

	const Vorla::AnimInfo& aMap = mManager.Image("map")->mAnimInfo;
	EXPECT_EQ(aMap.mAnimType, Vorla::ANIM_ONCE);
	// The empty place between the two commas reads as cel 0, so four entries come out of three
	// numbers.
	EXPECT_EQ(aMap.mFrameMap, (std::vector<int> { 1, 2, 0, 3 }));
	// "4," reads 4, 0; the 0 and the missing entries take the frame delay.
	EXPECT_EQ(aMap.mPerFrameDelay, (std::vector<int> { 4, 1, 1, 1 }));
	// An empty map still yields one entry, cel 0, so the animation has something to show.
	EXPECT_EQ(mManager.Image("empty")->mAnimInfo.mFrameMap, std::vector<int> { 0 });
	// The comma at the end opens one more entry, which reads as 0.
	EXPECT_EQ(mManager.Image("trail")->mAnimInfo.mFrameMap, (std::vector<int> { 1, 0 }));

	const Vorla::AnimInfo& aNone = mManager.Image("none")->mAnimInfo;
	EXPECT_EQ(aNone.mAnimType, Vorla::ANIM_NONE);
	// With the type "None" the other animation attributes are not taken over: the delay of 5 is
	// ignored.
	EXPECT_EQ(aNone.mFrameDelay, 1);

	// A cel count far beyond any image is cut to the largest image side.
	EXPECT_EQ(mManager.Image("huge")->mAnimInfo.mNumCels, 16384);
}

// Delays whose total passes the int range parse; the total stops at INT_MAX and every time
// shows a cel of the image.
TEST_F(ResourceListTest, HugeDelaysGiveACappedTotal)
{
	// Both totals come to 4294967296: four times 1073741824, and 2147483647 twice plus 2. Wrapped
	// to 32 bits that is exactly 0, so a plain int sum could pass for an animation without length.
	ASSERT_TRUE(Parse(Manifest("<Resources id=\"G\">\n"
							   "<Image id=\"IMAGE_X\" path=\"x\" rows=\"4\" anim=\"loop\" framedelay=\"1073741824\"/>\n"
							   "<Image id=\"IMAGE_Y\" path=\"y\" cols=\"3\" anim=\"once\" "
							   "perframedelay=\"2147483647,2147483647,2\"/>\n"
							   "</Resources>\n")));
	for (const char* anId : {"IMAGE_X", "IMAGE_Y"})
	{
		SCOPED_TRACE(anId);
		const Vorla::AnimInfo& anInfo = mManager.Image(anId)->mAnimInfo;
		EXPECT_EQ(anInfo.mTotalAnimTime, INT_MAX);
		// Covers both ends of the range and 1 << 30, which is one full frame delay of IMAGE_X.
		for (int aTime : {0, 1, 1 << 30, INT_MAX - 1, INT_MAX})
		{
			const int aCel = anInfo.GetCel(aTime);
			// Only the range is checked, not which cel is shown; an index outside it would address
			// a part beyond the image.
			EXPECT_TRUE(aCel >= 0 && aCel < anInfo.mNumCels) << "time " << aTime << " cel " << aCel;
		}
	}
}

TEST_F(ResourceListTest, SoundAndFontAttributesReachTheRecord)
{
	ASSERT_TRUE(Parse(Manifest("<Resources id=\"G\">\n<SetDefaults path=\"snd\"/>\n"
							   "<Sound path=\"plain\"/>\n<Sound path=\"set\" volume=\"0.25\" pan=\"-300\"/>\n"
							   "<Sound path=\"bad\" volume=\"loud\" pan=\"left\"/>\n"
							   "<Font path=\"f.txt\" image=\"fonts/f.png\" tags=\"bold, italic\" size=\"9\"/>\n"
							   "</Resources>\n")));
	// -1 stands for a volume that was not set, which keeps it apart from a real volume of 0. For
	// the pan, 0 serves as the unset value.
	EXPECT_DOUBLE_EQ(mManager.Sound("plain")->mVolume, -1.0);
	EXPECT_EQ(mManager.Sound("plain")->mPan, 0);
	EXPECT_EQ(mManager.Sound("plain")->mSoundId, -1);
	EXPECT_DOUBLE_EQ(mManager.Sound("set")->mVolume, 0.25);
	EXPECT_EQ(mManager.Sound("set")->mPan, -300);
	// Text that is not a number leaves the defaults in place and is not treated as a parse error.
	EXPECT_DOUBLE_EQ(mManager.Sound("bad")->mVolume, -1.0);
	EXPECT_EQ(mManager.Sound("bad")->mPan, 0);

	ResourceManager::FontRes* aFont = mManager.Font("f");
	ASSERT_NE(aFont, nullptr);
	EXPECT_EQ(aFont->mPath, "snd/f.txt");
	// Unlike the font's own path, the image path is stored as written, without the default folder
	// "snd".
	EXPECT_EQ(aFont->mImagePath, "fonts/f.png");
	EXPECT_EQ(aFont->mTags, "bold, italic");
	EXPECT_FALSE(aFont->mSysFont);
	// The size is read for system fonts only.
	EXPECT_EQ(aFont->mPointSize, 0);
	EXPECT_EQ(aFont->mFont, nullptr);
}

TEST_F(ResourceListTest, GroupNamesOrderLikeCaseFoldedBytes)
{
	Vorla::StringLessNoCase aLess;
	// '_' lies between the capitals and the small letters: folding puts it before both.
	EXPECT_TRUE(aLess("_", "A"));
	EXPECT_TRUE(aLess("_", "a"));
	EXPECT_FALSE(aLess("A", "_"));
	// Neither spelling is less than the other, which is what makes them one key in a map ordered
	// by this comparison.
	EXPECT_FALSE(aLess("Init", "INIT"));
	EXPECT_FALSE(aLess("INIT", "Init"));
	EXPECT_TRUE(aLess("Init", "InitX"));
	EXPECT_TRUE(aLess("abc", "ABD"));
	// Bytes are compared as unsigned values. As signed characters 0x80 would be negative and would
	// sort before 0x7F.
	EXPECT_TRUE(aLess("\x7f", "\x80"));
}

TEST_F(ResourceListTest, TheDumpListsTheCurrentGroupAndTheCursor)
{
	ASSERT_TRUE(Parse(Manifest("<Resources id=\"G\">\n<Image path=\"a.png\"/>\n<Image path=\"!program\" id=\"p\"/>\n"
							   "<Sound path=\"s\"/>\n<Font path=\"f.txt\"/>\n</Resources>\n")));
	mManager.StartLoadResources("G");
	// Moves the cursor by hand to the third record without loading anything, so the dump must
	// print the cursor line just before "s".
	mManager.mCurResGroupItr = std::next(mManager.mCurResGroupList->begin(), 2);
	// The old content must be gone afterwards: the dump replaces the string and does not append to
	// it.
	std::string aDump = "left over";
	mManager.DumpCurResGroup(aDump);
	// The from-program check comes before the kind, so p is not called an image although it is
	// one.
	EXPECT_EQ(aDump,
		"About to dump 4 elements from current res group name G\r\n"
		"a: a.png\r\n     res is an image\r\n"
		"p: !program\r\n     res is from program\r\n"
		"iterator has reached mCurResGroupItr\r\n"
		"s: s\r\n     res is a sound\r\n"
		"f: f.txt\r\n     res is a font\r\n"
		"Done dumping resources\r\n");

	TestResourceManager anEmpty(nullptr);
	// Sets only the name, without a start, so there is no list behind it. The dump must cope with
	// that and report 0 elements.
	anEmpty.mCurResGroup = "Nothing";
	anEmpty.DumpCurResGroup(aDump);
	EXPECT_EQ(aDump, "About to dump 0 elements from current res group name Nothing\r\nDone dumping resources\r\n");
	// Looking up the group for the dump must not create an empty entry for it.
	EXPECT_TRUE(anEmpty.mResGroupMap.empty());
}

} // namespace
} // namespace TarvonTest
