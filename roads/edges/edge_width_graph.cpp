// The width graph of the edge view: the Widths rows about the edge
// spacing, the left side above its centre line and the right side below.

#include <cmath>
#include <span>
#include <vector>

#include "core/defaults.h"
#include "database/roadwindow/road_window_calls.h"
#include "edges/edge_control.h"
#include "edges/edge_width_rows.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kInvertMode = 10;
constexpr int kCopyMode = 13;
constexpr int kCentreLineStyle = 2;
constexpr int kGraphStyle = 0;
constexpr int kWidthSheet = 2;

}  // namespace

void CEdgeControl::DrawWidthGraph(int normalMode) {
    if (!m_pSpread)
        return;
    // Read at every drawing, so that a changed spacing moves the graph.
    m_edgeSpacing = static_cast<double>(coreGetJobDefaultInt("Vazuv", "EdgeSpacing", 15));
    const double S = m_edgeSpacing;
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    m_pSpread->Sheet(kWidthSheet, 0);
    int first = 0, last = 0;
    RowsInView(view, first, last);
    if (!normalMode)
        dbfRoadSetDrawMode(kInvertMode);
    const double tick = std::fabs(view.top - view.bottom) / 20.0 / 2.0;

    const EdgeEditState& state = edgeState();
    dbfRoadPlotLine(state.pens[3], 0, state.haStart, S, state.haEnd, S, kCentreLineStyle);

    const std::span<const EdgeWidthLine> lines = edgeWidthLines(state.dualCarriageway != 0);
    std::vector<double> before(lines.size(), S);
    double from = state.haStart;
    EdgePointData row;
    for (int at = first; at <= last && ReadShownRow(&row, at, 1, 1); ++at) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double y = S + lines[i].offset(row);
            const int pen = state.pens[lines[i].pen - 1];
            // The lines start at the first row.
            if (at > 1) {
                dbfRoadPlotLine(pen, 0, from, before[i], row.chainage, y, kGraphStyle);
                dbfRoadPlotLine(pen, 0, row.chainage, y - tick, row.chainage, y + tick, kGraphStyle);
            }
            before[i] = y;
        }
        from = row.chainage;
    }
    dbfRoadSetDrawMode(kCopyMode);
}
