#include "site_contours_settings.h"

#include <cmath>

#include "core/defaults.h"
#include "core/geometry_numeric.h"
#include "core/string_functions.h"

namespace {

}  // namespace

SiteContourSettings SiteReadContourSettings() {
    char line[512];
    coreGetJobDefault("Plan", "Contour", "", line, sizeof line);
    SiteContourSettings s;
    auto integer = [&](int field, int fallback) { return coreGetFieldInt(line, fallback, field, ','); };
    auto real = [&](int field, double fallback) { return coreGetFieldDouble(line, fallback, field, ','); };
    auto pen = [&](int field, const SiteContourPen& fallback) {
        return SiteContourPen{integer(field, fallback.pen), integer(field + 1, fallback.lineType)};
    };
    s.emphasis = integer(1, 0) != 0;
    s.smoothing = integer(2, 1);
    s.labels = integer(3, 1) != 0;
    s.transparentLabels = integer(5, 0) != 0;
    s.interval = real(6, s.interval);
    s.contour = pen(7, s.contour);
    s.emphasisInterval = real(9, s.emphasisInterval);
    s.emphasised = pen(10, s.emphasised);
    s.labelInterval = real(12, s.labelInterval);
    s.labelPen = integer(13, s.labelPen);
    s.labelSize = integer(14, s.labelSize);
    s.aboveDatum = pen(15, s.aboveDatum);
    s.datum = pen(17, s.datum);
    s.belowDatum = pen(19, s.belowDatum);
    s.labelDecimals = integer(21, s.labelDecimals);
    s.labelSpacing = real(22, s.labelSpacing);
    s.invertLabels = integer(23, 0) != 0;
    coreGetJobDefault("Terrain", "MinMaxContour", "0.00,0.00", line, sizeof line);
    s.lowLimit = real(1, 0.0);
    s.highLimit = real(2, 0.0);
    return s;
}

bool SiteContourOutOfRange(const SiteContourSettings& s, double level) {
    if (std::fabs(s.lowLimit) > 1e-12 && s.lowLimit - level > coreTolerance(level))
        return true;
    return std::fabs(s.highLimit) > 1e-12 && level - s.highLimit > coreTolerance(level);
}
