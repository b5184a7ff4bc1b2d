/*
 * Gives the horizontal dialogs their shared help handling and control helpers, and stores a
 * chainage range as text. The Help button is routed into OnHelpInfo, so both ways of asking for
 * help open the same topic.
 */
#include "horizontal/alignment_dialog.h"

#include <cstdio>

#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "platform/ui/ui_defs.h"

CAlignmentDialog::CAlignmentDialog(const DlgTemplate& table, CWnd* parent, const char* helpTopic)
    : CDialog(table, parent), m_helpTopic(helpTopic) {}

BOOL CAlignmentDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED) {
        OnHelpInfo(nullptr);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CAlignmentDialog::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, m_helpTopic);
    return TRUE;
}

// An id without a control in the dialog is skipped.
void CAlignmentDialog::EnableItems(std::initializer_list<int> ids, bool enable) {
    for (const int id : ids)
        if (CWnd* item = GetDlgItem(id))
            item->EnableWindow(enable ? TRUE : FALSE);
}

void CAlignmentDialog::CheckItem(int id, int checked) {
    CheckDlgButton(id, checked != 0 ? BST_CHECKED : BST_UNCHECKED);
}

// A third, indeterminate state counts as unchecked.
bool CAlignmentDialog::Checked(int id) const {
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

// A range from 0 to 1250.5 is stored as "0.000,1250.500".
void roadStoreRange(double start, double stop) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3lf,%.3lf", start, stop);
    dbfSetRoadDefault("Vazuv", "Range", text);
}
