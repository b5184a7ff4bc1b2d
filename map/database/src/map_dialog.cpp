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
    const bool on = mapState().toolTips != 0;
    EnableToolTips(on ? TRUE : FALSE);
    if (on)
        for (const MapToolTip& tip : m_tips)
            if (CWnd* control = GetDlgItem(tip.id))
                control->SetToolTip(tip.text);
    return TRUE;
}

void mapShowDialogHelp(HWND owner, const char* page) {
    const AllPaths* paths = cadFindAllPaths();
    const std::filesystem::path folder = paths != nullptr ? paths->programFolder : std::string();
    coreShowHelp(owner, (folder / "Tevan6.chm").string(), std::string("MAP/Dialogs/") + page);
}

BOOL CMapDialog::OnHelpInfo(void* /*helpInfo*/) {
    mapShowDialogHelp(m_hWnd, m_page);
    return TRUE;
}
