/*
 * Collects orienting observations at a station and proposes one orientation correction from them.
 * surveyTacheStartOrientations empties the set, surveyTacheAddOrientation appends to it, and
 * surveyTacheProposeOrientation averages the differences between the joined bearings and the
 * observed directions. It makes two passes, as the smallest correction must be known before the
 * others can be brought to its side of zero. Angles are in radians throughout.
 */
#include "survey/adjustments/tache_orientation.h"

#include <algorithm>
#include <cstdio>
#include <numbers>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/survey_coord.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/adjustments/traverse_state.h"
#include "survey/entry/survey_tolerance.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * std::numbers::pi;
// Larger than any correction, so that the first one found is the smallest.
constexpr double kNoMinimum = 9999.0;

struct Join {
    bool found = false;
    double distance = 0.0;
    double bearing = 0.0;
};

std::string Angle(double radians) {
    return surveyListAngle(radians, ' ', false);
}

}  // namespace

void surveyTacheStartOrientations(TacheOrientSet& set, const char* station, double y, double x) {
    // Everything is cleared first, so station must not point into the set itself.
    set = TacheOrientSet{};
    dbfNameCopy(set.station, station);
    set.stationY = y;
    set.stationX = x;
}

bool surveyTacheAddOrientation(TacheOrientSet& set, const char* name, double direction) {
    if (set.count >= kTacheMaxOrientations)
        return false;
    TacheOrientEntry& entry = set.entries[set.count++];
    dbfNameCopy(entry.name, name);
    entry.direction = direction;
    entry.enabled = 1;
    return true;
}

double surveyTacheCorrectionNear(double correction, double reference) {
    // Shifts by whole turns to within half a turn of the reference: 359 degrees near 1 becomes -1.
    // The tolerance keeps a value that lies just on the half turn from being moved.
    while (correction < (reference - kPi) - coreTolerance(reference - kPi))
        correction += kTurn;
    while (correction > (reference + kPi) + coreTolerance(reference + kPi))
        correction -= kTurn;
    return correction;
}

TacheOrientProposal surveyTacheProposeOrientation(TacheOrientSet& set) {
    const int count = std::clamp(set.count, 0, kTacheMaxOrientations);
    std::array<Join, kTacheMaxOrientations> joins{};
    double minimum = kNoMinimum;
    for (int i = 0; i < count; ++i) {
        const TacheOrientEntry& entry = set.entries[i];
        SURVCOORD rec{};
        // Disabled entries and unknown points both leave found false, and the second pass treats
        // them alike.
        if (entry.enabled == 0 || surveyTraverseLookUp(entry.name, rec) == 0)
            continue;
        Join& join = joins[i];
        join.found = true;
        coreSurvJoin(set.stationY, set.stationX, rec.y, rec.x, join.distance, join.bearing);
        minimum = std::min(minimum, join.bearing - entry.direction);
    }
    // A bearing of 10 degrees and a direction of 350 differ by -340, which is raised to 20 here.
    // If no point was found, the starting value stays and is not used.
    while (minimum < -kSurveyTolerance)
        minimum += kTurn;

    TacheOrientProposal proposal;
    double sum = 0.0;
    int used = 0;
    for (int i = 0; i < count; ++i) {
        TacheOrientEntry& entry = set.entries[i];
        char line[128];
        if (!joins[i].found) {
            // The flag is cleared in the caller's set, so a point that was not found stays out
            // until it is enabled again.
            entry.enabled = 0;
            std::snprintf(line, sizeof line, "%-16s  %s  *** ** **  *** ** **  *****.***", entry.name,
                          Angle(entry.direction).c_str());
            // Unused entries get a line as well, which keeps the line numbers equal to the entry
            // numbers.
            proposal.lines.emplace_back(line);
            continue;
        }
        const Join& join = joins[i];
        // Corrections either side of the zero direction are taken on the
        // smallest one's side of it.
        const double correction = surveyTacheCorrectionNear(join.bearing - entry.direction, minimum);
        std::snprintf(line, sizeof line, "%-16s  %s  %s  %s  %9.3lf", entry.name,
                      Angle(entry.direction).c_str(), Angle(join.bearing).c_str(), Angle(correction).c_str(),
                      join.distance);
        proposal.lines.emplace_back(line);
        sum += correction;
        ++used;
    }
    // With no usable observation the proposal is zero. Corrections of 359 and 1 degrees were
    // brought to -1 and 1, so their mean is 0 and not 180.
    double mean = used > 0 ? sum / used : 0.0;
    while (mean < -kSurveyTolerance)
        mean += kTurn;
    // A full turn, as the mean of corrections either side of zero may come
    // out, is the zero correction.
    while (mean >= kTurn - coreTolerance(kTurn))
        mean -= kTurn;
    // The loops let a mean a hair below zero through, within their tolerance; it becomes plain
    // zero.
    proposal.correction = std::max(mean, 0.0);
    return proposal;
}
