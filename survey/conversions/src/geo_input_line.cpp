#include "survey/conversions/geo_input_line.h"

#include <cmath>

#include "core/string_functions.h"
#include "survey/conversions/point_name_field.h"

namespace {

// Fields degrees, degrees + 1 and degrees + 2 as one angle; the sign is the
// degrees field's own, since a zero there cannot carry it.
double ReadAngle(const char* line, int degrees) {
    const double sign = coreGetFieldChar(line, '\0', degrees, ',') == '-' ? -1.0 : 1.0;
    const double whole = std::fabs(coreGetFieldDouble(line, 0, degrees, ','));
    const double minutes = coreGetFieldDouble(line, 0, degrees + 1, ',');
    const double seconds = coreGetFieldDouble(line, 0, degrees + 2, ',');
    return sign * (whole + minutes / 60 + seconds / 3600);
}

}  // namespace

GeoInputPoint surveyReadGeoInputLine(const std::string& line) {
    const char* text = line.c_str();
    GeoInputPoint point;
    point.name = surveyPointNameField(line, kGeoInputNameLength);
    point.latitude = ReadAngle(text, 2);
    point.longitude = ReadAngle(text, 5);
    point.height = coreGetFieldDouble(text, 0, 8, ',');
    return point;
}
