// The saved level in progress: writing the level in play to "userdata/game<id>_<mode>.v4" and
// reading it (or the older ".dat" format) back into a fresh board.
// NOTE: least form. Still missing: the chunked format, its checksum, the board, pool, effect
// and mode-rule records, and the reader; nothing is written yet.
#pragma once
#include <string>

class Board;

// Writes the level of theBoard to theFilePath in the current format; true when written.
bool VoveSaveGame(Board* theBoard, const std::string& theFilePath);
// Reads the saved level at theFilePath into the fresh board; false when missing or bad.
bool VoveLoadGame(Board* theBoard, const std::string& theFilePath);
