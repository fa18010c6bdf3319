// Crash-safe file replacement: every file the program writes goes through here. The bytes go
// to a temporary file in the target's folder, are flushed to disk and renamed over the target,
// so a crash leaves either the old file or the new one, never half of one.
#pragma once
#include <cstddef>
#include <string>

namespace Vorla
{

// Writes theSize bytes to thePath. False on any failure, with the old file untouched and no
// temporary file left behind.
bool SafeWriteFile(const std::string& thePath, const void* theData, size_t theSize);
bool SafeWriteFile(const std::string& thePath, const std::string& theData);

} // namespace Vorla
