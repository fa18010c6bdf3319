// The headers of the classes split over several sources (the board, the zombie record, the
// application object and the others) split their class into sections, each labelled with the
// source files that hold its members: "---- Waves (BoardWaves.cpp) ----". The labels are the way in
// for a reader, so they are checked here in every header of the three layers that has them: every
// file a header names exists, every member declared under a label is defined as `Class::Name(` in
// one of the files the label names, and every access block after a class's first label opens with
// a label of its own, so that no block below the last label passes for one of its files.
#include "tests/support/FileContents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

struct Section
{
	std::string mLabel;
	// The class the label stands in.
	std::string mClass;
	int mLine = 0;
	std::vector<std::string> mFiles;
	std::vector<std::string> mMembers;
};

std::string SourceRoot() { return std::string(TARVON_SOURCE_ROOT) + "/"; }

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The member a declaration declares: the name before its first parenthesis outside template
// brackets, or "" for a field, an initialized constant or a friend.
std::string DeclaredName(const std::string& theStatement)
{
	if (theStatement.rfind("friend", 0) == 0 || theStatement.rfind("using", 0) == 0)
		return "";
	int anAngles = 0;
	for (size_t i = 0; i < theStatement.size(); i++)
	{
		char c = theStatement[i];
		if (c == '<')
			anAngles++;
		else if (c == '>')
			anAngles--;
		else if (c == '=' && anAngles == 0)
			return "";
		else if (c == '(' && anAngles == 0)
		{
			size_t anEnd = i;
			while (anEnd > 0 && theStatement[anEnd - 1] == ' ')
				anEnd--;
			size_t aStart = anEnd;
			while (aStart > 0 && IsNameChar(theStatement[aStart - 1]))
				aStart--;
			if (aStart > 0 && theStatement[aStart - 1] == '~')
				aStart--;
			return theStatement.substr(aStart, anEnd - aStart);
		}
	}
	return "";
}

// Splits a section's text (comments removed) into declarations. Members with their body in the
// header are left out: no source file defines them.
std::vector<std::string> DeclaredMembers(const std::string& theText)
{
	static const std::regex kAccessLabel("(public|protected|private):");
	std::vector<std::string> aMembers;
	std::string aStatement;
	int aParens = 0;
	int aBraces = 0;
	bool aHasBody = false;
	auto aFinish = [&]() {
		bool aDeletedOrDefault = aStatement.find("= default") != std::string::npos ||
			aStatement.find("= delete") != std::string::npos;
		std::string aName = aHasBody || aDeletedOrDefault ? "" : DeclaredName(aStatement);
		if (!aName.empty())
			aMembers.push_back(aName);
		aStatement.clear();
		aHasBody = false;
	};
	for (char c : theText)
	{
		if (c == '\n' || c == '\t')
			c = ' ';
		if (c == ' ' && (aStatement.empty() || aStatement.back() == ' '))
			continue;
		if (aBraces == 0 && aParens == 0 && aStatement.empty() && (c == ';' || c == '}'))
			continue;
		aStatement += c;
		if (c == '(')
			aParens++;
		else if (c == ')')
			aParens--;
		else if (c == '{' && aParens == 0)
		{
			aBraces++;
			aHasBody = true;
		}
		else if (c == '}' && aParens == 0 && --aBraces == 0)
			aFinish();
		else if (c == ';' && aParens == 0 && aBraces == 0)
			aFinish();
		else if (c == ':' && aBraces == 0 && aParens == 0 && std::regex_match(aStatement, kAccessLabel))
			aStatement.clear();
	}
	return aMembers;
}

