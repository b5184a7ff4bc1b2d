/*
 * Prepares the output for a heighting command, tracks its cancellation through one shared flag and
 * formats angles for its listings.
 */
#include "survey/adjustments/heighting_listing.h"

#include <cstdio>
#include <cstdlib>

#include "core/survey_functions.h"
#include "database/points/site_display.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/fieldbooks/field_book.h"

// False means the command must not go on. The flag is cleared here, or an earlier cancel would
// stop the new command at once.
bool surveyBeginHeighting() {
    if (!surveyBeginFieldBookCommand())
        return false;
    surveyInitHeightingCommand();
    heightingCommandSettings().escape = 0;
    surveyOutputSetup();
    return true;
}

// Once set, the flag stays set and no further poll is made. surveyHeightingEscaped only reads it.
bool surveyHeightingEscape() {
    int& escape = heightingCommandSettings().escape;
    return escape != 0 || dbfCheckEscape(escape, 1) != 0;
}

bool surveyHeightingEscaped() {
    return heightingCommandSettings().escape != 0;
}

// With '-' as the separator, 5 degrees 3 minutes 7 seconds gives "  5-03-07".
std::string surveyHeightingReading(double radians) {
    int degrees = 0, minutes = 0, seconds = 0;
    coreSurvBreak(radians, degrees, minutes, seconds);
    const char separator = heightingCommandSettings().dmsSeparator;
    char text[40];
    std::snprintf(text, sizeof text, "%3d%c%02d%c%02d", degrees, separator, std::abs(minutes), separator,
                  std::abs(seconds));
    return text;
}
