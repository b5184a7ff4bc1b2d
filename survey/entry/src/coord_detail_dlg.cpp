/*
 * Edits the four constants of a coordinate conversion, a Y and X pair for the old system and
 * another for the new. The dialog works on its own copy of the record, from which OnInitDialog
 * fills the fields and into which OnOK stores them. Old constants are added before scaling and new
 * ones subtracted after it: an old Y of 1000 with constants 50 and 200 and a factor of 1 gives
 * 1000 + 50 - 200 = 850.
 */
#include "survey/entry/coord_detail_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "platform/ui/ui_defs.h"

namespace {

using C = CCoordDetailDlg;

const DlgTemplate kTemplate{
    C::kResourceId,
    "Coordinate Details",
    {
        {-1, DlgKind::GroupBox, "Constants to add to old coordinates", nullptr, 7, 7, 180, 50},
        {C::kOldYLabel, DlgKind::Static, "", nullptr, 14, 21, 70, 8},
        {C::kOldY, DlgKind::Edit, "", nullptr, 90, 19, 90, 12},
        {C::kOldXLabel, DlgKind::Static, "", nullptr, 14, 37, 70, 8},
        {C::kOldX, DlgKind::Edit, "", nullptr, 90, 35, 90, 12},
        {-1, DlgKind::GroupBox, "Constants to subtract from new coordinates", nullptr, 7, 62, 180, 50},
        {C::kNewYLabel, DlgKind::Static, "", nullptr, 14, 76, 70, 8},
        {C::kNewY, DlgKind::Edit, "", nullptr, 90, 74, 90, 12},
        {C::kNewXLabel, DlgKind::Static, "", nullptr, 14, 92, 70, 8},
        {C::kNewX, DlgKind::Edit, "", nullptr, 90, 90, 90, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 41, 119, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 103, 119, 50, 14},
    },
    194,
    140,
};

constexpr std::array<DbfToolTip, 2> kTips{{
    {C::kOldY, "Constants to be added to point ordinates before conversion"},
    {C::kOldX, "Constants to be added to point ordinates before conversion"},
}};

}  // namespace

struct CCoordDetailDlg::Fields {
    CFloatEdit oldY;
    CFloatEdit oldX;
    CFloatEdit newY;
    CFloatEdit newX;
};

// Copies the whole record, so the LO systems and the point name pass through the dialog unchanged
// beside the constants it edits.
CCoordDetailDlg::CCoordDetailDlg(CWnd* parent, const COORD_CONVERSION& conversion)
    : CSurveyDialog(kTemplate, parent, "Coordinate_Details_Dialog.htm", kTips),
      m_values(conversion),
      m_fields(std::make_unique<Fields>()) {}

CCoordDetailDlg::~CCoordDetailDlg() = default;

BOOL CCoordDetailDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    for (const int id : {kOldYLabel, kNewYLabel})
        SetDlgItemText(id, dbfAxisName(0));
    for (const int id : {kOldXLabel, kNewXLabel})
        SetDlgItemText(id, dbfAxisName(1));
    Fields& f = *m_fields;
    surveyCoordinateField(f.oldY, *this, kOldY, SurveyAxis::kY, m_values.oldYConstant);
    surveyCoordinateField(f.oldX, *this, kOldX, SurveyAxis::kX, m_values.oldXConstant);
    surveyCoordinateField(f.newY, *this, kNewY, SurveyAxis::kY, m_values.newYConstant);
    surveyCoordinateField(f.newX, *this, kNewX, SurveyAxis::kX, m_values.newXConstant);
    return TRUE;
}

void CCoordDetailDlg::OnOK() {
    Fields& f = *m_fields;
    // All four are read before the check below, since reading is what corrects a value out of
    // range.
    const double oldY = f.oldY.GetValue();
    const double oldX = f.oldX.GetValue();
    const double newY = f.newY.GetValue();
    const double newX = f.newX.GetValue();
    // One corrected field refuses the whole OK: none of the four constants is stored, and the user
    // sees the corrected value before pressing OK again.
    if (surveyFieldsCorrected({&f.oldY, &f.oldX, &f.newY, &f.newX}))
        return;
    m_values.oldYConstant = oldY;
    m_values.oldXConstant = oldX;
    m_values.newYConstant = newY;
    m_values.newXConstant = newX;
    CSurveyDialog::OnOK();
}
