// The image class of the program: a memory image bound to the OpenGL renderer, which draws into
// it on the GPU and makes textures of it when it is drawn. It can be made without a renderer.
#pragma once
#include "framework/MemoryImage.h"

namespace Vorla
{

class GLInterface;

class GLImage : public MemoryImage
{
public:
	GLInterface* mRenderer = nullptr;

	GLImage();
	explicit GLImage(GLInterface* theInterface);
	~GLImage() override;

	// True exactly when theImage is a GLImage.
	static bool Check3D(Image* theImage);
	static bool Check3D(GLImage* theImage);
};

} // namespace Vorla
