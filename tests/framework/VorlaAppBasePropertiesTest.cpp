// The application's property tables: the built-in default texts, getters with and without
// defaults over five independent case-sensitive tables, loading properties files through the
// package layer with their popups, and readers racing a writer.
#include "tests/support/AppTestKit.h"

#include "framework/Common.h"
#include "framework/PakInterface.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace TarvonTest
{
namespace
{

// Gives each test its own resource folder inside the test's temporary directory, so a relative
// name such as properties/default.xml finds only what the test itself wrote there.
class VorlaAppBasePropertiesTest : public AppTest
{
protected:
	void SetUp() override
	{
		// The folder comes first and the refresh after it, because the package layer keeps its own
		// finding about the mod folder and would otherwise still hold the one made for the
		// previous folder.
		Vorla::SetResourceFolder(mTemp.Path().string());
		if (gPakInterface != nullptr)
			gPakInterface->RefreshModResourceDir();
	}

	// The resource folder is process-wide, so a path left here would carry over into the next
	// test.
	void TearDown() override { Vorla::SetResourceFolder(""); }

	// Popups are recorded instead of shown; their texts come back in the order in which they
	// appeared, so back() is the latest one.
	std::vector<std::string> BoxTexts() const
	{
		std::vector<std::string> aTexts;
		for (const RecordingSystemUI::Box& aBox : mUI.mBoxes)
			aTexts.push_back(aBox.mText);
		return aTexts;
	}
};

TEST_F(VorlaAppBasePropertiesTest, TheConstructorSetsTheDefaultTexts)
{
	const std::pair<const char*, const char*> kDefaults[] = {
		{ "DIALOG_BUTTON_OK", "OK" },
		{ "DIALOG_BUTTON_CANCEL", "CANCEL" },
		{ "UPDATE_CHECK_TITLE", "Update Check" },
		{ "UPDATE_CHECK_BODY", "Checking if there are any updates available for this product ..." },
		{ "UP_TO_DATE_TITLE", "Up to Date" },
		{ "UP_TO_DATE_BODY", "There are no updates available for this product at this time." },
		{ "NEW_VERSION_TITLE", "New Version" },
		{ "NEW_VERSION_BODY",
			"There is an update available for this product.  Would you like to visit the web site to download it?" },
	};
	for (const auto& [aName, aText] : kDefaults)
		EXPECT_EQ(App().GetString(aName), aText) << aName;
	// The exact size would also reveal a ninth default that the table above does not list. Other
	// tests rely on the same count to show that nothing was added.
	EXPECT_EQ(App().mStringProperties.size(), 8u);
}

TEST_F(VorlaAppBasePropertiesTest, GettersFallBackOnlyWhenTheNameIsAbsent)
{
	TestApp& anApp = App();
	EXPECT_EQ(anApp.GetString("X", "Almanac"), "Almanac");
	// From here on the name is present, and a present name wins over the caller's default whatever
	// its text is.
	anApp.SetString("X", "");
	EXPECT_EQ(anApp.GetString("X", "Almanac"), "");
	EXPECT_EQ(anApp.GetString("Y"), "");

	// X exists only in the string table at this point, so the integer getter sees it as absent: 0
	// without a default, 5 with one.
	EXPECT_EQ(anApp.GetInteger("X"), 0);
	EXPECT_EQ(anApp.GetInteger("X", 5), 5);
	anApp.SetInteger("X", 3);
	// A second set replaces the value, so 4 is read back and not 3.
	anApp.SetInteger("X", 4);
	EXPECT_EQ(anApp.GetInteger("X"), 4);
	EXPECT_EQ(anApp.GetInteger("X", 5), 4);
	EXPECT_EQ(anApp.GetDouble("X"), 0.0) << "the tables are independent";
	EXPECT_EQ(anApp.GetDouble("X", 2.5), 2.5);
	EXPECT_FALSE(anApp.GetBoolean("X"));
	EXPECT_TRUE(anApp.GetBoolean("X", true));
	EXPECT_TRUE(anApp.GetStringVector("X").empty());

	anApp.SetDouble("D", -1.25);
	anApp.SetBoolean("B", true);
	anApp.SetBoolean("B", false);
	// The defaults passed here differ from the stored values, 7.0 against -1.25 and true against
	// false, so a wrong fallback could not go unnoticed.
	EXPECT_EQ(anApp.GetDouble("D", 7.0), -1.25);
	EXPECT_FALSE(anApp.GetBoolean("B", true));

	// Names are compared bytewise.
	anApp.SetString("KEY", "upper");
	EXPECT_EQ(anApp.GetString("key", "absent"), "absent");
	// The integer X holds 4 by now; getting 9 shows that the lower-case name did not match it.
	EXPECT_EQ(anApp.GetInteger("x", 9), 9);
}

TEST_F(VorlaAppBasePropertiesTest, AGetterHandsOutACopy)
{
	TestApp& anApp = App();
	anApp.SetString("S", "one");
	std::string aCopy = anApp.GetString("S");
	aCopy += "changed";
	EXPECT_EQ(anApp.GetString("S"), "one");
}

TEST_F(VorlaAppBasePropertiesTest, APropertiesFileFillsTheTables)
{
	mTemp.Write("properties/default.xml",
		"<Properties>\n"
		"<String id=\"Title\">Tarvon</String>\n"
		"<Boolean id=\"Flag\">yes</Boolean>\n"
		"<Integer id=\"Count\">12</Integer>\n"
		"<Double id=\"Rate\">0.5</Double>\n"
		"<StringArray id=\"List\"><String>a</String><String>b</String></StringArray>\n"
		"</Properties>\n");
	TestApp& anApp = App();
	// Placed directly in the table before loading, to show that a file adds to the entries already
	// there and does not replace the table.
	anApp.mStringVectorProperties["Kept"] = { "k" };
	ASSERT_TRUE(anApp.LoadProperties());
	EXPECT_EQ(anApp.GetString("Title"), "Tarvon");
	EXPECT_TRUE(anApp.GetBoolean("Flag"));
	EXPECT_EQ(anApp.GetInteger("Count"), 12);
	EXPECT_EQ(anApp.GetDouble("Rate"), 0.5);
	EXPECT_EQ(anApp.GetStringVector("List"), (std::vector<std::string> { "a", "b" }));
	EXPECT_EQ(anApp.GetStringVector("Kept"), (std::vector<std::string> { "k" }));
	EXPECT_TRUE(mUI.mBoxes.empty());
}

TEST_F(VorlaAppBasePropertiesTest, AMissingFileMattersOnlyWhenRequired)
{
	TestApp& anApp = App();
	// With false as the second argument a missing file counts as success: no popup, and the tables
	// stay as they were.
	EXPECT_TRUE(anApp.LoadProperties("properties/x.xml", false));
	EXPECT_TRUE(mUI.mBoxes.empty());
	EXPECT_EQ(anApp.mStringProperties.size(), 8u);

	EXPECT_FALSE(anApp.LoadProperties("properties/x.xml", true));
	EXPECT_EQ(BoxTexts(), (std::vector<std::string> { "Unable to open properties file properties/x.xml" }));

	// The wording is itself a property.
	anApp.SetString("UNABLE_OPEN_PROPERTIES", "Missing: ");
	// Without arguments the call means properties/default.xml and requires it. The file name is
	// appended directly to the property's text, so that text has to bring its own separator.
	EXPECT_FALSE(anApp.LoadProperties());
	EXPECT_EQ(BoxTexts().back(), "Missing: properties/default.xml");
}

TEST_F(VorlaAppBasePropertiesTest, AFileFailingInItsMiddleKeepsTheEarlierEntries)
{
	mTemp.Write("properties/broken.xml",
		"<Properties>\n"
		"<Integer id=\"Before\">1</Integer>\n"
		"<Integer id=\"Bad\">one</Integer>\n"
		"<Integer id=\"After\">3</Integer>\n"
		"</Properties>\n");
	TestApp& anApp = App();
	// Passing false excuses only a missing file. A file that exists but cannot be parsed still
	// fails and still raises its popup.
	EXPECT_FALSE(anApp.LoadProperties("properties/broken.xml", false));
	EXPECT_EQ(anApp.GetInteger("Before"), 1);
	// Entries are stored as they are parsed and parsing stops at the first error, so Before is
	// kept while After is never reached and the default -1 comes back.
	EXPECT_EQ(anApp.GetInteger("After", -1), -1);
	EXPECT_EQ(BoxTexts(), (std::vector<std::string> { "Invalid Integer Value: 'one' on Line 3" }));
}

TEST_F(VorlaAppBasePropertiesTest, ReadersSeeWholeValuesWhileAWriterSetsThem)
{
	TestApp& anApp = App();
	const std::string kShort = "s";
	// The two texts differ in length and in content, so a mixture of both would equal neither of
	// them.
	const std::string kLong(300, 'L');
	const std::vector<std::string> kNames = { "A", "B", "C", "D" };
	for (const std::string& aName : kNames)
		anApp.SetString(aName, kShort);

	constexpr int kWrites = 4000;
	std::atomic<bool> aDone { false };
	// The names were set before any thread starts, so a reader always finds a string. The integer
	// may still be absent; the default 0 then passes the test for negative values.
	std::thread aWriter([&] {
		for (int i = 0; i < kWrites; i++)
		{
			const std::string& aName = kNames[size_t(i) % kNames.size()];
			anApp.SetString(aName, i % 2 == 0 ? kLong : kShort);
			anApp.SetInteger(aName, i);
			// New names make the tables grow while they are searched.
			anApp.SetDouble("N" + std::to_string(i), i);
		}
		aDone = true;
	});
	std::atomic<int> aTorn { 0 };
	std::atomic<int> aReads { 0 };
	auto aReader = [&] {
		// The body runs before the flag is tested, so each reader completes at least one round
		// even if the writer is already done. The final check on aReads depends on this.
		do
		{
			for (const std::string& aName : kNames)
			{
				const std::string aValue = anApp.GetString(aName);
				if (aValue != kShort && aValue != kLong)
					aTorn++;
				if (anApp.GetInteger(aName, 0) < 0)
					aTorn++;
				aReads++;
			}
		} while (!aDone);
	};
	std::thread aFirst(aReader);
	std::thread aSecond(aReader);
	// The threads use this function's locals by reference, and the table size is read directly
	// afterwards, so all three must have ended first.
	aWriter.join();
	aFirst.join();
	aSecond.join();
	EXPECT_EQ(aTorn.load(), 0);
	EXPECT_GT(aReads.load(), 0);
	// Each write used a new name, N0 to N3999, so an entry lost while the table grew would lower
	// the count.
	EXPECT_EQ(anApp.mDoubleProperties.size(), size_t(kWrites));
}

} // namespace
} // namespace TarvonTest
