/*
 * Asks the CAD window at each call and keeps no colour.
 */
#include "road_pen_colour.h"

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"

COLORREF RoadPenColour(int pen) {
    CCadWindow* cad = dbfCadWindow();
    if (cad == nullptr)
        return RGB(0, 0, 0);
    // Pen 257 gives 1.
    return cad->gsGetPenColor(pen < 0 ? 1 : (pen & 0xFF));
}
