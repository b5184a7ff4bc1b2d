#pragma once
// Points along the alignment in chainage order (a transition laid out a metre
// apart, say) and where a line crosses the polyline they make.

#include <vector>

// A plan point as the PI array names its coordinates: Y runs across the CAD
// window, X up it; bearings turn clockwise from the X axis.
struct PlanPoint {
    double y = 0.0;
    double x = 0.0;
};

struct ChainedPoint {
    double y = 0.0;
    double x = 0.0;
    double chainage = 0.0;
};

// 1 when c lies left of the direction from a to b, else 0.
int PointSide(const PlanPoint& a, const PlanPoint& b, const PlanPoint& c);

struct ListCrossing {
    // A chainage of 0 is a real answer at the road's start: this tells it
    // from no crossing.
    bool found = false;
    // The first point's chainage plus the distance along to the crossing.
    double chainage = 0.0;
    // The crossing; without one, the crossing of the lines of the last pair
    // tried.
    PlanPoint point;
    // 1 when the line's start lies left of the crossed pair.
    int side = 1;
};

// The first pair of consecutive points whose segment meets the segment p-q
// (either end widened by 0.0001). When p and q coincide, each pair is tried
// with the line through p square to it, 100 to either side, starting left;
// a p whose square misses both pairs at a point they share (outside a bend)
// meets the polyline at that point.
ListCrossing CrossingChainage(const std::vector<ChainedPoint>& points, const PlanPoint& p,
                              const PlanPoint& q);
