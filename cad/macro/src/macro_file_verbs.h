#pragma once
// What the macro file verbs share: the open file a verb names, and reading
// and writing one line on an update stream.

#include <string>

#include "cad/macro/macro_data_files.h"

#include <cstdint>

class tCadEngine;

// The verbs: CREATE, OPEN, OPENA, CLOSE, READ, READLN, WRITE, REWIND, SEEK, TELL.
std::int32_t cadMacroCreateFile(tCadEngine& engine);
std::int32_t cadMacroOpenFile(tCadEngine& engine);
std::int32_t cadMacroOpenFileToAppend(tCadEngine& engine);
std::int32_t cadMacroCloseFile(tCadEngine& engine);
std::int32_t cadMacroReadFields(tCadEngine& engine);
std::int32_t cadMacroReadLine(tCadEngine& engine);
std::int32_t cadMacroWriteLine(tCadEngine& engine);
std::int32_t cadMacroRewindFile(tCadEngine& engine);
std::int32_t cadMacroSeekFile(tCadEngine& engine);
std::int32_t cadMacroTellFile(tCadEngine& engine);

// Characters of a data-file line read at once, newline and terminator included.
inline constexpr int kDataLineBuffer = 1000;

// Reads the file number (clamped to 0-3); the open file of that number, or
// null after the report "Unable to <action> macro file <n> (it was not open)".
tMacroDataFile* macTakeOpenFile(tCadEngine& engine, const char* action);
// The next line without its line end; false at the end of the file.
bool macReadDataLine(tMacroDataFile& file, std::string& line);
// Writes the line and a newline: 0 when every byte went out, else -2.
int macWriteDataLine(tMacroDataFile& file, const std::string& line);
// The variable names listed behind a text-macro verb: the next name of the
// typed-ahead text, cut at a comma, blank or tab (at most 39 characters),
// the separator and the blanks behind it passed. Empty when none is left.
std::string macNextListedName();
