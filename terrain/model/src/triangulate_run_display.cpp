// The triangulation run on the CAD window: the whole view first, the lines and
// points drawn as they go in, the question where one could not, and at the
// end the model's lines shown and counted on the prompt line, the duplicates
// scanned for, or the view on the failure with its marker.

#include "cad/window/cad_window.h"
#include "database/points/site_display.h"
#include "platform/ui/message_box.h"
#include "terrain_state.h"
#include "triangulate_family.h"
#include "triangulate_run.h"

namespace {

void ShowEnd(CCadWindow& cad, const TriangulateEnd& end) {
    const unsigned short surface = terrainTriangulateFamily().settings.surface;
    if (end.scanDuplicates) {
        terrainTriangulateRemoveDuplicates();
        cad.gsRefresh();
    } else if (!end.failed) {
        // The model just made is shown: its lines are switched on when the
        // surface's or the site's were off.
        if (!end.made.empty() && (dbfIsShowLine() == 0 || dbfShowLine(surface) == 0)) {
            if (dbfIsShowLine() == 0)
                dbfToggleLines();
            dbfSetShowLine(surface, 1, 1);
        }
        if (dbfIsShowLine() || dbfIsShowContour())
            cad.gsRefresh();
        if (!end.made.empty())
            cad.gsSetPrompt(end.made.c_str());
    } else {
        dbfSetErrorRedrawHook(terrainTriangulateErrorMarker);
        cad.SetDataDirty(true);
        cad.gsZoomRect(end.box[0], end.box[1], end.box[2], end.box[3]);
    }
}

}  // namespace

void terrainTriangulateRun() {
    if (terrainState().cad == nullptr)
        return;
    CCadWindow& cad = *terrainState().cad;
    const int pen = terrainState().defaultPen;
    dbfSetErrorRedrawHook(nullptr);
    cad.gsZoomAll();
    const TriangulateHooks hooks{
        [&cad] { cad.gsRefresh(); },
        [&cad, pen](const TINPOINT& from, const TINPOINT& to) {
            cad.gsDisplayLine(from.x, from.y, to.x, to.y, pen, 1, 0.0f, nullptr);
        },
        [&cad, pen](const TINPOINT& site) { cad.gsDisplayPoint(site.x, site.y, pen, 0, -2.0f, nullptr); },
        [] {
            return MessageBox(terrainMainWindow(),
                              "Error inserting edge in triangulation\nProbably duplicate points or intersecting "
                              "feature lines\nDo you want to scan for duplicate points?",
                              "Triangulation failed", MB_YESNO | MB_ICONERROR) == IDYES;
        }};
    ShowEnd(cad, terrainTriangulateMesh(hooks));
}
