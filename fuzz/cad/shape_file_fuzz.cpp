// A shapefile read into a CAD window: the input is a little-endian length,
// the .shp bytes of that length and then the .shx bytes. A file refused for a
// bad shape must leave the drawing as it was.
#include <cstdlib>
#include <cstring>

#include "cad/engine/cad_engine.h"
#include "cad/store/virtual_drawing.h"
#include "cad/window/cad_window.h"
#include "cad/window/shape_files.h"
#include "cad_fuzz_support.h"
#include "cad_fuzz_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    CCadWindow* window = &tvfuzz::FreshCadWindow();
    if (size < 4)
        return 0;
    std::uint32_t shpLength = 0;
    std::memcpy(&shpLength, data, 4);
    shpLength = std::min<std::uint32_t>(shpLength, static_cast<std::uint32_t>(size - 4));
    const std::string path = tvfuzz::WriteInput("in.shp", data + 4, shpLength);
    tvfuzz::WriteInput("in.shx", data + 4 + shpLength, size - 4 - shpLength);
    const int result = cadImportShapeFile(*window, path);
    if (result == -1 && !window->Engine().GetVirtualDrawing().DrawingIsEmpty())
        std::abort();
    tvfuzz::ForgetLastRun();
    return 0;
}