// The labelled sections of a header, each with the members declared under it up to the next
// label, access label or the end of the class. theAccessFaults, when given, gets a line for each
// access block after a class's first label that does not open with a label.
std::vector<Section> ReadSections(const std::string& theHeader, std::vector<std::string>* theAccessFaults = nullptr)
{
	static const std::regex aLabel(R"(^\s*// ---- (.*) \((.+\.cpp)\) ----\s*$)");
	static const std::regex aClassLine(R"(^(?:class|struct) (\w+)(?: final)?(?: :.*)?\s*$)");
	static const std::regex anAccessLine(R"(^\s*(?:public|protected|private):\s*$)");
	// A heading without files ends the section before it.
	static const std::regex aHeading(R"(^\s*// ---- .* ----\s*$)");
	std::vector<Section> aSections;
	std::string aText;
	std::string aClass;
	bool anOpen = false;
	bool aClassLabelled = false;
	int anUnlabelledAccess = 0;
	auto aClose = [&]() {
		if (anOpen)
			aSections.back().mMembers = DeclaredMembers(aText);
		anOpen = false;
		aText.clear();
	};
	std::istringstream aLines(theHeader);
	std::string aLine;
	for (int aNumber = 1; std::getline(aLines, aLine); aNumber++)
	{
		std::smatch aMatch;
		if (std::regex_match(aLine, aMatch, aClassLine))
		{
			aClass = aMatch[1];
			aClassLabelled = false;
		}
		if (!std::regex_match(aLine, aLabel) && std::regex_match(aLine, aHeading))
		{
			aClose();
			continue;
		}
		if (std::regex_match(aLine, aMatch, aLabel))
		{
			aClose();
			anUnlabelledAccess = 0;
			aClassLabelled = true;
			Section aSection;
			aSection.mLabel = aMatch[1];
			aSection.mClass = aClass;
			aSection.mLine = aNumber;
			std::string aList = aMatch[2];
			static const std::regex aFile(R"([\w/]+\.cpp)");
			for (auto it = std::sregex_iterator(aList.begin(), aList.end(), aFile); it != std::sregex_iterator(); ++it)
				aSection.mFiles.push_back(it->str());
			aSections.push_back(aSection);
			anOpen = true;
			continue;
		}
		const bool isBlank = aLine.find_first_not_of(" \t") == std::string::npos;
		if (anUnlabelledAccess > 0 && !isBlank)
		{
			if (theAccessFaults != nullptr)
				theAccessFaults->push_back(
					"line " + std::to_string(anUnlabelledAccess) + ": an access block of " + aClass + " with no label");
			anUnlabelledAccess = 0;
		}
		if (aLine.rfind("};", 0) == 0)
		{
			// The end of a class closes the section inside it; a section outside any class goes
			// on past the types declared in it.
			if (anOpen && !aSections.back().mClass.empty())
				aClose();
			aClass.clear();
			aClassLabelled = false;
			continue;
		}
		if (aClassLabelled && std::regex_match(aLine, anAccessLine))
		{
			aClose();
			anUnlabelledAccess = aNumber;
			continue;
		}
		size_t aComment = aLine.find("//");
		if (anOpen)
			aText += aLine.substr(0, aComment) + "\n";
	}
	aClose();
	return aSections;
}

// Whether theSource defines theClass's member theName, or the free function theName for a label
// outside any class.
bool DefinesMember(const std::string& theSource, const std::string& theClass, const std::string& theName)
{
	std::string aQualified = theClass.empty() ? theName : theClass + "::" + theName;
	for (size_t at = theSource.find(aQualified); at != std::string::npos; at = theSource.find(aQualified, at + 1))
	{
		if (at > 0 && IsNameChar(theSource[at - 1]))
			continue;
		// A free function's definition has its return type before it on its line; a call has
		// nothing, an assignment, a return or an open call there.
		if (theClass.empty())
		{
			const size_t aNewline = theSource.rfind('\n', at);
			const std::string aBefore = theSource.substr(aNewline == std::string::npos ? 0 : aNewline + 1,
				at - (aNewline == std::string::npos ? 0 : aNewline + 1));
			const size_t aFirst = aBefore.find_first_not_of(" \t");
			if (aFirst == std::string::npos || aBefore.find_first_of("(=,") != std::string::npos ||
				aBefore.find("return") != std::string::npos)
				continue;
		}
		size_t anAfter = at + aQualified.size();
		while (anAfter < theSource.size() && theSource[anAfter] == ' ')
			anAfter++;
		// Template arguments of an explicit specialization.
		if (anAfter < theSource.size() && theSource[anAfter] == '<')
			anAfter = theSource.find('>', anAfter) == std::string::npos ? theSource.size() : theSource.find('>', anAfter) + 1;
		if (anAfter < theSource.size() && theSource[anAfter] == '(')
			return true;
	}
	return false;
}

