// Each library's sources are compiled several to one object (the unity build, grouped by the hash
// of their paths), so two sources of one library that define one file-level name (a static or
// anonymous-namespace function, a namespace-scope constant, a type or a macro kept to its source)
// fail to build once they land in one object, or worse, one quietly takes the other's; so does a
// source's own name that a header of the library declares too. A helper two sources need lives
// once in a header instead. This test reads every source and header of the three libraries and
// names each such pair.
#include "tests/support/FileContents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

struct Token
{
	std::string mText;
	int mLine = 0;
};

// A name a file declares at namespace scope, its namespace written "A::B" ("" for the global one).
struct FileLevelName
{
	std::string mScope;
	std::string mName;
	int mLine = 0;
	bool mFunction = false;
	// Kept to its file: in an anonymous namespace, static, a constant or a macro.
	bool mInternal = true;
	// Declared extern: the definition in some source is the program's one.
	bool mExtern = false;
};

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsName(const std::string& theText) { return !theText.empty() && IsNameStart(theText[0]); }

// Skips a quoted literal that opens at theText[i] (after any raw-string prefix), past its close.
size_t SkipQuoted(const std::string& theText, size_t i)
{
	const char aQuote = theText[i];
	if (aQuote == '"' && i > 0 && theText[i - 1] == 'R')
	{
		const size_t anOpen = theText.find('(', i);
		const std::string aClose = ")" + theText.substr(i + 1, anOpen - i - 1) + "\"";
		const size_t anEnd = theText.find(aClose, anOpen);
		return anEnd == std::string::npos ? theText.size() : anEnd + aClose.size();
	}
	for (i++; i < theText.size() && theText[i] != aQuote; i++)
		if (theText[i] == '\\')
			i++;
	return i + 1;
}

// The tokens of a source without its comments and preprocessor lines; a literal is one token "".
// The macros it defines and does not undefine again go to theMacros.
std::vector<Token> Tokens(const std::string& theText, std::vector<FileLevelName>& theMacros)
{
	std::vector<Token> aTokens;
	std::map<std::string, int> aDefined;
	// The last macro defined and the line its definition ends on.
	std::pair<std::string, int> aLastDefine;
	int aLine = 1;
	bool aLineStart = true;
	for (size_t i = 0; i < theText.size();)
	{
		const char c = theText[i];
		if (c == '\n')
		{
			aLine++;
			aLineStart = true;
			i++;
		}
		else if (std::isspace(static_cast<unsigned char>(c)))
			i++;
		else if (theText.compare(i, 2, "//") == 0)
			i = theText.find('\n', i) == std::string::npos ? theText.size() : theText.find('\n', i);
		else if (theText.compare(i, 2, "/*") == 0)
		{
			const size_t anEnd = std::min(theText.find("*/", i + 2), theText.size());
			for (size_t j = i; j < anEnd; j++)
				aLine += theText[j] == '\n';
			i = anEnd + 2;
		}
		else if (c == '#' && aLineStart)
		{
			size_t anEnd = i;
			while (anEnd < theText.size() && theText[anEnd] != '\n')
				anEnd += theText[anEnd] == '\\' ? 2 : 1;
			std::string aWords = theText.substr(i + 1, anEnd - i - 1);
			const size_t aFirst = aWords.find_first_not_of(" \t");
			if (aFirst != std::string::npos)
			{
				aWords = aWords.substr(aFirst);
				const bool anUndef = aWords.rfind("undef", 0) == 0;
				// A macro defined just before an include is the argument of a list the included
				// file expands and undefines again (an X-macro list).
				if (aWords.rfind("include", 0) == 0 && aLastDefine.second == aLine - 1)
					aDefined.erase(aLastDefine.first);
				if (aWords.rfind("define", 0) == 0 || anUndef)
				{
					size_t aStart = aWords.find_first_not_of(" \t", anUndef ? 5 : 6);
					size_t aStop = aStart;
					while (aStop < aWords.size() && IsNameChar(aWords[aStop]))
						aStop++;
					const std::string aName = aWords.substr(aStart, aStop - aStart);
					if (anUndef)
						aDefined.erase(aName);
					else
						aDefined[aName] = aLine;
					aLastDefine = { aName, -1 };
				}
			}
			for (size_t j = i; j < anEnd && j < theText.size(); j++)
				aLine += theText[j] == '\n';
			if (aLastDefine.second == -1)
				aLastDefine.second = aLine;
			i = anEnd;
		}
		else
		{
			aLineStart = false;
			size_t anEnd = i + 1;
			if (c == '"' || (c == '\'' && (i == 0 || !std::isdigit(static_cast<unsigned char>(theText[i - 1])))))
				anEnd = SkipQuoted(theText, i);
			else if (IsNameChar(c))
			{
				while (anEnd < theText.size() && (IsNameChar(theText[anEnd]) || theText[anEnd] == '\'' ||
					(std::isdigit(static_cast<unsigned char>(c)) && theText[anEnd] == '.')))
					anEnd++;
				// A prefix of a literal (u8"", R"()", L'') belongs to it.
				if (anEnd < theText.size() && (theText[anEnd] == '"' || theText[anEnd] == '\''))
					anEnd = SkipQuoted(theText, anEnd);
			}
			else if (theText.compare(i, 2, "::") == 0)
				anEnd = i + 2;
			const std::string aText = theText.substr(i, anEnd - i);
			aTokens.push_back({ aText[0] == '"' || aText[0] == '\'' || aText.back() == '"' || aText.back() == '\''
					? std::string("\"\"")
					: aText,
				aLine });
			for (size_t j = i; j < anEnd; j++)
				aLine += theText[j] == '\n';
			i = anEnd;
		}
	}
	for (const auto& [aName, aDefineLine] : aDefined)
		theMacros.push_back({ "#define", aName, aDefineLine });
	return aTokens;
}

