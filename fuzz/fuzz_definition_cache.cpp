// libFuzzer target of the compiled definition cache reader: the input is read as a compiled file
// with each top-level map, and once more as an uncompressed body under each map's own schema
// hash, so that the variable parts are reached without a valid zlib stream. No application runs,
// so image and font names fail their lookup the way a stale cache does.
#include "fuzz/FuzzSupport.h"
#include "effects/Definition.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

struct TopMap
{
	const DefMap* mMap;
	size_t mSize;
};

void ReadAs(const DefMap* theMap, const uint8_t* theData, size_t theSize, bool theBody)
{
	// Large enough and aligned for every top-level record.
	alignas(16) uint8_t aRecord[256] = {};
	bool aRead = theBody ? DefinitionReadCompiledBody(theData, theSize, "fuzz", theMap, aRecord)
						 : DefinitionReadCompiledBuffer(theData, theSize, "fuzz", theMap, aRecord);
	if (aRead)
		DefinitionGetSize(theMap, aRecord);
	DefinitionFreeMap(theMap, aRecord);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	static_assert(sizeof(ReanimatorDefinition) <= 256 && sizeof(TarvParticleDefinition) <= 256 &&
		sizeof(TrailDefinition) <= 256);
	const DefMap* const kMaps[] = { &gReanimatorDefMap, &gParticleDefMap, &gTrailDefMap };
	for (const DefMap* aMap : kMaps)
	{
		ReadAs(aMap, theData, theSize, false);
		// The input as a body behind the map's hash, served at exactly its size.
		std::vector<uint8_t> aBody(theSize + 4);
		const uint32_t aHash = DefinitionCalcHash(aMap);
		for (int i = 0; i < 4; i++)
			aBody[i] = static_cast<uint8_t>(aHash >> (8 * i));
		if (theSize > 0)
			std::memcpy(aBody.data() + 4, theData, theSize);
		ReadAs(aMap, aBody.data(), aBody.size(), true);
	}
	return 0;
}
