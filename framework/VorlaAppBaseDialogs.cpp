// The dialog registry of the application object (dialogs by id, sized and shown on adding,
// queued for deletion on closing), the depth-aware deferred deletion of widgets, and the
// popups: the fatal-error box, the logged message box and the resource-error exit.
#include "framework/VorlaAppBase.h"

#include "framework/Common.h"
#include "framework/Dialog.h"
#include "framework/MTRand.h"
#include "framework/PakInterface.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "framework/platform/Clock.h"
#include "framework/platform/SystemUI.h"

#include <SDL.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>

namespace Vorla
{

namespace
{

// The children file of the thread that shows the fatal box: the box is shown by a child process
// (spawned from the box program, or forked by the platform) and the thread waits for it,
// retrying when a signal interrupts the wait.
char gBoxChildrenPath[64];
// The signal that is ending the program while the box is up, or 0. NOTE: the signal may land on
// any thread, and the box's end wakes the thread that waits for it before the handler's raise
// has ended the program; that thread must not go on as if the box had been answered.
std::atomic<int> gBoxEndingSignal { 0 };
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler stores it");

// SIGTERM or SIGINT while the box is up: the box's children are killed and reaped, so that none
// is left on screen once the program has ended by the signal. Only calls that are safe in a
// signal handler.
void EndTheBoxBySignal(int theSignal)
{
	gBoxEndingSignal.store(theSignal);
	const int aFile = open(gBoxChildrenPath, O_RDONLY);
	if (aFile >= 0)
	{
		char aText[512];
		const ssize_t aRead = read(aFile, aText, sizeof(aText));
		close(aFile);
		pid_t aPid = 0;
		for (ssize_t i = 0; i <= aRead; i++)
		{
			if (i < aRead && aText[i] >= '0' && aText[i] <= '9')
				aPid = aPid * 10 + (aText[i] - '0');
			else
			{
				// NOTE: the kill only marks the child; the wait returns once it is gone. A box
				// process leads a process group with what it started, which goes with it.
				if (aPid > 0)
					kill(-aPid, SIGKILL);
				if (aPid > 0 && kill(aPid, SIGKILL) == 0)
					waitpid(aPid, nullptr, 0);
				aPid = 0;
			}
		}
	}
	signal(theSignal, SIG_DFL);
	raise(theSignal);
}

// NOTE: the platform's own handlers of SIGTERM and SIGINT only queue a quit event, which
// nobody reads while the box is up; for as long as it is, these two signals end the program.
class SignalsEndTheBox
{
public:
	SignalsEndTheBox()
	{
		std::snprintf(gBoxChildrenPath, sizeof(gBoxChildrenPath), "/proc/self/task/%ld/children",
			static_cast<long>(syscall(SYS_gettid)));
		struct sigaction anAction = {};
		anAction.sa_handler = &EndTheBoxBySignal;
		sigemptyset(&anAction.sa_mask);
		sigaction(SIGTERM, &anAction, &mOldTerm);
		sigaction(SIGINT, &anAction, &mOldInt);
	}
	~SignalsEndTheBox()
	{
		// The box ended by a signal: the handler's raise ends the program in a moment.
		while (gBoxEndingSignal.load() != 0)
			pause();
		sigaction(SIGTERM, &mOldTerm, nullptr);
		sigaction(SIGINT, &mOldInt, nullptr);
	}
	SignalsEndTheBox(const SignalsEndTheBox&) = delete;
	SignalsEndTheBox& operator=(const SignalsEndTheBox&) = delete;

private:
	struct sigaction mOldTerm = {};
	struct sigaction mOldInt = {};
};

} // namespace

Dialog* VorlaAppBase::NewDialog(int theDialogId, bool isModal, const std::string& theDialogHeader,
	const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode)
{
	return new Dialog(nullptr, nullptr, theDialogId, isModal, theDialogHeader, theDialogLines, theDialogFooter,
		theButtonMode);
}

Dialog* VorlaAppBase::DoDialog(int theDialogId, bool isModal, const std::string& theDialogHeader,
	const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode)
{
	KillDialog(theDialogId);
	Dialog* aDialog = NewDialog(theDialogId, isModal, theDialogHeader, theDialogLines, theDialogFooter, theButtonMode);
	AddDialog(theDialogId, aDialog);
	return aDialog;
}

Dialog* VorlaAppBase::GetDialog(int theDialogId)
{
	auto anItr = mDialogMap.find(theDialogId);
	return anItr != mDialogMap.end() ? anItr->second : nullptr;
}

void VorlaAppBase::AddDialog(int theDialogId, Dialog* theDialog)
{
	// NOTE: adding the dialog that is already registered under this id changes nothing; closing
	// it first would queue it for deletion while it stays registered.
	if (GetDialog(theDialogId) == theDialog)
		return;
	KillDialog(theDialogId);

	if (theDialog->mWidth == 0)
	{
		int aWidth = mWidth / 2;
		int aHeight = theDialog->GetPreferredHeight(aWidth);
		theDialog->Resize((mWidth - aWidth) / 2, mHeight / 5, aWidth, aHeight);
	}
	mDialogMap[theDialogId] = theDialog;
	mDialogList.push_back(theDialog);
	mWidgetManager->AddWidget(theDialog);
	if (theDialog->IsModal())
	{
		mWidgetManager->AddBaseModal(theDialog);
		ModalOpen();
	}
}

void VorlaAppBase::AddDialog(Dialog* theDialog)
{
	AddDialog(theDialog->mId, theDialog);
}

bool VorlaAppBase::KillDialog(int theDialogId, bool removeWidget, bool deleteWidget)
{
	auto anItr = mDialogMap.find(theDialogId);
	if (anItr == mDialogMap.end())
		return false;
	Dialog* aDialog = anItr->second;
	if (aDialog->mResult == INT_MAX)
		aDialog->mResult = 0;

	auto aListItr = std::find(mDialogList.begin(), mDialogList.end(), aDialog);
	if (aListItr != mDialogList.end())
		mDialogList.erase(aListItr);
	mDialogMap.erase(anItr);

	if (removeWidget || deleteWidget)
		mWidgetManager->RemoveWidget(aDialog);
	if (aDialog->IsModal())
	{
		ModalClose();
		mWidgetManager->RemoveBaseModal(aDialog);
	}
	if (deleteWidget)
		SafeDeleteWidget(aDialog);
	return true;
}

bool VorlaAppBase::KillDialog(int theDialogId)
{
	return KillDialog(theDialogId, true, true);
}

bool VorlaAppBase::KillDialog(Dialog* theDialog)
{
	return KillDialog(theDialog->mId);
}

int VorlaAppBase::GetDialogCount()
{
	return static_cast<int>(mDialogMap.size());
}

void VorlaAppBase::ModalOpen()
{
}

void VorlaAppBase::ModalClose()
{
}

void VorlaAppBase::DialogButtonPress(int theDialogId, int theButtonId)
{
	if (theButtonId == DIALOG_BUTTON_ID_FIRST)
		ButtonPress(theDialogId + 2000);
	else if (theButtonId == DIALOG_BUTTON_ID_SECOND)
		ButtonPress(theDialogId + 3000);
}

void VorlaAppBase::DialogButtonDepress(int theDialogId, int theButtonId)
{
	if (theButtonId == DIALOG_BUTTON_ID_FIRST)
		ButtonDepress(theDialogId + 2000);
	else if (theButtonId == DIALOG_BUTTON_ID_SECOND)
		ButtonDepress(theDialogId + 3000);
}

void VorlaAppBase::SafeDeleteWidget(Widget* theWidget)
{
	mSafeDeleteList.push_back(WidgetSafeDeleteInfo { mUpdateAppDepth, theWidget });
}

void VorlaAppBase::ProcessSafeDeleteList()
{
	MTRand::SetRandAllowed(false);
	std::list<WidgetSafeDeleteInfo> aDone;
	auto anItr = mSafeDeleteList.begin();
	while (anItr != mSafeDeleteList.end())
	{
		if (anItr->mUpdateAppDepth < mUpdateAppDepth)
		{
			++anItr;
			continue;
		}
		// NOTE: the entry stays in the list while its widget is deleted, so widgets that the
		// destructor queues are appended behind it and visited by this same walk.
		Widget* aWidget = anItr->mWidget;
		anItr->mWidget = nullptr;
		delete aWidget;
		auto aNext = std::next(anItr);
		aDone.splice(aDone.end(), mSafeDeleteList, anItr);
		anItr = aNext;
	}
	aDone.clear();
	MTRand::SetRandAllowed(true);
}

void VorlaAppBase::BeginPopup()
{
}

void VorlaAppBase::EndPopup()
{
	mUpdateTimeAcc = 0;
	mLastTimeCheck = ClockGetTicks();
	std::fill(std::begin(mWidgetManager->mKeyDown), std::end(mWidgetManager->mKeyDown), false);
	if (mWidgetManager->mDownButtons != 0)
		mWidgetManager->DoMouseUps();
}

void VorlaAppBase::Popup(const std::string& theString)
{
	if (mIsScreenSaver)
	{
		LogScreenSaverError(theString);
		return;
	}
	// NOTE: off the main thread the text is only logged; the popup bracket would reset the
	// main loop's timing and the widget tree's input state from the wrong thread.
	if (!IsMainThread())
	{
		if (!mShutdown)
			PrintF("FATAL ERROR\n===\n%s\n", theString.c_str());
		return;
	}
	BeginPopup();
	if (!mShutdown)
	{
		PrintF("FATAL ERROR\n===\n%s\n", theString.c_str());
		SignalsEndTheBox aSignals;
		GetSystemUISource().ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "FATAL ERROR", theString.c_str(), nullptr);
	}
	EndPopup();
}

