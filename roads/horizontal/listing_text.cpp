#include "horizontal/listing_text.h"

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

bool ListingEscaped() {
    return dbfCheckEscape(horState().escape, 1) != 0;
}
