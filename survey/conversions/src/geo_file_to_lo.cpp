#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/file_functions.h"
#include "database/points/database_utilities.h"
#include "platform/win/windefs.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/geo_input_line.h"
#include "survey/conversions/geo_lo_commands.h"
#include "survey/conversions/geo_lo_dialog_runners.h"
#include "survey/conversions/geo_lo_listing.h"
#include "survey/conversions/lo_projection.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_conversions.h"

namespace {

// The input file, closed when the command ends.
struct InputFile {
    FILE* stream = nullptr;
    ~InputFile() {
        if (stream != nullptr)
            coreFileClose(stream);
    }
};

bool OpenInput(InputFile& input) {
    char path[MAX_PATH] = {};
    if (dbfSelectOpenFile(path, sizeof path, "Select ASCII file to convert...", "Data", "dat",
                          "Comma separated values", "csv") == 0)
        return false;
    input.stream = coreFileOpen(path, "rt");
    return input.stream != nullptr;
}

void ListHeadings(int lo) {
    char first = 0, second = 0;
    surveyGeoLoAxisOrder(fileConvertCommandSettings().axis, first, second);
    surveyOutputLine("  Geographical to LO %2d%s", std::abs(lo), lo < 0 ? "W" : "E");
    surveyOutputLine("  =====================");
    surveyOutputNewLine();
    surveyOutputLine("      Latitude         Longitude        %c             %c           Z        Name", first,
                     second);
    surveyOutputLine("  ===============  =============== ============ ============= ========== ========");
}

// True for a position both of whose angles are zero: such a line holds no point.
bool NoPosition(const GeoInputPoint& point) {
    return std::fabs(point.latitude) <= 1e-12 && std::fabs(point.longitude) <= 1e-12;
}

// The line's point converted, listed and written; false when the file
// could not take it.
bool ConvertLine(const std::string& line, int lo, GeoLoPointFile& output) {
    const GeoInputPoint point = surveyReadGeoInputLine(line);
    if (NoPosition(point))
        return true;
    double y = 0, x = 0;
    surveyLatLongToProjectLO(point.latitude, point.longitude, lo, y, x);
    // A position the projection cannot take (or a field that is no number,
    // the height's too) gives no point rather than a line of "nan".
    if (!std::isfinite(y) || !std::isfinite(x) || !std::isfinite(point.height))
        return true;
    double first = 0, second = 0;
    surveyGeoLoOrder(y, x, first, second);
    // Each number is formatted once, for the listing's columns and the file alike.
    char numbers[3][328];
    std::snprintf(numbers[0], sizeof numbers[0], "%.3lf", first);
    std::snprintf(numbers[1], sizeof numbers[1], "%.3lf", second);
    std::snprintf(numbers[2], sizeof numbers[2], "%.3lf", point.height);
    const char separator = fileConvertCommandSettings().dmsSeparator;
    surveyOutputLine("  %s  %s %12s %13s %10s %s", surveyGeoLoAngle(point.latitude, separator, false).c_str(),
                     surveyGeoLoAngle(point.longitude, separator, false).c_str(), numbers[0], numbers[1], numbers[2],
                     point.name.c_str());
    return output.Line("%s,%s,%s,%s", point.name.c_str(), numbers[0], numbers[1], numbers[2]);
}

}  // namespace

void surveyConvertGeoLines(FILE* input, int lo, GeoLoPointFile& output) {
    std::string line;
    while (coreFileTextLineRead(input, line)) {
        if (!ConvertLine(line, lo, output) || surveyGeoLoEscaped())
            break;
    }
}

void surveyConvertGeoTopo() {
    if (!surveyGeoLoCommandStarts())
        return;
    surveyBeginFileConversion();
    surveyOutputSetup();
    if (surveyLoDestinationDialog() == 0)
        return;
    InputFile input;
    if (!OpenInput(input))
        return;
    GeoLoPointFile output;
    if (!output.Choose("ASCII file to store to..."))
        return;
    dbfDispStatus("Converting coordinates [Geo to LO] (Esc to cancel)", 4);
    const int lo = conversionState().destinationLo;
    ListHeadings(lo);
    surveyConvertGeoLines(input.stream, lo, output);
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
    output.Commit();
}
