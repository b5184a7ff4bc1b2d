/*
 * Gives the wizard's pages their common handling of tool tips, help and the sheet's buttons,
 * working from the tips and help page each one passes in.
 */
#include "map/exchange/import_wizard_page.h"

#include "map/database/map_state.h"

CGisImportPage::CGisImportPage(const DlgTemplate& table, const char* helpPage, std::span<const MapToolTip> tips)
    : CPropertyPage(table), m_helpPage(helpPage), m_tips(tips) {}

BOOL CGisImportPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    EnableToolTips(mapState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

BOOL CGisImportPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The tips get the first look at a notice; what they do not answer goes on to the property
    // page.
    return mapAnswerToolTip(*this, lParam, m_tips) ? TRUE : CPropertyPage::OnNotify(wParam, lParam, result);
}

BOOL CGisImportPage::OnHelpInfo(void* /*helpInfo*/) {
    mapShowDialogHelp(m_hWnd, m_helpPage);
    return TRUE;
}

void CGisImportPage::ShowButtons(DWORD buttons) {
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(buttons);
}
