// The lines of the site DXF export, one LINE each, chosen as the line pass
// chooses them.

#include <string>

#include "database/points/site_display.h"
#include "database/site/site_dxf_writer.h"
#include "database/site/site_export.h"
#include "database/site/site_points.h"
#include "site_block_records.h"
#include "site_lines_choice.h"
#include "site_points_settings.h"

namespace {

const tSiteExportRegistrar kLinesExport(SiteExportFeature::kLines, dbfExportLines);

}  // namespace

void dbfExportLines(int& escape, tSiteDxfWriter& out) {
    const SitePointSettings settings = SiteReadPointSettings();
    // The kind, layer and line type lines of a plain and of a feature line.
    const std::string head =
        tSiteDxfWriter::PairLines(0, "LINE") + tSiteDxfWriter::PairLines(8, dbfSiteDxfLayer("Lines"));
    const std::string heads[2] = {
        head + tSiteDxfWriter::PairLines(6, dbfDxfLineTypeName(SiteLineType(settings, false))),
        head + tSiteDxfWriter::PairLines(6, dbfDxfLineTypeName(SiteLineType(settings, true)))};
    RRect window;
    dbfGetPlotWindow(window);
    const auto walked = [&](unsigned ref, const SURVCOORD& point, const tSiteBlockRecords& records) {
        const int pen = dbfTerrainPen(point.surface);
        const auto grab = [&](SURVCOORD& rec, unsigned at) { return records.Grab(rec, at); };
        const auto draw = [&](const SURVCOORD& far, bool feature, const SURVCOORD&) {
            out.Lines(heads[feature ? 1 : 0]);
            out.Pair(62, pen);
            out.Position(point.x, point.y);
            out.PairReal(30, point.z);
            const double s = out.Sign() ? -1.0 : 1.0;
            out.PairReal(11, s * far.y);
            out.PairReal(21, s * far.x);
            out.PairReal(31, far.z);
        };
        SiteChooseLinesWith(point, ref, window, grab, draw);
    };
    SiteWalkPlotBlocks(escape, "Plotting lines (Esc to cancel)", walked);
}
