// Construction of GL images and the run-time test for them. An image made with a renderer
// belongs to the renderer's application and is listed by the renderer; one made without is a
// memory image of the global application with no renderer to draw through.
#include "framework/GLImage.h"

#include "framework/GLInterface.h"
#include "framework/VorlaAppBase.h"

namespace Vorla
{

GLImage::GLImage() :
	MemoryImage(gVorlaAppBase),
	mRenderer(gVorlaAppBase != nullptr ? gVorlaAppBase->mGLInterface : nullptr)
{
	if (mRenderer != nullptr)
		mRenderer->AddGLImage(this);
}

GLImage::GLImage(GLInterface* theInterface) :
	MemoryImage(theInterface != nullptr ? theInterface->mApp : gVorlaAppBase),
	mRenderer(theInterface)
{
	if (mRenderer != nullptr)
		mRenderer->AddGLImage(this);
}

GLImage::~GLImage()
{
	if (mRenderer != nullptr)
		mRenderer->RemoveGLImage(this);
}

bool GLImage::Check3D(Image* theImage)
{
	return dynamic_cast<GLImage*>(theImage) != nullptr;
}

bool GLImage::Check3D(GLImage*)
{
	return true;
}

} // namespace Vorla
