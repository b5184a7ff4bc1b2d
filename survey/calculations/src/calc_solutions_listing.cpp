/*
 * Lists two candidate points, each followed by the two stations with the direction and distance
 * from station to point. Coordinates and axis heads are both ordered by the calc_listing
 * functions, so the columns match their letters.
 */
#include "survey/calculations/calc_solutions_listing.h"

#include "core/survey_functions.h"
#include "survey/calculations/calc_listing.h"
#include "survey/entry/survey_output.h"

void surveyCalcListSolutions(const char* heading, const std::array<SURVCOORD, 2>& stations,
                             const std::array<CalcPlanPoint, 2>& solutions) {
    surveyOutputNewLine();
    surveyOutputLine("  %s", heading);
    surveyOutputNewLine();
    char firstHead = 0, secondHead = 0;
    surveyCalcAxisOrder(firstHead, secondHead);
    surveyOutputLine("                          %c            %c        Obser Dir    Distance", firstHead,
                     secondHead);
    for (int number = 1; number <= 2; ++number) {
        const CalcPlanPoint& solution = solutions[number - 1];
        double first = 0, second = 0;
        surveyCalcListOrder(solution.y, solution.x, first, second);
        // Parts the second block from the first; the first follows the heads directly.
        if (number == 2)
            surveyOutputNewLine();
        surveyOutputLine("  Point %d:          %12.3lf %12.3lf", number, first, second);
        for (const SURVCOORD& station : stations) {
            double distance = 0, direction = 0;
            // Joined from the station to the solution, so the direction reads as observed there.
            // Both values are recomputed from coordinates, which lets the listing be compared with
            // what was typed.
            coreSurvJoin(station.y, station.x, solution.y, solution.x, distance, direction);
            surveyCalcListOrder(station.y, station.x, first, second);
            surveyOutputLine("  %-16s  %12.3lf %12.3lf   %s  %10.3lf", station.name, first, second,
                             surveyCalcAngle(direction).c_str(), distance);
        }
    }
}
