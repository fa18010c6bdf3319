// The dialog registry and the deferred deletion: sizing on adding, one dialog per id, modal
// layers, results of unanswered dialogs, the button ids the application hears, and the
// nesting-depth rule of the safe-delete list.
#include "tests/support/AppTestKit.h"

#include "framework/Dialog.h"
#include "framework/MTRand.h"
#include "framework/WidgetManager.h"

#include <gtest/gtest.h>

#include <climits>

namespace TarvonTest
{
namespace
{

using Vorla::TRect;

// A dialog that answers a fixed preferred height and reports its sizing and deletion.
class TestDialog : public Vorla::Dialog
{
public:
	// Every height request appends its width, so an empty list proves that AddDialog asked for
	// none.
	std::vector<int> mPreferredWidths;
	std::vector<TRect<int>> mResizes;
	// The flag lives outside the dialog because the destructor sets it and the tests read it once
	// the object is gone.
	bool* mDeleted;

	TestDialog(int theId, bool isModal, bool* theDeleted) :
		Dialog(nullptr, nullptr, theId, isModal, "Header", "Lines", "Footer", 0), mDeleted(theDeleted)
	{
	}
	~TestDialog() override { *mDeleted = true; }
	int GetPreferredHeight(int theWidth) override
	{
		mPreferredWidths.push_back(theWidth);
		// The constant 150 comes back as the height of each expected rectangle in the size cases,
		// whatever the screen is.
		return 150;
	}
	void Resize(int theX, int theY, int theWidth, int theHeight) override
	{
		mResizes.emplace_back(theX, theY, theWidth, theHeight);
		// The base call gives the dialog its real size. ASizedDialogKeepsItsSize depends on it,
		// because AddDialog must find a dialog that already has one.
		Dialog::Resize(theX, theY, theWidth, theHeight);
	}
};

// A widget that looks at the application from inside its own destructor. The two optional pointers
// let a test sample the random-number counter during a deletion and queue another widget in the
// middle of a pass.
struct TrackedWidget : Vorla::Widget
{
	bool* mDeleted;
	int32_t* mRandForbidsSeen = nullptr;
	Vorla::Widget* mQueueOnDelete = nullptr;
	explicit TrackedWidget(bool* theDeleted) : mDeleted(theDeleted) {}
	~TrackedWidget() override
	{
		*mDeleted = true;
		// The value is read while the deletion runs, since the counter is expected to be back at
		// its old value afterwards.
		if (mRandForbidsSeen != nullptr)
			*mRandForbidsSeen = Vorla::gRandAllowed;
		if (mQueueOnDelete != nullptr)
			Vorla::gVorlaAppBase->SafeDeleteWidget(mQueueOnDelete);
	}
};

class VorlaAppBaseDialogsTest : public AppTest
{
protected:
	// Deletion flags that outlive the application, which deletes what is still registered.
	bool mDeleted[8] = {};

	// The application has to go here: dialogs it still holds write through their mDeleted pointers
	// when deleted, and the array of this class ends before the members of AppTest do.
	void TearDown() override { DestroyApp(); }

