/*
 * Asks which text attributes are to be applied, through eleven check boxes that edit a copy of the
 * caller's flags. One index runs through the box ids, the copy and the list from Fields, so the
 * three orders must agree. Clicks change the copy and repaint the boxes from it; only OK writes
 * the result back.
 */
#include "cad/style/text_attribute_apply_dlg.h"

#include "cad/base/dialog_settings.h"
#include "cad/base/window_services.h"
#include "cad/style/text_attributes.h"
#include "platform/ui/controls.h"

namespace {

using D = CWinGetWhatDefaultsDlg;

// Box ids must run without a gap from kAll, in the order Fields gives: pen, at index 4, is kAll +
// 4.
const DlgTemplate kApplyTemplate{
    D::IDD,
    "Attributes to Apply",
    {
        {D::kAll, DlgKind::CheckBox, "&All"},
        {D::kAll + 1, DlgKind::CheckBox, "&Height"},
        {D::kAll + 2, DlgKind::CheckBox, "&Width"},
        {D::kAll + 3, DlgKind::CheckBox, "&LineSpacing"},
        {D::kAll + 4, DlgKind::CheckBox, "&Pen"},
        {D::kAll + 5, DlgKind::CheckBox, "&Font"},
        {D::kAll + 6, DlgKind::CheckBox, "A&ngle"},
        {D::kAll + 7, DlgKind::CheckBox, "Label &Origin"},
        {D::kAll + 8, DlgKind::CheckBox, "&Justification"},
        {D::kAll + 9, DlgKind::CheckBox, "&Bckgrnd Fill"},
        {D::kAll + 10, DlgKind::CheckBox, "&Frame Text"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

// The flags in the order of the boxes.
std::array<std::int16_t*, D::kFlagCount> Fields(tTextApplyFlags& f) {
    return {&f.all,   &f.height, &f.width,         &f.lineSpacing, &f.pen,     &f.font,
            &f.angle, &f.lorg,   &f.justification, &f.boxFill,     &f.boxFrame};
}

}  // namespace

// Keeps a reference to the caller's flags for OnOK, so they must outlive the dialog.
CWinGetWhatDefaultsDlg::CWinGetWhatDefaultsDlg(tTextApplyFlags& flags, CWnd* parent)
    : CDialog(kApplyTemplate, parent), m_caller(flags) {
    const auto fields = Fields(flags);
    for (int i = 0; i < kFlagCount; ++i)
        m_flags[i] = *fields[i];
}

BOOL CWinGetWhatDefaultsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableToolTips(TRUE);
    GetDlgItem(kAll)->SetToolTip("Apply ALL current text attributes to the selected text");
    ShowFlags();
    cadCentreWindow(0, this);
    return TRUE;
}

void CWinGetWhatDefaultsDlg::ShowFlags() {
    for (int i = 0; i < kFlagCount; ++i) {
        CheckDlgButton(kAll + i, m_flags[i] != 0 ? BST_CHECKED : BST_UNCHECKED);
        // With All ticked the other ten boxes are greyed, since their settings no longer count.
        if (i > 0)
            GetDlgItem(kAll + i)->EnableWindow(m_flags[0] == 0);
    }
}

BOOL CWinGetWhatDefaultsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= kAll && id < kAll + kFlagCount) {
        const std::int16_t on = IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
        // All switches every flag with it, on or off; ticking the other ten one by one never sets
        // All.
        if (id == kAll)
            m_flags.fill(on);
        else
            m_flags[id - kAll] = on;
        ShowFlags();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CWinGetWhatDefaultsDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Apply_Text_Attributes_Dialog.htm");
    return TRUE;
}

void CWinGetWhatDefaultsDlg::OnOK() {
    // Any nonzero flag the caller passed comes back as 1.
    for (int i = 0; i < kFlagCount; ++i)
        m_flags[i] = IsDlgButtonChecked(kAll + i) == BST_CHECKED ? 1 : 0;
    const auto fields = Fields(m_caller);
    for (int i = 0; i < kFlagCount; ++i)
        *fields[i] = m_flags[i];
    CDialog::OnOK();
}
