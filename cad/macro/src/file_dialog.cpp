// The single-file dialog of the file-name questions.
#include "cad/macro/file_dialog.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "cad/base/double_null_list.h"
#include "cad/base/path_completion.h"
#include "cad/base/window_services.h"
#include "cad/macro/file_preview.h"
#include "core/file_names.h"
#include "platform/ui/common_dialogs.h"

namespace {

// The non-zero result that tells the caller no file was chosen; success is 0.
constexpr std::int16_t kCancelled = 27;
constexpr std::size_t kMaxFilter = 2000;

// The dialog's filter: the given list with its commas as separators, else the
// default extension's own pattern.
std::string DialogFilter(const char* filter, const std::string& extension) {
    // Without a list the pattern serves as both description and filter: "DRG" gives
    // "*.DRG|*.DRG||".
    if (filter == nullptr || *filter == '\0') {
        const std::string pattern = "*." + extension;
        return pattern + "|" + pattern + "||";
    }
    const std::string copy(filter, std::min(std::strlen(filter), kMaxFilter));
    // Two places beyond the text leave room for the two closing nulls.
    std::vector<char> list(copy.size() + 2);
    cadCopyDoubleNull(list.data(), static_cast<int>(list.size()), copy.c_str());
    std::string out;
    // Stops at the second of two nulls in a row, or at once for an empty list. The first null has
    // by then become a bar, so the bar added below makes the closing pair: "Drawings,*.DRG" ends
    // as "Drawings|*.DRG||".
    for (std::size_t i = 0; i < list.size() && !(list[i] == '\0' && (i == 0 || list[i - 1] == '\0')); ++i)
        out += list[i] == '\0' ? '|' : list[i];
    return out + "|";
}

const char* SaveTypeExtension(DWORD filterIndex) {
    static constexpr const char* kTypes[] = {"DRG", "DWG", "DXF", "ZDX"};
    // Filter indexes count from 1, so 2 gives "DWG"; an index outside 1 to 4 falls back to "DRG".
    return filterIndex >= 1 && filterIndex <= 4 ? kTypes[filterIndex - 1] : kTypes[0];
}

// Picking another type gives the typed name that type's extension.
void ChangeType(DWORD filterIndex, std::string& defaultExt, std::string& name) {
    defaultExt = SaveTypeExtension(filterIndex);
    // The extension is changed in place in a fixed buffer. Copying one character less than its
    // size keeps the final null.
    char typed[MAX_PATH] = {};
    std::strncpy(typed, name.c_str(), MAX_PATH - 1);
    coreChangeFileExt(typed, defaultExt.c_str());
    name = typed;
}

}  // namespace

std::int16_t cadFileDialog(CWnd* window, const char* title, std::string& fileName,
                           const char* defaultExtension, std::string& folder, const char* filter,
                           int& filterIndex, bool open) {
    const std::string extension = defaultExtension != nullptr ? defaultExtension : "";
    const std::string filters = DialogFilter(filter, extension);
    if (!fileName.empty()) {
        // A given name is completed from the folder before the folder loses its trailing
        // backslash.
        cadMakePath(fileName, folder.c_str());
        cadChangeExtension(fileName, extension.c_str());
    } else {
        fileName = "*." + extension;
    }
    cadStripTrailingBackslash(folder);
    const DWORD common = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    CFileDialog dialog(open ? TRUE : FALSE, extension.c_str(), fileName.c_str(),
                       open ? common | OFN_FILEMUSTEXIST : common | OFN_OVERWRITEPROMPT, filters.c_str(),
                       window);
    dialog.m_ofn.lpstrTitle = title;
    // The dialog holds pointers into these strings, so folder must not change until DoModal has
    // returned.
    dialog.m_ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.m_ofn.nFilterIndex = filterIndex > 0 ? static_cast<DWORD>(filterIndex) : 1;
    if (cadOffersPreview(defaultExtension, open))
        dialog.m_ofn.preview = cadDrgPreviewHook();
    if (!open)
        dialog.m_ofn.typeChange = ChangeType;
    // Cancelling leaves filterIndex alone, but fileName may already hold the completed name or the
    // pattern, so the caller must go by the return code.
    if (dialog.DoModal() != IDOK)
        return kCancelled;
    fileName = dialog.GetPathName();
    // The folder follows the chosen file, so the next question can start there.
    folder = std::filesystem::path(fileName).parent_path().string();
    filterIndex = static_cast<int>(dialog.m_ofn.nFilterIndex);
    return 0;
}
