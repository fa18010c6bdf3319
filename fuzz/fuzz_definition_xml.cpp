// libFuzzer target of the definition XML reader: the input, as a text in memory, is read as the
// top level of a reanimation, a particle and a trail file. A missing image or font ends the
// program, so the fuzzed tables read those rows as texts; every other row is the program's own.
#include "fuzz/FuzzSupport.h"
#include "effects/Definition.h"
#include "framework/XMLParser.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

namespace
{

// Copies of the maps with Image and Font rows turned into String rows; the copies of the
// String rows keep their member offsets, which hold a pointer-sized slot either way.
class FuzzMaps
{
public:
	const DefMap* Copy(const DefMap* theMap)
	{
		if (auto anItr = mCopies.find(theMap); anItr != mCopies.end())
			return anItr->second;
		DefMap& aCopy = mMaps.emplace_back(*theMap);
		mCopies[theMap] = &aCopy;
		std::vector<DefField>& aFields = mFields.emplace_back();
		for (const DefField* aField = theMap->mMapFields;; aField++)
		{
			DefField aRow = *aField;
			if (aRow.mFieldType == DefFieldType::Image || aRow.mFieldType == DefFieldType::Font)
				aRow.mFieldType = DefFieldType::String;
			if (aRow.mFieldType == DefFieldType::Array)
				aRow.mExtraData = Copy(aRow.NestedMap());
			aFields.push_back(aRow);
			if (aField->mFieldName[0] == '\0')
				break;
		}
		aCopy.mMapFields = aFields.data();
		return &aCopy;
	}

private:
	std::map<const DefMap*, const DefMap*> mCopies;
	std::deque<DefMap> mMaps;
	std::deque<std::vector<DefField>> mFields;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	static FuzzMaps sMaps;
	static const DefMap* const kMaps[] = { sMaps.Copy(&gReanimatorDefMap), sMaps.Copy(&gParticleDefMap),
		sMaps.Copy(&gTrailDefMap) };
	const std::string_view aText(reinterpret_cast<const char*>(theData), theSize);
	for (const DefMap* aMap : kMaps)
	{
		alignas(16) uint8_t aRecord[256] = {};
		Vorla::XMLParser aParser;
		aParser.SetStringSource(aText);
		const bool aRead = DefinitionLoadMap(&aParser, aMap, aRecord) && !aParser.HasFailed();
		if (aRead)
			DefinitionGetDeepSize(aMap, aRecord);
		DefinitionFreeMap(aMap, aRecord);
	}
	return 0;
}
