/*
 * Resets the settings of the coordinate and file conversion commands, then loads the axis letters,
 * separator, base surface and, for files, the LO. The coordinate command also clears the record
 * its caller passes in and gives it a starting pair of LO systems.
 */
#include "survey/entry/survey_settings_conversions.h"

#include "database/points/name_filter.h"
#include "platform/proj/projection.h"
#include "survey/entry/survey_records.h"
#include "survey/entry/survey_work.h"

CoordConvertCommandSettings& coordConvertCommandSettings() {
    static CoordConvertCommandSettings settings;
    return settings;
}

FileConvertCommandSettings& fileConvertCommandSettings() {
    static FileConvertCommandSettings settings;
    return settings;
}

void surveyInitCoordConvertCommand(COORD_CONVERSION& conversion) {
    CoordConvertCommandSettings& s = coordConvertCommandSettings() = {};
    s.axis = surveyReadAxisLetters();
    s.dmsSeparator = surveyReadDmsSeparator();
    s.baseSurface = surveyReadBaseSurface();
    s.pointName = "P1";
    conversion = {};
    conversion.sourceLo = projGetLO();
    // The destination starts one step further from zero than the source: -29 gives -30, 27 gives
    // 28 and 0 gives 1.
    conversion.destinationLo = conversion.sourceLo < 0 ? conversion.sourceLo - 1 : conversion.sourceLo + 1;
    conversion.pointName = "P1";
}

void surveyInitFileConvertCommand() {
    FileConvertCommandSettings& s = fileConvertCommandSettings() = {};
    s.axis = surveyReadAxisLetters();
    s.dmsSeparator = surveyReadDmsSeparator();
    s.baseSurface = surveyReadBaseSurface();
    dbfLoadNameFilter(&surveyWork().filter);
    s.lo = projGetLO();
}
