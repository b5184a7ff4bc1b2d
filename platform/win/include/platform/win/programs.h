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

// A page's or mail address ("https://host/page", "mailto:name") rather than
// a file: a scheme of two or more characters (one is a drive letter) before
// a colon.
bool winIsAddress(const std::string& target);

// ShellExecute's results below 32 that an open gives here.
inline constexpr int kShellFileNotFound = 2;
inline constexpr int kShellPathNotFound = 3;
inline constexpr int kShellNoAssociation = 31;

// Opens a file: a program is started with the parameters' words, any other
// file (a file marked executable that the system cannot run too, or a page
// named by its address, "https://...") with the desktop's opener (xdg-open). A relative file is taken in folder when one is given.
// Greater than 32 when it started; kShellPathNotFound for a missing folder,
// kShellFileNotFound for a missing file or a program that cannot start,
// kShellNoAssociation when the opener cannot be started or says within
// moments that nothing opens the file.
int winShellOpen(const char* file, const char* parameters, const char* folder);
// The same with the program's arguments given word by word (a word may hold
// blanks or quotes).
int winShellOpenArguments(const char* file, const std::vector<std::string>& arguments, const char* folder);
