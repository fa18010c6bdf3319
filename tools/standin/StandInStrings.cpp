// Writing the stand-in string lists. The texts are made from the keys' own words, so they are
// plainly placeholders; the families add the tags their users read: the almanac's format tags
// in descriptions, Revid Zuzo's fill-ins, moods, hand-overs and timings in his talks, and the
// heading mark of the credits' roles.
#include "tools/standin/StandInStrings.h"

#include <cctype>
#include <set>

namespace TarvonStandIn
{

namespace
{

// "SNOW_PEA" as "Snow Pea".
std::string Words(std::string_view theKey)
{
	std::string aText;
	bool isStart = true;
	for (char aChar : theKey)
	{
		if (aChar == '_')
		{
			aText += ' ';
			isStart = true;
			continue;
		}
		const unsigned char aByte = static_cast<unsigned char>(aChar);
		aText += static_cast<char>(isStart ? std::toupper(aByte) : std::tolower(aByte));
		isStart = false;
	}
	return aText;
}

// What a line of Revid Zuzo's carries besides its words: the fill-ins and hand-overs on the
// lines that need them, a mood on the others in turn, and talk and pause times on the tour.
std::string ZuzoTags(int theLine)
{
	switch (theLine)
	{
	case 101:
		return " {PLAYER_NAME}";
	case 107:
	case 2407:
	case 3400:
		return " {SHOW_WALLNUT}";
	case 401:
		return " {SHOW_HAMMER}";
	case 1501:
	case 1551:
		return " {SHOW_MONEYBAG} {MONEY} {UPGRADE_COST}";
	case 1700:
		return " Sell the {PLANT_TYPE} for {SELL_PRICE}?";
	case 2100:
		return " {SHOW_FERTILIZER}";
	case 3200:
		return " {SHOW_TREE_FOOD}";
	case 4000:
		return " {HANDING}";
	default:
		break;
	}
	if (theLine >= 3300 && theLine < 3400)
		return " {TIME_" + std::to_string(150 + theLine % 5 * 50) + "}{DELAY_" + std::to_string(50 + theLine % 3 * 25) + "}";
	constexpr const char* kMoods[] = { "", " {MOUTH_SMALL_OH}", " {SHAKE}", " {MOUTH_BIG_SMILE}", " {SCREAM}",
		" {MOUTH_SMALL_SMILE}", " {SCREAM2}", " {MOUTH_BIG_OH}", " {SHORT_SOUND}", " {NO_SOUND}", " {NO_CLICK}" };
	return kMoods[theLine % std::size(kMoods)];
}

std::string TalkText(const StandInTalk& theTalk, int theNumber)
{
	const std::string aPrefix = theTalk.mPrefix;
	if (aPrefix == "CRAZY_ZUZO_")
		return "Revid Zuzo, line " + std::to_string(theNumber) + "." + ZuzoTags(theNumber);
	if (aPrefix == "TREE_OF_WISDOM_")
		return "Wisdom number " + std::to_string(theNumber) + ": water the placeholders.";
	if (aPrefix == "CREDITS_ROLES")
		return theNumber % 3 == 0 ? "^Stand-in part " + std::to_string(theNumber / 3) : "Role one\nRole two";
	return "Someone " + std::to_string(theNumber) + "\nSomeone else";
}

// The almanac text of a plant or zombie: its kind in the keyword colour, a stat line, a flavour
// paragraph, and for zombies a passage shown only once metal can be pulled away.
std::string Description(std::string_view theName, bool isRirira)
{
	std::string aText = "{KEYWORD}" + Words(theName) + "{NORMAL} is a stand-in " + (isRirira ? "zombie" : "plant") +
		".\n\n{STAT}Toughness:{NORMAL} placeholder\n\n{FLAVOR}It waits for its real words.";
	if (isRirira)
		aText += "\n{METAL}Metal parts can be pulled off.{KEYMETAL} Metal";
	return aText;
}

void Add(std::vector<std::pair<std::string, std::string>>& theEntries, std::set<std::string>& theKeys,
	const std::string& theKey, const std::string& theText)
{
	if (theKeys.insert(theKey).second)
		theEntries.emplace_back(theKey, theText);
}

} // namespace

std::vector<std::pair<std::string, std::string>> StringEntries()
{
	std::vector<std::pair<std::string, std::string>> anEntries;
	std::set<std::string> aKeys;
	for (const StandInString& aString : StandInStrings())
		Add(anEntries, aKeys, aString.mKey, aString.mText != nullptr ? aString.mText : Words(aString.mKey));
	for (const char* aName : StandInPlantNames())
	{
		Add(anEntries, aKeys, aName, Words(aName));
		Add(anEntries, aKeys, std::string(aName) + "_TOOLTIP", "Plants a stand-in " + Words(aName));
		Add(anEntries, aKeys, std::string(aName) + "_DESCRIPTION", Description(aName, false));
	}
	for (const char* aName : StandInRiriraNames())
	{
		Add(anEntries, aKeys, aName, Words(aName));
		Add(anEntries, aKeys, std::string(aName) + "_DESCRIPTION", Description(aName, true));
	}
	for (const StandInTalk& aTalk : StandInTalks())
		for (int n = aTalk.mFirst; n <= aTalk.mLast; n++)
			Add(anEntries, aKeys, aTalk.mPrefix + std::to_string(n), TalkText(aTalk, n));
	return anEntries;
}

std::string MakeStringList()
{
	std::string aText;
	for (const auto& [aKey, aValue] : StringEntries())
		aText += "[" + aKey + "]\n" + aValue + "\n\n";
	return aText;
}

std::string MakeTermsList()
{
	std::string aText = "[GHOULMASK_TOS]\n";
	for (int i = 1; i <= 20; i++)
		aText += "Term " + std::to_string(i) + " of the stand-in avatar terms: this line is only here to fill the box.\n";
	return aText;
}

} // namespace TarvonStandIn
