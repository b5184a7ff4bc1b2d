/*
 * Shows one string vertex in a dialog, lets three Apply buttons work out offset values from one
 * another, and writes changed entries into the vertex on OK. OnInitDialog fills the edits and
 * remembers the slope as shown, the Apply handlers change only the edits, and OnOK alone writes to
 * the vertex. SlopeRatio and Side read the stored vertex, so repeated Apply presses keep working
 * from its original ratio and side. A non-zero m_readOnly leaves just the elevation open to
 * editing.
 */
#include "string_edit_vertex_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/number_edit.h"
#include "core/numeric_functions.h"
#include "database/points/dialog_help.h"
#include "database/strings/string_records.h"
#include "dialog_tool_tips.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "terrain_state.h"

namespace {

using D = CStringEditVertexDlg;

constexpr double kTiny = 1e-12;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Edit Vertex",
    {
        {-1, DlgKind::Static, "Belongs to string", nullptr, 7, 9, 70, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 80, 7, 110, 12, ES_READONLY},
        {-1, DlgKind::Static, "Index", nullptr, 7, 25, 70, 8},
        {D::kChainage, DlgKind::Edit, "", nullptr, 80, 23, 70, 12, ES_READONLY},
        {-1, DlgKind::Static, "Elevation", nullptr, 7, 41, 70, 8},
        {D::kElevation, DlgKind::Edit, "", nullptr, 80, 39, 70, 12},
        {-1, DlgKind::GroupBox, "Offset from parent vertex", nullptr, 7, 56, 183, 76},
        {-1, DlgKind::Static, "Horizontal", nullptr, 14, 70, 60, 8},
        {D::kHorizontal, DlgKind::Edit, "", nullptr, 80, 68, 60, 12},
        {D::kApplyHorizontal, DlgKind::PushButton, "Apply", nullptr, 146, 67, 38, 14},
        {-1, DlgKind::Static, "Vertical", nullptr, 14, 86, 60, 8},
        {D::kVertical, DlgKind::Edit, "", nullptr, 80, 84, 60, 12},
        {D::kApplyVertical, DlgKind::PushButton, "Apply", nullptr, 146, 83, 38, 14},
        {-1, DlgKind::Static, "Slope (%)", nullptr, 14, 102, 60, 8},
        {D::kSlope, DlgKind::Edit, "", nullptr, 80, 100, 60, 12},
        {D::kApplySlope, DlgKind::PushButton, "Apply", nullptr, 146, 99, 38, 14},
        {-1, DlgKind::Static, "Angle", nullptr, 14, 118, 60, 8},
        {D::kAngle, DlgKind::Edit, "", nullptr, 80, 116, 60, 12, ES_READONLY},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 84, 140, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 140, 140, 50, 14},
    },
    197,
    161,
};

const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
        case D::kName:
            return "Read-only display of the string name";
        case D::kChainage:
            return "Read-only display of the position of this vertex along the length of the string";
        case D::kElevation:
            return "m_vertex elevation";
        case D::kHorizontal:
            return "The horizontal distance from the parent vertex to this one";
        case D::kVertical:
            return "The vertical distance from the parent vertex to this one";
        case D::kSlope:
            return "The slope from the parent vertex to this one";
        case D::kAngle:
            return "The angle from the normal of the parent vertex to this one";
        default:
            return "";
    }
}

// Whether an entry differs from the stored value as the dialog showed it.
bool Differs(double entry, double stored) {
    // The edits show three decimals, so the stored value is rounded alike: 12.3456 appears as
    // 12.346, and leaving that entry alone does not overwrite the finer value.
    return std::fabs(entry - coreDoubleRound(stored, 3)) > std::fabs(entry) * kTiny + kTiny;
}

// The sign comes from the flag alone and the magnitude's own sign is dropped: -4 with false gives
// 4.
double SignedMagnitude(double magnitude, bool negative) {
    return negative ? -std::fabs(magnitude) : std::fabs(magnitude);
}

}  // namespace

struct CStringEditVertexDlg::Controls {
    CFloatEdit chainage, elevation, horizontal, vertical, slope, angle;
};

