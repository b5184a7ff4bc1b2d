/*
 * Lets the user untick parts of a project before it is archived. Only the components passed in as
 * present are listed, ticked at first, and a change of a tick is copied at once into m_selections,
 * which AnySelected reads. Cancel does not restore the flags, so the caller has to look at the
 * dialog's result.
 */
#include "shell/archive_dlg.h"

#include <string>

#include "shell/shell_helpers.h"

namespace {

const DlgTemplate kTemplate{
    CArchiveDlg::kResourceId,
    "Select items to archive",
    {
        {CArchiveDlg::kList, DlgKind::ListBox, nullptr, nullptr, 7, 7, 150, 80},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 164, 7, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 164, 24, 50, 14},
    },
    221,
    94,
};

}  // namespace

// The order of the six flags has to match kItemTexts, as both are indexed by the component number.
CArchiveDlg::CArchiveDlg(bool drawing, bool terrain, bool sewer, bool storm, bool water, bool map,
                         CWnd* parent)
    : CDialog(kTemplate, parent), m_selections{drawing, terrain, sewer, storm, water, map} {}

bool CArchiveDlg::AnySelected() const {
    for (bool selected : m_selections)
        if (selected)
            return true;
    return false;
}

BOOL CArchiveDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(kList, this);
    m_list.SetCheckStyle(BS_AUTOCHECKBOX);
    int added = 0;
    for (int component = 0; component < kComponents; ++component) {
        if (!m_selections[component])
            continue;
        m_list.SetCheck(m_list.AddString(kItemTexts[component]), BST_CHECKED);
        ++added;
    }
    if (added == 0) {
        WarningMessage("Project contains nothing to actually archive !");
        // Ending with IDCANCEL makes an empty project look to the caller like a cancelled choice.
        EndDialog(IDCANCEL);
    }
    return TRUE;
}

BOOL CArchiveDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT code = HIWORD(wParam);
    // A tick on the line already selected changes no selection: every check
    // change is taken too, so no tick is lost.
    if (LOWORD(wParam) == kList && (code == LBN_SELCHANGE || code == CLBN_CHKCHANGE)) {
        TakeChecks();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CArchiveDlg::TakeChecks() {
    // Items are matched by text because the list leaves out absent components: with only drawing
    // and storm present, item 1 is component 3.
    for (int item = 0; item < m_list.GetCount(); ++item) {
        std::string text;
        m_list.GetText(item, text);
        for (int component = 0; component < kComponents; ++component)
            if (text == kItemTexts[component])
                m_selections[component] = m_list.GetCheck(item) == BST_CHECKED;
    }
}
