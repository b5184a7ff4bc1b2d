/*
 * Formats a signed angle and lists a network-adjusted traverse. The listing runs in two passes
 * over the same stations: a table comparing provisional with adjusted coordinates, then the
 * adjusted coordinates with the joining legs between them. Storing the stations happens inside the
 * second pass, so writing the listing also changes the stored points. Both station lists must be
 * indexed alike and hold at least n entries.
 */
#include <cstdio>
#include <cstdlib>

#include "core/survey_functions.h"
#include "survey/adjustments/traverse_adjust.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_books.h"
#include "traverse_network_parts.h"

std::string surveyTraverseNetworkAngle(double radians) {
    int degrees = 0, minutes = 0, seconds = 0;
    coreSurvBreak(radians, degrees, minutes, seconds);
    const char separator = traverseBookSettings().dmsSeparator;
    char text[48];
    // An integer zero has no sign, so a negative angle under one degree would print as positive.
    // Minus 30 minutes therefore gets a literal "  -0" before its 30 and 00, which keeps the
    // four-character degree column.
    if (radians < 0 && degrees == 0)
        std::snprintf(text, sizeof text, "  -0%c%02d%c%02d", separator, std::abs(minutes), separator,
                      std::abs(seconds));
    else
        std::snprintf(text, sizeof text, "%4d%c%02d%c%02d", degrees, separator, std::abs(minutes), separator,
                      std::abs(seconds));
    return text;
}

void surveyTraverseNetworkListing(int n, const TraverseStations& provisional, const TraverseStations& adjusted) {
    surveyOutputLine("  Final Horizontal Adjustment");
    surveyOutputLine("  ===========================");
    surveyOutputNewLine();
    surveyOutputLine("                   <--- Provisional ----> <------ Final ------->");
    char first = 0, second = 0;
    double unused = 0;
    // Called with zeros just for the two axis letters; the values that come back are discarded.
    // The rows go through surveyTraverseListOrder, so headings and columns follow the book's axis
    // order.
    surveyTraverseListAxes(0, 0, first, unused, second, unused);
    surveyOutputLine("  Name             %c Coord    %c Coord     %c Coord    %c Coord       d%c      d%c",
                     first, second, first, second, first, second);
    surveyOutputLine("  ================ ========== =========== ========== =========== ======= =======");
    // Stations 0 and n - 1 are held fixed and have no shift to show. With n = 2 the table has no
    // rows.
    for (int j = 1; j < n - 1; ++j) {
        double p1 = 0, p2 = 0, f1 = 0, f2 = 0;
        surveyTraverseListOrder(provisional[j].y, provisional[j].x, p1, p2);
        surveyTraverseListOrder(adjusted[j].y, adjusted[j].x, f1, f2);
        surveyOutputLine("  %-16s %10.3lf %11.3lf %10.3lf %11.3lf %7.3lf %7.3lf",
                         surveyStationName(adjusted, j).c_str(), p1, p2, f1, f2, f1 - p1, f2 - p2);
    }
    surveyOutputNewLine();
    surveyOutputLine("  Final Horizontal Coordinates");
    surveyOutputLine("  ============================");
    surveyOutputNewLine();
    // Station 0 is written ahead of the loop, because each pass writes the leg first and then the
    // station at its far end.
    surveyTraverseWriteFinal(surveyStationName(adjusted, 0), adjusted[0]);
    for (int p = 1; p < n; ++p) {
        double distance = 0, bearing = 0;
        coreSurvJoin(adjusted[p - 1].y, adjusted[p - 1].x, adjusted[p].y, adjusted[p].x, distance, bearing);
        surveyOutputLine("  %-16s to %-16s %s  %9.3lf", surveyStationName(adjusted, p - 1).c_str(),
                         surveyStationName(adjusted, p).c_str(), surveyTraverseDirection(bearing).c_str(),
                         distance);
        surveyOutputNewLine();
        surveyTraverseWriteFinal(surveyStationName(adjusted, p), adjusted[p]);
        // The two ends keep their stored coordinates: with n = 4, stations 1 and 2 are stored, 0
        // and 3 are just listed.
        if (p < n - 1)
            surveyTraverseStoreStation(surveyStationName(adjusted, p), adjusted[p]);
    }
    surveyOutputNewLine();
}
