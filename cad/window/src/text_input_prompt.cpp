// The window's side of a typed answer: what the prompt bar's input changes
// around itself in the window, and puts back.
#include <algorithm>

#include "cad/input/cursor.h"
#include "cad/input/rubber_band.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/window/cad_window.h"
#include "cad/window/control_bar_area.h"
#include "cad/window/prompt_area_bars.h"
#include "platform/ui/popup_menu.h"

namespace {

// The view defaults' switch of the cursor coordinates shown while the mouse moves.
constexpr std::int32_t kCursorCoordinates = 16;
// The prompt bar's text buffer.
constexpr std::size_t kPromptBufferSize = 256;

}  // namespace

int CCadWindow::InputText(const char* prompt, std::string& text, int maxLength) {
    std::uint8_t* view = engine->GetDrawingState().GetViewDefaults();
    const auto coordinates = cadGet<std::int16_t>(view, kCursorCoordinates);
    // The coordinates would overwrite the text being typed.
    cadPut(view, kCursorCoordinates, std::int16_t{0});
    cadDrag(*this, Cursor().X(), Cursor().Y(), 0);
    POINT mouse{};
    const bool mouseKnown = GetCursorPos(&mouse) != 0;

    const int result = cadControlBarsInUse() ? InputTextInBar(prompt, text, maxLength)
                                             : m_userPrompts.AskDialogString(prompt, text, maxLength);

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

int CCadWindow::InputTextInBar(const char* prompt, std::string& text, int maxLength) {
    gsSetPrompt(prompt);
    char buffer[kPromptBufferSize] = {};
    text.copy(buffer, std::min<std::size_t>(text.size(), kPromptBufferSize - 1));
    // The proposed text is selected, so that typing replaces it, unless the caller keeps it.
    if (cadRunPromptBar(buffer, m_keepPromptDefault) != 1)
        return -1;
    text = buffer;
    if (maxLength >= 0 && text.size() > static_cast<std::size_t>(maxLength))
        text.resize(static_cast<std::size_t>(maxLength));
    return 0;
}

int CCadWindow::tWindowPrompts::AskYesNo(const char* prompt, int defaultYes, CWnd* corner) {
    if (!cadControlBarsInUse())
        return tDialogPrompts::AskYesNo(prompt, defaultYes, corner);
    m_window.gsSetPrompt(prompt);
    const int answer = cadRunYesNoBar(defaultYes);
    m_window.gsSetPrompt("");
    return answer;
}
