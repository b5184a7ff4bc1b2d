/*
 * Asks whether a polygon clip deletes the points inside or outside, and between which heights.
 * terrainPolyClipDialog fills the dialog from the shared point family, runs it, and copies the
 * answers back only after OK, so Cancel leaves the family as it was. Inside the dialog, the chosen
 * side switches the height boxes on or off, and OnOK moves the control values into members before
 * the window closes.
 */
#include "terrain/poly_clip_dlg.h"

#include <algorithm>

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "dialog_tool_tips.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "terrain/polygons.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CPolyClipDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Polygon Clip",
    {
        {-1, DlgKind::GroupBox, "Delete points...", nullptr, 7, 7, 90, 46},
        {D::kInside, DlgKind::RadioButton, "Inside", "side", 15, 20, 70, 10},
        {D::kOutside, DlgKind::RadioButton, "Outside", "side", 15, 35, 70, 10},
        {-1, DlgKind::GroupBox, "Height range for clip...", nullptr, 104, 7, 110, 46},
        {-1, DlgKind::Static, "Min.", nullptr, 112, 21, 24, 8},
        {D::kMinimum, DlgKind::Edit, "", nullptr, 140, 19, 66, 12},
        {-1, DlgKind::Static, "Max.", nullptr, 112, 36, 24, 8},
        {D::kMaximum, DlgKind::Edit, "", nullptr, 140, 34, 66, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 110, 60, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 164, 60, 50, 14},
    },
    221,
    81,
};

// A disabled height box explains why it is disabled instead of what it is for. Other controls get
// an empty text, not a null pointer.
const char* ToolTip(int id, bool enabled) {
    switch (id) {
        case D::kInside:
            return "Delete points inside the subsequent polygon";
        case D::kOutside:
            return "Delete points outside the subsequent polygon";
        case D::kMinimum:
            return enabled ? "Minimum height of points to be deleted" : "Enabled only for 'Inside' clipping";
        case D::kMaximum:
            return enabled ? "Maximum height of points to be deleted" : "Enabled only for 'Inside' clipping";
        default:
            return "";
    }
}

}  // namespace

struct CPolyClipDlg::Controls {
    CFloatEdit minimum;
    CFloatEdit maximum;
};

CPolyClipDlg::CPolyClipDlg(CWnd* parent, double minimum, double maximum)
    : CDialog(kTemplate, parent),
      m_minimum(minimum),
      m_maximum(maximum),
      m_controls(std::make_unique<Controls>()) {}

// Defaulted here, where Controls is a complete type, because the owning pointer cannot delete an
// incomplete one.
CPolyClipDlg::~CPolyClipDlg() = default;

BOOL CPolyClipDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    // The tuples hold pointers, so the loop attaches and fills the dialog's own edits and not
    // copies of them.
    for (auto [edit, id, value] :
         {std::tuple{&c.minimum, kMinimum, m_minimum}, {&c.maximum, kMaximum, m_maximum}}) {
        // The edit has to be attached to its window before its limits and value are set, and that
        // window exists only once the base class has initialised the dialog.
        edit->SubclassDlgItem(id, this);
        edit->SetParameters(kLowest, kHighest, "%.3lf");
        edit->SetValue(value);
    }
    CheckDlgButton(kInside, BST_CHECKED);
    // Must agree with the button checked just above. The earlier clipInside is not passed in, so
    // the dialog opens on Inside whatever was chosen last time.
    EnableRange(true);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CPolyClipDlg::EnableRange(bool enable) {
    GetDlgItem(kMinimum)->EnableWindow(enable ? TRUE : FALSE);
    GetDlgItem(kMaximum)->EnableWindow(enable ? TRUE : FALSE);
}

BOOL CPolyClipDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Only clicks on the two sides are taken here; everything else, OK and Cancel included, has to
    // reach the base class.
    if ((id == kInside || id == kOutside) && HIWORD(wParam) == BN_CLICKED) {
        EnableRange(id == kInside);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CPolyClipDlg::OnOK() {
    Controls& c = *m_controls;
    m_inside = IsDlgButtonChecked(kInside) == BST_CHECKED;
    // Heights entered the wrong way round are put in order: a minimum of 120 and a maximum of 80
    // become 80 to 120. The boxes are read even when disabled, so an Outside clip hands back
    // heights as well.
    const double first = c.minimum.GetValue(), second = c.maximum.GetValue();
    m_minimum = std::min(first, second);
    m_maximum = std::max(first, second);
    CDialog::OnOK();
}

BOOL CPolyClipDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Polygon_Clip_Dialog.htm");
    return TRUE;
}

BOOL CPolyClipDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

int terrainPolyClipDialog() {
    PointFamily& f = terrainFamilies().point;
    CPolyClipDlg dialog(terrainState().frame, f.lowHeight, f.highHeight);
    if (dialog.DoModal() != IDOK)
        return 0;
    f.polygon.clipInside = dialog.GetInside() ? 1 : 0;
    f.lowHeight = dialog.GetMinimum();
    f.highHeight = dialog.GetMaximum();
    return 1;
}
