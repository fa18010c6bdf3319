// Which way the effect library draws: through the renderer when the application has one in use,
// else into memory images by the software fillers.
#pragma once
#include "framework/VorlaAppBase.h"

// NOTE: without an application (tools, tests of single pieces) drawing is in software.
inline bool IsAccelerated()
{
	return Vorla::gVorlaAppBase != nullptr && Vorla::gVorlaAppBase->Is3DAccelerated();
}
