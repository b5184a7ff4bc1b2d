/*
 * Solves two geometric problems for sections. The transform turns two points known in both systems
 * into coefficients for either direction. The bank search treats each bank as a straight segment,
 * tests it against every segment of the ground profile and falls back on the interpolated ground
 * at the section's width. Profiles are linked lists whose chainage is compared directly with the
 * offset.
 */
#include "section_frame.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/plane_functions.h"
#include "database/road/long_section.h"
#include "terrain_state.h"

namespace {

// Too small to alter an ordinary difference (10 + 1e-21 is still 10 in a double), yet its square,
// 1e-42, is still above zero.
constexpr double kNudge = 1e-21;  // keeps a division defined for coinciding points
constexpr short kBankLineCrossing = 1;

const LSECTION* After(const LSECTION* point) {
    return static_cast<const LSECTION*>(point->Next());
}

// The huge starting offset lets the first crossing found replace it, and makes a bank without a
// crossing lose to one that has one.
struct BankCrossing {
    bool found = false;
    double offset = 2147483647.0;
    double elevation = 0;
};

// The crossing of the bank from (o, z) to (endOffset, endElevation) with the
// profile nearest the start; of two at one offset the later segment's.
BankCrossing NearestCrossing(LongSection* profile, double o, double z, double endOffset,
                             double endElevation) {
    BankCrossing best;
    for (const LSECTION* a = profile->First(); a != nullptr && a->Next() != nullptr; a = After(a)) {
        const LSECTION* b = After(a);
        double x = 0;
        double y = 0;
        if (coreIntOnLines(o, z, endOffset, endElevation, a->chainage, a->elevation, b->chainage,
                           b->elevation, x, y) == 0)
            continue;
        // The tolerance makes a crossing at the point shared by two segments a tie, which the
        // later segment wins.
        if (x <= best.offset + coreTolerance(best.offset)) {
            best = {true, x, y};
        }
    }
    return best;
}

}  // namespace

void terrainTwoPointTransform(double (*frame)[5]) {
    const double p0 = frame[0][0], q0 = frame[0][1], y0 = frame[0][2], x0 = frame[0][3];
    const double p1 = frame[1][0], q1 = frame[1][1], y1 = frame[1][2], x1 = frame[1][3];
    const double dp = p1 - p0;
    const double dq = q1 - q0;
    const double dy = y1 - y0;
    const double dx = x1 - x0;

    const double a = dy + kNudge;
    const double b = dx + kNudge;
    const double worldSquared = a * a + b * b;
    // For dy = 10, dx = 0, dp = 0, dq = 5 this gives c1 = 0, s1 = 50 / 100 = 0.5 and scale 0.5;
    // the inverse below gives c2 = 0, s2 = -50 / 25 = -2 and scale 2.
    frame[2][0] = (a * dp + b * dq) / worldSquared;
    frame[2][1] = (a * dq - b * dp) / worldSquared;
    frame[2][2] = std::hypot(frame[2][0], frame[2][1]);

    const double f = dp + kNudge;
    const double g = dq + kNudge;
    const double localSquared = f * f + g * g;
    frame[3][0] = (f * dy + g * dx) / localSquared;
    frame[3][1] = (f * dx - g * dy) / localSquared;
    frame[3][2] = std::hypot(frame[3][0], frame[3][1]);
}

void terrainIntersectProfile(LongSection* profile, double width, double cutRatio, double fillRatio,
                             double& offset, double& elevation) {
    if (profile == nullptr || profile->Count() == 0) {
        offset = 0;
        elevation = 0;
        return;
    }
    // With width 20, a start at (5, 100), cut ratio 2 and fill ratio 4, the reach is 40 and the
    // banks end at (45, 120) and (45, 90).
    const double reach = 2 * width;
    const double o = offset;
    const double z = elevation;
    const BankCrossing up = NearestCrossing(profile, o, z, o + reach, z + reach / (cutRatio + kNudge));
    const BankCrossing down = NearestCrossing(profile, o, z, o + reach, z - reach / (fillRatio + kNudge));
    if (up.found || down.found) {
        // The fill bank is taken only when it is nearer by more than the tolerance, so a tie goes
        // to the cut bank.
        const BankCrossing& taken = down.offset < up.offset - coreTolerance(up.offset) ? down : up;
        offset = taken.offset;
        elevation = taken.elevation;
        return;
    }
    // The banks are held to the section's width: the ground there ends them.
    offset = width;
    elevation = terrainProfileElevation(width, profile);
    InfoMessage("Slope altered to intersect at specified maximum section width", terrainMainWindow());
}

double terrainProfileElevation(double offset, LongSection* profile) {
    if (profile == nullptr)
        return 0;
    for (const LSECTION *point = profile->First(), *before = nullptr; point != nullptr;
         before = point, point = After(point)) {
        // A point's own elevation is returned before the code test below, so a bank-line point
        // still answers at its own offset.
        if (std::fabs(point->chainage - offset) < 0.0005 - coreTolerance(0.0005))
            return point->elevation;
        if (before == nullptr)
            continue;
        // The chainage must rise across the pair, so a vertical step in the profile is passed over
        // and never divided by.
        const bool inside = before->chainage < offset - coreTolerance(offset) &&
                            offset < point->chainage - coreTolerance(point->chainage);
        if (!inside)
            continue;
        if (before->code == kBankLineCrossing && point->code == kBankLineCrossing)
            return 0;
        // Between (10, 100) and (20, 104), offset 15 gives 100 - (-4)(-5) / (-10) = 102.
        return before->elevation - (before->elevation - point->elevation) * (before->chainage - offset) /
                                       (before->chainage - point->chainage + kNudge);
    }
    return 0;
}
