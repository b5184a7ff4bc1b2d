#include "survey/fieldbooks/tache_listing.h"

#include <cstdio>

#include "core/survey_functions.h"
#include "output/output_wnd.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/tache_row.h"

namespace {

struct ListedAngle {
    int degrees = 0;
    int minutes = 0;
    int seconds = 0;
};

ListedAngle ListAngle(double radians) {
    ListedAngle angle;
    coreSurvBreak(radians, angle.degrees, angle.minutes, angle.seconds);
    // Seconds rounded up to a full turn are the zero direction.
    if (angle.degrees == 360 || angle.degrees == -360)
        angle.degrees = 0;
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
    std::snprintf(line, sizeof line, "  %c %-16s  %3d%c%02d%c%02d  %3d%c%02d%c%02d  %9.3lf  %9.3lf", row.code, row.name,
                  h.degrees, s, h.minutes, s, h.seconds, v.degrees, s, v.minutes, s, v.seconds, row.distance,
                  row.height);
    output.Add(line);
}
