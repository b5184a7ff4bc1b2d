/*
 * Runs the sea level and scale reduction of measured distances. One detail object carries the base
 * point and constants from the first dialog into the second. The column headings are printed
 * between the two, so cancelling the first dialog leaves no heading behind.
 */
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/distance_correction_commands.h"
#include "survey/conversions/distance_correction_runners.h"
#include "survey/conversions/geo_lo_listing.h"
#include "survey/entry/survey_output.h"

void surveyConvertSeaLevelScale() {
    if (!surveyGeoLoCommandStarts())
        return;
    CONVDETAIL detail;
    surveyBeginCoordConversion(detail);
    surveyOutputSetup();
    if (surveySeaScaleConstantDialog(detail) == 0)
        return;
    surveyOutputLine("  Distance Reduction");
    surveyOutputLine("  ==================");
    surveyOutputNewLine();
    surveyOutputLine(
        "  Point            M El   M Ys      Dist       Slope      T    Sl&Sc   Temp     Slope   Final");
    surveySeaScaleDetailDialog(detail);
    surveyOutputNewLine();
}