// readOnly is read once, with null counting as 0, so later changes to the caller's int have no
// effect. The vertex is kept by pointer and has to outlive the dialog.
CStringEditVertexDlg::CStringEditVertexDlg(const char* name, const int* readOnly, CVertexEle* vertex,
                                           CWnd* parent)
    : CDialog(kTemplate, parent),
      m_readOnly(readOnly != nullptr ? *readOnly : 0),
      m_vertex(vertex),
      m_controls(std::make_unique<Controls>()) {
    // A name longer than 31 characters is cut, since m_name holds 32 with the terminator.
    std::snprintf(m_name, sizeof m_name, "%s", name != nullptr ? name : "");
}

// Defined here because unique_ptr needs the complete Controls type to delete it, and the header
// only declares that type.
CStringEditVertexDlg::~CStringEditVertexDlg() = default;

double CStringEditVertexDlg::SlopeRatio() const {
    if (m_vertex == nullptr || m_vertex->m_offset == 0.0f)
        return 0;
    const double horizontal = m_vertex->m_offset, vertical = m_vertex->m_heightChange;
    // The sign follows the height change alone, whichever side the vertex lies on: a height change
    // of -1 gives -0.25 for an offset of 4 and of -4.
    if (vertical != 0)
        return std::copysign(std::fabs(vertical / horizontal), vertical);
    // A small ratio in place of 0 lets OnApplyVertical still divide by it: a vertical of 0.5 then
    // gives a horizontal of 500.
    return 0.001;
}

double CStringEditVertexDlg::Side() const {
    if (m_vertex == nullptr)
        return 1;
    // An offset of 0 counts as the -1 side, while a missing vertex gives +1.
    return m_vertex->m_offset > kTiny ? 1 : -1;
}

BOOL CStringEditVertexDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    const CVertexEle* v = m_vertex;
    double slope = 0;
    // m_grade is run over rise, so 100 over it is per cent: 2 shows as 50, and 0.005 would give
    // 20000, which is held at 10000 below. Without a cut slope the offsets decide, and 1 up over 4
    // across shows 25.
    if (v != nullptr)
        slope = std::fabs(v->m_grade) > kTiny ? 100.0 / v->m_grade : 100 * SlopeRatio();
    // A near-vertical cut slope is shown held in the edit's range, so that
    // OK is not refused for a value the user never typed.
    slope = std::clamp(slope, -10000.0, 10000.0);
    const struct {
        CFloatEdit& edit;
        int id;
        double limit, value;
    } edits[] = {
        {c.chainage, kChainage, 1000000, v != nullptr ? v->m_chainage : 0},
        {c.elevation, kElevation, 10000, v != nullptr ? v->m_z : 0},
        {c.horizontal, kHorizontal, 10000, v != nullptr ? v->m_offset : 0},
        {c.vertical, kVertical, 10000, v != nullptr ? v->m_heightChange : 0},
        {c.slope, kSlope, 10000, slope},
        {c.angle, kAngle, 1000, v != nullptr ? v->m_angle : 0},
    };
    for (const auto& e : edits) {
        // The edit is attached to its dialog item first and gets its range and format before its
        // value.
        e.edit.SubclassDlgItem(e.id, this);
        e.edit.SetParameters(-e.limit, e.limit, "%.3lf");
        e.edit.SetValue(e.value);
    }
    // Read back from the edit and not taken from the local value, so that OnOK compares with what
    // the edit really holds and sees no change where the user made none.
    m_slopeShown = c.slope.GetValue();
    GetDlgItem(kName)->SetWindowText(m_name);
    // Disabling the controls is one half of the rule; OnOK checks m_readOnly again before it
    // writes any offset or slope.
    if (m_readOnly != 0)
        for (int id : {kHorizontal, kVertical, kSlope, kApplyHorizontal, kApplyVertical, kApplySlope})
            GetDlgItem(id)->EnableWindow(FALSE);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    GotoDlgCtrl(GetDlgItem(IDOK));
    // FALSE tells the dialog manager that the focus has been set here, on OK; TRUE would let it
    // move the focus to its default control.
    return FALSE;
}

BOOL CStringEditVertexDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Edits send their notifications through here too, so only clicks are looked at; OK and Cancel
    // go on to the base class.
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kApplyHorizontal:
                OnApplyHorizontal();
                return TRUE;
            case kApplyVertical:
                OnApplyVertical();
                return TRUE;
            case kApplySlope:
                OnApplySlope();
                return TRUE;
            default:
                break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CStringEditVertexDlg::OnApplyHorizontal() {
    Controls& c = *m_controls;
    const double ratio = SlopeRatio();
    // The stored ratio is held and the slope entry stays as it is. With a ratio of -0.25, a
    // horizontal of 8 or of -8 gives a vertical of -2.
    c.vertical.SetValue(SignedMagnitude(ratio * c.horizontal.GetValue(), ratio <= kTiny));
}

