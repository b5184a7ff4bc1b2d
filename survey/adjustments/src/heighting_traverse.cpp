// The height traverse: measured height differences carried from a start
// point to a last point of known height, the misclosure spread by distance.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "platform/ui/message_box.h"
#include "survey/adjustments/adjustment_dialog_runners.h"
#include "survey/adjustments/heighting.h"
#include "survey/adjustments/heighting_listing.h"
#include "survey/adjustments/heighting_points.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/fieldbooks/field_book.h"

namespace {

// Entry 0 is the start point, which leaves room for 99 legs.
constexpr int kTraverseTable = 100;

// Closing steps for every exit once the dialog has been accepted.
void Finish() {
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
}

void WriteHeight(const char* name, double height) {
    surveyOutputLine("                                                                  %-16s %10.3lf", name,
                     height);
}

bool Ask(const char* text) {
    return MessageBox(surveyFieldBookOwner(), text, "Save", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

std::string NameOf(unsigned ref) {
    SURVCOORD rec{};
    dbfGrabCoord(rec, ref);
    return rec.name;
}

}  // namespace

// Second pass over the legs, storing each height as it goes. legs[0] is the start point, must
// exist and is never rewritten. The corrections add up to the whole misclosure, so the last point
// comes out at its known height again.
void surveyHeightTraverseAdjust(std::span<const HeightTraverseLeg> legs, double totalDistance,
                                double misclosure) {
    surveyOutputLine(
        "                                         Dist      Hgt     Adj                        Elev");
    surveyOutputNewLine();
    SURVCOORD previous{};
    dbfGrabCoord(previous, legs[0].ref);
    WriteHeight(previous.name, previous.z);
    double height = previous.z;
    // Only reads the escape flag and does not poll for a new one.
    for (std::size_t p = 1; p < legs.size() && !surveyHeightingEscaped(); ++p) {
        const HeightTraverseLeg& leg = legs[p];
        // Each leg takes its share by length: a misclosure of 0.030 over 300 m gives a leg of 100
        // m 0.010. The test keeps a zero length from being divided by.
        const double correction =
            totalDistance > kSurveyTolerance ? leg.distance / totalDistance * misclosure : 0;
        // The height runs on with the corrections in it, so every point also carries the shares of
        // the legs before it.
        height += leg.difference + correction;
        SURVCOORD point{};
        dbfGrabCoord(point, leg.ref);
        point.z = height;
        dbfStoreCoord(point, leg.ref, 1);
        surveyOutputLine("  %-16s to %-16s %8.3lf %8.3lf %7.3lf", previous.name, point.name, leg.distance,
                         leg.difference, correction);
        WriteHeight(point.name, height);
        previous = point;
    }
}

// First pass: looks up every point, lists the uncorrected heights and works out the misclosure. No
// height is stored until the user agrees, so an escape or a missing point before then leaves the
// stored heights alone.
void surveyHeightingTraverse() {
    if (!surveyBeginHeighting())
        return;
    std::array<TraverseHeightEntry, kTraverseTable> table{};
    if (surveyTraverseHeightDialog(table) == 0)
        return;
    // The table is read up to this index, so the count must stay below kTraverseTable.
    const int count = heightingCommandSettings().legCount;
    // The first element stands for the start point and uses only its reference.
    std::vector<HeightTraverseLeg> legs(1);
    SURVCOORD previous{};
    legs[0].ref = surveyHeightingLookUp(table[0].name, previous);
    if (legs[0].ref == 0)
        return Finish();
    dbfDispStatus("Reducing level traverse (Esc to cancel)", 4);
    surveyOutputLine("  Height Traverse");
    surveyOutputLine("  ===============");
    surveyOutputNewLine();
    surveyOutputLine("                     %16s %8.3lf", previous.name, previous.z);
    double height = previous.z;
    double total = 0;
    SURVCOORD point{};
    for (int p = 1; p <= count; ++p) {
        if (surveyHeightingEscape())
            return Finish();
        HeightTraverseLeg leg;
        leg.ref = surveyHeightingLookUp(table[p].name, point);
        if (leg.ref == 0)
            return Finish();
        leg.difference = table[p].difference;
        // Taken from the stored coordinates of both ends; only the height differences are
        // measured.
        leg.distance = surveyPlanDistance(previous.y, previous.x, point.y, point.x);
        height += leg.difference;
        total += leg.distance;
        legs.push_back(leg);
        surveyOutputLine("     %9.3lf %8.3lf", leg.difference, leg.distance);
        surveyOutputLine("                     %16s %8.3lf", point.name, height);
        previous = point;
    }
    // `point` still holds the last point, whose stored height counts as known. From 100.000,
    // differences of 2.000 and 1.500 carry 103.500; a stored 103.530 leaves a misclosure of 0.030.
    double misclosure = point.z - height;
    if (surveyIsZero(misclosure))
        misclosure = 1e-21;
    surveyOutputNewLine();
    surveyOutputLine("  Misclosure    %12.3lf", misclosure);
    surveyOutputLine("  Distance      %12.3lf", total);
    surveyOutputLine("  Proportional  %12.3lf", std::fabs(total / misclosure));
    surveyOutputNewLine();
    // No length to share the misclosure by: nothing is stored.
    if (surveyIsZero(total)) {
        const std::string message = "The height traverse from " + NameOf(legs.front().ref) + " to " +
                                    NameOf(legs.back().ref) + " has no length: it cannot be adjusted";
        ErrorMessage(message.c_str(), surveyFieldBookOwner());
        return Finish();
    }
    if (Ask("OK to add to data base")) {
        surveyOutputNewLine();
        surveyOutputLine("  Height Traverse Adjustment");
        surveyOutputLine("  ==========================");
        surveyOutputNewLine();
        // Needs the total and misclosure of the complete run, which is why storing cannot be done
        // in the loop above.
        surveyHeightTraverseAdjust(legs, total, misclosure);
        surveyOutputNewLine();
        surveyOutputLine("  Distance %9.3lf m     Misclosure %6.3lf m", total, misclosure);
    }
    Finish();
}
