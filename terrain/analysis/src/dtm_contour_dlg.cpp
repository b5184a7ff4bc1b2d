/*
 * Asks for the contour interval of the grid and keeps it in the job. terrainDTMContourDialog loads
 * the stored value into the terrain family and hands the dialog a reference to it; OnInitDialog
 * shows it, and OnOK writes it back to both the family and the job. The caller learns only whether
 * OK was pressed.
 */
#include "dtm_contour_dlg.h"

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "dialog_tool_tips.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "terrain/grid_contours.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CDTMContourDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "DTM Contour Details",
    {
        {-1, DlgKind::Static, "Contour interval", nullptr, 7, 9, 60, 8},
        {D::kInterval, DlgKind::Edit, "", nullptr, 72, 7, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 25, 28, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 82, 28, 50, 14},
    },
    140,
    49,
};

// Shared with the contours of the line model.
constexpr const char* kSection = "Contour";

const char* ToolTip(int id, bool /*enabled*/) {
    return id == D::kInterval ? "Vertical difference in elevation between successive contours" : "";
}

}  // namespace

struct CDTMContourDlg::Controls {
    CFloatEdit interval;
};

// The interval is held by reference, so the variable passed in must outlive the dialog.
CDTMContourDlg::CDTMContourDlg(CWnd* parent, double& interval)
    : CDialog(kTemplate, parent), m_interval(interval), m_controls(std::make_unique<Controls>()) {}

// Defined here, where Controls is complete, because unique_ptr needs the full type to delete it.
CDTMContourDlg::~CDTMContourDlg() = default;

BOOL CDTMContourDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CFloatEdit& interval = m_controls->interval;
    interval.SubclassDlgItem(kInterval, this);
    // Sets the range and the format before the value goes in, so an interval of 1.5 shows as
    // 1.500.
    interval.SetParameters(0.001, 10000, "%.3lf");
    interval.SetValue(m_interval);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CDTMContourDlg::OnOK() {
    // Reading the field puts an interval typed out of range back into it.
    m_interval = m_controls->interval.GetValue();
    // Stored with three decimals, the same precision as the field shows.
    coreSetJobDefaultDouble(kSection, "Interval", m_interval, 3);
    CDialog::OnOK();
}

BOOL CDTMContourDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/DTM_Contour_Details_Dialog.htm");
    return TRUE;
}

BOOL CDTMContourDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Notifications other than the tool tip requests answered here go on to the base class.
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

int terrainDTMContourDialog() {
    double& interval = terrainFamilies().gridContour.interval;
    // The family takes the job's value, or 1 by default, before the dialog opens, and keeps that
    // value when the user cancels.
    interval = coreGetJobDefaultDouble(kSection, "Interval", 1);
    CDTMContourDlg dialog(terrainState().frame, interval);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
