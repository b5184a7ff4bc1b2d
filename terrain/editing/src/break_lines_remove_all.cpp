// The commands that remove every break or every feature line of the view.

#include "break_lines_kind.h"
#include "break_lines_walk.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/site_display.h"
#include "database/points/site_primitives.h"
#include "database/points/surfaces.h"
#include "database/points/survey_coord.h"
#include "platform/ui/message_box.h"
#include "terrain/break_lines.h"
#include "terrain_state.h"

namespace {

// Both commands share this body and differ only in the kind passed in. "No" is the default button,
// so a stray Enter removes nothing.
void removeAllLines(const BreakLineKind& kind) {
    if (!terrainCommandOpening(true))
        return;
    if (MessageBox(terrainMainWindow(), kind.removeAllQuestion, "Delete",
                   MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
        return;
    dbfDispStatus(kind.removeAllStatus, 4);
    RRect window;
    dbfGetViewRect(window);
    int escape = 0;
    terrainWalkPoints(window, [&](unsigned ref, const SURVCOORD& p) {
        // Points of inactive surfaces keep their lines, even when they lie in the view.
        if (dbfActiveSurface(p.surface)) {
            // A line of the other kind is refused and stays.
            for (const unsigned other : p.lines)
                if (other != 0)
                    dbfDelLine(ref, other, kind.feature, 0);
            // A shadow is a line held by the point at its other end, so the two references swap
            // places. This also removes lines whose holder lies outside the view.
            for (const unsigned other : p.shadows)
                if (other != 0)
                    dbfDelLine(other, ref, kind.feature, 0);
        }
        // Escape ends the walk early; lines removed up to then stay removed.
        return dbfCheckEscape(escape, 1) == 0;
    });
    dbfDispStatus(nullptr, 5);
    if (dbfIsShowLine() != 0 || dbfIsShowContour() != 0)
        dbfRefresh();
}

}  // namespace

void terrainRemoveAllBreakLine() {
    removeAllLines(kBreakLineKind);
}

void terrainRemoveAllFeatureLine() {
    removeAllLines(kFeatureLineKind);
}
