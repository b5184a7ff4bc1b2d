// One curve's superelevation developed into the Crossfalls sheet: the rows
// where the section leaves the normal crown, reaches the curve's rate,
// leaves it and returns, by how the curve pairs with the curves either
// side (apart, reversing, or the same way round and joined).

#include <cmath>

#include "edges/edge_control.h"
#include "shell/module_values.h"

namespace {

constexpr short kApart = 0;
constexpr short kShortStraight = -1;
constexpr short kJoined = -2;

struct Crossfalls {
    double left;
    double right;
};

Crossfalls NormalCrown() {
    const EdgeValues& v = roadModules().edge;
    return {v.straightLeft, v.straightRight};
}

// One-way at the normal rate towards the inside of the curve.
Crossfalls ReverseCrown(double s) {
    const EdgeValues& v = roadModules().edge;
    if (v.straightLeft == v.straightRight)
        return {-s * v.straightLeft, s * v.straightRight};
    return {s * std::fabs(v.straightLeft), -s * std::fabs(v.straightRight)};
}

Crossfalls Full(double s, double rate) {
    return {s * rate, -s * rate};
}

// Two thirds of the rate, never flatter than the normal crossfall.
Crossfalls TwoThirds(double s, double rate) {
    const EdgeValues& v = roadModules().edge;
    auto notFlatter = [](double value, double normal) {
        return std::fabs(value) < std::fabs(normal) ? std::copysign(std::fabs(normal), value) : value;
    };
    return {notFlatter(s * 2.0 * rate / 3.0, v.straightLeft),
            notFlatter(-s * 2.0 * rate / 3.0, v.straightRight)};
}

}  // namespace

int CEdgeControl::DevelopCurveSuper(HorElement& curve, int row) {
    if (!m_pSpread)
        return 0;
    EdgeEditState& state = edgeState();
    BeginSuperRows(row);
    ShowCrossfalls();
    HorElement* previous = HorElement::PreviousCurve(&curve);
    // A curve with no curve before it pairs with none, whatever curve was
    // developed last.
    state.pairClass = previous ? CheckCurvePair(previous, state.brokenBackTangent) : kApart;
    ShowCrossfalls();
    const double s = curve.radius < -1e-12 ? -1.0 : 1.0;
    const double e = curve.superelevation;
    const double in = curve.developmentIn;
    const double out = curve.runOffOut;
    const double before = curve.developmentBeforeCurve;
    const double after = curve.runOffAfterCurve;
    const int number = curve.number;
    double last = state.lastSuperChainage;
    auto add = [&](double at, Crossfalls c) {
        last = at;
        return AddSuperRow(at, c.left, c.right, number);
    };

    if (state.pairClass == kApart) {
        if (!add(curve.startChainage - before * in / 100.0 - curve.runOutIn, NormalCrown()))
            return 0;
    } else if (state.pairClass == kShortStraight) {
        add(curve.startChainage - before * in / 100.0 + curve.runOutIn, ReverseCrown(s));
    }
    int tooShort = 0;
    if (state.pairClass != kJoined) {
        if (!add(curve.startChainage + (100.0 - before) * in / 100.0, Full(s, e)))
            return 0;
    } else if (previous) {
        last = JoinCurveSuper(previous, &curve, state.compoundCurveLength, state.minRunoff,
                              static_cast<int>(s), &tooShort);
    }

    state.pairClass = CheckCurvePair(&curve, state.brokenBackTangent);
    if (state.pairClass != kJoined) {
        const int written = tooShort ? add(curve.endChainage, TwoThirds(s, e))
                                     : add(curve.endChainage - (100.0 - after) * out / 100.0, Full(s, e));
        if (!written)
            return 0;
    }
    // Reverse curves run from one one-way section into the other.
    if (state.pairClass == kShortStraight) {
        add(curve.endChainage + after * out / 100.0 - curve.runOutOut, ReverseCrown(s));
    } else if (state.pairClass == kApart) {
        if (!add(curve.endChainage + after * out / 100.0 + curve.runOutOut, NormalCrown()))
            return 0;
    }
    state.lastSuperChainage = last;
    return 1;
}
