// Names of demo files and the search for them in the working folder: the stamped form
// (prefix, date and time of the start, an optional number), the listing in newest-first order,
// and the two choices the command line makes with it (a new recording's name, the demo to play).
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace Vorla
{

// Whether theName is thePrefix, "-", 8 digits, "-", 6 digits, optionally "-" and digits, then
// ".dmo". The digits need not form a real date; letter case matters.
bool IsStampedDemoFileName(std::string_view thePrefix, std::string_view theName);

// The regular files of the working folder named thePrefix + "-" ... ".dmo" (only stamped ones
// when theStampedOnly), newest stamp first; within one second the largest number comes first
// and the unnumbered name last. A folder that cannot be listed gives an empty list.
std::vector<std::string> FindDemoFiles(std::string_view thePrefix, bool theStampedOnly);

// The name of a new recording started at theLocalTime: the stamped name, with "-N" added when
// a recording of the same second already lies in the working folder.
std::string NewDemoFileName(std::string_view thePrefix, const std::tm& theLocalTime);
// The same for the local time now.
std::string NewDemoFileName(std::string_view thePrefix);

// The demo to play when none was named: entry theIndex of the full search (0 the newest),
// clamped to the last one. False when there is no demo file at all.
bool ChooseDemoToPlay(std::string_view thePrefix, uint64_t theIndex, std::string* theFileName);

} // namespace Vorla
