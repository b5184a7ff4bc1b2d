#pragma once
// The key points a track is offset from, in chainage order: the start, each
// curve's BTC, BC, EC and ETC with its circle, and the end. Both methods
// give them: the PI method from its computed curves, the element method
// from its element rows, so that an element list draws the same track as
// the PIs it was written from.

#include <vector>

#include "horizontal/chained_points.h"

struct HorCurveRec;

struct TrackKeyPoint {
    PlanPoint at;
    // Running chainage.
    double chainage = 0.0;
};

struct TrackCurve {
    bool entry = false;
    bool exit = false;
    // Without transitions the BTC is the BC and the ETC the EC.
    TrackKeyPoint btc, bc, ec, etc;
    // 0 for an angle point, whose BC and EC are the PI.
    double radius = 0.0;
    // +1 right-hand, -1 left-hand.
    int turn = 1;
    PlanPoint centre;
    // The straights' bearings before and after the curve.
    double backBearing = 0.0;
    double forwardBearing = 0.0;
};

struct TrackAlignment {
    TrackKeyPoint start;
    std::vector<TrackCurve> curves;
    TrackKeyPoint end;
};

// Entries 0 to count-1 of a computed PI array; count at least 2.
TrackAlignment TrackFromPIs(const HorCurveRec* pi, int count);
// Validated element rows 0 to count-1 (the last the end); count at least 2.
TrackAlignment TrackFromElements(const HorCurveRec* rows, int count);
