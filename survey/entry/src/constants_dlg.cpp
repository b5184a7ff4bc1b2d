/*
 * Shows an LO system number and three constants, one for each axis, for the user to check or
 * change. The constructor copies the caller's values into m_values, OnInitDialog puts them in the
 * fields and OnOK reads the fields back. m_values is replaced only when no field had to be
 * corrected, so after Cancel it still holds the values passed in.
 */
#include "survey/entry/constants_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "platform/ui/ui_defs.h"

namespace {

using C = CConstantsDlg;

const DlgTemplate kTemplate{
    C::kResourceId,
    "Constants",
    {
        {C::kLoLabel, DlgKind::Static, "LO System", nullptr, 14, 9, 60, 8},
        {C::kLo, DlgKind::Edit, "", nullptr, 80, 7, 40, 12, ES_READONLY},
        {-1, DlgKind::GroupBox, "Constants to add to...", nullptr, 7, 24, 170, 66},
        {C::kYLabel, DlgKind::Static, "", nullptr, 14, 38, 60, 8},
        {C::kY, DlgKind::Edit, "", nullptr, 80, 36, 90, 12},
        {C::kXLabel, DlgKind::Static, "", nullptr, 14, 54, 60, 8},
        {C::kX, DlgKind::Edit, "", nullptr, 80, 52, 90, 12},
        {C::kHeightLabel, DlgKind::Static, "", nullptr, 14, 70, 60, 8},
        {C::kHeight, DlgKind::Edit, "", nullptr, 80, 68, 90, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 36, 97, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 98, 97, 50, 14},
    },
    184,
    118,
};

constexpr std::array<DbfToolTip, 4> kTips{{
    {C::kX, "Constants to add to coordinates"},
    {C::kHeight, "Constants to add to coordinates"},
    {C::kHeightLabel, "Constants to add to coordinates"},
    {C::kLo, "Read-only display of current project prime meridian"},
}};

constexpr int kLoLimit = 179;

}  // namespace

struct CConstantsDlg::Fields {
    CIntEdit lo;
    CFloatEdit y;
    CFloatEdit x;
    CFloatEdit height;
};

CConstantsDlg::CConstantsDlg(CWnd* parent, int lo, double y, double x, double height, bool loEditable)
    : CSurveyDialog(kTemplate, parent, "Constants_Dialog.htm", kTips),
      m_values{lo, y, x, height},
      m_loEditable(loEditable),
      m_fields(std::make_unique<Fields>()) {}

// Stands here because Fields is complete only in this file, and deleting m_fields needs its full
// definition.
CConstantsDlg::~CConstantsDlg() = default;

BOOL CConstantsDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    SetDlgItemText(kYLabel, dbfAxisName(0));
    SetDlgItemText(kXLabel, dbfAxisName(1));
    SetDlgItemText(kHeightLabel, dbfAxisName(2));
    Fields& f = *m_fields;
    f.lo.SubclassDlgItem(kLo, this);
    f.lo.SetParameters(-kLoLimit, kLoLimit, "%d");
    f.lo.SetValue(m_values.lo);
    // The caller that lets the LO system be changed makes its field one
    // that takes typing; the others show it greyed.
    if (m_loEditable) {
        f.lo.SetReadOnly(FALSE);
    } else {
        f.lo.EnableWindow(FALSE);
        GetDlgItem(kLoLabel)->EnableWindow(FALSE);
    }
    surveyCoordinateField(f.y, *this, kY, SurveyAxis::kY, m_values.y);
    surveyCoordinateField(f.x, *this, kX, SurveyAxis::kX, m_values.x);
    surveyCoordinateField(f.height, *this, kHeight, SurveyAxis::kHeight, m_values.height);
    return TRUE;
}

void CConstantsDlg::OnOK() {
    Fields& f = *m_fields;
    // GetValue comes first because reading a field is what puts its value back into range and
    // marks it corrected.
    const Values values{f.lo.GetValue(), f.y.GetValue(), f.x.GetValue(), f.height.GetValue()};
    // Taken in a statement of its own: on the right of the || it would be skipped whenever a
    // coordinate field had been corrected too. With 200 typed for an editable LO and valid
    // constants, loCorrected is true, the dialog stays open and m_values keeps its old contents.
    const bool loCorrected = f.lo.TakeCorrection();
    if (surveyFieldsCorrected({&f.y, &f.x, &f.height}) || loCorrected)
        return;
    m_values = values;
    CSurveyDialog::OnOK();
}
