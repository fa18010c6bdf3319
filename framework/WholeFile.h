// Reading a whole file into memory in one bounded step, from the disk or through the package
// layer: the file's size is known and checked against the caller's cap before anything is
// allocated, and the answer says why a read failed, so each caller keeps its own handling.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vorla
{

enum WholeFileResult
{
	WHOLE_FILE_READ,
	// The file does not open.
	WHOLE_FILE_NOT_FOUND,
	// The file is larger than the cap; nothing of it is read.
	WHOLE_FILE_TOO_LARGE,
	// The file opens but is not a plain file, or cannot be sized or read in full.
	WHOLE_FILE_FAILED,
};

// The cap of a caller that takes a file of any size.
constexpr size_t kAnyFileSize = SIZE_MAX;

// Reads the file at thePath on the disk, found as fcaseopen finds it, into theBytes when it holds
// at most theMaxBytes bytes. theBytes is empty unless the answer is WHOLE_FILE_READ.
WholeFileResult ReadWholeDiskFile(const std::string& thePath, size_t theMaxBytes, std::vector<uint8_t>* theBytes);
// The same through the package layer (a package entry or a loose file). A layer that is not set
// up finds nothing; the layer reads at most INT_MAX bytes at once, so a larger file is too large
// whatever the cap.
WholeFileResult ReadWholePakFile(const std::string& thePath, size_t theMaxBytes, std::vector<uint8_t>* theBytes);

} // namespace Vorla
