#include "survey/conversions/lo_geo_detail_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "platform/ui/ui_defs.h"
#include "survey/conversions/conversion_fields.h"

namespace {

using D = CLoGeoDetailDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "LO to Geo Details",
    {
        {-1, DlgKind::Static, "LO system for input", nullptr, 10, 11, 90, 8},
        {D::kLo, DlgKind::Edit, "", nullptr, 106, 9, 40, 12},
        {-1, DlgKind::GroupBox, "Constants to add to input", nullptr, 7, 28, 180, 50},
        {D::kYLabel, DlgKind::Static, "", nullptr, 14, 42, 70, 8},
        {D::kYBefore, DlgKind::Edit, "", nullptr, 90, 40, 90, 12},
        {D::kXLabel, DlgKind::Static, "", nullptr, 14, 58, 70, 8},
        {D::kXBefore, DlgKind::Edit, "", nullptr, 90, 56, 90, 12},
        {-1, DlgKind::GroupBox, "Convert...", nullptr, 7, 84, 87, 40},
        {D::kSelected, DlgKind::RadioButton, "Selected points", "points", 14, 97, 76, 10},
        {D::kAll, DlgKind::RadioButton, "All points", "points", 14, 109, 76, 10},
        {-1, DlgKind::GroupBox, "Coordinate Format", nullptr, 100, 84, 87, 40},
        {D::kDms, DlgKind::RadioButton, "D.MMSS", "format", 107, 97, 76, 10},
        {D::kDecimal, DlgKind::RadioButton, "Decimal degrees", "format", 107, 109, 76, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 41, 131, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 103, 131, 50, 14},
    },
    194,
    152,
};

constexpr std::array<DbfToolTip, 7> kTips{{
    {D::kLo, "Read-only display of the project prime longitude"},
    {D::kYBefore, "Add constants to the coordinates before converting"},
    {D::kXBefore, "Add constants to the coordinates before converting"},
    {D::kSelected, "Convert individual points by specifying names"},
    {D::kAll, "Convert multiple points by point filter"},
    {D::kDms, "Geographical coordinate format"},
    {D::kDecimal, "Geographical coordinate format"},
}};

constexpr ConversionChoice kFormat{D::kDms, D::kDecimal, true};

}  // namespace

struct CLoGeoDetailDlg::Fields {
    CIntEdit lo;
    CFloatEdit yBefore;
    CFloatEdit xBefore;
};

CLoGeoDetailDlg::CLoGeoDetailDlg(CWnd* parent, const CONVDETAIL& detail, int format)
    : CStoredPointsDetailDlg(kTemplate, parent, "LO_to_Geo_Details_Dialog.htm", kTips, detail, D::kSelected,
                             D::kAll),
      m_format(format),
      m_fields(std::make_unique<Fields>()) {}

CLoGeoDetailDlg::~CLoGeoDetailDlg() = default;

BOOL CLoGeoDetailDlg::OnInitDialog() {
    CStoredPointsDetailDlg::OnInitDialog();
    SetDlgItemText(kYLabel, dbfAxisName(0));
    SetDlgItemText(kXLabel, dbfAxisName(1));
    Fields& f = *m_fields;
    surveyLoField(f.lo, *this, kLo, m_detail.sourceLo, true);
    surveyCoordinateField(f.yBefore, *this, kYBefore, SurveyAxis::kY, m_detail.oldYConstant);
    surveyCoordinateField(f.xBefore, *this, kXBefore, SurveyAxis::kX, m_detail.oldXConstant);
    kFormat.Show(*this, m_format);
    return TRUE;
}

void CLoGeoDetailDlg::OnOK() {
    Fields& f = *m_fields;
    const double yBefore = f.yBefore.GetValue();
    const double xBefore = f.xBefore.GetValue();
    if (surveyFieldsCorrected({&f.yBefore, &f.xBefore}))
        return;
    m_detail.sourceLo = f.lo.GetValue();
    m_detail.oldYConstant = yBefore;
    m_detail.oldXConstant = xBefore;
    m_format = kFormat.Taken(*this);
    CStoredPointsDetailDlg::OnOK();
}
