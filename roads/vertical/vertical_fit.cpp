// The curve lengths the K-value and fit-curve commands offer: from a K
// value, and the symmetrical parabola through a point (the alignment itself
// is left as it is); a new VPI's curve from the design criteria.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/messages.h"
#include "database/road/alignment_geometry.h"
#include "output/output_wnd.h"
#include "shell/road_state.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_geometry.h"

namespace {

constexpr const char* kNoLength = "No suitable curve length can be calculated";

void ListLength(int curve, double length, double k) {
    COutputWnd* report = roadState().output;
    if (!report || !report->Setup(0))
        return;
    char text[128];
    std::snprintf(text, sizeof text, "  Calculated length for curve %d", curve);
    report->Add(text);
    std::snprintf(text, sizeof text, "  Length = %-7.3lf   K = %.5lf", length, k);
    report->Add(text);
}

}  // namespace

bool CVerticalAlignment::ValidCurve(int side, int k, int& count) {
    count = Gather(side, 0);
    if (k < 1 || k > count - 2) {
        ErrorMessage("Invalid curve number");
        return false;
    }
    return true;
}

bool CVerticalAlignment::CurveLengthFromK(int side, int k, double kValue, double& length) {
    int count = 0;
    if (!ValidCurve(side, k, count))
        return false;
    const VerticalPoint* p = Points(side);
    length = std::fabs(p[k - 1].grade - p[k].grade) * kValue;
    if (std::fabs(length) <= 1e-12) {
        ErrorMessage(kNoLength);
        return false;
    }
    ListLength(k, length, kValue);
    return true;
}

bool CVerticalAlignment::CurveLengthThrough(int side, int k, double chainage, double level, double& length,
                                            double& kValue) {
    int count = 0;
    if (!ValidCurve(side, k, count))
        return false;
    const VerticalPoint* p = Points(side);
    const double c = p[k].chainage;
    const double back = p[k - 1].grade / 100.0;
    const double front = p[k].grade / 100.0;
    // The point's height off the back tangent, which the curve's offset
    // there must equal.
    const double d = std::fabs(p[k].level - (c - chainage) * back - level);
    double a = std::fabs(front - back);
    if (a <= 1e-12)
        a += 1e-21;
    const double qb = 4.0 * d - 2.0 * a * chainage;
    const double qc = a * chainage * chainage - 4.0 * d * c;
    const double discriminant = qb * qb - 4.0 * a * qc;
    if (discriminant < 0.0) {
        ErrorMessage(kNoLength);
        return false;
    }
    const double root = std::sqrt(discriminant);
    double best = 0.0, bestMiss = 0.0;
    bool first = true;
    for (const double sign : {-1.0, 1.0}) {
        const double b = (-qb + sign * root) / (2.0 * a);
        const double l = 2.0 * (c - b);
        const double offset = std::fabs(l) <= 1e-12 ? 2147483647.0 : a * (chainage - b) * (chainage - b) / (2.0 * l);
        const double miss = std::fabs(offset - d);
        // Both roots give the point's offset, the shorter curve missing the
        // point itself: only a clearly nearer offset beats the longer curve,
        // never the rounding of the two.
        if (first || miss < bestMiss - verticalTolerance(d)) {
            best = l;
            bestMiss = miss;
            first = false;
        }
    }
    length = best;
    if (std::fabs(length) <= 1e-12 || !std::isfinite(length)) {
        ErrorMessage(kNoLength);
        return false;
    }
    kValue = std::fabs(length / (a * 100.0));
    ListLength(k, length, kValue);
    return true;
}

double verticalMinimumCurveLength(double back, double front, const VerticalCurveCriteria& criteria) {
    const double k = back - front < -1e-12 ? criteria.sagK : criteria.crestK;
    return std::fabs(back - front) * k;
}

double verticalDefaultCurveValue(double back, double front, const VerticalCurveCriteria& criteria, bool circular,
                                 bool placeable) {
    if (!criteria.checkOn || !placeable)
        return 0.0;
    const double length = std::max(verticalMinimumCurveLength(back, front, criteria), criteria.minLength);
    if (!circular)
        return length;
    const double angle = dbfCalcI(back, front);
    return std::fabs(angle) <= 1e-12 ? length : length / angle;
}
