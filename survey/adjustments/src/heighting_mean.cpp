// Mean heighting: the base station's height from the known stations'.

#include <array>

#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "platform/ui/message_box.h"
#include "survey/adjustments/heighting.h"
#include "survey/adjustments/heighting_dialog_runners.h"
#include "survey/adjustments/heighting_listing.h"
#include "survey/entry/survey_output.h"
#include "survey/fieldbooks/field_book.h"

namespace {

// The inverse of the distance in kilometres; a station on the base itself
// outweighs every other rather than dividing by zero.
double WeightOf(double distance) {
    // 500 m is 0.5 km and weighs 2; 1000 m weighs 1; a distance of 0 weighs 1e21.
    return 1 / (distance * 0.001 + 1e-21);
}

// Two passes are needed, because a residual can only be listed once the mean is known. Nothing is
// stored unless the user agrees.
void ListAndStore(std::span<const MeanHeightObservation> observations, unsigned baseRef) {
    SURVCOORD base{};
    dbfGrabCoord(base, baseRef);
    double weighted = 0, weights = 0;
    for (const MeanHeightObservation& o : observations) {
        SURVCOORD known{};
        dbfGrabCoord(known, o.ref);
        const double w = WeightOf(o.distance);
        // The difference runs from the base up to the known station, so it is subtracted. Known
        // 105.000 less 5.000 at 500 m gives 100.000, known 98.030 less -2.000 at 1000 m gives
        // 100.030, and the mean is (2 * 100.000 + 100.030) / 3 = 100.010.
        weighted += w * (known.z - o.difference);
        weights += w;
    }
    // The small term keeps an empty list from dividing by zero; the height is then 0.
    const double height = weighted / (weights + 1e-21);
    surveyOutputNewLine();
    surveyOutputLine("  Mean Elevations.");
    surveyOutputNewLine();
    surveyOutputLine("  Name               Elev   Ht Diff    Dist       Value     Resid");
    surveyOutputNewLine();
    for (const MeanHeightObservation& o : observations) {
        SURVCOORD known{};
        dbfGrabCoord(known, o.ref);
        const double value = known.z - o.difference;
        // The residual is mean minus value: 0.010 and -0.020 in the example above.
        surveyOutputLine("  %-16s %7.3lf %8.3lf %10.3lf %11.3lf %8.3lf", known.name, known.z, o.difference,
                         o.distance, value, height - value);
    }
    surveyOutputNewLine();
    surveyOutputLine("  Final elevation for %-16s %10.3lf", base.name, height);
    surveyOutputLine("                      ================ ==========");
    surveyOutputNewLine();
    if (MessageBox(surveyFieldBookOwner(), "Save adjusted elevation", "Save", MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    // Only the height changes; the rest of the record goes back as it was read.
    base.z = height;
    dbfLookup(kLookupReplace | kLookupKeepSurface, base.name, base);
}

}  // namespace

void surveyHeightingMean() {
    if (!surveyBeginHeighting())
        return;
    surveyOutputLine("  Mean Elevations");
    surveyOutputLine("  ===============");
    surveyOutputNewLine();
    std::array<MeanHeightObservation, kHeightingMostObservations> observations{};
    MeanHeightInput input;
    // The array has a fixed size, so just the entries the dialog counted are passed on; the count
    // must not exceed kHeightingMostObservations.
    if (surveyMeanHeightDialog(observations, input) != 0)
        ListAndStore(std::span(observations).first(input.count), input.base);
    surveyOutputNewLine();
}
