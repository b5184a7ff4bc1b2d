// Quick contours in the site DXF export: each piece a LINE at its level on
// the Contours layer, over the plot window and without MinMaxContour.

#include <cmath>
#include <string>
#include <vector>

#include "database/points/site_display.h"
#include "database/site/site_dxf_writer.h"
#include "database/site/site_export.h"
#include "database/site/site_quick_contours.h"
#include "site_quick_contours.h"
#include "site_quick_contours_settings.h"
#include "site_quick_contours_walk.h"
#include "site_quick_polygons.h"

namespace {

const tSiteExportRegistrar kQuickContoursExport(SiteExportFeature::kQuickContours, dbfExportQuickContours);

// Exact here, unlike the screen's rounded test.
bool Emphasised(const SiteContourSettings& s, double level) {
    return s.emphasis && std::fabs(s.emphasisInterval) > 1e-12 &&
           std::fabs(std::fmod(level, s.emphasisInterval)) <= 1e-12;
}

void WritePiece(tSiteDxfWriter& out, const std::string& layer, int pen, double level,
                const PNT_3D_record& from, const PNT_3D_record& to) {
    out.Pair(0, "LINE");
    out.Pair(8, layer);
    out.Pair(6, "CONTINUOUS");
    out.Pair(62, pen);
    out.Position(from.x, from.y);
    out.PairReal(30, level);
    out.Position(to.x, to.y, 11);
    out.PairReal(31, level);
}

}  // namespace

void dbfExportQuickContours(int& escape, tSiteDxfWriter& out) {
    const SiteQuickContourSettings s = SiteReadQuickContourSettings();
    const std::string layer = dbfSiteDxfLayer("Contours");
    RRect window;
    dbfGetPlotWindow(window);
    tSiteQuickPolygons polygons;
    std::vector<double> levels;
    SiteWalkQuickContours(
        escape, window, s.surface, s.secondSurface, s.second, polygons,
        [&](bool second, unsigned a, unsigned b, double za, double zb) {
            SiteSideLevels(za, zb, s.base, s.contour.interval, levels);
            SiteCutSidePolygon(polygons, a, b, 0, levels,
                               [&](double level, const PNT_3D_record& from, const PNT_3D_record& to) {
                                   const int pen = second                         ? s.secondPen
                                                   : Emphasised(s.contour, level) ? s.contour.emphasised.pen
                                                                                  : s.contour.contour.pen;
                                   WritePiece(out, layer, pen, level, from, to);
                               });
        });
}
