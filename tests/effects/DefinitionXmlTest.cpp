// The generic reader on XML files: a test map with one row of each kind, the real emitter and
// reanimation maps for their flags, names and defaults, the error texts with file and line,
// array growth and freeing.
#include "effects/Definition.h"

#include "framework/XMLParser.h"
#include "tests/effects/DefinitionTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace TarvonTest
{
namespace
{

// Drives DefinitionLoadMap with small XML texts and checks the records it fills, its messages and
// what DefinitionFreeMap leaves behind. Load writes the text to one fixed file, opens a parser on
// it and hands the map and record to the reader. The records are filled through the offsets in the
// maps, so a struct and its field table must change together. Each loaded record is freed with the
// same map that loaded it.
struct TestEntry
{
	int32_t mNumber;
	const char* mLabel;
};

// Has a member for each field kind. The members are reached through the offsets in kRecordFields,
// and their order in memory need not match the cache offsets given there.
struct TestRecord
{
	int32_t mInt;
	float mFloat;
	const char* mString;
	int32_t mEnum;
	Vorla::VorlaVector2 mVector;
	DefinitionArray<TestEntry> mEntries;
	FloatParameterTrack mTrack;
	uint32_t mFlags;
	Vorla::Image* mImage;
	Vorla::_Font* mFont;
};

// The first number is the offset in the cache layout, the last the offset in memory. Label starts
// at 8 rather than 4 because its slot is 8 bytes wide and aligned, which makes an entry 16 bytes.
// The row with the empty name ends the table.
constexpr DefField kEntryFields[] = {
	{ "Number", 0, DefFieldType::Int, nullptr, offsetof(TestEntry, mNumber) },
	{ "Label", 8, DefFieldType::String, nullptr, offsetof(TestEntry, mLabel) },
	{ "", 0, DefFieldType::Invalid, nullptr, 0 },
};
constexpr DefMap kEntryMap { kEntryFields, 16, nullptr, sizeof(TestEntry) };

// Cache offsets follow the slot widths with alignment gaps. Vector takes 20 to 28, so Entry starts
// at 32; Entry and Track take 16 bytes each and bring Flags to 64. Flags takes 4, and Picture
// moves up to 72.
constexpr DefField kRecordFields[] = {
	{ "Int", 0, DefFieldType::Int, nullptr, offsetof(TestRecord, mInt) },
	{ "Float", 4, DefFieldType::Float, nullptr, offsetof(TestRecord, mFloat) },
	{ "String", 8, DefFieldType::String, nullptr, offsetof(TestRecord, mString) },
	{ "Enum", 16, DefFieldType::Enum, gEmitterTypeSymbols, offsetof(TestRecord, mEnum) },
	{ "Vector", 20, DefFieldType::Vector2, nullptr, offsetof(TestRecord, mVector) },
	{ "Entry", 32, DefFieldType::Array, &kEntryMap, offsetof(TestRecord, mEntries) },
	{ "Track", 48, DefFieldType::FloatTrack, nullptr, offsetof(TestRecord, mTrack) },
	{ "Flags", 64, DefFieldType::Flags, gParticleFlagSymbols, offsetof(TestRecord, mFlags) },
	{ "Picture", 72, DefFieldType::Image, nullptr, offsetof(TestRecord, mImage) },
	{ "Letters", 80, DefFieldType::Font, nullptr, offsetof(TestRecord, mFont) },
	{ "", 0, DefFieldType::Invalid, nullptr, 0 },
};
// The cache size of 88 is the last slot's offset, 80, plus its 8 bytes.
constexpr DefMap kRecordMap { kRecordFields, 88, nullptr, sizeof(TestRecord) };

class DefinitionXmlTest : public DefinitionAppTest
{
protected:
	void SetUp() override
	{
		DefinitionAppTest::SetUp();
		WritePNG("particles/DOT.png", 1, 1);
		WriteFont("fonts/F.txt");
		List("<Font path=\"fonts/F.txt\" id=\"FONT_F\"/>\n");
	}

	// Writes theText as reanim/x.reanim and reads it into theRecord with theMap.
	bool Load(const std::string& theText, const DefMap* theMap, void* theRecord)
	{
		// Each call overwrites the same file, and its relative name is the one the error messages
		// quote.
		WriteRes("reanim/x.reanim", theText);
		Vorla::XMLParser aParser;
		EXPECT_TRUE(aParser.OpenFile("reanim/x.reanim"));
		const bool aLoaded = DefinitionLoadMap(&aParser, theMap, theRecord);
		// The parser's own failure is kept apart from the reader's result, and has to be read here
		// because the parser ends with this function.
		mFailed = aParser.HasFailed();
		return aLoaded;
	}

	bool Logged(const std::string& theMessage) const { return Traced(theMessage); }
	std::string Logs() const { return Traces(); }

	// Describes the latest Load only.
	bool mFailed = false;
};

struct FieldCase
{
	const char* mName;
	const char* mXml;
	std::function<void(const TestRecord&)> mCheck;
};

TEST_F(DefinitionXmlTest, EachKindReadsItsText)
{
	// Some values show conversion rules. " -42xyz" skips the blank and stops at the first
	// character that is no digit, and a number past 32 bits is held at INT32_MAX. Flag values are
	// cut to whole numbers first: 0.9 becomes 0 and clears the bit set before it, while -1.5
	// becomes -1, which is not zero and sets its bit.
	const FieldCase aCases[] = {
		{ "int", "<Int> -42xyz</Int>", [](const TestRecord& r) { EXPECT_EQ(r.mInt, -42); } },
		{ "int past 32 bits", "<Int>99999999999</Int>", [](const TestRecord& r) { EXPECT_EQ(r.mInt, INT32_MAX); } },
		{ "float", "<Float>2.5e1</Float>", [](const TestRecord& r) { EXPECT_FLOAT_EQ(r.mFloat, 25.0f); } },
		{ "string", "<String>head &amp; arm</String>",
			[](const TestRecord& r) { EXPECT_STREQ(r.mString, "head & arm"); } },
		{ "empty string is the shared one", "<String></String>",
			[](const TestRecord& r) { EXPECT_EQ(r.mString, gDefEmptyString); } },
		{ "enum ignores case", "<Enum>box</Enum>", [](const TestRecord& r) { EXPECT_EQ(r.mEnum, 1); } },
		{ "element names ignore case", "<ENUM>CirclePath</ENUM>", [](const TestRecord& r) { EXPECT_EQ(r.mEnum, 3); } },
		{ "vector2", "<Vector>1.5   -2</Vector>",
			[](const TestRecord& r) { EXPECT_EQ(r.mVector.x, 1.5f); EXPECT_EQ(r.mVector.y, -2.0f); } },
		{ "track", "<Track>1,0 0,100</Track>", [](const TestRecord& r) { EXPECT_EQ(r.mTrack.nodeCount, 2); } },
		{ "flag set", "<Additive>1</Additive>", [](const TestRecord& r) { EXPECT_EQ(r.mFlags, 1u << 8); } },
		{ "flag truncated to zero", "<Additive>1</Additive><additive>0.9</additive>",
			[](const TestRecord& r) { EXPECT_EQ(r.mFlags, 0u); } },
		{ "flags of two symbols", "<SystemLoops>2</SystemLoops><ParticleLoops>-1.5</ParticleLoops>",
			[](const TestRecord& r) { EXPECT_EQ(r.mFlags, (1u << 3) | (1u << 4)); } },
		{ "unknown element skipped with its children", "<Int>3</Int><Foo><Int>5</Int><Bar/></Foo><Float>1</Float>",
			[](const TestRecord& r) { EXPECT_EQ(r.mInt, 3); EXPECT_EQ(r.mFloat, 1.0f); } },
		{ "a repeated element replaces the value", "<String>a</String><String>b</String><Track>1</Track><Track>2 3</Track>",
			[](const TestRecord& r) { EXPECT_STREQ(r.mString, "b"); EXPECT_EQ(r.mTrack.nodeCount, 2); } },
		{ "entries in file order", "<Entry><Number>1</Number></Entry><Entry><Label>two</Label></Entry>",
			[](const TestRecord& r)
			{
				// The count is asserted first because the checks below index the array. A failure
				// leaves only this lambda.
				ASSERT_EQ(r.mEntries.Count(), 2);
				EXPECT_EQ(r.mEntries[0].mNumber, 1);
				// The first entry has no Label element, so it gets the shared empty string rather
				// than null.
				EXPECT_EQ(r.mEntries[0].mLabel, gDefEmptyString);
				EXPECT_STREQ(r.mEntries[1].mLabel, "two");
			} },
		{ "comments between elements", "<!-- note --><Int>7</Int>", [](const TestRecord& r) { EXPECT_EQ(r.mInt, 7); } },
		{ "image by name", "<Picture>IMAGE_DOT</Picture>", [](const TestRecord& r) { EXPECT_NE(r.mImage, nullptr); } },
		{ "empty image is none", "<Picture></Picture>", [](const TestRecord& r) { EXPECT_EQ(r.mImage, nullptr); } },
		{ "font by resource id", "<Letters>FONT_F</Letters>", [](const TestRecord& r) { EXPECT_NE(r.mFont, nullptr); } },
	};
	for (const FieldCase& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		TestRecord aRecord;
		ASSERT_TRUE(Load(aCase.mXml, &kRecordMap, &aRecord)) << Logs();
		EXPECT_FALSE(mFailed);
		aCase.mCheck(aRecord);
		DefinitionFreeMap(&kRecordMap, &aRecord);
		// Freeing also resets the pointers to null, even for a string that was the shared empty
		// one and not a block of its own.
		EXPECT_EQ(aRecord.mString, nullptr);
		EXPECT_EQ(aRecord.mEntries.mArrayData, nullptr);
		EXPECT_EQ(aRecord.mTrack.nodes, nullptr);
	}
}

TEST_F(DefinitionXmlTest, UnknownElementsAreReported)
{
	TestRecord aRecord;
	// Foo stands on the second line, which gives the "(2)" in the message. The load still
	// succeeds, as an unknown element is only reported.
	ASSERT_TRUE(Load("<Int>3</Int>\n<Foo><Int>5</Int></Foo>", &kRecordMap, &aRecord));
	EXPECT_TRUE(Logged("reanim/x.reanim(2): XML Definition Error: Ignoring unknown element 'Foo'")) << Logs();
	DefinitionFreeMap(&kRecordMap, &aRecord);
}

struct ErrorCase
{
	const char* mXml;
	const char* mMessage;
};

TEST_F(DefinitionXmlTest, BrokenTextsFailWithTheirMessage)
{
	// The number in brackets is the line of the offending element, so the leading line breaks in
	// the texts matter. An empty Track is an error although an empty String is not. Flags fails
	// because its bits are set through symbol names such as Additive, never through the name of
	// the row. A bad value inside an Entry also makes the outer record fail.
	const ErrorCase aCases[] = {
		{ "<Int>1</Int>\n\n<Int>x</Int>", "reanim/x.reanim(3): XML Definition Error: Can't parse int value 'x'" },
		{ "\n\n<Float>y</Float>", "reanim/x.reanim(3): XML Definition Error: Can't parse float value 'y'" },
		{ "\n\n<Enum>Square</Enum>", "reanim/x.reanim(3): XML Definition Error: Can't parse enum value 'Square'" },
		{ "\n\n<Vector>1</Vector>", "reanim/x.reanim(3): XML Definition Error: Can't parse vector2 value '1'" },
		{ "\n\n<Additive>on</Additive>", "reanim/x.reanim(3): XML Definition Error: Can't parse int value 'on'" },
		{ "<Track></Track>", "reanim/x.reanim(1): XML Definition Error: Failed to read 'Track' field" },
		{ "<Int><b>1</b></Int>", "reanim/x.reanim(1): XML Definition Error: unknown element type" },
		{ "<Int>1<b/></Int>", "reanim/x.reanim(1): XML Definition Error: Missing element end" },
		{ "<Int>1<", "reanim/x.reanim(1): XML Definition Error: Can't read element end" },
		{ "<Int>", "reanim/x.reanim(1): XML Definition Error: Missing element value" },
		{ "<Int>1</Int>text<Int>", "reanim/x.reanim(1): XML Definition Error: Missing element start" },
		{ "<Flags>1</Flags>", "reanim/x.reanim(1): XML Definition Error: Failed to read 'Flags' field" },
		{ "<Entry><Number>z</Number></Entry>", "reanim/x.reanim(1): XML Definition Error: failed to read sub def" },
	};
	for (const ErrorCase& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mXml);
		// Without this a message logged by an earlier case could satisfy the check.
		mLogs.Clear();
		TestRecord aRecord;
		EXPECT_FALSE(Load(aCase.mXml, &kRecordMap, &aRecord));
		EXPECT_TRUE(Logged(aCase.mMessage)) << Logs();
		// A load that failed may already have stored strings or arrays, so the record is freed as
		// after a success.
		DefinitionFreeMap(&kRecordMap, &aRecord);
	}
}

TEST_F(DefinitionXmlTest, EmitterFlagsNamesAndDefaults)
{
	TarvParticleDefinition aParticle;
	// The first emitter mixes upper and lower case in element names and values. The second sets a
	// single flag to 0.9, which is cut to 0, so everything else in it is a default.
	ASSERT_TRUE(Load("<Emitter><Additive>1</Additive><SPAWNRATE>[2 4]</SPAWNRATE><EmitterType>circle</EmitterType>"
					 "<Name>puff</Name></Emitter><Emitter><Additive>0.9</Additive></Emitter>",
		&gParticleDefMap, &aParticle))
		<< Logs();
	ASSERT_EQ(aParticle.emitters.Count(), 2);
	const TarvEmitterDefinition& aFirst = aParticle.emitters[0];
	EXPECT_EQ(aFirst.ParticleFlags, 1u << 8);
	ASSERT_EQ(aFirst.SpawnRate.nodeCount, 1);
	EXPECT_EQ(aFirst.SpawnRate.nodes[0].highValue, 4.0f);
	// The default type is 1, as the second emitter shows, so 0 here proves that "circle" was read.
	EXPECT_EQ(aFirst.EmitterType, 0);
	EXPECT_STREQ(aFirst.Name, "puff");
	const TarvEmitterDefinition& aSecond = aParticle.emitters[1];
	EXPECT_EQ(aSecond.ParticleFlags, 0u);
	// Both defaults of 1 show that an emitter starts from set values and not from a zeroed block.
	EXPECT_EQ(aSecond.ImageFrames, 1);
	EXPECT_EQ(aSecond.EmitterType, 1);
	EXPECT_EQ(aSecond.Name, gDefEmptyString);
	EXPECT_EQ(aSecond.OnDuration, gDefEmptyString);
	DefinitionFreeMap(&gParticleDefMap, &aParticle);
}

TEST_F(DefinitionXmlTest, TheFlagsElementItselfIsNotReadable)
{
	TarvParticleDefinition aParticle;
	// Flags are given by their own elements, such as Additive. The row's name is known to the
	// reader but its kind cannot be read directly, so the load fails instead of skipping the
	// element.
	EXPECT_FALSE(Load("<Emitter><ParticleFlags>1</ParticleFlags></Emitter>", &gParticleDefMap, &aParticle));
	EXPECT_TRUE(Logged("reanim/x.reanim(1): XML Definition Error: Failed to read 'ParticleFlags' field")) << Logs();
	DefinitionFreeMap(&gParticleDefMap, &aParticle);
}

TEST_F(DefinitionXmlTest, AnEmptyFrameGivesEightUnsetFloats)
{
	ReanimatorDefinition aReanim;
	ASSERT_TRUE(Load("<fps>24</fps><track><name>head</name><t/><t><x>3</x></t></track>", &gReanimatorDefMap, &aReanim))
		<< Logs();
	EXPECT_EQ(aReanim.fps, 24.0f);
	ASSERT_EQ(aReanim.tracks.Count(), 1);
	const ReanimatorTrack& aTrack = aReanim.tracks[0];
	EXPECT_STREQ(aTrack.name, "head");
	ASSERT_EQ(aTrack.transforms.Count(), 2);
	const ReanimatorTransform& aFrame = aTrack.transforms[0];
	// -10000 stands for a value the frame did not give. Zero could not serve, as it is a valid
	// position.
	for (float aValue : { aFrame.x, aFrame.y, aFrame.kx, aFrame.ky, aFrame.sx, aFrame.sy, aFrame.f, aFrame.a })
		EXPECT_EQ(aValue, -10000.0f);
	EXPECT_EQ(aFrame.image, nullptr);
	EXPECT_EQ(aFrame.font, nullptr);
	EXPECT_EQ(aFrame.text, gDefEmptyString);
	EXPECT_EQ(aTrack.transforms[1].x, 3.0f);
	// The reader leaves gaps as they are: this frame gives x only, so y stays unset and is not
	// taken from a neighbouring frame.
	EXPECT_EQ(aTrack.transforms[1].y, -10000.0f);
	DefinitionFreeMap(&gReanimatorDefMap, &aReanim);
	// Freeing through the outer map also covers the nested frames, and the outer array pointer
	// ends as null.
	EXPECT_EQ(aReanim.tracks.mArrayData, nullptr);
}

TEST_F(DefinitionXmlTest, AFileCutInsideATrackFails)
{
	for (const char* aText : { "<track><name>head</name><t><x>1</x></t>", "<track><name>hea" })
	{
		SCOPED_TRACE(aText);
		ReanimatorDefinition aReanim;
		const bool aLoaded = Load(aText, &gReanimatorDefMap, &aReanim);
		// A cut file may show up in either result, so a load counts as good only if the reader
		// returned true and the parser has not failed.
		EXPECT_FALSE(aLoaded && !mFailed);
		DefinitionFreeMap(&gReanimatorDefMap, &aReanim);
	}
}

TEST_F(DefinitionXmlTest, ArraysGrowByDoublingWithZeroedSpareEntries)
{
	// Five entries do not fit a block of 4, so doubling takes the array to a block of 8.
	std::string aText;
	for (int i = 1; i <= 5; i++)
		aText += "<Entry><Number>" + std::to_string(i) + "</Number></Entry>";
	TestRecord aRecord;
	ASSERT_TRUE(Load(aText, &kRecordMap, &aRecord));
	ASSERT_EQ(aRecord.mEntries.Count(), 5);
	for (int i = 0; i < 5; i++)
		EXPECT_EQ(aRecord.mEntries[i].mNumber, i + 1);
	// The block holds 8 entries; the three past the count are zero.
	for (int i = 5; i < 8; i++)
	{
		// Data() is used because these indexes lie past Count(). The label is null and not the
		// shared empty string, as spare entries have not been given their defaults.
		EXPECT_EQ(aRecord.mEntries.Data()[i].mNumber, 0);
		EXPECT_EQ(aRecord.mEntries.Data()[i].mLabel, nullptr);
	}
	DefinitionFreeMap(&kRecordMap, &aRecord);
}

TEST_F(DefinitionXmlTest, SymbolsAreFoundWithoutRegardToCase)
{
	int32_t aValue = -1;
	EXPECT_TRUE(DefSymbolValueFromString(gParticleTypeSymbols, "shake", &aValue));
	EXPECT_EQ(aValue, 9);
	// A prefix is not a match, and a failed search leaves the output as it was, here still 9.
	EXPECT_FALSE(DefSymbolValueFromString(gParticleTypeSymbols, "Shak", &aValue));
	EXPECT_EQ(aValue, 9);
}

} // namespace
} // namespace TarvonTest
