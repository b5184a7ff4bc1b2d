#pragma once
// The pieces of quick contours, shared by the screen, the DXF and the
// radial redraw: the levels of one DTM side and the cut of the polygon on
// one side of it at each level.

#include <cmath>
#include <functional>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/geometry_records.h"
#include "platform/win/array.h"
#include "site_contours_settings.h"

class tSiteQuickPolygons;

// The levels base + k * interval above lo (by more than the tolerance) up
// to and including hi; none for an interval that is not positive, whose
// steps would never pass hi, nor for a height that is not finite or a side
// of more than 100,000 levels, which only a damaged height gives. They
// replace what levels held: a pass keeps one vector for all its sides.
void SiteSideLevels(double za, double zb, double base, double interval, std::vector<double>& levels);
// The levels a side contours on screen: SiteSideLevels' less those
// MinMaxContour hides. A line's two sides come one after the other, so the
// levels of the last ends asked for are kept; and most sides have no level,
// their ends between the same two neighbouring levels as those of the side
// before, so the last such pair is kept too.
class tSiteScreenLevels {
public:
    tSiteScreenLevels(double base, const SiteContourSettings& contour) : m_base(base), m_contour(contour) {}
    // Inline up to the sides that need their levels worked out, as every
    // side of a walk asks.
    const std::vector<double>& Of(double za, double zb) {
        // Ends of no number go the long way.
        if (!(za <= zb || zb < za))
            return OfAny(za, zb);
        const double lo = za <= zb ? za : zb, hi = za <= zb ? zb : za;
        if (lo == m_lo && hi == m_hi)
            return m_levels;
        // Every level lies at or below the gap's low one or at or above its
        // high one, as levels rise with their steps.
        if (!(lo + coreTolerance(lo) >= m_gapLow && hi + coreTolerance(hi) < m_gapHigh))
            return OfAny(za, zb);
        m_levels.clear();
        m_lo = lo;
        m_hi = hi;
        return m_levels;
    }

private:
    const std::vector<double>& OfAny(double za, double zb);

    double m_base;
    SiteContourSettings m_contour;
    std::vector<double> m_levels;
    double m_lo = std::nan(""), m_hi = std::nan("");
    // Neighbouring levels: a side whose ends lie from the lower (within the
    // tolerance) to below the upper has none.
    double m_gapLow = std::nan(""), m_gapHigh = std::nan("");
};

// Whether ref is among the first ten points of poly.
bool dbfPolyContainsPoint(const CArray<unsigned>& poly, unsigned ref);

// Called per level with the piece's two ends (survey x, y).
using tSiteContourPiece =
    std::function<void(double level, const PNT_3D_record& from, const PNT_3D_record& to)>;

// The polygon of the directed side a -> b cut at each of levels; nothing when
// there is no polygon, it has more than ten points, or required (not 0) is
// not among them. The points and polygons are those of the pass.
void SiteCutSidePolygon(tSiteQuickPolygons& polygons, unsigned a, unsigned b, unsigned required, const std::vector<double>& levels,
                        const tSiteContourPiece& piece);