// Reads the file-level names of one source's tokens.
class NameScan
{
public:
	// theAll: every name (a header's), not only those a source keeps to itself.
	NameScan(const std::vector<Token>& theTokens, bool theAll) : mTokens(theTokens), mAll(theAll) {}

	std::vector<FileLevelName> Names()
	{
		size_t i = 0;
		while (i < mTokens.size())
		{
			ScanNamespace(i, "", false);
			i++; // a stray close
		}
		return mNames;
	}

private:
	const std::vector<Token>& mTokens;
	const bool mAll;
	std::vector<FileLevelName> mNames;

	const std::string& At(size_t i) const
	{
		static const std::string kEnd;
		return i < mTokens.size() ? mTokens[i].mText : kEnd;
	}

	// The index past the bracket that closes the one at i.
	size_t SkipGroup(size_t i) const
	{
		int aDepth = 0;
		for (; i < mTokens.size(); i++)
		{
			const std::string& t = At(i);
			if (t == "(" || t == "[" || t == "{")
				aDepth++;
			else if ((t == ")" || t == "]" || t == "}") && --aDepth == 0)
				return i + 1;
		}
		return i;
	}

	// The declarations of a namespace's body from i up to its close (left at i).
	void ScanNamespace(size_t& i, const std::string& theScope, bool theAnonymous)
	{
		while (i < mTokens.size() && At(i) != "}")
		{
			if (At(i) == ";")
				i++;
			else if (At(i) == "namespace")
				ScanNestedNamespace(i, theScope, theAnonymous);
			else if (At(i) == "extern" && At(i + 1) == "\"\"" && At(i + 2) == "{")
			{
				i += 3;
				ScanNamespace(i, theScope, theAnonymous);
				i++;
			}
			else
				ScanDeclaration(i, theScope, theAnonymous);
		}
	}

