// The compiled definition cache as the loaders meet it: the file a trail compiles to, byte by
// byte; records written and read back equal; damaged files rejected with their trace and rebuilt;
// freshness against the XML on disk and in a package; the fatal ends of a load.
#include "tests/effects/DefinitionTestKit.h"

#include "effects/Definition.h"
#include "framework/Common.h"
#include "framework/PakInterface.h"
#include "framework/PakWriter.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Reads four bytes as little-endian whatever the host's byte order: i runs from 3 down to 0, so
// the last byte ends up highest and D4 FE AD DE reads as 0xDEADFED4. at() throws on a buffer that
// is too short, which fails the test instead of reading past the end.
uint32_t U32At(const Bytes& theBytes, size_t theOffset)
{
	uint32_t aValue = 0;
	for (int i = 3; i >= 0; i--)
		aValue = aValue << 8 | theBytes.at(theOffset + i);
	return aValue;
}

// The inverse of U32At: the lowest byte goes first, so 684 (0x2AC) is stored as AC 02 00 00. It
// overwrites in place and does not grow the buffer, so all four bytes must already exist.
void PutU32At(Bytes& theBytes, size_t theOffset, uint32_t theValue)
{
	for (int i = 0; i < 4; i++)
		theBytes.at(theOffset + i) = static_cast<uint8_t>(theValue >> (8 * i));
}

float FloatAt(const Bytes& theBytes, size_t theOffset)
{
	const uint32_t aBits = U32At(theBytes, theOffset);
	float aValue = 0;
	// The bits are copied, not converted: 0x42480000 becomes 50.0f, while a cast would give the
	// integer's value.
	std::memcpy(&aValue, &aBits, 4);
	return aValue;
}

// The body of a compiled file, inflated independently of the program.
Bytes Inflate(const Bytes& theFile)
{
	// The header's second word is the size of the inflated body. uncompress takes aSize as the
	// room available and returns in it the bytes really written, so a stream shorter than stated
	// leaves a shorter body after the resize.
	uLongf aSize = U32At(theFile, 4);
	Bytes aBody(aSize);
	EXPECT_EQ(uncompress(aBody.data(), &aSize, theFile.data() + 8, theFile.size() - 8), Z_OK);
	aBody.resize(aSize);
	return aBody;
}

// Packs a body as a file whose header and stream are both valid. The magic and the stated size are
// written afresh to fit the changed body, so a reader gets past those checks and meets the damage
// inside the body.
Bytes Deflate(const Bytes& theBody)
{
	// compressBound gives the worst case, which can exceed the body itself for small input. The
	// buffer is cut to the real size once compress has returned it in aSize; the extra 8 bytes
	// hold the header.
	uLongf aSize = compressBound(theBody.size());
	Bytes aFile(aSize + 8);
	EXPECT_EQ(compress(aFile.data() + 8, &aSize, theBody.data(), theBody.size()), Z_OK);
	aFile.resize(aSize + 8);
	PutU32At(aFile, 0, kDefCompiledMagic);
	PutU32At(aFile, 4, static_cast<uint32_t>(theBody.size()));
	return aFile;
}

// Sets just the image and one track, so the layout test also sees the default values and the empty
// tracks of the other fields.
const char* const kTrailXml = "<Image>IMAGE_PH_TRAIL</Image>\n<TrailDuration>50</TrailDuration>\n";
const char* const kTrailPath = "particles/IceTrail.trail";
const char* const kTrailCompiled = "compiled/particles/IceTrail.trail.compiled";
// One emitter with one field. The offsets used to damage the compiled file count on this shape,
// with the emitter array as the first data after the outer record.
const char* const kParticleXml = "<Emitter><Name>spark</Name><SpawnRate>5</SpawnRate>"
								 "<Field><FieldType>Friction</FieldType><x>1</x></Field></Emitter>";
const char* const kParticlePath = "particles/Spark.xml";
const char* const kParticleCompiled = "compiled/particles/Spark.xml.compiled";

