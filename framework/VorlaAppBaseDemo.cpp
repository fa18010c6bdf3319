// Demo recording and playback of the application object. Until the demo stream is built
// nothing is recorded and no demo can be read.
#include "framework/VorlaAppBase.h"

namespace Vorla
{

void VorlaAppBase::WriteDemoTimingBlock()
{
}

void VorlaAppBase::WriteDemoBuffer()
{
}

void VorlaAppBase::DemoSyncRefreshRate()
{
}

bool VorlaAppBase::ReadDemoBuffer(std::string& theError)
{
	theError = "Demo file not found: " + mDemoFileName;
	return false;
}

bool VorlaAppBase::PrepareDemoCommand(bool)
{
	return false;
}

void VorlaAppBase::ProcessDemo()
{
}

void VorlaAppBase::DemoSyncBuffer(Buffer*)
{
}

void VorlaAppBase::DemoSyncString(std::string*)
{
}

void VorlaAppBase::DemoSyncInt(int*)
{
}

void VorlaAppBase::DemoSyncBool(bool*)
{
}

void VorlaAppBase::DemoAssertIntEqual(int)
{
}

void VorlaAppBase::DemoAssertStringEqual(const std::string&)
{
}

void VorlaAppBase::DemoAddMarker(const std::string&)
{
}

} // namespace Vorla
