#pragma once
// Starting other programs: the counterparts of WinExec and ShellExecute's
// "open". A command line is split into its words here and the program is
// started directly (posix_spawn), never through a shell, so no character of
// it can run a further command.

#include <string>
#include <vector>

#include "platform/win/windefs.h"

// Words of a command line: blanks and tabs separate them; double quotes group
// blanks into a word and are dropped; \" is a double quote.
std::vector<std::string> winSplitCommandLine(const char* commandLine);

// Windows' result when a program cannot be started.
inline constexpr UINT kProgramNotFound = 2;

// Starts the command line's first word (found on PATH when it has no '/')
// with the other words as its arguments and does not wait for it. The show
// mode has no counterpart here. Greater than 31 when it started, else
// kProgramNotFound.
UINT WinExec(LPCSTR commandLine, UINT showMode);
// The same for a program and its arguments given word by word (a word may
// hold blanks); the first word is the program.
UINT winExecArguments(const std::vector<std::string>& words);

// Opens a file: a program is started with the parameters' words, any other
// file with the desktop's opener (xdg-open). Greater than 32 when it started,
// else kProgramNotFound.
int winShellOpen(const char* file, const char* parameters, const char* folder);
