// The application's settings access on a real store file in a temporary per-user folder: the
// inactive store without a registry key, the key of a value path, the typed reads with their
// capacities and type tests, and the twelve framework settings saved and restored.
#include "tests/support/AppTestKit.h"
#include "tests/support/FileContents.h"

#include "framework/Common.h"
#include "framework/RegEmu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace TarvonTest
{
namespace
{

// One value as it lies in the file. Comparing type and raw bytes together means that a right
// number under a wrong type still counts as a difference.
struct Stored
{
	uint32_t mType;
	std::string mBytes;
	bool operator==(const Stored& theOther) const = default;
};

using StoredKeys = std::map<std::string, std::map<std::string, Stored>>;

// The stored integer as the store holds it: type 4, four little-endian bytes.
Stored Int(int32_t theValue)
{
	// Going through the unsigned type gives negative numbers a defined bit pattern: -3 becomes
	// 0xFFFFFFFD and is stored as FD FF FF FF.
	const uint32_t aWord = static_cast<uint32_t>(theValue);
	const char aBytes[4] = { char(aWord), char(aWord >> 8), char(aWord >> 16), char(aWord >> 24) };
	return { 4, std::string(aBytes, 4) };
}

// An independent reading of a store file: "REGEMU", version, then keys with their values.
class StoreFile
{
public:
	// Takes the whole file into memory once; later changes on disk need a new object.
	explicit StoreFile(const std::string& thePath) : mBytes(FileText(thePath)) {}

	const std::string& Bytes() const { return mBytes; }

	// Succeeds only if the mark is right, no field runs past the end and the last field ends
	// exactly at the end of the file. On failure the keys read so far remain in theKeys.
	bool Parse(StoredKeys* theKeys)
	{
		if (mBytes.compare(0, 6, "REGEMU") != 0)
			return false;
		// The key count begins at offset 8, after the six bytes of the mark and the two of the
		// version, which is skipped without a check.
		mPos = 8;
		uint32_t aKeys = U32();
		// Testing Ok() in both loops ends them at the first short read, so a damaged count cannot
		// keep them running.
		for (uint32_t k = 0; k < aKeys && Ok(); k++)
		{
			std::string aKey = Name();
			// Taking the reference creates the entry at once, so a key that has no values still
			// appears, with an empty map.
			auto& aValues = (*theKeys)[aKey];
			uint32_t aCount = U32();
			for (uint32_t v = 0; v < aCount && Ok(); v++)
			{
				std::string aName = Name();
				uint32_t aType = U32();
				uint32_t aLength = U32();
				aValues[aName] = { aType, Take(aLength) };
			}
		}
		return Ok() && mPos == mBytes.size();
	}

private:
	// A position exactly at the end is still good; only one beyond it marks a failed read.
	bool Ok() const { return mPos <= mBytes.size(); }
	std::string Take(size_t theCount)
	{
		if (mPos + theCount > mBytes.size())
		{
			// One past the end is a lasting failure mark: every later Take fails as well, even one
			// of zero bytes, so callers may check once at the end.
			mPos = mBytes.size() + 1;
			return std::string();
		}
		std::string aResult = mBytes.substr(mPos, theCount);
		mPos += theCount;
		return aResult;
	}
	uint32_t U32()
	{
		std::string aBytes = Take(4);
		// A short read gives 0, which keeps the following length or count harmless; the failure
		// itself is remembered in mPos.
		if (aBytes.size() != 4)
			return 0;
		// The step through uint8_t keeps bytes of 0x80 and above from being sign-extended, which
		// would set all the higher bits.
		return uint32_t(uint8_t(aBytes[0])) | uint32_t(uint8_t(aBytes[1])) << 8 | uint32_t(uint8_t(aBytes[2])) << 16 |
			uint32_t(uint8_t(aBytes[3])) << 24;
	}
	std::string Name()
	{
		// A name is stored with its length in front. It is cut at the first zero byte, and kept
		// whole if there is none.
		std::string aField = Take(U32());
		return aField.substr(0, aField.find('\0'));
	}

	std::string mBytes;
	size_t mPos = 0;
};

// Runs the settings code against a real store file below the test's temporary directory, so that
// both the values in the application and the bytes on disk can be checked.
class VorlaAppBaseSettingsTest : public AppTest
{
protected:
	VorlaAppBaseSettingsTest()
	{
		mUserFolder = mTemp.File("user");
		// The folder has to exist for a save to reach the disk.
		// AWriteThatCannotBeSavedStillSucceeds covers the case where it does not.
		Vorla::MkDir(mUserFolder);
		Vorla::SetAppDataFolder(mUserFolder);
		mStorePath = Vorla::GetAppDataPath("registry.regemu");
		// Start each test from an empty store that is not tied to any file.
		regemu::SetRegFile("");
		// The tests count log entries exactly, so whatever the setup logged must not be included.
		mLogs.Clear();
	}

	// The per-user folder is process-wide; the next test must not inherit this one.
	~VorlaAppBaseSettingsTest() override { Vorla::SetAppDataFolder(""); }

	// The framework's own settings operations; the test application replaces them by log entries.
	void Read() { App().VorlaAppBase::ReadFromRegistry(); }
	// The qualified name calls the framework's version directly and bypasses the override in the
	// test application.
	void Write() { App().VorlaAppBase::WriteToRegistry(); }

	// Activates the store under key A on the (empty) store file.
	void UseKeyA()
	{
		// The property has to be set before Read, because Read takes the key from it; without it
		// the store stays inactive.
		App().SetString("RegistryKey", "A");
		Read();
	}

	// Reads the file anew on each call, so a test sees what was really saved and not what the
	// store holds in memory.
	StoredKeys File()
	{
		StoredKeys aKeys;
		EXPECT_TRUE(StoreFile(mStorePath).Parse(&aKeys)) << "the store file is whole";
		return aKeys;
	}

	// Counts log entries that contain the text; an entry containing it twice still counts once.
	int CountLogs(const std::string& theText) const
	{
		int aCount = 0;
		for (const LogEntry& anEntry : mLogs.Entries())
			if (anEntry.mMessage.find(theText) != std::string::npos)
				aCount++;
		return aCount;
	}

	std::string mUserFolder;
	std::string mStorePath;
};

TEST_F(VorlaAppBaseSettingsTest, WithoutARegistryKeyTheStoreIsNeverTouched)
{
	TestApp& anApp = App();
	// 7 is not the default, which is 1, so finding 7 after Read shows that the inactive store left
	// the setting alone.
	anApp.mDifficulty = 7;
	Read();
	EXPECT_TRUE(anApp.mSettingsRead);
	EXPECT_EQ(anApp.mDifficulty, 7);
	EXPECT_EQ(CountLogs("RegEmu"), 0) << "no store file read";

	std::string aUser = "kept";
	// A failed read must leave the caller's variable as it was, so callers can put a default there
	// first.
	EXPECT_FALSE(anApp.RegistryReadString("CurUser", &aUser));
	EXPECT_EQ(aUser, "kept");
	EXPECT_FALSE(anApp.RegistryWriteString("CurUser", "x"));
	EXPECT_FALSE(anApp.RegistryEraseKey("Sub"));
	anApp.RegistryEraseValue("CurUser");
	Write();
	EXPECT_FALSE(std::filesystem::exists(mStorePath));
}

TEST_F(VorlaAppBaseSettingsTest, AFirstStartKeepsDefaultsAndMarksTheRunInProgress)
{
	TestApp& anApp = App();
	// With an active store, unlike in the test above, a missing value replaces this 7 with the
	// default 1.
	anApp.mDifficulty = 7;
	UseKeyA();
	EXPECT_EQ(anApp.mRegKey, "A");
	EXPECT_EQ(CountLogs("RegEmu: Can't read '" + mStorePath + "': File does not exist"), 1);
	// One message for each of the twelve settings: the key does not exist until InProgress is
	// written, which happens after the reads.
	EXPECT_EQ(CountLogs("RegEmu: Key 'SOFTWARE/A' does not exist"), 12);
	EXPECT_EQ(anApp.mDifficulty, 1);
	EXPECT_DOUBLE_EQ(anApp.mMusicVolume, 0.85);
	EXPECT_TRUE(anApp.mIsWindowed);
	EXPECT_EQ(anApp.mPreferredX, -1);
	EXPECT_FALSE(anApp.mAutoCollect);
	EXPECT_FALSE(anApp.mHealthbarEnabled);
	// Defaults are not written back by a read; the run marker is the only value that a first start
	// stores.
	EXPECT_EQ(File(), (StoredKeys { { "SOFTWARE/A", { { "InProgress", Int(1) } } } }));

	// Volumes are stored as whole percents with the fraction dropped: 0.855 gives 85, and 0.5
	// gives 50.
	anApp.mMusicVolume = 0.855;
	anApp.mSfxVolume = 0.5;
	anApp.mIsWindowed = false;
	anApp.mPreferredX = 12;
	anApp.mPreferredY = -3;
	anApp.mCustomCursorsEnabled = true;
	anApp.mDifficulty = 2;
	anApp.mWaitForVSync = true;
	anApp.mHealthbarEnabled = true;
	Write();
	// ScreenMode is the opposite of mIsWindowed, so false is saved as 1. InProgress falls back to
	// 0, since saving marks the end of the run. The comparison of whole maps also rules out a
	// thirteenth value.
	const std::map<std::string, Stored> kExpected = {
		{ "MusicVolume", Int(85) },
		{ "SfxVolume", Int(50) },
		{ "Muted", Int(0) },
		{ "ScreenMode", Int(1) },
		{ "PreferredX", Int(12) },
		{ "PreferredY", Int(-3) },
		{ "CustomCursors", Int(1) },
		{ "InProgress", Int(0) },
		{ "Difficulty", Int(2) },
		{ "WaitForVSync", Int(1) },
		{ "AutoCollect", Int(0) },
		{ "HealthbarEnabled", Int(1) },
	};
	EXPECT_EQ(File(), (StoredKeys { { "SOFTWARE/A", kExpected } }));
}

TEST_F(VorlaAppBaseSettingsTest, SavedSettingsComeBackAtTheNextStart)
{
	TestApp& anApp = App();
	UseKeyA();
	anApp.mMusicVolume = 0.855;
	anApp.mSfxVolume = 0.3;
	anApp.mIsWindowed = false;
	anApp.mPreferredX = 40;
	anApp.mPreferredY = 50;
	anApp.mDifficulty = 3;
	anApp.mWaitForVSync = true;
	anApp.mAutoCollect = true;
	anApp.mHealthbarEnabled = true;
	anApp.mCustomCursorsEnabled = true;
	Write();

	// A new application object plays the second start, so the values checked below cannot be left
	// over from the fields set above.
	DestroyApp();
	TestApp& aNext = App();
	aNext.SetString("RegistryKey", "A");
	Read();
	// The lost half percent shows here: 0.855 was saved as 85 and comes back as 0.85.
	EXPECT_DOUBLE_EQ(aNext.mMusicVolume, 0.85);
	EXPECT_DOUBLE_EQ(aNext.mSfxVolume, 0.3);
	EXPECT_FALSE(aNext.mIsWindowed);
	EXPECT_EQ(aNext.mPreferredX, 40);
	EXPECT_EQ(aNext.mPreferredY, 50);
	EXPECT_EQ(aNext.mDifficulty, 3);
	EXPECT_TRUE(aNext.mWaitForVSync);
	EXPECT_TRUE(aNext.mAutoCollect);
	EXPECT_TRUE(aNext.mHealthbarEnabled);
	EXPECT_TRUE(aNext.mCustomCursorsEnabled);
	EXPECT_EQ(aNext.mMuteCount, 0);
	// Write had cleared the marker; the second start sets it again.
	EXPECT_EQ(File()["SOFTWARE/A"]["InProgress"], Int(1));
}

TEST_F(VorlaAppBaseSettingsTest, OnlyTheUsersOwnMuteIsSaved)
{
	struct Case
	{
		int mMuteCount;
		int mAutoMuteCount;
		int mSaved;
	};
	// The saved flag is 1 where the mute count exceeds its automatic part: 2 against 1 is saved as
	// 1, while 1 against 1 is saved as 0.
	const Case kCases[] = { { 2, 1, 1 }, { 1, 1, 0 }, { 1, 0, 1 }, { 0, 0, 0 } };
	TestApp& anApp = App();
	UseKeyA();
	for (const Case& aCase : kCases)
	{
		anApp.mMuteCount = aCase.mMuteCount;
		anApp.mAutoMuteCount = aCase.mAutoMuteCount;
		Write();
		int aValue = -1;
		ASSERT_TRUE(anApp.RegistryReadInteger("Muted", &aValue));
		EXPECT_EQ(aValue, aCase.mSaved) << aCase.mMuteCount << "," << aCase.mAutoMuteCount;
	}
	// Read back, the saved value becomes the mute count.
	anApp.mMuteCount = 5;
	Read();
	// The last case saved 0, so the 5 set just before is overwritten.
	EXPECT_EQ(anApp.mMuteCount, 0);
}

TEST_F(VorlaAppBaseSettingsTest, ReadsTestTheType)
{
	TestApp& anApp = App();
	UseKeyA();
	// Stores a text where an integer is expected. The result must be the default 1, neither the 2
	// in the text nor the 5 already in the field.
	ASSERT_TRUE(anApp.RegistryWriteString("Difficulty", "2"));
	anApp.mDifficulty = 5;
	Read();
	EXPECT_EQ(anApp.mDifficulty, 1) << "a text is not an integer";

	const uint8_t kBlock[3] = { 1, 2, 3 };
	ASSERT_TRUE(anApp.RegistryWriteData("Block", kBlock, 3));
	ASSERT_TRUE(anApp.RegistryWriteBoolean("Flag", true));
	int anInt = 9;
	bool aBool = false;
	std::string aText = "kept";
	// The type is tested before anything is handed over, so anInt keeps its 9 and aText its old
	// content.
	EXPECT_FALSE(anApp.RegistryReadInteger("Block", &anInt));
	EXPECT_EQ(anInt, 9);
	EXPECT_FALSE(anApp.RegistryReadString("Block", &aText));
	EXPECT_EQ(aText, "kept");
	EXPECT_TRUE(anApp.RegistryReadBoolean("Flag", &aBool));
	EXPECT_TRUE(aBool);
	// A boolean is stored as an integer, so Flag can be read either way and true arrives as 1.
	EXPECT_TRUE(anApp.RegistryReadInteger("Flag", &anInt));
	EXPECT_EQ(anInt, 1);

	uint8_t anArea[8] = {};
	// The length goes in as the capacity of the area and comes out as the size of the value, here
	// 8 and then 3.
	uint32_t aLength = sizeof(anArea);
	ASSERT_TRUE(anApp.RegistryReadData("Block", anArea, &aLength));
	EXPECT_EQ(aLength, 3u);
	EXPECT_EQ(anArea[2], 3);
	// The wrong type fails, but its bytes and length are delivered.
	aLength = sizeof(anArea);
	// The length had to be reset first: the previous read left 3 in it, too little for the four
	// bytes of Flag. The low byte comes first, so anArea[0] is 1.
	EXPECT_FALSE(anApp.RegistryReadData("Flag", anArea, &aLength));
	EXPECT_EQ(aLength, 4u);
	EXPECT_EQ(anArea[0], 1);

	EXPECT_FALSE(anApp.RegistryReadInteger("Missing", &anInt));
	EXPECT_EQ(anInt, 1);
}

TEST_F(VorlaAppBaseSettingsTest, TextsAreReadWithinTheirCapacity)
{
	TestApp& anApp = App();
	UseKeyA();
	std::string aText = "kept";
	ASSERT_TRUE(anApp.RegistryWriteString("CurUser", std::string(2000, 'x')));
	// A text that is too long fails as a whole; it is not cut to fit.
	EXPECT_FALSE(anApp.RegistryReadString("CurUser", &aText));
	EXPECT_EQ(aText, "kept");

	// The same read through the worker: nothing lands beyond the 1023 bytes of capacity.
	std::vector<uint8_t> anArea(2048, 0xAB);
	uint32_t aType = 0;
	uint32_t aLength = 1023;
	EXPECT_FALSE(anApp.RegistryRead("CurUser", &aType, anArea.data(), &aLength));
	// The area was filled with 0xAB, so 2048 matches mean that not a single byte was written, not
	// even within the capacity.
	EXPECT_EQ(std::count(anArea.begin(), anArea.end(), 0xAB), 2048);

	// Exactly 1023 bytes still fit, which fixes the limit from the other side.
	ASSERT_TRUE(anApp.RegistryWriteString("CurUser", std::string(1023, 'y')));
	ASSERT_TRUE(anApp.RegistryReadString("CurUser", &aText));
	EXPECT_EQ(aText, std::string(1023, 'y'));

	// The explicit length 5 keeps the zero byte inside the stored text; reading then stops at that
	// byte.
	ASSERT_TRUE(anApp.RegistryWriteString("CurUser", std::string("ab\0cd", 5)));
	ASSERT_TRUE(anApp.RegistryReadString("CurUser", &aText));
	EXPECT_EQ(aText, "ab");
	ASSERT_TRUE(anApp.RegistryWriteString("CurUser", ""));
	ASSERT_TRUE(anApp.RegistryReadString("CurUser", &aText));
	EXPECT_EQ(aText, "");
}

TEST_F(VorlaAppBaseSettingsTest, AValuePathNamesItsKeyBeforeTheLastBackslash)
{
	TestApp& anApp = App();
	UseKeyA();
	// The part before the last backslash extends the application's key and the rest names the
	// value: Sub\Deep\Name means value Name in key SOFTWARE/A\Sub\Deep.
	ASSERT_TRUE(anApp.RegistryWriteInteger("Sub\\Name", 5));
	ASSERT_TRUE(anApp.RegistryWriteInteger("Sub\\Deep\\Name", 6));
	StoredKeys aKeys = File();
	EXPECT_EQ(aKeys["SOFTWARE/A\\Sub"], (std::map<std::string, Stored> { { "Name", Int(5) } }));
	EXPECT_EQ(aKeys["SOFTWARE/A\\Sub\\Deep"], (std::map<std::string, Stored> { { "Name", Int(6) } }));

	anApp.RegistryEraseValue("Sub\\Name");
	EXPECT_TRUE(File()["SOFTWARE/A\\Sub"].empty());
	EXPECT_TRUE(anApp.RegistryEraseKey("Sub\\Deep"));
	// count() is used because square brackets would create the missing key in the map while
	// looking for it.
	EXPECT_EQ(File().count("SOFTWARE/A\\Sub\\Deep"), 0u);
	// The key is already gone, so erasing it again reports failure.
	EXPECT_FALSE(anApp.RegistryEraseKey("Sub\\Deep"));
}

TEST_F(VorlaAppBaseSettingsTest, ARegistryKeyWithSeparatorsBecomesOneNormalKey)
{
	App().SetString("RegistryKey", "Maker\\Game\\");
	Read();
	ASSERT_TRUE(App().RegistryWriteInteger("V", 1));
	StoredKeys aKeys = File();
	ASSERT_EQ(aKeys.size(), 1u);
	// rfind with start 0 tests for a prefix only; how the key ends after that prefix is left open.
	EXPECT_EQ(aKeys.begin()->first.rfind("SOFTWARE/Maker/Game", 0), 0u) << aKeys.begin()->first;
}

TEST_F(VorlaAppBaseSettingsTest, AScreenSaverDoesNotMarkTheRunInProgress)
{
	TestApp& anApp = App();
	// Has to be set before Read, which decides there whether to write the run marker.
	anApp.mIsScreenSaver = true;
	UseKeyA();
	EXPECT_EQ(anApp.mDifficulty, 1);
	EXPECT_FALSE(std::filesystem::exists(mStorePath));
	// Twelve messages for the missing key and one for the missing file.
	EXPECT_EQ(CountLogs("does not exist"), 13) << "the twelve reads still ran";
}

TEST_F(VorlaAppBaseSettingsTest, AWriteThatCannotBeSavedStillSucceeds)
{
	TestApp& anApp = App();
	Vorla::SetAppDataFolder(mTemp.File("missing/folder"));
	UseKeyA();
	// The result tells whether the value reached the store in memory. A failed save does not
	// change it, and the value can be read back.
	EXPECT_TRUE(anApp.RegistryWriteInteger("X", 4));
	int aValue = 0;
	EXPECT_TRUE(anApp.RegistryReadInteger("X", &aValue));
	EXPECT_EQ(aValue, 4);
	EXPECT_FALSE(std::filesystem::exists(mTemp.File("missing")));
}

TEST_F(VorlaAppBaseSettingsTest, ADamagedStoreIsKeptAsideAndTheDefaultsWrittenInItsPlace)
{
	// The file a first start writes from its defaults.
	UseKeyA();
	Write();
	const StoredKeys aDefaults = File();
	ASSERT_EQ(aDefaults.at("SOFTWARE/A").size(), 12u);

	// A fixed pattern makes the test repeatable. Its first byte is 7, so the file cannot begin
	// with the expected mark.
	std::string aDamaged(300, '\0');
	for (size_t i = 0; i < aDamaged.size(); i++)
		aDamaged[i] = char((i * 131 + 7) & 0xFF);
	DestroyApp();
	// The temporary stream closes at the end of the statement, so the bytes are in the file before
	// the next start reads it.
	std::ofstream(mStorePath, std::ios::binary) << aDamaged;
	mLogs.Clear();
	UseKeyA();
	Write();
	EXPECT_EQ(CountLogs("RegEmu: Can't read '" + mStorePath + "': Invalid header"), 1);
	EXPECT_EQ(CountLogs("RegEmu: Kept '" + mStorePath + "', which could not be read (invalid header), as '" +
		mStorePath + ".bad'"), 1);
	// Compared as raw bytes, because the copy has to be identical and could not be parsed anyway.
	EXPECT_EQ(StoreFile(mStorePath + ".bad").Bytes(), aDamaged);
	EXPECT_EQ(File(), aDefaults);
}

} // namespace
} // namespace TarvonTest
