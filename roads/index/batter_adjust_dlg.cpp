/*
 * Collects the slopes, operation and value for a batter adjustment and leaves them in the
 * module-wide index settings. OnInitDialog binds the value field and sets the starting operation;
 * OnOK copies the controls into the settings, then lets JudgeBatterAdjustment decide how the
 * dialog ends. An IDOK result therefore means that the stored choice passed that judgement.
 */
#include "index/batter_adjust_dlg.h"

#include <array>

#include "core/messages.h"
#include "index/batter_adjustment.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"

namespace {

using D = CIXBatterAdjustDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Layer Batter Adjustment",
    {
        {-1, DlgKind::GroupBox, "Process", nullptr, 7, 5, 100, 70},
        {D::kLeftCut, DlgKind::CheckBox, "Left cut slope", nullptr, 14, 17, 85, 10},
        {D::kLeftFill, DlgKind::CheckBox, "Left fill slope", nullptr, 14, 31, 85, 10},
        {D::kRightCut, DlgKind::CheckBox, "Right cut slope", nullptr, 14, 45, 85, 10},
        {D::kRightFill, DlgKind::CheckBox, "Right fill slope", nullptr, 14, 59, 85, 10},
        {-1, DlgKind::GroupBox, "Function", nullptr, 115, 5, 90, 42},
        {D::kAdd, DlgKind::RadioButton, "Add", "function", 122, 17, 70, 10},
        {D::kMultiply, DlgKind::RadioButton, "Multiply", "function", 122, 31, 70, 10},
        {-1, DlgKind::Static, "Value", nullptr, 115, 57, 30, 8},
        {D::kValue, DlgKind::Edit, "", nullptr, 145, 55, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 21, 84, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 79, 84, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 137, 84, 50, 14},
    },
    212,
    105,
};

// The order is a contract: position k here is slope k in the settings flags and in a record's
// batterSlopes, so left cut is 0 and right fill is 3.
constexpr std::array<int, 4> kSlopeBoxes{D::kLeftCut, D::kLeftFill, D::kRightCut, D::kRightFill};

constexpr const char* kSlopeTip = "Select any combination of the batter slopes to be processed";
constexpr std::array<DbfToolTip, 7> kTips{{
    {D::kLeftCut, kSlopeTip},
    {D::kLeftFill, kSlopeTip},
    {D::kRightCut, kSlopeTip},
    {D::kRightFill, kSlopeTip},
    {D::kAdd, "Select this to Add the value to the batter slope"},
    {D::kMultiply, "Select this to multiply the value with the batter slope"},
    {D::kValue, "Enter the value with which batter slopes should be adjusted"},
}};

}  // namespace

struct CIXBatterAdjustDlg::Fields {
    CFloatEdit value;
};

CIXBatterAdjustDlg::CIXBatterAdjustDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Layer_Batter_Adjustment_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

// Defined here because destroying the unique_ptr needs the complete Fields type, which the header
// only declares.
CIXBatterAdjustDlg::~CIXBatterAdjustDlg() = default;

BOOL CIXBatterAdjustDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Accepts -100 to 100; with the starting -1 and Multiply, a slope of 2 becomes -2.
    roadNumberField(m_fields->value, *this, kValue, -100.0, 100.0, -1.0);
    CheckRadioButton(kAdd, kMultiply, kMultiply);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CIXBatterAdjustDlg::OnOK() {
    ChainageIndexSettings& v = roadModules().index;
    CFloatEdit& value = m_fields->value;
    const double entered = value.GetValue();
    // When the field reports a correction, OK stops before any setting is written and the dialog
    // stays open.
    if (value.TakeCorrection())
        return;
    for (std::size_t k = 0; k < kSlopeBoxes.size(); ++k)
        v.transferFields[kFirstSlopeTransferField + k] =
            IsDlgButtonChecked(kSlopeBoxes[k]) == BST_CHECKED ? 1 : 0;
    v.addMode = IsDlgButtonChecked(kAdd) == BST_CHECKED ? 1 : 0;
    v.fieldValue = entered;
    // The settings are already overwritten at this point, because the judgement reads them; a
    // refused or no-change choice stays stored too.
    switch (JudgeBatterAdjustment(v)) {
        case BatterAdjustChoice::kZeroMultiplier:
            ErrorMessage("Cannot multiply by a zero value", m_hWnd);
            GotoDlgCtrl(&value);
            return;
        case BatterAdjustChoice::kNothing:
            // Ending as cancelled spares the caller a run that would leave every slope as it was.
            EndDialog(IDCANCEL);
            return;
        case BatterAdjustChoice::kAdjust:
            CDialog::OnOK();
            return;
    }
}
