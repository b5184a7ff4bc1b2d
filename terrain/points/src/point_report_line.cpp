/*
 * Formats one fixed-width line, swapping x and y by northEast, and adds it to the output window if
 * there is one.
 */
#include "point_report_line.h"

#include <cstdio>

#include "database/points/survey_coord.h"
#include "output/output_wnd.h"
#include "terrain_state.h"

void terrainReportPointLine(const SURVCOORD& rec, bool northEast) {
    char line[128];
    std::snprintf(line, sizeof line, "  %-16s %11.3lf %13.3lf  %9.3lf", rec.name, northEast ? rec.x : rec.y,
                  northEast ? rec.y : rec.x, rec.z);
    if (COutputWnd* output = terrainState().output)
        output->Add(line);
}
