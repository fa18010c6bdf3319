// Writing the stand-in string lists from the written tables: the fixed keys, the plant and
// zombie kinds (name, tool tip, almanac page), and the numbered talks. Revid Zuzo's lines get
// the tags his talk code reads on top of their words: the items he shows, his hand-overs, a
// mood on the other lines in turn, and talk and pause times on the tour.
#include "tools/standin/StandInStrings.h"

#include <set>

namespace TarvonStandIn
{

namespace
{

// The tags of a line of Revid Zuzo's besides its words' fill-ins.
std::string ZuzoTags(int theLine)
{
	switch (theLine)
	{
	case 101:
		return "";
	case 107:
	case 2407:
	case 3400:
		return " {SHOW_WALLNUT}";
	case 401:
		return " {SHOW_HAMMER}";
	case 1501:
	case 1551:
		return " {SHOW_MONEYBAG}";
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

std::string TalkText(const StandInTalkLine& theLine)
{
	if (std::string_view(theLine.mPrefix) == "CRAZY_ZUZO_")
		return theLine.mText + ZuzoTags(theLine.mNumber);
	return theLine.mText;
}

void Add(std::vector<std::pair<std::string, std::string>>& theEntries, std::set<std::string>& theKeys,
	const std::string& theKey, const std::string& theText)
{
	if (theKeys.insert(theKey).second)
		theEntries.emplace_back(theKey, theText);
}

// The rows of the kinds named in theNames, in that order (a name listed twice once).
void AddKinds(std::vector<std::pair<std::string, std::string>>& theEntries, std::set<std::string>& theKeys,
	std::span<const char* const> theNames, std::span<const StandInKind> theKinds)
{
	for (std::string_view aName : theNames)
		for (const StandInKind& aKind : theKinds)
		{
			if (aName != aKind.mKey)
				continue;
			Add(theEntries, theKeys, aKind.mKey, aKind.mName);
			if (aKind.mToolTip != nullptr)
				Add(theEntries, theKeys, std::string(aKind.mKey) + "_TOOLTIP", aKind.mToolTip);
			Add(theEntries, theKeys, std::string(aKind.mKey) + "_DESCRIPTION", aKind.mDescription);
		}
}

} // namespace

std::vector<std::pair<std::string, std::string>> StringEntries()
{
	std::vector<std::pair<std::string, std::string>> anEntries;
	std::set<std::string> aKeys;
	for (const StandInString& aString : StandInStrings())
		Add(anEntries, aKeys, aString.mKey, aString.mText);
	AddKinds(anEntries, aKeys, StandInPlantNames(), StandInPlantKinds());
	AddKinds(anEntries, aKeys, StandInRiriraNames(), StandInRiriraKinds());
	for (const StandInTalkLine& aLine : StandInTalkLines())
		Add(anEntries, aKeys, aLine.mPrefix + std::to_string(aLine.mNumber), TalkText(aLine));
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
	constexpr const char* kTerms[] = {
		"The face maker lets you build a zombie face from parts and colours.",
		"Faces you make are kept on this computer only.",
		"A face shows on the menu once it is done.",
		"You may delete a face at any time from the face maker.",
		"A deleted face cannot be brought back.",
		"Faces are for fun: please keep them friendly.",
		"The parts and colours may change in later versions.",
		"A face made with parts that are later removed may look different.",
		"The face maker is free to use.",
		"Playing the rest of the game does not need a face.",
		"You can skip the face maker and come back later.",
		"Each player profile keeps its own faces.",
		"Deleting a player profile deletes its faces too.",
		"Faces are saved when you press Done.",
		"Leaving with Back keeps the face you had before.",
		"The number of faces a profile can keep is limited.",
		"Pages of faces are turned with the arrows.",
		"These terms may be shown again after an update.",
		"By going on you agree to play nicely.",
		"Thank you, and enjoy making faces!",
	};
	std::string aText = "[GHOULMASK_TOS]\n";
	for (const char* aLine : kTerms)
		aText += std::string(aLine) + "\n";
	return aText;
}

} // namespace TarvonStandIn
