#include "survey/calculations/double_polar_listing.h"

#include <numbers>

#include "survey/calculations/calc_listing.h"
#include "survey/entry/survey_output.h"

namespace {

// An oriented direction past a turn lists a turn less.
double ListedDirection(double oriented) {
    constexpr double kTurn = 2 * std::numbers::pi;
    return oriented - kTurn > kTurn * 1e-12 + 1e-12 ? oriented - kTurn : oriented;
}

void ListStation(const DoublePolarStation& station, const DoublePolarLeg& leg, const std::string& target) {
    double first = 0, second = 0;
    surveyCalcListOrder(station.sight.y, station.sight.x, first, second);
    surveyOutputLine("                                %-16s %12.3lf %12.3lf", station.name.c_str(), first,
                     second);
    surveyOutputLine("           Field                     Reduced");
    surveyOutputLine("   %s  %s %8.3lf   %s %8.3lf", surveyCalcAngle(station.sight.direction).c_str(),
                     surveyCalcAngle(station.sight.zenith).c_str(), station.sight.slope,
                     surveyCalcAngle(ListedDirection(leg.oriented)).c_str(), leg.horizontal);
    surveyCalcListOrder(leg.y, leg.x, first, second);
    surveyOutputLine("                   Prov         %-16s %12.3lf %12.3lf", target.c_str(), first, second);
}

}  // namespace

void surveyListDoublePolar(const DoublePolarStation& first, const DoublePolarStation& second, double factor,
                           const DoublePolarFix& fix, const std::string& target) {
    surveyOutputNewLine();
    surveyOutputLine("  Double Polar");
    surveyOutputNewLine();
    surveyOutputLine("  Combined correction factor :-  %.3lf (m/km)", factor);
    ListStation(first, fix.first, target);
    surveyOutputNewLine();
    ListStation(second, fix.second, target);
    surveyOutputNewLine();
    // The misclosure stays y then x whatever the drawing's order.
    surveyOutputLine("  %-25s %6.0lf %-15s %7.3lf %7.3lf", "Proportional error 1:", fix.proportionalError,
                     "Misclosure :-", fix.misclosureY, fix.misclosureX);
    surveyOutputNewLine();
    double shownFirst = 0, shownSecond = 0;
    surveyCalcListOrder(fix.y, fix.x, shownFirst, shownSecond);
    surveyOutputLine("      %-25s %-16s  %11.3lf %12.3lf", "Final adjusted value :-", target.c_str(),
                     shownFirst, shownSecond);
    surveyOutputLine("                                ================  =========== ============");
}
