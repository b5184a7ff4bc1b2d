// The dam volume computation's window side: the report's title, the basin's
// lowest point marked, the outlines, islands and pools drawn, the warning of
// a zero depth increment, and the report and reservoir file at the end.

#include "dam_volume_display.h"

#include <vector>

#include "cad/window/cad_window.h"
#include "contour_tracking.h"
#include "dam_volume_cad.h"
#include "dam_volume_compute.h"
#include "dam_volume_levels.h"
#include "dam_volume_settings.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/site/site_points.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "terrain_state.h"

namespace {

void Title() {
    COutputWnd* output = terrainState().output;
    if (output == nullptr)
        return;
    output->Setup(1);
    output->Add("  Dam volumes per depth increment");
    output->Add("  ===============================");
    output->NewLine();
}

// Renames the basin's lowest point as asked and puts the cursor on it.
void MarkLowest(DamLowest& lowest) {
    const DamSettings& s = terrainDamSettings();
    if (s.labelLowest == 0)
        return;
    if (s.lowestName[0] != '\0') {
        dbfPlotPoint(lowest.ref, lowest.rec, 0);
        dbfNameCopy(lowest.rec.name, s.lowestName);
        if (const unsigned stored = dbfEditCoord(lowest.rec, lowest.ref); stored != 0)
            lowest.ref = stored;
        dbfPlotPoint(lowest.ref, lowest.rec, 1);
    }
    terrainState().cad->gsSetCurrCoord(lowest.rec.y, lowest.rec.x);
}

// An island or pool: shown on the screen, and kept as the CAD output asks.
void ShowIsland(const CArray<PNT_2D_record>& line, int index, double level) {
    if (CCadWindow* cad = terrainState().cad)
        for (INT_PTR i = 1; i < line.GetSize(); ++i)
            cad->gsDisplayLine(line[i - 1].y, line[i - 1].x, line[i].y, line[i].x, terrainState().defaultPen, 0,
                               0.0f, nullptr);
    terrainDamDrawOutline(line, index, level);
}

void WarnZeroIncrement() {
    MessageBox(terrainMainWindow(),
               "Note that with a depths setting of zero, the resultant volumes are\nessentially "
               "meaningless. The intention of such usage is if you really\nonly want the area of the "
               "water surface. ",
               "Volumes unreliable", MB_OK | MB_ICONWARNING);
}

void Finished(std::vector<DamLevel>& levels, double bottom) {
    terrainDamReport(levels);
    const DamSettings& s = terrainDamSettings();
    if (s.reservoirOutput != 0)
        terrainDamWriteReservoir(levels, bottom, s.waterLevel, s.reservoirFile);
}

}  // namespace

void terrainDamCompute(const SURVCOORD& start) {
    terrainState().cad->gsEndFunc();
    if (ContourRunning::Now())
        return;
    const ContourRunning running;
    Title();
    const DamHooks hooks{MarkLowest, terrainDamDrawOutline, ShowIsland, WarnZeroIncrement, Finished};
    terrainDamLevels(start, hooks);
}
