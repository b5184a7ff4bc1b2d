#include "survey/fieldbooks/tache_listing.h"

#include <cstdio>

#include "core/survey_functions.h"
#include "output/output_wnd.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/tache_row.h"

namespace {

struct ListedAngle {
    // Signed: under a degree below zero the whole degrees alone would lose it.
    char degrees[16] = {};
    int minutes = 0;
    int seconds = 0;
};

ListedAngle ListAngle(double radians) {
    ListedAngle angle;
    int degrees = 0;
    coreSurvBreak(radians, degrees, angle.minutes, angle.seconds);
    // Seconds rounded up to a full turn are the zero direction.
    if (degrees == 360 || degrees == -360)
        degrees = 0;
    const bool belowZero = radians < 0.0 && (degrees != 0 || angle.minutes != 0 || angle.seconds != 0);
    std::snprintf(angle.degrees, sizeof angle.degrees, "%s%d", belowZero && degrees == 0 ? "-" : "", degrees);
    return angle;
}

}  // namespace

bool surveyTacheListHeading(COutputWnd& output) {
    output.Add("  Field Book Listing");
    output.Add("  ==================");
    return true;
}

void surveyTacheListRow(int r, COutputWnd& output) {
    TacheObservation row;
    surveyTacheReadRow(row, r);
    char line[1024];
    if (row.code == '{') {
        output.NewLine();
        std::snprintf(line, sizeof line, "  Set up at          %s", row.name);
        output.Add(line);
        std::snprintf(line, sizeof line, "  Instrument Height  %.3lf", row.height);
        output.Add(line);
        output.NewLine();
        return;
    }
    const char s = tacheBookSettings().dmsSeparator;
    const ListedAngle h = ListAngle(row.horizontal);
    const ListedAngle v = ListAngle(row.vertical);
    std::snprintf(line, sizeof line, "  %c %-16s  %3s%c%02d%c%02d  %3s%c%02d%c%02d  %9.3lf  %9.3lf", row.code, row.name,
                  h.degrees, s, h.minutes, s, h.seconds, v.degrees, s, v.minutes, s, v.seconds, row.distance,
                  row.height);
    output.Add(line);
}
