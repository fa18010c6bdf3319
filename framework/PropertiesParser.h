// The reader of properties documents: XML files of named strings, string lists, booleans,
// integers and doubles that it hands to the application's property tables. It keeps only the
// first error, with the line and the file it happened in.
#pragma once
#include <string>
#include <vector>

namespace Vorla
{

class Buffer;
class VorlaAppBase;
class XMLParser;
struct XMLElement;

// One object reads one document: its error and failed flag are never reset.
class PropertiesParser
{
public:
	explicit PropertiesParser(VorlaAppBase* theApp);
	virtual ~PropertiesParser();
	PropertiesParser(const PropertiesParser&) = delete;
	PropertiesParser& operator=(const PropertiesParser&) = delete;

	// Both are true when no error was recorded; values read before an error stay stored.
	bool ParsePropertiesFile(const std::string& theFilename);
	bool ParsePropertiesBuffer(const Buffer& theBuffer);
	std::string GetErrorText();

protected:
	void Fail(const std::string& theErrorText);
	// The next item inside a section; false at the end of the items, failing with "Unexpected
	// End of File" when the reader ran out without an error of its own (its own error is
	// recorded by DoParseProperties).
	bool NextInSection(XMLElement* theElement);

	bool ParseSingleElement(std::string* theString);
	bool ParseStringArray(std::vector<std::string>* theStringVector);
	bool ParseProperties();
	// Checks the text of a String, Boolean, Integer or Double element, then stores it under
	// the element's "id".
	bool StoreValue(const XMLElement& theStart, const std::string& theText);
	bool DoParseProperties();

	VorlaAppBase* mApp;
	XMLParser* mXMLParser = nullptr;
	std::string mErrorText;
	bool mHasFailed = false;
};

} // namespace Vorla
