#pragma once
// What a command prints, and what a script of the tests' data folder prints
// for a file: files read by outside programs (Python's configparser and
// dbfread, GDAL's ogrinfo), to set beside what our own readers read.

#include <string>

#include "../../../platform/win/tests/command_output.h"

inline std::string ScriptOutput(const char* script, const std::string& path) {
    return CommandOutput(std::string("/usr/bin/python3 " TV_TEST_DATA_DIR "/") + script + " '" + path + "'");
}
