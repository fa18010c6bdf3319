// Shared free functions of the framework: pi in both precisions, text helpers (case, trimming,
// the UTF-8 check, decoder and encoder, strict number parsing, formatting, XML entities, memory
// cursors), the two logging calls, and the path, folder and file helpers through which every
// subsystem names its files.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <string_view>

#if defined(__GNUC__) || defined(__clang__)
#define VORLA_PRINTF_FORMAT(theFormatIndex, theFirstArg) \
	__attribute__((format(printf, theFormatIndex, theFirstArg)))
#else
#define VORLA_PRINTF_FORMAT(theFormatIndex, theFirstArg)
#endif

namespace Vorla
{

// ---- Angles ----
// Pi for the whole program, in the precision each expression computes in: a float expression
// keeps the float one, since drawing and play depend on its exact bits. Each full turn is its pi
// doubled, which is exact; the degree factor is the float nearest pi / 180.

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * kPi;
inline constexpr float kPiF = std::numbers::pi_v<float>;
inline constexpr float kTwoPiF = 2.0f * kPiF;
inline constexpr float kDegToRadF = 0.017453292f;

// ---- Case and comparison ----

// Copies with every byte passed through toupper / tolower; only ASCII letters change.
std::string StringToUpper(std::string_view theString);
std::string StringToLower(std::string_view theString);
std::string Upper(std::string_view theString);
std::string Lower(std::string_view theString);

// Index of the first case-insensitive occurrence of theFind in theStr, or -1. An empty
// theStr always gives -1; an empty theFind is found at 0 in a non-empty theStr.
int StrFindNoCase(const char* theStr, const char* theFind);
// Whether theStr begins with thePrefix, comparing at most theMaxLength bytes without case.
// True when theMaxLength is 0 or less.
bool StrPrefixNoCase(const char* theStr, const char* thePrefix, int theMaxLength = 10000000);

// ---- Trimming and UTF-8 ----

// Removes leading and trailing white space, ASCII and the Unicode spaces, decoding UTF-8.
std::string Trim(std::string_view theString);

// Whether a byte continues a UTF-8 sequence (10xxxxxx) rather than starting one.
inline bool IsContinuationByte(char theByte)
{
	return (static_cast<unsigned char>(theByte) & 0xC0) == 0x80;
}

// Decodes the UTF-8 sequence at thePos: a byte below 0x80 alone, or a lead byte 110xxxxx,
// 1110xxxx or 11110xxx followed by one, two or three bytes 10xxxxxx inside the text. Returns
// its length in bytes and stores the code point, or returns 0 for anything else (a bad lead or
// continuation byte, a cut-off sequence, or thePos at or past the end). Overlong forms and
// surrogates are not rejected; IsValidUTF8 rejects them.
int DecodeUTF8Char(std::string_view theString, size_t thePos, char32_t* theChar);

// Writes the UTF-8 form of a code point to theOut (room for 4 bytes) and returns the number of
// bytes: one below 0x80, two below 0x800, three below 0x10000, four up to 0x10FFFF, and the
// single byte '?' above that.
int EncodeUTF8(unsigned theCodePoint, char* theOut);

// Whether theText is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF. A zero byte counts as a character.
bool IsValidUTF8(std::string_view theText);

// ---- Number parsing ----

// Strict parses: *theIntVal / *theDoubleVal is set to 0 first and receives the value only
// when the whole text was consumed. Integers outside 32 bits clamp and still succeed.
bool StringToInt(const std::string& theString, int* theIntVal);
bool StringToDouble(const std::string& theString, double* theDoubleVal);

// ---- Formatting and logging ----

// printf-style formatting into a new string of exactly the needed size; a format the runtime
// rejects, or one producing nothing, gives the empty string.
std::string VFormat(const char* theFormat, va_list theArgs);
std::string StrFormat(const char* theFormat, ...) VORLA_PRINTF_FORMAT(1, 2);

// The framework's only logging: SDL's application category at information (PrintF) or error
// (LogError) priority. An empty text is not logged; callers write their own line ends.
void PrintF(const char* theFormat, ...) VORLA_PRINTF_FORMAT(1, 2);
void LogError(const char* theFormat, ...) VORLA_PRINTF_FORMAT(1, 2);

// ---- XML entities ----

std::string XMLEncodeString(std::string_view theString);
// Replaces "&name;" references; unknown names give '&', an '&' without a later ';' stays.
std::string XMLDecodeString(std::string_view theString);

// ---- Memory cursor ----
// The cursor points into a buffer owned by the caller and moves on by the bytes copied.

void SMemW(void*& theCursor, const void* theSource, size_t theCount);
// Writes a 64-bit little-endian length, then the bytes without a terminator.
void SMemWStr(void*& theCursor, std::string_view theString);
// The read forms take the end of the buffer: when the bytes are not all there they copy
// nothing, leave the cursor where it was and return false.
bool SMemR(void*& theCursor, void* theDest, size_t theCount, const void* theEnd);
bool SMemRStr(void*& theCursor, std::string& theString, const void* theEnd);

// ---- Substitution and grouping ----

using DefinesMap = std::map<std::string, std::string>;

// Replaces "%name%" by the value of name in theDefinesMap (nothing when absent), rescanning
// from the start after each replacement. A table that refers back to itself never ends.
std::string Evaluate(std::string_view theString, const DefinesMap& theDefinesMap);
// Decimal digits grouped by three with ",", "-" in front of a negative value.
std::string CommaSeperate(int theValue);

// ---- The two process-wide folders ----

extern std::filesystem::path gResourceFolder;
extern std::string gResourceFolderStr;
extern std::filesystem::path gAppDataFolder;

// The generic form of a path: "/" separators, runs of separators collapsed, a trailing
// separator kept.
std::string PathToU8(const std::filesystem::path& thePath);

void SetResourceFolder(std::string_view theFolder);
const std::string& GetResourceFolder();
void SetAppDataFolder(std::string_view theFolder);
std::string GetAppDataFolder();
// How many times the per-user folder was set. A start sets it once, so a change of the count
// marks a new start for what is reported once a start.
uint32_t AppDataFolderSetCount();
// The folder joined with a relative path (a rooted path replaces the folder).
std::string GetResourcePath(std::string_view theRelative);
std::string GetAppDataPath(std::string_view theRelative);

// ---- Lexical path operations (no file-system access) ----
// A "\" in any path counts as "/". Roots are POSIX roots: only a leading "/" roots a path.

// An absolute, lexically normal form of thePath: rooted paths as they are, others joined to
// theBase (or to the current folder when theBase is empty).
std::string GetPathFrom(std::string_view thePath, std::string_view theBase);
std::string GetFullPath(std::string_view thePath);
// The lexically normal form ("." and ".." resolved); a trailing separator stays.
std::string RemoveTrailingSlash(std::string_view thePath);
// The parent of thePath, with "/" appended when theAddSlash is set and the result not empty.
std::string GetFileDir(std::string_view thePath, bool theAddSlash = false);
// The last component when it is a file name, else empty; its stem with theNoExtension.
std::string GetFileName(std::string_view thePath, bool theNoExtension = false);
bool IsPathRooted(std::string_view thePath);

// ---- File-system operations (errors become the documented results; nothing throws) ----

// The current working folder, or empty when it cannot be read.
std::string GetCurDir();
// Creates the folder and its missing parents; reports nothing.
void MkDir(std::string_view thePath);
// True for an existing file or folder of any kind. This tests the disk; the application's
// own FileExists goes through the package layer instead.
bool FileExists(std::string_view thePath);
// Removes a file or a folder with everything below it; true only when it existed and every
// removal succeeded.
bool Deltree(std::string_view thePath);
// Does nothing and returns false.
bool AllowAllAccess(std::string_view thePath);

} // namespace Vorla
