/*
 * Moves stored points from one LO to another, lists the old and new pairs and, when all points are
 * chosen, writes the new ones to a text file. Convert does the arithmetic and the listing for a
 * point, and WriteNumbered makes its file line. surveyConvertLoLo gathers the settings and the
 * points first, then prints the headings, walks the points and commits the file at the end.
 */
#include <cstdint>
#include <cstdlib>

#include "database/points/database_utilities.h"
#include "database/road/ground_sections.h"
#include "platform/proj/projection.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/geo_lo_commands.h"
#include "survey/conversions/geo_lo_dialog_runners.h"
#include "survey/conversions/geo_lo_listing.h"
#include "survey/conversions/geo_lo_points.h"
#include "survey/conversions/lo_projection.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_conversions.h"

namespace {

constexpr const char* kStatus = "Converting coords [Lo to Lo] (Esc to cancel)";
// The datum whose systems the heading calls "WG" (WGS 84).
constexpr int kWgs84Datum = 186;

void ListHeadings(const CONVDETAIL& detail) {
    char first = 0, second = 0;
    surveyGeoLoAxisOrder(coordConvertCommandSettings().axis, first, second);
    char meridian[256] = {};
    projGetPrimaryMeridian(meridian, sizeof meridian);
    // The right-hand side of the heading describes the destination LO, since that is where the new
    // pair belongs. A negative LO is marked W, and zero counts as E.
    const int lo = detail.destinationLo;
    double yBefore = 0, xBefore = 0, yAfter = 0, xAfter = 0;
    // Both pairs of constants follow the chosen axis order, as the coordinates below them do.
    surveyGeoLoOrder(detail.oldYConstant, detail.oldXConstant, yBefore, xBefore);
    surveyGeoLoOrder(detail.newYConstant, detail.newXConstant, yAfter, xAfter);
    surveyOutputLine("  Coordinate Conversion (Lo to Lo)");
    surveyOutputLine("  ================================");
    surveyOutputNewLine();
    surveyOutputLine("  System            %s                        %s %2d%s", meridian,
                     projGetDatumNumber() == kWgs84Datum ? "WG" : "LO", lo, lo < 0 ? "W" : "E");
    surveyOutputLine("  Names                     %c            %c                %c            %c", first, second,
                     first, second);
    surveyOutputLine("                    ==========================    ==========================");
    surveyOutputNewLine();
    surveyOutputLine("  Constants         %13.3lf %12.3lf    %13.3lf %12.3lf", yBefore, xBefore, yAfter, xAfter);
    surveyOutputNewLine();
}

// The point on the new LO, listed.
void Convert(const SURVCOORD& rec, const CONVDETAIL& detail, double& y, double& x) {
    // There is no direct step between two LOs, so the point goes through latitude and longitude.
    // The old constants are added before the inverse projection and the new ones subtracted after
    // the forward one. With a stored y of 1000 and an old constant of 50000, 51000 is projected
    // back; if the new LO then gives 60000 and the new constant is 10000, y ends as 50000.
    double latitude = 0, longitude = 0;
    surveyProjectLOToLatLong(rec.y + detail.oldYConstant, rec.x + detail.oldXConstant, detail.sourceLo, latitude,
                             longitude);
    surveyLatLongToProjectLO(latitude, longitude, detail.destinationLo, y, x);
    y -= detail.newYConstant;
    x -= detail.newXConstant;
    double oldFirst = 0, oldSecond = 0, newFirst = 0, newSecond = 0;
    // The old pair is listed as stored, without its constants, and the new pair with its constants
    // already taken off.
    surveyGeoLoOrder(rec.y, rec.x, oldFirst, oldSecond);
    surveyGeoLoOrder(y, x, newFirst, newSecond);
    surveyOutputLine("  %16s  %13.3lf %12.3lf    %13.3lf %12.3lf", rec.name, oldFirst, oldSecond, newFirst, newSecond);
}

// The numbered point's line: name, new pair, height, surface word and the
// numbers of its lines' far ends.
bool WriteNumbered(const SURVCOORD& rec, double y, double x, GeoLoPointFile& file) {
    double first = 0, second = 0;
    surveyGeoLoOrder(y, x, first, second);
    // Zeroed first, so an entry that the lookup does not fill is written as 0. The line below
    // reads entries 0 to 7, so kOwnLines must not fall below eight.
    unsigned lines[kOwnLines] = {};
    dbfNumeratedLines(rec, lines);
    // The line has thirteen fields, and the count stays the same however many lines the point has.
    // The surface word passes through an unsigned 16-bit type so that it prints as 0 to 65535: a
    // stored -1 comes out as 65535, not as a negative number.
    return file.Line("%s,%.3lf,%.3lf,%.3lf,%d,%d,%d,%d,%d,%d,%d,%d,%d", rec.name, first, second, rec.z,
                     static_cast<int>(static_cast<std::uint16_t>(rec.surface)), static_cast<int>(lines[0]),
                     static_cast<int>(lines[1]), static_cast<int>(lines[2]), static_cast<int>(lines[3]),
                     static_cast<int>(lines[4]), static_cast<int>(lines[5]), static_cast<int>(lines[6]),
                     static_cast<int>(lines[7]));
}

}  // namespace

void surveyConvertLoLo() {
    if (!surveyGeoLoCommandStarts())
        return;
    CONVDETAIL detail;
    surveyBeginCoordConversion(detail);
    surveyOutputSetup();
    if (surveyLoLoDetailDialog(detail) == 0)
        return;
    GeoLoPointFile file;
    if (!surveyGeoLoChoosePoints(file, "Select ASCII file to store to"))
        return;
    ListHeadings(detail);
    dbfDispStatus(kStatus, 4);
    // Read once, so the kind of walk and the decision to write cannot differ between points.
    const bool all = conversionState().allPoints != 0;
    // Unlike the conversion to latitude and longitude, the walk is told whether all points are
    // wanted, because the file lines refer to one another by number.
    surveyGeoLoWalkPoints(all, kStatus, [&](const SURVCOORD& rec) {
        double y = 0, x = 0;
        Convert(rec, detail, y, x);
        // Every numbered point has its line, so that the numbers name lines.
        return !all || WriteNumbered(rec, y, x, file);
    });
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
    file.Commit();
}
