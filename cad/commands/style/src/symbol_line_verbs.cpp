/*
 * Carries out the pen, width and line symbol commands by changing the drawing's line defaults.
 * Each command takes a copy with cadGetLineDefaults, alters it from the answer to a prompt and
 * hands it back with cadSetLineDefaults, so the defaults stay untouched until that last call. The
 * pen command does its asking through PickPen, and the line symbol command also marks the drawing
 * as changed.
 */
#include "cad/style/symbol_line_verbs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/record_header.h"
#include "cad/style/line_style.h"
#include "cad/style/pen_prompt.h"

namespace {

constexpr double kMostWidth = 150;  // tenths of a millimetre

// The "not found" warning of LINESYMBOL shows once while the library is loaded.
bool gLineSymbolWarned = false;

// The flag goes to the view when the engine has one, and to the engine itself otherwise.
void MarkChanged(tCadEngine& engine) {
    if (tCadView* window = cadViewOf(engine))
        window->SetDataDirty(true);
    else
        engine.SetDataDirty(true);
}

}  // namespace

std::int32_t PickPen(tDrawingDocument& engine, const char* prompt, std::int32_t pen, int useDialog,
                     int option) {
    (void)option;
    tCadView* window = cadViewOf(engine);
    engine.Prompts().SetPrompt(prompt);
    if (useDialog != 0) {
        cadChoosePenFor(engine, pen, 0);
    } else {
        long value = pen;
        // A non-zero result from the prompt leaves the pen as it was passed in.
        if (engine.Prompts().AskLong(prompt, value) == 0)
            pen = static_cast<std::int32_t>(value);
    }
    // Puts the standard prompt back in place of the question.
    if (window != nullptr)
        window->gsSetPrompt(window->GetStandardPrompt().c_str());
    return pen;
}

std::int32_t cadPenCommand(tCadEngine& engine) {
    // An answer from a macro or typed ahead leaves the pen box alone.
    const bool typedAhead = cadMacroState().InputPending();
    tLineStyle style = cadGetLineDefaults(engine);
    const std::int32_t pen = PickPen(engine, "Select new pen", style.pen, 1, 0);
    // A pen outside 0 to 256 is still returned but not stored: 300 leaves the defaults alone.
    if (pen >= 0 && pen <= 256) {
        style.pen = pen;
        cadSetLineDefaults(engine, style);
    }
    if (!typedAhead)
        if (tCadView* window = cadViewOf(engine))
            window->UpdatePenCombo();
    return pen;
}

std::int32_t cadWidthCommand(tCadEngine& engine) {
    tLineStyle style = cadGetLineDefaults(engine);
    double width = style.width;
    engine.Commands().Prompts().AskDouble("Enter new linewidth (0- 16 mm)", width);
    // NaN needs its own test because std::clamp would pass it through. A width of 200 becomes 150
    // and -3 becomes 0.
    style.width = std::isnan(width) ? 0 : std::clamp(width, 0.0, kMostWidth);
    cadSetLineDefaults(engine, style);
    // The stored width keeps its fraction, while the result drops it: 2.7 returns 2.
    return static_cast<std::int32_t>(style.width);
}

std::int32_t cadLineSymbolCommand(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::string name;
    if (prompts.AskString("Symbol name for linestyle", name, 33) == 0) {
        const StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
        const std::int32_t position = name.empty() ? -1 : blocks.IndexOfName(name.c_str());
        // The repeat is asked for only once the block is found, so a macro with an unknown name
        // gets no second question.
        if (position >= 0) {
            double repeat = 5;
            prompts.AskDouble("Enter symbol repeat factor", repeat);
            tLineStyle style = cadGetLineDefaults(engine);
            style.lineType = kLineTypeSymbol;
            style.symbol = static_cast<std::int16_t>(
                cadGet<std::int32_t>(blocks.GetStyle(position), RecordHeaderLayout::kKey));
            // Clearing the whole field first leaves no tail of a longer earlier name and keeps the
            // last byte zero.
            std::fill(std::begin(style.symbolName), std::end(style.symbolName), '\0');
            name.copy(style.symbolName, sizeof style.symbolName - 1);
            style.symbolSize = static_cast<float>(repeat);
            cadSetLineDefaults(engine, style);
        } else if (!gLineSymbolWarned) {
            gLineSymbolWarned = true;
            cadWarningBox(nullptr, "Line Symbol not possible: Block '%s' not found in this drawing",
                          name.c_str());
        }
    }
    MarkChanged(engine);
    return 0;
}
