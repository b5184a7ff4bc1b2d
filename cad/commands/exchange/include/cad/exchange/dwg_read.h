#pragma once
// Reading a DWG or DXF file into a kit database by its extension: DXF by
// our reader, DWG through the helper process. A recovering read keeps what
// came before a fault.

#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/dwg/dxf_reader.h"

// True for a name ending in ".dwg" or ".dxf", any case.
CAD_EXPORT bool cadIsDwgOrDxfName(const std::string& path);
CAD_EXPORT std::unique_ptr<OdDbDatabase> cadReadDwgFile(const std::string& path, bool recover,
                                                        OdError& error);
