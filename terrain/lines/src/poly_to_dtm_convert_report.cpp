/*
 * Writes the report of a conversion, a heading and then a line for each point, with the coordinate
 * order of both taken from the same test of the CAD window.
 */
#include "poly_to_dtm_convert_report.h"

#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "database/points/surfaces.h"
#include "output/output_wnd.h"
#include "point_report_line.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// Without an output window the text is dropped, and the conversion goes on.
void Report(const char* line) {
    if (COutputWnd* output = terrainState().output)
        output->Add(line);
}

// Having no CAD window counts as not north-east, which puts the horizontal axis first.
bool NorthEast() {
    CCadWindow* cad = terrainState().cad;
    return cad != nullptr && cad->gsIsNorthEast() != 0;
}

}  // namespace

void terrainPolyListHeading(unsigned short surface) {
    const PointFamily& f = terrainFamilies().point;
    const bool northEast = NorthEast();
    char heading[96];
    // With E as the horizontal and N as the vertical letter, a north-east window gives N then E,
    // and otherwise E then N.
    std::snprintf(heading, sizeof heading, "  Name                 %c Coord       %c Coord     Height",
                  northEast ? f.verticalAxis : f.horizontalAxis,
                  northEast ? f.horizontalAxis : f.verticalAxis);
    Report("  Polyline to DTM");
    Report("  ===============");
    Report(("  Destination surface = " + std::string(dbfSurfaceName(surface))).c_str());
    Report(heading);
    Report("  ---------------- ----------- ------------- ----------");
}

void terrainPolyListPoint(const SURVCOORD& rec) {
    terrainReportPointLine(rec, NorthEast());
}
