#include "site_contours_rules.h"

#include <cmath>
#include <cstdio>

#include "core/geometry_numeric.h"
#include "core/numeric_functions.h"
#include "database/site/site_contours.h"

namespace {

constexpr double kDatum = 1000.0;
constexpr double kNoLow = 2147483647.0;
constexpr double kNoHigh = -2147483647.0;
constexpr int kDifference = 1;
constexpr int kSingle = 4;

}  // namespace

bool dbfIsContourMultiple(double level, double interval, const CONTHEADER& header) {
    if (std::fabs(interval) <= 1e-12)
        return true;
    if (std::fabs(header.lowLevel) <= 1e-12 && std::fabs(header.highLevel) <= 1e-12)
        return true;
    if (coreNear(header.lowLevel, kNoLow) && coreNear(header.highLevel, kNoHigh))
        return true;
    const double base = interval * std::floor(header.lowLevel / interval) + interval;
    const double offset = coreDoubleRound(level - base, 3);
    const double steps = coreDoubleRound(std::fabs(offset) / interval, 3);
    return steps - std::floor(steps) <= 0.00009 + 1e-12;
}

SiteContourPen SiteContourPenOf(const SiteContourSettings& s, const CONTHEADER& header, double level) {
    if (header.method == kSingle)
        return s.contour;
    if (!dbfIsContourMultiple(level, s.interval, header))
        return {};
    if (header.method == kDifference) {
        if (level < kDatum - coreTolerance(kDatum))
            return s.belowDatum;
        if (level > kDatum + coreTolerance(kDatum))
            return s.aboveDatum;
        return s.datum;
    }
    if (s.emphasis && dbfIsContourMultiple(level, s.emphasisInterval, header))
        return s.emphasised;
    return s.contour;
}

bool SiteContourLabelled(const SiteContourSettings& s, const CONTHEADER& header, double level) {
    if (!s.labels)
        return false;
    return header.method == kSingle || dbfIsContourMultiple(level, s.labelInterval, header);
}

std::string SiteContourLabelText(const SiteContourSettings& s, const CONTHEADER& header, double level) {
    char text[64];
    if (header.method == 0 || header.method == kSingle)
        std::snprintf(text, sizeof text, "%.*lf", s.labelDecimals, level);
    else if (coreNear(level, kDatum))
        std::snprintf(text, sizeof text, "%.*lf", s.labelDecimals, 0.0);
    else
        std::snprintf(text, sizeof text, "%+.*lf", s.labelDecimals, level - kDatum);
    return text;
}
