/*
 * Asks the point database for its current view rectangle and moves each side outwards by the
 * margin.
 */
#include "view_window.h"

#include "database/points/site_display.h"
#include "widened_box.h"

RRect terrainViewWidened(double margin) {
    RRect window;
    dbfGetViewRect(window);
    return terrainWidenedBox(window, margin);
}
