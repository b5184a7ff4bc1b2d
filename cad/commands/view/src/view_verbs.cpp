/*
 * Carries out the view commands: refreshing, panning, the grid, the display switches and quitting.
 * Most of the state is in the view defaults record, whose switches the drawing code consults, so
 * commands change the record and then flash a message, redraw or mark the view dirty as the case
 * needs. The panning commands work on the view port and the cursor together, and the cursor must
 * be placed to suit the new window. Several commands also work without a view and then just update
 * the stored settings.
 */
#include "cad/view/view_verbs.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/flash_message.h"
#include "cad/edit/rescale.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/cursor_lock.h"
#include "cad/input/point_input.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/draw_modes.h"
#include "cad/render/hatch_object.h"
#include "cad/render/renderer.h"
#include "cad/render/symbol_lines.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/record_types.h"
#include "cad/view/magnify.h"
#include "core/ini_list.h"

namespace {

using V = ViewSwitchLayout;
constexpr int kFlashMilliseconds = 750;
// The grid defaults (record type 28) GRID writes.
constexpr std::int32_t kGridSpacingX = 10, kGridSpacingY = 18, kGridColumns = 34, kGridShown = 38,
                       kGridPen = 40;
// Upper limit for the window width in the long pan, so that repeated widening can't grow without
// end.
constexpr double kWidestView = 2 * 9.9e100;

std::uint8_t* ViewDefaults(tCadEngine& engine) {
    return engine.GetDrawingState().GetViewDefaults();
}
std::int16_t Switch(tCadEngine& engine, std::int32_t offset) {
    return cadGet<std::int16_t>(ViewDefaults(engine), offset);
}
// Turns a switch; true when it is now on.
bool Toggle(tCadEngine& engine, std::int32_t offset) {
    // Any non-zero value counts as on, so a stored 5 turns to 0, and a stored 0 turns to 1.
    const std::int16_t on = Switch(engine, offset) != 0 ? 0 : 1;
    cadPut(ViewDefaults(engine), offset, on);
    return on != 0;
}
// The same test as in cadZoomAtPoint: with source 1 or 2 the cursor serves as the point and no
// question is asked.
bool PointGiven() {
    const int source = cadLibrary().pointSource;
    return source == 1 || source == 2;
}
void Redraw(tCadView& view) {
    view.SetViewDirty();
    view.Refresh();
}

// A switch with its two flash messages.
template <std::int32_t Offset, const char* On, const char* Off>
std::int32_t ToggleCommand(tCadEngine& engine) {
    // Toggle returns the new state, so the message tells what holds from now on.
    cadFlashMessage(Toggle(engine, Offset) ? On : Off, kFlashMilliseconds);
    return 0;
}

// Named arrays are needed here because a string literal can't be used as a template argument.
constexpr char kBoxesOn[] = "Draw only working pat", kBoxesOff[] = "Draw all pats";
constexpr char kFontsOn[] = "Load individual fonts for each text", kFontsOff[] = "All text with same font";
constexpr char kDotsOn[] = "Draw arc centers as dots", kDotsOff[] = "Dont draw arc centers";
constexpr char kSymbolsOn[] = "Draw symbol & fat lines fully",
               kSymbolsOff[] = "Draw symbol & fat lines as normal lines";

std::int32_t ToggleCoordinatesCommand(tCadEngine& engine) {
    Toggle(engine, V::kCoordinates);
    return 0;
}

std::int32_t TogglePolarCommand(tCadEngine& engine) {
    cadFlashMessage(
        Toggle(engine, V::kPolar) ? "Display polar coordinates" : "Display absolute x,y coordinates",
        kFlashMilliseconds);
    // Shows the coordinates again at once, so the read-out doesn't stay in the old form until the
    // cursor moves.
    if (tCadView* view = cadViewOf(engine))
        view->ShowCoordinates();
    return 0;
}

}  // namespace

// Does nothing while CanRedraw is off, as it is during the resizing in cadZoomAtPoint, or before
// the window exists.
void cadInvalidateView(tCadView& view) {
    if (!view.Renderer().CanRedraw || view.HostWindow().m_hWnd == nullptr)
        return;
    const tViewPort* port = view.GetVPort();
    const RECT device = port != nullptr ? port->GetDeviceRect() : RECT{};
    // Without a port the rectangle is empty and adds nothing to repaint; a null pointer would mean
    // the whole client area. UpdateWindow then paints at once instead of waiting for the message
    // queue.
    view.HostWindow().InvalidateRect(&device, TRUE);
    view.HostWindow().UpdateWindow();
}

void cadRepaintWindow(HWND window) {
    // FromHandle gives null for a null handle, which makes the call harmless without a window.
    if (CWnd* w = CWnd::FromHandle(window)) {
        w->Invalidate(TRUE);
        w->UpdateWindow();
    }
}

// Factor 1 leaves the width as it is, so the zoom turns into a move that also enters the zoom
// history.
void cadPanToPoint(tCadEngine& engine) {
    cadZoomAtPoint(engine, 1);
}

