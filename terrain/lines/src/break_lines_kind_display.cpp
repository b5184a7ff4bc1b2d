/*
 * Opens the line commands and draws lines inverted in the CAD window. The opening reads the line
 * types that terrainInvertLine later draws with, so it has to come first for the job's own types
 * to be used.
 */
#include "break_lines_kind_display.h"

#include "break_lines_kind.h"
#include "cad/window/cad_window.h"
#include "database/points/site_display.h"
#include "database/points/site_primitives.h"
#include "database/points/survey_coord.h"
#include "terrain_state.h"

CCadWindow* terrainOpenLineCommand() {
    CCadWindow* cad = terrainState().cad;
    if (!terrainCommandOpening(true) || cad == nullptr)
        return nullptr;
    // Lines drawn or picked where they cannot be seen would be lost on the user.
    if (dbfIsShowLine() == 0) {
        dbfToggleLines();
        dbfRefresh();
    }
    terrainReadBreakLineTypes();
    return cad;
}

void terrainInvertLine(CCadWindow& cad, const SURVCOORD& p, const SURVCOORD& q, int feature) {
    // Inverting the same pixels twice restores them, so pen and line type must match those the
    // line was shown with.
    cad.gsSetDrawMode(kDrawInvert);
    // Points hold up in x and across in y, hence y goes first.
    cad.gsDisplayLine(p.y, p.x, q.y, q.x, dbfTerrainPen(p.surface),
                      static_cast<short>(terrainBreakLineType(feature)), 0.0f, nullptr);
    // Later drawing would come out inverted if the mode were left on.
    cad.gsSetDrawMode(kDrawNormal);
}
