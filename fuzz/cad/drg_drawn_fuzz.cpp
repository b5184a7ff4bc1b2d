// A DRG drawing loaded into a CAD window and drawn whole, zoomed to all: what
// the reader takes must draw without a read out of bounds or a number beyond
// what the view can hold.
#include <cstdlib>

#include "cad/file/drg_load.h"
#include "cad/window/cad_window.h"
#include "cad_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    static CCadWindow* window = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto* made = new CCadWindow(nullptr);
        made->CreateView(200, 150);
        return made;
    }();
    window->ClearToNewDrawing(false);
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
