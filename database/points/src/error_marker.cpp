#include "error_marker.h"

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/polygon_tracing.h"

namespace {

bool g_set = false;
PNT_3D_record g_position{};

}  // namespace

void dbfSetShowableError(PNT_3D_record pos) {
    g_position = pos;
    g_set = true;
}

bool dbfErrorMarkerSet() {
    return g_set;
}

// A short diagonal line from the point down to the word "ERROR".
void dbfDrawErrorMarker(_bsRECT*) {
    CCadWindow* cad = dbfCadWindow();
    if (!cad || !g_set)
        return;
    const double y = g_position.y - 1.4142;
    const double x = g_position.x - 1.4142;
    cad->gsDisplayLine(g_position.y, g_position.x, y, x, dbfDefaultPen(), 1, 0.0f, nullptr);
    cad->gsDisplayText("ERROR", y, x, dbfDefaultPen(), 0, 0, 0.0f, 0.0f, nullptr, false, false);
}
