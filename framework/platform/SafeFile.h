// Crash-safe file replacement: every file the program writes goes through here. The bytes go
// to a temporary file in the target's folder, are flushed to disk and renamed over the target,
// so a crash leaves either the old file or the new one, never half of one. A file the program
// must not write over is moved aside to a numbered copy that replaces nothing, and one that
// cannot be moved is left alone: no write of this start goes over it.
#pragma once
#include <cstddef>
#include <string>

namespace Vorla
{

// Writes theSize bytes to thePath. False on any failure, with the old file untouched and no
// temporary file left behind.
bool SafeWriteFile(const std::string& thePath, const void* theData, size_t theSize);
bool SafeWriteFile(const std::string& thePath, const std::string& theData);

// The name of copy theNumber (from 1) kept of thePath: ".bad" appended for the first, ".bad2",
// ".bad3"… for the later ones.
std::string KeptCopyName(const std::string& thePath, unsigned theNumber = 1);
// Moves thePath beside itself to the first copy name at which no file stands, so that no earlier
// copy is ever replaced; *theCopy names that copy. NOTE: anything else standing there (a folder)
// is not an earlier copy: the move fails rather than skip past it. False, with thePath as it was,
// *theCopy the name tried and *theError why, when the move fails or every name is taken.
bool KeepFileAside(const std::string& thePath, std::string* theCopy, std::string* theError);

// Marks thePath as left alone for this start (until the per-user folder is set again):
// SafeWriteFile refuses to write it and the application's erase skips it.
void LeaveFileAlone(const std::string& thePath);
bool IsFileLeftAlone(const std::string& thePath);

} // namespace Vorla