// What is wrong with a header's labels, one line a fault; the source files are looked up by
// name through theReadSource, which returns false for a file that does not exist.
template <typename ReadSource>
std::vector<std::string> LabelFaults(const std::string& theHeader, ReadSource theReadSource)
{
	std::vector<std::string> aFaults;
	for (const Section& aSection : ReadSections(theHeader, &aFaults))
	{
		std::string aWhere = "line " + std::to_string(aSection.mLine) + " (" + aSection.mLabel + "): ";
		std::vector<std::string> aSources;
		for (const std::string& aFile : aSection.mFiles)
		{
			std::string aSource;
			if (theReadSource(aFile, aSource))
				aSources.push_back(aSource);
			else
				aFaults.push_back(aWhere + aFile + " does not exist");
		}
		for (const std::string& aMember : aSection.mMembers)
		{
			bool aFound = false;
			for (const std::string& aSource : aSources)
				aFound = aFound || DefinesMember(aSource, aSection.mClass, aMember);
			if (!aFound)
				aFaults.push_back(aWhere + (aSection.mClass.empty() ? "" : aSection.mClass + "::") + aMember +
					" is not defined there");
		}
	}
	return aFaults;
}

// The headers of the three layers, from the root, that hold at least one label.
std::vector<std::string> LabelledHeaders()
{
	static const std::regex aLabel(R"(// ---- .* \(.+\.cpp\) ----)");
	std::vector<std::string> aHeaders;
	for (const char* aLayer : { "framework", "effects", "game" })
		for (const auto& anEntry : std::filesystem::recursive_directory_iterator(SourceRoot() + aLayer))
			if (anEntry.is_regular_file() && anEntry.path().extension() == ".h" &&
				std::regex_search(FileText(anEntry.path()), aLabel))
				aHeaders.push_back(std::filesystem::relative(anEntry.path(), SourceRoot()).string());
	std::sort(aHeaders.begin(), aHeaders.end());
	return aHeaders;
}

// A reader of the sources a header's labels name, which lie in the header's own folder.
auto SourcesBeside(const std::string& theHeader)
{
	const std::filesystem::path aFolder = std::filesystem::path(SourceRoot() + theHeader).parent_path();
	return [aFolder](const std::string& theFile, std::string& theText) {
		const std::filesystem::path aPath = aFolder / theFile;
		if (!std::filesystem::is_regular_file(aPath))
			return false;
		theText = FileText(aPath);
		return true;
	};
}

// The headers of the classes split over several sources by concern: each must keep its map.
constexpr const char* kMappedHeaders[] = { "game/Board.h", "game/Ririra.h", "game/VoveApp.h", "game/Plant.h",
	"game/Challenge.h", "game/ZenGarden.h", "game/system/SaveGame.h", "game/Music.h" };

TEST(HeaderFileMapTest, EachLabelNamesFilesThatDefineTheMembersUnderIt)
{
	const std::vector<std::string> aHeaders = LabelledHeaders();
	for (const char* aMapped : kMappedHeaders)
		EXPECT_NE(std::find(aHeaders.begin(), aHeaders.end(), aMapped), aHeaders.end()) << aMapped << " has no map";
	for (const std::string& aHeaderName : aHeaders)
	{
		SCOPED_TRACE(aHeaderName);
		const std::string aHeader = FileText(SourceRoot() + aHeaderName);
		size_t aMembers = 0;
		for (const Section& aSection : ReadSections(aHeader))
			aMembers += aSection.mMembers.size();
		EXPECT_GT(aMembers, 0u) << "the scan lost the declarations";
		for (const std::string& aFault : LabelFaults(aHeader, SourcesBeside(aHeaderName)))
			ADD_FAILURE() << aFault;
	}
}

TEST(HeaderFileMapTest, EverySourceFileTheHeadersNameExists)
{
	static const std::regex aFile(R"(\b[\w/]+\.cpp\b)");
	for (const std::string& aHeaderName : LabelledHeaders())
	{
		SCOPED_TRACE(aHeaderName);
		const std::string aHeader = FileText(SourceRoot() + aHeaderName);
		const std::filesystem::path aFolder = std::filesystem::path(SourceRoot() + aHeaderName).parent_path();
		for (auto it = std::sregex_iterator(aHeader.begin(), aHeader.end(), aFile); it != std::sregex_iterator(); ++it)
			EXPECT_TRUE(std::filesystem::is_regular_file(aFolder / it->str()) ||
				std::filesystem::is_regular_file(SourceRoot() + it->str()))
				<< it->str();
	}
}

