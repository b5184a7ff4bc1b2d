#pragma once
// How the commands on text files alone start and tell a file they cannot
// open: no point database needed.

#include <string>

// The CAD window's input function ended and its abort state cleared, the
// output window made ready for a report.
void surveyBeginTextFileCommand();
// "Error opening :- <path>" and the system's reason, over the main window,
// for a file written through AtomicFile (Core's coreFileOpen tells its own).
void surveyTellUnopenedFile(const std::string& path);
// "Error writing to file", over the main window.
void surveyTellUnwrittenFile();
