// Images shared by file name: the application keeps one SharedImage per name and variant,
// and users hold SharedImageRef handles that count references. A handle may instead hold an
// image outside the sharing scheme, which it may own.
#pragma once
#include <atomic>

namespace Vorla
{

class GLImage;
class Image;
class MemoryImage;

class SharedImage
{
public:
	GLImage* mImage = nullptr;
	std::atomic<int> mRefCount{0};

	SharedImage() = default;
	SharedImage(const SharedImage&) = delete;
	SharedImage& operator=(const SharedImage&) = delete;
};

class SharedImageRef
{
public:
	SharedImage* mSharedImage = nullptr;
	MemoryImage* mUnsharedImage = nullptr;
	bool mOwnsUnshared = false;

	SharedImageRef() = default;
	// Shares theRef's image and points at its unshared image without owning it.
	SharedImageRef(const SharedImageRef& theRef);
	SharedImageRef(SharedImage* theImage);
	~SharedImageRef();

	// Lets go and forgets the shared image.
	void Release();

	// Takes theRef's shared image only; the handle holds no unshared image afterwards.
	SharedImageRef& operator=(const SharedImageRef& theRef);
	SharedImageRef& operator=(SharedImage* theImage);
	SharedImageRef& operator=(MemoryImage* theImage);

	// The unshared image when there is one, else the shared image's image, else null.
	MemoryImage* operator->() const;
	operator Image*() const;
	operator MemoryImage*() const;
	// Only the shared image's image; an unshared image is ignored.
	operator GLImage*() const;

private:
	// Deletes an owned unshared image and gives up one reference to the shared image.
	void LetGo();
	void TakeShared(SharedImage* theImage);
};

} // namespace Vorla
