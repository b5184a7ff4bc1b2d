/*
 * Zooms the view about the cursor by a factor stored in the view defaults. Magnifying passes the
 * factor and demagnifying its reciprocal to one shared routine, which pushes the zoom history,
 * resizes the window, moves the mouse pointer and refreshes. Changing the factor affects later
 * zooms and leaves the present view alone.
 */
#include "cad/view/magnify.h"

#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/input/zoom_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/zoom_defaults.h"

namespace {

// Doubles and int16s of the view defaults (record 25).
constexpr std::int32_t kMagnification = 44;
constexpr std::int32_t kScrollBarsShown = 66;
constexpr double kDefaultMagnification = 3.0;

double MagnificationOf(tCadEngine& engine) {
    return cadGet<double>(engine.GetDrawingState().GetViewDefaults(), kMagnification);
}

}  // namespace

// The window width is divided by the factor: a width of 300 becomes 100 at factor 3. A factor of 1
// keeps the width and simply recentres, which is how cadPanToPoint uses it.
void cadZoomAtPoint(tCadEngine& engine, double factor) {
    tCadView* view = cadViewOf(engine);
    const int source = cadLibrary().pointSource;
    // Sources 1 and 2 take the cursor without asking. After a question the centre is likewise read
    // from the cursor, not from x and y.
    if (source != 1 && source != 2) {
        double x = 0, y = 0;
        if (cadAskDrawingPoint(engine, "Enter screen point", x, y) != 0)
            return;
    }
    tViewPort& port = engine.GetViewPort();
    // Read before anything changes, since both width settings below must start from the old
    // window. A cancelled question has already returned, so it adds nothing to the zoom history.
    const double width = port.ViewWindow().Width() / factor;
    cadPushZoomHistory(engine);
    double cx = engine.GetCursorX(), cy = engine.GetCursorY();
    if (view != nullptr) {
        cx = view->Cursor().X();
        cy = view->Cursor().Y();
    }
    {
        // The scroll bars may change the window's size: the width is set again after them.
        bool canRedraw = true;
        if (view != nullptr) {
            canRedraw = view->Renderer().CanRedraw;
            // Holds back painting while the window passes through intermediate sizes. The earlier
            // value is restored afterwards, not plain true, so a caller that had drawing off keeps
            // it off.
            view->Renderer().CanRedraw = false;
        }
        port.SetWindowWidth(width, cx, cy);
        port.UpdateScrollBars(
            cadGet<std::int16_t>(engine.GetDrawingState().GetViewDefaults(), kScrollBarsShown) != 0);
        port.SetWindowWidth(width, cx, cy);
        if (view != nullptr)
            view->Renderer().CanRedraw = canRedraw;
    }
    if (view != nullptr)
        view->Input().MoveMousePointer(cx, cy);
    cadRefreshView(engine);
}

std::int32_t cadMagnifyCommand(tCadEngine& engine) {
    cadZoomAtPoint(engine, MagnificationOf(engine));
    return 0;
}

std::int32_t cadDemagnifyCommand(tCadEngine& engine) {
    cadZoomAtPoint(engine, 1 / MagnificationOf(engine));
    return 0;
}

std::int32_t cadChangeMagnificationCommand(tCadEngine& engine) {
    double factor = MagnificationOf(engine);
    engine.Commands().Prompts().AskDouble("Enter new magnification factor", factor);
    // Written as a negated range test so that NaN is refused too. A refused factor is replaced by
    // 3, not by the previous one, and zero can't reach the reciprocal in cadDemagnifyCommand from
    // here.
    if (!(factor >= 0.01 && factor <= 100)) {
        cadErrorBox("Magfactor must lie in range .01 - 100");
        factor = kDefaultMagnification;
    }
    cadPut(engine.GetDrawingState().GetViewDefaults(), kMagnification, factor);
    return 0;
}

namespace {

const tVerbRegistration kMagnifyVerbs{
    {"MAGNIFY", cadMagnifyCommand}, {"DEMAG", cadDemagnifyCommand}, {"CHMAG", cadChangeMagnificationCommand}};

}  // namespace
