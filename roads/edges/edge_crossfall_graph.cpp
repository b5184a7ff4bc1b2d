// The crossfall graph of the edge view: the left and right crossfalls of
// the Crossfalls rows over chainage, and with the TRH method the point of
// a rotation where the inner side leaves or reaches the normal crossfall.

#include <cmath>
#include <cstdio>

#include "core/ini_list.h"
#include "database/roadwindow/road_window_calls.h"
#include "edges/edge_control.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kInvertMode = 10;
constexpr int kCopyMode = 13;
constexpr int kGraphStyle = 0;

// The steeper falling of the straights' two crossfalls.
double NormalCrossfall() {
    const EdgeValues& v = roadModules().edge;
    return v.straightRight > v.straightLeft ? v.straightLeft : v.straightRight;
}

// Where one line of the graph was last.
struct GraphEnd {
    double chainage;
    double crossfall;
};

// A rotation between the normal crossfall n and a one-way section: the
// inner side (its one-way crossfall of n's sign, or 0) holds n while the
// outer side turns through twice n, so the inner side leaves n (run-in) or
// reaches it (run-out) that share of the way along. Comparisons are exact:
// the rows hold the values typed.
struct Rotation {
    bool left = false;
    bool runOut = false;
    double chainage = 0.0;
};

bool RotationPoint(double n, const GraphEnd& l, const GraphEnd& r, double m, double L, double R,
                   Rotation& at) {
    const bool runIn = l.crossfall == n && r.crossfall == n && R == -L;
    const bool runOut = !runIn && L == n && R == n && r.crossfall == -l.crossfall;
    if (!runIn && !runOut)
        return false;
    if (n * (runIn ? L : l.crossfall) >= -1e-12)
        at.left = true;
    else if (n * (runIn ? R : r.crossfall) >= -1e-12)
        at.left = false;
    else
        return false;
    const GraphEnd& from = at.left ? l : r;
    const double sum = std::fabs(from.crossfall) + std::fabs(at.left ? L : R);
    // No crown to turn about (a normal crossfall of 0): no point, where the
    // share would be 0 over 0.
    if (sum < 1e-12)
        return false;
    const double span = m - from.chainage;
    const double share = std::fabs(2.0 * n) * span / sum;
    // A one-way section flatter than n is reached before the outer side
    // comes round to the inner side's plane: no point, where it would lie
    // beyond the row (as the level generation has none).
    if (share > span + std::fabs(span) * 1e-12 + 1e-12)
        return false;
    at.runOut = runOut;
    at.chainage = runIn ? from.chainage + share : m - share;
    return true;
}

void GraphLine(int pen, const GraphEnd& from, double chainage, double crossfall) {
    dbfRoadPlotLine(pen, 0, from.chainage, from.crossfall, chainage, crossfall, kGraphStyle);
}

void Vertex(INI_LIST* out, double chainage, double left, double right, double rounding) {
    if (!out)
        return;
    char line[128];
    std::snprintf(line, sizeof line, "%.3lf,%.3lf,%.3lf,%.3lf", chainage, left, right, rounding);
    out->AppendString(line);
}

}  // namespace

void CEdgeControl::DrawCrossfallGraph(int normalMode, INI_LIST* out) {
    if (!m_pSpread)
        return;
    m_pSpread->Sheet(1, 0);
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    int first = 1, last = m_pSpread->LastFilledRow();
    // The vertices go to the design file: every row's, whatever the view
    // shows as it is saved.
    if (!out)
        RowsInView(view, first, last);

    const EdgeEditState& state = edgeState();
    const int leftPen = state.pens[0];
    const int rightPen = state.pens[1];
    const double n = NormalCrossfall();
    // 0 - n, so that a normal crossfall of 0 gives no -0 in the vertices.
    const double away = 0.0 - n;
    const double tick = std::fabs(view.top - view.bottom) / 20.0 / 2.0;
    if (!normalMode)
        dbfRoadSetDrawMode(kInvertMode);

    GraphEnd l{state.haStart, 0.0};
    GraphEnd r{state.haStart, 0.0};
    EdgePointData row;
    for (int at = first; at <= last && ReadShownRow(&row, at, 0, 1); ++at) {
        const double m = row.chainage, L = row.leftCrossfall, R = row.rightCrossfall;
        Rotation turn;
        if (m_trhMethod && RotationPoint(n, l, r, m, L, R, turn)) {
            GraphEnd& inner = turn.left ? l : r;
            GraphLine(turn.left ? leftPen : rightPen, inner, turn.chainage, n);
            if (at != first)
                Vertex(out, turn.chainage, turn.left ? n : away, turn.left ? away : n, row.halfRounding);
            inner.chainage = turn.chainage;
            if (turn.runOut)
                inner.crossfall = n;
        }
        GraphLine(leftPen, l, m, L);
        GraphLine(rightPen, r, m, R);
        GraphLine(rightPen, {m, R - tick}, m, R + tick);
        GraphLine(leftPen, {m, L - tick}, m, L + tick);
        Vertex(out, m, L, R, row.halfRounding);
        l = {m, L};
        r = {m, R};
    }
    dbfRoadSetDrawMode(kCopyMode);
}
