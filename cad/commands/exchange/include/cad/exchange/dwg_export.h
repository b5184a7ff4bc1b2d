#pragma once
// The drawing, or its selected part, written as an AutoCAD drawing: a DXF
// or binary DXF file (".DXB") of the version [DXFFlags] names, through the
// kit's DXF writer. DWG files have no writer here: asking for one says so.

#include <functional>
#include <string>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// 0 when the file was written, -1 when cancelled, refused or failed (each
// reported). projectDrawing: the project's drawing is stored (no wizard, the
// survey handling from the project file); also while the flag below is set.
CAD_EXPORT int cadExportDwg(tDrawingDocument& engine, const std::string& path, bool projectDrawing = false);

// Set while the project's drawing is stored for the main program.
CAD_EXPORT bool& cadDwgProjectDrawingFlag();

// The export wizard, registered by its dialog: true on Finish.
using tDwgExportWizard = std::function<bool(tDrawingDocument& engine)>;
CAD_EXPORT void cadSetDwgExportWizard(tDwgExportWizard wizard);