	void ScanNestedNamespace(size_t& i, const std::string& theScope, bool theAnonymous)
	{
		std::string aName;
		for (i++; IsName(At(i)) || At(i) == "::"; i++)
			aName += At(i);
		if (At(i) != "{")
		{
			// An alias (namespace a = b;) names nothing that clashes across sources here.
			while (i < mTokens.size() && At(i) != ";")
				i++;
			return;
		}
		i++;
		if (aName == "inline")
			aName.clear();
		ScanNamespace(i, aName.empty() ? theScope : (theScope.empty() ? aName : theScope + "::" + aName),
			theAnonymous || aName.empty());
		i++;
	}

	// One declaration at namespace scope: its words at the top level (each bracket group one
	// "()", "[]" or "{}"), read up to its semicolon or the body of a function.
	void ScanDeclaration(size_t& i, const std::string& theScope, bool theAnonymous)
	{
		std::vector<std::string> aWords;
		std::vector<int> aLines;
		const size_t aStart = i;
		bool aFunctionBody = false;
		bool aTypeBody = false;
		size_t aBodyStart = 0;
		while (i < mTokens.size() && At(i) != ";" && At(i) != "}")
		{
			const std::string& t = At(i);
			if (t == "template" && At(i + 1) == "<")
			{
				int anAngles = 0;
				for (i++; i < mTokens.size(); i++)
					if (At(i) == "<")
						anAngles++;
					else if (At(i) == ">" && --anAngles == 0)
						break;
				i++;
			}
			else if (t == "[" && At(i + 1) == "[")
				i = SkipGroup(i); // an attribute
			else if (t == "<" && !Has(aWords, "="))
			{
				// Template arguments, whose parentheses (function types) name nothing here.
				int anAngles = 0;
				for (; i < mTokens.size(); i++)
					if (At(i) == "<")
						anAngles++;
					else if (At(i) == ">" && --anAngles == 0)
						break;
				aWords.push_back("<>");
				aLines.push_back(mTokens[i].mLine);
				i++;
			}
			else if (t == "(" || t == "[")
			{
				aWords.push_back(t == "(" ? "()" : "[]");
				aLines.push_back(mTokens[i].mLine);
				i = SkipGroup(i);
			}
			else if (t == "{")
			{
				const bool anInitializer = Has(aWords, "=");
				if (!anInitializer && !TypeKeyword(aWords).empty() && !Has(aWords, "()"))
				{
					aTypeBody = true;
					aBodyStart = i;
				}
				else if (!anInitializer && Has(aWords, "()"))
					aFunctionBody = true;
				aWords.push_back("{}");
				aLines.push_back(mTokens[i].mLine);
				i = SkipGroup(i);
				if (aFunctionBody)
					break;
			}
			else
			{
				aWords.push_back(t);
				aLines.push_back(mTokens[i].mLine);
				i++;
			}
		}
		if (At(i) == ";")
			i++;
		if (i == aStart)
			i++;
		if (aTypeBody)
			AddType(aWords, aLines, aBodyStart, theScope, theAnonymous);
		else if (!aWords.empty())
			AddDeclared(aWords, aLines, aFunctionBody, theScope, theAnonymous);
	}

	static bool Has(const std::vector<std::string>& theWords, const std::string& theWord)
	{
		return std::find(theWords.begin(), theWords.end(), theWord) != theWords.end();
	}

	static std::string TypeKeyword(const std::vector<std::string>& theWords)
	{
		for (const std::string& aWord : theWords)
			if (aWord == "struct" || aWord == "class" || aWord == "union" || aWord == "enum")
				return aWord;
		return "";
	}

	void Add(const std::string& theScope, const std::string& theName, int theLine, bool theInternal = true,
		bool theFunction = false, bool theExtern = false)
	{
		mNames.push_back({ theScope, theName, theLine, theFunction, theInternal, theExtern });
	}

