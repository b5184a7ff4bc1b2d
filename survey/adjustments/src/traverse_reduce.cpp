/*
 * Runs a traverse reduction from the field book to the adjusted coordinates. Reduce finds the
 * set-ups, looks up the terminals, computes the legs one by one, and then takes the angular
 * misclosure, the heights and the coordinate misclosure in that order. The user is asked before
 * the angular, final and network adjustments, each of which works on the station list left by the
 * one before. The chosen mode and the flags found on the way are shared through traverseReduction,
 * and Esc is tested between the steps.
 */
#include "survey/adjustments/traverse_reduce.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/survey_coord.h"
#include "platform/ui/message_box.h"
#include "survey/adjustments/adjustment_dialog_runners.h"
#include "survey/adjustments/traverse_adjust.h"
#include "survey/adjustments/traverse_angles.h"
#include "survey/adjustments/traverse_distance.h"
#include "survey/adjustments/traverse_heights.h"
#include "survey/adjustments/traverse_leg.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/adjustments/traverse_network.h"
#include "survey/adjustments/traverse_orientation.h"
#include "survey/entry/surface_select_runner.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/fieldbooks/traverse_book.h"
#include "survey/fieldbooks/traverse_row.h"

namespace {

// Below what the listing shows of a misclosure the closure is exact.
constexpr double kExactClosure = 0.0005;

bool Ask(const char* text, const char* caption, UINT extra = 0) {
    return MessageBox(surveyFieldBookOwner(), text, caption, MB_YESNO | MB_ICONQUESTION | extra) == IDYES;
}

struct Misclosure {
    double dy = 0;
    double dx = 0;
    double linear = 0;
};

Misclosure MisclosureOf(const TraverseStation& computed, const SURVCOORD& known) {
    Misclosure m;
    m.dy = known.y - computed.y;
    m.dx = known.x - computed.x;
    m.linear = std::hypot(m.dy, m.dx);
    return m;
}

std::string CoordinateFields(const Misclosure& m, const char* between) {
    char first = 0, second = 0;
    double firstValue = 0, secondValue = 0;
    surveyTraverseListAxes(m.dy, m.dx, first, firstValue, second, secondValue);
    char text[96];
    std::snprintf(text, sizeof text, "%c =%7.3lf%s%c =%7.3lf", first, firstValue, between, second, secondValue);
    return text;
}

void WriteProportional(const Misclosure& m, double total, int legs) {
    char ratio[32] = "exact";
    // A total of 1200 m with a misclosure of 0.050 m gives 1 : 24000. Smaller misclosures keep the
    // word "exact", which also rules out a division by zero.
    if (m.linear >= kExactClosure)
        std::snprintf(ratio, sizeof ratio, "1 : %-8.0lf", total / m.linear);
    surveyOutputLine("  Proportional  %-12s     Total dist  %6.0lfm     No of Legs  %2d", ratio, total, legs);
}

// Each exit of Reduce after the "Reducing field book" status goes through here, so a new early
// return there must do the same.
void Finish() {
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
}

// The underline starts after two blanks and is shorter characters less than the heading, so 2
// makes it end level with a heading that itself starts with two blanks. The subtraction is
// unsigned: shorter must not exceed the heading's length.
void WriteHeading(const std::string& heading, std::size_t shorter) {
    surveyOutputLine("%s", heading.c_str());
    surveyOutputLine("  %s", std::string(heading.size() - shorter, '=').c_str());
    surveyOutputNewLine();
}

// The closing set-up's orientation on its back station: the angular
// misclosure into e. 0 when the reduction stops; angular cleared when there
// is none to give.
int ClosingOrientation(TraverseStations& stations, int n, const SURVCOORD& closing, double& e, bool& angular) {
    angular = false;
    const int back = surveyTraverseFindObservation(stations, kTraverseBack, n);
    // Esc has to be tested first, because the search returns 0 both for a stop and for a missing
    // back sight. The missing sight just means a reduction without an angular misclosure.
    if (surveyTraverseEscaped())
        return 0;
    if (back == 0)
        return 1;
    TraverseStation& c = stations[n - 1];
    double distance = 0, g = 0;
    coreSurvJoin(c.y, c.x, stations[n - 2].y, stations[n - 2].x, distance, g);
    const TraverseRow row = surveyTraverseRow(back);
    const double reading = surveyMeanDirection(row.horizontalLeft, row.horizontalRight);
    // The reading of an 'o' row is compared with the computed direction as it stands; other codes
    // first need an orientation correction from the set-up's own sights.
    if (row.code == 'o') {
        e = surveyHalfTurn(g - reading);
        angular = true;
        return 1;
    }
    surveyOutputLine("  At  %s", surveyStationName(stations, n - 1).c_str());
    TraverseOrientations list;
    int count = 0;
    const int listed = surveyTraverseOrientations(stations, list, n, count);
    if (surveyTraverseEscaped())
        return 0;
    // Failing to orient is reported but does not stop the reduction: 1 is returned with angular
    // still false.
    if (listed == 0 || count == 0) {
        ErrorMessage("No orientation possible", surveyFieldBookOwner());
        return 1;
    }
    // Oriented where the closing station is known to be, not where the legs put it.
    const TraverseStation computed = c;
    c.y = closing.y;
    c.x = closing.x;
    double correction = 0;
    const int oriented = surveyTraverseOrient(stations, list, n, count, correction);
    // Put back before the result is tested, so the computed position survives a stop too. The
    // coordinate misclosure is taken from it later.
    c = computed;
    if (oriented == 0)
        return 0;
    e = surveyHalfTurn(g - (reading + correction));
    angular = true;
    return 1;
}

void Reduce() {
    TraverseReductionState& state = traverseReduction();
    ImportCommandSettings& destination = importCommandSettings();
    if (surveySurfaceSelectDialog(destination, nullptr, false) == 0)
        return;
    state.surface = destination.destinationSurface;
    const TraverseSetups setups = surveyTraverseFindSetups();
    if (!surveyTraverseSetupsUsable(setups))
        return;
    const int n = setups.Count();
    state.outsideOrientations = setups.outsideOrientation;
    state.networkObservations = setups.network;
    // One entry more than there are set-ups. The rows of set-up k lie between the rows of k and k
    // + 1, so the extra entry marks where the last set-up ends. setups.rows must hold n + 1
    // values.
    TraverseStations stations(n + 1);
    for (int k = 0; k <= n; ++k)
        stations[k].row = setups.rows[k];
    const std::string startName = surveyStationName(stations, 0);
    SURVCOORD start{};
    if (!surveyTraverseLookUp(startName, start))
        return;
    stations[0].y = start.y;
    stations[0].x = start.x;
    stations[0].z = start.z;
    const std::string closeName = surveyStationName(stations, n - 1);
    // A traverse is circular when its first and last set-ups bear the same name; the start's
    // record then serves as the closing one without a second look-up.
    const bool circular = closeName == startName;
    SURVCOORD closing = start;
    if (!circular && !surveyTraverseLookUp(closeName, closing))
        return;
    // The known position also stays in closing, because this entry is later read as the computed
    // position and compared with it.
    stations[n - 1].y = closing.y;
    stations[n - 1].x = closing.x;
    stations[n - 1].z = closing.z;
    if (state.mode == kTraverseFull && surveyTraverseCorrectDialog() == 0)
        return;
    // The question is put only when outside orientations were found. Otherwise the flag becomes
    // false, which clears an answer left from an earlier run before surveyTraverseOrient reads it.
    state.manualOrientation =
        state.outsideOrientations && Ask("Manual input of outside orientation", "Orientation");

    surveyOutputSetup();
    const std::string heading = circular ? "  Circular traverse on " + startName
                                         : "  Traverse  from  " + startName + " to " + closeName;
    WriteHeading(heading, 2);
    dbfDispStatus("Reducing field book (Esc to cancel)", 4);
    const HWND owner = surveyFieldBookOwner();
    double total = 0;
    // Leg i ends at station i, so n set-ups give n - 1 legs. The total of their distances later
    // scales the proportional misclosure and the adjustments.
    for (int i = 1; i < n; ++i) {
        double distance = 0;
        std::string message;
        if (surveyTraverseLeg(stations, i, distance, message) == 0) {
            // A leg stopped by Esc ends without an error box.
            if (!message.empty() && !surveyTraverseEscaped())
                ErrorMessage(message.c_str(), owner);
            return Finish();
        }
        total += distance;
        if (surveyTraverseEscape())
            return Finish();
    }
    if (setups.endRow <= surveyTraverseBook().Window()->LastFilledRow())
        surveyOutputLine("  The book ends at the blank row %d; the rows below it were not reduced",
                         setups.endRow);

    double e = 0;
    bool angular = false;
    if (ClosingOrientation(stations, n, closing, e, angular) == 0)
        return Finish();
    const bool heights = surveyTraverseHeights(stations, n) != 0;
    // A reference and not a copy: after an angular adjustment the same name gives the moved
    // closing station. dz is read after the heights have been computed and is not renewed later.
    const TraverseStation& c = stations[n - 1];
    const double dz = closing.z - c.z;
    Misclosure misclosure = MisclosureOf(c, closing);
    // Kept because an angular adjustment replaces misclosure, while the final listing still shows
    // the values from before it.
    const Misclosure preliminary = misclosure;
    const int legs = n - 1;
    surveyOutputNewLine();
    if (angular) {
        surveyOutputNewLine();
        surveyOutputLine("  Preliminary Misclosures are       Angular %s",
                         surveyTraverseAngle(std::fabs(e)).c_str());
        surveyOutputLine("                                    %s",
                         CoordinateFields(misclosure, "   ").c_str());
        surveyOutputNewLine();
        WriteProportional(misclosure, total, legs);
        // No is the default button, so a plain Enter leaves the angles alone. After a Yes the
        // stations have changed and the misclosure must be taken again.
        if (Ask("Do angular adjustment (Only if no outside orientation)", "Adjustment", MB_DEFBUTTON2)) {
            surveyTraverseAngularAdjust(stations, n, e);
            misclosure = MisclosureOf(c, closing);
        }
    }
    if (surveyTraverseEscape())
        return Finish();
    // A computed closing height of zero is treated as no height: Z is then left out of the listing
    // and the vertical adjustment is skipped.
    const bool withHeight = !surveyIsZero(c.z);
    surveyOutputNewLine();
    surveyOutputNewLine();
    if (withHeight)
        surveyOutputLine("  Final coordinate misclosures are   %s Z =%7.3lf",
                         CoordinateFields(misclosure, "  ").c_str(), dz);
    else
        surveyOutputLine("  Final coordinate misclosures are   %s",
                         CoordinateFields(misclosure, "   ").c_str());
    surveyOutputNewLine();
    WriteProportional(misclosure, total, legs);
    surveyOutputNewLine();
    if (!Ask("Proceed with final adjustment", "Adjustment"))
        return Finish();

    // The results are listed a second time once the user has agreed to go on, now under their own
    // heading.
    WriteHeading(heading, 5);
    if (angular) {
        surveyOutputLine("  Preliminary misclosures are       Angular %s",
                         surveyTraverseAngle(std::fabs(e)).c_str());
        surveyOutputLine("                                    %s",
                         CoordinateFields(preliminary, "   ").c_str());
    }
    // Both are needed: the height step must have succeeded and the closing station must have a
    // height.
    const bool vertical = heights && withHeight;
    if (vertical)
        surveyOutputLine("  Final coordinate misclosures are   %s Z =%7.3lf",
                         CoordinateFields(misclosure, " ").c_str(), dz);
    else
        surveyOutputLine("  Final coordinate misclosures are   %s",
                         CoordinateFields(misclosure, " ").c_str());
    surveyOutputNewLine();
    if (surveyTraverseEscape())
        return Finish();
    WriteProportional(misclosure, total, legs);
    surveyOutputNewLine();
    // Distributes what is left of the misclosure, which is the value after the angular adjustment
    // if one was made. The order matters, as the network adjustment below starts from these
    // stations.
    surveyTraverseBowditch(stations, n, total, misclosure.dy, misclosure.dx);
    if (surveyTraverseEscape())
        return Finish();
    if (vertical)
        surveyTraverseVerticalAdjust(stations, n, startName, start.z, dz, total);
    NetAdjustWeights weights;
    // The conditions run left to right: no question without network observations, and no weights
    // dialog without a Yes. Cancelling the dialog skips just the network adjustment; what was done
    // before stays.
    if (state.networkObservations && Ask("Proceed with network adjustment", "Adjustment") &&
        surveyNetAdjustDialog(weights) != 0)
        surveyTraverseNetwork(n, stations, circular, weights);
    Finish();
}

void ReduceIn(TraverseReductionMode mode) {
    // The mode is set after the book accepts the command, so a refused command leaves the earlier
    // mode in place.
    if (!surveyTraverseBook().BeginBookCommand())
        return;
    traverseReduction().mode = mode;
    surveyTraverseReduce();
}

}  // namespace

// Runs with whatever mode the shared state holds; the three commands below set it first through
// ReduceIn.
void surveyTraverseReduce() {
    Reduce();
}

void surveyReduceFlatTraverse() {
    ReduceIn(kTraverseFlat);
}
void surveyReduceSlopeTraverse() {
    ReduceIn(kTraverseSlope);
}
void surveyReduceFullTraverse() {
    ReduceIn(kTraverseFull);
}
