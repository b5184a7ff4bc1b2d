// The roads pass of the site display's repaint.

#include <cstdlib>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "database/points/layer_names.h"
#include "database/points/site_passes.h"
#include "database/points/site_road_entries.h"
#include "database/site/site_banks.h"
#include "database/site/site_polylines.h"
#include "database/site/site_road_details.h"
#include "database/site/site_roads.h"
#include "site_roads_banks.h"
#include "site_roads_each.h"
#include "site_roads_lines.h"
#include "site_roads_marks_plot.h"

namespace {

constexpr int kBanksDone = 52;

// The road's layer for one kind of item, kept apart from the site's
// current-layer buffer that other drawing may set.
std::string RoadLayer(int number, const char* type) {
    char layerTemplate[kLayerNameLength + 1];
    dbfRoadLayerTemplate(number, layerTemplate);
    return dbfSetSiteLayer(layerTemplate, number, type);
}

void DrawBankSymbol(const SURVCOORD& a1, const SURVCOORD& b1, const SURVCOORD& a2, const SURVCOORD& b2,
                    void* layer) {
    dbfDrawBankSymbol(a1, b1, a2, b2, static_cast<const std::string*>(layer)->c_str());
}

void PlotRoadLine(int& cancel, tRoadView& road, const RoadLineStyle& style, const std::string& layer) {
    std::vector<PNT_2D_record> plan;
    const int lineType = std::abs(style.lineType);
    dbfWalkRoadLine(road, style, dbfRoadPlotSettings().range, RoadLineTarget::kScreen, cancel,
                    [&](const std::vector<PNT_3D_record>& points) {
                        plan.clear();
                        for (const PNT_3D_record& p : points)
                            plan.push_back({p.x, p.y});
                        const int count = static_cast<int>(plan.size());
                        // A smoothed line answers whether it drew, not Escape.
                        if (style.lineType < 0 && count > 3) {
                            dbfPlotSmoothPolyline(style.pen, lineType, count, plan.data(), 0, layer.c_str());
                            return 0;
                        }
                        return dbfPlotPolyline(style.pen, lineType, count, plan.data(), 0, layer.c_str(),
                                               kWholeChain);
                    });
}

void PlotRoad(int& cancel, tRoadView& road, int number) {
    const RoadPlotSettings& s = dbfRoadPlotSettings();
    dbfRoadProgress(1);
    if (s.range.banks != 0 && cancel == 0) {
        dbfLoadBankSettings();
        std::string layer = RoadLayer(number, "Bank");
        dbfWalkRoadBanks(cancel, road, s.range.bankLayer, DrawBankSymbol, &layer);
        dbfRoadProgress(kBanksDone);
    }
    const std::string lineLayer = RoadLayer(number, "Line");
    for (int k = 0; k < kRoadLines && cancel == 0; ++k) {
        PlotRoadLine(cancel, road, s.lines[k], lineLayer);
        dbfRoadProgress(k + 2);
    }
    if (cancel == 0)
        dbfPlotRoadChainages(cancel, road, number, RoadLayer(number, "Label"));
    dbfPlotRoadDetails(number, RoadLayer(number, "Curves").c_str(), nullptr);
}

}  // namespace

void dbfPlotRoads(int& cancel) {
    // Each road's status text and progress steps wait for the Escape polls'
    // runs of the messages, so a repaint's cost per road stays small; the
    // export, a command of its own, runs them at each as before.
    const tDeferredPumping deferred;
    dbfForEachShownRoad(cancel, RoadOpenFailure::kReportOnce,
                        [&cancel](tRoadView& road, int number) { PlotRoad(cancel, road, number); });
}

namespace {
const tSitePassRegistrar g_roads(SitePass::kRoads, dbfPlotRoads);
}  // namespace
