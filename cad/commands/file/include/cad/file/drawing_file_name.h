#pragma once
// The file-name question shared by the commands that read or write a drawing
// in any of the drawing formats, and the verb WRITEANYFILE.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// Asks for a drawing file to read or write: 0 with the path (its extension
// made to agree with the chosen file type) in path, non-zero when cancelled.
// path holds the proposed name.
// The name with the extension DRG (an extension .drg in any case is kept).
CAD_EXPORT std::string cadWithDrgExtension(const std::string& name);

CAD_EXPORT int cadAskDrawingFileName(tDrawingDocument& engine, std::string& path, bool reading);
// Verb WRITEANYFILE: stores the drawing under a name and format asked for;
// the store's result, -1 when cancelled. The store runs as a loop of the
// window (its loop flag on).
CAD_EXPORT std::int32_t cadWriteAnyFileCommand(tCadEngine& engine);
