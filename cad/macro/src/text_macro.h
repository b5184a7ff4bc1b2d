#pragma once
// The text-macro runner: a .MAC file read through the 512-byte block reader
// and run line by line (verbs, assignments, WHILE/BREAK/IF/ELSE blocks, END,
// EXIT, CHAIN).

#include <cstdint>
#include <string>

class tCadEngine;

// Runs the text macro at path: -1 when it cannot be opened (reported), 0 at
// its end or when it stopped, 2 when it chains to chainName.
int macRunTextMacroFile(tCadEngine& engine, const std::string& path, bool step, std::string& chainName);
// The line after which EXECSTEP stops at every line; kept between runs.
void macSetStepStartLine(std::int32_t line);
std::int32_t macStepStartLine();
