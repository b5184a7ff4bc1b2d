#pragma once
// "Modules.ver": the version of the program and of every library of the
// suite, one line each in a fixed order, rewritten at every start so support
// can see what a user runs.

#include <string>

// The program's own version text, "Unknown" when it carries none.
std::string GetProgramVersion();
// Writes "Modules.ver" into the folder (which ends in a separator); a file
// that cannot be written is skipped silently. False when it was not written.
bool WriteModulesFile(const std::string& folder);
