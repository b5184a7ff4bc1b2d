// The window's public snip call and the verb EXPAND, whose layer question
// is the window's.
#include <cmath>

#include "cad/edit/box_snip.h"
#include "cad/edit/edit_primitives.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/layer_table.h"
#include "cad/window/cad_window.h"
#include "cad/window/layer_commands.h"

void CCadWindow::gsSnip(bool box, bool removeInside, bool addOutline, double x1, double y1, double x2,
                        double y2) {
    // The points are drawing units, as gsSelect takes them.
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, r = std::hypot(x2 - x1, y2 - y1);
    if (box) {
        cadOrderPair(x1, x2);
        cadOrderPair(y1, y2);
    } else {
        x1 = cx - r, y1 = cy - r, x2 = cx + r, y2 = cy + r;
    }
    for (std::int16_t mark = 0; mark <= 1; ++mark)
        cadSnipBoxOrCircle(*engine, mark, box ? 1 : 0, removeInside ? 1 : 0, addOutline ? 1 : 0, x1, y1, x2,
                           y2, cx, cy, r);
}

namespace {

// A layer name typed for the detail adds the layer; the current layer stays,
// so that the copies on it can still be moved.
int ChooseDetailLayer(tDrawingDocument& engine, const char* prompt) {
    const int current = engine.GetLayerTable().GetCurrentLayer();
    const int layer = cadChooseLayer(engine, prompt);
    cadSetCurrentLayer(engine, current);
    return layer;
}

std::int32_t Expand(tCadEngine& engine) {
    return cadExpand(engine, ChooseDetailLayer);
}

const tVerbRegistration kExpandVerb{{"EXPAND", Expand}};

}  // namespace
