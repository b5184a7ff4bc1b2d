/*
 * Reads the polyline the CAD window currently holds and stores it as terrain points. The settings
 * choose between the spaced and the vertex conversion; each reads the polyline afresh, plans its
 * points and passes terrainPolyListPoint along so that stored points reach the report.
 */
#include "poly_to_dtm_convert_cad.h"

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "poly_to_dtm_convert.h"
#include "poly_to_dtm_convert_report.h"
#include "poly_to_dtm_geometry.h"
#include "poly_to_dtm_settings.h"
#include "terrain_state.h"

bool polyReadPolyline(CCadWindow& cad, PolylineRead& line) {
    short spline = 0, closed = 0, count = 0;
    long first = 0, second = 0;
    float width = 0;
    double carried = 0;
    if (cad.gsGetPolylineheader(spline, closed, first, second, width, carried, count) != 0)
        return false;
    line.closed = closed != 0;
    // Keeps the number the header gave even when reading stops early: with 5 announced and the
    // third failing, count is 5 but vertices holds 2. The result is still true, so a caller that
    // needs the whole line must compare the two.
    line.count = count;
    // Drops what an earlier read may have left in a reused record.
    line.vertices.clear();
    for (short i = 0; i < count; ++i) {
        PolyVertex v;
        float start = 0, end = 0, third = 0;
        if (cad.gsGetPolyvertex(i, v.at.x, v.at.y, start, end, third, v.kind) != 0)
            break;
        line.vertices.push_back(v);
    }
    return true;
}

void terrainPolylineVerticesToDTM(const SURVCOORD& pointTemplate, int lineType) {
    PolylineRead line;
    if (!polyReadPolyline(*terrainState().cad, line)) {
        ErrorMessage("Bad type returned from CAD", terrainMainWindow());
        return;
    }
    polyStorePlan(polyVertexPlan(line), pointTemplate, lineType, terrainPolyListPoint);
}

void terrainPolylineSpacedToDTM(const SURVCOORD& pointTemplate, int lineType, double spacing) {
    PolylineRead line;
    if (!polyReadPolyline(*terrainState().cad, line)) {
        ErrorMessage("Bad polyline type returned from CAD", terrainMainWindow());
        return;
    }
    polyStorePlan(polySpacedPlan(line, spacing), pointTemplate, lineType, terrainPolyListPoint);
}

void polyConvertWithSettings(const SURVCOORD& pointTemplate) {
    const PolyDtmSettings& s = terrainPolyDtmSettings();
    if (polyDtmSpaced())
        terrainPolylineSpacedToDTM(pointTemplate, s.lineType, s.spacing);
    else
        terrainPolylineVerticesToDTM(pointTemplate, s.lineType);
}
