#include "database/strings/multi_strings_dlg.h"

#include <cstdio>
#include <cstring>

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/dialog_help.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

const DlgTemplate kTemplate{
    CMultiStringsDlg::kResourceId,
    "Multiple Strings",
    {
        {-1, DlgKind::Static, "Select:"},
        {CMultiStringsDlg::kList, DlgKind::ListBox, ""},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

void RefreshCadWindow() {
    if (CCadWindow* window = dbfCadWindow()) {
        window->gsRefresh();
    }
}

}  // namespace

CMultiStringsDlg::CMultiStringsDlg(const STRING_CANDIDATE* candidates, CWnd* parent)
    : CDialog(kTemplate, parent) {
    for (int i = 0; i < kMaxStringCandidates; ++i) {
        std::strncpy(m_names[i], candidates[i].name, sizeof m_names[i] - 1);
        std::strncpy(m_paths[i], candidates[i].path, sizeof m_paths[i] - 1);
    }
}

BOOL CMultiStringsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* list = static_cast<CListBox*>(GetDlgItem(kList));
    for (int i = 0; i < kMaxStringCandidates && m_names[i][0] != 0; ++i) {
        list->AddString(m_names[i]);
    }
    dbfSetDialogToolTips(*this, {{kList, "List of strings that have vertices on top of each other"}});
    return TRUE;
}

BOOL CMultiStringsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kList && HIWORD(wParam) == LBN_SELCHANGE) {
        ShowChosen(static_cast<CListBox*>(GetDlgItem(kList))->GetCurSel());
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CMultiStringsDlg::ShowChosen(int entry) {
    RefreshCadWindow();
    if (entry < 0 || entry >= kMaxStringCandidates) {
        return;
    }
    if (FILE* file = std::fopen(m_paths[entry], "r+b")) {
        dbfHighlightString(file, m_names[entry], 0, 0, 1, 0);
        std::fclose(file);
    }
}

void CMultiStringsDlg::OnOK() {
    auto* list = static_cast<CListBox*>(GetDlgItem(kList));
    const int entry = list->GetCurSel();
    if (entry < 0) {
        GotoDlgCtrl(list);
        return;
    }
    m_chosen = entry;
    RefreshCadWindow();
    CDialog::OnOK();
}

BOOL CMultiStringsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Multiple_Strings_Dialog.htm");
    return TRUE;
}
