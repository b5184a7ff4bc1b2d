// The store under a DXF, binary DXF or DWG name writes through the DXF export
// (which refuses DWG, having no writer for it).

#include "cad/exchange/dwg_export.h"
#include "cad/file/drawing_formats.h"

namespace {

const bool g_dxfExportRegistered = [] {
    for (const char* extension : {".DXF", ".DXB", ".DWG"})
        cadSetDrawingExporter(extension, [](tDrawingDocument& engine, const std::string& path) {
            return cadExportDwg(engine, path) == 0 ? 0 : 1;
        });
    return true;
}();

}  // namespace