	// A type defined here (its name, not a specialization's) and an unscoped enum's enumerators.
	void AddType(const std::vector<std::string>& theWords, const std::vector<int>& theLines, size_t theBody,
		const std::string& theScope, bool theAnonymous)
	{
		size_t k = 0;
		while (theWords[k] != "struct" && theWords[k] != "class" && theWords[k] != "union" && theWords[k] != "enum")
			k++;
		const bool anEnum = theWords[k] == "enum";
		const bool aScoped = anEnum && (theWords[k + 1] == "class" || theWords[k + 1] == "struct");
		k += aScoped ? 2 : 1;
		if (IsName(theWords[k]) && theWords[k] != "final" && theWords[k + 1] != "<>")
			Add(theScope, theWords[k], theLines[k], theAnonymous);
		if (!anEnum || aScoped)
			return;
		// Each enumerator opens the body or follows a comma at the top level of the body.
		bool anItemStart = true;
		for (size_t j = theBody + 1; j < mTokens.size() && At(j) != "}";)
		{
			if (At(j) == "(" || At(j) == "{" || At(j) == "[")
			{
				j = SkipGroup(j);
				continue;
			}
			if (anItemStart && IsName(At(j)))
				Add(theScope, At(j), mTokens[j].mLine, theAnonymous);
			anItemStart = At(j) == ",";
			j++;
		}
	}

	// A function, a variable or an alias: listed when its linkage keeps it to this source, or it
	// is an inline or constexpr function, which two sources cannot define alike in one object.
	void AddDeclared(const std::vector<std::string>& theWords, const std::vector<int>& theLines,
		bool theFunctionBody, const std::string& theScope, bool theAnonymous)
	{
		const std::string& aFirst = theWords[0];
		if (aFirst == "friend" || aFirst == "static_assert" || Has(theWords, "operator"))
			return;
		if (aFirst == "using" || aFirst == "typedef")
		{
			// using Name = ...; typedef ... Name;
			if (aFirst == "using" && theWords.size() > 2 && theWords[2] == "=")
				Add(theScope, theWords[1], theLines[1], theAnonymous);
			else if (aFirst == "typedef" && IsName(theWords.back()))
				Add(theScope, theWords.back(), theLines.back(), theAnonymous);
			return;
		}
		const bool aStatic = Has(theWords, "static");
		const bool anExtern = Has(theWords, "extern");
		const bool aConstant = (Has(theWords, "const") || Has(theWords, "constexpr")) && !Has(theWords, "inline");
		// A function: the name before its parameters; otherwise the name before what follows it.
		size_t aCut = 0;
		while (aCut < theWords.size() && theWords[aCut] != "()" && theWords[aCut] != "=" && theWords[aCut] != "[]" &&
			theWords[aCut] != "{}" && theWords[aCut] != ",")
			aCut++;
		if (aCut == 0 || !IsName(theWords[aCut - 1]) || (aCut > 1 && theWords[aCut - 2] == "::"))
			return;
		const bool aFunction = aCut < theWords.size() && theWords[aCut] == "()" &&
			(theFunctionBody || !aConstant || aCut + 1 == theWords.size() || theWords[aCut + 1] != "=");
		const bool anInlineFunction = aFunction && (Has(theWords, "inline") || Has(theWords, "constexpr"));
		const bool anInternal = theAnonymous || aStatic || (!aFunction && aConstant && !anExtern);
		if (anInternal || anInlineFunction || mAll)
			Add(theScope, theWords[aCut - 1], theLines[aCut - 1], anInternal, aFunction, anExtern);
	}
};

std::vector<FileLevelName> NamesOf(const std::string& theText, bool theAll = false)
{
	std::vector<FileLevelName> aNames;
	const std::vector<Token> aTokens = Tokens(theText, aNames);
	for (const FileLevelName& aName : NameScan(aTokens, theAll).Names())
		aNames.push_back(aName);
	return aNames;
}

