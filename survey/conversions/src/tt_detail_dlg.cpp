/*
 * Asks for the base point, the constants and the choice of points for t-T corrections.
 * OnInitDialog runs the base version first and then attaches and fills this dialog's own boxes.
 * OnOK goes the other way: it checks and stores its own values, then calls the base version to
 * store the choice of points.
 */
#include "survey/conversions/tt_detail_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/names_edit.h"
#include "platform/ui/ui_defs.h"
#include "survey/conversions/conversion_fields.h"

namespace {

using D = CTTDetailDlg;

// Both axis labels are left blank for OnInitDialog to fill. The two radio buttons carry the same
// group name, and their ids go to the base class, which handles them.
const DlgTemplate kTemplate{
    D::kResourceId,
    "t-T Correction Details",
    {
        {-1, DlgKind::Static, "Name of base point", nullptr, 10, 11, 90, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 106, 9, 80, 12},
        {-1, DlgKind::GroupBox, "Constants to add to input", nullptr, 7, 28, 186, 50},
        {D::kYLabel, DlgKind::Static, "", nullptr, 14, 42, 70, 8},
        {D::kYBefore, DlgKind::Edit, "", nullptr, 96, 40, 90, 12},
        {D::kXLabel, DlgKind::Static, "", nullptr, 14, 58, 70, 8},
        {D::kXBefore, DlgKind::Edit, "", nullptr, 96, 56, 90, 12},
        {-1, DlgKind::GroupBox, "Convert...", nullptr, 7, 84, 186, 40},
        {D::kSelected, DlgKind::RadioButton, "Selected points", "points", 14, 97, 90, 10},
        {D::kAll, DlgKind::RadioButton, "All points", "points", 14, 109, 90, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 44, 131, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 106, 131, 50, 14},
    },
    200,
    152,
};

constexpr std::array<DbfToolTip, 5> kTips{{
    {D::kName, "Name of the setup point from which observations were made"},
    {D::kYBefore, kConstantsBeforeTip},
    {D::kXBefore, kConstantsBeforeTip},
    {D::kSelected, "Convert individual points by specifying names"},
    {D::kAll, "Convert multiple points by point filter"},
}};

}  // namespace

// Holds the controls behind a pointer. They are attached to the boxes in OnInitDialog and cannot
// be read before that.
struct CTTDetailDlg::Fields {
    CNamesEdit name;
    CFloatEdit yBefore;
    CFloatEdit xBefore;
};

CTTDetailDlg::CTTDetailDlg(CWnd* parent, const CONVDETAIL& detail)
    : CStoredPointsDetailDlg(kTemplate, parent, "t-T_Correction_Details_Dialog.htm", kTips, detail,
                             D::kSelected, D::kAll),
      m_fields(std::make_unique<Fields>()) {}

// Placed after Fields because deleting it needs the complete type.
CTTDetailDlg::~CTTDetailDlg() = default;

BOOL CTTDetailDlg::OnInitDialog() {
    CStoredPointsDetailDlg::OnInitDialog();
    SetDlgItemText(kYLabel, dbfAxisName(0));
    SetDlgItemText(kXLabel, dbfAxisName(1));
    Fields& f = *m_fields;
    f.name.SubclassDlgItem(kName, this);
    f.name.SetAllowSuffixes(true);
    // P1 is a fixed starting name, not taken from m_detail, unlike the constants below.
    f.name.SetName("P1");
    surveyCoordinateField(f.yBefore, *this, kYBefore, SurveyAxis::kY, m_detail.oldYConstant);
    surveyCoordinateField(f.xBefore, *this, kXBefore, SurveyAxis::kX, m_detail.oldXConstant);
    return TRUE;
}

void CTTDetailDlg::OnOK() {
    Fields& f = *m_fields;
    // Read into locals so that a correction in one box does not leave the other already stored.
    const double yBefore = f.yBefore.GetValue();
    const double xBefore = f.xBefore.GetValue();
    // Returning here keeps the dialog open, with the name, constants and choice of points all
    // unstored.
    if (surveyFieldsCorrected({&f.yBefore, &f.xBefore}))
        return;
    // Sixteen characters and the closing zero, the same room that FindBase gives the name when it
    // looks the point up.
    char name[17] = {};
    f.name.GetName(name);
    m_detail.pointName = name;
    m_detail.oldYConstant = yBefore;
    m_detail.oldXConstant = xBefore;
    // Called last, since it goes on to the normal OK and m_detail must be complete by then.
    CStoredPointsDetailDlg::OnOK();
}
