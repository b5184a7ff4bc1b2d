// A ground cross section in the report and the road window.

#include <algorithm>

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "cross_extract.h"
#include "database/points/site_display.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/strings/section_points.h"
#include "database/strings/xsection.h"
#include "output/output_wnd.h"
#include "report_line.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr int kCopyMode = 13;
constexpr double kLeastMargin = 5;

}  // namespace

void terrainListCrossSection(const XSECTION& section) {
    COutputWnd* out = terrainState().output;
    if (out == nullptr)
        return;
    terrainReportLine(*out, "  Chainage %11.3lf Pts %4d", section.chainage, static_cast<int>(section.count));
    int& escape = terrainFamilies().crossSection.escape;
    for (int i = 0; i < section.count; ++i) {
        // The heading gives the section's full count, but an escape ends the list after the point
        // just written.
        terrainReportLine(*out, "  %10.3lf%10.3lf", section.points[i].offset, section.points[i].elevation);
        if (dbfCheckEscape(escape, 1) != 0)
            break;
    }
    out->NewLine();
}

// Sets the view up before plotting, since terrainPlotCrossSection reads the window's current view
// limits. A section whose lowest level lies above its highest has nothing to frame and leaves the
// window as it was.
void terrainShowCrossSection(XSECTION& section) {
    _bsRECT limits{};
    dbfSectLimits(limits, section);
    // The highest level is held in bottom, the lowest in top.
    if (limits.top > limits.bottom)
        return;
    // A quarter of the height range, but at least 5, goes on all four sides: levels 100 to 140
    // give a margin of 10 and a view from 90 to 150, levels 100 to 108 give 5 and a view from 95
    // to 113.
    const double margin = std::max((limits.bottom - limits.top) / 4, kLeastMargin);
    _bsRECT view{limits.left - margin, limits.right + margin, limits.bottom + margin, limits.top - margin};
    if (CCadWindow* cad = terrainState().cad)
        cad->SetFocus();
    dbfRoadInitPicture(&view, 0, "Ratio", 0, 0);
    terrainPlotCrossSection(section);
}

void terrainPlotCrossSection(XSECTION& section) {
    dbfRoadClearView();
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    dbfRoadSetDrawMode(kCopyMode);
    // The centre line, at offset 0 over the whole height of the view.
    dbfRoadPlotLine(1, 0, 0, view.bottom, 0, view.top, 0);
    dbfRoadPlotSection(terrainFamilies().crossSection.perimPen, section, 0, 1, 0);
}
