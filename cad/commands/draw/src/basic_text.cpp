// TEXT: one text element per position and entry, the next position proposed
// one line below the last text.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "basic_feedback.h"
#include "cad/base/macro_state.h"
#include "cad/draw/basic_elements.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor_lock.h"
#include "cad/input/point_input.h"
#include "cad/input/point_sets.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/text_entry.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"

namespace {

constexpr std::size_t kMostText = 3998;
// A line of text is its height times its spacing times this, in drawing units.
constexpr double kLineStepFactor = 10000.0;

// A text macro's line may answer a confirmation with 'Y' before the position.
void SkipYesAnswer() {
    tMacroState& state = cadMacroState();
    if (state.MacroLineVerb == 0 || state.TextPos == nullptr)
        return;
    const char* p = state.TextPos;
    if (*p != 'Y' && *p != 'y')
        return;
    ++p;
    while (*p == ' ')
        ++p;
    state.TextPos = p;
}

// Text along a locked direction pointing left is turned to read upright.
std::int16_t TextAngle(std::int16_t defaultAngle, bool locked, int lockedTenths) {
    if (!locked)
        return defaultAngle;
    int angle = lockedTenths;
    if ((angle > 900 && angle < 2700) || (angle > -2700 && angle < -900))
        angle += 1800;
    return static_cast<std::int16_t>(angle);
}

// The cursor one line below the text, so that the next position is proposed there.
void ProposeNextLine(tCadEngine& engine, const std::uint8_t* text, double x, double y, std::int16_t angle) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr || !cadBasicInteractive())
        return;
    const double height = std::fabs(cadGet<float>(text, TextLayout::kHeight));
    const double spacing = cadGet<float>(text, TextLayout::kDefaults + TextDefaultLayout::kSpacing);
    const double step = height * spacing * kLineStepFactor;
    const double radians = angle / 10.0 * M_PI / 180.0;
    tCursor& cursor = view->Cursor();
    cadDrag(*view, cursor.X(), cursor.Y(), 0);
    view->SetCursorPosition(x + std::sin(radians) * step, y - std::cos(radians) * step);
    view->Input().JumpToCursor();
    cadDrag(*view, cursor.X(), cursor.Y(), 1);
}

}  // namespace

std::int32_t cadTextCommand(tCadEngine& engine) {
    std::uint8_t* defaults = engine.GetDrawingState().GetTextDefault();
    auto defaultAngle = [defaults] { return cadGet<std::int16_t>(defaults, TextDefaultLayout::kAngle); };
    std::int16_t remembered = defaultAngle();
    tCursorLock lock;
    cadSaveCursorLock(engine, lock);
    tCursor cursor = cadBasicCursor(engine);
    std::int32_t added = 0;
    for (;;) {
        SkipYesAnswer();
        double x = 0, y = 0;
        if (cadGetEntryPoint(engine, "Enter text position", x, y) != 0)
            break;
        // An angle the user locked while giving the position.
        const bool locked = cursor.Get16(CursorLayout::kAngleLock) != 0;
        const int lockedTenths =
            static_cast<int>(std::lround(cadGet<double>(cursor.Record(), CursorLayout::kLockedAngle) * 10));
        const std::int16_t angle = TextAngle(defaultAngle(), locked, lockedTenths);
        std::uint8_t* prototype = cadFillTextPrototype(engine, x, y, "");
        cadPut(prototype, TextLayout::kAngle, angle);
        const bool answeredAsText = !cadBasicInteractive();
        std::string text;
        if (cadEnterText(engine, prototype, text, 1) != 0)
            break;
        // The entry may have made the locked angle (turned upright) the default: that
        // stays for this text only.
        if (locked && angle == defaultAngle())
            cadPut(defaults, TextDefaultLayout::kAngle, remembered);
        else
            remembered = defaultAngle();
        if (text.empty() || text == " " || (answeredAsText && text == "[#]"))
            break;
        const std::size_t length = std::min(text.size(), kMostText);
        std::memcpy(prototype + TextLayout::kText, text.data(), length);
        prototype[TextLayout::kText + length] = 0;
        cadBeginCommand(engine);
        if (cadAddTextPrototype(engine) == 0)
            ++added;
        ProposeNextLine(engine, prototype, x, y, angle);
    }
    cadPut(defaults, TextDefaultLayout::kAngle, remembered);
    cadRestoreCursorLock(engine, lock);
    return added;
}
