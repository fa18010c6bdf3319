// The written texts of the stand-in string list: none is its key turned into words, every kind
// the game names has its name, tool tip and almanac page, every number of a talk has its line,
// and the almanac's metal passages stand on lines of their own.
#include "tools/standin/StandInStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace TarvonTest
{
namespace StandInTextTestFile
{

using namespace TarvonStandIn;

// "SNOW_PEA" as "snow pea": the words a placeholder made from the key would show.
std::string KeyWords(std::string_view theKey)
{
	std::string aText;
	for (char aChar : theKey)
		aText += aChar == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(aChar)));
	return aText;
}

std::string Lower(std::string theText)
{
	for (char& aChar : theText)
		aChar = static_cast<char>(std::tolower(static_cast<unsigned char>(aChar)));
	return theText;
}

// A kind's name row is named by its key on purpose ("[PEASHOOTER]" is the peashooter's name), a
// one-word key is its own word ("[LEVEL]", "[SUN]"), and "[CLICK_TO_CONTINUE]" keeps the text
// the game falls back to without the list; every other text must say more than its key, in any
// letter case.
TEST(StandInTextTest, NoTextIsItsKeyTurnedIntoWords)
{
	std::set<std::string> aNameRows;
	for (std::span<const char* const> aNames : { StandInPlantNames(), StandInRiriraNames() })
		aNameRows.insert(aNames.begin(), aNames.end());
	int aChecked = 0;
	for (const auto& [aKey, aText] : StringEntries())
	{
		SCOPED_TRACE(aKey);
		EXPECT_FALSE(aText.empty());
		if (aNameRows.count(aKey) != 0 || aKey.find('_') == std::string::npos || aKey == "CLICK_TO_CONTINUE")
			continue;
		aChecked++;
		EXPECT_NE(Lower(aText), KeyWords(aKey)) << aText;
	}
	EXPECT_GT(aChecked, 700);
}

// Each name of the game's plant and zombie tables has exactly one row of texts, a plant a tool
// tip too, and no row stands for a name the tables lack.
TEST(StandInTextTest, EveryKindTheGameNamesHasItsTexts)
{
	const struct
	{
		const char* mWhat;
		std::span<const char* const> mNames;
		std::span<const StandInKind> mKinds;
		bool mHasToolTip;
	} kTables[] = {
		{ "plants", StandInPlantNames(), StandInPlantKinds(), true },
		{ "zombies", StandInRiriraNames(), StandInRiriraKinds(), false },
	};
	for (const auto& aTable : kTables)
	{
		const std::set<std::string> aNames(aTable.mNames.begin(), aTable.mNames.end());
		std::set<std::string> aRows;
		for (const StandInKind& aKind : aTable.mKinds)
		{
			SCOPED_TRACE(std::string(aTable.mWhat) + " " + aKind.mKey);
			EXPECT_TRUE(aRows.insert(aKind.mKey).second) << "twice";
			EXPECT_EQ(aNames.count(aKind.mKey), 1u);
			EXPECT_EQ(aKind.mToolTip != nullptr, aTable.mHasToolTip);
			EXPECT_NE(std::string_view(aKind.mDescription).find("{FLAVOR}"), std::string_view::npos);
		}
		EXPECT_EQ(aRows, aNames) << aTable.mWhat;
	}
}

// A passage about metal folds away while the player has no magnet: it must begin a line, and the
// flavour paragraph, which turns line feeds into spaces, must come after it.
// The puzzle page's title ("[SCARY_POTTER]") heads both kinds of puzzle on it, the vases and the
// zombie-placing ones, so it names neither kind alone: no puzzle's name starts with it.
TEST(StandInTextTest, ThePuzzlePagesTitleNamesEveryPuzzleOnIt)
{
	std::string aTitle;
	std::vector<std::string> aPuzzles;
	for (const auto& [aKey, aText] : StringEntries())
	{
		if (aKey == "SCARY_POTTER")
			aTitle = aText;
		else if (aKey.starts_with("SCARY_POTTER_") || aKey.starts_with("I_RIRIRA_"))
			aPuzzles.push_back(aText);
	}
	ASSERT_FALSE(aTitle.empty());
	ASSERT_GE(aPuzzles.size(), 18u);
	for (const std::string& aPuzzle : aPuzzles)
		EXPECT_FALSE(aPuzzle.starts_with(aTitle)) << aTitle << " over " << aPuzzle;
}

TEST(StandInTextTest, MetalPassagesStandOnLinesOfTheirOwn)
{
	int aMetal = 0;
	for (const StandInKind& aKind : StandInRiriraKinds())
	{
		const std::string_view aText = aKind.mDescription;
		const size_t aPassage = aText.find("{KEYMETAL}");
		if (aPassage == std::string_view::npos)
		{
			EXPECT_EQ(aText.find("{METAL}"), std::string_view::npos) << aKind.mKey;
			continue;
		}
		aMetal++;
		SCOPED_TRACE(aKind.mKey);
		ASSERT_GT(aPassage, 0u);
		EXPECT_EQ(aText[aPassage - 1], '\n');
		const size_t aLineEnd = aText.find('\n', aPassage);
		ASSERT_NE(aLineEnd, std::string_view::npos);
		EXPECT_NE(aText.substr(aPassage, aLineEnd - aPassage).find("{METAL}"), std::string_view::npos);
		EXPECT_LT(aPassage, aText.find("{FLAVOR}"));
	}
	EXPECT_GE(aMetal, 5);
}

// The written lines of the numbered talks are exactly the numbers the talks run through.
TEST(StandInTextTest, EveryTalkNumberHasOneLine)
{
	std::set<std::string> aWanted;
	for (const StandInTalk& aTalk : StandInTalks())
		for (int n = aTalk.mFirst; n <= aTalk.mLast; n++)
			aWanted.insert(aTalk.mPrefix + std::to_string(n));
	std::set<std::string> aWritten;
	for (const StandInTalkLine& aLine : StandInTalkLines())
		EXPECT_TRUE(aWritten.insert(aLine.mPrefix + std::to_string(aLine.mNumber)).second)
			<< aLine.mPrefix << aLine.mNumber << " twice";
	EXPECT_EQ(aWritten, aWanted);
}

} // namespace StandInTextTestFile
} // namespace TarvonTest
