// The reader of the descriptor language of bitmap-font files: commands ended by ';', made of
// tokens and nested parenthesised lists, with a define table of named values. Derived readers
// give the commands their meaning through HandleCommand and read arguments with the conversions.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vorla
{

// A value of a command: one token or a list of values.
class DataElement
{
public:
	bool mIsList = false;

	DataElement() = default;
	virtual ~DataElement() = default;
	// A new deep copy, owned by the caller.
	virtual DataElement* Duplicate() const = 0;

protected:
	DataElement(const DataElement&) = default;
	DataElement& operator=(const DataElement&) = default;
};

class SingleDataElement : public DataElement
{
public:
	// The token as written, quote characters kept.
	std::string mTokenText;

	SingleDataElement() = default;
	explicit SingleDataElement(std::string theString);
	SingleDataElement(const SingleDataElement&) = default;
	SingleDataElement& operator=(const SingleDataElement&) = default;
	DataElement* Duplicate() const override;
};

typedef std::vector<DataElement*> ElementVector;

// Owns its items; copies are deep.
class ListDataElement : public DataElement
{
public:
	ElementVector mChildElements;

	ListDataElement();
	ListDataElement(const ListDataElement& theList);
	~ListDataElement() override;
	ListDataElement& operator=(const ListDataElement& theList);
	DataElement* Duplicate() const override;
	// Deletes every item.
	void Clear();
};

// Key: a name in upper case. The derived reader owns and deletes the values.
typedef std::map<std::string, DataElement*> DataElementMap;

class DescParser
{
public:
	// Bit of mCommandEndFlags: an unquoted ';' ends a command.
	static constexpr int32_t CMDSEP_SEMICOLON = 1;
	// The deepest nesting of lists a command may have.
	static constexpr int MAX_LIST_DEPTH = 64;

	int32_t mCommandEndFlags = CMDSEP_SEMICOLON;
	std::string mErrorText;
	// The line on which the command being gathered or handled began; 0 outside a load.
	int32_t mCommandLineNumber = 0;
	std::string mCommandText;
	DataElementMap mDefines;

	DescParser() = default;
	DescParser(const DescParser&) = delete;
	DescParser& operator=(const DescParser&) = delete;

	// NOTE: the virtual operations keep this slot order.
	// Stores the text in mErrorText; always false.
	virtual bool Error(const std::string& theError);
	// The value bound to the name (upper-cased), still owned by the table, or null.
	virtual DataElement* Dereference(const std::string& theString);
	// Runs one command: its word first, then its arguments as written. False stops the load.
	virtual bool HandleCommand(const ListDataElement& theParams) = 0;
	// NOTE: frees the table's entries but not the values, which the derived reader deletes.
	virtual ~DescParser() = default;

	bool IsImmediate(const std::string& theString);
	std::string Unquote(const std::string& theQuotedString);

	// Conversions of argument values, resolving define names and quotes.
	bool GetValues(ListDataElement* theSource, ListDataElement* theValues);
	std::string DataElementToString(DataElement* theDataElement);
	bool DataToString(DataElement* theSource, std::string* theString);
	bool DataToInt(DataElement* theSource, int* theInt);
	bool DataToStringVector(DataElement* theSource, std::vector<std::string>* theStringVector);
	bool DataToList(DataElement* theSource, ListDataElement* theValues);
	bool DataToIntVector(DataElement* theSource, std::vector<int>* theIntVector);
	bool DataToDoubleVector(DataElement* theSource, std::vector<double>* theDoubleVector);

	// Tokenizes from *theStringPos (0 when null), appending the items to theList; inside a
	// list it stops after the closing ')'. *theStringPos receives the index after the last
	// character read.
	bool ParseToList(const std::string& theString, ListDataElement* theList, bool expectListEnd,
		int* theStringPos);
	bool ParseDescriptorLine(const std::string& theDescriptorLine);
	// Reads the file through the application and runs each of its commands in order.
	bool LoadDescriptor(const std::string& theFileName);

protected:
	// Cuts a descriptor text into commands and runs each; stops at the first that fails.
	bool RunDescriptorText(const std::string& theText);

private:
	bool ParseListItems(const std::string& theString, ListDataElement* theList, bool expectListEnd,
		size_t* thePos, int theDepth);
	// One token of a list: quoted, a number, or a define name. Its value is appended to
	// theValues; an empty token gives nothing.
	bool ResolveToken(const std::string& theToken, ListDataElement* theValues);
	// Reports through Error and gives false.
	bool Raise(const std::string& theError);
	bool DereferenceError(const std::string& theToken);
};

} // namespace Vorla
