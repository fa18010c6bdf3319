// libFuzzer target of the properties reader: the input is parsed as a properties buffer into
// a small application object, whose property tables are emptied again after each input.
#include "framework/Buffer.h"
#include "framework/PropertiesParser.h"
#include "framework/VorlaAppBase.h"
#include "tests/support/ButtonlessApp.h"

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace
{

// The application with its button hooks stubbed; nothing else of it runs here.
class FuzzApp final : public TarvonTest::ButtonlessApp<Vorla::VorlaAppBase>
{
public:
};

Vorla::VorlaAppBase& App()
{
	static FuzzApp* anApp = new FuzzApp();
	return *anApp;
}

void ClearTables(Vorla::VorlaAppBase& theApp)
{
	std::unique_lock aLock(theApp.mPropertiesMutex);
	theApp.mStringProperties.clear();
	theApp.mStringVectorProperties.clear();
	theApp.mBoolProperties.clear();
	theApp.mIntProperties.clear();
	theApp.mDoubleProperties.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	if (theSize > static_cast<size_t>(Vorla::Buffer::MAX_BYTES))
		return 0;
	Vorla::Buffer aBuffer;
	aBuffer.SetData(theData, static_cast<int>(theSize));
	Vorla::PropertiesParser aParser(&App());
	aParser.ParsePropertiesBuffer(aBuffer);
	aParser.GetErrorText();
	ClearTables(App());
	return 0;
}
