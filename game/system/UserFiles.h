// The files of the per-user "userdata" folder as the game keeps them: the profiles and their
// index, read and written whole through the application's demo-aware file operations; a file the
// game could not read, moved aside beside it before anything writes over it or erases it, so that
// nothing a player saved is lost to damage; and the one trace a start of a write that failed.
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
// written.
bool SaveUserDataFile(const std::string& thePath, const std::function<void(DataSync&)>& theSync);

// Where an unreadable file is kept: its name with ".bad" appended, one copy a file.
std::string KeptFileName(const std::string& thePath);
// Moves the unreadable thePath to KeptFileName over an older copy and traces one line naming the
// file, theReason ("short", "version N", "unreadable") and the copy; or, when the move fails, the
// same line saying the file could not be kept. Nothing when no file is there (gone, or a folder in
// its place), or during a demo playback, which does not touch the disk. True when it was moved.
bool KeepUnreadableFile(const std::string& thePath, const std::string& theReason);
// Traces that thePath could not be written, with its folder: the first failed write of a start
// (since the per-user folder was set) only, so that a folder that cannot be written gives one
// line instead of one a file. A failure is not otherwise reported.
void TraceFailedWrite(const std::string& thePath);
