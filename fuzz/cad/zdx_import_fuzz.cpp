// A ZDX exchange file read into a CAD window: every record kind, the
// dimensions, and the refusal of a file cut inside an entity, which must
// leave the drawing as it was.
#include <cstdlib>

#include "cad/engine/cad_engine.h"
#include "cad/store/virtual_drawing.h"
#include "cad/window/cad_window.h"
#include "cad/window/zdx_exchange.h"
#include "cad_fuzz_support.h"
#include "cad_fuzz_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    CCadWindow* window = &tvfuzz::FreshCadWindow();
    const std::string path = tvfuzz::WriteInput("in.zdx", data, size);
    const int result = cadImportZdx(*window, path, false);
    // A refused file adds nothing to the fresh drawing.
    if (result == 0 && !uiModalRecords().empty() &&
        uiModalRecords().back().text.find(" ends early") != std::string::npos &&
        !window->Engine().GetVirtualDrawing().DrawingIsEmpty())
        std::abort();
    tvfuzz::ForgetLastRun();
    return 0;
}
