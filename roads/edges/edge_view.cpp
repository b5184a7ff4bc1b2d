// The edge view of the road window: the horizontal alignment band along
// 0 with each curve's number, hand and radius, then the two graphs; and
// the rows of a sheet the graphs draw.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "database/roadwindow/road_window_calls.h"
#include "edges/edge_control.h"
#include "horizontal/road_elements.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kStraightStyle = 3;
constexpr int kCurveStyle = 6;
constexpr int kLabelAbove = 6;
constexpr int kLabelBelow = 4;

// The text passes through a local buffer, so a label longer than 63 characters is cut short.
void PlotLabel(const char* text, double chainage, double height, double size, int origin) {
    char copy[64];
    std::snprintf(copy, sizeof copy, "%s", text);
    dbfRoadPlotText(copy, chainage, height, size, 0.0, 0.0, roadState().defaultPen, origin);
}

}  // namespace

bool CEdgeControl::DrawAlignmentBand(const _bsRECT& view) {
    const auto* first = static_cast<const HorElement*>(m_horList.First());
    if (!first)
        return false;
    EdgeEditState& state = edgeState();
    state.haStart = first->startChainage;
    // An element's end is read from the start of the next one, so the last element just closes the
    // list: its start is the end of the alignment, and it gets no band piece of its own.
    state.haEnd = static_cast<const HorElement*>(m_horList.Last())->startChainage;
    const double size = state.textSize;
    for (const HorElement* e = first; e && e->Next(); e = static_cast<const HorElement*>(e->Next())) {
        const auto& next = *static_cast<const HorElement*>(e->Next());
        // Elements that merely touch the view are skipped: for a view from 100 to 200, one that
        // ends at 100 or starts at 200 is left out.
        if (!(next.startChainage > view.left && e->startChainage < view.right))
            continue;
        int style = kStraightStyle;
        switch (std::tolower(static_cast<unsigned char>(e->type))) {
            case 's':
                break;
            case 'c': {
                const double middle = (e->startChainage + next.startChainage) / 2.0;
                char text[64];
                std::snprintf(text, sizeof text, e->radius < -1e-12 ? "%d Left" : "%d Right",
                              e->number + m_horStartIndex);
                PlotLabel(text, middle, 1.5 * size, size, kLabelAbove);
                std::snprintf(text, sizeof text, "R = %.1fm", std::fabs(e->radius));
                PlotLabel(text, middle, -1.5 * size, size, kLabelBelow);
                style = kCurveStyle;
                break;
            }
            default:
                // Transitions show only in plan.
                continue;
        }
        dbfRoadPlotLine(roadState().defaultPen, 0, e->startChainage + 0.001, 0.0, next.startChainage, 0.0,
                        style);
    }
    return true;
}

// The band goes first because it sets haStart and haEnd, between which the width graph draws its
// centre line. An empty alignment ends the redraw before m_firstRedraw is cleared.
void CEdgeControl::DrawGraphs() {
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    if (!DrawAlignmentBand(view))
        return;
    m_firstRedraw = 0;
    if (!m_pSpread)
        return;
    // DrawWidthGraph selects its own sheet, so the one in use is noted here and put back at the
    // end.
    const int shown = m_pSpread->Sheet();
    DrawCrossfallGraph(1, nullptr);
    DrawWidthGraph(1);
    m_pSpread->Sheet(shown < 2 ? 1 : shown, 0);
}

// Widens the range by one row on either side, so that a line crossing the edge of the view is
// still drawn: found rows 5 and 9 of 20 give 4 to 10. An empty sheet gives 1 to 0, over which a
// row loop does nothing. Needs a spreadsheet.
void CEdgeControl::RowsInView(const _bsRECT& view, int& first, int& last) {
    const int rows = m_pSpread->LastFilledRow();
    first = 1;
    last = 0;
    if (rows < 1)
        return;
    const int left = FindRow(1, rows, view.left);
    first = left >= 2 ? left - 1 : 1;
    last = std::min(FindRow(1, rows, view.right) + 1, rows);
}
