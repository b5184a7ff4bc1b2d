// The multiple-selection open dialog for drawings.
#include "cad/file/file_dialogs.h"

#include "cad/macro/file_preview.h"
#include "platform/ui/common_dialogs.h"

namespace {

constexpr const char* kMultiFilter =
    "Draftmere DRG|*.drg|AutoCAD DWG|*.dwg|AutoCAD DXF|*.dxf|Zeddix ZDX|*.zdx||";

}  // namespace

// Appends to paths without clearing it first. Returns 1 on OK and 0 on cancel, when paths stays as
// it was. The bits in flags add to the fixed ones and cannot switch one off.
int cadFileDialogMulti(CWnd* window, std::vector<std::string>& paths, int /*resource*/, DWORD flags) {
    CFileDialog dialog(
        TRUE, "drg", nullptr,
        OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | flags,
        kMultiFilter, window);
    dialog.m_ofn.nFilterIndex = 1;
    dialog.m_ofn.preview = cadDrgPreviewHook();
    if (dialog.DoModal() != IDOK)
        return 0;
    // GetNextPathName moves at on and makes it null after the last file, which ends the loop.
    for (POSITION at = dialog.GetStartPosition(); at != 0;)
        paths.push_back(dialog.GetNextPathName(at));
    return 1;
}