	// Looks for the address in the list and never dereferences the widget.
	bool IsQueued(Vorla::Widget* theWidget)
	{
		for (const Vorla::WidgetSafeDeleteInfo& anInfo : App().mSafeDeleteList)
			if (anInfo.mWidget == theWidget)
				return true;
		return false;
	}
};

// One screen size together with the rectangle the dialog is expected to be resized to.
struct SizeCase
{
	int mScreenWidth;
	int mScreenHeight;
	TRect<int> mRect;
};

class VorlaAppBaseDialogSizeTest : public VorlaAppBaseDialogsTest, public ::testing::WithParamInterface<SizeCase>
{
};

// The width is half the screen's, which leaves a quarter at the left, and the top is a fifth of
// the height. On 800 x 600 that is x 200, y 120 and width 400, with the height of 150 supplied by
// the dialog.
TEST_P(VorlaAppBaseDialogSizeTest, AnUnsizedDialogGetsHalfTheWidthAFifthDown)
{
	TestApp& anApp = App();
	// The screen size must be set before AddDialog, which derives the rectangle from it.
	anApp.mWidth = GetParam().mScreenWidth;
	anApp.mHeight = GetParam().mScreenHeight;
	bool& aDeleted = mDeleted[0];
	TestDialog* aDialog = new TestDialog(3, false, &aDeleted);
	anApp.AddDialog(3, aDialog);

	// The height is requested exactly once, and for the final width, so a dialog can wrap its text
	// to that width before answering.
	EXPECT_EQ(aDialog->mPreferredWidths, std::vector<int> { GetParam().mRect.mWidth });
	EXPECT_EQ(aDialog->mResizes, std::vector<TRect<int>> { GetParam().mRect });
	EXPECT_EQ(anApp.GetDialog(3), aDialog);
	EXPECT_EQ(anApp.GetDialogCount(), 1);
	EXPECT_TRUE(anApp.mWidgetManager->HasWidget(aDialog));
	EXPECT_EQ(anApp.mDialogList, std::list<Vorla::Dialog*> { aDialog });
}

// GoogleTest finds this by argument lookup and uses it to show the parameter in failure messages,
// so it has to stay in the namespace of SizeCase.
void PrintTo(const SizeCase& theCase, std::ostream* theStream)
{
	*theStream << theCase.mScreenWidth << "x" << theCase.mScreenHeight;
}

// The 801 x 601 case pins the rounding: 801 / 2 gives 400 and 601 / 5 gives 120, the same
// rectangle as for 800 x 600.
INSTANTIATE_TEST_SUITE_P(Cases, VorlaAppBaseDialogSizeTest,
	::testing::Values(SizeCase { 800, 600, TRect<int>(200, 120, 400, 150) },
		SizeCase { 640, 480, TRect<int>(160, 96, 320, 150) }, SizeCase { 801, 601, TRect<int>(200, 120, 400, 150) }));

TEST_F(VorlaAppBaseDialogsTest, ASizedDialogKeepsItsSize)
{
	bool& aDeleted = mDeleted[0];
	TestDialog* aDialog = new TestDialog(3, false, &aDeleted);
	aDialog->Resize(10, 20, 300, 100);
	// The test's own Resize was recorded as well. Clearing the list leaves only what AddDialog
	// does.
	aDialog->mResizes.clear();
	// Without an id argument the dialog is registered under its own id, here 3.
	App().AddDialog(aDialog);
	EXPECT_TRUE(aDialog->mResizes.empty());
	EXPECT_TRUE(aDialog->mPreferredWidths.empty());
	EXPECT_EQ(App().GetDialog(3), aDialog);
}

TEST_F(VorlaAppBaseDialogsTest, AModalDialogIsTheModalLayerUntilKilled)
{
	TestApp& anApp = App();
	bool& aDeleted = mDeleted[0];
	TestDialog* aDialog = new TestDialog(4, true, &aDeleted);
	anApp.AddDialog(4, aDialog);
	EXPECT_EQ(anApp.mWidgetManager->mBaseModalWidget, aDialog);
	EXPECT_EQ(anApp.Count("ModalOpen"), 1);

	// Killing takes the dialog out of the registry and the widget manager at once but only queues
	// its deletion, so the pointer may still be used in the checks down to ProcessSafeDeleteList.
	EXPECT_TRUE(anApp.KillDialog(4));
	EXPECT_EQ(anApp.Count("ModalClose"), 1);
	EXPECT_EQ(anApp.mWidgetManager->mBaseModalWidget, nullptr);
	EXPECT_FALSE(anApp.mWidgetManager->HasWidget(aDialog));
	EXPECT_EQ(anApp.GetDialog(4), nullptr);
	EXPECT_TRUE(anApp.mDialogList.empty());
	EXPECT_TRUE(IsQueued(aDialog));
	// An unanswered dialog holds INT_MAX, and the kill turns that into 0.
	EXPECT_EQ(aDialog->mResult, 0);
	EXPECT_FALSE(aDeleted);
	anApp.ProcessSafeDeleteList();
	EXPECT_TRUE(aDeleted);
}

TEST_F(VorlaAppBaseDialogsTest, AnAnsweredDialogKeepsItsResult)
{
	bool& aDeleted = mDeleted[0];
	TestDialog* aDialog = new TestDialog(4, false, &aDeleted);
	App().AddDialog(aDialog);
	// With an answer in place the kill must not write its 0 over it.
	aDialog->mResult = Vorla::DIALOG_BUTTON_NO;
	EXPECT_TRUE(App().KillDialog(aDialog));
	EXPECT_EQ(aDialog->mResult, Vorla::DIALOG_BUTTON_NO);
}

TEST_F(VorlaAppBaseDialogsTest, ReusingAnIdClosesAndQueuesTheOldDialog)
{
	TestApp& anApp = App();
	bool& anOldDeleted = mDeleted[1];
	bool& aNewDeleted = mDeleted[2];
	TestDialog* anOld = new TestDialog(3, false, &anOldDeleted);
	TestDialog* aNew = new TestDialog(3, false, &aNewDeleted);
	anApp.AddDialog(3, anOld);
	// The second dialog takes over id 3, and the first gets the same treatment as a killed one:
	// out of the widget manager, result 0, deletion queued.
	anApp.AddDialog(3, aNew);

	EXPECT_EQ(anApp.GetDialog(3), aNew);
	EXPECT_EQ(anApp.GetDialogCount(), 1);
	EXPECT_FALSE(anApp.mWidgetManager->HasWidget(anOld));
	EXPECT_TRUE(IsQueued(anOld));
	EXPECT_EQ(anOld->mResult, 0);
	anApp.ProcessSafeDeleteList();
	EXPECT_TRUE(anOldDeleted);
	EXPECT_FALSE(aNewDeleted);
}

TEST_F(VorlaAppBaseDialogsTest, TheSameDialogAddedTwiceStaysAlive)
{
	TestApp& anApp = App();
	bool& aDeleted = mDeleted[0];
	TestDialog* aDialog = new TestDialog(3, true, &aDeleted);
	anApp.AddDialog(3, aDialog);
	// The id is already held by this very dialog. If it were handled like a foreign one, the
	// dialog would be queued and the next pass would delete it while it is still registered.
	anApp.AddDialog(aDialog);
	anApp.ProcessSafeDeleteList();

	EXPECT_FALSE(aDeleted);
	EXPECT_FALSE(IsQueued(aDialog));
	EXPECT_EQ(anApp.GetDialog(3), aDialog);
	EXPECT_EQ(anApp.GetDialogCount(), 1);
	EXPECT_EQ(anApp.mDialogList.size(), 1u);
	// INT_MAX shows that the second call did not close the dialog on the way.
	EXPECT_EQ(aDialog->mResult, INT_MAX);
	EXPECT_TRUE(anApp.mWidgetManager->HasWidget(aDialog));
	EXPECT_EQ(anApp.mWidgetManager->mBaseModalWidget, aDialog);

	// One kill is enough after two adds, so registrations are not counted.
	EXPECT_TRUE(anApp.KillDialog(3));
	anApp.ProcessSafeDeleteList();
	EXPECT_TRUE(aDeleted);
}

TEST_F(VorlaAppBaseDialogsTest, ADialogRemovedWithoutDeletingStaysTheCallers)
{
	TestApp& anApp = App();
	bool& aDeleted = mDeleted[0];
	TestDialog* aDialog = new TestDialog(6, false, &aDeleted);
	anApp.AddDialog(aDialog);
	// An unknown id returns false and leaves the registry as it was.
	EXPECT_FALSE(anApp.KillDialog(99));
	EXPECT_EQ(anApp.GetDialogCount(), 1);

	// With true and false the dialog leaves the widget manager but is not queued, so the caller
	// has to delete it, as the test does below.
	EXPECT_TRUE(anApp.KillDialog(6, true, false));
	EXPECT_FALSE(anApp.mWidgetManager->HasWidget(aDialog));
	EXPECT_FALSE(IsQueued(aDialog));
	EXPECT_EQ(anApp.GetDialog(6), nullptr);
	EXPECT_FALSE(anApp.KillDialog(6));
	delete aDialog;
	EXPECT_TRUE(aDeleted);
}

TEST_F(VorlaAppBaseDialogsTest, NewDialogMakesAPlainDialogListeningToTheApplication)
{
	TestApp& anApp = App();
	// The dialog is never added here, so the test deletes it itself.
	Vorla::Dialog* aDialog = anApp.NewDialog(9, true, "H", "L", "F", Vorla::DIALOG_MODE_NONE);
	ASSERT_NE(aDialog, nullptr);
	EXPECT_EQ(aDialog->mId, 9);
	EXPECT_TRUE(aDialog->IsModal());
	EXPECT_EQ(aDialog->mHeader, "H");
	EXPECT_EQ(aDialog->mLines, "L");
	EXPECT_EQ(aDialog->mFooter, "F");
	EXPECT_EQ(aDialog->mDialogListener, static_cast<Vorla::DialogListener*>(&anApp));
	EXPECT_EQ(aDialog->mResult, INT_MAX);
	delete aDialog;
}

// Overriding NewDialog makes DoDialog build dialogs whose deletion can be observed.
class DialogMakingApp : public TestApp
{
public:
	bool* mDeleted = nullptr;
	int mMade = 0;
	Vorla::Dialog* NewDialog(int theId, bool isModal, const std::string&, const std::string&, const std::string&,
		int) override
	{
		// Flags are handed out in order of creation: the first dialog reports to mDeleted[0], the
		// second to mDeleted[1].
		return new TestDialog(theId, isModal, &mDeleted[mMade++]);
	}
};

TEST_F(VorlaAppBaseDialogsTest, DoDialogReplacesTheDialogOfItsId)
{
	// This application is separate from the fixture's. It ends with the test body, while the flags
	// its dialogs write to still exist.
	DialogMakingApp anApp;
	anApp.mDeleted = mDeleted;
	Vorla::Dialog* aFirst = anApp.DoDialog(2, false, "", "", "", 0);
	Vorla::Dialog* aSecond = anApp.DoDialog(2, false, "", "", "", 0);
	EXPECT_EQ(anApp.GetDialog(2), aSecond);
	EXPECT_NE(aFirst, aSecond);
	EXPECT_EQ(anApp.GetDialogCount(), 1);
	anApp.ProcessSafeDeleteList();
	EXPECT_TRUE(mDeleted[0]);
	EXPECT_FALSE(mDeleted[1]);
}

TEST_F(VorlaAppBaseDialogsTest, DialogButtonsReachTheApplicationAsShiftedIds)
{
	TestApp& anApp = App();
	Vorla::DialogListener* aListener = &anApp;
	// Button 1000 adds 2000 to the dialog id and button 1001 adds 3000, so dialog 7 gives 2007 and
	// 3007 and dialog 12 gives 2012. Other buttons, here 5 and 1002, are not passed on.
	aListener->DialogButtonPress(7, 1000);
	aListener->DialogButtonPress(7, 1001);
	aListener->DialogButtonPress(7, 5);
	aListener->DialogButtonDepress(7, 1001);
	aListener->DialogButtonDepress(12, 1000);
	aListener->DialogButtonDepress(7, 1002);
	EXPECT_EQ(anApp.mPresses, (std::vector<int> { 2007, 3007 }));
	EXPECT_EQ(anApp.mDepresses, (std::vector<int> { 3007, 2012 }));
}

TEST_F(VorlaAppBaseDialogsTest, QueuedWidgetsWaitForTheirOwnUpdateDepth)
{
	TestApp& anApp = App();
	bool& anOuterDeleted = mDeleted[3];
	bool& anInnerDeleted = mDeleted[4];
	anApp.mUpdateAppDepth = 1;
	anApp.SafeDeleteWidget(new TrackedWidget(&anOuterDeleted));
	anApp.mUpdateAppDepth = 2;
	anApp.SafeDeleteWidget(new TrackedWidget(&anInnerDeleted));

	// At depth 2 only the widget queued at depth 2 goes. The outer one was queued at depth 1,
	// where code that is still running may be using it.
	anApp.ProcessSafeDeleteList();
	EXPECT_TRUE(anInnerDeleted);
	EXPECT_FALSE(anOuterDeleted);
	// Repeating the pass at the same depth changes nothing; the depth itself has to come down.
	anApp.ProcessSafeDeleteList();
	EXPECT_FALSE(anOuterDeleted);

	anApp.mUpdateAppDepth = 1;
	anApp.ProcessSafeDeleteList();
	EXPECT_TRUE(anOuterDeleted);
	EXPECT_TRUE(anApp.mSafeDeleteList.empty());
	anApp.mUpdateAppDepth = 0;
}

TEST_F(VorlaAppBaseDialogsTest, DeletionForbidsRandomNumbersAndTakesWidgetsQueuedOnTheWay)
{
	TestApp& anApp = App();
	bool& aFirstDeleted = mDeleted[5];
	bool& aSecondDeleted = mDeleted[6];
	int32_t aForbidsSeen = -1;
	int32_t aForbidsBefore = Vorla::gRandAllowed;
	TrackedWidget* aFirst = new TrackedWidget(&aFirstDeleted);
	aFirst->mRandForbidsSeen = &aForbidsSeen;
	// The second widget enters the list only when the first one's destructor runs, so a single
	// pass must cope with a list that grows while it is being worked through.
	aFirst->mQueueOnDelete = new TrackedWidget(&aSecondDeleted);
	anApp.SafeDeleteWidget(aFirst);

	anApp.ProcessSafeDeleteList();
	EXPECT_TRUE(aFirstDeleted);
	EXPECT_TRUE(aSecondDeleted);
	// The counter is one higher during the deletion and back at its old value after the pass.
	EXPECT_EQ(aForbidsSeen, aForbidsBefore + 1);
	EXPECT_EQ(Vorla::gRandAllowed, aForbidsBefore);
	EXPECT_TRUE(anApp.mSafeDeleteList.empty());
}

TEST_F(VorlaAppBaseDialogsTest, TimingStepsDeleteWhatTheirUpdateQueued)
{
	TestApp& anApp = App();
	bool& anEarlyDeleted = mDeleted[0];
	bool& anUpdateDeleted = mDeleted[1];
	// Queued outside any update loop: only the end of the run deletes it.
	anApp.SafeDeleteWidget(new TrackedWidget(&anEarlyDeleted));
	anApp.mOnUpdate = [&] { anApp.SafeDeleteWidget(new TrackedWidget(&anUpdateDeleted)); };
	// The backlog is cleared before the clock moves, so the update that follows comes from the 10
	// units added here.
	anApp.ClearUpdateBacklog();
	mClock.Advance(10);
	EXPECT_TRUE(anApp.UpdateApp());
	EXPECT_TRUE(anUpdateDeleted);
	// The early widget was queued at depth 0 and the deletion inside UpdateApp runs deeper, so it
	// waits for the pass below.
	EXPECT_FALSE(anEarlyDeleted);
	anApp.ProcessSafeDeleteList();
	EXPECT_TRUE(anEarlyDeleted);
}

} // namespace
} // namespace TarvonTest
