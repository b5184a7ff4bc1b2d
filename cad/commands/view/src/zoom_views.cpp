// The ten stored zoom views of the ZOOM command: shown (V or a digit) and defined (D).
#include <algorithm>

#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"
#include "cad/input/zoom_view.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/render/zoom_view_draw.h"
#include "cad/store/zoom_defaults.h"
#include "cad/view/zoom_command.h"

namespace {

constexpr const char* kViewMenu = "Zoom Number:&0,&1,&2,&3,&4,&5,&6,&7,&8,&9";
constexpr const char* kDefineMenu = "Define Zoom Number:&0,&1,&2,&3,&4,&5,&6,&7,&8,&9";

// The view number of an answer to a number menu: a digit typed ahead, else
// the item number less one (-2 for a dismissed menu).
int ViewNumber(int answer) {
    return answer >= '0' && answer <= '9' ? answer - '0' : answer - 1;
}

void DrawView(tCadEngine& engine, int n) {
    if (tCadView* view = cadViewOf(engine))
        cadDrawZoomView(view->Renderer(), n);
}

}  // namespace

void cadZoomToView(tCadEngine& engine) {
    const int answer = engine.Commands().Prompts().AskMenuCharacter(kViewMenu);
    const int n = std::clamp(ViewNumber(answer), 0, kZoomSlots - 1);
    cadPushZoomHistory(engine);
    const tZoomEntry view = tZoomDefaults(engine).View(n);
    cadShowView(engine, view.width, view.x, view.y);
}

void cadDefineZoomViews(tCadEngine& engine) {
    cadSetNormalMode();
    for (int n = 0; n < kZoomSlots; ++n)
        DrawView(engine, n);
    tZoomDefaults zoom(engine);
    for (;;) {
        const int n = ViewNumber(engine.Commands().Prompts().AskMenuCharacter(kDefineMenu));
        if (n < 0 || n >= kZoomSlots)
            return;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (cadGetRectangle(engine, "Enter a corner of zoom window", x1, y1, x2, y2) != 0)
            continue;
        const double width = cadWidthToShow(x2 - x1, y2 - y1, engine.GetViewPort().GetAspect());
        cadSetEraseMode();
        DrawView(engine, n);
        cadSetNormalMode();
        zoom.SetView(n, {(x1 + x2) / 2, (y1 + y2) / 2, width});
        DrawView(engine, n);
    }
}
