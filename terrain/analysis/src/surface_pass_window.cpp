// The surface pass in the CAD window: drawn in the normal mode, a polygon
// that does not close asked about in a message box.

#include "cad/window/cad_window.h"
#include "platform/ui/message_box.h"
#include "surface_pass.h"
#include "terrain_state.h"

namespace {

constexpr int kNormalDrawMode = 13;

void NormalDrawing() {
    if (CCadWindow* cad = terrainState().cad)
        cad->gsSetDrawMode(kNormalDrawMode);
}

bool GoOnPastOpenPolygon() {
    return MessageBox(terrainMainWindow(), "Error in triangulating polygon\nContinue", "Error",
                      MB_YESNO | MB_ICONQUESTION) != IDNO;
}

}  // namespace

const SurfacePassWindow& terrainSurfacePassCadWindow() {
    static const SurfacePassWindow window{NormalDrawing, GoOnPastOpenPolygon};
    return window;
}

int terrainSurfacePass(unsigned short surface, const SurfacePassStyle& style, const SurfacePassWork& work) {
    return terrainSurfacePass(surface, style, work, terrainSurfacePassCadWindow());
}
