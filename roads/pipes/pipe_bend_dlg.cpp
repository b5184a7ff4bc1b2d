/*
 * Shows one bend point and takes its invert as a level or as a depth below ground, whichever radio
 * button is checked. The caller fills the bend name, chainage and ground in the pipe module's
 * values before the dialog opens and reads bendInvert from there afterwards. OnOK alone writes to
 * those values, so Cancel leaves them as they were. The runner for PipeDialog::Bend is registered
 * as the program loads.
 */
#include "pipes/pipe_bend_dlg.h"

#include <array>
#include <cstdio>

#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/pipe_runners.h"
#include "shell/module_values.h"

namespace {

using D = CPipeBendDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Bend Invert Details",
    {
        {-1, DlgKind::Static, "Bend point:", nullptr, 7, 9, 60, 8},
        {D::kName, DlgKind::Static, "", nullptr, 70, 9, 110, 8},
        {-1, DlgKind::Static, "Chainage:", nullptr, 7, 21, 60, 8},
        {D::kChainage, DlgKind::Static, "", nullptr, 70, 21, 110, 8},
        {-1, DlgKind::Static, "Ground level:", nullptr, 7, 33, 60, 8},
        {D::kGround, DlgKind::Static, "", nullptr, 70, 33, 110, 8},
        {-1, DlgKind::GroupBox, "Bend point invert...", nullptr, 7, 47, 173, 44},
        {D::kByLevel, DlgKind::RadioButton, "Invert level", "invert", 14, 59, 80, 10},
        {D::kInvert, DlgKind::Edit, "", nullptr, 100, 58, 70, 12},
        {D::kByDepth, DlgKind::RadioButton, "Depth below ground", "invert", 14, 75, 80, 10},
        {D::kDepth, DlgKind::Edit, "", nullptr, 100, 74, 70, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 98, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 68, 98, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 130, 98, 50, 14},
    },
    187,
    119,
};

constexpr std::array<DbfToolTip, 7> kTips{{
    {D::kDepth, "Enter the depth of this bend point"},
    {D::kByLevel, "Select this option to specify an invert level"},
    {D::kByDepth, "Select this option to specify an invert depth"},
    {D::kInvert, "Enter the invert level for this bend point"},
    {D::kChainage, "Chainage of the current bend point"},
    {D::kGround, "Ground elevation of the current bend point"},
    {D::kName, "Name of the current bend point"},
}};

std::intptr_t RunBend() {
    return RunRoadDialog<CPipeBendDlg>();
}

// The comma expression makes the registration call during static initialisation and then yields
// true; the constant exists only to trigger that call.
[[maybe_unused]] const bool kDialogSet = (roadSetPipeDialog(PipeDialog::Bend, &RunBend), true);

std::string Number(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3lf", value);
    return text;
}

}  // namespace

// Defined here, not in the header, so the destructor must also be defined in this file, where
// unique_ptr sees the complete type.
struct CPipeBendDlg::Fields {
    CFloatEdit invert;
    CFloatEdit depth;
};

CPipeBendDlg::CPipeBendDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Bend_Invert_Details_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

CPipeBendDlg::~CPipeBendDlg() = default;

BOOL CPipeBendDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const PipeValues& v = roadModules().pipe;
    SetDlgItemText(kName, v.bendName.c_str());
    SetDlgItemText(kChainage, Number(v.bendChainage).c_str());
    SetDlgItemText(kGround, Number(v.bendGround).c_str());
    // The invert offered is derived from the depth, not read from bendInvert: ground 50.000 and
    // depth 1.200 show 48.800.
    roadNumberField(m_fields->invert, *this, kInvert, -10000.0, 10000.0, v.bendGround - v.bendDepth);
    roadNumberField(m_fields->depth, *this, kDepth, 0.0, 10000.0, v.bendDepth);
    // Must come before EnableByChoice, which reads the checked button to decide which edit field
    // is open.
    CheckRadioButton(kByLevel, kByDepth, v.invertByDepth ? kByDepth : kByLevel);
    EnableByChoice();
    roadEnableDialogTips(*this);
    // FALSE tells Windows that the focus is already placed; EnableByChoice has put it in the open
    // field.
    return FALSE;
}

void CPipeBendDlg::EnableByChoice() {
    const bool byDepth = IsDlgButtonChecked(kByDepth) == BST_CHECKED;
    GetDlgItem(kInvert)->EnableWindow(!byDepth);
    GetDlgItem(kDepth)->EnableWindow(byDepth);
    GotoDlgCtrl(GetDlgItem(byDepth ? kDepth : kInvert));
}

BOOL CPipeBendDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == kByLevel || id == kByDepth)) {
        // Clears every button with an id from kByLevel to kByDepth except the clicked one, so the
        // two ids must stay adjacent.
        CheckRadioButton(kByLevel, kByDepth, id);
        EnableByChoice();
        return TRUE;
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CPipeBendDlg::OnOK() {
    PipeValues& v = roadModules().pipe;
    Fields& f = *m_fields;
    const bool byDepth = IsDlgButtonChecked(kByDepth) == BST_CHECKED;
    CFloatEdit& typed = byDepth ? f.depth : f.invert;
    const double value = typed.GetValue();
    // Only the field in use is checked, so a bad number in the disabled one cannot hold up OK.
    // When a correction is needed the dialog stays open and nothing has been stored yet.
    if (roadFieldsCorrected({&typed}))
        return;
    v.invertByDepth = byDepth ? 1 : 0;
    if (byDepth) {
        v.bendDepth = value;
        v.bendInvert = v.bendGround - value;
    } else {
        // bendDepth keeps its earlier value here, and the next opening starts from it.
        v.bendInvert = value;
    }
    CDialog::OnOK();
}
