#pragma once
// The project's terrain strings: their file names beside the project and the
// list [TerrainStrings] StrName1..64 with each string's plot settings in
// StrLines_<name>.

// file: the project base name, ".", name made safe for a file name, ".str".
void dbfTerrainStringsFileName(char* name, char* file);
// The text between the first two full stops of file; 0 with a message when
// file has no such text.
int dbfGetStringNameFromFileName(const char* file, char* name);
// The first slot (1..64) whose StrName is name exactly; an empty name finds
// the first free slot. 0 when none is.
int dbfTerrainStringSlot(const char* name);
// Lists a string (parent 0) or adds a child's plot settings to its parent's
// section (parent: the parent's list number).
int dbfAddTerrainStringTvp(const char* name, int parent);
