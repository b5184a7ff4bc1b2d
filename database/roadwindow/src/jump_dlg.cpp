/*
 * Asks where the cursor should jump, either to an absolute position or by a shift from where it
 * started. The start values fill the fields when the dialog opens and again whenever the user
 * switches between the two modes. OK turns the fields into the resulting mode, offset and
 * elevation, converting a slope to an elevation on the way, so the result never holds a slope. The
 * tips follow the chosen movement type.
 */
#include "jump_dlg.h"

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "road_dialog_tips.h"

namespace {

using J = CJumpDlg;

const DlgTemplate kTemplate{
    J::kResourceId,
    "Cursor Jump",
    {
        {J::kAbsolute, DlgKind::RadioButton, "Absolute", "mode", 7, 8, 50, 10},
        {J::kRelative, DlgKind::RadioButton, "Relative", "mode", 7, 24, 50, 10},
        {-1, DlgKind::Static, "Offset", nullptr, 62, 9, 40, 8},
        {J::kOffset, DlgKind::Edit, "", nullptr, 104, 7, 62, 12},
        {-1, DlgKind::Static, "Elev/Slope", nullptr, 62, 25, 40, 8},
        {J::kElevation, DlgKind::Edit, "", nullptr, 104, 23, 62, 12},
        {J::kMovementType, DlgKind::ComboDropDown, "", nullptr, 170, 23, 45, 40},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 110, 43, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 165, 43, 50, 14},
    },
    222,
    63,
};

constexpr double kOffsetLimit = 100000000.0;
constexpr double kElevationLimit = 10000.0;

}  // namespace

struct CJumpDlg::Controls {
    CFloatEdit offset;
    CFloatEdit elevation;
};

// The starting position is stored twice: OnOK overwrites m_offset and m_elevation with the result,
// while the start copies stay unchanged for refilling the fields and as the base of an absolute
// slope.
CJumpDlg::CJumpDlg(CWnd* parent, double offset, double elevation, char mode)
    : CDialog(kTemplate, parent),
      m_controls(std::make_unique<Controls>()),
      m_offset(offset),
      m_elevation(elevation),
      m_mode(mode),
      m_startOffset(offset),
      m_startElevation(elevation) {}

// Defined here because the unique_ptr needs the complete Controls type to delete it.
CJumpDlg::~CJumpDlg() = default;

BOOL CJumpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.offset.SubclassDlgItem(kOffset, this);
    c.elevation.SubclassDlgItem(kElevation, this);
    c.offset.SetParameters(-kOffsetLimit, kOffsetLimit, "%.3lf");
    c.elevation.SetParameters(-kElevationLimit, kElevationLimit, "%.3lf");
    // Any mode other than 'A' opens the dialog as relative.
    const bool absolute = m_mode == 'A';
    CheckRadioButton(kAbsolute, kRelative, absolute ? kAbsolute : kRelative);
    ShowStart(absolute);
    auto* type = static_cast<CComboBox*>(GetDlgItem(kMovementType));
    // MovementType returns the index in this list, so the order of the strings has to agree with
    // kByElevation and kBySlope.
    type->AddString("Elev (m)");
    type->AddString("Slope (%)");
    type->SetCurSel(kByElevation);
    EnableToolTips(TRUE);
    return TRUE;
}

// A relative jump starts from zero in both fields, which means no movement.
void CJumpDlg::ShowStart(bool absolute) {
    m_controls->offset.SetValue(absolute ? m_startOffset : 0.0);
    m_controls->elevation.SetValue(absolute ? m_startElevation : 0.0);
}

int CJumpDlg::MovementType() const {
    return static_cast<const CComboBox*>(GetDlgItem(kMovementType))->GetCurSel();
}

void CJumpDlg::OnOK() {
    Controls& c = *m_controls;
    const double offset = c.offset.GetValue();
    const double second = c.elevation.GetValue();
    // A field put back into its range keeps the dialog open, so the user sees it.
    const bool corrected = c.offset.TakeCorrection();
    // The elevation's call stands on the left so that it runs even when the offset was corrected;
    // the other way round, the short circuit would skip it.
    if (c.elevation.TakeCorrection() || corrected)
        return;
    m_mode = IsDlgButtonChecked(kAbsolute) == BST_CHECKED ? 'A' : 'R';
    // Kept because the absolute slope below needs the distance from the previous offset, which the
    // next line overwrites.
    const double oldOffset = m_offset;
    m_offset = offset;
    if (MovementType() != kBySlope)
        m_elevation = second;
    else if (m_mode == 'A')
        m_elevation = second / 100.0 * (m_offset - oldOffset) + m_startElevation;
    else
        m_elevation = second / 100.0 * m_offset;
    CDialog::OnOK();
}

BOOL CJumpDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if ((id == kAbsolute || id == kRelative) && HIWORD(wParam) == BN_CLICKED) {
        // Switching the mode, or clicking the current one again, discards what was typed in both
        // fields; the movement type stays.
        ShowStart(id == kAbsolute);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

const char* CJumpDlg::ToolTip(int id) const {
    switch (id) {
        case kOffset:
            return "Chainage (when in Vertical Edit or Edit Alignment), or offset (when in Section Graphical "
                   "Edit)";
        case kElevation:
            return MovementType() == kByElevation ? "Elevation from the original cursor position"
                                                  : "Relative slope from the original cursor position";
        case kAbsolute:
            return "Set the cursor position to the values below";
        case kRelative:
            return "Shift the cursor position by the values below";
        case kMovementType:
            return "Movement type";
        default:
            return "";
    }
}

BOOL CJumpDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (dbfRoadAnswerToolTip(lParam, [this](int id) { return ToolTip(id); }))
        return TRUE;
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CJumpDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Cursor_Jump_Dlg.htm");
    return TRUE;
}
