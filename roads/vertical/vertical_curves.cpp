// The curves at the VPIs of a carriageway and the design level they give at
// any chainage: straight grades, parabolas (symmetrical or not) and circles.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/messages.h"
#include "database/road/alignment_geometry.h"
#include "database/road/section_file.h"
#include "shell/ang_subtract.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_geometry.h"

// The rounding allowed when values are compared: a share that grows with the value plus a floor
// that still holds at zero. At 1000 it is 1e-9 + 1e-12.
double verticalTolerance(double value) {
    return std::fabs(value) * 1e-12 + 1e-12;
}

// In percent: a rise of 3 over 150 gives 2. Points at one chainage or out of order give 0, which
// avoids a division by zero.
double verticalGrade(const VerticalPoint& from, const VerticalPoint& to) {
    const double run = to.chainage - from.chainage;
    return run > 1e-12 ? (to.level - from.level) * 100.0 / run : 0.0;
}

namespace {

// An end of the alignment counts as a curve of no length, so the level and overlap tests can read
// its curve ends like those of an inner VPI.
void SetAsEnd(VerticalPoint& p) {
    p.bvcChainage = p.evcChainage = p.chainage;
    p.bvcLevel = p.evcLevel = p.level;
    p.turnChainage = p.turnLevel = 0.0;
}

// The VPI's curve ends from its grades and curve value.
void PlaceCurve(VerticalPoint& p, double back, double front, bool circular) {
    const double value = p.curveValue;
    // A negative value packs two numbers: the whole metres are the length, the fraction is the
    // share before the VPI. -120.25 puts 30 before and 90 after. Tested ahead of the circle, it
    // gives a parabola on a circular road too.
    if (value < -1e-12) {
        const double whole = std::floor(-value);
        const double share = -value - whole;
        p.bvcChainage = p.chainage - whole * share;
        p.evcChainage = p.bvcChainage + whole;
    } else if (circular) {
        // The tangent length is the radius times the tangent of half the angle turned, shortened
        // in chainage by each grade's cosine. Grades 3 and -3 with radius 1000 give 30 along the
        // slope and 29.99 in chainage each way.
        const double half = 0.5 * std::fabs(AngSubtract(std::atan2(back, 100.0), std::atan2(front, 100.0)));
        const double tangent = std::tan(half) * value;
        p.bvcChainage = p.chainage - std::cos(std::atan(back / 100.0)) * tangent;
        p.evcChainage = p.chainage + std::cos(std::atan(front / 100.0)) * tangent;
    } else {
        p.bvcChainage = p.chainage - value / 2.0;
        p.evcChainage = p.chainage + value / 2.0;
    }
}

}  // namespace

// Works forwards, since each VPI takes its back grade from the one just stored before it. Run it
// after the points change and before LevelAt or CurveK, which read the stored grades and curve
// ends.
void CVerticalAlignment::ComputeCurves(int side, int count, int overlapMessages) {
    VerticalPoint* p = Points(side);
    if (!p || count < 2)
        return;
    count = std::min(count, m_capacity);
    SetAsEnd(p[0]);
    SetAsEnd(p[count - 1]);
    p[count - 1].grade = 0.0;
    p[0].grade = verticalGrade(p[0], p[1]);
    for (int i = 1; i < count - 1; ++i) {
        VerticalPoint& v = p[i];
        const double back = p[i - 1].grade;
        v.grade = verticalGrade(v, p[i + 1]);
        const double front = v.grade;
        PlaceCurve(v, back, front, Circles());
        // The start lies on the back tangent, so its level comes from the previous VPI; the end is
        // measured from this one.
        v.bvcLevel = p[i - 1].level + (v.bvcChainage - p[i - 1].chainage) * back / 100.0;
        v.evcLevel = v.level + (v.evcChainage - v.chainage) * front / 100.0;

        if (overlapMessages) {
            // Rounded chainages are compared, so an overlap lost in the rounding is not reported;
            // the message gives the unrounded length.
            const double before = dbfRoundChg(p[i - 1].evcChainage);
            const double start = dbfRoundChg(v.bvcChainage);
            if (before > start + verticalTolerance(start)) {
                char text[160];
                std::snprintf(text, sizeof text, "%s: Curves %d and %d overlap by %.3lfm",
                              side == 1 ? "RHS" : "LHS/Single", i - 1, i,
                              std::fabs(v.bvcChainage - p[i - 1].evcChainage));
                ErrorMessage(text);
            }
        }
        SetTurningPoint(side, i, back, front);
    }
}

void CVerticalAlignment::SetTurningPoint(int side, int i, double back, double front) {
    VerticalPoint& v = Points(side)[i];
    v.turnChainage = v.turnLevel = 0.0;
    // Without grades of opposite sign there is no high or low point, and both values stay 0.
    if (back == 0.0 || front == 0.0 || (back > 0.0) == (front > 0.0))
        return;
    const double length = v.evcChainage - v.bvcChainage;
    if (length <= 1e-12) {
        v.turnChainage = v.chainage;
        v.turnLevel = v.level;
        return;
    }
    if (Circles() && v.curveValue >= 0.0) {
        // Where the arc runs level: under (over) its centre.
        const VerticalCircle circle = verticalCircle(v, back, front);
        v.turnChainage = circle.centreChainage;
        v.turnLevel = circle.centreLevel + (circle.crest ? circle.radius : -circle.radius);
        return;
    }
    // Each half of the parabola has its own curvature: the level point lies
    // in the half whose grade changes sign.
    const double before = v.chainage - v.bvcChainage;
    const double after = v.evcChainage - v.chainage;
    const double change = front - back;
    double x = std::fabs(back * length / change);
    if (before <= 1e-12) {
        // The whole curve after the VPI: the grade changes at the VPI.
        x = 0.0;
    } else if (after > 1e-12) {
        // First taken as lying before the VPI. Grades 4 and -1 with 30 before and 70 after give
        // 34.3, past the VPI, so the second half's formula is used and gives 53.3.
        x = -back * length * before / (change * after);
        if (x > before + verticalTolerance(before))
            x = length - front * length * after / (change * before);
    }
    v.turnChainage = v.bvcChainage + x;
    v.turnLevel = ParabolaLevel(side, i, x);
}

