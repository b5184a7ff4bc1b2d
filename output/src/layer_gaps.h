#pragma once
// Common dialogs, clipboard and help the window layer does not offer yet,
// made the way the layer makes modal interactions (queued answers first, every
// one recorded). Each goes once the layer has its own.

#include <string>

#include "platform/gdi/dc.h"
#include "platform/ui/wnd.h"

// Print set-up (set-up only): the answer's text names the printer, a path
// ending in ".pdf" prints to that PDF file, an empty text the default printer.
// Makes printerDC for the choice; FALSE when cancelled or the printer cannot be made.
BOOL outputPrintSetup(CWnd* owner, CDC& printerDC);
// Save-file dialog; the chosen path, or FALSE when cancelled. filter is in the
// class library's form ("Text Files (*.txt)|*.txt|All Files (*.*)|*.*||").
BOOL outputChooseSaveFile(CWnd* owner, const char* title, const char* filter, const char* defaultExtension,
                          std::string& path);
// Plain text for pasting; readable back within the program.
BOOL outputSetClipboardText(const std::string& text);
std::string outputClipboardText();
// Opens page of the help file in the folder of the Output library; FALSE when
// the help file is not there.
BOOL outputOpenHelp(const char* helpFile, const char* page);
