/*
 * Lets the user choose pen, drawing output and layer for a water course and for its catchment
 * before the flow direction command runs. terrainFlowDirnDialog first reads the stored settings
 * into the shared DrainageSettings, and OnInitDialog copies them into two identical groups of
 * controls. Clicks are offered to those groups first, and only OK copies the controls back and
 * writes the settings out. The command then takes its pens and layers from the same shared
 * settings.
 */
#include "drainage_flow_dir_dlg.h"

#include "database/points/dialog_help.h"
#include "dialog_tool_tips.h"
#include "drainage_output_controls.h"
#include "drainage_settings.h"
#include "drainage_tool_tips.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "terrain/drainage.h"
#include "terrain_state.h"

namespace {

using D = CFlowDirnDlg;

// Controls with the id -1 are never addressed by the code. The pen buttons are owner-drawn and
// have no caption.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Flow Direction",
    {
        {-1, DlgKind::GroupBox, "Water course", nullptr, 7, 7, 200, 46},
        {-1, DlgKind::Static, "Pen", nullptr, 14, 21, 30, 8},
        {D::kCoursePen, DlgKind::PushButton, "", nullptr, 46, 19, 40, 14, BS_OWNERDRAW},
        {D::kCourseCad, DlgKind::CheckBox, "Cad output", nullptr, 14, 37, 60, 10},
        {D::kCourseLayer, DlgKind::ComboDropList, "", nullptr, 80, 35, 120, 60},
        {-1, DlgKind::GroupBox, "Catchment area", nullptr, 7, 59, 200, 46},
        {-1, DlgKind::Static, "Pen", nullptr, 14, 73, 30, 8},
        {D::kCatchmentPen, DlgKind::PushButton, "", nullptr, 46, 71, 40, 14, BS_OWNERDRAW},
        {D::kCatchmentCad, DlgKind::CheckBox, "Cad output", nullptr, 14, 89, 60, 10},
        {D::kCatchmentLayer, DlgKind::ComboDropList, "", nullptr, 80, 87, 120, 60},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 100, 112, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 157, 112, 50, 14},
    },
    214,
    133,
};

// Text for a control's tool tip, handed to terrainAnswerToolTip as a callback; an id without a tip
// gives an empty string.
const char* ToolTip(int id, bool) {
    switch (id) {
        case D::kCoursePen:
            return kDrainageCoursePenTip;
        case D::kCourseCad:
            return kDrainageCourseCadTip;
        case D::kCourseLayer:
            return kDrainageCourseLayerTip;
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

// Defined here so that the header needs only a forward declaration. Each group is tied to its
// three control ids, so both can share the same code.
struct CFlowDirnDlg::Controls {
    DrainageOutputControls course{{D::kCoursePen, D::kCourseCad, D::kCourseLayer}};
    DrainageOutputControls catchment{{D::kCatchmentPen, D::kCatchmentCad, D::kCatchmentLayer}};
};

CFlowDirnDlg::CFlowDirnDlg(CWnd* parent) : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()) {}

// Has to stand after the definition of Controls, because unique_ptr needs the complete type to
// delete it.
CFlowDirnDlg::~CFlowDirnDlg() = default;

BOOL CFlowDirnDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const DrainageSettings& s = terrainDrainageSettings();
    m_controls->course.Init(*this, s.coursePen, s.courseCad, s.courseLayer);
    m_controls->catchment.Init(*this, s.catchmentPen, s.catchmentCad, s.catchmentLayer);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// The course group is asked first, and the catchment group only if the click was not for the
// first. What neither takes, such as OK and Cancel, goes on to the base class.
BOOL CFlowDirnDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED &&
        (m_controls->course.Clicked(*this, LOWORD(wParam)) || m_controls->catchment.Clicked(*this, LOWORD(wParam))))
        return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

// The shared settings are filled before they are written, and the dialog closes last, while the
// controls can still be read. Cancel does not come through here, so it changes no setting.
void CFlowDirnDlg::OnOK() {
    DrainageSettings& s = terrainDrainageSettings();
    m_controls->course.Read(*this, s.coursePen, s.courseCad, s.courseLayer);
    m_controls->catchment.Read(*this, s.catchmentPen, s.catchmentCad, s.catchmentLayer);
    terrainWriteFlowDirnSettings();
    CDialog::OnOK();
}

BOOL CFlowDirnDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Flow_Direction_Dialog.htm");
    return TRUE;
}

BOOL CFlowDirnDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

// Reading comes before the dialog, since OnInitDialog shows whatever the shared settings hold.
// Returns 1 for OK and 0 for any other way out; the command goes on only with 1.
int terrainFlowDirnDialog() {
    terrainReadFlowDirnSettings();
    CFlowDirnDlg dialog(terrainState().frame);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