// "<scope>::<name>: <file>:<line> <file>:<line>..." for every name defined in two or more of the
// given sources (a name a source defines twice, as overloads, counts once for it).
std::vector<std::string> SharedNames(const std::map<std::string, std::string>& theSources)
{
	std::map<std::string, std::map<std::string, int>> aPlaces;
	for (const auto& [aFile, aText] : theSources)
		for (const FileLevelName& aName : NamesOf(aText))
			aPlaces[(aName.mScope.empty() ? "" : aName.mScope + "::") + aName.mName].emplace(aFile, aName.mLine);
	std::vector<std::string> aShared;
	for (const auto& [aName, aFiles] : aPlaces)
	{
		if (aFiles.size() < 2)
			continue;
		std::string aRow = aName + ":";
		for (const auto& [aFile, aLine] : aFiles)
			aRow += " " + aFile + ":" + std::to_string(aLine);
		aShared.push_back(aRow);
	}
	return aShared;
}

std::string Key(const FileLevelName& theName)
{
	return (theName.mScope.empty() ? "" : theName.mScope + "::") + theName.mName;
}

// "<scope>::<name>: <source>:<line> <header>:<line>" for every name a source keeps to itself that
// a header of its library declares in the same namespace: once the header is read before the
// source in one object, the two clash or one hides the other. A function beside a function is an
// overload, and a source's definition of what a header declares extern is the program's own.
std::vector<std::string> NamesHiddenByHeaders(const std::map<std::string, std::string>& theSources,
	const std::map<std::string, std::string>& theHeaders)
{
	std::map<std::string, std::pair<std::string, FileLevelName>> aDeclared;
	for (const auto& [aFile, aText] : theHeaders)
		for (const FileLevelName& aName : NamesOf(aText, true))
			aDeclared.emplace(Key(aName), std::make_pair(aFile, aName));
	std::set<std::string> aFound;
	for (const auto& [aFile, aText] : theSources)
		for (const FileLevelName& aName : NamesOf(aText))
		{
			const auto anItr = aDeclared.find(Key(aName));
			if (!aName.mInternal || anItr == aDeclared.end() || anItr->second.second.mExtern ||
				(aName.mFunction && anItr->second.second.mFunction))
				continue;
			aFound.insert(Key(aName) + ": " + aFile + ":" + std::to_string(aName.mLine) + " " + anItr->second.first +
				":" + std::to_string(anItr->second.second.mLine));
		}
	return std::vector<std::string>(aFound.begin(), aFound.end());
}

// The files of a library's folders with theExtension, by their paths from the root.
std::map<std::string, std::string> LibraryFiles(const std::string& theFolder, const char* theExtension = ".cpp")
{
	std::map<std::string, std::string> aFiles;
	for (const fs::directory_entry& anEntry : fs::recursive_directory_iterator(fs::path(TARVON_SOURCE_ROOT) / theFolder))
		if (anEntry.is_regular_file() && anEntry.path().extension() == theExtension)
			aFiles[fs::relative(anEntry.path(), TARVON_SOURCE_ROOT).string()] = FileText(anEntry.path());
	return aFiles;
}

TEST(FileLevelNamesTest, NoLibraryDefinesAFileLevelNameInTwoSources)
{
	for (const char* aLibrary : { "framework", "effects", "game" })
	{
		SCOPED_TRACE(aLibrary);
		std::string aList;
		for (const std::string& aRow : SharedNames(LibraryFiles(aLibrary)))
			aList += "\n  " + aRow;
		EXPECT_TRUE(aList.empty()) << "file-level names defined in more than one source:" << aList;
	}
}

TEST(FileLevelNamesTest, NoSourceKeepsANameItsLibrarysHeadersDeclare)
{
	for (const char* aLibrary : { "framework", "effects", "game" })
	{
		SCOPED_TRACE(aLibrary);
		const std::vector<std::string> aFound = NamesHiddenByHeaders(LibraryFiles(aLibrary), LibraryFiles(aLibrary, ".h"));
		std::string aList;
		for (const std::string& aRow : aFound)
			aList += "\n  " + aRow;
		EXPECT_TRUE(aFound.empty()) << "file-level names of a source that a header declares:" << aList;
	}
}

