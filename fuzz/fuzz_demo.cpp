// Fuzz target of the demo file reader and of the playback that walks its stream: arbitrary bytes
// as a demo file, read, then replayed update by update, with every result the replay leaves
// pending taken by an operation of its kind. Logging is silenced to keep the output readable.
#include "framework/VorlaAppBase.h"
#include "fuzz/FuzzSupport.h"
#include "tests/support/ButtonlessApp.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{

void DropLog(void*, int, SDL_LogPriority, const char*)
{
}

// An application without window, sound or settings file; what the replay reaches stays in memory.
class FuzzApp : public TarvonTest::ButtonlessApp<Vorla::VorlaAppBase>
{
public:
	void EnforceCursor() override {}
	void WriteToRegistry() override {}
	void ReadFromRegistry() override {}

	// Back to the state of a fresh playback of theFileName.
	void Reset(const std::string& theFileName)
	{
		mDemoBuffer.Clear();
		mDemoMarkerList.clear();
		mDemoFileName = theFileName;
		mPlayingDemo = true;
		mRecordingDemo = false;
		mRegKey = "Fuzz";
		mShutdown = false;
		mExitUpdateLoop = false;
		mUpdateCount = 0;
		mLastDemoUpdateCnt = 0;
		mDemoNeedsCommand = true;
		mDemoResultPending = false;
		mDemoLoadingComplete = false;
		mDemoMouseX = 0;
		mDemoMouseY = 0;
		mMinimized = false;
		mMuteCount = 0;
		mAutoMuteCount = 0;
		mIsOpeningURL = false;
	}

	// Takes the pending result through an operation that consumes its kind.
	void ConsumePending(uint32_t theStep)
	{
		Vorla::Buffer aBuffer;
		std::string aText;
		int anInt = 0;
		switch (mDemoCmdNum)
		{
		case Vorla::DEMO_REGISTRY_READ:
			if (theStep % 2 == 0)
				RegistryReadString("Name", &aText);
			else
				RegistryReadInteger("Name", &anInt);
			break;
		case Vorla::DEMO_REGISTRY_WRITE:
			RegistryWriteInteger("Name", 1);
			break;
		case Vorla::DEMO_REGISTRY_ERASE:
			RegistryEraseKey("Key");
			break;
		case Vorla::DEMO_FILE_READ:
			ReadBufferFromFile("file", &aBuffer);
			break;
		case Vorla::DEMO_FILE_WRITE:
			WriteBytesToFile("file", "x", 1);
			break;
		case Vorla::DEMO_SYNC:
			if (theStep % 2 == 0)
				DemoSyncString(&aText);
			else
				DemoSyncInt(&anInt);
			break;
		case Vorla::DEMO_ASSERT_STRING:
			DemoAssertStringEqual(aText);
			break;
		case Vorla::DEMO_ASSERT_INT:
			DemoAssertIntEqual(anInt);
			break;
		default:
			FileExists("file");
			break;
		}
	}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	SDL_LogSetOutputFunction(&DropLog, nullptr);
	static FuzzApp* sApp = new FuzzApp();
	const std::string& aPath = FuzzSupport::ScratchPath("fuzz_demo.dmo");
	if (!FuzzSupport::WriteScratch(aPath, theData, theSize))
		return 0;

	sApp->Reset(aPath);
	std::string anError;
	if (!sApp->ReadDemoBuffer(anError))
		return 0;
	// Every command takes at least one step; a pending result takes one more.
	const uint32_t aSteps = static_cast<uint32_t>(sApp->mDemoBuffer.GetDataLenBits()) * 2 + 16;
	for (uint32_t aStep = 0; aStep < aSteps && !sApp->mShutdown; aStep++)
	{
		sApp->ProcessDemo();
		if (sApp->mShutdown)
			break;
		if (sApp->mDemoResultPending)
			sApp->ConsumePending(aStep);
		else
			sApp->mUpdateCount++;
	}
	return 0;
}
