/*
 * Looks up a section's level either at a distance or at a numbered point, treating large offsets
 * as point codes and returning an empty optional when the lookup fails.
 */
#include "sections/layer_check_level.h"

#include <cmath>

#include "database/strings/section_points.h"
#include "sections/section_wizard.h"

std::optional<int> CheckOffsetCode(double offset) {
    constexpr double kCoded = 1000.0;
    if (!sectionAtLeast(std::fabs(offset), kCoded))
        return std::nullopt;
    // The tolerance is added before floor, so a value a hair under 1029 still gives 29.
    const double whole = std::floor(std::fabs(offset) + sectionTol(kCoded));
    const int code = static_cast<int>(std::fmod(whole, 100.0));
    return offset < 0 ? -code : code;
}

std::optional<double> LevelAtOffset(double offset, const XSECTION& section) {
    if (section.count <= 0)
        return std::nullopt;
    if (const std::optional<int> code = CheckOffsetCode(offset)) {
        // Point numbers count from 1, the array from 0.
        const int point = dbfRelativePtno(*code, section);
        if (point < 1 || point > section.count)
            return std::nullopt;
        return section.points[point - 1].elevation;
    }
    double level = 0.0;
    if (dbfSectElevation(offset, &section, level) == 0)
        return std::nullopt;
    return level;
}