// Compares two records field by field through their table.
void ExpectEqualRecords(const DefMap* theMap, const void* theLeft, const void* theRight)
{
	auto anAt = [](const void* theRecord, const DefField& theField)
	{ return static_cast<const uint8_t*>(theRecord) + theField.mMemberOffset; };
	// The table has no count; an entry with an empty name ends it.
	for (const DefField* aField = theMap->mMapFields; aField->mFieldName[0] != '\0'; aField++)
	{
		SCOPED_TRACE(aField->mFieldName);
		const uint8_t* aLeft = anAt(theLeft, *aField);
		const uint8_t* aRight = anAt(theRight, *aField);
		switch (aField->mFieldType)
		{
		// Each record may hold its own copy of a text, so the characters are compared and not the
		// pointers.
		case DefFieldType::String:
			EXPECT_STREQ(*reinterpret_cast<const char* const*>(aLeft), *reinterpret_cast<const char* const*>(aRight));
			break;
		case DefFieldType::Array:
		{
			const auto* aLeftArray = reinterpret_cast<const DefinitionArrayDef*>(aLeft);
			const auto* aRightArray = reinterpret_cast<const DefinitionArrayDef*>(aRight);
			// ASSERT leaves this call at once, so the loop below cannot run past the shorter
			// array. It does not stop a calling ExpectEqualRecords, which goes on with its next
			// field.
			ASSERT_EQ(aLeftArray->mArrayCount, aRightArray->mArrayCount);
			// Elements are untyped here: the nested table gives both their size, used as the
			// stride, and their fields, so arrays inside arrays are compared by the same
			// recursion.
			const DefMap* aNested = aField->NestedMap();
			for (int i = 0; i < aLeftArray->mArrayCount; i++)
				ExpectEqualRecords(aNested, static_cast<const uint8_t*>(aLeftArray->mArrayData) + i * aNested->mMemberSize,
					static_cast<const uint8_t*>(aRightArray->mArrayData) + i * aNested->mMemberSize);
			break;
		}
		case DefFieldType::FloatTrack:
		{
			const auto* aLeftTrack = reinterpret_cast<const FloatParameterTrack*>(aLeft);
			const auto* aRightTrack = reinterpret_cast<const FloatParameterTrack*>(aRight);
			ASSERT_EQ(aLeftTrack->nodeCount, aRightTrack->nodeCount);
			// A node is 20 bytes: time, low value, high value, curve and distribution, four bytes
			// each. An empty track must read back with a null pointer, not with an allocation of
			// no nodes.
			if (aLeftTrack->nodeCount > 0)
				EXPECT_EQ(std::memcmp(aLeftTrack->nodes, aRightTrack->nodes, 20 * size_t(aLeftTrack->nodeCount)), 0);
			else
				EXPECT_EQ(aRightTrack->nodes, nullptr);
			break;
		}
		case DefFieldType::Vector2:
			EXPECT_EQ(std::memcmp(aLeft, aRight, 8), 0);
			break;
		// Pointers are compared by identity: both records name the same resource within one
		// running application, so both must lead to the same object. Two nulls are equal too,
		// which is why the tests check separately that images and fonts were found.
		case DefFieldType::Image:
		case DefFieldType::Font:
			EXPECT_EQ(*reinterpret_cast<const void* const*>(aLeft), *reinterpret_cast<const void* const*>(aRight));
			break;
		// The remaining field types are compared as four raw bytes. A new field type of another
		// width needs its own case above.
		default:
			EXPECT_EQ(std::memcmp(aLeft, aRight, 4), 0);
			break;
		}
	}
}

class DefinitionCacheTest : public DefinitionAppTest
{
protected:
	void SetUp() override
	{
		DefinitionAppTest::SetUp();
		// The trail's IMAGE_PH_TRAIL is resolved to this file, so it must exist before a test
		// loads the trail.
		WritePNG("particles/PH_TRAIL.png", 4, 2);
		WriteRes(kTrailPath, kTrailXml);
		WriteRes(kParticlePath, kParticleXml);
	}

	Bytes ReadCache(const std::string& theCompiledPath) const
	{
		const std::string aText = mTemp.Read("user/cache64/" + theCompiledPath);
		return Bytes(aText.begin(), aText.end());
	}

	void WriteCache(const std::string& theCompiledPath, const Bytes& theBytes)
	{
		mTemp.Write("user/cache64/" + theCompiledPath, std::string(theBytes.begin(), theBytes.end()));
	}

	// The file's time moved by theSeconds from the cache file's.
	void SetTimeAgainstCache(const std::string& theResName, const std::string& theCompiledPath, int theSeconds)
	{
		// Times are set relative to the cache file, so no test has to wait for the clock to
		// advance. A positive theSeconds makes the source newer and the cache stale; a negative
		// one keeps the cache fresh.
		const fs::file_time_type aCacheTime = fs::last_write_time(UserFile("cache64/" + theCompiledPath));
		fs::last_write_time(mTemp.File("res/" + theResName), aCacheTime + std::chrono::seconds(theSeconds));
	}

