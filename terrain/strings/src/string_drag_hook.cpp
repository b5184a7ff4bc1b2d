/*
 * Runs the interactive drag of a string family in the CAD window, from the pick to the final
 * redraw. stringsDragBegin clears the shared state, loads the outline and installs
 * stringsDragHook, which passes input to stringsHookInput together with this command's draw, move
 * and apply callbacks. The band is drawn from the shared plan points plus one offset pair, and the
 * click hands its offset to stringsMoveFamily. One static StringDrag carries the state between
 * these calls.
 */
#include "string_drag_hook.h"

#include "cad/window/cad_window.h"
#include "database/points/site_display.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "platform/ui/message_box.h"
#include "string_drag.h"
#include "strings_edit_state.h"
#include "strings_hook.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPickPrompt = "Indicate near vertex of master string to drag (Escape to cancel)";
constexpr const char* kPlacePrompt = "Indicate placement for the string.";
constexpr int kInvertMode = 10;
constexpr int kNormalMode = 13;

struct StringDrag {
    int count = 0;
    int pen = 0;
    double dy = 0, dx = 0;  // north, east
    // Set by the click; moves, further clicks and repaints are then ignored until the hook's next
    // start code clears it.
    bool applied = false;
    StringsHookState hook;
};

StringDrag& Drag() {
    static StringDrag drag;
    return drag;
}

void DrawBand(CCadWindow& cad) {
    const StringDrag& drag = Drag();
    const CArray<PNT_2D_record>& points = terrainPlanPoints();
    // The loop stops at the smaller of the array's size and the loaded count, and a single point
    // draws nothing. The window takes east first, hence y before x, with dx added to y.
    for (INT_PTR i = 1; i < points.GetSize() && i < drag.count; ++i)
        cad.gsDisplayLine(points[i - 1].y + drag.dx, points[i - 1].x + drag.dy, points[i].y + drag.dx,
                          points[i].x + drag.dy, drag.pen, 1, 0.0f, nullptr);
}

void MoveBand(double x, double y) {
    const PNT_2D_record& reference = stringsEditState().dragReference;
    // The cursor's y is north and its x east: with a reference of x 100, y 50 and the cursor at x
    // 53, y 104, dy is 4 and dx is 3.
    Drag().dy = y - reference.x;
    Drag().dx = x - reference.y;
}

// A repaint wipes the band; it is drawn again where it stood.
void RedrawBand(_bsRECT*) {
    const StringDrag& drag = Drag();
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr || !drag.hook.bandDrawn || drag.hook.suspended || drag.applied)
        return;
    // The mode is set back after the band, so that whatever is drawn next is not inverted.
    cad->gsSetDrawMode(kInvertMode);
    DrawBand(*cad);
    cad->gsSetDrawMode(kNormalMode);
}

void Apply(CCadWindow&, double x, double y) {
    StringDrag& drag = Drag();
    if (drag.applied)
        return;
    // Set before the move, because the move ends the window function and refreshes the view, and
    // the hook or a repaint could come in meanwhile.
    drag.applied = true;
    const PNT_2D_record& reference = stringsEditState().dragReference;
    stringsMoveFamily(y - reference.x, x - reference.y);
}

const StringsHookCommand kCommand{kPlacePrompt, DrawBand, MoveBand, Apply};

}  // namespace

void stringsDragBegin() {
    // Leftovers go before the pick: the pick writes the path into the edit state, and clearing
    // later would lose it before the load reads it.
    terrainPlanPoints().RemoveAll();
    stringsClearEditState();
    stringsResetEditState();
    Drag() = StringDrag{};
    StringDrag& drag = Drag();
    StringEditState& s = stringsEditState();
    CCadWindow* cad = terrainState().cad;
    char picked[kStringNameSize] = "";
    int index = 0;
    double distance = 0;
    if (cad == nullptr || dbfGetClosestString(kPickPrompt, true, false, picked, s.path, index, distance) == 0)
        return;
    if (!stringsLoadDragOutline(picked, index, drag.count, drag.pen))
        return;
    cad->FunctionHook(stringsDragHook);
}

void stringsDragHook(CCadWindow* cad, short code, double x, double y) {
    StringDrag& drag = Drag();
    if ((code == kCodeMove || code == kCodePoint) && drag.applied)
        return;
    stringsHookInput(kCommand, drag.hook, cad, code, x, y);
    if (code == kCodeStart) {
        drag.applied = false;
        dbfSetRedrawHook(RedrawBand);
    }
}

void stringsMoveFamily(double dy, double dx) {
    // The window function ends before the file is touched, so the drag is over even when the file
    // does not open.
    if (CCadWindow* cad = terrainState().cad)
        cad->gsEndFunc();
    const FamilyMove moved = stringsMoveFamilyBy(dy, dx);
    if (moved == FamilyMove::Unopened) {
        MessageBox(terrainMainWindow(), "No strings file is open.", "File Read Error", MB_OK | MB_ICONWARNING);
        return;
    }
    if (moved == FamilyMove::Moved)
        if (CCadWindow* cad = terrainState().cad) {
            cad->gsSetViewDirty(true);
            cad->gsRefresh();
        }
}
