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

// The turn or scaling about the anchor: to × core × back (the rightmost acts first).
void AboutAnchor(const tDragState& drag, const double core[9], double m[9]) {
    double to[9], back[9], step[9];
    cadTranslationMatrix(drag.anchorX, drag.anchorY, to);
    cadTranslationMatrix(-drag.anchorX, -drag.anchorY, back);
    cadMatrixMultiply3(back, core, step);
    cadMatrixMultiply3(step, to, m);
}

// The drawing-unit transformation of the drag's mode.
bool DragTransform(const tDragState& drag, double m[9]) {
    double core[9];
    switch (drag.GetMode()) {
        case kDragMoveSelection:
            cadTranslationMatrix(drag.offsetX, drag.offsetY, m);
            return true;
        case kDragRotate:
            cadRotationMatrix(drag.rotationCos, drag.rotationSin, core);
            AboutAnchor(drag, core, m);
            return true;
        case kDragScale:
            cadScaleMatrix(drag.scaleX, drag.scaleY, core);
            AboutAnchor(drag, core, m);
            return true;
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
