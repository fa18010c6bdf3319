// The main loop of the application object: events one per step, fixed 10 ms updates with a
// 200 ms backlog cap, draws only when something changed, sleeping when nothing is due, and the
// yielding to the loading thread while it runs. Ticks are unsigned and wrap around.
#include "framework/VorlaAppBase.h"

#include "framework/GLInterface.h"
#include "framework/MTRand.h"
#include "framework/MusicInterface.h"
#include "framework/WidgetManager.h"
#include "framework/platform/Clock.h"

#include <algorithm>
#include <cmath>

namespace Vorla
{

namespace
{

// How many times fewer frames a playback draws while the clock skips its waits.
constexpr int kSkippedWaitsDrawFactor = 10;

// Forbids the global random generator while it lives.
class RandForbidden
{
public:
	RandForbidden() { MTRand::SetRandAllowed(false); }
	~RandForbidden() { MTRand::SetRandAllowed(true); }
	RandForbidden(const RandForbidden&) = delete;
	RandForbidden& operator=(const RandForbidden&) = delete;
};

// Whether theNow is not before theStamp, with wrap-around.
bool NotBefore(uint32_t theNow, uint32_t theStamp)
{
	return static_cast<int32_t>(theNow - theStamp) >= 0;
}

// The viewport and the mouse mapping follow the drawable whenever its size has changed, window
// event or not: a full-screen switch the window system did not grant, or granted late, sends
// none that tells its real size.
void FollowDrawableSize(VorlaAppBase& theApp)
{
	GLInterface* anInterface = theApp.mGLInterface;
	if (anInterface == nullptr || anInterface->DrawableViewport() == anInterface->mViewportRect)
		return;
	anInterface->UpdateViewport();
	theApp.mWidgetManager->Resize(theApp.mScreenBounds, anInterface->mViewportRect);
	theApp.mWidgetManager->MarkAllDirty();
}

} // namespace

void VorlaAppBase::DoMainLoop()
{
	while (!mShutdown)
	{
		mExitUpdateLoop = false;
		UpdateApp();
	}
}

bool VorlaAppBase::UpdateApp()
{
	for (;;)
	{
		bool anUpdated = false;
		if (!UpdateAppStep(&anUpdated))
			return false;
		if (anUpdated)
			return true;
	}
}

bool VorlaAppBase::UpdateAppStep(bool* updated)
{
	if (updated != nullptr)
		*updated = false;
	if (mExitUpdateLoop)
		return false;
	if (mUpdateAppState == 3)
		mUpdateAppState = 0;

	mUpdateAppDepth++;
	if (mUpdateAppState == 0)
	{
		ProcessDemo();
		if (!ProcessDeferredMessages(true))
			mUpdateAppState = 1;
	}
	else
	{
		uint32_t anOldCount = mUpdateCount;
		Process(true);
		if (updated != nullptr)
			*updated = mUpdateCount != anOldCount;
	}
	mUpdateAppDepth--;
	return true;
}

bool VorlaAppBase::Process(bool allowSleep)
{
	if (mResourceErrorPending && IsMainThread())
		ShowPendingResourceError();
	if (mShutdownRequested)
		Shutdown();

	// A demo played back with the clock's waits skipped (a test's replay) takes its updates ten
	// times as fast and draws a tenth as often: its updates are the demo's whatever is drawn, and
	// the software rasterizer's frames are most of its cost.
	const double aMultiplier =
		mUpdateMultiplier * (mPlayingDemo && ClockWaitsSkipped() ? kSkippedWaitsDrawFactor : 1);
	double aStep = mFrameTime / aMultiplier;
	uint32_t aNow = ClockGetTicks();
	UpdateFTimeAcc();
	uint32_t aSlept = 0;

	bool aDrawBranch = false;
	if (mUpdateAppState == 1)
	{
		mNonDrawCount++;
		if (mNonDrawCount >= static_cast<int>(std::ceil(10 * aMultiplier)) && mLoadingCompletionNoticed)
			aDrawBranch = true;
		else if (mUpdateTimeAcc >= aStep)
		{
			if (DoUpdateFrames())
				mUpdateAppState = 2;
			mHasPendingDraw = true;
		}
		else
			aDrawBranch = true;
	}
	else if (mUpdateAppState == 2)
	{
		mUpdateAppState = 3;
		ProcessSafeDeleteList();
		DoUpdateFramesF(1.0f);
		ProcessSafeDeleteList();
		mUpdateTimeAcc -= aStep;
		if (mUpdateRelaxMs > 0)
			mUpdateTimeAcc = 0;
	}
	else
		aDrawBranch = true;

	if (aDrawBranch)
	{
		mUpdateAppState = 3;
		mNonDrawCount = 0;
		if (mHasPendingDraw)
			DrawDirtyStuff();
		else
		{
			int aSleep = static_cast<int>(aStep - mUpdateTimeAcc);
			if (aSleep >= 1)
			{
				if (!allowSleep)
					return false;
				mSleepCount++;
				ClockDelay(static_cast<uint32_t>(aSleep));
				aSlept = static_cast<uint32_t>(aSleep);
			}
		}
	}

	if (mLoadingThreadRunning)
	{
		// Sleep about twice as long as this step worked, counting what it already slept.
		int32_t anExtra = static_cast<int32_t>(ClockGetTicks() - (aNow + aSlept)) * 2 - static_cast<int32_t>(aSlept);
		if (anExtra > 249)
			anExtra = 250;
		if (anExtra >= 0)
		{
			if (!allowSleep)
				return false;
			ClockDelay(static_cast<uint32_t>(anExtra));
		}
	}

	ProcessSafeDeleteList();
	return true;
}

void VorlaAppBase::UpdateFTimeAcc()
{
	uint32_t aNow = ClockGetTicks();
	if (mLastTimeCheck != 0)
	{
		uint32_t anElapsed = aNow - mLastTimeCheck;
		mUpdateTimeAcc = std::min(200.0, mUpdateTimeAcc + anElapsed);
		if (mUpdateRelaxMs > 0)
			mUpdateRelaxMs = static_cast<int32_t>(std::max<int64_t>(0, int64_t(mUpdateRelaxMs) - anElapsed));
	}
	mLastTimeCheck = aNow;
}

void VorlaAppBase::ClearUpdateBacklog(bool relaxForASecond)
{
	mUpdateTimeAcc = 0;
	mLastTimeCheck = ClockGetTicks();
	if (relaxForASecond)
		mUpdateRelaxMs = 1000;
}

bool VorlaAppBase::DoUpdateFrames()
{
	if (mPlayingDemo)
	{
		bool aCompletedUnnoticed = mLoadingThreadCompleted && !mLoadingCompletionNoticed;
		if (aCompletedUnnoticed && mDemoLoadingComplete)
			NoticeLoadingCompletion(false);
		aCompletedUnnoticed = mLoadingThreadCompleted && !mLoadingCompletionNoticed;
		if (!(aCompletedUnnoticed && !mDemoLoadingComplete) && mDemoLoadingComplete != mLoadingCompletionNoticed)
			return false;
		if (mUpdateCount == static_cast<uint32_t>(mLastDemoUpdateCnt) && !mDemoResultPending)
			return false;
		UpdateFrames();
		return true;
	}

	if (mLoadingThreadCompleted && !mLoadingCompletionNoticed)
		NoticeLoadingCompletion(mRecordingDemo);
	UpdateFrames();
	return true;
}

void VorlaAppBase::UpdateFrames()
{
	mUpdateCount++;
	if (!mMinimized)
		mWidgetManager->UpdateFrame();
	if (mMusicInterface != nullptr)
		mMusicInterface->Update();
	CleanSharedImages();
}

void VorlaAppBase::DoUpdateFramesF(float)
{
}

bool VorlaAppBase::DrawDirtyStuff()
{
	RandForbidden aForbidden;
	uint32_t aNow = ClockGetTicks();

	FollowDrawableSize(*this);
	mDrawing = true;
	bool aDrew = mWidgetManager->DrawScreen();
	mDrawing = false;

	if ((aDrew || static_cast<uint32_t>(aNow - mLastDrawTick) > 999) && NotBefore(aNow, mNextDrawTick))
	{
		mDrawCount++;
		mDrawTime += static_cast<uint32_t>(ClockGetTicks() - aNow);
		uint32_t aPresentStart = ClockGetTicks();
		mLastDrawTick = aPresentStart;
		if (aDrew)
			Redraw(nullptr);
		UpdateFTimeAcc();
		uint32_t aPresentEnd = ClockGetTicks();
		mScreenBltTime = aPresentEnd - aPresentStart;
		if (mLoadingThreadStarted && !mLoadingThreadCompleted)
		{
			uint32_t aCandidate = mNextDrawTick + std::max<uint32_t>(15, aPresentEnd - aNow) + 35;
			mNextDrawTick = NotBefore(aPresentEnd, aCandidate) ? aPresentEnd : aCandidate;
		}
		else
			mNextDrawTick = aPresentEnd;
		mHasPendingDraw = false;
		return true;
	}
	mHasPendingDraw = false;
	return false;
}

void VorlaAppBase::Redraw(TRect<int>* theClipRect)
{
	if (!mDrawing && !mShutdown && mGLInterface != nullptr)
		mGLInterface->Redraw(theClipRect);
}

} // namespace Vorla
