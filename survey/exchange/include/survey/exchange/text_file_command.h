#pragma once
// How the commands on text files alone start, open the file they write and
// tell a file they cannot open: no point database needed.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/win/windefs.h"

class AtomicFile;

// The CAD window's input function ended and its abort state cleared, the
// output window made ready for a report.
void surveyBeginTextFileCommand();
// "Error opening :- <path>" and the system's reason, over the main window,
// for a file written through AtomicFile (Core's coreFileOpen tells its own).
void surveyTellUnopenedFile(const std::string& path);
// The file a command writes, asked with the save-file dialog (title,
// typeName, ext and fixExt as dbfSelectSaveFile takes them, the name chosen
// in path) and opened through AtomicFile on the file the dialog found, also
// when its name was typed in another case; stream is its stream. nullptr
// when cancelled, or when it cannot be opened (told).
std::unique_ptr<AtomicFile> surveyOpenChosenFile(char (&path)[MAX_PATH], FILE*& stream, const char* title,
                                                 const char* typeName, const char* ext, int fixExt);
// "Error writing to file", over the main window.
void surveyTellUnwrittenFile();