double CVerticalAlignment::TangentLevel(int side, int i, double chainage) const {
    const VerticalPoint& from = Points(side)[i - 1];
    return from.level + from.grade * (chainage - from.chainage) / 100.0;
}

// Each half is its tangent plus an offset growing with the square of the distance from that half's
// curve end. At the VPI both offsets are change * before * after / (200 * length): grades 2 and -3
// with 50 each side lower the curve by 0.625.
double verticalParabolaLevel(double level, double back, double front, double before, double after, double x) {
    const double length = before + after;
    // A VPI a rounding short of the curve's start has nothing before it.
    if (before < 0.0 && before > -verticalTolerance(length))
        before = 0.0;
    // Nothing before the VPI leaves only the half after it, whose offset
    // vanishes with that share: the front grade from the VPI, not a level
    // stretch that steps down or up to the grade at its end.
    if (!(length * 200.0 > 1e-12 && before >= 0.0 && after > 1e-12))
        return level;
    const double change = front - back;
    if (before > x + verticalTolerance(x))
        return level + (x - before) * back / 100.0 + x * x * change / (200.0 * length) * (after / before);
    return level + (x - before) * front / 100.0 +
           (length - x) * (length - x) * change / (200.0 * length) * (before / after);
}

double CVerticalAlignment::ParabolaLevel(int side, int i, double x) const {
    const VerticalPoint* p = Points(side);
    const VerticalPoint& v = p[i];
    return verticalParabolaLevel(v.level, p[i - 1].grade, v.grade, v.chainage - v.bvcChainage,
                                 v.evcChainage - v.chainage, x);
}

// The centre is one radius from the curve's start, square to the back tangent, so bvcChainage and
// bvcLevel must be set first.
VerticalCircle verticalCircle(const VerticalPoint& v, double back, double front) {
    VerticalCircle circle;
    circle.radius = v.curveValue;
    circle.crest = back - front >= 0.0;
    const double angle = std::atan(back / 100.0);
    // The normal to the back tangent, towards the centre.
    const double sign = circle.crest ? 1.0 : -1.0;
    circle.centreChainage = v.bvcChainage + sign * std::sin(angle) * circle.radius;
    circle.centreLevel = v.bvcLevel - sign * std::cos(angle) * circle.radius;
    return circle;
}

double CVerticalAlignment::CircleLevel(int side, int i, double chainage) const {
    const VerticalPoint* p = Points(side);
    const VerticalPoint& v = p[i];
    if (v.evcChainage - v.bvcChainage <= 1e-12 || v.curveValue <= 1e-12)
        return v.level;
    const VerticalCircle circle = verticalCircle(v, p[i - 1].grade, v.grade);
    const double dx = chainage - circle.centreChainage;
    // Past the circle's width the root is held at 0 instead of becoming NaN.
    const double rise = std::sqrt(std::max(0.0, circle.radius * circle.radius - dx * dx));
    return circle.centreLevel + (circle.crest ? rise : -rise);
}

double CVerticalAlignment::CurveLevel(int side, int i, double chainage) const {
    const VerticalPoint& v = Points(side)[i];
    if (Circles() && v.curveValue >= 0.0)
        return CircleLevel(side, i, chainage);
    return ParabolaLevel(side, i, chainage - v.bvcChainage);
}

// The first curve start or end beyond the chainage decides between tangent and curve, so of two
// overlapping curves the earlier one wins up to its end. Before the first VPI the first grade is
// carried back; past the last its level holds.
double CVerticalAlignment::LevelAt(int side, int count, double chainage) const {
    const VerticalPoint* p = Points(side);
    if (!p || count < 1)
        return 0.0;
    count = std::min(count, m_capacity);
    if (count == 1 || chainage >= p[count - 1].chainage)
        return p[count - 1].level;
    for (int i = 1; i < count; ++i) {
        if (chainage < p[i].bvcChainage)
            return TangentLevel(side, i, chainage);
        if (chainage < p[i].evcChainage)
            return CurveLevel(side, i, chainage);
    }
    return p[count - 1].level;
}

// Curve length per percent of grade change: 100 m over a change of 5 gives 20. Equal grades give
// 0, as does the first point, which has no back grade.
double CVerticalAlignment::CurveK(int side, int i) const {
    const VerticalPoint* p = Points(side);
    if (!p || i < 1)
        return 0.0;
    const double back = p[i - 1].grade;
    const double front = p[i].grade;
    const double change = std::fabs(back - front);
    if (change <= verticalTolerance(front))
        return 0.0;
    const VerticalPoint& v = p[i];
    const double length = Circles() && v.curveValue >= 0.0 ? dbfCalcCurveLength(back, front, v.curveValue)
                                                           : v.evcChainage - v.bvcChainage;
    return length / change;
}
