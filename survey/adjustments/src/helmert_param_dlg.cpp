/*
 * Lets the user type the two origins and the constants a and b of a transformation. The
 * constructor takes the starting values, OnInitDialog puts them in the number fields, and OnOK
 * reads them back, keeps them for the caller and saves them. Nothing is kept or saved while a
 * field still needs correcting.
 */
#include "survey/adjustments/helmert_param_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "platform/ui/ui_defs.h"

namespace {

using T = CTranParamDlg;

// The two heads are blank here and get the axis names when the dialog opens.
const DlgTemplate kTemplate{
    T::kResourceId,
    "Helmert Transform Parameters",
    {
        {T::kYHead, DlgKind::Static, "", nullptr, 46, 7, 80, 8},
        {T::kXHead, DlgKind::Static, "", nullptr, 132, 7, 80, 8},
        {-1, DlgKind::Static, "From", nullptr, 7, 22, 30, 8},
        {T::kSourceY, DlgKind::Edit, "", nullptr, 46, 20, 80, 12},
        {T::kSourceX, DlgKind::Edit, "", nullptr, 132, 20, 80, 12},
        {-1, DlgKind::Static, "To", nullptr, 7, 38, 30, 8},
        {T::kTargetY, DlgKind::Edit, "", nullptr, 46, 36, 80, 12},
        {T::kTargetX, DlgKind::Edit, "", nullptr, 132, 36, 80, 12},
        {-1, DlgKind::Static, "a", nullptr, 46, 54, 80, 8},
        {-1, DlgKind::Static, "b", nullptr, 132, 54, 80, 8},
        {-1, DlgKind::Static, "Constants", nullptr, 7, 67, 38, 8},
        {T::kA, DlgKind::Edit, "", nullptr, 46, 65, 80, 12},
        {T::kB, DlgKind::Edit, "", nullptr, 132, 65, 80, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 58, 86, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 118, 86, 50, 14},
    },
    219,
    107,
};

constexpr std::array<DbfToolTip, 6> kTips{{
    {T::kSourceY, "Source origin"},
    {T::kSourceX, "Source origin"},
    {T::kTargetY, "Destination origin"},
    {T::kTargetX, "Destination origin"},
    {T::kA, "Transformation parameters"},
    {T::kB, "Transformation parameters"},
}};

// The origins keep to the survey's ranges of y and x; the constants to that of y.
constexpr double kYLimit = 10000000.0;
constexpr double kXLimit = 100000000.0;

// The steps depend on their order: the edit is attached to its control first, then given range and
// format, and only then the value it is to show under them. The range is symmetric, so a limit of
// 10000000 allows the same size below zero.
void Field(CFloatEdit& edit, CDialog& dialog, int id, double limit, const char* format, double value) {
    edit.SubclassDlgItem(id, &dialog);
    edit.SetParameters(-limit, limit, format);
    edit.SetValue(value);
}

}  // namespace

struct CTranParamDlg::Fields {
    CFloatEdit sourceY, sourceX, targetY, targetX, a, b;
};

CTranParamDlg::CTranParamDlg(CWnd* parent, const HelmertParameters& parameters)
    : CSurveyDialog(kTemplate, parent, "Helmert_Transform_Parameters_Dialog.htm", kTips),
      m_parameters(parameters),
      m_fields(std::make_unique<Fields>()) {}

// Placed after Fields because unique_ptr needs the complete struct to delete it.
CTranParamDlg::~CTranParamDlg() = default;

BOOL CTranParamDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    SetDlgItemText(kYHead, dbfAxisName(0));
    SetDlgItemText(kXHead, dbfAxisName(1));
    Fields& f = *m_fields;
    const HelmertParameters& p = m_parameters;
    Field(f.sourceY, *this, kSourceY, kYLimit, "%.6lf", p.sourceY);
    Field(f.sourceX, *this, kSourceX, kXLimit, "%.6lf", p.sourceX);
    Field(f.targetY, *this, kTargetY, kYLimit, "%.6lf", p.targetY);
    Field(f.targetX, *this, kTargetX, kXLimit, "%.6lf", p.targetX);
    // The constants get ten decimals against six for the origins, since they are factors and not
    // lengths.
    Field(f.a, *this, kA, kYLimit, "%.10lf", p.a);
    Field(f.b, *this, kB, kYLimit, "%.10lf", p.b);
    return TRUE;
}

void CTranParamDlg::OnOK() {
    Fields& f = *m_fields;
    // The values are matched to the struct's members by position alone, so this order must follow
    // its declaration; two swapped numbers would still compile.
    const HelmertParameters typed{f.sourceY.GetValue(), f.sourceX.GetValue(), f.targetY.GetValue(),
                                  f.targetX.GetValue(),  f.a.GetValue(),       f.b.GetValue()};
    // A nonzero result keeps the dialog open and drops the values just read, so the next OK reads
    // the fields afresh.
    if (surveyFieldsCorrected({&f.sourceY, &f.sourceX, &f.targetY, &f.targetX, &f.a, &f.b}))
        return;
    m_parameters = typed;
    // The runner fills the dialog from these saved parameters, so the values accepted now are the
    // ones offered next time.
    surveyWriteHelmertParameters(m_parameters);
    CSurveyDialog::OnOK();
}
