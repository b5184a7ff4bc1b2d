/*
 * Holds what the wizard's pages have in common. Each page takes its dialog table from
 * surveyTextImportTemplate, is placed by CreateIn in the wizard's client area, and ties its save
 * box to a flag in the wizard.
 */
#include "survey/exchange/text_import_pages.h"

#include <map>

#include "platform/ui/ui_defs.h"
#include "survey/exchange/text_import_dlg.h"

const DlgTemplate& surveyTextImportTemplate(const DlgTemplate& base, const TextImportKind& kind, int id,
                                            const std::function<DlgTemplate()>& make) {
    if (kind.PointOptions() && !make)
        return base;
    // A map's nodes stay where they are made.
    static std::map<int, DlgTemplate> made;
    auto at = made.find(id);
    if (at == made.end()) {
        // Made once per id and then reused, so a table may depend on the kind but not on one
        // wizard's state.
        DlgTemplate table = make ? make() : base;
        table.id = id;
        table.caption = kind.caption;
        at = made.emplace(id, std::move(table)).first;
    }
    return at->second;
}

CTextImportPage::CTextImportPage(const DlgTemplate& table, CTextImportDlg& wizard, int step,
                                 std::span<const DbfToolTip> tips)
    : CSurveyDialog(table, &wizard, wizard.Kind().helpPages[static_cast<std::size_t>(step)], tips),
      m_wizard(wizard) {}

BOOL CTextImportPage::CreateIn(const RECT& area) {
    if (!CreateAsChild(&m_wizard))
        return FALSE;
    MoveWindow(&area, FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CTextImportPage::ShowSaveBox(int id, bool& flag) {
    m_saveBox = id;
    // The flag must outlive the page; OnCommand writes it at each click, so a tick survives going
    // back.
    m_saveFlag = &flag;
    CheckDlgButton(id, flag ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CTextImportPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_saveFlag != nullptr && LOWORD(wParam) == m_saveBox && HIWORD(wParam) == BN_CLICKED)
        *m_saveFlag = Checked(m_saveBox);
    return CSurveyDialog::OnCommand(wParam, lParam);
}
