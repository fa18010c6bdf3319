// Crash-safe file replacement: every file the program writes goes through here. The bytes go
// to a temporary file in the target's folder, are flushed to disk and renamed over the target,
// so a crash leaves either the old file or the new one, never half of one. A file the program
// must not write over is moved aside by a rename of its own.
#pragma once
#include <cstddef>
#include <string>

namespace Vorla
{

// Writes theSize bytes to thePath. False on any failure, with the old file untouched and no
// temporary file left behind.
bool SafeWriteFile(const std::string& thePath, const void* theData, size_t theSize);
bool SafeWriteFile(const std::string& thePath, const std::string& theData);

// Renames theFrom to theTo in the same folder, replacing a file of that name. False, with both
// as they were, when theFrom is missing or the rename fails.
bool MoveFileOver(const std::string& theFrom, const std::string& theTo);

} // namespace Vorla
