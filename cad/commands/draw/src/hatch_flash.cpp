// The flashing of hatch perimeters while the user picks a hatch: every
// 200 ms the hatched objects of the view are drawn with their perimeters only,
// in the next of three dashed looks.

#include <memory>

#include "cad/draw/hatch_commands.h"
#include "cad/edit/edit_primitives.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/object_content.h"
#include "cad/input/cad_view.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/line_type_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "platform/ui/wnd.h"

namespace {

// Draws hatch perimeters in changing dashed looks from a timer on a hidden window. cadFlashHatches
// starts and stops the timer; while it runs, each tick calls cadFlashStep, which sets an override
// pen and line type and walks the objects in the view through DrawPerimeterStep. The state in
// Flash() is shared by the timer and the callers, and the hatch table's spare[2] tells the ticks
// whether hatched polylines are drawn too. A start needs a matching stop, which also redraws the
// perimeters in the normal look.
constexpr UINT_PTR kFlashTimerId = 1;
constexpr UINT kFlashPeriodMs = 200;
constexpr std::int16_t kFlashPens[3] = {1, 3, 5};
constexpr const char* kFlashLineTypes[3] = {"Hidden", "Center2", "Phantom2"};
// The marker at each flashing hatch: a cross this share of the view wide.
constexpr double kMarkerShare = 0.01;

// The engine pointer is borrowed and set only while flashing is on. A line type that is not found
// by name keeps the value 1.
struct tFlashState {
    tDrawingDocument* engine = nullptr;
    bool on = false;
    int phase = 0;
    bool lineTypesFound = false;
    std::int16_t lineTypes[3] = {1, 1, 1};
};

tFlashState& Flash() {
    static tFlashState state;
    return state;
}

// The system's timers belong to windows: a hidden one carries the flashing.
class tFlashTimerWindow : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TIMER && wParam == kFlashTimerId) {
            // A WM_TIMER message already queued can still arrive after KillTimer, so the state is
            // tested again here.
            if (Flash().on && Flash().engine != nullptr)
                cadFlashStep(*Flash().engine);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

std::unique_ptr<tFlashTimerWindow>& TimerWindow() {
    static std::unique_ptr<tFlashTimerWindow> window;
    return window;
}

bool PolylineFlag() {
    const tHatchTable* table = cadHatchTable();
    return table != nullptr && table->spare[2] != 0;
}

// The walk must stay the first member: DrawPerimeterStep receives a pointer to it and casts that
// back to the whole struct.
struct tPerimeterWalk {
    tPatternWalk walk;
    bool polylines = false;
    tRenderer* renderer = nullptr;
    double marker = 0;
};

void DrawPerimeterStep(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tPerimeterWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    if (cadObjectIsEmpty(object) || !cadLayerEditable(engine, object))
        return;
    if (h.GetHatch() != 0) {
        const double x = h.Get(PatternLayout::kHookX), y = h.Get(PatternLayout::kHookY);
        if (w.renderer != nullptr) {
            w.renderer->DisplayLine(x - w.marker, y - w.marker, x + w.marker, y + w.marker, 1, 0, 0);
            w.renderer->DisplayLine(x - w.marker, y + w.marker, x + w.marker, y - w.marker, 1, 0, 0);
        }
        const std::int32_t style = h.GetHatch();
        // With the style at zero DrawObject draws the elements without the hatch. The style has to
        // be put back right after, or the object would lose its hatch for good.
        h.SetHatch(0);
        engine.DrawObject(object);
        h.SetHatch(style);
    }
    if (!w.polylines)
        return;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (cadRecordType(e) == kRecPolyline && cadGet<std::int32_t>(e, PolylineLayout::kHatch) != 0)
            engine.DrawElement(e);
        return true;
    });
}

}  // namespace

bool cadFlashingHatches() {
    return Flash().on;
}

void cadDrawHatchPerimeters(tDrawingDocument& engine, bool polylines) {
    tPerimeterWalk w;
    w.polylines = polylines;
    tCadView* view = cadViewOf(engine);
    w.renderer = view != nullptr && view->Renderer().GetDC() != nullptr ? &view->Renderer() : nullptr;
    const CadRect& r = *engine.GetViewPort().GetViewRect();
    // This is the half width of the cross: in a view 500 wide it is 5, and the arms run from x - 5
    // to x + 5.
    w.marker = kMarkerShare * r.Width();
    w.walk.useRectangle = 1;
    w.walk.rectangle[0] = r.left;
    w.walk.rectangle[1] = r.bottom;
    w.walk.rectangle[2] = r.right;
    w.walk.rectangle[3] = r.top;
    engine.ForEachPattern(DrawPerimeterStep, &w.walk);
}

void cadFlashStep(tDrawingDocument& engine) {
    if (cadViewOf(engine) == nullptr)
        return;
    tFlashState& s = Flash();
    if (!s.lineTypesFound) {
        // Set before the search, so that missing names are not looked up again at every tick.
        s.lineTypesFound = true;
        for (int i = 0; i < 3; ++i)
            if (const int found = cadLineTypes().Find(kFlashLineTypes[i]))
                s.lineTypes[i] = static_cast<std::int16_t>(found);
    }
    cadSetOverridePen(kFlashPens[s.phase], s.lineTypes[s.phase], 0);
    // The phase runs 0, 1, 2, 0 and indexes both the pens and the line types.
    s.phase = (s.phase + 1) % 3;
    cadDrawHatchPerimeters(engine, PolylineFlag());
    // Other drawing between two ticks must not inherit the override pen.
    cadSetNormalMode();
}

// May be called with on while already flashing, as the selection loop does after a pick: the
// window is reused and SetTimer with the same id replaces the running timer.
void cadFlashHatches(tDrawingDocument& engine, bool on, bool polylines) {
    tFlashState& s = Flash();
    if (tHatchTable* table = cadHatchTable())
        table->spare[2] = polylines ? 1 : 0;
    auto& window = TimerWindow();
    if (on) {
        s.engine = &engine;
        s.on = true;
        if (!window) {
            window = std::make_unique<tFlashTimerWindow>();
            // If the window can't be created the pointer is emptied, so no timer is set and the
            // next start tries again.
            if (!window->Create(nullptr, "", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0))
                window.reset();
        }
        if (window)
            window->SetTimer(kFlashTimerId, kFlashPeriodMs);
        return;
    }
    if (window)
        window->KillTimer(kFlashTimerId);
    // Remembered before the state is cleared, so a stop without a start does not draw perimeters.
    const bool was = s.on;
    s.on = false;
    s.engine = nullptr;
    cadSetNormalMode();
    if (was)
        cadDrawHatchPerimeters(engine, polylines);
}
