#include "horizontal/track_key_points.h"

#include <cmath>

#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_records.h"
#include "horizontal/plan_geometry.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TrackKeyPoint KeyAt(double y, double x, double chainage) {
    return {{y, x}, chainage};
}

// An element row's start: its point at its chainage.
TrackKeyPoint RowStart(const HorCurveRec& row) {
    return KeyAt(row.y, row.x, row.trIn);
}

char Kind(const HorCurveRec& row) {
    return row.name[0];
}

bool IsEntryTransition(const HorCurveRec& row) {
    return Kind(row) == 't' && roadIsZero(row.radius);
}

bool IsExitTransition(const HorCurveRec& row) {
    return Kind(row) == 't' && !roadIsZero(row.radius);
}

bool IsArc(const HorCurveRec& row) {
    return Kind(row) == 'c' && !roadIsZero(row.radius);
}

// The turn from one straight to the next, taken the short way round.
int TurnBetween(double back, double forward) {
    const double d = std::remainder(forward - back, 2.0 * kPi);
    return d < 0.0 ? -1 : 1;
}

TrackCurve AnglePoint(const TrackKeyPoint& at, double back, double forward) {
    TrackCurve curve;
    curve.btc = curve.bc = curve.ec = curve.etc = at;
    curve.centre = at.at;
    curve.backBearing = back;
    curve.forwardBearing = forward;
    curve.turn = TurnBetween(back, forward);
    return curve;
}

// The curve whose first element is row j: an entry transition, an arc, an
// exit transition, the transitions that meet without an arc between them.
// j moves past the curve's elements; false, with j unmoved, when row j
// starts none.
bool CurveFrom(const HorCurveRec* rows, int last, int& j, TrackCurve& curve) {
    int k = j;
    curve = TrackCurve{};
    double entryBearing = 0.0;
    if (IsEntryTransition(rows[k])) {
        curve.entry = true;
        curve.btc = RowStart(rows[k]);
        entryBearing = rows[k].forwardBearing;
        ++k;
    }
    if (k >= last)
        return false;
    const HorCurveRec& arcRow = rows[k];
    double bcTangent = 0.0;
    double arcLength = 0.0;
    if (IsArc(arcRow)) {
        curve.bc = RowStart(arcRow);
        curve.ec = RowStart(rows[k + 1]);
        bcTangent = arcRow.forwardBearing;
        arcLength = rows[k + 1].trIn - arcRow.trIn;
        ++k;
    } else if (curve.entry && IsExitTransition(arcRow)) {
        // The transitions meet at their common radius.
        curve.bc = curve.ec = RowStart(arcRow);
    } else {
        return false;
    }
    curve.radius = std::fabs(arcRow.radius);
    curve.turn = arcRow.radius < 0.0 ? -1 : 1;
    if (curve.entry) {
        if (arcLength == 0.0)
            bcTangent = entryBearing + curve.turn * (curve.bc.chainage - curve.btc.chainage) / (2.0 * curve.radius);
        curve.backBearing = entryBearing;
    } else {
        curve.btc = curve.bc;
        curve.backBearing = bcTangent;
    }
    curve.centre = plan::Polar(curve.bc.at, bcTangent + curve.turn * kPi / 2.0, curve.radius);
    const double ecTangent = bcTangent + curve.turn * arcLength / curve.radius;
    curve.forwardBearing = ecTangent;
    curve.etc = curve.ec;
    if (k < last && IsExitTransition(rows[k])) {
        curve.exit = true;
        curve.etc = RowStart(rows[k + 1]);
        curve.forwardBearing = ecTangent + curve.turn * (rows[k + 1].trIn - rows[k].trIn) / (2.0 * curve.radius);
        ++k;
    }
    j = k;
    return true;
}

}  // namespace

TrackAlignment TrackFromPIs(const HorCurveRec* pi, int count) {
    TrackAlignment track;
    track.start = KeyAt(pi[0].y, pi[0].x, pi[0].radius);
    track.end = KeyAt(pi[count - 1].y, pi[count - 1].x, pi[count - 1].radius);
    for (int i = 1; i + 1 < count; ++i) {
        const HorCurveRec& p = pi[i];
        TrackCurve curve;
        curve.entry = !roadIsZero(p.trIn);
        curve.exit = !roadIsZero(p.trOut);
        curve.bc = KeyAt(p.bcY, p.bcX, p.bcChainage);
        curve.ec = KeyAt(p.ecY, p.ecX, p.ecChainage);
        curve.btc = curve.entry ? KeyAt(p.btcY, p.btcX, p.btcChainage) : curve.bc;
        curve.etc = curve.exit ? KeyAt(p.etcY, p.etcX, p.etcChainage) : curve.ec;
        curve.radius = p.radius;
        curve.turn = p.turn < 0 ? -1 : 1;
        curve.centre = {p.centreY, p.centreX};
        curve.backBearing = p.backBearing;
        curve.forwardBearing = p.forwardBearing;
        track.curves.push_back(curve);
    }
    return track;
}

TrackAlignment TrackFromElements(const HorCurveRec* rows, int count) {
    TrackAlignment track;
    const int last = count - 1;
    track.start = RowStart(rows[0]);
    track.end = RowStart(rows[last]);
    // The element before was a straight (an arc without radius is its
    // chord): a straight after it meets it at an angle point.
    bool afterStraight = false;
    double straightBearing = 0.0;
    for (int j = 0; j < last;) {
        TrackCurve curve;
        if (CurveFrom(rows, last, j, curve)) {
            track.curves.push_back(curve);
            afterStraight = false;
            continue;
        }
        if (afterStraight)
            track.curves.push_back(AnglePoint(RowStart(rows[j]), straightBearing, rows[j].forwardBearing));
        afterStraight = true;
        straightBearing = rows[j].forwardBearing;
        ++j;
    }
    return track;
}
