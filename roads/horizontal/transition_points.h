#pragma once
// A computed PI's transitions laid out as spirals: what the painting draws
// and the section search walks along.

#include <vector>

#include "horizontal/hor_records.h"
#include "horizontal/spiral_points.h"

// The ends of the PI's entry transition (BTC to BC) or exit transition (EC
// to ETC); false when it has none, or no radius to lay one on.
bool TransitionEnds(const HorCurveRec& pi, bool exit, SpiralEnd& start, SpiralEnd& end);

// Its points a step of chainage apart, appended; nothing without one.
void TransitionPoints(const HorCurveRec& pi, bool exit, double step, std::vector<ChainedPoint>& points);