	bool LoadTrail(TrailDefinition* theTrail) { return DefinitionLoadXML(kTrailPath, &gTrailDefMap, theTrail); }
	bool LoadParticle(TarvParticleDefinition* theParticle)
	{
		return DefinitionLoadXML(kParticlePath, &gParticleDefMap, theParticle);
	}
};

// Pins the format byte by byte. The body's 166 bytes are 4 for the hash, 104 for the record, 18
// for the image name with its length, 16 for four empty tracks and 24 for the one track with a
// node.
TEST_F(DefinitionCacheTest, ATrailCompilesToItsFileLayout)
{
	TrailDefinition aTrail;
	ASSERT_TRUE(LoadTrail(&aTrail)) << Traces();
	const Bytes aFile = ReadCache(kTrailCompiled);
	ASSERT_GE(aFile.size(), 8u);
	// In file order, lowest byte first; read as a number these are 0xDEADFED4.
	EXPECT_EQ(Bytes(aFile.begin(), aFile.begin() + 4), (Bytes { 0xD4, 0xFE, 0xAD, 0xDE }));
	EXPECT_EQ(U32At(aFile, 4), 166u);

	const Bytes aBody = Inflate(aFile);
	ASSERT_EQ(aBody.size(), 166u);
	EXPECT_EQ(U32At(aBody, 0), 0x8488BC08u);
	const size_t aRecord = 4;
	// An address means nothing to a later run, so both halves of the 8-byte pointer are stored as
	// zero. The image is found again through its name, which follows the record.
	EXPECT_EQ(U32At(aBody, aRecord + 0), 0u) << "image pointer slot";
	EXPECT_EQ(U32At(aBody, aRecord + 4), 0u) << "image pointer slot";
	// The XML sets neither MaxPoints nor MinPointDistance, so the values here are the defaults.
	EXPECT_EQ(U32At(aBody, aRecord + 8), 2u) << "MaxPoints";
	EXPECT_EQ(FloatAt(aBody, aRecord + 12), 1.0f) << "MinPointDistance";
	EXPECT_EQ(U32At(aBody, aRecord + 16), 0u) << "TrailFlags";
	for (size_t anOffset = 20; anOffset < 104; anOffset += 4)
		EXPECT_EQ(U32At(aBody, aRecord + anOffset), 0u) << "padding and track slots at " << anOffset;

	// Data of varying length follows the record in the order of the fields. A text is its length
	// and then its characters, without a terminator: 4 + 14 bytes for the image name.
	size_t aPos = aRecord + 104;
	ASSERT_EQ(U32At(aBody, aPos), 14u);
	EXPECT_EQ(std::string(aBody.begin() + aPos + 4, aBody.begin() + aPos + 18), "IMAGE_PH_TRAIL");
	aPos += 18;
	// An empty track takes just its node count of 0, four bytes, and no node data.
	for (int i = 0; i < 4; i++, aPos += 4)
		EXPECT_EQ(U32At(aBody, aPos), 0u) << "empty track " << i;
	// The plain text "50" gives one node at time 0 with low and high both 50. The two words of 1
	// after them are its curve and distribution, both Linear for such a text.
	EXPECT_EQ(U32At(aBody, aPos), 1u) << "TrailDuration nodes";
	EXPECT_EQ(FloatAt(aBody, aPos + 4), 0.0f);
	EXPECT_EQ(FloatAt(aBody, aPos + 8), 50.0f);
	EXPECT_EQ(FloatAt(aBody, aPos + 12), 50.0f);
	EXPECT_EQ(U32At(aBody, aPos + 16), 1u);
	EXPECT_EQ(U32At(aBody, aPos + 20), 1u);
	EXPECT_EQ(aPos + 24, aBody.size());

	TrailDefinition aCopy;
	ASSERT_TRUE(DefinitionReadCompiledFile(kTrailCompiled, &gTrailDefMap, &aCopy)) << Traces();
	// Without this check a failed lookup on both sides would pass as two equal null pointers.
	ASSERT_NE(aCopy.Image, nullptr);
	ExpectEqualRecords(&gTrailDefMap, &aTrail, &aCopy);
	DefinitionFreeMap(&gTrailDefMap, &aTrail);
	DefinitionFreeMap(&gTrailDefMap, &aCopy);
}