std::int32_t cadForceRefreshCommand(tCadEngine& engine) {
    if (tCadView* view = cadViewOf(engine))
        Redraw(*view);
    return 0;
}

std::int32_t cadRedrawCommand(tCadEngine& engine) {
    cadRefreshPaper(engine);
    return 0;
}

std::int32_t cadPanCommand(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return 0;
    double x = 0, y = 0;
    if (!PointGiven() && view->Input().GetPoint("Enter point to pan to", x, y) != 0)
        return 0;
    tViewPort& port = *view->GetVPort();
    double cx = 0, cy = 0;
    // The old centre must be read before CentreOn replaces it, as the cursor shift below depends
    // on it.
    port.GetViewCentre(cx, cy);
    const double px = view->Cursor().X(), py = view->Cursor().Y();
    port.CentreOn(px, py);
    // The cursor keeps its place in the window.
    view->SetCursorPosition(px + (px - cx), py + (py - cy));
    Redraw(*view);
    return 0;
}

// Widens the view so that a distant place can be picked, drags a box of the former view size over
// it, and then returns to the former width at the chosen point.
std::int32_t cadLongPanCommand(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return 0;
    tViewPort& port = *view->GetVPort();
    // Taken before the widening: the drag box, the way back and the final view all need the
    // original size.
    const double width = port.ViewWindow().Width(), height = port.ViewWindow().Height();
    const double cx = view->Cursor().X(), cy = view->Cursor().Y();
    int factor = 10;
    // The factor stays 10 when there is no settings list. A width of 200 then becomes 2000.
    if (INI_LIST* settings = GetAllPaths()->Settings())
        factor = settings->GetInt("SETTINGS", "ZoomOutFactor", 10);
    port.SetWindowWidth(std::min(width * factor, kWidestView), cx, cy);
    {
        // A quick redraw: small objects left out, quick text, no hatches.
        std::uint8_t* vd = ViewDefaults(engine);
        const double small = cadGet<double>(vd, V::kSmallObjects);
        const std::int16_t finishing = Switch(engine, V::kFinishing), hatches = Switch(engine, V::kHatches);
        // The drawing's own settings are overwritten for this one redraw, so nothing may return
        // between here and the three writes that restore them.
        cadPut(vd, V::kSmallObjects, 0.055);
        cadPut<std::int16_t>(vd, V::kFinishing, 5);
        cadPut<std::int16_t>(vd, V::kHatches, 0);
        Redraw(*view);
        cadPut(vd, V::kSmallObjects, small);
        cadPut(vd, V::kFinishing, finishing);
        cadPut(vd, V::kHatches, hatches);
    }
    tCursorLock lock;
    cadSaveCursorLock(engine, lock);
    // The box has the size of the former view, centred on the cursor: 200 by 100 at (0, 0) runs
    // from (-100, -50) to (100, 50).
    cadBeginBoxDrag(view, cx, cy, cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2);
    double x = 0, y = 0;
    int result = view->Input().GetPoint("Enter pan box (Space bar for expanded view)", x, y);
    // Any non-zero result restores the original width and asks a second time with the box still
    // being dragged. If that question also fails, the view stays at this width.
    if (result != 0) {
        port.SetWindowWidth(width, cx, cy);
        Redraw(*view);
        result = view->Input().GetPoint("Enter pan box", x, y);
    }
    // The drag is ended and the cursor lock restored on both outcomes, so this has to come before
    // the early return.
    cadEndDrag();
    cadRestoreCursorLock(engine, lock);
    if (result != 0)
        return 0;
    view->SetCursorPosition(x, y);
    port.SetWindowWidth(width, x, y);
    Redraw(*view);
    return 0;
}

std::int32_t cadGridCommand(tCadEngine& engine) {
    std::uint8_t* grid = engine.GetDrawingState().GetRecord(kRecGridDefaults);
    tCadView* view = cadViewOf(engine);
    if (grid == nullptr)
        return 0;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    double x = cadGet<double>(grid, kGridSpacingX), y = cadGet<double>(grid, kGridSpacingY);
    prompts.AskTwoDistances("Enter new grid x and y spacing (0 for no grid)", x, y);
    cadPut(grid, kGridSpacingX, x);
    // A spacing of 0 is stored by itself; the other grid fields keep their values for when the
    // grid is used again.
    if (x != 0) {
        // A y spacing of zero or less follows x, so 5 and 0 give a 5 by 5 grid.
        if (y <= 0)
            y = x;
        cadPut(grid, kGridSpacingY, y);
        std::int16_t columns = cadGet<std::int16_t>(grid, kGridColumns);
        prompts.AskShort("How fine to display grid (higher numbers take longer)", columns);
        cadPut(grid, kGridColumns, columns);
        // The prompt works on a long, while the record holds 32 bits, hence the separate variable
        // and the cast back.
        long pen = cadGet<std::int32_t>(grid, kGridPen);
        prompts.AskLong("Grid Pen", pen);
        cadPut(grid, kGridPen, static_cast<std::int32_t>(pen));
        std::int16_t shown = cadGet<std::int16_t>(grid, kGridShown);
        prompts.AskShort("Grin On?", shown);
        cadPut(grid, kGridShown, shown);
        if (view != nullptr)
            DrawGrid(view->Renderer());
    }
    if (view != nullptr)
        view->SetDataDirty(true);
    return 0;
}

