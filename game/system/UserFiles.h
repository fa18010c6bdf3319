// The files of the per-user "userdata" folder as the game keeps them: the profiles and their
// index, read and written whole through the application's demo-aware file operations; a file the
// game could not read, moved aside beside it to a copy of its own before anything writes over it
// or erases it, or else left alone for the start, so that nothing a player saved is lost to
// damage; and the one trace a start of a write that failed.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class DataSync;

// Loads thePath through theSync. A missing file, or no application, leaves everything as it was.
// False when the file ends or breaks inside a record: what was synced before the damage stays. A
// file that is there but cannot be read, that runs short, or whose record is of a version other
// than theVersion is noted as unreadable; the first SaveUserDataFile of that path keeps it aside.
bool LoadUserDataFile(const std::string& thePath, int32_t theVersion, const std::function<void(DataSync&)>& theSync);
// Syncs into memory, then writes thePath (making the userdata folder first), after keeping aside
// the file there when it was noted as unreadable. False, traced once a start, when it cannot be
// written; false without a trace of its own when the file there could not be kept, as the write
// refuses a file left alone.
bool SaveUserDataFile(const std::string& thePath, const std::function<void(DataSync&)>& theSync);

// Where copy theNumber of an unreadable file is kept: its name with ".bad" appended for the
// first, ".bad2", ".bad3"… for the copies of later damage.
std::string KeptFileName(const std::string& thePath, unsigned theNumber = 1);
// Moves the unreadable thePath to the first KeptFileName that holds no earlier copy and traces
// one line naming the file, theReason ("short", "version N", "unreadable") and the copy. When the
// move fails, the file is left alone for the start (no write or erase of the application goes
// over it) and one line says so, with why. Nothing when no file is there (gone, or a folder in its
// place), when it is left alone already, or during a demo playback, which does not touch the
// disk. True when it was moved.
bool KeepUnreadableFile(const std::string& thePath, const std::string& theReason);
// Traces that thePath could not be written, with its folder: the first failed write of a start
// (since the per-user folder was set) only, so that a folder that cannot be written gives one
// line instead of one a file. A failure is not otherwise reported; nor is the refused write of a
// file left alone, whose keeping was traced.
void TraceFailedWrite(const std::string& thePath);
