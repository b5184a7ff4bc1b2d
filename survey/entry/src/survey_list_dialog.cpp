/*
 * Runs a dialog built round one list box with an add and a remove button. A click on add goes to
 * OnAdd, and when that returns true AfterListChange matches the buttons to the list and puts the
 * focus back in the entry field. OnDelete ends in the same refresh.
 */
#include "survey/entry/survey_list_dialog.h"

#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

CSurveyListDialog::CSurveyListDialog(const DlgTemplate& table, CWnd* parent, const char* page,
                                     std::span<const DbfToolTip> tips, tSurveyListControls controls)
    : CSurveyDialog(table, parent, page, tips), m_controls(controls) {}

BOOL CSurveyListDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAdd) {
        if (OnAdd())
            AfterListChange();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == m_controls.remove) {
        OnDelete();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

CListBox& CSurveyListDialog::List() const {
    return *static_cast<CListBox*>(GetDlgItem(m_controls.list));
}

// A negative count is taken as zero, and a shorter list sets the length: asking for 5 lines of a
// list of 3 gives 3.
std::vector<std::string> CSurveyListDialog::ListLines(int most) const {
    const CListBox& list = List();
    std::vector<std::string> lines(static_cast<std::size_t>(std::clamp(list.GetCount(), 0, std::max(most, 0))));
    for (std::size_t i = 0; i < lines.size(); ++i)
        list.GetText(static_cast<int>(i), lines[i]);
    return lines;
}

// With nothing selected the index is negative and no line goes, but the controls are refreshed all
// the same.
void CSurveyListDialog::OnDelete() {
    CListBox& list = List();
    const int selected = list.GetCurSel();
    if (selected >= 0)
        list.DeleteString(static_cast<UINT>(selected));
    AfterListChange();
}

void CSurveyListDialog::AfterListChange() {
    const BOOL any = List().GetCount() > 0 ? TRUE : FALSE;
    GetDlgItem(m_controls.remove)->EnableWindow(any);
    if (m_controls.okNeedsLine)
        GetDlgItem(IDOK)->EnableWindow(any);
    CEdit& entry = EntryField();
    GotoDlgCtrl(&entry);
    // Selects the whole text, so that the next entry typed replaces the last one.
    entry.SetSel(0, -1);
}