void CStringEditVertexDlg::OnApplyVertical() {
    Controls& c = *m_controls;
    const double ratio = SlopeRatio();
    // Without a stored offset there is no ratio to divide by, so the vertical is cleared and the
    // other entries stay.
    if (std::fabs(ratio) <= kTiny) {
        c.vertical.SetValue(0);
        return;
    }
    const double vertical = c.vertical.GetValue();
    // With a ratio of 0.25, a vertical of -3 gives 12 across on the vertex's stored side. The
    // slope entry keeps its size and takes only the sign of the vertical.
    c.horizontal.SetValue(std::fabs(vertical / ratio) * Side());
    c.slope.SetValue(SignedMagnitude(c.slope.GetValue(), vertical <= kTiny));
}

void CStringEditVertexDlg::OnApplySlope() {
    Controls& c = *m_controls;
    const double g = c.slope.GetValue() / 100;
    if (std::fabs(g) <= kTiny) {
        c.vertical.SetValue(0);
        return;
    }
    double h = c.horizontal.GetValue(), v = c.vertical.GetValue();
    // A horizontal entry is held and the vertical follows: slope 50 and horizontal 4 give 2. With
    // no horizontal the vertical is held instead, and slope 50 with vertical 2 gives 4.
    if (std::fabs(h) <= kTiny)
        h = v / g;
    else
        v = g * h;
    c.horizontal.SetValue(std::fabs(h) * Side());
    // The vertical takes the sign of the slope, and the horizontal above takes the stored side, so
    // signs typed into those two entries do not count here.
    c.vertical.SetValue(SignedMagnitude(v, g <= kTiny));
}

void CStringEditVertexDlg::OnOK() {
    if (m_vertex == nullptr) {
        CDialog::OnOK();
        return;
    }
    Controls& c = *m_controls;
    CVertexEle& v = *m_vertex;
    const double z = c.elevation.GetValue(), horizontal = c.horizontal.GetValue(),
                 vertical = c.vertical.GetValue(), slope = c.slope.GetValue();
    // A vertex with a cut slope shows 100 over it; a changed entry becomes
    // both its slopes. An offset vertex (no cut slope) shows its rise over
    // run, which the offsets already hold.
    // Measured from what was shown: a steep cut slope's 100 over it lies
    // beyond the edit's range and is shown held in it, not as entered.
    const bool slopeChanged = m_readOnly == 0 && std::fabs(v.m_grade) > kTiny &&
                              std::fabs(slope - m_slopeShown) > std::fabs(slope) * kTiny + kTiny;
    // Refused before anything is written, since 100 over 0 has no value; the dialog stays open
    // with the vertex unchanged.
    if (slopeChanged && std::fabs(slope) <= kTiny) {
        MessageBox(terrainMainWindow(), "A slope of 0 cannot be stored.", "Edit Vertex",
                   MB_OK | MB_ICONERROR);
        GotoDlgCtrl(GetDlgItem(kSlope));
        return;
    }
    if (Differs(z, v.m_z))
        v.m_z = z;
    if (m_readOnly == 0) {
        // Sizes are compared without sign and the stored side is kept: with an offset of -5, an
        // entry of 6 is stored as -6.
        if (Differs(std::fabs(horizontal), std::fabs(v.m_offset)))
            v.m_offset = static_cast<float>(SignedMagnitude(horizontal, !(v.m_offset > kTiny)));
        // Unlike the horizontal offset, the vertical one is stored with the sign that was entered.
        if (Differs(vertical, v.m_heightChange))
            v.m_heightChange = static_cast<float>(vertical);
        if (slopeChanged) {
            // Turned back from per cent into run over rise, so an entry of 50 is stored as 2.
            v.m_grade = static_cast<float>(100.0 / slope);
            v.m_grade2 = v.m_grade;
        }
    }
    CDialog::OnOK();
}

BOOL CStringEditVertexDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Edit_Vertex_Dialog.htm");
    return TRUE;
}

BOOL CStringEditVertexDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
