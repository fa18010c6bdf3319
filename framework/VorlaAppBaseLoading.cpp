// The loading thread of the application object: its one start, its entry function, the
// completion handshake with the main loop, and the progress shown by the loading screen.
#include "framework/VorlaAppBase.h"

#include "framework/Common.h"
#include "framework/LoadingThreadJoin.h"
#include "framework/platform/Clock.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace Vorla
{

void VorlaAppBase::StartLoadingThread()
{
	if (mLoadingThreadStarted)
		return;
	mLoadingThreadRunning = true;
	mLoadingThreadStarted = true;
	mLoadingThread = std::thread(&VorlaAppBase::LoadingThreadProcStub, this);
}

void VorlaAppBase::LoadingThreadProcStub(VorlaAppBase* theApp)
{
	theApp->LoadingThreadProc();
	PrintF("Resource Loading Time: %d\r\n", static_cast<int>(ClockGetTicks() - theApp->mStartTicks));
	theApp->mLoadingThreadCompleted = true;
}

void VorlaAppBase::LoadingThreadProc()
{
}

void VorlaAppBase::LoadingThreadCompleted()
{
}

// On the main thread, once the thread's completion is seen: the handshake's other half.
void VorlaAppBase::NoticeLoadingCompletion(bool recordIt)
{
	mLoadingCompletionNoticed = true;
	mLoadingThreadRunning = false;
	LoadingThreadCompleted();
	if (recordIt)
	{
		WriteDemoTimingBlock();
		mDemoBuffer.WriteNumBits(0, 1);
		mDemoBuffer.WriteNumBits(DEMO_LOADING_COMPLETE, 5);
	}
}

double VorlaAppBase::GetLoadingThreadProgress()
{
	if (mLoadingCompletionNoticed)
		return 1.0;
	int32_t aTotal = mNumLoadingThreadTasks;
	if (mLoadingThreadStarted && aTotal != 0)
		return std::min(1.0, static_cast<double>(mCompletedLoadingThreadTasks) / static_cast<double>(aTotal));
	return 0.0;
}

namespace
{

std::atomic<bool> gLoadingThreadBeingJoined { false };

} // namespace

bool LoadingThreadBeingJoined()
{
	return gLoadingThreadBeingJoined;
}

void VorlaAppBase::WaitForLoadingThread()
{
	if (!mLoadingThread.joinable() || mLoadingThread.get_id() == std::this_thread::get_id())
		return;
	gLoadingThreadBeingJoined = true;
	mLoadingThread.join();
	gLoadingThreadBeingJoined = false;
}

} // namespace Vorla
