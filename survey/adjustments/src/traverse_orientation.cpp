/*
 * Finds the rows in which a set-up observes its neighbours and derives the set-up's orientation
 * correction from them. Candidates are gathered first, the back station and then the '%' rows, and
 * their corrections are averaged with the distances as weights. Throughout, i names the station
 * ahead, so the observing set-up is i - 1 and the back station i - 2. A zero result can also mean
 * that the user pressed Esc, which callers tell apart with surveyTraverseEscaped.
 */
#include "survey/adjustments/traverse_orientation.h"

#include <cmath>
#include <numbers>

#include "core/survey_functions.h"
#include "database/points/survey_coord.h"
#include "survey/adjustments/adjustment_dialog_runners.h"
#include "survey/adjustments/traverse_angles.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/fieldbooks/traverse_row.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * std::numbers::pi;

bool ObservesStation(const TraverseRow& row, const std::string& name) {
    return (row.code == 'o' || row.code == 'u' || row.code == '%') && name == row.name;
}
}  // namespace

// Gives the row number of the first match, or 0 when there is none. For i = 3 the rows under
// station 2 are searched, for station 3 when looking forward and station 1 when looking back.
int surveyTraverseFindObservation(const TraverseStations& stations, TraverseObservationKind kind, int i) {
    const int observer = i - 1;
    const int sought = kind == kTraverseForward ? i : i - 2;
    // The search ends at the row of stations[i], so that entry must exist even when i is one past
    // the last set-up.
    if (observer < 0 || sought < 0 || i >= static_cast<int>(stations.size()))
        return 0;
    const std::string name = surveyStationName(stations, sought);
    for (int r = stations[observer].row + 1; r < stations[observer + 1].row; ++r) {
        if (ObservesStation(surveyTraverseRow(r), name))
            return r;
        if (surveyTraverseEscape())
            return 0;
    }
    return 0;
}

// Returns 0 on Esc or when a '%' point cannot be looked up. A return of 1 may still come with a
// count of 0, so callers must test both.
int surveyTraverseOrientations(const TraverseStations& stations, TraverseOrientations& list, int i, int& count) {
    list.clear();
    count = 0;
    const int setup = i - 1;
    if (i > 1) {
        if (const int back = surveyTraverseFindObservation(stations, kTraverseBack, i)) {
            const TraverseRow row = surveyTraverseRow(back);
            list.push_back({back, stations[i - 2].x, stations[i - 2].y, 0, 0,
                            surveyMeanDirection(row.horizontalLeft, row.horizontalRight)});
        }
        if (surveyTraverseEscaped())
            return 0;
    }
    int dropped = 0;
    for (int r = stations[setup].row + 1; r < stations[setup + 1].row; ++r) {
        const TraverseRow row = surveyTraverseRow(r);
        if (row.code == '%') {
            // The back station counts towards the limit too. Rows beyond it are neither looked up
            // nor listed, just counted for the message below.
            if (static_cast<int>(list.size()) == kTraverseMaxOrientations) {
                ++dropped;
                continue;
            }
            SURVCOORD rec{};
            if (!surveyTraverseLookUp(row.name, rec))
                return 0;
            list.push_back({r, rec.x, rec.y, 0, 0, surveyMeanDirection(row.horizontalLeft, row.horizontalRight)});
        }
        if (surveyTraverseEscape())
            return 0;
    }
    if (dropped > 0)
        surveyOutputLine("  Only the first %d orientations used at %s, %d more left out",
                         kTraverseMaxOrientations, surveyStationName(stations, setup).c_str(), dropped);
    count = static_cast<int>(list.size());
    return 1;
}

int surveyTraverseOrient(const TraverseStations& stations, TraverseOrientations& list, int i, int count,
                         double& correction) {
    const TraverseStation& setup = stations[i - 1];
    // Larger than any difference of two directions in radians, so the first entry replaces it.
    double smallest = 9999;
    for (int k = 0; k < count; ++k) {
        TraverseOrientation& entry = list[k];
        coreSurvJoin(setup.y, setup.x, entry.y, entry.x, entry.distance, entry.direction);
        smallest = std::fmin(smallest, entry.direction - entry.reading);
    }
    // Directions wrap at a full turn. A direction of 10 degrees with a reading of 350 gives -340,
    // which becomes 20; a second correction of 19.9 stays as it is, and the loop below lifts the
    // first from -340 to 20 as well, so the mean falls between them and not half a turn away.
    if (smallest < -kSurveyTolerance)
        smallest += kTurn;
    surveyOutputLine("  Point             Observed     Dist.      Corrn. ");
    double weights = 0, sum = 0;
    for (int k = 0; k < count; ++k) {
        const TraverseOrientation& entry = list[k];
        double c = entry.direction - entry.reading;
        // Every correction on the same side of the zero direction as the smallest.
        if (c < smallest - kPi - kSurveyTolerance)
            c += kTurn;
        else if (c > smallest + kPi + kSurveyTolerance)
            c -= kTurn;
        // A long sight fixes a direction better than a short one, so each correction counts by its
        // distance: 20 over 300 m and 24 over 100 m average 21.
        weights += entry.distance;
        sum += entry.distance * c;
        surveyOutputLine("  %-16s  %s %8.1lf m  %s", surveyTraverseRow(entry.row).name,
                         surveyTraverseDirection(entry.reading).c_str(), entry.distance,
                         surveyTraverseDirection(c).c_str());
        if (surveyTraverseEscape())
            return 0;
    }
    // The tiny addend avoids dividing zero by zero when there are no entries or all distances are
    // zero; the quotient is then 0.
    correction = surveyFullTurn(sum / (weights + 1e-21));
    if (traverseReduction().manualOrientation && count > 1) {
        // The book settings carry the computed value to the dialog and the accepted one back.
        // Cancelling returns 0, which stops the caller.
        TraverseBookSettings& book = traverseBookSettings();
        book.orientation = correction;
        if (surveyTraverseOrientDialog() == 0)
            return 0;
        correction = book.orientation;
    }
    surveyOutputLine("                                 Adopted  %s",
                     surveyTraverseDirection(correction).c_str());
    return 1;
}
