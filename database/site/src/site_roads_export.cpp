// The roads in the site DXF export.

#include <cstdlib>
#include <string>
#include <vector>

#include "database/site/site_banks.h"
#include "database/site/site_dxf_writer.h"
#include "database/site/site_export.h"
#include "database/site/site_polylines.h"
#include "database/site/site_road_details.h"
#include "database/site/site_roads.h"
#include "site_roads_banks.h"
#include "site_roads_each.h"
#include "site_roads_lines.h"
#include "site_roads_marks_export.h"

namespace {

// The last of the road's 52 steps, so the bar is full once the banks are written.
constexpr int kBanksDone = 52;

// Carries the export's arguments through the bank walk's untyped pointer. It holds references, so
// it must not outlive the ExportRoad call that fills it.
struct BankTarget {
    const std::string& layer;
    tSiteDxfWriter& out;
};

void WriteBankSymbol(const SURVCOORD& a1, const SURVCOORD& b1, const SURVCOORD& a2, const SURVCOORD& b2,
                     void* target) {
    auto& t = *static_cast<BankTarget*>(target);
    dbfExportBankSymbol(a1, b1, a2, b2, t.layer.c_str(), t.out);
}

void ExportRoad(int& cancel, tRoadView& road, int number, const std::string& layer, tSiteDxfWriter& out) {
    const RoadPlotSettings& s = dbfRoadPlotSettings();
    dbfExportRoadChainages(cancel, road, number, layer, out);
    dbfRoadProgress(1);
    for (int k = 0; k < kRoadLines && cancel == 0; ++k) {
        const RoadLineStyle& style = s.lines[k];
        // A non-zero result from the polyline export makes the walk set cancel, which ends this
        // line and the loop over the lines.
        dbfWalkRoadLine(road, style, s.range, RoadLineTarget::kDxf, cancel,
                        [&](const std::vector<PNT_3D_record>& points) {
                            return dbfExportPolyline3D(style.pen, std::abs(style.lineType),
                                                       static_cast<int>(points.size()), points.data(), 1,
                                                       layer.c_str(), out);
                        });
        // Step 1 was the chainages, so line k = 0 reports step 2.
        dbfRoadProgress(k + 2);
    }
    if (s.range.banks != 0 && cancel == 0) {
        // The bank walk takes its tick count and minimum length from these shared settings, so
        // they must be loaded before it starts.
        dbfLoadBankSettings();
        BankTarget target{layer, out};
        dbfWalkRoadBanks(cancel, road, s.range.bankLayer, WriteBankSymbol, &target);
        dbfRoadProgress(kBanksDone);
    }
    dbfPlotRoadDetails(number, layer.c_str(), &out);
}

}  // namespace

void dbfExportRoads(int& cancel, tSiteDxfWriter& out) {
    const std::string layer = dbfSiteDxfLayer("Vazuv");
    // The lambda shares cancel with the walk over the roads, so an Escape inside one road also
    // keeps the next from starting.
    dbfForEachShownRoad(cancel, RoadOpenFailure::kBox,
                        [&](tRoadView& road, int number) { ExportRoad(cancel, road, number, layer, out); });
}

namespace {
// Constructed with the program's static objects, which ties dbfExportRoads to the kRoads feature
// without a call from here.
const tSiteExportRegistrar g_roads(SiteExportFeature::kRoads, dbfExportRoads);
}  // namespace
