#pragma once
// The PI alignment's drawing in plan coordinates: for each straight and each
// curve, the points its lines, ticks, arc and transitions are drawn through.
// They depend on the computed PI array alone, not on the view, so a repaint
// of an unchanged alignment draws the strokes it made before instead of
// laying out every transition and tick again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "horizontal/chained_points.h"
#include "horizontal/hor_records.h"

class CCadWindow;

// A short line square to the alignment, centred on its point.
struct TickStroke {
    PlanPoint a, b;
};

// The straight leaving entry e: dashed from its PI to where the straight
// starts, solid to where it ends, dashed on to the next PI, with a tick at
// either end of the solid run.
struct LegStrokes {
    PlanPoint from, start, end, to;
    TickStroke ticks[2];
};

// A transition: the tick at its arc end, then its points a metre of chainage
// apart, as (y, x) pairs from first in the list they were made into.
struct TransitionStrokes {
    TickStroke tick;
    std::size_t first = 0;
    std::size_t count = 0;
};

// The curve at an interior entry: its arc (none when it sweeps nothing),
// then its entry and exit transitions where it has them.
struct CurveStrokes {
    bool arc = false;
    bool clockwise = false;
    int transitionCount = 0;
    TransitionStrokes transitions[2];
};

// The strokes of entry e of rows, count entries in use (e from 0 to
// count - 2; the first and last entries' own points end their straights).
LegStrokes LegStrokesOf(const HorCurveRec* rows, int e, int count);
// The curve of pi, its transitions' points appended to points; scratch
// holds them on their way.
CurveStrokes CurveStrokesOf(const HorCurveRec& pi, std::vector<double>& points,
                            std::vector<ChainedPoint>& scratch);

void PaintLeg(CCadWindow& cad, const LegStrokes& leg, int pen);
void PaintArc(CCadWindow& cad, const CurveStrokes& curve, const HorCurveRec& pi, int pen);
void PaintTransitions(CCadWindow& cad, const CurveStrokes& curve, const std::vector<double>& points, int pen);

// The strokes of a whole alignment, made again only after the PI array has
// been computed anew (the computation's number tells) or its count changed.
class AlignmentStrokes {
public:
    void Hold(const HorCurveRec* rows, int count, std::uint64_t computation);
    const LegStrokes& Leg(int e) const { return m_legs[static_cast<std::size_t>(e)]; }
    const CurveStrokes& Curve(int e) const { return m_curves[static_cast<std::size_t>(e)]; }
    const std::vector<double>& Points() const { return m_points; }

private:
    bool m_made = false;
    int m_count = 0;
    std::uint64_t m_computation = 0;
    std::vector<LegStrokes> m_legs;
    std::vector<CurveStrokes> m_curves;
    std::vector<double> m_points;
    std::vector<ChainedPoint> m_scratch;
};
