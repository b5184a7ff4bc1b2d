/*
 * Lets the user choose between two computed points and lists the one chosen. The candidates are
 * written as text into the shared state before the selection dialog runs, and the choice is read
 * from the same place afterwards. Both texts and listing take their coordinate order from
 * surveyCalcListOrder, so they agree.
 */
#include "survey/calculations/calc_adoption.h"

#include <cstdio>
#include <string>

#include "survey/calculations/calc_listing.h"
#include "survey/entry/point_dialog_runners.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

std::string CandidateText(int number, CalcPlanPoint point) {
    double first = 0, second = 0;
    surveyCalcListOrder(point.y, point.x, first, second);
    char text[128];
    std::snprintf(text, sizeof text, "%d %12.3lf  %12.3lf", number, first, second);
    return text;
}

}  // namespace

int surveyCalcAdopt(const std::array<CalcPlanPoint, 2>& solutions) {
    CALC_SOLUTION& solution = surveyCalcState().solution;
    solution.firstSolution = CandidateText(1, solutions[0]);
    solution.secondSolution = CandidateText(2, solutions[1]);
    if (surveySelectDetailsDialog() == 0)
        return 0;
    // Any choice other than 2 counts as the first solution.
    return solution.solution == 2 ? 2 : 1;
}

void surveyCalcListAdopted(const SURVCOORD& point) {
    double first = 0, second = 0;
    surveyCalcListOrder(point.y, point.x, first, second);
    surveyOutputNewLine();
    surveyOutputLine("  Adopted :-");
    surveyOutputLine("  %-16s  %12.3lf %12.3lf", point.name, first, second);
    surveyOutputLine("  ================  ============ ============");
}
