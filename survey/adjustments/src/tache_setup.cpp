/*
 * Takes a set-up through its dialog and prints the heading for the points reduced from it.
 * surveyTacheSetupStation lends the dialog a TacheSetup filled from the running state and copies
 * the answers back on acceptance. surveyTacheListSetup reads that same state, so it has to run
 * afterwards to show the confirmed values.
 */
#include "survey/adjustments/tache_setup.h"

#include <cmath>
#include <numbers>

#include "database/points/database_utilities.h"
#include "survey/adjustments/tache_dialog_runners.h"
#include "survey/adjustments/tache_reduction.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_books.h"

namespace {

constexpr double kPi = std::numbers::pi;

std::string Angle(double radians) {
    return surveyListAngle(radians, tacheBookSettings().dmsSeparator);
}

}  // namespace

// Returns 0 on a refused dialog with the state untouched. The index correction of an earlier
// set-up is offered again, but corrections, temperature and Y constant are not handed in and start
// from TacheSetup's own defaults.
int surveyTacheSetupStation(TacheReductionState& state) {
    TacheSetup setup;
    dbfNameCopy(setup.station, state.station.name);
    setup.y = state.station.y;
    setup.x = state.station.x;
    setup.z = state.station.z;
    setup.instrumentHeight = state.instrumentHeight;
    setup.orientation = state.orientation;
    setup.index = state.index;
    if (surveyTacheSetupDialog(setup) == 0)
        return 0;
    dbfNameCopy(state.station.name, setup.station);
    state.station.y = setup.y;
    state.station.x = setup.x;
    state.station.z = setup.z;
    state.instrumentHeight = setup.instrumentHeight;
    state.orientation = setup.orientation;
    // Within half a turn either way: a correction typed as -350 would
    // otherwise turn a face-right zenith into a face-left one.
    state.index = setup.index > kPi    ? setup.index - 2 * kPi
                  : setup.index < -kPi ? setup.index + 2 * kPi
                                       : setup.index;
    state.corrections = setup.corrections;
    // Any one flag keeps both figures; surveyTacheCorrectDistance tests each flag before it uses
    // them.
    state.temperature = setup.corrections != 0 ? setup.temperature : 0.0;
    state.yConstant = setup.corrections != 0 ? setup.yConstant : 0.0;
    return 1;
}

void surveyTacheListSetup(const TacheReductionState& state) {
    const TacheBookSettings& book = tacheBookSettings();
    surveyOutputNewLine();
    surveyOutputLine("  Reductions From ....... %s", state.station.name);
    surveyOutputLine("  Instrument Height %6.3lf", state.instrumentHeight);
    // The sign is printed apart from the angle, which is formatted from its absolute value.
    surveyOutputLine("  Index Error %c%s    Correction Angle %s", state.index < 0 ? '-' : ' ',
                     Angle(std::fabs(state.index)).c_str(), Angle(state.orientation).c_str());
    // The axis letters are picked here but surveyTraverseListOrder orders the values, so both must
    // follow the same order or an ordinate is listed under the wrong letter.
    const bool northEast = surveyListNorthEast();
    const char first = northEast ? book.axis.vertical : book.axis.horizontal;
    const char second = northEast ? book.axis.horizontal : book.axis.vertical;
    double a = 0, b = 0;
    surveyTraverseListOrder(state.station.y, state.station.x, a, b);
    surveyOutputLine("  Coordinates (%c,%c,Z)  %12.3lf %12.3lf %9.3lf", first, second, a, b, state.station.z);
    surveyOutputNewLine();
    // These columns head the rows that surveyTacheReduceObservation prints; a change of width in
    // one needs the same change in the other.
    surveyOutputLine("  Comment          Direction    Distance      %c Ord        %c Ord     Z Ord", first,
                     second);
    surveyOutputLine("  ================ =========    ========      =====        =====     =====");
}
