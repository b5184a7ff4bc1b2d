#include "database/points/dialog_help.h"

#include <filesystem>
#include <string>

#include "cad/base/all_paths.h"
#include "core/help_file.h"
#include "database/points/database_app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_defs.h"

namespace {

// The program's folder as the CAD library knows it.
std::filesystem::path ProgramFolder() {
    const AllPaths* paths = cadFindAllPaths();
    return paths != nullptr ? std::filesystem::path(paths->programFolder) : std::filesystem::path();
}

}  // namespace

void dbfShowDialogHelp(HWND owner, const char* topic) {
    coreShowHelp(owner, (ProgramFolder() / "Tevan6.chm").string(), topic);
}

void dbfSetDialogToolTips(CDialog& dialog, std::initializer_list<DbfToolTip> tips) {
    if (!dbfToolTips()) {
        return;
    }
    for (const DbfToolTip& tip : tips) {
        if (CWnd* control = dialog.GetDlgItem(tip.id)) {
            control->SetToolTip(tip.text);
        }
    }
}

TOOLTIPTEXT* dbfToolTipRequest(LPARAM lParam) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    return header != nullptr && header->code == TTN_NEEDTEXT ? reinterpret_cast<TOOLTIPTEXT*>(lParam)
                                                             : nullptr;
}

const CWnd* dbfToolTipControl(const CWnd& dialog, const TOOLTIPTEXT& request) {
    return (request.uFlags & TTF_IDISHWND) != 0 ? CWnd::FromHandle(reinterpret_cast<HWND>(request.hdr.idFrom))
                                                : dialog.GetDlgItem(static_cast<int>(request.hdr.idFrom));
}

bool dbfAnswerToolTip(const CWnd& dialog, LPARAM lParam, std::span<const DbfToolTip> tips) {
    TOOLTIPTEXT* tip = dbfToolTipRequest(lParam);
    if (tip == nullptr)
        return false;
    const CWnd* control = dbfToolTipControl(dialog, *tip);
    tip->lpszText = "";
    for (const DbfToolTip& entry : tips)
        if (control != nullptr && control->GetDlgCtrlID() == entry.id)
            tip->lpszText = entry.text;
    return true;
}
