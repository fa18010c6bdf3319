// Opening files and changing folder by UTF-8 path, tolerant of letter case: names written for
// a case-blind file system still find their file here, where names are case-sensitive.
#pragma once
#include <cstdio>

// Opens path (a "\" counts as "/") with the runtime's fopen. When the path as given is not
// found, each missing component is matched without regard to case (an exact match first,
// else the first match in sorted order); a missing folder ends the search, and in write
// modes a file name with no match keeps its own spelling. Null on failure or null arguments.
FILE* fcaseopen(const char* thePath, const char* theMode);
// Opens theFolder joined with thePath ("/" put between unless theFolder ends in "/" or "\");
// a null or empty theFolder opens thePath alone.
FILE* fcaseopenat(const char* theFolder, const char* thePath, const char* theMode);
// Makes thePath, matched as fcaseopen matches, the current working folder. 0 on success, -1
// on failure or a null path.
int casechdir(const char* thePath);
