/*
 * Formats the figures of the coordinate calculations and sends them to the report window. The
 * functions that return text build it in a fixed stack buffer and hand back a std::string, so no
 * caller holds a pointer into the buffer. Directions go through BearingParts first, in the report
 * and in the join box alike. The two functions that write to the window look it up in the terrain
 * state at each call.
 */
#include "coordinate_calc_report.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <numbers>

#include "cad/window/cad_window.h"
#include "coordinate_calc_geometry.h"
#include "core/survey_functions.h"
#include "database/points/survey_coord.h"
#include "output/output_wnd.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// Long enough for the longest line: a name, two coordinates and a direction
// with its distance.
constexpr int kLineSize = 256;

// A direction as the bearing it is, below a full turn: a negative one typed
// for the resection would lose its sign below one degree, and one a hair
// short of north would round up to 360.
void BearingParts(double radians, int& degrees, int& minutes, int& seconds) {
    const double turn = 2 * std::numbers::pi;
    // fmod keeps the sign of its first argument, so -450 degrees becomes -90 here and 270 once a
    // turn is added below.
    radians = std::fmod(radians, turn);
    coreSurvBreak(radians < 0 ? radians + turn : radians, degrees, minutes, seconds);
    if (degrees >= 360)
        degrees -= 360;
}

}  // namespace

std::string terrainCalcPointColumns(const SURVCOORD& rec) {
    CCadWindow* cad = terrainState().cad;
    // With no CAD window the order falls back to y first.
    const bool northFirst = cad != nullptr && cad->gsIsNorthEast() != 0;
    char line[kLineSize];
    std::snprintf(line, sizeof line, "%-16s  %12.3lf  %12.3lf", rec.name, northFirst ? rec.x : rec.y,
                  northFirst ? rec.y : rec.x);
    return line;
}

std::string terrainCalcDms(double radians) {
    int degrees = 0, minutes = 0, seconds = 0;
    BearingParts(radians, degrees, minutes, seconds);
    const char separator = terrainFamilies().graphical.dmsSeparator;
    char text[32];
    std::snprintf(text, sizeof text, "%3d%c%02d%c%02d", degrees, separator, minutes, separator, seconds);
    return text;
}

std::string terrainJoinBoxText(const SURVCOORD& from, const SURVCOORD& to, const tJoinFigures& f) {
    int degrees = 0, minutes = 0, seconds = 0;
    BearingParts(f.direction, degrees, minutes, seconds);
    char text[kLineSize];
    // Without a defined grade the slope distance is left out as well, and the text ends at the
    // word Undefined.
    if (f.gradeDefined)
        std::snprintf(
            text, sizeof text,
            "Join: %s to %s\nDirection: %3d.%02d.%02d\nDistance: %.3lf\nHeight Diff.: %.3lf\nGrade: "
            "%.3lf%%\nSlope Dist: %.3lf",
            from.name, to.name, degrees, minutes, seconds, f.distance, f.heightDifference, f.grade,
            f.slopeDistance);
    else
        std::snprintf(
            text, sizeof text,
            "Join: %s to %s\nDirection: %3d.%02d.%02d\nDistance: %.3lf\nHeight Diff.: %.3lf\nGrade: "
            "Undefined",
            from.name, to.name, degrees, minutes, seconds, f.distance, f.heightDifference);
    return text;
}

void terrainCalcReport(const char* format, ...) {
    COutputWnd* output = terrainState().output;
    if (output == nullptr)
        return;
    char line[kLineSize];
    va_list arguments;
    va_start(arguments, format);
    // A line longer than 255 characters is cut there, and still ends in a null.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    output->Add(line);
}

void terrainCalcReportBlank() {
    if (COutputWnd* output = terrainState().output)
        output->NewLine();
}
