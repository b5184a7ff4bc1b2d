// A DRG drawing loaded into a CAD window and drawn whole, zoomed to all: what
// the reader takes must draw without a read out of bounds or a number beyond
// what the view can hold.

#include "cad/file/drg_load.h"
#include "cad/window/cad_window.h"
#include "cad_fuzz_support.h"
#include "cad_fuzz_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    CCadWindow* window = &tvfuzz::FreshCadWindow();
    tDrgLoadRequest request;
    request.path = tvfuzz::WriteInput("drawn.drg", data, size);
    request.newDrawing = 1;
    if (cadLoadDrawing(window->Engine(), request) == 1) {
        window->gsZoomAll();
        window->Refresh();
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
