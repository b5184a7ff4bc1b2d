#include "survey/conversions/goldfields_input.h"

#include <cmath>
#include <string>

#include "core/string_functions.h"
#include "survey/conversions/point_name_field.h"

bool surveyReadGoldfieldsLine(std::string_view line, GoldfieldsPoint& point) {
    // The field readers take a terminated line.
    const std::string text(line);
    point.name = surveyPointNameField(text, kGoldfieldsNameMax);
    point.y = coreGetFieldDouble(text.c_str(), 0, 2, ',');
    point.x = coreGetFieldDouble(text.c_str(), 0, 3, ',');
    point.height = coreGetFieldDouble(text.c_str(), 0, 4, ',');
    // "nan" or "1e999" would be written out as no number.
    if (!std::isfinite(point.y) || !std::isfinite(point.x) || !std::isfinite(point.height))
        return false;
    return std::fabs(point.y) > 1e-12 || std::fabs(point.x) > 1e-12;
}
