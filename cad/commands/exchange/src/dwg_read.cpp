/*
 * Reads a drawing file in strict or recovery mode, choosing the DWG or DXF reader by extension.
 */
#include "cad/exchange/dwg_read.h"

#include <strings.h>

#include "platform/dwg/dwg_reader.h"

namespace {

// Compares from the last dot, ignoring case, so "PLAN.DWG" matches ".dwg".
bool HasExtension(const std::string& path, const char* extension) {
    const auto dot = path.find_last_of('.');
    return dot != std::string::npos && strcasecmp(path.c_str() + dot, extension) == 0;
}

}  // namespace

bool cadIsDwgOrDxfName(const std::string& path) {
    return HasExtension(path, ".dwg") || HasExtension(path, ".dxf");
}

std::unique_ptr<OdDbDatabase> cadReadDwgFile(const std::string& path, bool recover, OdError& error) {
    const tDxfReadMode mode = recover ? tDxfReadMode::kRecover : tDxfReadMode::kStrict;
    // Names without a .dwg extension go to the DXF reader.
    if (HasExtension(path, ".dwg"))
        return odReadDwgFile(path, mode, error);
    return odReadDxfFile(path, mode, error);
}
