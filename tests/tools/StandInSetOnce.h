// The drawn stand-in set for the suites that load it whole: made once per test program, and copied
// into each test's own folder, which it then owns as if the generator had written it there.
// Making the set draws every picture, which took seconds per set-up (most of a minute per suite
// under the sanitizers); the generator writes the same bytes every run, so a copy is the same set.
#pragma once
#include "tests/support/TempDir.h"
#include "tools/standin/StandIn.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace TarvonTest
{

// WriteStandInSet(theFolder, theError) through a set made on the first call.
inline bool WriteStandInSetOnce(const std::string& theFolder, std::string* theError)
{
	static std::unique_ptr<TempDir> sMade;
	static bool sWritten = false;
	if (sMade == nullptr)
	{
		sMade = std::make_unique<TempDir>();
		sWritten = TarvonStandIn::WriteStandInSet(sMade->Path().string(), theError);
	}
	if (!sWritten)
	{
		if (theError != nullptr && theError->empty())
			*theError = "the stand-in set could not be made";
		return false;
	}
	std::error_code anError;
	std::filesystem::copy(sMade->Path(), theFolder,
		std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, anError);
	if (anError && theError != nullptr)
		*theError = "copying the stand-in set: " + anError.message();
	return !anError;
}

} // namespace TarvonTest
