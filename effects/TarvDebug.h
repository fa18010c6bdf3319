// The effect library's diagnostics: printf-style traces to the platform log, log and memory hooks
// that write nothing, the assertion report, the fatal error box, and the heap wrappers the block
// allocators take their memory from.
#pragma once
#include "framework/Common.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Time in seconds of the last trace TarvTraceWithoutSpamming printed.
extern int64_t gLastTraceTime;
// After TarvAssertInitForApp: the per-user "userdata/" folder and "log.txt" in it. Nothing writes
// the log file.
extern std::string gDebugDataFolder;
extern std::string gLogFileName;

// Formats the text and logs it at information priority; an empty text logs nothing.
void TarvTrace(const char* format, ...) VORLA_PRINTF_FORMAT(1, 2);
// The same as TarvTrace; the log-line half writes nothing.
void TarvTraceAndLogLn(const char* format, ...) VORLA_PRINTF_FORMAT(1, 2);
// Traces unless the clock has gone back since the last trace it printed. Main thread only.
void TarvTraceWithoutSpamming(const char* format, ...) VORLA_PRINTF_FORMAT(1, 2);
// Formats the text and discards it.
void TarvLogLn(const char* format, ...) VORLA_PRINTF_FORMAT(1, 2);
void TarvLogStringLn(const char* text);
// Marks a place where a long operation may stall; does nothing.
void TarvHesitationTrace(const char* format, ...) VORLA_PRINTF_FORMAT(1, 2);
// Memory report hook; does nothing.
void TarvTraceMemory();

// The runtime heap (sizes in 64 bits); a failed allocation gives null.
void* TarvMalloc(size_t size);
// Null is ignored.
void TarvFree(void* block);

// Creates the per-user "userdata" folder and fills gDebugDataFolder and gLogFileName.
void TarvAssertInitForApp();
// Reports a failed assertion through TarvErrorMessageBox with the title "Assertion failed".
[[noreturn]] void TarvAssertFailed(const char* condition, const char* file, int line, const char* format, ...)
	VORLA_PRINTF_FORMAT(4, 5);
// Logs and shows "Error Box\n--<title>--\n<message>" as a fatal error and ends the program with
// exit code 1. Called off the main thread it hands the text to the main thread, which shows it at
// its next step, and never returns.
[[noreturn]] void TarvErrorMessageBox(const char* message, const char* title);

// The text TarvErrorMessageBox shows.
std::string TarvErrorBoxText(const char* message, const char* title);
// The text TarvAssertFailed reports.
std::string TarvAssertText(const char* condition, const char* file, int line, const std::string& message);

