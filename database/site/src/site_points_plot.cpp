// The points on the site: the full point pass of the repaint, one point's
// items, and one point drawn again around an edit.

#include <memory>
#include <optional>

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/names_table.h"
#include "database/points/site_display.h"
#include "database/points/site_passes.h"
#include "database/points/site_point_rules.h"
#include "database/points/site_primitives.h"
#include "database/site/site_points.h"
#include "site_item_layer.h"
#include "site_point_walk.h"
#include "site_points_draw.h"
#include "site_points_names.h"
#include "site_points_settings.h"

namespace {

int PlotPointMarks(CCadWindow& cad, const SitePointSettings& settings, SiteItemLayers& known, int marker,
                   int name, int height, int pen, SURVCOORD& point) {
    SiteLayerName layers[3] = {known.Get(point.surface, "Point"), known.Get(point.surface, "Height"),
                               known.Get(point.surface, "Name")};
    if (settings.nameLayers)
        if (const NameLayerEle* rule = dbfFindNameLayerRule(point)) {
            const int use[3] = {rule->points, rule->heights, rule->names};
            for (int i = 0; i < 3; ++i)
                if (use[i])
                    std::snprintf(layers[i].text, sizeof layers[i].text, "%s", rule->layer);
        }
    SitePointItems items;
    items.marker = marker != 0;
    items.name = name != 0;
    items.height = height != 0;
    items.pen = pen;
    items.pointLayer = layers[0].text;
    items.heightLayer = layers[1].text;
    items.nameLayer = layers[2].text;
    SiteDrawPointItems(cad, settings, point, items);
    return dbfUpdateNamesDb(point.name, settings.names);
}

void PlotAllPoints(int& escape) {
    dbfPlotAllPoints(escape);
}

const tSitePassRegistrar kPointsPass(SitePass::kPoints, PlotAllPoints);

// What a point redrawn around an edit is drawn with, read once while a
// CSitePointRedraws lives (a removal that erases nothing reads nothing).
struct PointRedrawSettings {
    SitePointSettings settings = SiteReadPointSettings();
    SiteItemLayers layers;
};
std::unique_ptr<PointRedrawSettings> gHeldRedraw;
int gRedrawHolds = 0;

}  // namespace

int dbfPlotPointMarks(int showMarker, int showName, int showHeight, int pen, SURVCOORD point) {
    CCadWindow* cad = dbfCadWindow();
    if (!cad)
        return 0;
    SiteItemLayers layers;
    return PlotPointMarks(*cad, SiteReadPointSettings(), layers, showMarker, showName, showHeight, pen, point);
}

void dbfPlotAllPoints(int& escape) {
    escape = 0;
    CCadWindow* cad = dbfCadWindow();
    if (!cad)
        return;
    dbfCheckSymbolFile();
    const SitePointSettings settings = SiteReadPointSettings();
    const int symbols = dbfSiteSwitch(12);
    const int markers = dbfSiteSwitch(1), names = dbfIsShowName(), heights = dbfIsShowHeight();
    SiteItemLayers layers;
    SitePointNamesBegin();
    SiteWalkPoints(escape, "Plotting points (Esc to cancel)", [&](unsigned, SURVCOORD& point) {
        if (!SiteShowsPoint(point))
            return;
        const int pen = dbfTerrainPen(point.surface);
        const SymbolEle* rule = symbols && point.name[0] ? dbfFindSymbolRule(point) : nullptr;
        if (!rule) {
            PlotPointMarks(*cad, settings, layers, markers, names, heights, pen, point);
            return;
        }
        const SiteLayerName layer = layers.Get(point.surface, "Symbol");
        cad->gsDisplaySymbol(rule->symbol, point.y, point.x, rule->scale, 0, 0, layer.text);
        PlotPointMarks(*cad, settings, layers, 1, rule->names, rule->heights, pen, point);
    });
    SitePointNamesEnd();
}

void dbfPlotPoint(unsigned ref, SURVCOORD point, int mode) {
    CCadWindow* cad = dbfCadWindow();
    if (!cad)
        return;
    if (mode == 0)
        cad->gsSetDrawMode(kDrawInvert);
    const int pen = dbfTerrainPen(point.surface);
    // Held, the settings are read at the first point redrawn.
    if (gRedrawHolds > 0 && !gHeldRedraw)
        gHeldRedraw = std::make_unique<PointRedrawSettings>();
    std::optional<PointRedrawSettings> own;
    if (!gHeldRedraw)
        own.emplace();
    PointRedrawSettings& redraw = gHeldRedraw ? *gHeldRedraw : *own;
    PlotPointMarks(*cad, redraw.settings, redraw.layers, dbfSiteSwitch(1), dbfIsShowName(), dbfIsShowHeight(),
                   pen, point);
    if (dbfIsShowLine())
        dbfPlotConnectLines(pen, ref, point);
    cad->gsSetDrawMode(kDrawNormal);
}

CSitePointRedraws::CSitePointRedraws() {
    ++gRedrawHolds;
}

CSitePointRedraws::~CSitePointRedraws() {
    if (--gRedrawHolds == 0)
        gHeldRedraw.reset();
}
