// The stand-in string tables: "Properties/VoveStrings.txt" with every key the game translates
// (the keys it names, the name, tool-tip and description rows of the plant and zombie kinds,
// Revid Zuzo's talks, the tree of wisdom's texts and the credits' roles and names), and
// "Properties/GhoulmaskTOS.txt" with the avatar terms. Every text is written for a player and
// carries the tags its users fill in or react to.
#pragma once
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace TarvonStandIn
{

constexpr const char* kStringsPath = "Properties/VoveStrings.txt";
constexpr const char* kTermsPath = "Properties/GhoulmaskTOS.txt";

// A key the game names, with its text.
struct StandInString
{
	const char* mKey;
	const char* mText;
};
std::span<const StandInString> StandInStrings();

// The name column of the plant rows 0 to 52 and of the zombie rows 0 to 32.
std::span<const char* const> StandInPlantNames();
std::span<const char* const> StandInRiriraNames();

// The texts of one plant or zombie kind: "[<key>]" its name, "[<key>_TOOLTIP]" its one-line
// use (plants only; null for zombies) and "[<key>_DESCRIPTION]" its almanac page.
struct StandInKind
{
	const char* mKey;
	const char* mName;
	const char* mToolTip;
	const char* mDescription;
};
std::span<const StandInKind> StandInPlantKinds();
std::span<const StandInKind> StandInRiriraKinds();

// A numbered talk: keys "[<prefix><n>]" for n from mFirst through mLast.
struct StandInTalk
{
	const char* mPrefix;
	int mFirst;
	int mLast;
};
std::span<const StandInTalk> StandInTalks();

// One line of a numbered talk, "[<prefix><number>]", in the talks' order.
struct StandInTalkLine
{
	const char* mPrefix;
	int mNumber;
	const char* mText;
};
std::span<const StandInTalkLine> StandInTalkLines();

// The how-to-play lines written on the help screen's note, top to bottom.
std::span<const char* const> StandInHelpNote();

// A letter the zombies leave, written on the note picture mImage: its lines top to bottom, the
// greeting first and the signature last.
struct StandInNote
{
	const char* mImage;
	std::span<const char* const> mLines;
};
std::span<const StandInNote> StandInNotes();

// Every key of the string list with its text, in file order, without brackets.
std::vector<std::pair<std::string, std::string>> StringEntries();
// The two files.
std::string MakeStringList();
std::string MakeTermsList();

} // namespace TarvonStandIn
