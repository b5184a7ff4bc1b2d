// The grid's command end and its report: a heading, then a line for each
// point stored.

#include <cstdio>

#include "cad/window/cad_window.h"
#include "output/output_wnd.h"
#include "point_grid_generate.h"
#include "point_report_line.h"
#include "terrain/point_grids.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

void Report(const char* line) {
    if (COutputWnd* output = terrainState().output)
        output->Add(line);
}

// The axis letters follow the same flag that is handed to terrainReportPointLine; the two must
// agree, or the columns would stand under the wrong heading.
void StartReport(bool northEast) {
    if (COutputWnd* output = terrainState().output)
        output->Setup(1);
    const PointFamily& f = terrainFamilies().point;
    char heading[80];
    std::snprintf(heading, sizeof heading, "  Name             %c Coord    %c Coord      Height",
                  northEast ? f.verticalAxis : f.horizontalAxis,
                  northEast ? f.horizontalAxis : f.verticalAxis);
    Report("  Point Grid Generation");
    Report("  =====================");
    Report("");
    Report(heading);
    Report("  ---------------- ---------- ------------ --------");
}

}  // namespace

void terrainPointGridGenerate() {
    CCadWindow* cad = terrainState().cad;
    cad->EndFunc();
    cad->SetAbortFlag(false);
    cad->gsSetPrompt("");
    // Read once and captured by value in both callbacks, so the heading and the lines of one run
    // share one coordinate order.
    const bool northEast = cad->gsIsNorthEast() != 0;
    // The heading is passed as a callback because only terrainStorePointGrid knows whether the
    // grid fits; when it does not, neither callback runs and the report window is left alone.
    terrainStorePointGrid({[northEast] { StartReport(northEast); },
                           [northEast](const SURVCOORD& rec) { terrainReportPointLine(rec, northEast); }});
}
