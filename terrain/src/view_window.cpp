/*
 * Reads the view rectangle into a local copy and moves each side out by the margin.
 */
#include "view_window.h"

#include "database/points/site_display.h"

RRect terrainViewWidened(double margin) {
    RRect window;
    dbfGetViewRect(window);
    window.maxY += margin;
    window.minY -= margin;
    window.minX -= margin;
    window.maxX += margin;
    return window;
}
