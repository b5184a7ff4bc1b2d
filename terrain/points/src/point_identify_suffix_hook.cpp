// The suffix command: the chosen suffix character put at the end of each
// picked point's name, in place of any suffix it had.

#include <cstring>

#include "auto_suffix_dlg.h"
#include "cad/window/cad_window.h"
#include "database/points/point_records.h"
#include "database/site/site_points.h"
#include "point_edit_frame.h"
#include "point_identify_report.h"
#include "point_identify_state.h"
#include "point_identify_suffix.h"
#include "terrain/point_identify.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPrompt = "Snap on point for autosuffix";

PointHookSnap g_snap;

void terrainAutoSuffixHook(CCadWindow* cad, short code, double first, double second) {
    // A true return from pointHookFrame, or a code other than a point, ends the call here, so the
    // rest runs for picks only.
    if (pointHookFrame(*cad, code, g_snap, kPrompt) || code != kCodePoint)
        return;
    SURVCOORD rec{};
    if (const unsigned ref = pointPick(*cad, first, second, rec); ref != 0) {
        // Plotted with 0 while rec still matches the stored record, and with 1 only after the
        // changed record is stored.
        dbfPlotPoint(ref, rec, 0);
        // terrainApplySuffix edits rec.name in place, so the old name is copied first for the
        // report line.
        char oldName[sizeof rec.name];
        std::memcpy(oldName, rec.name, sizeof oldName);
        terrainApplySuffix(rec.name, terrainFamilies().point.autoSuffix);
        dbfStoreCoord(rec, ref, 0);
        dbfPlotPoint(ref, rec, 1);
        terrainReportLine("  %16s %16s", oldName, rec.name);
    }
    cad->gsSetPrompt(kPrompt);
}

}  // namespace

void terrainAutoSuffix() {
    if (!terrainCommandOpening(true, terrainInitPointCommand, &terrainFamilies().point.escape))
        return;
    // A zero from the dialog leaves before the report is started and the hook installed, so no
    // heading is left behind.
    if (terrainAutoSuffixDialog() == 0)
        return;
    terrainReportStart({"  Point Details", "  =============", "  Old Name         New Name",
                        "  ---------------- ----------------"});
    terrainState().cad->FunctionHook(terrainAutoSuffixHook);
}
