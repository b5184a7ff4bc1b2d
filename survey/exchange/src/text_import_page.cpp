#include "survey/exchange/text_import_pages.h"

#include "platform/ui/ui_defs.h"
#include "survey/exchange/text_import_dlg.h"

CTextImportPage::CTextImportPage(const DlgTemplate& table, CTextImportDlg& wizard, const char* helpPage,
                                 std::span<const DbfToolTip> tips)
    : CSurveyDialog(table, &wizard, helpPage, tips), m_wizard(wizard) {}

BOOL CTextImportPage::CreateIn(const RECT& area) {
    if (!CreateAsChild(&m_wizard))
        return FALSE;
    MoveWindow(&area, FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CTextImportPage::ShowSaveBox(int id, bool& flag) {
    m_saveBox = id;
    m_saveFlag = &flag;
    CheckDlgButton(id, flag ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CTextImportPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_saveFlag != nullptr && LOWORD(wParam) == m_saveBox && HIWORD(wParam) == BN_CLICKED)
        *m_saveFlag = Checked(m_saveBox);
    return CSurveyDialog::OnCommand(wParam, lParam);
}
