// The atlas of a reanimation definition.
// NOTE: least form. Creation makes an atlas without entries, so every frame keeps drawing its own
// image; the packing, the encoded references and the atlas image are still to be built here.
#include "effects/ReanimAtlas.h"

#include "framework/MemoryImage.h"

#include <cstdint>
#include <cstring>

ReanimAtlas::~ReanimAtlas()
{
	ReanimAtlasDispose();
}

void ReanimAtlas::ReanimAtlasDispose()
{
	delete mMemoryImage;
	mMemoryImage = nullptr;
	mImageArray.clear();
}

void ReanimAtlas::ReanimAtlasCreate(ReanimatorDefinition*)
{
	ReanimAtlasDispose();
}

ReanimAtlasImage* ReanimAtlas::GetEncodedReanimAtlas(Vorla::Image* theImage)
{
	const uintptr_t aValue = reinterpret_cast<uintptr_t>(theImage);
	if (aValue == 0 || aValue > uintptr_t(MAX_REANIM_ATLAS_ENTRIES) || aValue > mImageArray.size())
		return nullptr;
	return &mImageArray[aValue - 1];
}

Vorla::MemoryImage* ReanimAtlasMakeBlankMemoryImage(int theWidth, int theHeight)
{
	Vorla::MemoryImage* anImage = new Vorla::MemoryImage();
	anImage->Create(theWidth, theHeight);
	std::memset(anImage->GetBits(), 0, sizeof(uint32_t) * size_t(theWidth) * size_t(theHeight));
	return anImage;
}
