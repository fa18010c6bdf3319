// The big game headers (the board, the zombie record, the application object) split their class
// into sections, each labelled with the source files that hold its members: "---- Waves
// (BoardWaves.cpp) ----". The labels are the way in for a reader, so they are checked here: every
// file a header names exists, and every member declared under a label is defined as
// `Class::Name(` in one of the files the label names.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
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
	int mLine = 0;
	std::vector<std::string> mFiles;
	std::vector<std::string> mMembers;
};

std::string GameFolder() { return std::string(TARVON_SOURCE_ROOT) + "/game/"; }

std::string ReadText(const std::string& thePath)
{
	std::ifstream aFile(thePath, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(aFile), std::istreambuf_iterator<char>());
}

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
// label or the end of the class.
std::vector<Section> ReadSections(const std::string& theHeader)
{
	static const std::regex aLabel(R"(^\s*// ---- (.*) \((.+\.cpp)\) ----\s*$)");
	std::vector<Section> aSections;
	std::string aText;
	bool anOpen = false;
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
		if (std::regex_match(aLine, aMatch, aLabel))
		{
			aClose();
			Section aSection;
			aSection.mLabel = aMatch[1];
			aSection.mLine = aNumber;
			std::string aList = aMatch[2];
			static const std::regex aFile(R"([\w/]+\.cpp)");
			for (auto it = std::sregex_iterator(aList.begin(), aList.end(), aFile); it != std::sregex_iterator(); ++it)
				aSection.mFiles.push_back(it->str());
			aSections.push_back(aSection);
			anOpen = true;
			continue;
		}
		if (aLine.rfind("};", 0) == 0)
		{
			aClose();
			continue;
		}
		size_t aComment = aLine.find("//");
		if (anOpen)
			aText += aLine.substr(0, aComment) + "\n";
	}
	aClose();
	return aSections;
}

bool DefinesMember(const std::string& theSource, const std::string& theClass, const std::string& theName)
{
	std::string aQualified = theClass + "::" + theName;
	for (size_t at = theSource.find(aQualified); at != std::string::npos; at = theSource.find(aQualified, at + 1))
	{
		if (at > 0 && IsNameChar(theSource[at - 1]))
			continue;
		size_t anAfter = at + aQualified.size();
		while (anAfter < theSource.size() && theSource[anAfter] == ' ')
			anAfter++;
		if (anAfter < theSource.size() && theSource[anAfter] == '(')
			return true;
	}
	return false;
}

// What is wrong with a header's labels, one line a fault; the source files are looked up by
// name through theReadSource, which returns false for a file that does not exist.
template <typename ReadSource>
std::vector<std::string> LabelFaults(const std::string& theHeader, const std::string& theClass, ReadSource theReadSource)
{
	std::vector<std::string> aFaults;
	for (const Section& aSection : ReadSections(theHeader))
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
				aFound = aFound || DefinesMember(aSource, theClass, aMember);
			if (!aFound)
				aFaults.push_back(aWhere + theClass + "::" + aMember + " is not defined there");
		}
	}
	return aFaults;
}

bool ReadGameSource(const std::string& theFile, std::string& theText)
{
	std::string aPath = GameFolder() + theFile;
	if (!std::filesystem::is_regular_file(aPath))
		return false;
	theText = ReadText(aPath);
	return true;
}

struct HeaderCase
{
	const char* mHeader;
	const char* mClass;
};

constexpr HeaderCase kHeaders[] = {
	{"Board.h", "Board"},
	{"Ririra.h", "Ririra"},
	{"VoveApp.h", "VoveApp"},
};

TEST(HeaderFileMapTest, EachLabelNamesFilesThatDefineTheMembersUnderIt)
{
	for (const HeaderCase& aCase : kHeaders)
	{
		SCOPED_TRACE(aCase.mHeader);
		std::string aHeader = ReadText(GameFolder() + aCase.mHeader);
		std::vector<Section> aSections = ReadSections(aHeader);
		ASSERT_GT(aSections.size(), 5u);
		size_t aMembers = 0;
		for (const Section& aSection : aSections)
			aMembers += aSection.mMembers.size();
		EXPECT_GT(aMembers, 8 * aSections.size()) << "the scan lost the declarations";
		for (const std::string& aFault : LabelFaults(aHeader, aCase.mClass, ReadGameSource))
			ADD_FAILURE() << aFault;
	}
}

TEST(HeaderFileMapTest, EverySourceFileTheHeadersNameExists)
{
	static const std::regex aFile(R"(\b\w+\.cpp\b)");
	for (const HeaderCase& aCase : kHeaders)
	{
		SCOPED_TRACE(aCase.mHeader);
		std::string aHeader = ReadText(GameFolder() + aCase.mHeader);
		for (auto it = std::sregex_iterator(aHeader.begin(), aHeader.end(), aFile); it != std::sregex_iterator(); ++it)
			EXPECT_TRUE(std::filesystem::is_regular_file(GameFolder() + it->str())) << it->str();
	}
}

// The scan on a small header: inline bodies, defaulted members, fields and access labels are not
// members a source defines; a multi-line declaration, a destructor and an override are.
TEST(HeaderFileMapTest, TheScanFindsMisplacedMembersAndMissingFiles)
{
	const std::string aHeader =
		"class Thing\n{\npublic:\n\tint mCount = 0;\n\tThing(const Thing&) = default;\n"
		"\t// ---- Life (Thing.cpp) ----\n\tThing();\n\t~Thing();\n"
		"\tbool IsEmpty() const\n\t{\n\t\treturn mCount == 0;\n\t}\n"
		"\tstd::function<void(int)> mHook;\n"
		"\tvoid Grow(int theBy,\n\t\tint theLimit); // grows\n"
		"\t// ---- Drawing (ThingDraw.cpp, ThingLook.cpp) ----\n"
		"\tvoid Draw() override;\nprivate:\n\tstatic int Shade(int theX) { return theX; }\n\tvoid Tint();\n"
		"\t// ---- Sound (ThingSound.cpp) ----\n\tvoid Hum();\n};\n";
	std::vector<Section> aSections = ReadSections(aHeader);
	ASSERT_EQ(aSections.size(), 3u);
	EXPECT_EQ(aSections[0].mMembers, (std::vector<std::string>{"Thing", "~Thing", "Grow"}));
	EXPECT_EQ(aSections[1].mFiles, (std::vector<std::string>{"ThingDraw.cpp", "ThingLook.cpp"}));
	EXPECT_EQ(aSections[1].mMembers, (std::vector<std::string>{"Draw", "Tint"}));

	// Grow and Tint stand in other files than their labels say; ThingSound.cpp is missing.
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
	std::vector<std::string> aFaults = LabelFaults(aHeader, "Thing", aRead);
	EXPECT_EQ(aFaults, (std::vector<std::string>{
		"line 6 (Life): Thing::Grow is not defined there",
		"line 16 (Drawing): Thing::Tint is not defined there",
		"line 21 (Sound): ThingSound.cpp does not exist",
		"line 21 (Sound): Thing::Hum is not defined there",
	}));
}

} // namespace
} // namespace TarvonTest
