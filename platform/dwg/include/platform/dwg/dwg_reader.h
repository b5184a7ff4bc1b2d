#pragma once
// Reads a DWG file into a kit database through the DWG helper: a node
// process running LibreDWG's WebAssembly build writes the drawing as DXF,
// which the DXF reader checks like any other input. A helper that cannot
// start, crashes or refuses the file gives a message naming the file.

#include <memory>
#include <string>

#include "platform/dwg/dxf_reader.h"

// The helper script: TV_DWG_HELPER when set, else the one of the source tree.
std::string odDwgHelperScript();
std::unique_ptr<OdDbDatabase> odReadDwgFile(const std::string& path, tDxfReadMode mode, OdError& error);