TEST_F(DefinitionCacheTest, RecordsReadBackEqualWithEmptyTextsTracksAndArrays)
{
	WriteFont("fonts/F.txt");
	List("<Font path=\"fonts/F.txt\" id=\"FONT_F\"/>\n");
	WritePNG("reanim/HEAD.png", 2, 2);
	// Covers the empty forms side by side: a transform with nothing set, a track with an empty
	// name, and a track with neither name nor transforms.
	WriteRes("reanim/x.reanim", "<fps>30</fps>"
								"<track><name>head</name><t><x>1</x><i>IMAGE_REANIM_HEAD</i></t>"
								"<t><font>FONT_F</font><text>hi</text></t><t/></track>"
								"<track><name></name></track><track/>");
	ReanimatorDefinition aReanim;
	ASSERT_TRUE(DefinitionLoadXML("reanim/x.reanim", &gReanimatorDefMap, &aReanim)) << Traces();
	ASSERT_EQ(aReanim.tracks.Count(), 3);
	ASSERT_NE(aReanim.tracks[0].transforms[0].image, nullptr);
	ASSERT_NE(aReanim.tracks[0].transforms[1].font, nullptr);
	ReanimatorDefinition aReanimCopy;
	ASSERT_TRUE(DefinitionReadCompiledFile("compiled/reanim/x.reanim.compiled", &gReanimatorDefMap, &aReanimCopy))
		<< Traces();
	ExpectEqualRecords(&gReanimatorDefMap, &aReanim, &aReanimCopy);
	// Compared by address: an empty text reads back as the shared empty string, whether its
	// element was present but empty or absent. An absent array reads back as a null pointer.
	EXPECT_EQ(aReanimCopy.tracks[1].name, gDefEmptyString);
	EXPECT_EQ(aReanimCopy.tracks[2].transforms.mArrayData, nullptr);
	EXPECT_EQ(aReanimCopy.tracks[0].transforms[2].text, gDefEmptyString);
	EXPECT_EQ(aReanimCopy.reanimAtlas, nullptr);

	// Replaces the particle XML from SetUp before anything was loaded, so no older cache can
	// answer for it. The second Field has a ranged first node with a distribution curve at 50
	// percent; the bare second Emitter leaves its arrays and texts empty.
	WriteRes(kParticlePath, "<Emitter><SystemField><FieldType>Away</FieldType></SystemField>"
							"<Field/><Field><y>[1 Bounce 2],50 3</y></Field></Emitter><Emitter/>");
	TarvParticleDefinition aParticle;
	ASSERT_TRUE(LoadParticle(&aParticle)) << Traces();
	TarvParticleDefinition aParticleCopy;
	ASSERT_TRUE(DefinitionReadCompiledFile(kParticleCompiled, &gParticleDefMap, &aParticleCopy)) << Traces();
	ExpectEqualRecords(&gParticleDefMap, &aParticle, &aParticleCopy);
	EXPECT_EQ(aParticleCopy.emitters[1].Field.mArrayData, nullptr);
	EXPECT_EQ(aParticleCopy.emitters[1].Name, gDefEmptyString);
	EXPECT_EQ(aParticleCopy.emitters[0].Field[0].FieldType, 0);

	// The records are passed as void pointers, so nothing checks that a record is paired with its
	// own table; a wrong pair would free memory at the wrong offsets.
	for (auto [aMap, aRecord] : { std::pair<const DefMap*, void*> { &gReanimatorDefMap, &aReanim },
			 { &gReanimatorDefMap, &aReanimCopy }, { &gParticleDefMap, &aParticle }, { &gParticleDefMap, &aParticleCopy } })
		DefinitionFreeMap(aMap, aRecord);
}

struct Damage
{
	const char* mName;
	// The expected trace. A "%s" in it stands for the compiled file's path and is filled in by the
	// test.
	const char* mTrace;
	// Makes the damaged file from the good one.
	std::function<Bytes(const Bytes&)> mDamage;
};

// Changes the body and packs it again.
std::function<Bytes(const Bytes&)> InBody(std::function<void(Bytes&)> theChange)
{
	// theChange is captured by value because the returned function runs long after the argument is
	// gone.
	return [theChange](const Bytes& theFile)
	{
		Bytes aBody = Inflate(theFile);
		theChange(aBody);
		return Deflate(aBody);
	};
}

