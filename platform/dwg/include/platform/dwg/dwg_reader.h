#pragma once
// Reads a DWG file into a kit database through the DWG helper: a node
// process running LibreDWG's WebAssembly build writes the drawing as DXF,
// which the DXF reader checks like any other input. A helper that cannot
// start, crashes or refuses the file gives a message naming the file.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/dwg/dxf_reader.h"

// The helper script: the one given (TV_DWG_HELPER) when set; else the one
// installed beside the program, share/terravane/dwg/ next to the program's
// folder; else the source tree's, which a program of the build tree runs.
std::string odFindDwgHelperScript(const char* given, const std::filesystem::path& programFolder);
// The helper script of this program (odFindDwgHelperScript).
std::string odDwgHelperScript();
std::unique_ptr<OdDbDatabase> odReadDwgFile(const std::string& path, tDxfReadMode mode, OdError& error);
