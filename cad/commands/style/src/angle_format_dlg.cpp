/*
 * Shows the angle settings of a drawing-defaults record and writes them back when the user
 * accepts. The constructor copies the record into m_copy, OnInitDialog fills the controls from
 * that copy, and OnOK puts the controls' values into the copy before copying it whole over the
 * record. Cancelling therefore leaves the record as it was. Choosing another angular unit runs
 * ApplyUnitRule again, which decides whether a zero direction can be picked.
 */
#include "cad/style/angle_format_dlg.h"

#include <cstring>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/window_services.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "core/number_edit.h"
#include "platform/ui/controls.h"

namespace {

const DlgTemplate kAngleFormatTemplate{
    CAngleFormatDlg::IDD,
    "Angular Format",
    {
        {-1, DlgKind::Static, "Angular units", "units"},
        {CAngleFormatDlg::kUnit, DlgKind::ComboDropList, "", "units"},
        {-1, DlgKind::Static, "Decimals", "decimals"},
        {CAngleFormatDlg::kDecimals, DlgKind::Edit, "", "decimals"},
        {CAngleFormatDlg::kZeroCaption, DlgKind::GroupBox, "Zero degrees at", "zero"},
        {CAngleFormatDlg::kZeroEast, DlgKind::RadioButton, "3 o'clock", "zero"},
        {CAngleFormatDlg::kZeroNorth, DlgKind::RadioButton, "12 o'clock", "zero"},
        {CAngleFormatDlg::kZeroWest, DlgKind::RadioButton, "9 o'clock", "zero"},
        {CAngleFormatDlg::kZeroSouth, DlgKind::RadioButton, "6 o'clock", "zero"},
        {CAngleFormatDlg::kClockwise, DlgKind::RadioButton, "Clockwise", "sense"},
        {CAngleFormatDlg::kAnticlockwise, DlgKind::RadioButton, "Anticlockwise", "sense"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

const tDialogToolTip kTips[] = {
    {CAngleFormatDlg::kUnit, "Select angular units to use in the drawing"},
    {CAngleFormatDlg::kDecimals,
     "Specify the number of decimals places you want to display for angular values"},
    {CAngleFormatDlg::kZeroEast, "Set zero degrees at the 3 o'clock position"},
    {CAngleFormatDlg::kZeroNorth, "Set zero degrees at the 12 o'clock position"},
    {CAngleFormatDlg::kZeroWest, "Set zero degrees at the 9 o'clock position"},
    {CAngleFormatDlg::kZeroSouth, "Set zero degrees at the 6 o'clock position"},
    {CAngleFormatDlg::kClockwise, "Measure angles in the clockwise direction"},
    {CAngleFormatDlg::kAnticlockwise, "Measure angles in the anticlockwise direction"},
};

// The zero radios by angle base; any other base shows as 3 o'clock.
constexpr int kZeroRadios[] = {CAngleFormatDlg::kZeroEast, CAngleFormatDlg::kZeroNorth,
                               CAngleFormatDlg::kZeroWest, CAngleFormatDlg::kZeroSouth};

// The cast is unchecked: kUnit must stay a combo box in kAngleFormatTemplate.
CComboBox& UnitOf(const CWnd& dialog) {
    return *static_cast<CComboBox*>(dialog.GetDlgItem(CAngleFormatDlg::kUnit));
}

}  // namespace

struct CAngleFormatDlg::Edits {
    CIntEdit decimals;
};

CAngleFormatDlg::CAngleFormatDlg(CWnd* parent, std::uint8_t* record)
    : CDialog(kAngleFormatTemplate, parent), m_record(record), m_edits(std::make_unique<Edits>()) {
    // record must hold at least m_copy.size() bytes and outlive the dialog, since OnOK writes the
    // same span back through m_record.
    std::memcpy(m_copy.data(), record, m_copy.size());
}

// Defined here because the unique_ptr can only delete Edits where that struct is complete.
CAngleFormatDlg::~CAngleFormatDlg() = default;

BOOL CAngleFormatDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CComboBox& unit = UnitOf(*this);
    // A null or empty name ends the list. It is not skipped, because the position in the combo box
    // is the format number read and stored.
    for (const char* name : kCadAngleUnits) {
        if (name == nullptr || *name == '\0')
            break;
        unit.AddString(name);
    }
    m_edits->decimals.SubclassDlgItem(kDecimals, this);
    m_edits->decimals.SetParameters(0, 9, "%d");
    unit.SetCurSel(cadGet<std::int16_t>(m_copy.data(), AngleTextLayout::kAngleFormat));
    m_edits->decimals.SetValue(cadGet<std::int16_t>(m_copy.data(), AngleTextLayout::kAngleDecimals));
    const int base = cadGet<std::int16_t>(m_copy.data(), AngleTextLayout::kNorthOffset);
    // The base is in whole degrees: 90 checks 12 o'clock, 180 checks 9 o'clock and 270 checks 6
    // o'clock.
    const int zero = base == 90 ? kZeroNorth : base == 180 ? kZeroWest : base == 270 ? kZeroSouth : kZeroEast;
    CheckRadioButton(kZeroEast, kZeroSouth, zero);
    const bool anticlockwise = cadGet<std::int16_t>(m_copy.data(), AngleTextLayout::kCounterClockwise) != 0;
    CheckRadioButton(kClockwise, kAnticlockwise, anticlockwise ? kAnticlockwise : kClockwise);
    // Needs the combo box selection set above; selecting an item from code sends no CBN_SELCHANGE,
    // so OnCommand would not run the rule.
    ApplyUnitRule();
    cadSetToolTips(*this, kTips);
    cadCentreWindow(0, this);
    return TRUE;
}

// Disables the zero direction controls, caption included, for the quadrant unit. The loop needs a
// control behind each id from kZeroEast to kZeroCaption. Disabled radio buttons keep their check,
// so OnOK still stores the base they show.
void CAngleFormatDlg::ApplyUnitRule() {
    const BOOL enable = UnitOf(*this).GetCurSel() == kAngleQuadrant ? FALSE : TRUE;
    for (int id = kZeroEast; id <= kZeroCaption; ++id)
        GetDlgItem(id)->EnableWindow(enable);
}

BOOL CAngleFormatDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kUnit && HIWORD(wParam) == CBN_SELCHANGE) {
        ApplyUnitRule();
        return TRUE;
    }
    if (LOWORD(wParam) == IDHELP)
        return OnHelpInfo(nullptr);
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CAngleFormatDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Angular_Format_Dialog.htm");
    return TRUE;
}

void CAngleFormatDlg::OnOK() {
    // A format the list does not hold stays as it was.
    if (const int unit = UnitOf(*this).GetCurSel(); unit >= 0)
        cadPut<std::int16_t>(m_copy.data(), AngleTextLayout::kAngleFormat, static_cast<std::int16_t>(unit));
    cadPut<std::int16_t>(m_copy.data(), AngleTextLayout::kAngleDecimals,
                         static_cast<std::int16_t>(m_edits->decimals.GetValue()));
    // 3 o'clock is the default, so the loop starts at index 1: with 9 o'clock checked, i is 2 and
    // base becomes 180. The order of kZeroRadios must follow the angle for this to hold.
    std::int16_t base = 0;
    for (int i = 1; i < 4; ++i)
        if (IsDlgButtonChecked(kZeroRadios[i]))
            base = static_cast<std::int16_t>(90 * i);
    cadPut<std::int16_t>(m_copy.data(), AngleTextLayout::kNorthOffset, base);
    cadPut<std::int16_t>(m_copy.data(), AngleTextLayout::kCounterClockwise,
                         IsDlgButtonChecked(kAnticlockwise) ? 1 : 0);
    std::memcpy(m_record, m_copy.data(), m_copy.size());
    CDialog::OnOK();
}
