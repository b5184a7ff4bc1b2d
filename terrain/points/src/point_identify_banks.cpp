// The bank-marking command and its hook for points picked one by one.

#include "cad/window/cad_window.h"
#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/site/site_points.h"
#include "mark_bank_dlg.h"
#include "point_edit_frame.h"
#include "point_identify_bank_names.h"
#include "point_identify_bank_polygon_hook.h"
#include "point_identify_report.h"
#include "point_identify_state.h"
#include "terrain/point_identify.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPrompt = "Snap on point to change";

// Kept at file level because the hook is called afresh for each event and the snap must last
// between calls.
PointHookSnap g_snap;
// Only points of the bank surface are picked.
NAMEFILT g_bankFilter{};

void terrainMarkBanksHook(CCadWindow* cad, short code, double first, double second) {
    // The blank line that closes the report is written before pointHookFrame gets the code, as the
    // hook may return straight after it.
    if (code == kCodeEnd)
        terrainReportLine("%s", "");
    if (pointHookFrame(*cad, code, g_snap, kPrompt) || code != kCodePoint)
        return;
    SURVCOORD rec{};
    if (const unsigned ref = pointPick(*cad, first, second, rec, &g_bankFilter); ref != 0) {
        // The first plot needs the record with its old name, so it comes before the renaming; the
        // second shows the new name once it is stored.
        dbfPlotPoint(ref, rec, 0);
        terrainRenameBankPoint(rec, terrainMarkBankSettings().type);
        dbfStoreCoord(rec, ref, 0);
        dbfPlotPoint(ref, rec, 1);
    }
    // Put back after each click, whether or not a point was found.
    cad->gsSetPrompt(kPrompt);
}

}  // namespace

void terrainMarkBanks() {
    if (!terrainCommandOpening(true, terrainInitPointCommand, &terrainFamilies().point.escape))
        return;
    MarkBankSettings& settings = terrainMarkBankSettings();
    // The dialog works on the shared settings, which the hooks read again later. Cancel returns
    // before a report is begun.
    if (terrainMarkBankDialog(&settings) == 0)
        return;
    terrainReportStart({"  Mark Bank Points", "  ================", ""});
    terrainReportLine("  Surface: %s", dbfSurfaceName(settings.surface));
    terrainReportLine("%s", "");
    terrainReportLine("%s", "  Old Name          New Name");
    terrainReportLine("%s", "  ----------------  ----------------");
    // This mode needs no filter, since the walk over the polygon's points tests the surface
    // itself.
    if (settings.mode == kBankPolygonMode) {
        terrainState().cad->FunctionHook(terrainMarkBanksPolygonHook);
        return;
    }
    // Reset first, so that nothing from an earlier run narrows the picking, and set before the
    // hook that uses it is installed.
    dbfResetFilter(g_bankFilter);
    g_bankFilter.surface = settings.surface;
    terrainState().cad->FunctionHook(terrainMarkBanksHook);
}
