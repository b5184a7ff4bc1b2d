#pragma once
// The library's modeless record windows (object properties, query by
// example, the theme browser) exist at most once each; each sets how it is
// closed as it is made, so that a command can close them all before it
// opens a dialog of its own or changes the themes.

struct MapModelessWindows {
    void (*closeObjectProperty)() = nullptr;
    void (*closeQueryByExample)() = nullptr;
    void (*closeThemeGrid)() = nullptr;
};

void mapSetModelessWindows(const MapModelessWindows& windows);
// Closes those that are set, in that order.
void mapCloseAllModalDialogs();
