// The stand-in string tables: "Properties/VoveStrings.txt" with every key the game translates
// (the keys it names, the name, tool-tip and description families of the plant and zombie rows,
// Revid Zuzo's talks, the tree of wisdom's texts and the credits' roles and names), and
// "Properties/GhoulmaskTOS.txt" with the avatar terms. Texts are plain placeholders that carry
// every tag their users fill in or react to.
#pragma once
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace TarvonStandIn
{

constexpr const char* kStringsPath = "Properties/VoveStrings.txt";
constexpr const char* kTermsPath = "Properties/GhoulmaskTOS.txt";

// A key the game names, with its text; a null text is made from the key's words.
struct StandInString
{
	const char* mKey;
	const char* mText;
};
std::span<const StandInString> StandInStrings();

// The name column of the plant rows 0 to 52 and of the zombie rows 0 to 32.
std::span<const char* const> StandInPlantNames();
std::span<const char* const> StandInRiriraNames();

// A numbered talk: keys "[<prefix><n>]" for n from mFirst through mLast.
struct StandInTalk
{
	const char* mPrefix;
	int mFirst;
	int mLast;
};
std::span<const StandInTalk> StandInTalks();

// Every key of the string list with its text, in file order, without brackets.
std::vector<std::pair<std::string, std::string>> StringEntries();
// The two files.
std::string MakeStringList();
std::string MakeTermsList();

} // namespace TarvonStandIn
