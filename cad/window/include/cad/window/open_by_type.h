#pragma once
// Opening a drawing file by its extension into a CAD window's drawing: DRG
// through the drawing loader, DWG and DXF through their registered reader,
// ZDX through the ZDX reader; DGN is refused. Around it, the read command
// (this window or a new one), READANYFILE, READACAD, and the open verbs
// FILEOPEN and OPENDR.

#include <string>

#include "cad/base/cad_export.h"

class CCadWindow;

// The loader's or reader's result (1 read); -1 when clearing was refused, for
// DGN files and for any other extension.
CAD_EXPORT int cadLoadAnyFileWithClear(CCadWindow& window, const std::string& path, double x, double y,
                                       const char* options, bool clear);
// Lets seed files of fileblocks that are not DRG files be read by their type.
CAD_EXPORT void cadRegisterSeedFileReader();
// Asks for a drawing file and opens it here or, with newWindow, in a new
// window of the host frame; -1 when the question was cancelled.
CAD_EXPORT int cadReadDrawingCommand(CCadWindow& window, bool clear, bool newWindow);
// Verb READACAD: prepares the drawing as after a DWG read, reads no file; always -1.
CAD_EXPORT int cadReadAcad(CCadWindow& window, const char* name);
// FILEOPEN and OPENDR: several files into new windows, or the read command
// here when the system settings say not to open new windows.
CAD_EXPORT int cadOpenFilesCommand(CCadWindow& window);
