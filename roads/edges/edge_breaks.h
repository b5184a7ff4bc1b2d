#pragma once
// The crossfall profile of a list of control points: where each crossfall
// point's sides break (moved by the TRH rotation), how far their rounding
// reaches, and the left and right crossfall at a chainage with parabolic
// rounding at the breaks. Points are numbered from 1 (point i is
// points[i - 1], its break breaks[i - 1]); crossfalls are slopes from left
// to right in percent.

#include "edges/edge_control.h"

// The breaks of points 1..count: each at its point's chainage with its half
// rounding, the inner side's break moved (trh set) to where the outer side
// has turned to its slope, the roundings cut to half the distance to the
// neighbouring crossfall points. Stops when escape becomes set (polled when
// poll is set).
void edgePrepareBreaks(const EdgePointData* points, int count, CrossfallBreak* breaks, int trh, int* escape);

// The point (from 1) whose break on side (0 left, 1 right) is the last
// before x, into s: 1 up to the first break, the search resuming at s;
// false beyond the last break. A rotation moves a crown point's break past
// the points of other rows, so the breaks need not rise with the points and
// the last one before x is looked for, not the first gap holding x.
bool edgeBreakBefore(const CrossfallBreak* breaks, int count, double x, int side, int& s);

// The point k (from 1) whose interval from point k - 1 holds x, looked for
// from k on as a walk rises, into k; 0 and k 1 when none from there holds it.
int edgeIntervalAt(const EdgePointData* points, int count, double x, int& k);

struct EdgeProfile {
    const EdgePointData* points = nullptr;
    int count = 0;
    const CrossfallBreak* breaks = nullptr;
    // Design chainages to the road's running chainages; none: the same.
    double (*toRunning)(double) = nullptr;
    // Before the first crossfall point: the straight's crossfalls, slopes
    // from left to right.
    double normalLeft = 2.0;
    double normalRight = -2.0;
    // The run's last road chainage: beyond the last break there the last
    // crossfall point's value holds.
    bool hasRangeEnd = false;
    double rangeEnd = 0.0;
};

// The crossfalls at design chainage x, the searches starting at points
// leftIndex and rightIndex (the last whose break is at or before x).
void edgeCrossfallAt(const EdgeProfile& profile, double x, int leftIndex, int rightIndex, double& left,
                     double& right);