// Each row: a source's text and the file-level names the scan should read from it, in order.
TEST(FileLevelNamesTest, TheScanReadsTheNamesThatStayInTheirSource)
{
	struct Case
	{
		const char* mName;
		const char* mText;
		std::vector<std::string> mNames;
	};
	const Case kCases[] = {
		{ "static and anonymous functions", "static int Twice(int a) { return a * 2; }\n"
			"namespace { void Draw(Image* i) {} }\nvoid Public() {}\n",
			{ "Twice", "Draw" } },
		{ "constants, not extern or inline ones", "constexpr int kLeft = 40;\nconst char* const kNames[] = { \"a\" };\n"
			"extern const int kShared;\ninline constexpr int kHeader = 1;\nint gCounter = 0;\n",
			{ "kLeft", "kNames" } },
		{ "names keep their namespace", "namespace Vorla { namespace { int Size() { return 0; } } }\n",
			{ "Vorla::Size" } },
		{ "types and an unscoped enum's enumerators", "namespace { struct Row { int a; }; }\n"
			"enum Phase { PHASE_A = 1 << 2, PHASE_B };\nenum class Kind { ONE };\nstruct Board;\n",
			{ "Row", "Phase", "PHASE_A", "PHASE_B", "Kind" } },
		{ "aliases, templates and inline functions", "namespace { using Table = std::vector<int>; }\n"
			"constexpr std::array<void (*)(Plant&), 2> kSetUps = { nullptr, nullptr };\n"
			"template <typename T> static T Clamp(T v) { return v; }\ninline bool IsOn(int f) { return f != 0; }\n",
			{ "Table", "kSetUps", "Clamp", "IsOn" } },
		{ "members, locals, lambdas and literals are not file-level",
			"int Board::Left() const { static int kX = 3; return kX; }\n"
			"static const auto kPick = [](int a) { return a; };\nconst int Board::kTop = 80;\n"
			"static const char* kText = \"static int Fake() { }\"; // static int Gone();\n",
			{ "kPick", "kText" } },
		{ "macros left defined, not list arguments", "#define KEPT(x) x\n#define GONE 1\n#undef GONE\n"
			"#define ROW(x) \\\n  { x },\n#include \"game/List.h\"\n",
			{ "KEPT" } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		std::vector<std::string> aNames;
		for (const FileLevelName& aName : NamesOf(aCase.mText))
			aNames.push_back(aName.mScope == "#define" || aName.mScope.empty() ? aName.mName
																				: aName.mScope + "::" + aName.mName);
		EXPECT_EQ(aNames, aCase.mNames);
	}
}

TEST(FileLevelNamesTest, ANameInTwoSourcesIsNamedWithBothPlaces)
{
	const std::map<std::string, std::string> kSources = {
		{ "a.cpp", "namespace { int ImageWidth(Image* i) { return 0; } }\nstatic void Only() {}\n" },
		{ "b.cpp", "\nstatic int ImageWidth(Image* i) { return 1; }\nnamespace Other { static void Only() {} }\n" },
	};
	EXPECT_EQ(SharedNames(kSources), std::vector<std::string> { "ImageWidth: a.cpp:1 b.cpp:2" });
}

TEST(FileLevelNamesTest, ASourceNameAHeaderDeclaresIsNamedUnlessItIsAnOverloadOrTheDefinition)
{
	const std::map<std::string, std::string> kHeaders = {
		{ "a.h", "enum GameMode { NUM_GAME_MODES = 73 };\nextern const int gColors[3];\nvoid Draw(Board* b);\n" },
	};
	const std::map<std::string, std::string> kSources = {
		{ "a.cpp", "namespace { constexpr int NUM_GAME_MODES = 73; void Draw(int x) {} }\n"
				   "const int gColors[3] = { 1, 2, 3 };\n" },
	};
	EXPECT_EQ(NamesHiddenByHeaders(kSources, kHeaders), std::vector<std::string> { "NUM_GAME_MODES: a.cpp:1 a.h:1" });
}

} // namespace
} // namespace TarvonTest
