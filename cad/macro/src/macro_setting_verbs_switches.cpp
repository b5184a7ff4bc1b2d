// The macro setting verbs of the library's switches and folders and of the
// window's cursor and display: folders of the path settings, crossing
// selection, the rubber band, the big cursor and software dotted lines.

#include <cstdint>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/selection_switches.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cursor.h"
#include "cad/input/zoom_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_setting_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/record_types.h"
#include "cad/store/virtual_drawing.h"

namespace {

// Byte offset into the block that GetViewDefaults returns; an int16 read or written here takes
// bytes 78 and 79.
constexpr std::int32_t kBigCursor = 78;       // int16 of the display defaults
constexpr std::int32_t kSoftwareDotted = 82;  // int16 of the display defaults

// The member pointer picks the folder, so the three path verbs share one body. They return 0
// whatever was entered, whereas the switch verbs below return the previous value.
std::int32_t EditFolder(tCadEngine& engine, std::string AllPaths::*folder) {
    AllPaths* paths = GetAllPaths();
    engine.Commands().Prompts().PromptInput("", paths->*folder);
    return 0;
}

// The cross is erased before the switch changes and drawn again after, so
// the window never leaves a cross of the other size behind.
std::int32_t SetBigCursor(tCadEngine& engine, std::int16_t value) {
    std::uint8_t* view = engine.GetDrawingState().GetViewDefaults();
    // Read before the write below, because the macro gets the old setting as the verb's result.
    const std::int16_t previous = cadGet<std::int16_t>(view, kBigCursor);
    tCommandHost& host = engine.Commands().Host();
    host.ShowCursorCross(false);
    cadPut(view, kBigCursor, value);
    host.ShowCursorCross(true);
    return previous;
}

std::int32_t cadSetDrawingPath(tCadEngine& engine) {
    return EditFolder(engine, &AllPaths::drawingFolder);
}

std::int32_t cadSetSymbolPath(tCadEngine& engine) {
    return EditFolder(engine, &AllPaths::symbolFolder);
}

std::int32_t cadSetMacroPath(tCadEngine& engine) {
    return EditFolder(engine, &AllPaths::macroFolder);
}

std::int32_t cadSetCrossingSelection(tCadEngine& engine) {
    // The prompt works on a copy that starts at the current value. The global is written once the
    // prompt has returned, and the value from before it is the result.
    const std::int32_t previous = cadCrossingSelection;
    std::int32_t value = previous;
    engine.Commands().Prompts().AskInt("Enter new value for Crossing Selection", value);
    cadCrossingSelection = value;
    return previous;
}

std::int32_t cadRubberBandCommand(tCadEngine& engine) {
    tCursor cursor(engine.GetPrototype(kRecCursor));
    const std::int16_t previous = cursor.RubberShape();
    // The prompt starts from the current shape, so an answer that leaves it alone stores the same
    // shape again.
    std::int16_t shape = previous;
    engine.Commands().Prompts().AskShort("Rubber value.0=off,1=line,2=box,3=circle", shape);
    cursor.Set16(CursorLayout::kRubberShape, shape);
    return previous;
}

std::int32_t cadBigCursorCommand(tCadEngine& engine) {
    // The current setting is the starting answer. SetBigCursor reads the old value itself, so the
    // result is still the one from before the prompt.
    std::int16_t value = cadGet<std::int16_t>(engine.GetDrawingState().GetViewDefaults(), kBigCursor);
    engine.Commands().Prompts().AskShort("Use big cursor?", value);
    return SetBigCursor(engine, value);
}

std::int32_t cadToggleBigCursor(tCadEngine& engine) {
    const std::int16_t now = cadGet<std::int16_t>(engine.GetDrawingState().GetViewDefaults(), kBigCursor);
    // Zero alone counts as off: 0 becomes 1, while 1 or another nonzero value becomes 0.
    return SetBigCursor(engine, now == 0 ? 1 : 0);
}

std::int32_t cadUseSoftwareDottedLines(tCadEngine& engine) {
    std::uint8_t* view = engine.GetDrawingState().GetViewDefaults();
    const std::int16_t previous =
        cadAskSettingShort(engine, view, kSoftwareDotted, "Use software dotted lines?");
    // The call above returns the old value, so the setting is read again to see the new one. The
    // view is refreshed only on a real change: 0 answered with 0 costs no redraw.
    if (cadGet<std::int16_t>(view, kSoftwareDotted) != previous)
        cadRefreshView(engine);
    return previous;
}

std::int32_t cadSelectNewCommand(tCadEngine& engine) {
    tVirtualDrawing& drawing = engine.GetVirtualDrawing();
    const std::int32_t previous = drawing.selectNew;
    std::int32_t value = previous;
    engine.Commands().Prompts().AskInt("Make all new stuff selected?", value);
    drawing.selectNew = value;
    return previous;
}

// Ties the names used in macros to their handlers. The handlers sit in the unnamed namespace, so
// this table is the way they are reached from outside, and a new verb needs an entry here to be
// callable.
const tVerbRegistration kMacroSwitchVerbs{
    {"SETPATH", cadSetDrawingPath},          {"SETSYMPTH", cadSetSymbolPath},
    {"SETMACPTH", cadSetMacroPath},          {"SETCROSSINGSEL", cadSetCrossingSelection},
    {"RUBBERBAND", cadRubberBandCommand},    {"BIGCURSOR", cadBigCursorCommand},
    {"TOGGLEBIGCURSOR", cadToggleBigCursor}, {"USESWDOTTEDLINES", cadUseSoftwareDottedLines},
    {"SELECTNEW", cadSelectNewCommand},
};

}  // namespace
