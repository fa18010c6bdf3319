// The command line of the application object: the arguments cut into (name, value) pairs, the
// framework's options (demo recording and playback, resource and per-user folders, screen-saver
// mode) and the rejection of every option nobody knows.
#include "framework/VorlaAppBase.h"

#include "framework/Common.h"
#include "framework/DemoFiles.h"
#include "framework/GLFrameMeter.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>

namespace Vorla
{

namespace
{

// The options whose value may stand in the next argument.
constexpr std::array<std::string_view, 6> kValueParams = { "-play", "-playnum", "-record", "-recnum", "-resdir",
	"-savedir" };

// A decimal 32-bit number at the start of theText: an optional "-", then at least one digit;
// what follows the digits is ignored. False when there are no digits or the number does not
// fit in 32 bits.
bool ParseLeadingInt(std::string_view theText, int32_t* theValue)
{
	size_t i = 0;
	bool isNegative = false;
	if (i < theText.size() && theText[i] == '-')
	{
		isNegative = true;
		i++;
	}
	const size_t aFirstDigit = i;
	int64_t aValue = 0;
	while (i < theText.size() && theText[i] >= '0' && theText[i] <= '9')
	{
		aValue = aValue * 10 + (theText[i] - '0');
		if (aValue > int64_t(INT32_MAX) + 1)
			return false;
		i++;
	}
	if (i == aFirstDigit)
		return false;
	if (isNegative)
		aValue = -aValue;
	if (aValue > INT32_MAX || aValue < INT32_MIN)
		return false;
	*theValue = static_cast<int32_t>(aValue);
	return true;
}

// A folder of the command line as any command-line program takes it: a relative one is joined to
// the folder the program was started in; empty and rooted ones stay as given.
// NOTE: a relative folder left as it is would be read from the resource folder (the package layer
// opens relative names there) but written from the working folder, so reads and writes would part.
std::string FolderFromStartFolder(std::string_view theFolder)
{
	if (theFolder.empty() || IsPathRooted(theFolder))
		return std::string(theFolder);
	const std::string aStartFolder = GetCurDir();
	if (aStartFolder.empty())
		return std::string(theFolder);
	return GetPathFrom(theFolder, aStartFolder);
}

} // namespace

bool VorlaAppBase::ParamTakesValue(std::string_view theParamName)
{
	return std::find(kValueParams.begin(), kValueParams.end(), theParamName) != kValueParams.end();
}

void VorlaAppBase::DoParseCmdLine()
{
	if (mArgv != nullptr)
	{
		int i = 1;
		while (i < mArgc)
		{
			std::string_view anArg = mArgv[i] != nullptr ? std::string_view(mArgv[i]) : std::string_view();
			std::string_view aName = anArg;
			std::string_view aValue;
			size_t anEquals = anArg.find('=');
			if (anEquals != std::string_view::npos)
			{
				aName = anArg.substr(0, anEquals);
				aValue = anArg.substr(anEquals + 1);
				i++;
			}
			else if (i + 1 < mArgc && mArgv[i + 1] != nullptr && mArgv[i + 1][0] != '-' && ParamTakesValue(anArg))
			{
				aValue = mArgv[i + 1];
				i += 2;
			}
			else
				i++;
			HandleCmdLineParam(aName, aValue);
		}
	}
	// NOTE: the demo to play (when none was named) and the name of a new recording are chosen
	// here, after every option, by the demo file search.
	if (mPlayingDemo && !mDemoFileNameSet)
	{
		if (!ChooseDemoToPlay(mDemoPrefix, mDemoPlayIndex, &mDemoFileName))
		{
			Popup("No demo recordings found");
			DoExit(1);
		}
	}
	else if (mRecordingDemo && !mDemoFileNameSet)
		mDemoFileName = NewDemoFileName(mDemoPrefix);
}

void VorlaAppBase::HandleCmdLineParam(std::string_view theParamName, std::string_view theParamValue)
{
	int32_t aNumber = 0;
	if (theParamName == "-play")
	{
		mDemoFileNameSet = false;
		mDemoPlayIndex = 0;
		if (!theParamValue.empty())
		{
			mDemoFileName = theParamValue;
			mDemoFileNameSet = true;
		}
		mRecordingDemo = false;
		mPlayingDemo = true;
	}
	else if (theParamName == "-playnum")
	{
		mDemoFileNameSet = false;
		mDemoPlayIndex = ParseLeadingInt(theParamValue, &aNumber) ? uint64_t(std::max(aNumber, 1) - 1) : 0;
		mRecordingDemo = false;
		mPlayingDemo = true;
	}
	else if (theParamName == "-record")
	{
		mDemoFileNameSet = false;
		if (!theParamValue.empty())
		{
			mDemoFileName = theParamValue;
			mDemoFileNameSet = true;
		}
		mRecordingDemo = true;
		mPlayingDemo = false;
	}
	else if (theParamName == "-recnum")
	{
		mDemoKeepCount = ParseLeadingInt(theParamValue, &aNumber) && aNumber >= 1 ? aNumber : 5;
		mRecordingDemo = true;
		mPlayingDemo = false;
	}
	else if (theParamName == "-resdir")
		mResourceDir = FolderFromStartFolder(theParamValue);
	else if (theParamName == "-savedir")
		mUserDataDirOverride = FolderFromStartFolder(theParamValue);
	else if (theParamName == "-screensaver")
		mIsScreenSaver = true;
	else if (theParamName == "-framemeter")
	{
		// What the frames cost, summed in the log every 100 frames.
		gFrameMeter.mOn = true;
		gFrameMeter.mReportEvery = 100;
	}
	else
	{
		Popup(GetString("INVALID_COMMANDLINE_PARAM", "Invalid command line parameter: ") + std::string(theParamName));
		DoExit(1);
	}
}

} // namespace Vorla
