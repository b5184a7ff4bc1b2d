// The file-name question: answered as text by a running macro or typed-ahead
// input, otherwise chosen in the file dialog.

#include <filesystem>

#include "cad/base/macro_state.h"
#include "cad/macro/file_preview.h"
#include "cad/macro/macro_prompts.h"
#include "platform/ui/common_dialogs.h"

namespace {

constexpr std::int16_t kCancelled = 27;

}  // namespace

std::int16_t tMacroPrompts::AskFileName(const char* title, std::string& path, const char* defaultExtension,
                                        std::string& folder, const char* filter, int& filterIndex,
                                        bool open) {
    const tMacroState& state = cadMacroState();
    if (state.CompiledRunning || state.TypedAheadLeft() || (state.TextActive && state.MacroLineVerb)) {
        PromptInput(title, path);
        return 0;
    }
    CFileDialog dialog(open ? TRUE : FALSE, defaultExtension, path.c_str(),
                       open ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       filter);
    dialog.m_ofn.lpstrTitle = title;
    if (cadOffersPreview(defaultExtension, open))
        dialog.m_ofn.preview = cadDrgPreviewHook();
    dialog.m_ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.m_ofn.nFilterIndex = filterIndex > 0 ? static_cast<DWORD>(filterIndex) : 1;
    if (dialog.DoModal() != IDOK)
        return kCancelled;
    path = dialog.GetPathName();
    folder = std::filesystem::path(path).parent_path().string();
    filterIndex = static_cast<int>(dialog.m_ofn.nFilterIndex);
    return 0;
}
