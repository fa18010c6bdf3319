// Fuzz target of the avatar head record: the first 72 bytes of the input (zero-padded) read
// back into the creator's draft. Every decoded value must lie in the creator's ranges, and the
// draft must come back unchanged after being encoded and decoded again.
#include "game/Ghoulmask.h"
#include "game/widget/GhoulmaskWidget.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace
{

bool InRanges(const int32_t (&theItems)[NUM_GHOULMASK_PAGES], const int32_t (&theColors)[NUM_GHOULMASK_PAGES])
{
	if (theItems[GHOULMASK_PAGE_SKIN] != 0 || theColors[GHOULMASK_PAGE_SKIN] < 0 || theColors[GHOULMASK_PAGE_SKIN] > 11)
		return false;
	if (theItems[GHOULMASK_PAGE_BACKDROPS] < 0 || theItems[GHOULMASK_PAGE_BACKDROPS] > 4)
		return false;
	for (int aPage = GHOULMASK_PAGE_HAIR; aPage < NUM_GHOULMASK_PAGES; aPage++)
	{
		const bool isPart = aPage != GHOULMASK_PAGE_BACKDROPS;
		if (isPart && (theItems[aPage] < -1 || theItems[aPage] >= GHOULMASK_ITEM_NUMBERS_PER_PAGE[aPage]))
			return false;
		if (theColors[aPage] < -1 || theColors[aPage] >= NUM_GHOULMASK_COLORS)
			return false;
	}
	return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	uint8_t aBytes[GhoulmaskRecord::SIZE] = {};
	std::copy(theData, theData + std::min(theSize, sizeof(aBytes)), aBytes);
	const GhoulmaskRecord aRecord = GhoulmaskRecordFromBytes(aBytes);
	uint8_t aStored[GhoulmaskRecord::SIZE];
	GhoulmaskRecordToBytes(aRecord, aStored);
	if (!std::equal(std::begin(aBytes), std::end(aBytes), std::begin(aStored)))
		__builtin_trap();

	// One creator for every input: only its draft is used.
	static GhoulmaskWidget aCreator(nullptr);
	GhoulmaskWidget::DecodeRecord(aBytes, aCreator.draftItems, aCreator.draftColors);
	if (!InRanges(aCreator.draftItems, aCreator.draftColors))
		__builtin_trap();

	uint8_t anEncoded[GhoulmaskRecord::SIZE];
	aCreator.EncodeRecord(anEncoded);
	int32_t anItems[NUM_GHOULMASK_PAGES];
	int32_t aColors[NUM_GHOULMASK_PAGES];
	GhoulmaskWidget::DecodeRecord(anEncoded, anItems, aColors);
	if (!std::equal(std::begin(anItems), std::end(anItems), std::begin(aCreator.draftItems)) ||
		!std::equal(std::begin(aColors), std::end(aColors), std::begin(aCreator.draftColors)))
		__builtin_trap();
	return 0;
}
