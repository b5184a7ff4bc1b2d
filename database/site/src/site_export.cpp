#include "database/site/site_export.h"

#include <cstdint>
#include <utility>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/site_contour_files.h"
#include "database/points/site_display.h"
#include "database/site/site_dxf_layers.h"
#include "database/site/site_dxf_writer.h"

namespace {

// Fields of [Terrain] DisplayControl.
constexpr int kPointsSwitch = 1;
constexpr int kLinesSwitch = 2;
constexpr int kContoursSwitch = 3;
constexpr int kRoadsSwitch = 4;
constexpr int kSlopeShadingSwitch = 10;
constexpr int kBanksSwitch = 14;
constexpr int kHeightShadingSwitch = 17;

tSiteExportFeature g_features[static_cast<int>(SiteExportFeature::kCount)] = {};

void Run(SiteExportFeature slot, int& cancel, tSiteDxfWriter& out) {
    const tSiteExportFeature feature = g_features[static_cast<int>(slot)];
    if (cancel == 0 && feature != nullptr)
        feature(cancel, out);
}

// The display surface's contours from its file when they are asked for and
// it has one, else computed; the other surfaces' files after them.
void RunContours(int& cancel, tSiteDxfWriter& out) {
    const tSiteContourFiles files = dbfSiteContourFiles();
    if (files.computed)
        Run(SiteExportFeature::kQuickContours, cancel, out);
    if (!files.Drawn().empty())
        Run(SiteExportFeature::kStoredContours, cancel, out);
}

}  // namespace

tSiteExportFeature dbfSetSiteExportFeature(SiteExportFeature slot, tSiteExportFeature feature) {
    return std::exchange(g_features[static_cast<int>(slot)], feature);
}

int dbfSiteExportSign() {
    if (coreGetJobDefaultInt("DXF Export", "AutoCADCompatible", 1) == 0)
        return 0;
    return dbfGetHemisphere() == 0 ? 1 : 0;
}

std::string dbfSiteDxfLayer(const char* key) {
    const std::string fallback = dbfDxfDefaultLayer();
    char layer[kDxfLayerNameLength + 1] = {};
    coreGetJobDefault("DXF Export", key, fallback.c_str(), layer, sizeof layer);
    // An entity on an empty layer is refused by DXF readers.
    return layer[0] != '\0' ? layer : fallback;
}

bool dbfSiteExport(int skip, FILE* file) {
    if (skip != 0 || file == nullptr || dbfTerrainIsOpen() == 0)
        return true;
    const std::uint64_t endedBefore = dbfEndedCalls();
    tSiteDxfWriter out(file, dbfSiteExportSign());
    int cancel = 0;
    if (dbfSiteSwitch(kSlopeShadingSwitch) != 0)
        Run(SiteExportFeature::kSlopeShading, cancel, out);
    if (dbfSiteSwitch(kHeightShadingSwitch) != 0)
        Run(SiteExportFeature::kHeightShading, cancel, out);
    if (dbfSiteSwitch(kPointsSwitch) != 0)
        Run(SiteExportFeature::kPoints, cancel, out);
    if (dbfSiteSwitch(kBanksSwitch) != 0)
        Run(SiteExportFeature::kBanks, cancel, out);
    if (dbfSiteSwitch(kLinesSwitch) != 0)
        Run(SiteExportFeature::kLines, cancel, out);
    if (dbfSiteSwitch(kContoursSwitch) != 0)
        RunContours(cancel, out);
    if (dbfSiteSwitch(kRoadsSwitch) != 0)
        Run(SiteExportFeature::kRoads, cancel, out);
    const bool written = out.Flush();
    return written && cancel == 0 && dbfEndedCalls() == endedBefore;
}
