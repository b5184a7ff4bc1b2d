#pragma once
// The pieces of quick contours, shared by the screen, the DXF and the
// radial redraw: the levels of one DTM side and the cut of the polygon on
// one side of it at each level.

#include <cmath>
#include <functional>
#include <vector>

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
// levels of the last ends asked for are kept.
class tSiteScreenLevels {
public:
    tSiteScreenLevels(double base, const SiteContourSettings& contour) : m_base(base), m_contour(contour) {}
    const std::vector<double>& Of(double za, double zb);

private:
    double m_base;
    SiteContourSettings m_contour;
    std::vector<double> m_levels;
    double m_lo = std::nan(""), m_hi = std::nan("");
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