// Body offsets of the particle file: hash, the 16-byte record (count at 8), the emitter entry
// size, then the emitter's record.
constexpr size_t kEmitterCount = 4 + 8;
// Worked out, the count lies at 12, the entry size at 20 and the emitter's record at 24, so the
// EmitterType case writes at 24 + 28 = 52. All of these shift if the outer record changes size.
constexpr size_t kEntrySize = 4 + 16;
constexpr size_t kEmitterRecord = kEntrySize + 4;

// Each case damages a fresh copy of the good file, loads through the normal path, and expects
// three things: the trace naming the reason, a record equal to the first, and a cache file rebuilt
// to the same bytes.
TEST_F(DefinitionCacheTest, DamagedFilesAreTracedAndRebuiltToTheSameBytes)
{
	const std::string aName = kParticleCompiled;
	const Damage aCases[] = {
		{ "seven bytes", "Compile def too small: %s", [](const Bytes& f) { return Bytes(f.begin(), f.begin() + 7); } },
		{ "size 0", "Compiled file size too small: %s\n",
			[](const Bytes& f)
			{
				// Exactly the 8-byte header is kept, so the file passes the length check that the
				// seven-byte case fails and reaches the check of the stated size.
				Bytes aFile(f.begin(), f.begin() + 8);
				PutU32At(aFile, 4, 0);
				return aFile;
			} },
		{ "wrong magic", "Compiled fire cookie wrong: %s\n",
			[](const Bytes& f)
			{
				Bytes aFile = f;
				aFile[0] ^= 1;
				return aFile;
			} },
		{ "another hash", "Compiled file schema wrong: %s\n", InBody([](Bytes& b) { b[0] ^= 0x10; }) },
		{ "another entry size", "cache has old def: array size", InBody([](Bytes& b) { PutU32At(b, kEntrySize, 684); }) },
		{ "cut stream", "Compiled file wrong size: %s\n", [](const Bytes& f) { return Bytes(f.begin(), f.end() - 6); } },
		{ "flipped stream", "Compiled file wrong size: %s\n",
			[](const Bytes& f)
			{
				Bytes aFile = f;
				// The middle of the file lies past the header, so the header stays valid and the
				// fault shows only while inflating, at the latest in zlib's checksum.
				aFile[aFile.size() / 2] ^= 0x5A;
				return aFile;
			} },
		{ "stated size past the stream", "Compiled file wrong size: %s\n",
			[](const Bytes& f)
			{
				Bytes aFile = f;
				// The stream itself is intact but yields one byte fewer than the header now
				// promises.
				PutU32At(aFile, 4, U32At(f, 4) + 1);
				return aFile;
			} },
		{ "count past the body", "Compiled file wrong size: %s\n", InBody([](Bytes& b) { PutU32At(b, kEmitterCount, 1000); }) },
		{ "negative count", "Compiled file wrong size: %s\n",
			InBody([](Bytes& b) { PutU32At(b, kEmitterCount, 0xFFFFFFFF); }) },
		{ "bytes left over", "Compiled file wrong size: %s\n", InBody([](Bytes& b) { b.push_back(0); }) },
		{ "EmitterType 99", "Compiled file schema wrong: %s\n", InBody([](Bytes& b) { PutU32At(b, kEmitterRecord + 28, 99); }) },
	};
	TarvParticleDefinition aFirst;
	ASSERT_TRUE(LoadParticle(&aFirst)) << Traces();
	// The first load compiled the XML, so this is the reference file for both the damage and the
	// rebuilt result.
	const Bytes aGood = ReadCache(aName);
	for (const Damage& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The damaged file is written after the XML and so is not older than it. The load
		// therefore has to reject it for its contents, not for its age.
		WriteCache(aName, aCase.mDamage(aGood));
		// Cleared for each case; several cases expect the same trace, and an earlier one would
		// otherwise satisfy them.
		mLogs.Clear();
		TarvParticleDefinition aParticle;
		ASSERT_TRUE(LoadParticle(&aParticle));
		std::string aTrace = aCase.mTrace;
		if (const size_t aHole = aTrace.find("%s"); aHole != std::string::npos)
			aTrace.replace(aHole, 2, aName);
		EXPECT_TRUE(Traced(aTrace)) << Traces();
		EXPECT_EQ(ReadCache(aName), aGood);
		ExpectEqualRecords(&gParticleDefMap, &aFirst, &aParticle);
		DefinitionFreeMap(&gParticleDefMap, &aParticle);
	}
	DefinitionFreeMap(&gParticleDefMap, &aFirst);
}

