#include "horizontal/listing_text.h"

#include <chrono>

#include "core/survey_functions.h"
#include "database/points/site_display.h"
#include "horizontal/hor_state.h"
#include "horizontal/line_format.h"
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
    return LineFormatOf("%*d%c%02d%c%02d", width, degrees, separator, minutes, separator, seconds);
}

char ListedFirstAxis() {
    return Printable(roadModules().horizontal.axes.first);
}

char ListedSecondAxis() {
    return Printable(roadModules().horizontal.axes.second);
}

namespace {

// A listing polls several times a curve; running the waiting messages costs
// more than the lines, so they run at the first poll and then at most as
// often as the report window shows its lines.
constexpr auto kPumpInterval = std::chrono::milliseconds(15);
bool g_pumpDue = true;
std::chrono::steady_clock::time_point g_lastPump;

}  // namespace

void StartListingPolls() {
    g_pumpDue = true;
}

bool ListingEscaped() {
    const auto now = std::chrono::steady_clock::now();
    if (!g_pumpDue && now - g_lastPump < kPumpInterval)
        return horState().escape != 0;
    g_pumpDue = false;
    g_lastPump = now;
    return dbfCheckEscape(horState().escape, 1) != 0;
}
