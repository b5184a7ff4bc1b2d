// TERRAINLINESFROMCAD: the settings asked, the straight CAD lines of every
// layer or of one read from the window and made terrain lines, each new
// point and the counts listed in the report.

#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "cad_lines_to_dtm.h"
#include "cad_lines_to_dtm_dlg.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "output/output_wnd.h"
#include "terrain/cad_to_dtm.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// Passed to the list handle as the kind of entity wanted, and compared again with the type of each
// one stepped to.
constexpr short kLine = 3;

void Report(const std::string& line) {
    if (COutputWnd* output = terrainState().output)
        output->Add(line.c_str());
}

void terrainLinesFromCadListPoint(const SURVCOORD& rec, int count) {
    const bool northEast = terrainState().cad->gsIsNorthEast() != 0;
    const PointFamily& f = terrainFamilies().point;
    char line[128];
    // A count of 1 marks the first point, so the headings are written once, and a run that adds no
    // points has none.
    if (count == 1) {
        std::snprintf(line, sizeof line, "  Name               %c Coord      %c Coord    Height",
                      northEast ? f.verticalAxis : f.horizontalAxis,
                      northEast ? f.horizontalAxis : f.verticalAxis);
        Report(line);
        Report("  ---------------- ---------- ------------ ---------");
    }
    std::snprintf(line, sizeof line, "  %-16s %10.3lf %12.3lf %9.3lf", rec.name, northEast ? rec.x : rec.y,
                  northEast ? rec.y : rec.x, rec.z);
    Report(line);
}

void terrainLinesFromCadRun() {
    if (terrainLinesFromCadDialog() != 1)
        return;
    CCadWindow& cad = *terrainState().cad;
    const CadLinesSettings& s = terrainCadLinesSettings();
    std::string layer = "*All*";
    bool shown = false;
    // The layer index can be -1 when the dialog could not resolve one, and the lookup then fails.
    // This is checked before the report is set up and before a list handle is taken, so the return
    // has nothing to undo.
    if (s.layerMode == 1 && !cadLinesLayer(cad, s.layer, layer, shown)) {
        ErrorMessage("Not a valid CAD layer name.\nAborting function.", terrainMainWindow());
        return;
    }
    if (COutputWnd* output = terrainState().output)
        output->Setup(1);
    Report("");
    Report("  CAD lines to DTM");
    Report("  ================");
    Report("");
    Report("  Source CAD layer    = " + layer);
    Report("  Destination surface = " + std::string(dbfSurfaceName(s.destination)));
    CadLinesRun run(s, terrainLinesFromCadListPoint);
    // The value -1 stands for every layer; in mode 1 the saved index limits the list to one layer.
    const long handle =
        cad.gsGetListHandle(kLine, s.layerMode == 1 ? static_cast<short>(s.layer) : -1, 0, 0, 0, 0, 0, 0, 0);
    dbfDispStatus(nullptr, 4);
    // Each step makes the next entity current, and gsGetLine then reads its ends. A type of zero
    // or less ends the loop.
    for (int type = cad.gsGetNextPrim(handle); type > 0; type = cad.gsGetNextPrim(handle)) {
        if (type != kLine)
            continue;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cad.gsGetLine(x1, y1, x2, y2);
        terrainCadLineToDtm(run, x1, y1, x2, y2);
    }
    // The handle belongs to this function and is released after the last step; a new early return
    // inside the loop would have to release it as well.
    cad.gsFreeListHandle(handle);
    Report("  " + std::to_string(run.unique) + " unique points added.");
    Report("  " + std::to_string(run.processed) + " total lines processed.");
    Report("  " + std::to_string(run.ignored) + " lines ignored.");
    dbfDispStatus(nullptr, 5);
}

}  // namespace

void terrainMappingLinesFromCad() {
    // The point family gives the report its axis letters.
    if (!terrainCommandOpening(true, terrainInitPointCommand, &terrainFamilies().point.escape))
        return;
    terrainLinesFromCadRun();
}