TEST_F(DefinitionCacheTest, AnOlderXmlIsNotOpenedAndANewerOneRecompiles)
{
	TrailDefinition aTrail;
	ASSERT_TRUE(LoadTrail(&aTrail));
	DefinitionFreeMap(&gTrailDefMap, &aTrail);
	EXPECT_TRUE(DefinitionIsCompiled(kTrailPath));

	// A broken XML older than the cache is never opened.
	WriteRes(kTrailPath, "<MaxPoints>x</MaxPoints>");
	// The rewritten XML would be newer than the cache, so it is moved 10 seconds behind it.
	SetTimeAgainstCache(kTrailPath, kTrailCompiled, -10);
	mLogs.Clear();
	ASSERT_TRUE(LoadTrail(&aTrail));
	// 2 is the default that was compiled into the cache; parsing "x" as a number could not give
	// it.
	EXPECT_EQ(aTrail.MaxPoints, 2);
	EXPECT_EQ(Traces().find("compile "), std::string::npos) << Traces();
	DefinitionFreeMap(&gTrailDefMap, &aTrail);

	WriteRes(kTrailPath, "<MaxPoints>7</MaxPoints>");
	const std::string aCache = UserFile(std::string("cache64/") + kTrailCompiled);
	// Here the cache is moved back instead of the XML forward. Two writes in quick succession
	// could otherwise carry the same time and leave the result to the file system's resolution.
	fs::last_write_time(aCache, fs::last_write_time(mTemp.File(std::string("res/") + kTrailPath)) - std::chrono::seconds(10));
	EXPECT_FALSE(DefinitionIsCompiled(kTrailPath));
	ASSERT_TRUE(LoadTrail(&aTrail));
	EXPECT_EQ(aTrail.MaxPoints, 7);
	DefinitionFreeMap(&gTrailDefMap, &aTrail);
	EXPECT_TRUE(DefinitionIsCompiled(kTrailPath));
}

// A compiled file shipped beside the definitions is found in the resource folder, not in the
// folder the tests run in.
TEST_F(DefinitionCacheTest, ACompiledFileShippedInTheResourceFolderIsRead)
{
	TrailDefinition aTrail;
	ASSERT_TRUE(LoadTrail(&aTrail));
	DefinitionFreeMap(&gTrailDefMap, &aTrail);
	const std::string aShipped = mTemp.File(std::string("res/") + kTrailCompiled);
	fs::create_directories(fs::path(aShipped).parent_path());
	// Moved, not copied: with a file left in the user's cache, the test would pass without the
	// shipped one being looked at.
	fs::rename(UserFile(std::string("cache64/") + kTrailCompiled), aShipped);
	// If the tests ran inside the resource folder, a path relative to the working directory would
	// find the file by accident and prove nothing.
	ASSERT_NE(fs::current_path(), fs::path(mTemp.File("res")));

	EXPECT_TRUE(DefinitionIsCompiled(kTrailPath));
	WriteRes(kTrailPath, "<MaxPoints>x</MaxPoints>");
	// A rename keeps the file's old time, which makes it older than the XML just written; it must
	// be the newer one to be used.
	fs::last_write_time(aShipped, fs::last_write_time(mTemp.File(std::string("res/") + kTrailPath)) + std::chrono::seconds(10));
	mLogs.Clear();
	ASSERT_TRUE(LoadTrail(&aTrail));
	EXPECT_EQ(aTrail.MaxPoints, 2) << "the shipped file, not the broken XML";
	EXPECT_EQ(Traces().find("compile "), std::string::npos) << Traces();
	DefinitionFreeMap(&gTrailDefMap, &aTrail);
}

