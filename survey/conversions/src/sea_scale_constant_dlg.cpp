/*
 * Asks for the base point and the constants that a sea level and scale reduction starts from.
 * OnInitDialog loads the constants from m_detail, and OnOK puts the name and both values back
 * there once neither number needed correcting. The caller's own settings are not touched, because
 * m_detail is a copy.
 */
#include "survey/conversions/sea_scale_constant_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/names_edit.h"
#include "platform/ui/ui_defs.h"
#include "survey/conversions/conversion_fields.h"

namespace {

using D = CSeaScaleConstantDlg;

// The label beside the first constant is blank because the name of the axis is looked up when the
// dialog opens.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Sea and Scale Constant Details",
    {
        {-1, DlgKind::Static, "Name of base point", nullptr, 10, 11, 90, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 120, 9, 96, 12},
        {-1, DlgKind::GroupBox, "Constants to add to input", nullptr, 7, 28, 222, 50},
        {D::kYLabel, DlgKind::Static, "", nullptr, 14, 42, 70, 8},
        {D::kYBefore, DlgKind::Edit, "", nullptr, 120, 40, 96, 12},
        {-1, DlgKind::Static, "Elevation", nullptr, 14, 58, 70, 8},
        {D::kElevation, DlgKind::Edit, "", nullptr, 120, 56, 96, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 62, 86, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 124, 86, 50, 14},
    },
    236,
    107,
};

constexpr std::array<DbfToolTip, 3> kTips{{
    {D::kName, "Name of a setup point with a known elevation"},
    {D::kYBefore, kConstantsBeforeTip},
    {D::kElevation, kConstantsBeforeTip},
}};

}  // namespace

// Created by the constructor and attached to the boxes in OnInitDialog, so the values can be read
// once that has run.
struct CSeaScaleConstantDlg::Fields {
    CNamesEdit name;
    CFloatEdit yBefore;
    CFloatEdit elevation;
};

CSeaScaleConstantDlg::CSeaScaleConstantDlg(CWnd* parent, const CONVDETAIL& detail)
    : CSurveyDialog(kTemplate, parent, "Sea_and_Scale_Constant_Details_Dialog.htm", kTips),
      m_detail(detail),
      m_fields(std::make_unique<Fields>()) {}

// Defined below Fields, whose complete type is needed to delete it.
CSeaScaleConstantDlg::~CSeaScaleConstantDlg() = default;

BOOL CSeaScaleConstantDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    SetDlgItemText(kYLabel, dbfAxisName(0));
    Fields& f = *m_fields;
    f.name.SubclassDlgItem(kName, this);
    f.name.SetAllowSuffixes(true);
    // The name starts as P1 whatever pointName holds, while the two constants start from the
    // settings.
    f.name.SetName("P1");
    surveyCoordinateField(f.yBefore, *this, kYBefore, SurveyAxis::kY, m_detail.oldYConstant);
    surveyCoordinateField(f.elevation, *this, kElevation, SurveyAxis::kHeight, m_detail.elevationConstant);
    return TRUE;
}

void CSeaScaleConstantDlg::OnOK() {
    Fields& f = *m_fields;
    const double yBefore = f.yBefore.GetValue();
    const double elevation = f.elevation.GetValue();
    // Leaving here skips the base OnOK, so the dialog stays open and m_detail keeps its former
    // values.
    if (surveyFieldsCorrected({&f.yBefore, &f.elevation}))
        return;
    // Room for sixteen characters and the closing zero.
    char name[17] = {};
    f.name.GetName(name);
    m_detail.pointName = name;
    m_detail.oldYConstant = yBefore;
    m_detail.elevationConstant = elevation;
    CSurveyDialog::OnOK();
}
