#include "horizontal/listing_text.h"

#include <cstdio>

#include "core/survey_functions.h"
#include "database/points/site_display.h"
#include "horizontal/hor_state.h"
#include "shell/module_values.h"

namespace {

// A letter left out of the setting prints as a blank: a NUL would end the
// line there.
char Printable(char letter) {
    return letter ? letter : ' ';
}

}  // namespace

std::string ListedDms(double radians, int width) {
    int degrees = 0;
    int minutes = 0;
    int seconds = 0;
    coreSurvBreak(radians, degrees, minutes, seconds);
    const char separator = Printable(roadModules().horizontal.dmsSeparator);
    char text[64];
    std::snprintf(text, sizeof text, "%*d%c%02d%c%02d", width, degrees, separator, minutes, separator, seconds);
    return text;
}

char ListedFirstAxis() {
    return Printable(roadModules().horizontal.axes.first);
}

char ListedSecondAxis() {
    return Printable(roadModules().horizontal.axes.second);
}

namespace {

// A listing polls several times a curve; running the waiting messages costs
// more than the lines, so they run at every eighth poll only.
constexpr unsigned kPollsPerPump = 8;
unsigned g_pollsSincePump = 0;

}  // namespace

void StartListingPolls() {
    g_pollsSincePump = 0;
}

bool ListingEscaped() {
    if (g_pollsSincePump++ % kPollsPerPump != 0)
        return horState().escape != 0;
    return dbfCheckEscape(horState().escape, 1) != 0;
}
