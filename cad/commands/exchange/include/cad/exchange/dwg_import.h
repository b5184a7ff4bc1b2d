#pragma once
// A DWG or DXF file made into drawing content: read through the kit (DXF
// by our reader, DWG through the helper), handed to the import driver, the
// kit's recovery offered when reading fails, and the drawing's name, the
// external references and object boxes seen to afterwards.

#include <string>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// The driver's result (1 imported), 0 on failure, refusal or cancel.
CAD_EXPORT int cadImportDwg(tDrawingDocument& engine, std::string path, int loadFlag);
// The recovery question with the message; the driver's result, or 0.
CAD_EXPORT int cadRecoverDwg(tDrawingDocument& engine, const std::string& path, const std::string& message,
                             int loadFlag);
