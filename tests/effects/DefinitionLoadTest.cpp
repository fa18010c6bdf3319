// Loading definitions as the program does over two runs: the first run compiles a reanimation,
// a particle effect and the trail into the per-user cache, the next run reads them back from it
// with its own images and fonts, and a damaged cache file is rebuilt.
#include "tests/effects/DefinitionTestKit.h"

#include "effects/Definition.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace TarvonTest
{
namespace
{

// Runs three definition files through DefinitionLoadXML, turns the filled records into text and
// compares that text across application restarts. SetUp writes the sources and parses the resource
// list, LoadAll fills the records, and Describe reads them, so it needs a successful load first.
// The records must be freed before RestartApp replaces the application whose images and fonts they
// point at. mLoaded lets TearDown call Free again after a test body has already done so.
class DefinitionLoadTest : public DefinitionAppTest
{
protected:
	void SetUp() override
	{
		// The base creates the temporary folders and the manager that StartRun parses with, so it
		// runs before everything else here.
		DefinitionAppTest::SetUp();
		WriteFont("fonts/F.txt");
		WritePNG("reanim/RIRIRA_HEAD.png", 4, 4);
		WritePNG("particles/SPARK.png", 2, 2);
		WritePNG("particles/PH_TRAIL.png", 4, 2);
		WriteRes("reanim/Ririra.reanim", "<fps>12</fps>\n"
										 "<track><name>head</name><t><i>IMAGE_REANIM_RIRIRA_HEAD</i><x>4</x></t><t><x>5</x></t></track>\n"
										 "<track><name>says</name><t><font>FONT_F</font><text>BRAINS</text></t></track>\n");
		WriteRes("particles/Spark.xml", "<Emitter><Image>IMAGE_SPARK</Image><SpawnRate>[2 4]</SpawnRate>"
										"<Field><FieldType>Friction</FieldType><x>0.5</x></Field></Emitter>");
		WriteRes("particles/IceTrail.trail", "<Image>IMAGE_PH_TRAIL</Image><TrailDuration>50</TrailDuration>");
		StartRun();
	}

	void TearDown() override
	{
		// The records go while the manager still exists, since the base deletes it.
		Free();
		DefinitionAppTest::TearDown();
	}

	// A run's start: the resource list read, no definitions loaded.
	void StartRun() { List("<Font path=\"fonts/F.txt\" id=\"FONT_F\"/>\n"); }

	void LoadAll()
	{
		// A failed ASSERT returns from LoadAll only and leaves mLoaded false, so Free then skips
		// all three records.
		ASSERT_TRUE(DefinitionLoadXML("reanim/Ririra.reanim", &gReanimatorDefMap, &mReanim));
		ASSERT_TRUE(DefinitionLoadXML("particles/Spark.xml", &gParticleDefMap, &mParticle));
		ASSERT_TRUE(DefinitionLoadXML("particles/IceTrail.trail", &gTrailDefMap, &mTrail));
		mLoaded = true;
	}

	void Free()
	{
		if (!mLoaded)
			return;
		DefinitionFreeMap(&gReanimatorDefMap, &mReanim);
		DefinitionFreeMap(&gParticleDefMap, &mParticle);
		DefinitionFreeMap(&gTrailDefMap, &mTrail);
		mLoaded = false;
	}

	std::string ImageName(Vorla::Image* theImage)
	{
		std::string aName = "none";
		// The lookup's result is not tested: the string keeps "none" when no path is written, as
		// for a null image.
		TarvFindImagePath(theImage, &aName);
		return aName;
	}

	// What the three records hold, in words, with images and fonts by their registered names.
	std::string Describe()
	{
		std::string aText;
		for (const ReanimatorTrack& aTrack : mReanim.tracks)
		{
			aText += std::string(aTrack.name) + ":";
			for (const ReanimatorTransform& aFrame : aTrack.transforms)
			{
				std::string aFont = "none";
				TarvFindFontPath(aFrame.font, &aFont);
				aText += " [" + std::to_string(aFrame.x) + " " + ImageName(aFrame.image) + " " + aFont + " '" +
					aFrame.text + "']";
			}
			aText += "\n";
		}
		// nodes[0] needs a track with at least one node. The source "[2 4]" gives one node whose
		// highValue is 4, printed as "4.000000".
		for (const TarvEmitterDefinition& anEmitter : mParticle.emitters)
			aText += ImageName(anEmitter.Image) + " " + std::to_string(anEmitter.SpawnRate.nodes[0].highValue) + " " +
				std::to_string(anEmitter.Field.Count()) + "\n";
		aText += ImageName(mTrail.Image) + " " + std::to_string(mTrail.TrailDuration.nodeCount) + "\n";
		return aText;
	}

	std::string CacheFile(const std::string& theXml) const
	{
		return mTemp.Read("user/cache64/compiled/" + theXml + ".compiled");
	}

	ReanimatorDefinition mReanim;
	TarvParticleDefinition mParticle;
	TrailDefinition mTrail;
	bool mLoaded = false;
};

TEST_F(DefinitionLoadTest, TheSecondRunReadsWhatTheFirstCompiled)
{
	LoadAll();
	const std::string aFirst = Describe();
	// The second head frame names no image and prints "none", as nothing is carried over from the
	// frame before it. The says frame sets no x and shows the unset value -10000.
	EXPECT_EQ(aFirst, "head: [4.000000 IMAGE_REANIM_RIRIRA_HEAD none ''] [5.000000 none none '']\n"
					  "says: [-10000.000000 none FONT_F 'BRAINS']\n"
					  "IMAGE_SPARK 4.000000 1\n"
					  "IMAGE_PH_TRAIL 1\n");
	for (const char* aXml : { "reanim/Ririra.reanim", "particles/Spark.xml", "particles/IceTrail.trail" })
	{
		EXPECT_TRUE(std::filesystem::is_regular_file(UserFile(std::string("cache64/compiled/") + aXml + ".compiled")))
			<< aXml;
		EXPECT_TRUE(DefinitionIsCompiled(aXml)) << aXml;
	}
	// These bytes serve twice: half of them become the damaged file, and the whole is what the
	// rebuilt file must equal.
	const std::string aParticleFile = CacheFile("particles/Spark.xml");

	Free();
	RestartApp();
	StartRun();
	// Drops the first run's messages, so a "compile " found below can only come from this load.
	mLogs.Clear();
	LoadAll();
	EXPECT_EQ(Traces().find("compile "), std::string::npos) << Traces();
	EXPECT_EQ(Describe(), aFirst);

	Free();
	RestartApp();
	StartRun();
	// The cut has to happen before LoadAll, while the intact files of the other two definitions
	// stay in place.
	mTemp.Write("user/cache64/compiled/particles/Spark.xml.compiled", aParticleFile.substr(0, aParticleFile.size() / 2));
	mLogs.Clear();
	LoadAll();
	EXPECT_TRUE(Traced("Compiled file wrong size: compiled/particles/Spark.xml.compiled\n")) << Traces();
	EXPECT_EQ(TraceCount("compile 0 ms:'compiled/particles/Spark.xml.compiled'"), 1) << Traces();
	EXPECT_EQ(Describe(), aFirst);
	// Compiling the same source again must give the same bytes, so nothing that varies by run,
	// such as an address, may end up in the file.
	EXPECT_EQ(CacheFile("particles/Spark.xml"), aParticleFile);
}

} // namespace
} // namespace TarvonTest