// The cache is as fresh as the file the parser reads: a file of the "resources" override folder,
// or one whose name differs in letter case from the one asked for. Changed after the cache was
// built, it is compiled again.
TEST_F(DefinitionCacheTest, AChangedOverrideOrCaseBlindFileRecompiles)
{
	// In the override case the changed file is a second one, in another folder and another letter
	// case, while the first stays in place. In the letter case one file is written twice, under a
	// name that differs from the one asked for.
	const struct
	{
		const char* mName;
		// The name loaded, the file first written and the file changed after the cache.
		std::string mAsked;
		const char* mFirst;
		const char* mChanged;
	} kCases[] = {
		{"override", "reanim/Over.reanim", "reanim/Over.reanim", "resources/REANIM/over.reanim"},
		{"letter case", "reanim/Case.reanim", "reanim/case.REANIM", "reanim/case.REANIM"},
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		const std::string& aName = aCase.mAsked;
		const std::string aCompiled = "compiled/" + aName + ".compiled";
		WriteRes(aCase.mFirst, "<fps>5</fps>");
		// The interface is refreshed after the files change and before the next lookup, here and
		// after the second write; keep that order when adding a case.
		gPakInterface->RefreshModResourceDir();
		ReanimatorDefinition aReanim;
		ASSERT_TRUE(DefinitionLoadXML(aName, &gReanimatorDefMap, &aReanim));
		EXPECT_EQ(aReanim.fps, 5.0f);
		DefinitionFreeMap(&gReanimatorDefMap, &aReanim);

		WriteRes(aCase.mChanged, "<fps>9</fps>");
		gPakInterface->RefreshModResourceDir();
		// Only the changed file is moved past the cache. In the override case the plain file stays
		// older, so a freshness check that looked at it alone would wrongly keep the cache.
		SetTimeAgainstCache(aCase.mChanged, aCompiled, 10);
		EXPECT_FALSE(DefinitionIsCompiled(aName));
		ASSERT_TRUE(DefinitionLoadXML(aName, &gReanimatorDefMap, &aReanim));
		EXPECT_EQ(aReanim.fps, 9.0f);
		DefinitionFreeMap(&gReanimatorDefMap, &aReanim);
	}
	// The folder is removed before the last refresh, so the global interface is left without the
	// override file.
	fs::remove_all(mTemp.File("res/resources"));
	gPakInterface->RefreshModResourceDir();
}

TEST_F(DefinitionCacheTest, DefinitionsOnlyInAPackageAreNotReportedCompiled)
{
	Vorla::PakWriter aWriter;
	ASSERT_TRUE(aWriter.AddFile("reanim/Packed.reanim", std::string_view("<fps>5</fps>")));
	ASSERT_TRUE(aWriter.Write(mTemp.File("res/main.pak")));
	ASSERT_TRUE(gPakInterface->AddPakFile(mTemp.File("res/main.pak")));

	// Nothing is cached yet, so this is the plain negative answer. The same call after the load
	// below shows that even an existing cache does not change it, because no source file lies on
	// disk.
	EXPECT_FALSE(DefinitionIsCompiled("reanim/Packed.reanim"));
	ReanimatorDefinition aReanim;
	ASSERT_TRUE(DefinitionLoadXML("reanim/Packed.reanim", &gReanimatorDefMap, &aReanim));
	EXPECT_EQ(aReanim.fps, 5.0f);
	mLogs.Clear();
	EXPECT_FALSE(DefinitionIsCompiled("reanim/Packed.reanim"));
	EXPECT_TRUE(Traced("Can't find source file to compile 'reanim/Packed.reanim'")) << Traces();

	// The cache is read while the package is not newer than it.
	mLogs.Clear();
	ASSERT_TRUE(DefinitionLoadXML("reanim/Packed.reanim", &gReanimatorDefMap, &aReanim));
	EXPECT_EQ(Traces().find("compile "), std::string::npos) << Traces();
	// The package's own time decides for a definition inside it, so making the package 10 seconds
	// newer forces a recompile.
	fs::last_write_time(mTemp.File("res/main.pak"),
		fs::last_write_time(UserFile("cache64/compiled/reanim/Packed.reanim.compiled")) + std::chrono::seconds(10));
	ASSERT_TRUE(DefinitionLoadXML("reanim/Packed.reanim", &gReanimatorDefMap, &aReanim));
	EXPECT_TRUE(Traces().find("compile ") != std::string::npos) << Traces();
	DefinitionFreeMap(&gReanimatorDefMap, &aReanim);

	// A compiled file inside the package counts as compiled.
	Vorla::PakWriter aCompiled;
	// The content is not a valid compiled file. That is enough here because the checks below ask
	// only whether the file is present and do not load it.
	ASSERT_TRUE(aCompiled.AddFile("compiled/reanim/Shipped.reanim.compiled", std::string_view("x")));
	ASSERT_TRUE(aCompiled.Write(mTemp.File("res/compiled.pak")));
	ASSERT_TRUE(gPakInterface->AddPakFile(mTemp.File("res/compiled.pak")));
	EXPECT_TRUE(DefinitionIsCompiled("reanim/Shipped.reanim"));
	EXPECT_TRUE(IsFileInPakFile("compiled/reanim/Shipped.reanim.compiled"));
	EXPECT_FALSE(IsFileInPakFile(kTrailPath));
	// The packages were added to a global interface; clearing its records keeps their files from
	// being found after this test.
	gPakInterface->mRecords.clear();
}

