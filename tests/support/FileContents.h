// Whole files read back by the tests, through the framework's one bounded reader of a disk file
// (framework/WholeFile.h) with no cap, so that every test reads a file the same way.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace TarvonTest
{

// The bytes of the file at thePath into *theBytes; false, with *theBytes empty, when it cannot
// be read.
bool ReadWholeFile(const std::filesystem::path& thePath, std::vector<uint8_t>* theBytes);
bool ReadWholeFile(const std::filesystem::path& thePath, std::string* theText);
// The bytes of the file at thePath, empty when it cannot be read.
std::vector<uint8_t> FileBytes(const std::filesystem::path& thePath);
std::string FileText(const std::filesystem::path& thePath);

} // namespace TarvonTest
