// Counted handles to shared images. Dropping the last reference only raises the application's
// clean-up flag; the application deletes unreferenced shared images later, under its lock.
#include "framework/SharedImage.h"

#include "framework/GLImage.h"
#include "framework/VorlaAppBase.h"

namespace Vorla
{

SharedImageRef::SharedImageRef(const SharedImageRef& theRef) :
	mUnsharedImage(theRef.mUnsharedImage),
	mOwnsUnshared(false)
{
	TakeShared(theRef.mSharedImage);
}

SharedImageRef::SharedImageRef(SharedImage* theImage)
{
	TakeShared(theImage);
}

SharedImageRef::~SharedImageRef()
{
	LetGo();
}

void SharedImageRef::TakeShared(SharedImage* theImage)
{
	mSharedImage = theImage;
	if (mSharedImage != nullptr)
		mSharedImage->mRefCount.fetch_add(1);
}

void SharedImageRef::LetGo()
{
	if (mOwnsUnshared && mUnsharedImage != nullptr)
		delete mUnsharedImage;
	mUnsharedImage = nullptr;
	if (mSharedImage != nullptr && mSharedImage->mRefCount.fetch_sub(1) == 1 && gVorlaAppBase != nullptr)
		gVorlaAppBase->mCleanupSharedImages = true;
}

void SharedImageRef::Release()
{
	LetGo();
	mSharedImage = nullptr;
}

SharedImageRef& SharedImageRef::operator=(const SharedImageRef& theRef)
{
	// Taken first: letting go may drop the last count of the very image being assigned.
	SharedImage* aShared = theRef.mSharedImage;
	if (aShared != nullptr)
		aShared->mRefCount.fetch_add(1);
	LetGo();
	mSharedImage = aShared;
	return *this;
}

SharedImageRef& SharedImageRef::operator=(SharedImage* theImage)
{
	if (theImage != nullptr)
		theImage->mRefCount.fetch_add(1);
	LetGo();
	mSharedImage = theImage;
	return *this;
}

SharedImageRef& SharedImageRef::operator=(MemoryImage* theImage)
{
	// NOTE: assigning the image the handle already owns keeps it alive instead of deleting it
	// and then pointing at freed memory.
	if (theImage != nullptr && theImage == mUnsharedImage)
		mUnsharedImage = nullptr;
	LetGo();
	mSharedImage = nullptr;
	mUnsharedImage = theImage;
	return *this;
}

MemoryImage* SharedImageRef::operator->() const
{
	return static_cast<MemoryImage*>(*this);
}

SharedImageRef::operator Image*() const
{
	return static_cast<MemoryImage*>(*this);
}

SharedImageRef::operator MemoryImage*() const
{
	if (mUnsharedImage != nullptr)
		return mUnsharedImage;
	if (mSharedImage != nullptr)
		return mSharedImage->mImage;
	return nullptr;
}

SharedImageRef::operator GLImage*() const
{
	return mSharedImage != nullptr ? mSharedImage->mImage : nullptr;
}

} // namespace Vorla
