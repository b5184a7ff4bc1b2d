#include "map/database/map_modeless_windows.h"

#include <initializer_list>

namespace {

MapModelessWindows& Windows() {
    static MapModelessWindows windows;
    return windows;
}

}  // namespace

void mapSetModelessWindows(const MapModelessWindows& windows) {
    Windows() = windows;
}

void mapCloseAllModalDialogs() {
    const MapModelessWindows& w = Windows();
    for (void (*close)() : {w.closeObjectProperty, w.closeQueryByExample, w.closeThemeGrid})
        if (close != nullptr)
            close();
}
