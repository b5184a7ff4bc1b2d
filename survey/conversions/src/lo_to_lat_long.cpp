/*
 * Converts stored LO points to latitude and longitude, lists them and, when all points are chosen,
 * writes them to a text file. surveyConvertLoLatLong asks for the settings, then the points, then
 * prints the headings and walks the points through ConvertPoint. The dmsFormat setting picks
 * degrees, minutes and seconds or decimal degrees, and the heading, the listing and the file line
 * must agree on it. The file is committed last, after the walk.
 */
#include <cmath>
#include <numbers>

#include "database/points/database_utilities.h"
#include "survey/conversions/dms_breakdown.h"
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

constexpr const char* kStatus = "LO to Geographical conversion (Esc to cancel)";

void ListHeadings(const CONVDETAIL& detail) {
    const CoordConvertCommandSettings& settings = coordConvertCommandSettings();
    char first = 0, second = 0;
    surveyGeoLoAxisOrder(settings.axis, first, second);
    char meridian[256] = {};
    projGetPrimaryMeridian(meridian, sizeof meridian);
    double yBefore = 0, xBefore = 0;
    // The constants go through the same reordering as the point coordinates in ConvertPoint, so
    // each one stands under its own axis letter.
    surveyGeoLoOrder(detail.oldYConstant, detail.oldXConstant, yBefore, xBefore);
    surveyOutputLine("  Coordinate Conversion (LO to Geographical)");
    surveyOutputLine("  ==========================================");
    surveyOutputNewLine();
    surveyOutputLine("  Base Meridian for %c = %s", settings.axis.horizontal, meridian);
    surveyOutputNewLine();
    surveyOutputLine("  Names                   %c            %c          %s", first, second,
                     conversionState().dmsFormat == 1 ? "Lat.    D M S    Long.   D M S"
                                                      : "Lat. Dec. Deg    Long. Dec. Deg");
    surveyOutputNewLine();
    surveyOutputLine("  Constants         %13.3lf %12.3lf", yBefore, xBefore);
    surveyOutputNewLine();
}

// D.MMSS: the sign character and the three parts of the angle for the file.
struct FileAngle {
    char sign;
    int degrees;
    int minutes;
    double seconds;
};

// Takes degrees, though the helper it calls wants radians. The sign is kept apart as a character
// because a whole part of 0 cannot carry a minus: an angle between 0 and -1 degree would otherwise
// lose it. Positive angles get a blank, not a plus.
FileAngle Broken(double degrees) {
    int whole = 0, minutes = 0, sign = 1;
    double seconds = 0;
    surveyRadiansToDms(degrees * std::numbers::pi / 180, whole, minutes, seconds, sign);
    return {sign < 0 ? '-' : ' ', whole, minutes, seconds};
}

bool ConvertPoint(const SURVCOORD& rec, const CONVDETAIL& detail, GeoLoPointFile& file) {
    double latitude = 0, longitude = 0;
    // The constants are added for the projection alone. The listing below shows rec.y and rec.x as
    // stored, so with a stored y of 1000 and a constant of 50000 the projection gets 51000 and the
    // list says 1000.
    surveyProjectLOToLatLong(rec.y + detail.oldYConstant, rec.x + detail.oldXConstant, detail.sourceLo, latitude,
                             longitude);
    double first = 0, second = 0;
    surveyGeoLoOrder(rec.y, rec.x, first, second);
    const bool dms = conversionState().dmsFormat == 1;
    if (dms) {
        const char separator = coordConvertCommandSettings().dmsSeparator;
        surveyOutputLine("  %16s  %13.3lf %12.3lf    %s  %s", rec.name, first, second,
                         surveyGeoLoAngle(latitude, separator, true).c_str(),
                         surveyGeoLoAngle(longitude, separator, true).c_str());
    } else {
        surveyOutputLine("  %16s  %13.3lf %12.3lf    %.10lf   %.10lf", rec.name, first, second, latitude, longitude);
    }
    // A position the projection cannot take is listed but not written.
    if (conversionState().allPoints == 0 || !std::isfinite(latitude) || !std::isfinite(longitude))
        return true;
    // The file has eight decimals of a degree where the listing has ten, and latitude comes before
    // longitude in both.
    if (!dms)
        return file.Line("%s,%.8f,%.8f,%.3f", rec.name, latitude, longitude, rec.z);
    const FileAngle lat = Broken(latitude);
    const FileAngle lon = Broken(longitude);
    // This form has eight fields: the name, three for each angle and the height. The sign
    // character is joined to the degrees.
    return file.Line("%s,%c%d,%d,%.8lf,%c%d,%d,%.8lf,%.3lf", rec.name, lat.sign, lat.degrees, lat.minutes,
                     lat.seconds, lon.sign, lon.degrees, lon.minutes, lon.seconds, rec.z);
}

}  // namespace

void surveyConvertLoLatLong() {
    if (!surveyGeoLoCommandStarts())
        return;
    CONVDETAIL detail;
    surveyBeginCoordConversion(detail);
    surveyOutputSetup();
    // A cancelled dialog or point choice leaves before the headings, so neither prints an empty
    // table.
    if (surveyLoGeoDetailDialog(detail) == 0)
        return;
    GeoLoPointFile file;
    if (!surveyGeoLoChoosePoints(file, "Select ASCII file to store to"))
        return;
    ListHeadings(detail);
    dbfDispStatus(kStatus, 4);
    // The lambda holds detail and file by reference, which works because both outlive the walk.
    surveyGeoLoWalkPoints(false, kStatus, [&](const SURVCOORD& rec) { return ConvertPoint(rec, detail, file); });
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
    file.Commit();
}