TEST_F(DefinitionCacheTest, WithoutACacheNothingIsCompiled)
{
	EXPECT_FALSE(DefinitionIsCompiled(kTrailPath));
	// The null record is acceptable because there is no file to fill it from. A missing cache is
	// an ordinary state, so it must return false without leaving a trace.
	EXPECT_FALSE(DefinitionReadCompiledFile(kTrailCompiled, &gTrailDefMap, nullptr));
	EXPECT_EQ(Traces(), "");
}

TEST_F(DefinitionCacheTest, CompilingFailsWithoutTheXmlOrWithABrokenOne)
{
	ReanimatorDefinition aReanim;
	EXPECT_FALSE(DefinitionCompileFile("reanim/none.reanim", "compiled/reanim/none.reanim.compiled", &gReanimatorDefMap,
		&aReanim));
	EXPECT_TRUE(Traced("XML file not found: reanim/none.reanim\n")) << Traces();

	// A reader failure after the last complete element is a broken file, not the end of one.
	WriteRes("reanim/cut.reanim", "<fps>5</fps><track><name>a</na");
	// The text breaks off inside a closing tag, after the fps element was read complete. A reader
	// that took this for the normal end would accept half a definition.
	EXPECT_FALSE(DefinitionCompileFile("reanim/cut.reanim", "compiled/reanim/cut.reanim.compiled", &gReanimatorDefMap,
		&aReanim));
	// The failed compile may already have filled part of the record, so it is freed as after a
	// success.
	DefinitionFreeMap(&gReanimatorDefMap, &aReanim);
	// A cache file left behind here would be newer than its source and would be taken as fresh by
	// the next load.
	EXPECT_FALSE(std::filesystem::exists(UserFile("cache64/compiled/reanim/cut.reanim.compiled")));
}

using DefinitionCacheDeathTest = DefinitionCacheTest;

TEST_F(DefinitionCacheDeathTest, AMissingXmlStopsTheProgram)
{
	// NOTE: the child starts the program afresh: a fork could inherit a lock held by the
	// application's timer thread.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// EXPECT_EXIT matches its pattern against the child's standard error, so the error box has to
	// be echoed there.
	mUI.mEchoToStderr = true;
	ReanimatorDefinition aReanim;
	// Neither an XML nor a cache exists. The message names the compiled path, not the XML asked
	// for, and the program must end by a regular exit with code 1, not by a crash.
	EXPECT_EXIT(DefinitionLoadXML("reanim/x.reanim", &gReanimatorDefMap, &aReanim), testing::ExitedWithCode(1),
		"--Error--\nmissing resource compiled/reanim/x.reanim.compiled");
}

// A cache that cannot be written (here a file where its folder belongs) is skipped with one
// trace: the definition loads from its XML, this time and the next.
TEST_F(DefinitionCacheTest, AnUnwritableCacheIsSkippedAndTheXmlIsUsed)
{
	mTemp.Write("user/cache64", "a file where the folder belongs");
	WriteRes("reanim/x.reanim", "<fps>5</fps>");
	// The second load finds no cache from the first and has to parse the XML again with the same
	// result.
	for (int aLoad = 0; aLoad < 2; aLoad++)
	{
		SCOPED_TRACE(aLoad);
		ReanimatorDefinition aReanim;
		EXPECT_TRUE(DefinitionLoadXML("reanim/x.reanim", &gReanimatorDefMap, &aReanim));
		EXPECT_EQ(aReanim.fps, 5.0f);
		DefinitionFreeMap(&gReanimatorDefMap, &aReanim);
	}
	const std::string aTrace = "Couldn't write the compiled cache '" +
		UserFile("cache64/compiled/reanim/x.reanim.compiled") + "'; the definition is used as parsed\n";
	EXPECT_TRUE(Traced(aTrace)) << Traces();
	// The obstacle must survive: a load may not delete or replace what stands in the cache
	// folder's place.
	EXPECT_TRUE(fs::is_regular_file(UserFile("cache64")));
}

} // namespace
} // namespace TarvonTest
