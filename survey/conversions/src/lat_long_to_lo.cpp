#include <cmath>
#include <cstdint>

#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "platform/proj/projection.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/geo_lo_commands.h"
#include "survey/conversions/geo_lo_dialog_runners.h"
#include "survey/conversions/geo_lo_listing.h"
#include "survey/conversions/lo_projection.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_conversions.h"

namespace {

void ListHeadings(const CONVDETAIL& detail) {
    const CoordConvertCommandSettings& settings = coordConvertCommandSettings();
    char first = 0, second = 0;
    surveyGeoLoAxisOrder(settings.axis, first, second);
    char meridian[256] = {};
    projGetPrimaryMeridian(meridian, sizeof meridian);
    const char* const angle = conversionState().dmsFormat == 1 ? "   D M S" : "Dec. Deg";
    double yAfter = 0, xAfter = 0;
    surveyGeoLoOrder(detail.newYConstant, detail.newXConstant, yAfter, xAfter);
    surveyOutputLine("  Coordinate Conversion (Geographical to Lo)");
    surveyOutputLine("  ==========================================");
    surveyOutputNewLine();
    surveyOutputLine("  Base Meridian for %c = %s", settings.axis.horizontal, meridian);
    surveyOutputNewLine();
    surveyOutputLine("  Names               Lat. %s    Long. %s         %c            %c", angle, angle, first, second);
    surveyOutputNewLine();
    surveyOutputLine("  Constants                                             %13.3lf %12.3lf", yAfter, xAfter);
    surveyOutputNewLine();
}

// One typed point converted to the output LO, stored and listed; false when
// it could not be stored.
bool StorePoint(CONVDETAIL& detail, const char* typedName, std::uint16_t surface) {
    double y = 0, x = 0;
    surveyLatLongToProjectLO(detail.latitude, detail.longitude, detail.destinationLo, y, x);
    if (!std::isfinite(y) || !std::isfinite(x))
        return false;
    y -= detail.newYConstant;
    x -= detail.newXConstant;
    coordConvertCommandSettings().baseSurface = surface;
    char name[17] = {};
    std::snprintf(name, sizeof name, "%s", typedName);
    // A point of that name keeps its height (and its surface, by the lookup).
    SURVCOORD found{};
    const double height = dbfLookup(kLookupFind, name, found) != 0 ? found.z : 0.0;
    SURVCOORD rec{};
    dbfPackStruct(name, y, x, height, surface, rec);
    if (dbfLookup(kLookupReplace | kLookupKeepSurface, name, rec) == 0)
        return false;
    double first = 0, second = 0;
    surveyGeoLoOrder(y, x, first, second);
    if (conversionState().dmsFormat == 1) {
        const char separator = coordConvertCommandSettings().dmsSeparator;
        surveyOutputLine("  %16s  %s  %s    %13.3lf %12.3lf", name,
                         surveyGeoLoAngle(detail.latitude, separator, true).c_str(),
                         surveyGeoLoAngle(detail.longitude, separator, true).c_str(), first, second);
    } else {
        surveyOutputLine("  %16s  %.10lf  %.10lf    %13.3lf %12.3lf", name, detail.latitude, detail.longitude, first,
                         second);
    }
    return true;
}

}  // namespace

void surveyConvertLatLongLo() {
    if (!surveyGeoLoCommandStarts())
        return;
    CONVDETAIL detail;
    surveyBeginCoordConversion(detail);
    surveyOutputSetup();
    detail.destinationLo = projGetLO();
    if (surveyGeoLoDetailDialog(detail) == 0)
        return;
    ListHeadings(detail);
    surveyLatitudeDetailDialog(detail, StorePoint);
    surveyOutputNewLine();
}
