#include "site_contours_progress.h"
#include "core/geometry_numeric.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNoLow = 2147483647.0;
constexpr double kNoHigh = -2147483647.0;

}  // namespace

// Worked in doubles: the grid pair's span does not fit an int.
SiteContourProgress::SiteContourProgress(const CONTHEADER& header) {
    const double span = std::trunc(header.highLevel - header.lowLevel);
    if (coreNear(header.lowLevel, kNoLow) && coreNear(header.highLevel, kNoHigh))
        return;
    if (!std::isfinite(span) || span < 0 || span > std::numeric_limits<int>::max())
        return;
    m_shown = true;
    m_low = header.lowLevel;
    m_span = span;
    const double share = std::floor(span * 0.01);
    m_step = share >= 2 ? share : 1;
}

bool SiteContourProgress::Figure(double level, int& done, int& total) const {
    if (!m_shown)
        return false;
    const double n = std::trunc(level - m_low);
    if (!(n >= 0 && n <= m_span) || std::fmod(n, m_step) != 0)
        return false;
    done = static_cast<int>(n);
    total = static_cast<int>(m_span);
    return true;
}
