// Demo recording and playback of the application object: the bit-packed command stream (timing
// deltas, short and long commands), the demo file with its header and marker block, the replay
// of due commands through the widget manager, the result protocol through which file and
// settings operations take recorded outcomes, the synchronisation operations and the demo clock.
#include "framework/VorlaAppBase.h"

#include "framework/ByteCursor.h"
#include "framework/Common.h"
#include "framework/DemoFiles.h"
#include "framework/GLInterface.h"
#include "framework/MTRand.h"
#include "framework/WholeFile.h"
#include "framework/WidgetManager.h"
#include "framework/platform/Clock.h"
#include "framework/platform/Input.h"
#include "framework/platform/SafeFile.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <vector>

namespace Vorla
{

namespace
{

constexpr uint32_t kDemoMagic = 0x42BEEF78;
constexpr uint32_t kDemoVersion = 6;
constexpr uint32_t kRegDword = 4;
// The delta field holds at most this many updates; longer gaps are bridged by idle commands.
constexpr uint32_t kMaxDelta = 15;
// Buffer strings carry a 16-bit length.
constexpr size_t kMaxBufferString = 0xFFFF;
// The furthest a demo's start time may lie from 1970, so that the start plus the seconds of
// every update count plus any time-zone offset still fits 64 bits.
constexpr int64_t kMaxDemoStartDistance =
	std::numeric_limits<int64_t>::max() - std::numeric_limits<uint32_t>::max() / 100 - std::numeric_limits<int32_t>::max();

// ---- Writing the stream ----

void WriteLongHeader(VorlaAppBase& theApp, int theId)
{
	theApp.WriteDemoTimingBlock();
	theApp.mDemoBuffer.WriteNumBits(0, 1);
	theApp.mDemoBuffer.WriteNumBits(theId, 5);
}

void WriteShortHeader(VorlaAppBase& theApp, int theId)
{
	theApp.WriteDemoTimingBlock();
	theApp.mDemoBuffer.WriteNumBits(1, 1);
	theApp.mDemoBuffer.WriteNumBits(theId, 1);
}

// A buffer string whose length fits its 16-bit field.
void WriteBufferString(Buffer& theBuffer, std::string_view theString)
{
	theBuffer.WriteString(theString.substr(0, std::min(theString.size(), kMaxBufferString)));
}

// ---- Reading the stream ----
// Payload fields are read bit by bit, so a command cut off by the end of the stream reads zeros
// and leaves the read position at the end.

int64_t BitsLeft(const Buffer& theBuffer)
{
	return std::max<int64_t>(0, int64_t(theBuffer.GetDataLenBits()) - theBuffer.mReadBitPos);
}

void SkipToEnd(const Buffer& theBuffer)
{
	theBuffer.mReadBitPos = std::max(theBuffer.mReadBitPos, theBuffer.GetDataLenBits());
}

uint32_t ReadBitsU(const Buffer& theBuffer, int theBits)
{
	return static_cast<uint32_t>(theBuffer.ReadNumBits(theBits, false));
}

int ReadBitsS(const Buffer& theBuffer, int theBits)
{
	return theBuffer.ReadNumBits(theBits, true);
}

// theCount recorded bytes; a count running past the stream is the stream's end: false, with
// nothing read and the read position at the end.
bool ReadStreamBytes(const Buffer& theBuffer, uint32_t theCount, std::vector<uint8_t>* theBytes)
{
	if (int64_t(theCount) * 8 > BitsLeft(theBuffer))
	{
		SkipToEnd(theBuffer);
		return false;
	}
	theBytes->resize(theCount);
	for (uint8_t& aByte : *theBytes)
		aByte = static_cast<uint8_t>(ReadBitsU(theBuffer, 8));
	return true;
}

bool ReadStreamString(const Buffer& theBuffer, std::string* theString)
{
	std::vector<uint8_t> aBytes;
	if (!ReadStreamBytes(theBuffer, ReadBitsU(theBuffer, 16), &aBytes))
		return false;
	theString->assign(aBytes.begin(), aBytes.end());
	return true;
}

// The first steps of every consumer: the next command is taken as the caller's own.
void BeginConsume(VorlaAppBase& theApp)
{
	theApp.PrepareDemoCommand(true);
	theApp.mDemoNeedsCommand = true;
}

bool IsResultCommand(int theId)
{
	return (theId >= 10 && theId <= 16) || (theId >= 18 && theId <= 20);
}

// ---- Replay ----

void ReplayShortCommand(VorlaAppBase& theApp)
{
	Buffer& aStream = theApp.mDemoBuffer;
	if (theApp.mDemoCmdNum == DEMO_SHORT_MOUSE_MOVE)
	{
		theApp.mDemoMouseX += ReadBitsS(aStream, 6);
		theApp.mDemoMouseY += ReadBitsS(aStream, 6);
		theApp.mWidgetManager->MouseMove(theApp.mDemoMouseX, theApp.mDemoMouseY);
		return;
	}
	const bool isDown = ReadBitsU(aStream, 1) == 1;
	const int aCode = ReadBitsS(aStream, 3);
	// NOTE: live input moves the mouse to the button's position before every press and release,
	// and a move while a button is held drags even in place; the replay does the same, since a
	// button in place is recorded without a position.
	theApp.mWidgetManager->MouseMove(theApp.mDemoMouseX, theApp.mDemoMouseY);
	if (isDown)
		theApp.mWidgetManager->MouseDown(theApp.mDemoMouseX, theApp.mDemoMouseY, aCode);
	else
		theApp.mWidgetManager->MouseUp(theApp.mDemoMouseX, theApp.mDemoMouseY, aCode);
}

void ReplayFocus(VorlaAppBase& theApp)
{
	const bool isGained = ReadBitsU(theApp.mDemoBuffer, 1) == 1;
	theApp.mHasFocus = isGained;
	theApp.RehupFocus();
	if (isGained && !theApp.mIsWindowed)
		theApp.mWidgetManager->MarkAllDirty();
	if (!isGained && theApp.mIsOpeningURL)
		theApp.URLOpenSucceeded(theApp.mOpeningURL);
}

void ReplayMinimized(VorlaAppBase& theApp)
{
	const bool isMinimized = ReadBitsU(theApp.mDemoBuffer, 8) != 0;
	if (!theApp.mShutdown && isMinimized != theApp.mMinimized)
	{
		theApp.mMinimized = isMinimized;
		if (isMinimized)
			theApp.Mute(true);
		else
		{
			theApp.Unmute(true);
			theApp.mWidgetManager->MarkAllDirty();
		}
	}
	theApp.RehupFocus();
}

void ReplayLongCommand(VorlaAppBase& theApp)
{
	Buffer& aStream = theApp.mDemoBuffer;
	WidgetManager* aManager = theApp.mWidgetManager;
	switch (theApp.mDemoCmdNum)
	{
	case DEMO_MOUSE_POSITION:
		// NOTE: the 12-bit fields are sign-extended, so a position left of or above the screen
		// (the letterbox bars) replays where it was recorded.
		theApp.mDemoMouseX = ReadBitsS(aStream, 12);
		theApp.mDemoMouseY = ReadBitsS(aStream, 12);
		aManager->MouseMove(theApp.mDemoMouseX, theApp.mDemoMouseY);
		break;
	case DEMO_FOCUS:
		ReplayFocus(theApp);
		break;
	case DEMO_MINIMIZED:
		ReplayMinimized(theApp);
		break;
	case DEMO_KEY_DOWN:
		aManager->KeyDown(static_cast<int>(ReadBitsU(aStream, 8)));
		break;
	case DEMO_KEY_UP:
		aManager->KeyUp(static_cast<int>(ReadBitsU(aStream, 8)));
		break;
	case DEMO_KEY_CHAR:
	{
		const bool isWide = ReadBitsU(aStream, 1) == 1;
		const uint32_t aChar = ReadBitsU(aStream, isWide ? 16 : 8);
		aManager->KeyChar(static_cast<char>(aChar & 0xFF));
		break;
	}
	case DEMO_CLOSE:
		theApp.Shutdown();
		break;
	case DEMO_MOUSE_ENTER:
		theApp.mMouseInWindow = true;
		theApp.EnforceCursor();
		break;
	case DEMO_MOUSE_EXIT:
		aManager->MouseExit(theApp.mDemoMouseX, theApp.mDemoMouseY);
		theApp.mMouseInWindow = false;
		theApp.EnforceCursor();
		break;
	case DEMO_LOADING_COMPLETE:
		theApp.mDemoLoadingComplete = true;
		break;
	case DEMO_MOUSE_WHEEL:
		aManager->MouseWheel(ReadBitsS(aStream, 8));
		break;
	case DEMO_VIDEO_MODE:
		theApp.mIsWindowed = ReadBitsU(aStream, 8) != 0;
		theApp.mRefreshRate = static_cast<int32_t>(ReadBitsU(aStream, 8));
		break;
	case DEMO_TEXT_INPUT:
	{
		std::string aText;
		if (ReadStreamString(aStream, &aText) && !aText.empty())
			aManager->KeyText(aText);
		break;
	}
	default:
		// The unused ids and the idle command carry no payload.
		break;
	}
}

// ---- Recording events ----

bool IsScreenModeSwitch(const VorlaAppBase& theApp, const SDL_KeyboardEvent& theEvent)
{
	const SDL_Keycode aSym = theEvent.keysym.sym;
	return theApp.mAltEnterTogglesScreenMode && theEvent.repeat == 0 &&
		(aSym == SDLK_RETURN || aSym == SDLK_KP_ENTER) && (theEvent.keysym.mod & KMOD_ALT) != 0;
}

void RecordKeyDown(VorlaAppBase& theApp, const SDL_Event& theEvent)
{
	if (IsScreenModeSwitch(theApp, theEvent.key))
		return;
	WriteLongHeader(theApp, DEMO_KEY_DOWN);
	theApp.mDemoBuffer.WriteNumBits(SDLKeyToKeyCode(theEvent.key.keysym.sym), 8);
	char aChar = 0;
	if (SDLSynthesizeAsciiCharFromKeyDown(theEvent, aChar))
	{
		WriteLongHeader(theApp, DEMO_KEY_CHAR);
		theApp.mDemoBuffer.WriteNumBits(0, 1);
		theApp.mDemoBuffer.WriteNumBits(static_cast<uint8_t>(aChar), 8);
	}
}

// The position (nothing, a short move or the absolute position), the button, then the entry.
void RecordMouse(VorlaAppBase& theApp, const SDL_Event& theEvent)
{
	const bool isMotion = theEvent.type == SDL_MOUSEMOTION;
	int x = isMotion ? theEvent.motion.x : theEvent.button.x;
	int y = isMotion ? theEvent.motion.y : theEvent.button.y;
	theApp.mWidgetManager->RemapMouse(x, y);
	const int aX = x & 0xFFF;
	const int aY = y & 0xFFF;
	const int dx = aX - theApp.mDemoMouseX;
	const int dy = aY - theApp.mDemoMouseY;
	Buffer& aStream = theApp.mDemoBuffer;
	if (dx != 0 || dy != 0)
	{
		if (std::abs(dx) <= 31 && std::abs(dy) <= 31)
		{
			WriteShortHeader(theApp, DEMO_SHORT_MOUSE_MOVE);
			aStream.WriteNumBits(dx, 6);
			aStream.WriteNumBits(dy, 6);
		}
		else
		{
			WriteLongHeader(theApp, DEMO_MOUSE_POSITION);
			aStream.WriteNumBits(aX, 12);
			aStream.WriteNumBits(aY, 12);
		}
	}
	theApp.mDemoMouseX = aX;
	theApp.mDemoMouseY = aY;
	if (!isMotion)
	{
		const bool isDown = theEvent.type == SDL_MOUSEBUTTONDOWN;
		WriteShortHeader(theApp, DEMO_SHORT_MOUSE_BUTTON);
		aStream.WriteNumBits(isDown ? 1 : 0, 1);
		aStream.WriteNumBits(SDLMouseButtonCode(theEvent.button.button, theEvent.button.clicks, isDown), 3);
	}
	if (!theApp.mMouseInWindow)
		WriteLongHeader(theApp, DEMO_MOUSE_ENTER);
}

void RecordFlag(VorlaAppBase& theApp, DemoCommand theCommand, bool theValue)
{
	WriteLongHeader(theApp, theCommand);
	if (theCommand == DEMO_FOCUS)
		theApp.mDemoBuffer.WriteNumBits(theValue ? 1 : 0, 1);
	else
		theApp.mDemoBuffer.WriteBoolean(theValue);
}

void RecordWindowEvent(VorlaAppBase& theApp, const SDL_WindowEvent& theEvent)
{
	switch (theEvent.event)
	{
	case SDL_WINDOWEVENT_MINIMIZED:
	case SDL_WINDOWEVENT_RESTORED:
		RecordFlag(theApp, DEMO_MINIMIZED, theEvent.event == SDL_WINDOWEVENT_MINIMIZED);
		break;
	case SDL_WINDOWEVENT_FOCUS_GAINED:
	case SDL_WINDOWEVENT_FOCUS_LOST:
		RecordFlag(theApp, DEMO_FOCUS, theEvent.event == SDL_WINDOWEVENT_FOCUS_GAINED);
		break;
	default:
		break;
	}
}

// ---- The demo file ----

// The marker block: a count, then per marker its name and update count, all inside the block.
bool ParseMarkerBlock(ByteCursor theBlock, std::list<DemoMarker>* theMarkers)
{
	uint32_t aCount = 0;
	if (!theBlock.U32(&aCount))
		return false;
	for (uint32_t i = 0; i < aCount; i++)
	{
		DemoMarker aMarker;
		if (theBlock.Left() == 0 || !theBlock.String(&aMarker.mName) || !theBlock.U32(&aMarker.mUpdateCount))
			return false;
		theMarkers->push_back(std::move(aMarker));
	}
	return true;
}

} // namespace

// ---- Recording ----

void VorlaAppBase::WriteDemoTimingBlock()
{
	while (mUpdateCount - static_cast<uint32_t>(mLastDemoUpdateCnt) > kMaxDelta)
	{
		mDemoBuffer.WriteNumBits(kMaxDelta, 4);
		mDemoBuffer.WriteNumBits(0, 1);
		mDemoBuffer.WriteNumBits(DEMO_IDLE, 5);
		mLastDemoUpdateCnt += kMaxDelta;
	}
	mDemoBuffer.WriteNumBits(static_cast<int>(mUpdateCount - static_cast<uint32_t>(mLastDemoUpdateCnt)), 4);
	mLastDemoUpdateCnt = static_cast<int32_t>(mUpdateCount);
}

void VorlaAppBase::WriteDemoBuffer()
{
	if (!mRecordingDemo)
		return;
	Buffer aMarkers;
	aMarkers.WriteUInt32(static_cast<uint32_t>(mDemoMarkerList.size()));
	for (const DemoMarker& aMarker : mDemoMarkerList)
	{
		WriteBufferString(aMarkers, aMarker.mName);
		aMarkers.WriteUInt32(aMarker.mUpdateCount);
	}

	Buffer aHeader;
	aHeader.WriteUInt32(kDemoMagic);
	aHeader.WriteUInt32(kDemoVersion);
	aHeader.WriteUInt32(mRandSeed);
	aHeader.WriteUInt32(static_cast<uint32_t>(static_cast<uint64_t>(mDemoStartTime)));
	aHeader.WriteUInt32(static_cast<uint32_t>(static_cast<uint64_t>(mDemoStartTime) >> 32));
	aHeader.WriteInt32(mDemoTimeZoneOffset);
	WriteBufferString(aHeader, mProductVersion);
	aHeader.WriteUInt32(static_cast<uint32_t>(aMarkers.GetDataLen()));
	aHeader.WriteBytes(aMarkers.GetDataPtr(), aMarkers.GetDataLen());
	aHeader.WriteUInt32(mUpdateCount);

	std::vector<uint8_t> aFile(aHeader.mBytes.begin(), aHeader.mBytes.begin() + aHeader.GetDataLen());
	const uint8_t* aStream = mDemoBuffer.GetDataPtr();
	if (aStream != nullptr)
		aFile.insert(aFile.end(), aStream, aStream + mDemoBuffer.GetDataLen());
	// A file that cannot be written leaves no demo and no message, and nothing is pruned.
	if (!SafeWriteFile(mDemoFileName, aFile.data(), aFile.size()))
		return;

	if (mDemoKeepCount == 0 || mDemoFileNameSet || !IsStampedDemoFileName(mDemoPrefix, mDemoFileName))
		return;
	const std::vector<std::string> aStamped = FindDemoFiles(mDemoPrefix, true);
	for (size_t i = static_cast<size_t>(mDemoKeepCount); i < aStamped.size(); i++)
		std::remove(aStamped[i].c_str());
}

void VorlaAppBase::DemoSyncRefreshRate()
{
	if (mGLInterface != nullptr)
		mRefreshRate = mGLInterface->mRefreshRate;
	if (!mRecordingDemo)
		return;
	WriteLongHeader(*this, DEMO_VIDEO_MODE);
	mDemoBuffer.WriteBoolean(mIsWindowed);
	mDemoBuffer.WriteByte(static_cast<uint8_t>(mRefreshRate));
}

void VorlaAppBase::RecordDemoEvent(const SDL_Event& theEvent)
{
	switch (theEvent.type)
	{
	case SDL_KEYDOWN:
		RecordKeyDown(*this, theEvent);
		break;
	case SDL_KEYUP:
		WriteLongHeader(*this, DEMO_KEY_UP);
		mDemoBuffer.WriteNumBits(SDLKeyToKeyCode(theEvent.key.keysym.sym), 8);
		break;
	case SDL_MOUSEWHEEL:
		WriteLongHeader(*this, DEMO_MOUSE_WHEEL);
		mDemoBuffer.WriteNumBits(std::clamp<int>(theEvent.wheel.y, -128, 127), 8);
		break;
	case SDL_TEXTINPUT:
	{
		const std::string_view aText(theEvent.text.text, strnlen(theEvent.text.text, sizeof(theEvent.text.text)));
		if (aText.empty())
			break;
		WriteLongHeader(*this, DEMO_TEXT_INPUT);
		WriteBufferString(mDemoBuffer, aText);
		break;
	}
	case SDL_MOUSEMOTION:
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
		RecordMouse(*this, theEvent);
		break;
	case SDL_APP_WILLENTERBACKGROUND:
	case SDL_APP_DIDENTERFOREGROUND:
		RecordFlag(*this, DEMO_MINIMIZED, theEvent.type == SDL_APP_WILLENTERBACKGROUND);
		break;
	case SDL_WINDOWEVENT:
		RecordWindowEvent(*this, theEvent.window);
		break;
	default:
		break;
	}
}

// ---- Results of file and settings operations ----

void VorlaAppBase::RecordDemoResult(DemoCommand theCommand, bool theResult)
{
	WriteLongHeader(*this, theCommand);
	mDemoBuffer.WriteNumBits(theResult ? 1 : 0, 1);
}

bool VorlaAppBase::ConsumeDemoResult()
{
	BeginConsume(*this);
	return ReadBitsU(mDemoBuffer, 1) == 1;
}

void VorlaAppBase::RecordDemoFileRead(const Buffer* theContents)
{
	RecordDemoResult(DEMO_FILE_READ, theContents != nullptr);
	if (theContents == nullptr)
		return;
	mDemoBuffer.WriteUInt32(static_cast<uint32_t>(theContents->GetDataLen()));
	mDemoBuffer.WriteBytes(theContents->GetDataPtr(), theContents->GetDataLen());
}

bool VorlaAppBase::ConsumeDemoFileRead(Buffer* theBuffer)
{
	if (!ConsumeDemoResult())
		return false;
	std::vector<uint8_t> aBytes;
	if (!ReadStreamBytes(mDemoBuffer, ReadBitsU(mDemoBuffer, 32), &aBytes) || theBuffer == nullptr)
		return false;
	theBuffer->Clear();
	theBuffer->SetData(aBytes);
	return true;
}

void VorlaAppBase::RecordDemoRegistryRead(bool theResult, uint32_t theType, const uint8_t* theValue,
	uint32_t theLength)
{
	RecordDemoResult(DEMO_REGISTRY_READ, theResult);
	if (!theResult)
		return;
	mDemoBuffer.WriteUInt32(theType);
	mDemoBuffer.WriteUInt32(theLength);
	if (theType == kRegDword && theLength == 4)
		mDemoBuffer.WriteUInt32(uint32_t(theValue[0]) | (uint32_t(theValue[1]) << 8) | (uint32_t(theValue[2]) << 16) |
			(uint32_t(theValue[3]) << 24));
	else
		mDemoBuffer.WriteBytes(theValue, static_cast<int>(theLength));
}

// NOTE: a recorded value longer than the caller's area (*theLength on entry) gives false and
// is skipped whole, so the stream stays in step; one running past the stream ends it.
bool VorlaAppBase::ConsumeDemoRegistryRead(uint32_t* theType, uint8_t* theValue, uint32_t* theLength)
{
	if (!ConsumeDemoResult())
		return false;
	const uint32_t aType = ReadBitsU(mDemoBuffer, 32);
	const uint32_t aLength = ReadBitsU(mDemoBuffer, 32);
	std::vector<uint8_t> aBytes;
	if (!ReadStreamBytes(mDemoBuffer, aLength, &aBytes))
		return false;
	if (aLength > *theLength)
		return false;
	*theType = aType;
	*theLength = aLength;
	// A 4-byte integer is stored as a 32-bit little-endian field, the same bytes as a block.
	std::copy(aBytes.begin(), aBytes.end(), theValue);
	return true;
}

// ---- Playback ----

bool VorlaAppBase::ReadDemoBuffer(std::string& theError)
{
	theError = "Invalid demo file.";
	// NOTE: a file too large for the stream buffer is an invalid demo, one that cannot be read a
	// missing one.
	std::vector<uint8_t> aBytes;
	const WholeFileResult aRead = ReadWholeDiskFile(mDemoFileName, Buffer::MAX_BYTES, &aBytes);
	if (aRead == WHOLE_FILE_TOO_LARGE)
		return false;
	if (aRead != WHOLE_FILE_READ)
	{
		theError = "Demo file not found: " + mDemoFileName;
		return false;
	}

	ByteCursor aFile(aBytes.data(), aBytes.size());
	uint32_t aMagic = 0;
	if (!aFile.U32(&aMagic) || aMagic != kDemoMagic)
		return false;
	uint32_t aVersion = 0;
	if (!aFile.U32(&aVersion))
		return false;
	if (aVersion != kDemoVersion)
	{
		theError = "Incompatible demo file version.";
		return false;
	}
	if (!aFile.U32(&mRandSeed))
		return false;
	SRand(mRandSeed);
	uint64_t aStartTime = 0;
	uint32_t anOffset = 0;
	if (!aFile.U64(&aStartTime) || !aFile.U32(&anOffset))
		return false;
	mDemoStartTime = static_cast<int64_t>(aStartTime);
	mDemoTimeZoneOffset = static_cast<int32_t>(anOffset);
	if (mDemoStartTime > kMaxDemoStartDistance || mDemoStartTime < -kMaxDemoStartDistance)
		return false;

	std::string aTag;
	if (!aFile.String(&aTag))
		return false;
	if (aTag.empty())
		PrintF("Demo has no program version tag; replay may diverge.");
	else if (aTag != mProductVersion)
		PrintF("Demo was recorded with a different program version (recorded: %s, current: %s); replay may diverge.",
			aTag.c_str(), mProductVersion.c_str());

	const int64_t aRest = static_cast<int64_t>(aFile.Left());
	uint32_t aBlockWord = 0;
	if (!aFile.U32(&aBlockWord))
		return false;
	const int64_t aBlockLength = static_cast<int32_t>(aBlockWord);
	ByteCursor aBlock;
	if (aBlockLength < 0 || aBlockLength >= aRest - 4 || !aFile.Sub(size_t(aBlockLength), &aBlock))
		return false;
	std::list<DemoMarker> aMarkers;
	if (!ParseMarkerBlock(aBlock, &aMarkers))
		return false;
	uint32_t anEndCount = 0;
	if (!aFile.U32(&anEndCount) || aFile.Left() < 1)
		return false;

	mDemoMarkerList.splice(mDemoMarkerList.end(), aMarkers);
	const uint8_t* aStream = nullptr;
	const size_t aStreamLength = aFile.Left();
	aFile.Take(aStreamLength, &aStream);
	mDemoBuffer.WriteBytes(aStream, static_cast<int>(aStreamLength));
	mDemoBuffer.mReadBitPos = 0;
	return true;
}

bool VorlaAppBase::PrepareDemoCommand(bool consume)
{
	if (mDemoNeedsCommand)
	{
		mDemoCmdUpdateCnt = mLastDemoUpdateCnt;
		mDemoCmdBitPos = mDemoBuffer.mReadBitPos;
		if (consume)
			mDemoResultPending = false;
		mLastDemoUpdateCnt += static_cast<int32_t>(ReadBitsU(mDemoBuffer, 4));
		mDemoIsShortCmd = ReadBitsU(mDemoBuffer, 1) == 1;
		mDemoCmdNum = static_cast<int32_t>(ReadBitsU(mDemoBuffer, mDemoIsShortCmd ? 1 : 5));
		mDemoNeedsCommand = false;
	}
	return mUpdateCount >= static_cast<uint32_t>(mLastDemoUpdateCnt);
}

// NOTE: the end of the stream counts only when no command is waiting: a last command whose
// header has been read is still executed when it falls due. Once the stream is used up the run
// ends at once, since the main loop holds back the next update and might not come back here.
void VorlaAppBase::ProcessDemo()
{
	if (!mPlayingDemo)
		return;
	if (mDemoNeedsCommand && mDemoBuffer.AtEnd())
	{
		Shutdown();
		return;
	}
	while (!mShutdown && mUpdateCount >= static_cast<uint32_t>(mLastDemoUpdateCnt)
		&& !(mDemoNeedsCommand && mDemoBuffer.AtEnd()))
	{
		if (!PrepareDemoCommand(false))
			continue;
		mDemoNeedsCommand = true;
		if (!mDemoIsShortCmd && IsResultCommand(mDemoCmdNum))
		{
			// A result is left for the operation that takes it; meeting it again after an
			// update means that operation did not run where it ran in the recording.
			if (mDemoResultPending && static_cast<uint32_t>(mDemoResultUpdateCnt) != mUpdateCount)
			{
				Shutdown();
				return;
			}
			mDemoResultUpdateCnt = static_cast<int32_t>(mUpdateCount);
			mDemoBuffer.mReadBitPos = mDemoCmdBitPos;
			mLastDemoUpdateCnt = mDemoCmdUpdateCnt;
			mDemoResultPending = true;
			return;
		}
		if (mDemoIsShortCmd)
			ReplayShortCommand(*this);
		else
			ReplayLongCommand(*this);
	}
	if (!mShutdown && mDemoNeedsCommand && mDemoBuffer.AtEnd())
		Shutdown();
}

// ---- Synchronisation ----

void VorlaAppBase::DemoSyncBuffer(Buffer* theBuffer)
{
	if (theBuffer == nullptr)
		return;
	if (mRecordingDemo)
	{
		WriteLongHeader(*this, DEMO_SYNC);
		mDemoBuffer.WriteUInt32(static_cast<uint32_t>(theBuffer->GetDataLen()));
		mDemoBuffer.WriteBytes(theBuffer->GetDataPtr(), theBuffer->GetDataLen());
	}
	else if (mPlayingDemo)
	{
		BeginConsume(*this);
		std::vector<uint8_t> aBytes;
		if (!ReadStreamBytes(mDemoBuffer, ReadBitsU(mDemoBuffer, 32), &aBytes))
			return;
		theBuffer->Clear();
		for (uint8_t aByte : aBytes)
			theBuffer->WriteByte(aByte);
	}
}

void VorlaAppBase::DemoSyncString(std::string* theString)
{
	if (theString == nullptr)
		return;
	Buffer aBuffer;
	WriteBufferString(aBuffer, *theString);
	DemoSyncBuffer(&aBuffer);
	if (!mPlayingDemo)
		return;
	aBuffer.SeekFront();
	std::string aRead;
	if (ReadStreamString(aBuffer, &aRead))
		*theString = std::move(aRead);
}

void VorlaAppBase::DemoSyncInt(int* theInt)
{
	if (theInt == nullptr)
		return;
	Buffer aBuffer;
	aBuffer.WriteInt32(*theInt);
	DemoSyncBuffer(&aBuffer);
	aBuffer.SeekFront();
	*theInt = aBuffer.ReadInt32();
}

void VorlaAppBase::DemoSyncBool(bool* theBool)
{
	if (theBool == nullptr)
		return;
	Buffer aBuffer;
	aBuffer.WriteBoolean(*theBool);
	DemoSyncBuffer(&aBuffer);
	aBuffer.SeekFront();
	*theBool = aBuffer.ReadBoolean();
}

void VorlaAppBase::DemoAssertIntEqual(int theInt)
{
	if (mRecordingDemo)
	{
		WriteLongHeader(*this, DEMO_ASSERT_INT);
		mDemoBuffer.WriteInt32(theInt);
	}
	else if (mPlayingDemo)
	{
		BeginConsume(*this);
		ReadBitsU(mDemoBuffer, 32);
	}
}

void VorlaAppBase::DemoAssertStringEqual(const std::string& theString)
{
	if (mRecordingDemo)
	{
		WriteLongHeader(*this, DEMO_ASSERT_STRING);
		WriteBufferString(mDemoBuffer, theString);
	}
	else if (mPlayingDemo)
	{
		BeginConsume(*this);
		std::string aRecorded;
		ReadStreamString(mDemoBuffer, &aRecorded);
	}
}

void VorlaAppBase::DemoAddMarker(const std::string& theString)
{
	if (mRecordingDemo)
		mDemoMarkerList.push_back({ theString, mUpdateCount });
}

// ---- The demo clock ----

int64_t VorlaAppBase::GetTimeSeconds()
{
	if (mRecordingDemo || mPlayingDemo)
		return mDemoStartTime + static_cast<int64_t>(mUpdateCount / 100);
	return ClockGetWallSeconds();
}

bool VorlaAppBase::GetLocalDate(int64_t theTime, struct tm* theDate)
{
	if (theDate == nullptr)
		return false;
	if (mRecordingDemo || mPlayingDemo)
	{
		// NOTE: a time so far out that the offset would carry it past 64 bits has no date.
		int64_t aLocal = 0;
		if (__builtin_add_overflow(theTime, static_cast<int64_t>(mDemoTimeZoneOffset), &aLocal))
			return false;
		const time_t aTime = static_cast<time_t>(std::max<int64_t>(0, aLocal));
		return gmtime_r(&aTime, theDate) != nullptr;
	}
	const time_t aTime = static_cast<time_t>(theTime);
	return localtime_r(&aTime, theDate) != nullptr;
}

} // namespace Vorla
