// The graph segments of a row while the editor drags it: the lines to its
// neighbours from the chainage under the cursor, a TRH rotation laid out
// about it, and the chainage the row would be stored at there.

#include <cmath>

#include "database/roadwindow/road_window_calls.h"
#include "edges/edge_control.h"
#include "edges/edge_width_rows.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kCrossfallGraph = 0;
constexpr int kWidthGraph = 1;
constexpr int kGraphStyle = 0;

double NormalCrossfall() {
    const EdgeValues& v = roadModules().edge;
    return v.straightRight > v.straightLeft ? v.straightLeft : v.straightRight;
}

void Segment(int pen, double x1, double y1, double x2, double y2) {
    dbfRoadPlotLine(pen, 0, x1, y1, x2, y2, kGraphStyle);
}

// Exact comparisons: the rows hold the values typed.
bool AtNormal(const EdgePointData& p, double n) {
    return p.leftCrossfall == n && p.rightCrossfall == n;
}
bool OneWay(const EdgePointData& p) {
    return p.rightCrossfall == -p.leftCrossfall;
}

// A one-way section reached before the outer side comes round to the
// inner side's plane: its rotation would reach beyond the rows.
bool FlatterThanNormal(double rate, double n) {
    return rate < std::fabs(n) - (std::fabs(n) * 1e-12 + 1e-12);
}

// A one-way section's inner side (its crossfall of n's sign, or 0) and
// outer side.
struct Sides {
    double inner;
    double outer;
};
Sides SidesOf(const EdgePointData& oneWay, double n) {
    if (n * oneWay.leftCrossfall >= -1e-12)
        return {oneWay.leftCrossfall, oneWay.rightCrossfall};
    return {oneWay.rightCrossfall, oneWay.leftCrossfall};
}

}  // namespace

double CEdgeControl::RunoutLength(double length, double rate, double normal) {
    return std::fabs(normal) * length / (std::fabs(normal) + rate);
}

double CEdgeControl::RunoutScale(double length, double rate, double normal) {
    return std::fabs(normal) * length / rate;
}

bool CEdgeControl::PreviewRotation(const EdgePointData& own, const EdgePointData& previous,
                                   const EdgePointData& next, double x, double& stored) {
    const double n = NormalCrossfall();
    const int pen = edgeState().pens[0];
    const bool rowAtNormal = AtNormal(own, n);
    // The row at n and its superelevated neighbour: x is where the outer
    // side passes through 0, the inner side held over twice F about it.
    if (rowAtNormal && (OneWay(next) || OneWay(previous))) {
        const bool runIn = OneWay(next);
        const EdgePointData& raised = runIn ? next : previous;
        const EdgePointData& other = runIn ? previous : next;
        const double rate = std::fabs(raised.leftCrossfall);
        // No crown to turn about, or a one-way section flatter than n,
        // which the graph draws without a rotation.
        if (rate < 1e-12 || FlatterThanNormal(rate, n))
            return false;
        if (m_movingPoint) {
            // The picked chainage is where the rotation leaves (reaches) n.
            const double leave = RunoutLength(std::fabs(raised.chainage - x), rate, n);
            x += runIn ? leave : -leave;
        }
        const double F = RunoutScale(std::fabs(raised.chainage - x), rate, n);
        const double from = x - F, to = x + F;
        const Sides sides = SidesOf(raised, n);
        if (runIn) {
            Segment(pen, other.chainage, other.leftCrossfall, from, n);
            Segment(pen, other.chainage, other.rightCrossfall, from, n);
            Segment(pen, from, n, raised.chainage, sides.outer);
            Segment(pen, from, n, to, n);
            Segment(pen, to, n, raised.chainage, sides.inner);
        } else {
            Segment(pen, raised.chainage, sides.outer, to, n);
            Segment(pen, raised.chainage, sides.inner, from, n);
            Segment(pen, from, n, to, n);
            Segment(pen, to, n, other.chainage, other.leftCrossfall);
            Segment(pen, to, n, other.chainage, other.rightCrossfall);
        }
        stored = runIn ? from : to;
        return true;
    }
    // The row superelevated at x and its neighbour at n: the inner side
    // held over twice F from the neighbour.
    const bool runIn = AtNormal(previous, n);
    if (OneWay(own) && (runIn || AtNormal(next, n))) {
        const double rate = std::fabs(own.leftCrossfall);
        if (rate + std::fabs(n) < 1e-12 || FlatterThanNormal(rate, n))
            return false;
        const EdgePointData& flat = runIn ? previous : next;
        const EdgePointData& other = runIn ? next : previous;
        const double F = RunoutLength(std::fabs(flat.chainage - x), rate, n);
        const double held = runIn ? flat.chainage + 2.0 * F : flat.chainage - 2.0 * F;
        const Sides sides = SidesOf(own, n);
        Segment(pen, flat.chainage, n, x, sides.outer);
        Segment(pen, flat.chainage, n, held, n);
        Segment(pen, held, n, x, sides.inner);
        Segment(pen, x, own.leftCrossfall, other.chainage, other.leftCrossfall);
        Segment(pen, x, own.rightCrossfall, other.chainage, other.rightCrossfall);
        stored = x;
        return true;
    }
    return false;
}

void CEdgeControl::DrawDragPreview(int row, const EdgePointData& record, double x, double* storeChainage) {
    double stored = record.chainage;
    const int sheet = m_activeGraph;
    EdgePointData previous, next;
    const bool hasPrevious = row > 1 && ReadRow(&previous, row - 1, sheet, 1);
    const bool hasNext = ReadRow(&next, row + 1, sheet, 1);
    const EdgeEditState& state = edgeState();
    if (sheet == kWidthGraph) {
        EdgePointData own;
        ReadRow(&own, row, sheet, 0);
        const bool dual = state.dualCarriageway != 0;
        if (hasPrevious && hasNext) {
            m_pSpread->Sheet(sheet + 1, 0);
            for (const EdgeWidthSlot& w : edgeWidthSlots(dual))
                if (EdgeIsBlank(own.*w.slot))
                    own.*w.slot = InterpolateCell(row, w.column, x);
            m_pSpread->Sheet(1, 0);
        }
        const double S = m_edgeSpacing;
        for (const EdgeWidthLine& line : edgeWidthLines(dual)) {
            const int pen = state.pens[line.pen - 1];
            const double y = S + line.offset(own);
            if (hasPrevious)
                Segment(pen, previous.chainage, S + line.offset(previous), x, y);
            if (hasNext)
                Segment(pen, x, y, next.chainage, S + line.offset(next));
        }
        stored = x;
    } else if (sheet == kCrossfallGraph && !(hasPrevious && hasNext && m_trhMethod &&
                                             PreviewRotation(record, previous, next, x, stored))) {
        for (const auto& [pen, value] : {std::pair{state.pens[0], &EdgePointData::leftCrossfall},
                                         std::pair{state.pens[1], &EdgePointData::rightCrossfall}}) {
            if (hasPrevious)
                Segment(pen, previous.chainage, previous.*value, x, record.*value);
            if (hasNext)
                Segment(pen, x, record.*value, next.chainage, next.*value);
        }
        // The row goes where it is dragged.
        stored = x;
    }
    // Only the first picture after the pick is of the picked chainage.
    m_movingPoint = 0;
    if (storeChainage)
        *storeChainage = stored;
}
