/*
 * Turns radians into padded degree, minute and second text for the listings, and gives them the
 * axis letters and the Escape state. The separator and axis letters are read from the module's
 * settings at each call, so a changed setting shows in the next text.
 */
#include "horizontal/listing_text.h"

#include <charconv>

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
    // The direct path below writes exactly two digits for minutes and seconds and has 16 places
    // for padding; anything else goes through LineFormatOf.
    if (degrees < 0 || minutes < 0 || minutes > 99 || seconds < 0 || seconds > 99 || width < 0 || width > 16)
        return LineFormatOf("%*d%c%02d%c%02d", width, degrees, separator, minutes, separator, seconds);
    // A curve lists three angles: the common case is written here directly.
    char text[32];
    // Ten degree digits at most and six characters after them just fill the 16 places from here.
    char* const wholeEnd = std::to_chars(text + 16, text + sizeof text, degrees).ptr;
    const int digits = static_cast<int>(wholeEnd - (text + 16));
    char* start = text + 16;
    // Width 4 with 7 degrees puts three blanks in front; degrees wider than width are not cut.
    for (int pad = digits; pad < width; ++pad)
        *--start = ' ';
    char* at = wholeEnd;
    *at++ = separator;
    *at++ = static_cast<char>('0' + minutes / 10);
    *at++ = static_cast<char>('0' + minutes % 10);
    *at++ = separator;
    *at++ = static_cast<char>('0' + seconds / 10);
    *at++ = static_cast<char>('0' + seconds % 10);
    return std::string(start, at);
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
