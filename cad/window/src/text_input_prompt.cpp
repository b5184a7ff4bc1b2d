// The window's side of a typed answer: what the prompt bar's input changes
// around itself in the window, and puts back.
#include "cad/input/cursor.h"
#include "cad/input/rubber_band.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/window/cad_window.h"
#include "platform/ui/popup_menu.h"

namespace {

// The view defaults' switch of the cursor coordinates shown while the mouse moves.
constexpr std::int32_t kCursorCoordinates = 16;

}  // namespace

int CCadWindow::InputText(const char* prompt, std::string& text, int maxLength) {
    std::uint8_t* view = engine->GetDrawingState().GetViewDefaults();
    const auto coordinates = cadGet<std::int16_t>(view, kCursorCoordinates);
    // The coordinates would overwrite the text being typed.
    cadPut(view, kCursorCoordinates, std::int16_t{0});
    cadDrag(*this, Cursor().X(), Cursor().Y(), 0);
    POINT mouse{};
    const bool mouseKnown = GetCursorPos(&mouse) != 0;

    const int result = m_userPrompts.AskDialogString(prompt, text, maxLength);

    if (mouseKnown)
        SetCursorPos(mouse.x, mouse.y);
    if (m_hWnd != nullptr)
        SetFocus();
    gsSetPrompt(m_standardPrompt.c_str());
    // The drawing may have been replaced while the answer was typed.
    view = engine->GetDrawingState().GetViewDefaults();
    cadPut(view, kCursorCoordinates, coordinates);
    return result;
}
