#include "site_quick_contours.h"

#include <algorithm>
#include <cmath>

#include "core/geometry_numeric.h"
#include "database/points/point_bulk.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "site_quick_polygons.h"

namespace {

constexpr INT_PTR kMostPolygonPoints = 10;
// More levels on one side than any screen or plot can part (a metre cut
// every hundredth of a millimetre); only a damaged height asks for them.
constexpr double kMostSideLevels = 100000;
// Past this a level's step count no longer moves by one.
constexpr double kMostWholeStep = 9007199254740992.0;  // 2^53
constexpr double kInsideSign = -1.0;

// Twice the signed area of the closed polygon the pass gave last, in the
// survey's (x, y). A polygon closes only through points the tracer found,
// so each is there.
double SignedArea(const CArray<unsigned>& poly, tSiteQuickPolygons& polygons) {
    double twice = 0;
    for (INT_PTR i = 1; i < poly.GetSize(); ++i) {
        const tSiteKeptPoint& a = polygons.PolygonPoint(i - 1);
        const tSiteKeptPoint& b = polygons.PolygonPoint(i);
        twice += a.x * b.y - b.x * a.y;
    }
    return twice;
}

// The tracer turns the same way at every point, so the faces between DTM
// lines all run one way round and the outside of the TIN, traced closed
// around a small hull, runs the other: cut, it would draw chords across
// the triangles' own contours.
bool OutsideFace(const CArray<unsigned>& poly, tSiteQuickPolygons& polygons) {
    return kInsideSign * SignedArea(poly, polygons) < 0;
}

}  // namespace

namespace {

// The first step whose level lies above lo (by more than the tolerance), the
// level of a step being step * interval + base; false when a damaged height
// or interval would stall the steps, or its side from lo to hi would build
// levels without end.
bool FirstStepAbove(double lo, double hi, double base, double interval, double& step) {
    if (!(interval > 1e-12) || !std::isfinite(lo) || !std::isfinite(hi))
        return false;
    // Each level is its step count times the interval: adding steps of 0.1
    // or 0.2 drifts, so a higher end on a level fell short of it and whole
    // levels missed the export's exact emphasis test. Counted from lo itself,
    // not its whole metres: the same first level, found in a step or two
    // however fine the interval.
    step = std::floor((lo - base) / interval);
    if (!((hi - lo) / interval <= kMostSideLevels) || !(std::fabs(step) + kMostSideLevels + 2 < kMostWholeStep))
        return false;
    while (step * interval + base <= lo + coreTolerance(lo))
        ++step;
    return true;
}

}  // namespace

void SiteSideLevels(double za, double zb, double base, double interval, std::vector<double>& levels) {
    levels.clear();
    const double lo = std::fmin(za, zb);
    const double hi = std::fmax(za, zb);
    double step = 0;
    if (!std::isfinite(za) || !std::isfinite(zb) || !FirstStepAbove(lo, hi, base, interval, step))
        return;
    for (; step * interval + base <= hi + coreTolerance(hi); ++step)
        levels.push_back(step * interval + base);
}

const std::vector<double>& tSiteScreenLevels::OfAny(double za, double zb) {
    if (std::fmin(za, zb) == m_lo && std::fmax(za, zb) == m_hi)
        return m_levels;
    m_lo = std::fmin(za, zb);
    m_hi = std::fmax(za, zb);
    SiteSideLevels(za, zb, m_base, m_contour.interval, m_levels);
    double step = 0;
    if (m_levels.empty() && FirstStepAbove(m_lo, m_hi, m_base, m_contour.interval, step)) {
        m_gapLow = (step - 1) * m_contour.interval + m_base;
        m_gapHigh = step * m_contour.interval + m_base;
    }
    std::erase_if(m_levels, [&](double level) { return SiteContourOutOfRange(m_contour, level); });
    return m_levels;
}

bool dbfPolyContainsPoint(const CArray<unsigned>& poly, unsigned ref) {
    for (INT_PTR i = 0; i < poly.GetSize() && i < kMostPolygonPoints; ++i)
        if (poly[i] == ref)
            return true;
    return false;
}

void SiteCutSidePolygon(tSiteQuickPolygons& polygons, unsigned a, unsigned b, unsigned required,
                        const std::vector<double>& levels, const tSiteContourPiece& piece) {
    if (levels.empty())
        return;
    const CArray<unsigned>* closed = polygons.Closed(a, b);
    // A closed polygon ends with its first point again.
    if (!closed || closed->GetSize() - 1 > kMostPolygonPoints)
        return;
    const CArray<unsigned>& poly = *closed;
    if (required != 0 && !dbfPolyContainsPoint(poly, required))
        return;
    if (OutsideFace(poly, polygons))
        return;
    const std::span<const tContourCorner> corners = polygons.PolygonCorners();
    for (double level : levels) {
        PNT_3D_record from{}, to{};
        unsigned endIndex = 0;
        dbfContourCorners(corners.data(), static_cast<int>(corners.size()), level, from, to, endIndex);
        piece(level, from, to);
    }
}
