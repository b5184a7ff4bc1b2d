/*
 * Asks how duplicate points are to be removed and, while a fence is being picked, draws it on the
 * display. OnCommand follows the check box and the list through ShowSelectedFence and HideFence,
 * which share m_shown and m_fenceShown. OnOK gathers the answers into m_choice, reading the fence
 * afresh. Each way out of the dialog takes the drawn fence off first.
 */
#include "survey/points/remove_dup_dlg.h"

#include <array>

#include "database/points/database_utilities.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CRemoveDupDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Duplicate Point Removal",
    {
        {D::kUseHeight, DlgKind::CheckBox, "Use height in comparison", nullptr, 7, 7, 140, 10},
        {D::kRetainLines, DlgKind::CheckBox, "Retain line information", nullptr, 7, 21, 140, 10},
        {D::kUseFilter, DlgKind::CheckBox, "Use filter", nullptr, 7, 35, 140, 10},
        {D::kUseFence, DlgKind::CheckBox, "Use fence", nullptr, 7, 49, 60, 10},
        {D::kFence, DlgKind::ComboDropList, "", nullptr, 70, 48, 110, 100},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 38, 68, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 100, 68, 50, 14},
    },
    187,
    89,
};

constexpr std::array<DbfToolTip, 5> kTips{{
    {D::kUseFilter, "Filter the points being processed by name and/or surface"},
    {D::kRetainLines, "Transfer the line information from deleted points to points being retained"},
    {D::kFence, "Fence area to which to restrict the removal"},
    {D::kUseFence, "Restrict the removal to a predefined Fence area"},
    {D::kUseHeight, "Remove points which are duplicated in position AND height"},
}};
constexpr char kNoFences[] = "Enabled only when project contains defined Fences";

}  // namespace

struct CRemoveDupDlg::Controls {
    CComboBox fence;
};

CRemoveDupDlg::CRemoveDupDlg(CWnd* parent, const std::string& fenceName)
    : CSurveyDialog(kTemplate, parent, "Remove_Duplicates_Dialog.htm", kTips),
      m_controls(std::make_unique<Controls>()) {
    m_choice.fenceName = fenceName;
}

// Covers an end that came through neither OnOK nor OnCancel; after those, HideFence finds nothing
// shown.
CRemoveDupDlg::~CRemoveDupDlg() {
    HideFence();
}

BOOL CRemoveDupDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    CComboBox& fence = m_controls->fence;
    fence.SubclassDlgItem(kFence, this);
    // Without a defined fence the check box is disabled, so the list cannot be enabled through it.
    const bool anyFence = dbfFenceCombo(&fence) > 0;
    GetDlgItem(kUseFence)->EnableWindow(anyFence ? TRUE : FALSE);
    // An empty name would select the first fence as a prefix of every name.
    if (!m_choice.fenceName.empty())
        fence.SetCurSel(fence.FindStringExact(-1, m_choice.fenceName.c_str()));
    // The list waits for the check box, so a preselected fence is not drawn yet.
    fence.EnableWindow(FALSE);
    return TRUE;
}

std::string CRemoveDupDlg::SelectedFence() {
    std::string name;
    const int chosen = m_controls->fence.GetCurSel();
    // No selection gives a negative index; that and a failed read both come back as an empty name,
    // which callers take as no fence.
    if (chosen < 0 || m_controls->fence.GetLBText(chosen, name) < 0)
        name.clear();
    return name;
}

// Drawing the fence a second time takes it off again.
void CRemoveDupDlg::HideFence() {
    // The flag matters because drawing toggles: an unguarded call with nothing shown would put the
    // fence on the display.
    if (m_fenceShown)
        dbfDisplayFence(m_shown);
    m_fenceShown = false;
}

void CRemoveDupDlg::ShowSelectedFence() {
    // The old fence must go first, since taking it off needs its data in m_shown, which the grab
    // below replaces.
    HideFence();
    const std::string name = SelectedFence();
    if (name.empty())
        return;
    m_choice.fenceName = name;
    dbfGrabFence(name.c_str(), m_shown);
    dbfDisplayFence(m_shown);
    m_fenceShown = true;
}

BOOL CRemoveDupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id == kUseFence && HIWORD(wParam) == BN_CLICKED) {
        const bool use = IsDlgButtonChecked(kUseFence) == BST_CHECKED;
        m_controls->fence.EnableWindow(use ? TRUE : FALSE);
        if (use)
            ShowSelectedFence();
        else
            HideFence();
        return TRUE;
    }
    if (id == kFence && HIWORD(wParam) == CBN_SELCHANGE) {
        ShowSelectedFence();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

BOOL CRemoveDupDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (TOOLTIPTEXT* request = dbfToolTipRequest(lParam)) {
        const CWnd* control = dbfToolTipControl(*this, *request);
        const int id = control != nullptr ? control->GetDlgCtrlID() : 0;
        // A disabled fence control explains why it is disabled; other requests go on to the base
        // class.
        if ((id == kFence || id == kUseFence) && control->IsWindowEnabled() == FALSE) {
            request->lpszText = kNoFences;
            return TRUE;
        }
    }
    return CSurveyDialog::OnNotify(wParam, lParam, result);
}

void CRemoveDupDlg::OnOK() {
    HideFence();
    m_choice.retainLines = IsDlgButtonChecked(kRetainLines) == BST_CHECKED;
    m_choice.useHeight = IsDlgButtonChecked(kUseHeight) == BST_CHECKED;
    m_choice.useFilter = IsDlgButtonChecked(kUseFilter) == BST_CHECKED;
    // Starts from no fence, so a ticked box with nothing selected ends the same as an unticked
    // one: useFence false, name and fence empty.
    m_choice.useFence = false;
    m_choice.fence.RemoveAll();
    const std::string name = SelectedFence();
    if (IsDlgButtonChecked(kUseFence) != BST_CHECKED || name.empty()) {
        m_choice.fenceName.clear();
    } else {
        m_choice.useFence = true;
        m_choice.fenceName = name;
        dbfGrabFence(name.c_str(), m_choice.fence);
    }
    // The base class comes last, when m_choice is complete and the controls have been read.
    CSurveyDialog::OnOK();
}

void CRemoveDupDlg::OnCancel() {
    HideFence();
    CSurveyDialog::OnCancel();
}
