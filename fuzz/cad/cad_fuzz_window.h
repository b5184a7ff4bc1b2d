#pragma once
// The CAD window the readers that draw or import into a window share: made
// once offscreen, emptied for every input.

#include <cstdlib>

#include "cad/window/cad_window.h"

namespace tvfuzz {

inline CCadWindow& FreshCadWindow() {
    static CCadWindow* window = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto* made = new CCadWindow(nullptr);
        made->CreateView(200, 150);
        return made;
    }();
    window->ClearToNewDrawing(false);
    return *window;
}

}  // namespace tvfuzz
