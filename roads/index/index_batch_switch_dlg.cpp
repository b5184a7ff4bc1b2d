/*
 * Asks for a range, a step interval and an on/off state, and leaves them in the shared index
 * settings for the walk that follows. Opening fills the fields from those settings; OK writes them
 * back and also keeps the range and interval as defaults for later use. The dialog is reached
 * through a runner registered when the program starts.
 */
#include "index/index_batch_switch_dlg.h"

#include <array>

#include "core/defaults.h"
#include "index/chainage_index.h"
#include "index/index_step_fields.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/index_runners.h"

namespace {

using D = CIXBatchSwitchDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Batch Chainage On/Off Switch",
    {
        {-1, DlgKind::Static, "Start chainage", nullptr, 7, 9, 80, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 90, 7, 70, 12},
        {-1, DlgKind::Static, "Stop chainage", nullptr, 7, 27, 80, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 90, 25, 70, 12},
        {-1, DlgKind::Static, "Chainage interval", nullptr, 7, 45, 80, 8},
        {D::kInterval, DlgKind::Edit, "", nullptr, 90, 43, 70, 12},
        {D::kOn, DlgKind::RadioButton, "On", "state", 14, 63, 50, 10},
        {D::kOff, DlgKind::RadioButton, "Off", "state", 70, 63, 50, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 82, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 65, 82, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 123, 82, 50, 14},
    },
    181,
    103,
};

constexpr std::array<DbfToolTip, 5> kTips{{
    {D::kStart, "Enter the first chainage of the range of chainages to process"},
    {D::kStop, "Enter the last chainage of the range of chainages to process"},
    {D::kInterval, "Enter the interval between chainages to process"},
    {D::kOn, "Select this option to make the chainages visible (On)"},
    {D::kOff, "Select this option to make the chainages invisible (Off)"},
}};

std::intptr_t RunBatchSwitch() {
    return RunRoadDialog<CIXBatchSwitchDlg>();
}

// The comma expression gives the registration a value to initialise a constant with, so it runs
// during static initialisation, before a command can ask for the dialog.
[[maybe_unused]] const bool kDialogSet = (roadSetIndexDialog(IndexDialog::BatchSwitch, &RunBatchSwitch), true);

}  // namespace

struct CIXBatchSwitchDlg::Fields {
    IndexStepFields steps;
};

CIXBatchSwitchDlg::CIXBatchSwitchDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Batch_Chainage_On_Off_Switch_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

// Defaulted here, where Fields is a complete type: the unique_ptr could not delete it from the
// header, which just declares the name.
CIXBatchSwitchDlg::~CIXBatchSwitchDlg() = default;

BOOL CIXBatchSwitchDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ChainageIndexSettings& v = chainageIndexSettings();
    m_fields->steps.Show(*this, kStart, kStop, kInterval, v);
    // The state held from the last run is not shown: the dialog opens on On whatever switchOff
    // contains, so Off has to be picked afresh for another run.
    CheckRadioButton(kOn, kOff, kOn);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CIXBatchSwitchDlg::OnOK() {
    ChainageIndexSettings& v = chainageIndexSettings();
    // Entries that are not accepted keep the dialog open, and neither the state nor the stored
    // defaults are touched.
    if (!m_fields->steps.Take(v))
        return;
    // The value has the record's own sense, 1 for off and 0 for on, because SwitchChainageBatch
    // copies it straight into switchedOff.
    v.switchOff = IsDlgButtonChecked(kOff) == BST_CHECKED ? 1 : 0;
    roadStoreDesignRange(v.range.start, v.range.stop);
    coreSetJobDefaultDouble("Vazuv", "Interval", v.interval, 3);
    CDialog::OnOK();
}
