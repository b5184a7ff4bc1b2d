/*
 * Gives map dialogs their tool tips and help. A tip request arrives in OnNotify, where
 * mapAnswerToolTip finds the text by control id in the dialog's table; a help request opens the
 * dialog's own page of the help file.
 */
#include "map/database/map_dialog.h"

#include <filesystem>
#include <string>

#include "cad/base/all_paths.h"
#include "core/help_file.h"
#include "map/database/map_state.h"

CMapDialog::CMapDialog(const DlgTemplate& table, CWnd* parent, const char* page,
                       std::span<const MapToolTip> tips)
    : CDialog(table, parent), m_page(page), m_tips(tips) {}

BOOL CMapDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableToolTips(mapState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// With its parent's tips on a control asks the parent for the text, so a
// text set on the control itself would never show.
BOOL CMapDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return mapAnswerToolTip(*this, lParam, m_tips) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

bool mapAnswerToolTip(const CWnd& owner, LPARAM lParam, std::span<const MapToolTip> tips) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // False lets the caller pass other notifications on to CDialog.
    if (header == nullptr || header->code != TTN_NEEDTEXT)
        return false;
    auto* request = reinterpret_cast<TOOLTIPTEXT*>(lParam);
    // idFrom holds a window handle when TTF_IDISHWND is set, otherwise a control id, so it has to
    // be read both ways.
    const CWnd* control = (request->uFlags & TTF_IDISHWND) != 0
                              ? CWnd::FromHandle(reinterpret_cast<HWND>(request->hdr.idFrom))
                              : owner.GetDlgItem(static_cast<int>(request->hdr.idFrom));
    // A control without an entry is still answered, with an empty text; of two entries with one id
    // the last counts.
    request->lpszText = "";
    for (const MapToolTip& tip : tips)
        if (control != nullptr && control->GetDlgCtrlID() == tip.id)
            request->lpszText = tip.text;
    return true;
}

void mapShowDialogHelp(HWND owner, const char* page) {
    const AllPaths* paths = cadFindAllPaths();
    // Without the paths the folder is empty and the help file's name goes out as a relative path.
    const std::filesystem::path folder = paths != nullptr ? paths->programFolder : std::string();
    coreShowHelp(owner, (folder / "Tevan6.chm").string(), std::string("MAP/Dialogs/") + page);
}

BOOL CMapDialog::OnHelpInfo(void* /*helpInfo*/) {
    mapShowDialogHelp(m_hWnd, m_page);
    return TRUE;
}
