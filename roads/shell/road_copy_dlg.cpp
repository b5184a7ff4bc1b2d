/*
 * Lists every road in a drop-down and keeps the chosen one as a road number for the caller to read
 * after the dialog closes. List positions count from 0 and roads from 1, so opening subtracts one
 * and OK adds it back.
 */
#include "shell/road_copy_dlg.h"

#include "database/points/database_app.h"
#include "database/points/dialog_help.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/road_list.h"

namespace {

using D = CRoadCopyDlg;

// The caption is replaced by one naming the source road.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Copy to...",
    {
        {-1, DlgKind::Static, "Copy to road", nullptr, 7, 9, 50, 8},
        {D::kTarget, DlgKind::ComboDropList, "", nullptr, 60, 7, 150, 120},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 104, 28, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 160, 28, 50, 14},
    },
    217,
    49,
};

CComboBox& TargetList(const CWnd& dialog) {
    return *static_cast<CComboBox*>(dialog.GetDlgItem(D::kTarget));
}

}  // namespace

CRoadCopyDlg::CRoadCopyDlg(CWnd* parent, const std::string& sourceName, int sourceRoad)
    : CDialog(kTemplate, parent), m_caption("Copy " + sourceName + " to..."), m_source(sourceRoad) {}

BOOL CRoadCopyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_caption.c_str());
    CComboBox& list = TargetList(*this);
    // Added in road order with none left out, since the position alone tells which road a line is;
    // a sorted or filtered list would copy to the wrong one.
    for (int road = 1; road <= dbfMaxRoads(); ++road)
        list.AddString(roadListLine(road).c_str());
    list.SetCurSel(m_source - 1);
    dbfSetDialogToolTips(*this,
                         {{kTarget, "Select the roads file where the selected road should be copied to"}});
    return TRUE;
}

void CRoadCopyDlg::OnOK() {
    // With no selection GetCurSel gives -1, which becomes 0, the value for no road; the third
    // line, position 2, gives road 3.
    m_target = TargetList(*this).GetCurSel() + 1;
    CDialog::OnOK();
}

BOOL CRoadCopyDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Road_Selection_Dialog.htm");
    return TRUE;
}
