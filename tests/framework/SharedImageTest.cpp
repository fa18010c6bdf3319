// Tests of the shared-image handles without an application: reference counts, ownership of
// unshared images across copies and assignments, and the pointer conversions.
#include "framework/SharedImage.h"

#include <gtest/gtest.h>

#include "framework/GLImage.h"

namespace SharedImageTestFile
{
using namespace Vorla;

// Reports its own deletion.
class TrackedImage : public MemoryImage
{
public:
	// Points to a flag of the test, which must outlive the image because the destructor writes
	// through it.
	bool* mDeleted;

	explicit TrackedImage(bool* theDeleted) : MemoryImage(nullptr), mDeleted(theDeleted) {}
	~TrackedImage() override { *mDeleted = true; }
};

// Each test gets a fresh fixture, so the count of mShared starts at 0 and the numbers below count
// just the handles of that test.
class SharedImageTest : public ::testing::Test
{
protected:
	GLImage mImage;
	SharedImage mShared;

	void SetUp() override { mShared.mImage = &mImage; }
};

TEST_F(SharedImageTest, NewSharedImageIsEmpty)
{
	SharedImage anEntry;
	EXPECT_EQ(anEntry.mImage, nullptr);
	EXPECT_EQ(anEntry.mRefCount.load(), 0);

	SharedImageRef aRef;
	EXPECT_EQ(aRef.mSharedImage, nullptr);
	EXPECT_EQ(aRef.mUnsharedImage, nullptr);
	EXPECT_FALSE(aRef.mOwnsUnshared);
	EXPECT_EQ(static_cast<Image*>(aRef), nullptr);
}

TEST_F(SharedImageTest, HandlesCountReferences)
{
	{
		SharedImageRef aFirst(&mShared);
		EXPECT_EQ(mShared.mRefCount.load(), 1);
		{
			SharedImageRef aSecond = aFirst;
			EXPECT_EQ(mShared.mRefCount.load(), 2);
		}
		EXPECT_EQ(mShared.mRefCount.load(), 1);

		SharedImageRef aThird;
		aThird = &mShared;
		EXPECT_EQ(mShared.mRefCount.load(), 2);
		// Release drops the reference and clears the pointer, so the second Release below finds
		// nothing to give back and the count stays at 1 for aFirst.
		aThird.Release();
		EXPECT_EQ(aThird.mSharedImage, nullptr);
		EXPECT_EQ(mShared.mRefCount.load(), 1);
		aThird.Release();
		EXPECT_EQ(mShared.mRefCount.load(), 1);

		aThird = aFirst;
		EXPECT_EQ(mShared.mRefCount.load(), 2);
		SharedImageRef& anAlias = aThird;
		// Self-assignment through a reference must be neutral: aFirst and aThird still make 2. The
		// same holds for assigning the shared image already held.
		aThird = anAlias;
		EXPECT_EQ(mShared.mRefCount.load(), 2);
		aThird = &mShared;
		EXPECT_EQ(mShared.mRefCount.load(), 2);
	}
	EXPECT_EQ(mShared.mRefCount.load(), 0);
}

TEST_F(SharedImageTest, AssigningNullSharedImageLeavesHandleEmpty)
{
	SharedImageRef aRef;
	// A handle accepts both SharedImage and MemoryImage pointers, so the cast tells which kind of
	// null is meant.
	aRef = static_cast<SharedImage*>(nullptr);
	EXPECT_EQ(aRef.mSharedImage, nullptr);
	EXPECT_EQ(static_cast<Image*>(aRef), nullptr);

	SharedImageRef aHeld(&mShared);
	aHeld = static_cast<SharedImage*>(nullptr);
	EXPECT_EQ(aHeld.mSharedImage, nullptr);
	EXPECT_EQ(mShared.mRefCount.load(), 0);
}

TEST_F(SharedImageTest, CopyOfOwningHandleDoesNotOwn)
{
	bool aDeleted = false;
	TrackedImage* anImage = new TrackedImage(&aDeleted);
	{
		SharedImageRef anOwner;
		anOwner = static_cast<MemoryImage*>(anImage);
		// Assigning a pointer does not take ownership; this flag does. Without it the image would
		// outlive anOwner and aDeleted would stay false at the end.
		anOwner.mOwnsUnshared = true;
		{
			// The copy constructor takes over the unshared pointer but not the ownership. If the
			// copy owned it too, the end of this block would delete an image that anOwner still
			// points to.
			SharedImageRef aCopy(anOwner);
			EXPECT_EQ(aCopy.mUnsharedImage, anImage);
			EXPECT_FALSE(aCopy.mOwnsUnshared);
			EXPECT_EQ(static_cast<MemoryImage*>(aCopy), anImage);
		}
		EXPECT_FALSE(aDeleted);
		EXPECT_EQ(static_cast<MemoryImage*>(anOwner), anImage);
	}
	EXPECT_TRUE(aDeleted);
}

TEST_F(SharedImageTest, AssignmentsLetGoOfOwnedImages)
{
	bool aDeleted = false;
	SharedImageRef anOwner;
	anOwner = static_cast<MemoryImage*>(new TrackedImage(&aDeleted));
	anOwner.mOwnsUnshared = true;
	anOwner = &mShared;
	EXPECT_TRUE(aDeleted);
	EXPECT_EQ(anOwner.mUnsharedImage, nullptr);
	// The flag survives the switch to a shared image, so the next unshared image assigned is owned
	// without setting it again. The deletion of aSecond further down depends on this.
	EXPECT_TRUE(anOwner.mOwnsUnshared);
	EXPECT_EQ(mShared.mRefCount.load(), 1);

	// Handing the handle the image it already owns keeps that image alive.
	bool aSecondDeleted = false;
	TrackedImage* aSecond = new TrackedImage(&aSecondDeleted);
	anOwner = static_cast<MemoryImage*>(aSecond);
	EXPECT_EQ(mShared.mRefCount.load(), 0);
	EXPECT_EQ(anOwner.mSharedImage, nullptr);
	// Deleting the old image before comparing it with the new one would leave the handle pointing
	// to freed memory here.
	anOwner = static_cast<MemoryImage*>(aSecond);
	EXPECT_FALSE(aSecondDeleted);
	EXPECT_EQ(anOwner.mUnsharedImage, aSecond);
	anOwner.Release();
	EXPECT_TRUE(aSecondDeleted);
}

TEST_F(SharedImageTest, AssigningUnsharedOnlyHandleLeavesTargetEmpty)
{
	MemoryImage anImage(nullptr);
	SharedImageRef aSource;
	aSource = &anImage;
	SharedImageRef aTarget(&mShared);
	// Unlike the copy constructor, assignment from a handle carries over just the shared image.
	// aSource has none, so aTarget gives up its reference (count 1 to 0) and ends empty.
	aTarget = aSource;
	EXPECT_EQ(aTarget.mSharedImage, nullptr);
	EXPECT_EQ(aTarget.mUnsharedImage, nullptr);
	EXPECT_EQ(static_cast<Image*>(aTarget), nullptr);
	EXPECT_EQ(mShared.mRefCount.load(), 0);
}

TEST_F(SharedImageTest, ConversionsPreferTheUnsharedImage)
{
	MemoryImage anImage(nullptr);
	SharedImageRef anUnshared;
	anUnshared = &anImage;
	// The GL conversion looks at the shared image alone, so it gives null here while the other
	// conversions return anImage.
	EXPECT_EQ(static_cast<GLImage*>(anUnshared), nullptr);
	EXPECT_EQ(static_cast<Image*>(anUnshared), &anImage);
	EXPECT_EQ(static_cast<MemoryImage*>(anUnshared), &anImage);
	EXPECT_EQ(anUnshared.operator->(), &anImage);

	SharedImageRef aShared(&mShared);
	EXPECT_EQ(static_cast<GLImage*>(aShared), &mImage);
	EXPECT_EQ(static_cast<Image*>(aShared), &mImage);
	EXPECT_EQ(aShared->mWidth, 0);

	// Both at once (set by hand): the unshared image wins except for the GL conversion.
	aShared.mUnsharedImage = &anImage;
	EXPECT_EQ(static_cast<MemoryImage*>(aShared), &anImage);
	EXPECT_EQ(static_cast<GLImage*>(aShared), &mImage);
	aShared.mUnsharedImage = nullptr;
}

} // namespace SharedImageTestFile
