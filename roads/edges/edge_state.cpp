// The edge module's shared state, its tolerant comparisons and the list's
// order by chainage.

#include <cmath>

#include "edges/edge_control.h"

EdgeEditState& edgeState() {
    static EdgeEditState state;
    return state;
}

bool EdgeIsBlank(double value) {
    // Any value whose whole part is the mark: a field written as
    // -2147483647.000 may read back a hair off it.
    return std::isfinite(value) && std::trunc(value) == kEdgeBlankCell;
}

namespace {
double Tolerance(double v) {
    return std::fabs(v) * 1e-12 + 1e-12;
}
}  // namespace

bool EdgeEqual(double a, double b) {
    return std::fabs(a - b) <= Tolerance(b);
}

bool EdgeBelow(double a, double b) {
    return a < b - Tolerance(b);
}

bool EdgeAbove(double a, double b) {
    return a > b + Tolerance(b);
}

int EdgeSignTol(double value) {
    if (std::fabs(value) <= 1e-12)
        return 0;
    return value > 0 ? 1 : -1;
}

int CompareControlChainage(void* listed, void* added) {
    const double a = static_cast<EdgeElement*>(listed)->chainage;
    const double b = static_cast<EdgeElement*>(added)->chainage;
    if (EdgeBelow(a, b))
        return -1;
    return EdgeAbove(a, b) ? 1 : 0;
}

int MatchControlChainage(void* listed, void* chainage) {
    return EdgeEqual(static_cast<EdgeElement*>(listed)->chainage, *static_cast<double*>(chainage)) ? 0 : -1;
}

double CEdgeControl::InterpolateCrossfall(double x, double xP, double cP, double xN, double cN, int t, int trh) {
    const double crown = t == -1 ? cP : cN;
    const double share = 2.0 * std::fabs(crown) / (std::fabs(cP + cN) + 1e-21);
    // A one-way side flatter than the crown's is reached before the outer
    // side comes round to the crown's plane: no hold, as the profile's
    // breaks have none.
    if (share > 1.0 + 1e-12)
        t = 0;
    if (trh && t == -1) {
        // Crown to one way: the inner side holds until the outer side,
        // turning linearly, has come round to its slope.
        xP += (xN - xP) * share;
        if (x < xP)
            return cP;
    } else if (trh && t == 1) {
        xN -= (xN - xP) * share;
        if (x > xN)
            return cN;
    }
    return cP + (cN - cP) / (xN - xP + 1e-21) * (x - xP);
}