// The scan on a small header: inline bodies, defaulted members, fields and access labels are not
// members a source defines; a multi-line declaration, a destructor and an override are. An access
// block after the first label opens with a label, or is a fault.
TEST(HeaderFileMapTest, TheScanFindsMisplacedMembersMissingFilesAndUnlabelledBlocks)
{
	const std::string aHeader =
		"class Thing\n{\npublic:\n\tint mCount = 0;\n\tThing(const Thing&) = default;\n"
		"\t// ---- Life (Thing.cpp) ----\n\tThing();\n\t~Thing();\n"
		"\tbool IsEmpty() const\n\t{\n\t\treturn mCount == 0;\n\t}\n"
		"\tstd::function<void(int)> mHook;\n"
		"\tvoid Grow(int theBy,\n\t\tint theLimit); // grows\n"
		"\t// ---- Drawing (ThingDraw.cpp, ThingLook.cpp) ----\n"
		"\tvoid Draw() override;\nprivate:\n\t// ---- Drawing's helpers (ThingDraw.cpp) ----\n"
		"\tstatic int Shade(int theX) { return theX; }\n\tvoid Tint();\n"
		"\t// ---- Sound (ThingSound.cpp) ----\n\tvoid Hum();\nprotected:\n\tvoid Buzz();\n};\n";
	std::vector<Section> aSections = ReadSections(aHeader);
	ASSERT_EQ(aSections.size(), 4u);
	EXPECT_EQ(aSections[0].mClass, "Thing");
	EXPECT_EQ(aSections[0].mMembers, (std::vector<std::string>{"Thing", "~Thing", "Grow"}));
	EXPECT_EQ(aSections[1].mFiles, (std::vector<std::string>{"ThingDraw.cpp", "ThingLook.cpp"}));
	EXPECT_EQ(aSections[1].mMembers, (std::vector<std::string>{"Draw"}));
	EXPECT_EQ(aSections[2].mMembers, (std::vector<std::string>{"Tint"}));
	EXPECT_EQ(aSections[3].mMembers, (std::vector<std::string>{"Hum"}));

	// Grow and Tint stand in other files than their labels say; ThingSound.cpp is missing; the
	// protected block has no label.
	auto aRead = [](const std::string& theFile, std::string& theText) {
		if (theFile == "Thing.cpp")
			theText = "Thing::Thing() {}\nThing::~Thing() {}\n";
		else if (theFile == "ThingDraw.cpp")
			theText = "void Thing::Draw() {}\nvoid OtherThing::Tint() {}\nvoid Thing::Grow (int, int) {}\n";
		else if (theFile == "ThingLook.cpp")
			theText = "int Thing::TintCount = 0;\n";
		else
			return false;
		return true;
	};
	std::vector<std::string> aFaults = LabelFaults(aHeader, aRead);
	EXPECT_EQ(aFaults, (std::vector<std::string>{
		"line 24: an access block of Thing with no label",
		"line 6 (Life): Thing::Grow is not defined there",
		"line 19 (Drawing's helpers): Thing::Tint is not defined there",
		"line 22 (Sound): ThingSound.cpp does not exist",
		"line 22 (Sound): Thing::Hum is not defined there",
	}));
}

// Outside a class a label maps free functions: a definition has its return type before the
// name on its line, so a file that only calls a function, or assigns or returns its result, does
// not count; an explicit specialization of a function template does.
TEST(HeaderFileMapTest, FreeFunctionsCountOnlyWhereTheyAreDefined)
{
	const std::string aHeader = "// ---- Saving (Save.cpp) ----\nbool Save(int theSlot);\nint Load();\n"
		"template <int Tag> void Field(int theValue);\nint Count();\n";
	auto aRead = [](const std::string&, std::string& theText) {
		theText = "bool Save(int theSlot)\n{\n\treturn Load() > 0;\n}\nint x = Count();\n"
			"\ttemplate <> void Field<3>(int theValue) {}\n";
		return true;
	};
	EXPECT_EQ(LabelFaults(aHeader, aRead), (std::vector<std::string>{
		"line 1 (Saving): Load is not defined there",
		"line 1 (Saving): Count is not defined there",
	}));
}

} // namespace
} // namespace TarvonTest
