// The perimeter bar (add operations one at a time, the perimeter flashing in
// three line styles, Accept or Cancel) and the symbol bar.
#include "cad/base/drag_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/perimeter_tolerance.h"
#include "cad/draw/basic_elements.h"
#include "cad/draw/perimeter_entry.h"
#include "cad/draw/symbol_files.h"
#include "cad/draw/symbol_placement.h"
#include "cad/engine/object_content.h"
#include "cad/input/cursor.h"
#include "cad/input/input_verbs.h"
#include "cad/input/point_input.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/store/line_type_table.h"
#include "cad/store/pattern_header.h"
#include "cad/style/symbol_menus.h"
#include "cad/window/button_colour.h"
#include "cad/window/cad_window.h"
#include "cad/window/prompt_area_bars.h"
#include "core/messages.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "prompt_area.h"

namespace {

constexpr int kFlashMs = 200;
constexpr UINT_PTR kFlashTimer = 1;
// Perimeter bar's disabledState starts with this value, and BeginStep hands the add buttons that
// field's address, not this constant.
constexpr int kDisabledState = 4;
// The state the hatch commands give a perimeter under construction.
constexpr std::uint8_t kPerimeterObjectState = 11;

// One instance, reached through Perimeter(), is shared by the timer, the callback and
// cadRunPerimeterBar. The raw pointers refer to controls handed over to the prompt area, while
// timerWindow is owned here.
struct tPerimeterBar {
    gControlSet* set = nullptr;
    gButtonControl* accept = nullptr;
    std::vector<gOwnerButtonControl*> adders;
    int result = 0;
    int tracingMode = 0;
    int barShown = 0;
    // Nonzero while an add operation runs. BeginStep refuses a second one then, and Enter is left
    // to the operation.
    int busy = 0;
    // Nonzero while the Accept button reads "Done". A click on it then ends the running operation
    // instead of the whole bar.
    int doneMode = 0;
    // Kept as a field because SetState takes a pointer. The address has to stay valid for as long
    // as the buttons are disabled.
    int disabledState = kDisabledState;
    // Index 0 to 2 into both the pen table and lineTypes, giving the look of the next flash.
    int phase = 0;
    int lineTypes[3] = {};
    bool lineTypesKnown = false;
    std::unique_ptr<CWnd> timerWindow;
};

tPerimeterBar& Perimeter() {
    static tPerimeterBar bar;
    return bar;
}

struct tSymbolBar {
    gControlSet* set = nullptr;
    gComboControl* combo = nullptr;
    gDoubleControl* scaleX = nullptr;
    gDoubleControl* scaleY = nullptr;
    gDoubleControl* rotation = nullptr;
};

tSymbolBar& Symbols() {
    static tSymbolBar bar;
    return bar;
}

// Draws the perimeter under construction once in the next of three pen and line type pairs. The
// object's hatch and the draw mode are put back before returning, so apart from the phase a tick
// leaves no change behind.
void Flash() {
    CCadWindow* window = cadBarWindow();
    if (window == nullptr)
        return;
    tPerimeterBar& p = Perimeter();
    // The names are looked up on the first flash and kept until cadFreePerimeterAndSymbolBars
    // resets the state. A name that isn't found falls back to line type 1.
    if (!p.lineTypesKnown) {
        const char* const names[3] = {"Hidden", "Center2", "Phantom2"};
        for (int i = 0; i < 3; ++i) {
            const int found = cadLineTypes().Find(names[i]);
            p.lineTypes[i] = found != 0 ? found : 1;
        }
        p.lineTypesKnown = true;
    }
    std::uint8_t* object = window->Engine().GetVirtualDrawing().CurrentObject();
    tPatternHeader header(object);
    // The hatch is set to 0 only for the drawing below, so that the outline flashes without its
    // filling. The saved value must go back, since this is the real current object and not a copy.
    const std::int32_t hatch = header.GetHatch();
    header.SetHatch(0);
    static constexpr std::int16_t kPens[3] = {3, 8, 11};
    // Phase 0 pairs pen 3 with "Hidden", phase 1 pen 8 with "Center2", and phase 2 pen 11 with
    // "Phantom2".
    cadSetOverridePen(kPens[p.phase], static_cast<std::int16_t>(p.lineTypes[p.phase]), 0);
    // Steps 0, 1, 2 and back to 0, so at 200 ms a tick the whole cycle takes 600 ms. The override
    // above has already used the old phase.
    p.phase = (p.phase + 1) % 3;
    window->Renderer().DrawObject(object);
    // Ends the override pen. Without it later drawing would keep the flash's pen and line type.
    cadSetNormalMode();
    header.SetHatch(hatch);
}

// Exists to receive the timer messages. The timer id is ignored because the bar sets only one
// timer on this window.
class tFlashWindow : public CWnd {
public:
    void OnTimer(UINT_PTR) override { Flash(); }
};

// Changes the button's caption and colour together, and does nothing while the button has no
// window.
void ShowAccept(const char* text, COLORREF colour) {
    tPerimeterBar& p = Perimeter();
    if (CWnd* button = p.accept->GetHwnd()) {
        button->SetWindowText(text);
        cadSetButtonColour(*button, colour);
    }
}

// Empties the current object. With keepHatch a nonzero hatch is carried over together with the
// perimeter state, so a hatch perimeter that is cleared can be drawn again with the same hatch.
void RestartCurrentObject(CCadWindow& window, bool keepHatch) {
    tVirtualDrawing& vd = window.Engine().GetVirtualDrawing();
    // Read before InitCurrentPattern, which starts the object afresh. Afterwards the old value
    // could no longer be relied on.
    const std::int32_t hatch = tPatternHeader(vd.CurrentObject()).GetHatch();
    vd.InitCurrentPattern("_");
    if (keepHatch && hatch != 0) {
        tPatternHeader header(vd.CurrentObject());
        header.SetHatch(hatch);
        header.SetObjectType(kPerimeterObjectState);
    }
}

// Prepares the window for one add operation. It beeps and returns false when another is still
// running; after a true result the caller must finish with EndStep, or the add buttons stay
// disabled and busy stays set.
bool BeginStep(CCadWindow& window) {
    tPerimeterBar& p = Perimeter();
    if (p.busy != 0) {
        MessageBeep(0);
        return false;
    }
    window.SetFocus();
    tCursor& cursor = window.Cursor();
    // Done while the old drag mode is still set, because SetMode(kDragNone) further down drops
    // that mode.
    cadDrag(window, cursor.X(), cursor.Y(), 0);
    tPointInput& input = cadPointInput();
    // Clears what an earlier operation left in the point input, so that the new one starts with no
    // pick pending.
    input.waiting = 0;
    input.accepted = 0;
    input.depth = 0;
    cursor.Set16(CursorLayout::kPickMode, 0);
    cadResetRubberBand(window);
    cadDragState().SetMode(kDragNone, &window);
    cursor.Set32(CursorLayout::kHandleMode, 1);
    // Handle cursor 0 goes with a snap cursor of 1, and any other snap cursor gives 3.
    // UpdateCursorShape follows so that the new values show at once.
    cursor.Set32(CursorLayout::kHandleCursor, cursor.Get32(CursorLayout::kSnapCursor) == 1 ? 0 : 3);
    window.Input().UpdateCursorShape();
    cadBarInput() = tBarInput{};
    if (p.accept->GetHwnd() != nullptr) {
        p.doneMode = 1;
        ShowAccept("Done", RGB(255, 0, 0));
    }
    p.busy = 1;
    // Passing the state's address disables each button, and EndStep passes nullptr to release it.
    for (gOwnerButtonControl* adder : p.adders)
        adder->SetState(&p.disabledState);
    return true;
}

// Undoes BeginStep: the button reads "Accept" again in the normal face colour and the add buttons
// work. RunAdd calls it after whichever command ran, including after a trace that ended in Clear.
void EndStep(CCadWindow& window) {
    tPerimeterBar& p = Perimeter();
    p.busy = 0;
    if (p.accept->GetHwnd() != nullptr) {
        p.doneMode = 0;
        ShowAccept("Accept", GetSysColor(COLOR_BTNFACE));
    }
    window.Engine().Commands().Host().HideDoneButton();
    for (gOwnerButtonControl* adder : p.adders)
        adder->SetState(nullptr);
}

// Ends the input in progress and empties the perimeter but keeps its hatch, and the bar stays
// open. The add buttons are not released here; that happens in EndStep once the interrupted
// operation has returned to RunAdd.
void Clear(CCadWindow& window) {
    tPerimeterBar& p = Perimeter();
    p.busy = 0;
    window.Input().Done();
    if (p.accept->GetHwnd() != nullptr) {
        p.doneMode = 0;
        ShowAccept("Accept", GetSysColor(COLOR_BTNFACE));
    }
    window.Engine().Commands().Host().HideDoneButton();
    RestartCurrentObject(window, true);
    window.Refresh();
}

// The result is stored before EndModal because cadRunPerimeterBar reads it as soon as DoModal
// returns.
void EndRun(gControlNotify* n, int result) {
    tPerimeterBar& p = Perimeter();
    p.result = result;
    p.barShown = 0;
    n->Bar->EndModal();
}

// Runs the command of one add button between BeginStep and EndStep. The commands return only when
// they have finished, so busy covers the whole operation, during which the callback can be entered
// again for Done, Clear or Cancel.
void RunAdd(CCadWindow& window, int id) {
    tCadEngine& engine = window.Engine();
    if (!BeginStep(window))
        return;
    switch (id) {
        case 100:
            cadCirclePerimeter(engine);
            break;
        case 101:
            cadRectanglesCommand(engine, false);
            break;
        case 102:
            window.SetFocus();
            cadLineCommand(engine);
            break;
        case 106:
            window.SetFocus();
            cadObjectPerimeter(engine);
            break;
        case 107:
            window.SetFocus();
            cadIntersectionPerimeter(engine);
            break;
        case 105:
            window.SetFocus();
            // The tracer reads this global, so the "Dotted" check box is copied into it just
            // before each trace.
            cadAcceptDashedLinetypes = cadBarOptions().dottedTracking != 0;
            // A trace that returns 0 clears the whole perimeter, including parts added by earlier
            // steps.
            if (cadTracePerimeter(engine, static_cast<std::int16_t>(Perimeter().tracingMode)) == 0)
                Clear(window);
            break;
        default:
            break;
    }
    EndStep(window);
}

// Handles the set's show and hide notices first. Only WM_COMMAND goes on to the second switch,
// which works by control id.
int PerimeterCallback(gControlNotify* n) {
    CCadWindow* window = cadBarWindow();
    if (window == nullptr)
        return 0;
    tPerimeterBar& p = Perimeter();
    switch (n->Code) {
        case kSetShown:
            p.set->SetDescription("Control bar used for creating perimeters.");
            // The window is made at the first showing and reused afterwards. Hiding the bar stops
            // only the timer.
            if (!p.timerWindow) {
                p.timerWindow = std::make_unique<tFlashWindow>();
                p.timerWindow->Create(nullptr, "", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
            }
            p.timerWindow->SetTimer(kFlashTimer, kFlashMs);
            p.busy = 0;
            p.barShown = 1;
            p.result = 0;
            p.doneMode = 0;
            // The colouring needs a real button window, so it is attached at each showing and
            // removed again in kSetHidden.
            if (p.accept->GetHwnd() != nullptr)
                cadSubclassColourButton(*p.accept->GetHwnd(), GetSysColor(COLOR_BTNFACE));
            return 0;
        case kSetHidden:
            p.busy = 0;
            p.barShown = 0;
            if (p.timerWindow)
                p.timerWindow->KillTimer(kFlashTimer);
            if (p.accept->GetHwnd() != nullptr)
                cadClearButtonColour(*p.accept->GetHwnd());
            return 0;
        case WM_COMMAND:
            break;
        default:
            return 0;
    }
    switch (n->Id) {
        case 100:
        case 101:
        case 102:
        case 105:
        case 106:
        case 107:
            RunAdd(*window, n->Id);
            break;
        // One button with two meanings. In done mode it finishes the running operation and the bar
        // stays open; otherwise it falls through and accepts the perimeter as Enter does.
        case 103:
            p.busy = 0;
            if (p.doneMode != 0) {
                window->Input().Done();
                break;
            }
            [[fallthrough]];
        case 1:
            // Enter while an operation runs belongs to that operation.
            if (n->Id == 1 && p.busy != 0)
                break;
            p.busy = 0;
            // An empty perimeter is reported and ends the bar with 0, the same result as Cancel.
            // Otherwise the result is 1 and the finished perimeter stays in the current object for
            // the caller.
            if (cadObjectIsEmpty(window->Engine().GetVirtualDrawing().CurrentObject())) {
                // Over the host's main window, which the bar belongs to.
                CWnd* host = n->Bar != nullptr ? n->Bar->GetParentWnd() : nullptr;
                ErrorMessage("Empty perimeter", host != nullptr ? host->m_hWnd : nullptr);
                window->Engine().GetVirtualDrawing().InitCurrentPattern("_");
                EndRun(n, 0);
            } else {
                EndRun(n, 1);
            }
            break;
        // Cancel drops the object without keeping its hatch, unlike Clear.
        case 2:
            p.busy = 0;
            window->Engine().GetVirtualDrawing().InitCurrentPattern("_");
            EndRun(n, 0);
            break;
        case 108:
            Clear(*window);
            break;
        default:
            break;
    }
    return 0;
}

// The symbol placement starts again with the options as they are now.
void RestartPlacement(CCadWindow& window) {
    cadDragState().SetMode(kDragNone, &window);
    tCursor& cursor = window.Cursor();
    cadDrag(window, cursor.X(), cursor.Y(), 0);
    // The current object is emptied first, so that the symbol placed next doesn't join what the
    // previous placement left there.
    window.Engine().GetVirtualDrawing().InitCurrentPattern("_");
    cadPlaceSymbol(window.Engine());
    window.gsSetViewDirty(true);
    window.gsRefresh();
}

// The values returned by GetValue are not needed: the fields were built on the addresses of the
// placement's members, and reading them brings those up to date. A scale of 0 is replaced by 1,
// and showOne also writes that 1 into the field.
void ReadScales(bool showOne) {
    tSymbolBar& s = Symbols();
    tSymbolPlacement& placement = cadSymbolPlacement();
    s.scaleX->GetValue();
    s.scaleY->GetValue();
    s.rotation->GetValue();
    if (placement.xScale == 0) {
        placement.xScale = 1;
        if (showOne)
            s.scaleX->SetValue(1);
    }
    if (placement.yScale == 0) {
        placement.yScale = 1;
        if (showOne)
            s.scaleY->SetValue(1);
    }
}

// The list, field and mirror cases call this before they touch the placement, so that the band
// goes while the values it was drawn with still hold.
void EraseBand(CCadWindow& window) {
    tCursor& cursor = window.Cursor();
    cadDrag(window, cursor.X(), cursor.Y(), 0);
}

// Nearly every change of an option takes the same path: erase the band, change the placement, then
// start it again through RestartPlacement. The list and the number fields answer 1, everything
// else 0.
int SymbolCallback(gControlNotify* n) {
    CCadWindow* window = cadBarWindow();
    if (window == nullptr)
        return 0;
    tSymbolBar& s = Symbols();
    tSymbolPlacement& placement = cadSymbolPlacement();
    switch (n->Code) {
        case kSetShown:
            s.set->SetDescription("Control bar used for inserting Symbols.");
            // -1 stands for no symbol chosen yet, and the first entry is taken then.
            if (placement.current == -1)
                placement.current = 0;
            if (auto* combo = static_cast<CComboBox*>(s.combo->GetHwnd())) {
                combo->ResetContent();
                for (const tSymbolEntry& entry : cadSymbolTable().entries) {
                    // Stops at the first unnamed entry instead of skipping it, so list positions
                    // equal table indexes. With names at 0, 1 and 2 and none at 3, the list gets
                    // three rows, and row 2 is entry 2.
                    if (entry.name.empty())
                        break;
                    combo->AddString(entry.name.c_str());
                }
                combo->SetCurSel(placement.current);
            }
            return 0;
        case kBarActivate:
            // Only a low word of 0 restarts the placement; other activation notices are ignored.
            if (LOWORD(n->WParam) == 0) {
                ReadScales(true);
                RestartPlacement(*window);
            }
            return 0;
        case kBarSymbolDrag:
            window->BringWindowToTop();
            window->SetFocus();
            return 0;
        case WM_COMMAND:
            break;
        default:
            return 0;
    }
    const int code = n->NotifyCode();
    switch (n->Id) {
        case 2:
            window->Input().Escape();
            break;
        case 100:
            if (code == static_cast<int>(CBN_SELCHANGE)) {
                const int chosen = static_cast<CComboBox*>(s.combo->GetHwnd())->GetCurSel();
                // GetCurSel gives a negative number when nothing is selected, and the placement is
                // left alone then.
                if (chosen >= 0) {
                    EraseBand(*window);
                    placement.current = chosen;
                    // A symbol chosen from the list starts unmirrored.
                    placement.xMirror = placement.yMirror = 0;
                    RestartPlacement(*window);
                }
            }
            return 1;
        case 101:
        case 102:
        case 103:
            // A typed scale or angle takes effect when its field loses the focus, not at each
            // keystroke. The focus then goes to the drawing window so that the symbol can be
            // placed.
            if (code == static_cast<int>(EN_KILLFOCUS)) {
                EraseBand(*window);
                ReadScales(false);
                RestartPlacement(*window);
                window->SetFocus();
            }
            return 1;
        case 106:
            EraseBand(*window);
            placement.xMirror = placement.xMirror != 0 ? 0 : 1;
            RestartPlacement(*window);
            break;
        case 107:
            EraseBand(*window);
            placement.yMirror = placement.yMirror != 0 ? 0 : 1;
            RestartPlacement(*window);
            break;
        case 108: {
            // A negative answer means that no symbol was picked. The placement then goes on
            // unchanged, but the focus returns to the drawing window either way.
            const int picked = cadSelectSymbol(window->Engine());
            if (picked >= 0) {
                placement.current = picked;
                if (auto* combo = static_cast<CComboBox*>(s.combo->GetHwnd()))
                    combo->SetCurSel(picked);
                RestartPlacement(*window);
            }
            window->SetFocus();
            break;
        }
        default:
            break;
    }
    return 0;
}

}  // namespace

// Builds both bars in the prompt area and keeps pointers to the controls the callbacks need. The
// ids must match the cases in the callbacks. Both bars use ids such as 100 and 106 for different
// controls, which works because each set has its own callback.
void cadBuildPerimeterAndSymbolBars(tPromptArea& a) {
    tPerimeterBar& p = Perimeter();
    p.accept = a.Add(std::make_unique<gButtonControl>("Accept", 103, 38), "Accept the specified perimeter.");
    // Adds a button and also records it in adders, so that BeginStep and EndStep reach it. An add
    // button made without this would stay enabled during an operation.
    auto adder = [&](const char* bitmap, int id, const char* tip) {
        gOwnerButtonControl* button = a.Add(std::make_unique<gOwnerButtonControl>(bitmap, id, 14), tip);
        p.adders.push_back(button);
        return button;
    };
    gControl* cir = adder("Cir", 100, "Add a circle perimeter.");
    gControl* rect = adder("rect", 101, "Add a rectangle perimeter.");
    gControl* line = adder("line", 102, "Add line perimeter");
    gControl* object = adder("PatPerim", 106, "Add an object perimeter.");
    gControl* crossing = adder("PerimInt", 107, "Select elements by intersection to add to perimeter.");
    gControl* automatic =
        adder("autoperim", 105, "Add a perimeter by automatically tracking a series of elements.");
    // The check box and the tolerance field work directly on the variables whose addresses they
    // get, so PerimeterCallback has no case for them.
    a.setOf[tBarSet::Perimeter] = p.set = a.MakeSet(
        {a.Add(std::make_unique<gStaticControl>("Perim. : ", 0)), p.accept,
         a.Add(std::make_unique<gButtonControl>("Cancel", 2, 38),
               "Erase this perimeter and quit this operation."),
         a.smallSpace, cir, rect, line, object, crossing, automatic, a.smallSpace,
         a.Add(std::make_unique<gOwnerButtonControl>("delselec", 108, 14), "Clear current perimeter."),
         a.smallSpace,
         a.Add(std::make_unique<gCheckBox>(&cadBarOptions().dottedTracking, "Dotted "),
               "Set autoperimeter tracking to track dotted elements."),
         a.smallSpace, a.Add(std::make_unique<gStaticControl>("Tol. ", 0)),
         a.Add(std::make_unique<gWorldUnitsControl>(&cadPerimeterTolerance, 35, nullptr, 109),
               "Sets the tolerance used by autoperimeter tracking for jumping gaps.")},
        PerimeterCallback);

    tSymbolBar& s = Symbols();
    tSymbolPlacement& placement = cadSymbolPlacement();
    // Bound to placement.current, which is why the list must keep the order of the symbol table.
    s.combo = a.Add(std::make_unique<gComboControl>(nullptr, &placement.current, 60, 72, nullptr, 100),
                    "Choose a symbol to insert.");
    s.rotation = a.Add(std::make_unique<gDoubleControl>(&placement.rotation, 20, nullptr, 103),
                       "Rotation angle of inserted symbol.");
    s.scaleX = a.Add(std::make_unique<gDoubleControl>(&placement.xScale, 20, nullptr, 101),
                     "X Scale of inserted symbol.");
    s.scaleY = a.Add(std::make_unique<gDoubleControl>(&placement.yScale, 20, nullptr, 102),
                     "Y Scale of inserted symbol.");
    a.setOf[tBarSet::Symbol] = s.set = a.MakeSet(
        {s.combo, a.smallSpace,
         a.Add(std::make_unique<gButtonControl>("&View", 108, 30), "View Thumbnails of the symbols."),
         a.smallSpace,
         a.Add(std::make_unique<gCheckBox>(&placement.snip, "Snip "),
               "Check this to get automatic snipping around inserted symbols."),
         a.Add(std::make_unique<gCheckBox>(&placement.autoRotate, "AutoR"),
               "Check this to get automatic rotation of symbols onto nearby lines."),
         a.smallSpace, a.Add(std::make_unique<gStaticControl>("Rotate: ", 0)), s.rotation,
         a.Add(std::make_unique<gStaticControl>(" ScaleX&Y: ", 0)), s.scaleX, s.scaleY, a.smallSpace,
         a.Add(std::make_unique<gOwnerButtonControl>("HMirror", 106, 14), "Mirror Symbol Horizontally."),
         a.Add(std::make_unique<gOwnerButtonControl>("VMirror", 107, 14), "Mirror Symbol Vertically."),
         a.rightAlign, a.focusButton},
        SymbolCallback);
}

// Forgets the controls of both bars. Without this a second build would append six more buttons to
// the six old pointers in adders.
void cadFreePerimeterAndSymbolBars() {
    // The timer window goes with the state, and with it a flash left running.
    Perimeter() = tPerimeterBar{};
    Symbols() = tSymbolBar{};
}

// Runs the bar modally and returns 1 for an accepted perimeter, or 0 after Cancel or an empty one.
// cadBuildPerimeterAndSymbolBars must have run first, since it creates the set. The tracing mode
// is kept for the automatic perimeter button.
int cadRunPerimeterBar(int tracingMode) {
    tPerimeterBar& p = Perimeter();
    p.tracingMode = tracingMode;
    p.result = 0;
    cadControlBar().DoModal(p.set, 1);
    return p.result;
}
