// The chainage and offset of a point from the PI alignment: the square
// through the point to the leg after the current PI, met with the
// alignment by the section search.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/road/chainage_names.h"
#include "horizontal/alignment_paint.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "shell/module_values.h"
#include "shell/road_settings.h"
#include "shell/road_state.h"

int CHorAlignment::ChainageAtPoint(const PlanPoint& point, int show, double out[2]) {
    const HorizontalState& state = horState();
    if (state.currentPI < 1) {
        // An alignment refused for a PI given twice has no leg to find.
        if (show)
            TellRepeatedPI();
        return 0;
    }
    // The end point has no leg after it: the last leg serves.
    const int leg = state.piCount >= 2 ? std::min(state.currentPI, state.piCount - 1) : state.currentPI;
    const HorCurveRec& from = m_rows[static_cast<std::size_t>(leg - 1)];
    const HorCurveRec& to = m_rows[static_cast<std::size_t>(leg)];
    PlanPoint end1;
    PlanPoint end2;
    PerpendicularLine({from.y, from.x}, {to.y, to.x}, point, end1, end2);
    PNT_2D_record crossing{};
    double chainage = 0.0;
    double skew = 0.0;
    if (!IntersectSectionLine({point.x, point.y, 0.0}, {end1.x, end1.y, 0.0}, {end2.x, end2.y, 0.0}, crossing,
                              chainage, skew, show))
        return 0;
    const PlanPoint foot{crossing.y, crossing.x};
    double distance = 0.0;
    double bearing = 0.0;
    coreSurvJoin(point.y, point.x, foot.y, foot.x, distance, bearing);
    const double shown = dbfEquationChg(chainage);
    if (show) {
        int degrees = 0;
        int minutes = 0;
        int seconds = 0;
        coreSurvBreak(bearing, degrees, minutes, seconds);
        const AxisLetters axes = roadAxisLetters();
        const char separator = roadDmsSeparator();
        char text[256];
        std::snprintf(text, sizeof text,
                      "Chainage = %.3f\n%c coord = %.3f\n%c coord = %.3f\nDistance = %.3f\nDirection = %d%c%02d%c%02d",
                      shown, axes.first, foot.y, axes.second, foot.x, distance, degrees, separator, minutes,
                      separator, seconds);
        InfoMessage(text);
    }
    out[0] = shown;
    out[1] = distance;
    if (CCadWindow* cad = roadState().cad)
        PaintLine(*cad, point, foot, roadModules().horizontal.centreLinePen, kSolidLine);
    return 1;
}
