/*
 * Lets the user set up the drainage network command: the upstream count that makes a water route,
 * how courses and catchments are drawn or stored, and whether the grid is shaded. Stored settings
 * are read into the shared DrainageSettings before the dialog opens, and they go back only through
 * OK with an accepted threshold. The catchment group is shown only while subsequent catchments are
 * ticked, and OK and Cancel move up or down to suit.
 */
#include "drainage_net_dlg.h"

#include "core/number_edit.h"
#include "core/spin_controls.h"
#include "database/points/dialog_help.h"
#include "dialog_raise_controls.h"
#include "dialog_tool_tips.h"
#include "drainage_output_controls.h"
#include "drainage_settings.h"
#include "drainage_tool_tips.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "terrain/drainage.h"
#include "terrain_state.h"

namespace {

using D = CDrainageNetDlg;

// Laid out with the catchment group visible: it ends at 105 + 46 = 151 and the buttons follow at
// 158. The hidden state is made from this one when the dialog opens.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Drainage network",
    {
        {-1, DlgKind::Static, "Significant upstream contribution", nullptr, 7, 9, 120, 8},
        {D::kThreshold, DlgKind::Edit, "", nullptr, 130, 7, 40, 12},
        {D::kThresholdSpin, DlgKind::Spin, "", nullptr, 170, 7, 10, 12},
        {-1, DlgKind::GroupBox, "Water courses", nullptr, 7, 25, 200, 46},
        {-1, DlgKind::Static, "Pen", nullptr, 14, 39, 30, 8},
        {D::kCoursePen, DlgKind::PushButton, "", nullptr, 46, 37, 40, 14, BS_OWNERDRAW},
        {D::kCourseCad, DlgKind::CheckBox, "Cad output", nullptr, 14, 55, 60, 10},
        {D::kCourseLayer, DlgKind::ComboDropList, "", nullptr, 80, 53, 120, 60},
        {D::kShadeGrid, DlgKind::CheckBox, "Shade grid with flow directions", nullptr, 7, 77, 200, 10},
        {D::kSubsequent, DlgKind::CheckBox, "Subsequent catchment areas", nullptr, 7, 91, 200, 10},
        {D::kCatchmentGroup, DlgKind::GroupBox, "Catchment area", nullptr, 7, 105, 200, 46},
        {D::kCatchmentPenLabel, DlgKind::Static, "Pen", nullptr, 14, 119, 30, 8},
        {D::kCatchmentPen, DlgKind::PushButton, "", nullptr, 46, 117, 40, 14, BS_OWNERDRAW},
        {D::kCatchmentCad, DlgKind::CheckBox, "Cad output", nullptr, 14, 135, 60, 10},
        {D::kCatchmentLayer, DlgKind::ComboDropList, "", nullptr, 80, 133, 120, 60},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 100, 158, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 157, 158, 50, 14},
    },
    214,
    179,
};

// All that is hidden together. The group box and the pen label have ids of their own only because
// they must be found here; the other fixed texts keep -1.
constexpr int kCatchmentControls[] = {D::kCatchmentGroup, D::kCatchmentPenLabel, D::kCatchmentPen,
                                      D::kCatchmentCad, D::kCatchmentLayer};

// Tips for the controls, with an empty string for an id that has none; the course and catchment
// texts are shared with the flow direction dialog.
const char* ToolTip(int id, bool) {
    switch (id) {
        case D::kThreshold:
            return "The number of upstream cells that you consider sufficient to be consided a dominant "
                   "water route";
        case D::kCoursePen:
            return kDrainageCoursePenTip;
        case D::kCourseCad:
            return kDrainageCourseCadTip;
        case D::kCourseLayer:
            return kDrainageCourseLayerTip;
        case D::kShadeGrid:
            return "Temporary drawing of grid in colours indicating flow direction";
        case D::kSubsequent:
            return "Show catchment areas by manually indicating outlet points";
        case D::kCatchmentPen:
            return kDrainageCatchmentPenTip;
        case D::kCatchmentCad:
            return kDrainageCatchmentCadTip;
        case D::kCatchmentLayer:
            return kDrainageCatchmentLayerTip;
        default:
            return "";
    }
}

}  // namespace