std::int32_t cadChooseFinishingCommand(tCadEngine& engine) {
    // The position of a word is its stored value, so the order must agree with the switch below. A
    // stored value outside 0 to 5 is shown as "all".
    static const char* const kWords[] = {"none", "all", "text", "dims", "boxtext", "quicktext"};
    const int current = Switch(engine, V::kFinishing);
    std::string answer = current >= 0 && current <= 5 ? kWords[current] : kWords[1];
    engine.Commands().Prompts().PromptInput(
        "Which finishing to draw (all,text, dims, boxtext,quicktext or none)(a/t/d/b/q/n)", answer);
    // Only the first letter counts: "quicktext" gives 5. An empty or unknown answer keeps 1, all.
    std::int16_t value = 1;
    switch (std::toupper(static_cast<unsigned char>(answer.empty() ? ' ' : answer[0]))) {
        case 'B':
            value = 4;
            break;
        case 'D':
            value = 3;
            break;
        case 'N':
            value = 0;
            break;
        case 'Q':
            value = 5;
            break;
        case 'T':
            value = 2;
            break;
        default:
            break;
    }
    cadPut(ViewDefaults(engine), V::kFinishing, value);
    return 0;
}

std::int32_t cadChooseHatchDisplayCommand(tCadEngine& engine) {
    static const char* const kWords[] = {"None", "All", "Selected"};
    const int current = Switch(engine, V::kHatches);
    std::string answer = current >= 0 && current <= 2 ? kWords[current] : kWords[0];
    engine.Commands().Prompts().PromptInput(
        "Which hatch would you like to have on redraws : All, Selected or None (A/S/N)", answer);
    const char first =
        static_cast<char>(std::toupper(static_cast<unsigned char>(answer.empty() ? ' ' : answer[0])));
    // Here an empty or unknown answer means none, unlike the finishing question, where it means
    // all.
    const std::int16_t value = first == 'A' ? 1 : first == 'S' ? 2 : 0;
    // Stored before the plotting commands below are called, so they run with the new choice in
    // place.
    cadPut(ViewDefaults(engine), V::kHatches, value);
    if (value == 2)
        cadPlotWhatCommand(engine);
    else if (value == 1)
        cadPlotHatchesCommand(engine);
    return 0;
}

// Adds or removes the construction geometry directly on the screen, without a full refresh; the
// view is still marked dirty at the end.
std::int32_t cadToggleGeometryCommand(tCadEngine& engine) {
    const bool on = Toggle(engine, V::kGeometry);
    cadFlashMessage(on ? "Draw geometry" : "Dont draw geometry", kFlashMilliseconds);
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return 0;
    if (on) {
        view->Renderer().DrawConstructionGeometry();
    } else {
        // Drawn once more in the erase mode, which takes it off the screen.
        cadSetEraseMode();
        view->Renderer().DrawConstructionGeometry();
        // The mode must be normal again before anything else is drawn, or that would be erased as
        // well.
        cadSetNormalMode();
    }
    view->SetViewDirty();
    return 0;
}

std::int32_t cadQuitCommand(tCadEngine& engine) {
    // Pending input is cancelled first, so that no question is left waiting when the window
    // closes.
    if (tCadView* view = cadViewOf(engine))
        view->Input().CancelInput();
    // The application's own closing rules apply from there.
    if (CWnd* frame = cadLibrary().frame)
        frame->PostMessage(WM_CLOSE, 0, 0);
    return 0;
}

namespace {

const tVerbRegistration kViewVerbs{
    {"REFRESH", cadForceRefreshCommand},
    {"REDRAW", cadRedrawCommand},
    {"PAN", cadPanCommand},
    {"LONGPAN", cadLongPanCommand},
    {"GRID", cadGridCommand},
    {"TOGPBOX", ToggleCommand<V::kPatternBoxes, kBoxesOn, kBoxesOff>},
    {"TOGGEOM", cadToggleGeometryCommand},
    {"TOGFIN", cadChooseFinishingCommand},
    {"TOGCOORDS", ToggleCoordinatesCommand},
    {"TOGPOLAR", TogglePolarCommand},
    {"TOGFONT", ToggleCommand<V::kFonts, kFontsOn, kFontsOff>},
    {"TOGHATCH", cadChooseHatchDisplayCommand},
    {"TOGARCDOT", ToggleCommand<V::kArcDots, kDotsOn, kDotsOff>},
    {"TOGLSYM", ToggleCommand<V::kLineSymbols, kSymbolsOn, kSymbolsOff>},
    {"QUIT", cadQuitCommand},
};

}  // namespace
