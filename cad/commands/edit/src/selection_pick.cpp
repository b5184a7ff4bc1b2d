// Selecting by picking: one pick at a point, the picking loop, and marking
// everything the filter lets through.
#include <string>

#include "cad/base/macro_state.h"
#include "cad/edit/nearest_element.h"
#include "cad/edit/selection.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/cursor_lock.h"
#include "cad/store/cursor_layout.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "platform/ui/wnd.h"

namespace {

// The bytes of a picked element kept to see whether it survives the swap of
// drawings that clearing the old selection may cause.
constexpr std::size_t kKeptBytes = 60;

bool g_selecting = false;
// Set while the picking loop's point came from a macro or typed-ahead text.
bool g_pointFromMacro = false;

struct tGuard {
    bool& flag;
    explicit tGuard(bool& f) : flag(f) { flag = true; }
    ~tGuard() { flag = false; }
};

bool InputFromMacro() {
    return g_pointFromMacro || cadMacroState().InputPending();
}

bool ShiftHeld() {
    return GetKeyState(VK_SHIFT) < 0;
}

void SetViewDirty(tCadEngine& engine) {
    if (tCadView* view = cadViewOf(engine))
        view->SetViewDirty();
}

void MarkMatching(tCadEngine& engine, std::uint8_t* object) {
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (cadRecordType(e) != kRecDeleted && cadSelectionMatches(engine, e, object, nullptr, false))
            cadMarkElement(engine, e, object, 1);
        return true;
    });
}

// Marks, or with Shift unmarks, the picked element (a group as a whole).
void PickSingle(tCadEngine& engine, std::uint8_t* object, std::uint8_t* element) {
    tPatternHeader header(object);
    engine.SetDrawLayer(header.GetLayer());
    const bool group = header.Flags().IsGroup();
    if (tRecordFlags(element).GetSelection() == 1) {
        if (!ShiftHeld())
            return;
        if (group) {
            header.SetMark(0);
            cadForEachElement(object, [&](std::uint8_t* e) {
                if (cadRecordType(e) != kRecDeleted)
                    cadMarkElement(engine, e, object, 0);
                return true;
            });
        } else {
            cadMarkElement(engine, element, object, 0);
        }
        return;
    }
    if (!cadObjectSelectable(engine, object, true))
        return;
    if (group) {
        header.SetMark(1);
        cadMarkObjectElements(engine, object, 1);
    } else {
        cadMarkElement(engine, element, object, 1);
    }
}

// The pick itself; false when nothing was found or the pick was abandoned.
bool Pick(tCadEngine& engine, double x, double y, int mode, int filter) {
    tElementPicks picks;
    double distance = cadNearestElement(engine, x, y, filter, picks);
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (distance < kNothingFound && !picks.first.inCurrentObject && vd.IsProtectedPattern())
        distance = kNothingFound;
    const bool found =
        distance < kNothingFound && engine.GetViewPort().DrawingToPixels(distance) < kPickTolerancePixels;
    if (!found) {
        if (!InputFromMacro() && !ShiftHeld())
            cadDeselectAll(engine);
        return false;
    }
    std::uint8_t* object = nullptr;
    std::uint8_t* element = nullptr;
    if (!cadLoadPick(engine, picks.first, object, element))
        return false;
    const std::vector<std::uint8_t> kept(
        element, element + std::min<std::size_t>(kKeptBytes, cadRecordLength(element)));
    if (tRecordFlags(element).GetSelection() != 1 && !InputFromMacro() && !ShiftHeld()) {
        cadDeselectAll(engine);
        // Clearing walked every drawing: find the pick again and check it is still what was picked.
        if (!cadLoadPick(engine, picks.first, object, element) ||
            element + kept.size() > tPatternHeader(object).End())
            return false;
        std::vector<std::uint8_t> now(element, element + kept.size());
        // The mark was just cleared: compare without it.
        tRecordFlags(now.data())
            .SetSelection(tRecordFlags(const_cast<std::uint8_t*>(kept.data())).GetSelection());
        if (now != kept)
            return false;
    }
    if (mode == kPickWholeObject) {
        if (!cadPassesLayerFilter(engine, object) || !cadPassesHatchFilter(engine, object) ||
            !cadObjectSelectable(engine, object, true))
            return false;
        engine.SetDrawLayer(tPatternHeader(object).GetLayer());
        MarkMatching(engine, object);
    } else {
        PickSingle(engine, object, element);
    }
    SetViewDirty(engine);
    return true;
}

}  // namespace

int cadSelectAtPoint(tCadEngine& engine, double x, double y, int mode, int filter) {
    if (g_selecting)
        return 0;
    tGuard guard(g_selecting);
    const bool found = Pick(engine, x, y, mode, filter);
    cadUpdateHandles(engine, 1);
    return found ? 1 : 0;
}

int cadPickSelection(tCadEngine& engine, const char* prompt, int mode) {
    tCadView* view = cadViewOf(engine);
    tCursor* cursor = view != nullptr ? &view->Cursor() : nullptr;
    // Modes 0 and 1 name no element type: single entities of any kind.
    const int filter = mode == kPickWholeObject || mode < kFirstElementType ? 0 : mode;
    std::int16_t direct = 1;
    if (cursor != nullptr) {
        direct = cursor->Get16(CursorLayout::kPickMode);
        if (mode != kPickWholeObject)
            cursor->Set16(CursorLayout::kPickMode, 2);
    }
    tCursorLock lock;
    cadSaveCursorLock(engine, lock);
    std::string text = mode == kPickWholeObject ? "Select whole object"
                       : prompt != nullptr      ? prompt
                                                : "Select single entity";
    text += " (Shift for multiple selection)";
    int picks = 0;
    double x = 0, y = 0;
    for (;;) {
        const bool fromMacro = cadMacroState().InputPending();
        if (cadAskDrawingPoint(engine, text.c_str(), x, y) != 0)
            break;
        g_pointFromMacro = fromMacro;
        picks += cadSelectAtPoint(engine, x, y, mode, filter);
        g_pointFromMacro = false;
    }
    cadRestoreCursorLock(engine, lock);
    if (cursor != nullptr)
        cursor->Set16(CursorLayout::kPickMode, direct);
    return picks;
}

void cadMarkAll(tCadEngine& engine, int mark) {
    if (mark == 0)
        cadRecountSelection(engine);
    struct tMarkAllWalk {
        tPatternWalk walk;
        tCadEngine* engine;
        int mark;
    } m{{}, &engine, mark};
    m.walk.visibleLayersOnly = 1;
    m.walk.data = &m;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            auto& m = *static_cast<tMarkAllWalk*>(w->data);
            tCadEngine& engine = *m.engine;
            std::uint8_t* object = w->object;
            if (!cadPassesLayerFilter(engine, object) || !cadPassesHatchFilter(engine, object) ||
                !cadObjectSelectable(engine, object, false))
                return;
            engine.SetDrawLayer(tPatternHeader(object).GetLayer());
            cadForEachElement(object, [&](std::uint8_t* e) {
                if (cadRecordType(e) != kRecDeleted && cadSelectionMatches(engine, e, object, nullptr, false))
                    cadMarkElement(engine, e, object, m.mark);
                return true;
            });
        },
        &m.walk);
    cadUpdateHandles(engine, 1);
}
