// Quick contours on screen: the repaint's pass and the radial redraw of an
// edit.

#include <algorithm>
#include <cmath>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/numeric_functions.h"
#include "database/points/database_app.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/site_passes.h"
#include "database/points/surfaces.h"
#include "database/site/site_quick_contours.h"
#include "site_item_layer.h"
#include "site_quick_contours.h"
#include "site_quick_contours_settings.h"
#include "site_quick_contours_walk.h"
#include "site_quick_polygons.h"

namespace {

const tSitePassRegistrar kQuickContoursPass(SitePass::kQuickContours, dbfPlotContours);

struct PiecePen {
    SiteContourPen plain;
    bool emphasis;
    SiteContourPen emphasised;
};

// The screen's emphasis: the level's fraction of intervals rounded to 3
// decimals is 0.
bool Emphasised(const PiecePen& pen, const SiteContourSettings& s, double level) {
    return pen.emphasis && coreFmod(level, s.emphasisInterval) == 0.0;
}

// The cuts of one screen pass: its points and polygons, and the levels of
// the side at hand, kept for all its sides.
struct ScreenCuts {
    ScreenCuts(CCadWindow& window, const SiteQuickContourSettings& settings) : cad(window), s(settings) {}

    CCadWindow& cad;
    const SiteQuickContourSettings& s;
    tSiteQuickPolygons polygons;
    std::vector<double> levels;
    // The ends the levels are of: a line's two sides come one after the other.
    double lo = std::nan(""), hi = std::nan("");

    // The pieces of the polygon on the side a -> b, levels beyond MinMaxContour left out.
    void Side(unsigned a, unsigned b, double za, double zb, unsigned required, const PiecePen& pen,
              const char* layer) {
        if (std::fmin(za, zb) != lo || std::fmax(za, zb) != hi) {
            lo = std::fmin(za, zb);
            hi = std::fmax(za, zb);
            SiteSideLevels(za, zb, s.base, s.contour.interval, levels);
            std::erase_if(levels, [&](double level) { return SiteContourOutOfRange(s.contour, level); });
        }
        SiteCutSidePolygon(
            polygons, a, b, required, levels, [&](double level, const PNT_3D_record& from, const PNT_3D_record& to) {
                const SiteContourPen& use = Emphasised(pen, s.contour, level) ? pen.emphasised : pen.plain;
                cad.gsDisplayLine(from.y, from.x, to.y, to.x, use.pen & 0xFF, static_cast<short>(use.lineType), 0,
                                  layer);
            });
    }
};

}  // namespace

void dbfPlotContours(int& escape) {
    escape = 0;
    CCadWindow* cad = dbfCadWindow();
    if (!cad)
        return;
    const SiteQuickContourSettings s = SiteReadQuickContourSettings();
    const SiteLayerName layer = SiteItemLayer(s.surface, "QuickCont");
    const SiteLayerName secondLayer = SiteItemLayer(s.secondSurface, "QuickCont");
    const PiecePen contourPen{s.contour.contour, s.contour.emphasis, s.contour.emphasised};
    const PiecePen secondPen{{s.secondPen, s.contour.contour.lineType}, false, {}};
    ScreenCuts cuts{*cad, s};
    RRect view, window;
    dbfGetViewRect(view);
    dbfGetPlotWindow(window);
    const double reach = cuts.polygons.KeepWindow(window, s.surface, view);
    view = RRect{view.maxY + reach, view.minY - reach, view.minX - reach, view.maxX + reach};
    SiteWalkQuickContours(escape, view, s.surface, s.secondSurface, s.second, cuts.polygons,
                          [&](bool second, unsigned a, unsigned b, double za, double zb) {
                              cuts.Side(a, b, za, zb, 0, second ? secondPen : contourPen,
                                        second ? secondLayer.text : layer.text);
                          });
}

void dbfRadialCont(unsigned a, unsigned b, int draw) {
    CCadWindow* cad = dbfCadWindow();
    if (!cad || !dbfIsShowContour())
        return;
    const SiteQuickContourSettings s = SiteReadQuickContourSettings();
    const PiecePen pen{{draw ? s.contour.contour.pen : 0, s.contour.contour.lineType}, false, {}};
    ScreenCuts cuts{*cad, s};
    const SURVCOORD* found = cuts.polygons.Find(a);
    if (!found || !dbfCheckSurface(found->surface, s.surface))
        return;
    const SURVCOORD point = *found;
    auto around = [&](std::uint32_t farRef) {
        const SURVCOORD* far = farRef != 0 ? cuts.polygons.Find(farRef) : nullptr;
        if (!far)
            return;
        const double farZ = far->z;
        cuts.Side(a, farRef, point.z, farZ, b, pen, nullptr);
        cuts.Side(farRef, a, farZ, point.z, b, pen, nullptr);
    };
    std::for_each(std::begin(point.lines), std::end(point.lines), around);
    std::for_each(std::begin(point.shadows), std::end(point.shadows), around);
}
