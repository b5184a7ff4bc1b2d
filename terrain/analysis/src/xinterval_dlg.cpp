/*
 * Edits the cross-section spacing held in the shared terrain settings. OnInitDialog loads it into
 * a number field, and OnOK is the one place that stores it, so leaving by Cancel keeps the old
 * spacing.
 */
#include "xinterval_dlg.h"

#include "coordinate_calc_dialog.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "dialog_tool_tips.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CXIntervalDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Cross Section Interval",
    {
        {-1, DlgKind::Static, "Interval for cross sections", "interval"},
        {D::kInterval, DlgKind::Edit, "", "interval"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

const char* ToolTip(int id, bool /*enabled*/) {
    return id == D::kInterval ? "Spacing at which cross sections should be extracted" : "";
}

}  // namespace

struct CXIntervalDlg::Controls {
    CFloatEdit interval;
};

CXIntervalDlg::CXIntervalDlg(CWnd* parent)
    : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()) {}

// Defaulted here, where Controls is a complete type; the header only declares it, and unique_ptr
// could not delete it from there.
CXIntervalDlg::~CXIntervalDlg() = default;

BOOL CXIntervalDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CFloatEdit& interval = m_controls->interval;
    interval.SubclassDlgItem(kInterval, this);
    // The lower limit is 0.001 rather than 0, so the stored spacing stays positive.
    interval.SetParameters(0.001, 100000, "%.3lf");
    interval.SetValue(terrainFamilies().crossSectionSettings.interval);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CXIntervalDlg::OnOK() {
    // A spacing put back into its range is shown before it is used.
    if (terrainCalcFieldsCorrected({&m_controls->interval}))
        return;
    // Reached only when the field needed no correction; otherwise the dialog stays open and the
    // user has to press OK again.
    terrainFamilies().crossSectionSettings.interval = m_controls->interval.GetValue();
    CDialog::OnOK();
}

BOOL CXIntervalDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Cross_Section_Interval_Dialog.htm");
    return TRUE;
}

BOOL CXIntervalDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