// Complete only in this source file, which is why the constructor and destructor are defined below
// it.
struct CDrainageNetDlg::Controls {
    CIntEdit threshold;
    CIntSpinCtrl spin;
    DrainageOutputControls course{{D::kCoursePen, D::kCourseCad, D::kCourseLayer}};
    DrainageOutputControls catchment{{D::kCatchmentPen, D::kCatchmentCad, D::kCatchmentLayer}};
};

CDrainageNetDlg::CDrainageNetDlg(CWnd* parent)
    : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()) {}

CDrainageNetDlg::~CDrainageNetDlg() = default;

// Attaches the controls to their windows before it fills them; the threshold gets its limits and
// format before its value.
BOOL CDrainageNetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    const DrainageSettings& s = terrainDrainageSettings();
    c.threshold.SubclassDlgItem(kThreshold, this);
    c.threshold.SetParameters(2, 1000, "%d");
    c.spin.SubclassDlgItem(kThresholdSpin, this);
    c.spin.SetBuddy(&c.threshold);
    // The same limits as the edit field's, 2 to 1000; change both together, or the arrows and
    // typed input would allow different values.
    c.spin.SetRange(2, 1000);
    c.threshold.SetValue(s.routeThreshold);
    c.course.Init(*this, s.coursePen, s.courseCad, s.courseLayer);
    c.catchment.Init(*this, s.catchmentPen, s.catchmentCad, s.catchmentLayer);
    CheckDlgButton(kShadeGrid, s.shadeGrid != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSubsequent, s.subsequentCatchments != 0 ? BST_CHECKED : BST_UNCHECKED);
    // The template starts with the group visible, so only the hidden state needs work. Calling
    // ShowCatchments(true) here would push the buttons down from where they already belong.
    if (s.subsequentCatchments == 0)
        ShowCatchments(false);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// Moves the buttons by a fixed distance relative to where they are, so it may be called only when
// the state really changes; two calls with the same value would shift them twice. A positive
// distance raises them into the room the hidden group leaves.
void CDrainageNetDlg::ShowCatchments(bool show) {
    const int buttons[] = {IDOK, IDCANCEL};
    terrainRaiseControls(*this, buttons, show ? -kCatchmentHeight : kCatchmentHeight);
    for (int id : kCatchmentControls)
        GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL CDrainageNetDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        // The new state is read from the check box itself, so the visible group follows what the
        // user sees ticked.
        if (id == kSubsequent) {
            ShowCatchments(IsDlgButtonChecked(kSubsequent) == BST_CHECKED);
            return TRUE;
        }
        // Pen and output clicks go to the group that owns the control; the rest, OK and Cancel
        // included, falls through to the base class.
        if (m_controls->course.Clicked(*this, id) || m_controls->catchment.Clicked(*this, id))
            return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDrainageNetDlg::OnOK() {
    Controls& c = *m_controls;
    const int threshold = c.threshold.GetValue();
    // When the field reports a correction, the handler leaves before any setting is touched and
    // the dialog stays open, so the user can look at the value and press OK again.
    if (c.threshold.TakeCorrection())
        return;
    DrainageSettings& s = terrainDrainageSettings();
    s.routeThreshold = threshold;
    c.course.Read(*this, s.coursePen, s.courseCad, s.courseLayer);
    // Read even while the group is hidden, so the catchment choices are kept when subsequent
    // catchments are switched off.
    c.catchment.Read(*this, s.catchmentPen, s.catchmentCad, s.catchmentLayer);
    s.shadeGrid = IsDlgButtonChecked(kShadeGrid) == BST_CHECKED ? 1 : 0;
    s.subsequentCatchments = IsDlgButtonChecked(kSubsequent) == BST_CHECKED ? 1 : 0;
    // Comes after all fields are set, as it takes no arguments and works from the shared settings.
    terrainWriteDrainageNetSettings();
    CDialog::OnOK();
}

BOOL CDrainageNetDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Drainage_Network_Dialog.htm");
    return TRUE;
}

// A request for a tip is answered from ToolTip; other notifications go on to the base class.
BOOL CDrainageNetDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

// The stored settings must be read first, because OnInitDialog fills the controls from the shared
// settings. Returns 1 only when the dialog closes with OK.
int terrainDrainageNetDialog() {
    terrainReadDrainageNetSettings();
    CDrainageNetDlg dialog(terrainState().frame);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
