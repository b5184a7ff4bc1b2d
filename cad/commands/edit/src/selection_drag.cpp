// The selection drawn where a drag has moved, turned or scaled it: the
// elements the drag handles refer to (the first thousand selected); every
// second call draws the same elements again, which in invert mode erases them.
#include <algorithm>
#include <cstring>

#include "cad/base/drag_state.h"
#include "cad/base/view_port.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/handle_list.h"
#include "cad/render/draw_modes.h"
#include "platform/ui/win_app.h"

namespace {

// A pass draws at most this many elements, so a drag of a large selection stays smooth.
constexpr int kMaxDragElements = 1000;

// What the last call drew, and the view it drew in.
int g_drawn = 0;
double g_view[9] = {};

void Translation(double dx, double dy, double m[9]) {
    const double t[9] = {1, 0, dx, 0, 1, dy, 0, 0, 1};
    std::copy(t, t + 9, m);
}

// cadMatrixMultiply3(a, b) gives b × a, and points are columns: the
// rightmost factor acts first.
void AboutAnchor(const tDragState& drag, const double core[9], double m[9]) {
    double to[9], back[9], step[9];
    Translation(drag.anchorX, drag.anchorY, to);
    Translation(-drag.anchorX, -drag.anchorY, back);
    cadMatrixMultiply3(back, core, step);  // core × back
    cadMatrixMultiply3(step, to, m);       // to × core × back
}

// The drawing-unit transformation of the drag's mode.
bool DragTransform(const tDragState& drag, double m[9]) {
    switch (drag.GetMode()) {
        case kDragMoveSelection:
            Translation(drag.offsetX, drag.offsetY, m);
            return true;
        case kDragRotate: {
            const double r[9] = {
                drag.rotationCos, -drag.rotationSin, 0, drag.rotationSin, drag.rotationCos, 0, 0, 0, 1};
            AboutAnchor(drag, r, m);
            return true;
        }
        case kDragScale: {
            const double s[9] = {drag.scaleX, 0, 0, 0, drag.scaleY, 0, 0, 0, 1};
            AboutAnchor(drag, s, m);
            return true;
        }
        default:
            return false;
    }
}

bool MouseMovePending() {
    MSG msg;
    return PeekMessage(&msg, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE) != FALSE;
}

// Draws the elements of the handle list's references in order, up to the
// limit; a draw pass gives way as soon as the mouse has moved again.
int DrawReferencedElements(tCadEngine& engine, bool erasing, int limit) {
    tHandleList& list = engine.handles;
    int done = 0;
    for (int n = 0; n < list.ReferenceCount() && done < limit; ++n) {
        if (!erasing && done > 0 && MouseMovePending())
            break;
        std::uint8_t* element = list.Reference(n).GetElement(engine);
        if (element == nullptr)
            continue;
        engine.DrawElement(element, false);
        ++done;
    }
    return done;
}

}  // namespace

void cadDragSelection(tCadEngine& engine, const tDragState& drag) {
    double move[9];
    if (!DragTransform(drag, move))
        return;
    tViewPort& view = engine.GetViewPort();
    double* matrix = view.GetScaleRef();
    // The view changed since the last call: what was drawn is gone with it.
    if (g_drawn != 0 && !std::equal(matrix, matrix + 9, g_view))
        g_drawn = 0;
    double saved[9];
    std::copy(matrix, matrix + 9, saved);
    cadMatrixMultiply3(move, saved, matrix);  // the drag first, then the view
    view.SetRotated(drag.GetMode() == kDragRotate);
    const std::int32_t mode = gDrawMode;
    cadSetInvertMode();

    const bool erasing = g_drawn > 0;
    const int done = DrawReferencedElements(engine, erasing, erasing ? g_drawn : kMaxDragElements);
    g_drawn = erasing ? 0 : done;

    gDrawMode = mode;
    view.SetRotated(false);
    std::copy(saved, saved + 9, matrix);
    std::copy(matrix, matrix + 9, g_view);
}