int VorlaAppBase::MsgBox(const std::string& theText, const std::string& theTitle, int)
{
	BeginPopup();
	PrintF("%s\n===\n%s\n", theTitle.c_str(), theText.c_str());
	EndPopup();
	return 0;
}

void VorlaAppBase::LogScreenSaverError(const std::string&)
{
}

void VorlaAppBase::ShowResourceError(bool doExit)
{
	std::string aMessage = mResourceManager != nullptr ? mResourceManager->GetErrorText() : std::string();
	// NOTE: a file lost with a damaged package is named by the error; the cause is named here.
	const std::string aDamage = gPakInterface != nullptr ? gPakInterface->DamagedPakNote() : std::string();
	if (!aDamage.empty())
		aMessage += (aMessage.empty() ? "" : "\n") + aDamage;
	if (!aMessage.empty())
		aMessage += "\n\n";
	aMessage += "Please place main.pak and the properties/ folder into:\n";
	aMessage += GetResourceFolder();

	// NOTE: exiting from the loading thread would end the process under the main thread's
	// drawing; the main thread shows the error and exits at its next timing step instead.
	if (doExit && !IsMainThread())
	{
		if (!mResourceErrorPending)
		{
			mPendingResourceError = aMessage;
			mResourceErrorPending = true;
		}
		mShutdownRequested = true;
		return;
	}
	Popup(aMessage);
	if (doExit)
		DoExit(1);
}

void VorlaAppBase::ShowPendingResourceError()
{
	Popup(mPendingResourceError);
	DoExit(1);
}

bool VorlaAppBase::LoadResourceManifest()
{
	if (mResourceManager->ParseResourcesFile("properties/resources.xml"))
		return true;
	ShowResourceError(true);
	return false;
}

} // namespace Vorla
