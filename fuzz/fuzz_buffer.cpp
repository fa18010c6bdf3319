// Fuzz target of the byte buffer's readers: text decoding to UTF-8, the web-string form and the
// length-prefixed reads, over arbitrary bytes.
#include "framework/Buffer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	Vorla::Buffer aBuffer;
	aBuffer.SetData(theData, static_cast<int>(theSize));
	std::string aText;
	aBuffer.ToUTF8String(&aText);

	std::vector<uint8_t> aBlock;
	while (!aBuffer.AtEnd())
	{
		aBuffer.ReadString();
		aBuffer.ReadLine();
		aBuffer.ReadNumBits(aBuffer.ReadByte() % 40 - 4, true);
		aBuffer.ReadBuffer(&aBlock);
		aBuffer.ReadInt32();
		// Always moves on while bits remain, so the loop ends.
		aBuffer.ReadNumBits(1, false);
	}

	Vorla::Buffer aWeb;
	aWeb.FromWebString(std::string_view(reinterpret_cast<const char*>(theData), theSize));
	Vorla::Buffer aCopy;
	aCopy.FromWebString(aWeb.ToWebString());
	if (aCopy.mBytes != aWeb.mBytes || aCopy.mWriteBitPos != aWeb.mWriteBitPos)
		__builtin_trap();
	return 0;
}
