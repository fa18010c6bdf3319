// The tests' reading of whole files; see FileContents.h.
#include "tests/support/FileContents.h"

#include "framework/WholeFile.h"

namespace TarvonTest
{

// All four functions end in this one, which reduces the framework's read status to a bool.
bool ReadWholeFile(const std::filesystem::path& thePath, std::vector<uint8_t>* theBytes)
{
	return Vorla::ReadWholeDiskFile(thePath.string(), Vorla::kAnyFileSize, theBytes) == Vorla::WHOLE_FILE_READ;
}

bool ReadWholeFile(const std::filesystem::path& thePath, std::string* theText)
{
	std::vector<uint8_t> aBytes;
	const bool isRead = ReadWholeFile(thePath, &aBytes);
	// This runs after a failed read too, so old text in the caller's string is replaced.
	theText->assign(aBytes.begin(), aBytes.end());
	return isRead;
}

std::vector<uint8_t> FileBytes(const std::filesystem::path& thePath)
{
	std::vector<uint8_t> aBytes;
	// The result is dropped, so callers cannot tell an empty file from an unreadable one.
	ReadWholeFile(thePath, &aBytes);
	return aBytes;
}

std::string FileText(const std::filesystem::path& thePath)
{
	std::string aText;
	ReadWholeFile(thePath, &aText);
	return aText;
}

} // namespace TarvonTest
