// libFuzzer target of the descriptor reader: the input is run as a descriptor text by a
// reader whose "Define" command fills the define table and whose every command sends each of
// its arguments through all the conversions.
#include "framework/Common.h"
#include "framework/DescParser.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{

class FuzzReader : public Vorla::DescParser
{
public:
	~FuzzReader() override
	{
		// HandleCommand stores only values it allocated or duplicated, so the table owns them and
		// they are freed here.
		for (auto& anEntry : mDefines)
			delete anEntry.second;
	}

	bool HandleCommand(const Vorla::ListDataElement& theParams) override
	{
		const auto& anItems = theParams.mChildElements;
		// Item 0 is the command word, so arguments start at 1. They are converted before a define
		// is stored, so "Define A A" meets the table as it was.
		for (size_t i = 1; i < anItems.size(); i++)
			Convert(anItems[i]);
		std::string aWord = Vorla::StringToUpper(static_cast<Vorla::SingleDataElement*>(anItems[0])->mTokenText);
		if (aWord == "DEFINE" && anItems.size() == 3 && !anItems[1]->mIsList)
		{
			Vorla::DataElement* aValue = nullptr;
			if (anItems[2]->mIsList)
			{
				Vorla::ListDataElement* aList = new Vorla::ListDataElement();
				GetValues(static_cast<Vorla::ListDataElement*>(anItems[2]), aList);
				aValue = aList;
			}
			else
				aValue = anItems[2]->Duplicate();
			// A new name gets a null slot, which delete ignores; a repeated name, in whatever
			// case, frees its earlier value first.
			Vorla::DataElement*& aSlot =
				mDefines[Vorla::StringToUpper(static_cast<Vorla::SingleDataElement*>(anItems[1])->mTokenText)];
			delete aSlot;
			aSlot = aValue;
		}
		// The word FAIL, in any case, lets an input reach the path of a refused command.
		return aWord != "FAIL";
	}

	bool Run(const std::string& theText) { return RunDescriptorText(theText); }

private:
	// Results are dropped, since a refused conversion is as good an outcome as a successful one.
	// Only a non-list element has a token to cast to.
	void Convert(Vorla::DataElement* theValue)
	{
		std::string aString;
		int anInt = 0;
		std::vector<std::string> aStrings;
		std::vector<int> anInts;
		std::vector<double> aDoubles;
		Vorla::ListDataElement aList;
		DataToString(theValue, &aString);
		DataToInt(theValue, &anInt);
		DataToStringVector(theValue, &aStrings);
		DataToIntVector(theValue, &anInts);
		DataToDoubleVector(theValue, &aDoubles);
		DataToList(theValue, &aList);
		DataElementToString(theValue);
		if (!theValue->mIsList)
		{
			const std::string& aToken = static_cast<Vorla::SingleDataElement*>(theValue)->mTokenText;
			Unquote(aToken);
			IsImmediate(aToken);
		}
	}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	// A new reader for each input keeps defines from leaking into the next run.
	FuzzReader aReader;
	aReader.Run(std::string(reinterpret_cast<const char*>(theData), theSize));
	return 0;
}
