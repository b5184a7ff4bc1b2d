// The file-name question: answered as text by a running macro or typed-ahead
// input, otherwise chosen in the file dialog.

#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/file_dialog.h"
#include "cad/macro/macro_prompts.h"

std::int16_t tMacroPrompts::AskFileName(const char* title, std::string& path, const char* defaultExtension,
                                        std::string& folder, const char* filter, int& filterIndex,
                                        bool open) {
    const tMacroState& state = cadMacroState();
    if (state.CompiledRunning || state.TypedAheadLeft() || (state.TextActive && state.MacroLineVerb)) {
        PromptInput(title, path);
        return 0;
    }
    CWnd* owner = m_engine != nullptr ? cadParentWindow(cadViewOf(*m_engine)) : nullptr;
    return cadFileDialog(owner, title, path, defaultExtension, folder, filter, filterIndex, open);
}
