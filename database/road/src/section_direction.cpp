#include <cmath>
#include <numbers>

#include "core/survey_functions.h"
#include "database/road/alignment_geometry.h"
#include "database/road/section_file.h"
#include "database/strings/level_line.h"
#include "section_chainage_walk.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The chainage's record as the file holds it, or the one given when the file
// has no such chainage.
CHGBASE storedRecord(const CHGBASE& given) {
    double chainage = given.chainage;
    const unsigned number = dbfFindChainage(chainage, 1);
    CHGBASE stored{};
    if (number != 0 && dbfSameChainage(chainage, given.chainage) && dbfGrabChg(number, &stored))
        return stored;
    return given;
}

// A neighbour along a link, the chainage itself when there is none.
CHGBASE neighbour(std::uint32_t link, const CHGBASE& current) {
    CHGBASE record{};
    if (link != 0 && dbfGrabChg(link, &record))
        return record;
    return current;
}

// Square to the travel from one point to the other; the distance between them.
double squareTo(const CHGBASE& from, const CHGBASE& to, double& distance) {
    double direction = 0;
    coreSurvJoin(from.y, from.x, to.y, to.x, distance, direction);
    return direction + std::numbers::pi / 2;
}

}  // namespace

double dbfCalcXSectAngle(CHGBASE chainage, int ignoreSkew) {
    const CHGBASE current = storedRecord(chainage);
    const CHGBASE previous = neighbour(current.previous, current);
    const CHGBASE next = neighbour(current.next, current);
    double before = 0;
    double after = 0;
    double direction1 = squareTo(previous, current, before);
    double direction2 = squareTo(current, next, after);
    if (!ignoreSkew && current.skew != 0) {
        const double skew = current.skew * std::numbers::pi / 180;
        direction1 += skew;
        direction2 += skew;
    }
    // Directions either side of north: bring the one past a full turn back
    // before they are averaged.
    constexpr double kApart = kTwoPi / 3;
    if (std::fabs(direction1 - direction2) > kApart + coreTolerance(kApart)) {
        while (direction1 > kTwoPi + coreTolerance(kTwoPi))
            direction1 -= kTwoPi;
        while (direction2 > kTwoPi + coreTolerance(kTwoPi))
            direction2 -= kTwoPi;
    }
    // A skew back past north leaves both within one turn, still a turn apart.
    if (std::fabs(direction1 - direction2) > std::numbers::pi)
        (direction1 > direction2 ? direction1 : direction2) -= kTwoPi;
    if (before <= 1e-12)
        return direction2;
    if (after <= 1e-12)
        return direction1;
    return (direction1 + direction2) / 2;
}
