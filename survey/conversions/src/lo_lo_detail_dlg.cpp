/*
 * Asks for the settings of a conversion from one LO to another. OnInitDialog proposes a new LO and
 * loads the boxes from m_detail, the dialog's own copy of the settings. OnOK reads the boxes into
 * locals first and writes them to m_detail when no box reports a correction, so a refused OK
 * leaves the settings as they were. The choice between selected and all points belongs to the base
 * class, which is why both methods also call their base versions.
 */
#include "survey/conversions/lo_lo_detail_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "platform/ui/ui_defs.h"
#include "survey/conversions/conversion_fields.h"

namespace {

using D = CLoLoDetailDlg;

// The four axis labels are blank here because their words come from dbfAxisName at run time. The
// statics and group boxes with id -1 keep the text given here.
const DlgTemplate kTemplate{
    D::kResourceId,
    "LO to LO Details",
    {
        {-1, DlgKind::Static, "Old LO", nullptr, 14, 11, 40, 8},
        {D::kOldLo, DlgKind::Edit, "", nullptr, 56, 9, 36, 12},
        {-1, DlgKind::Static, "New LO", nullptr, 107, 11, 40, 8},
        {D::kNewLo, DlgKind::Edit, "", nullptr, 149, 9, 36, 12},
        {-1, DlgKind::GroupBox, "Constants to add to old LO", nullptr, 7, 28, 180, 50},
        {D::kYBeforeLabel, DlgKind::Static, "", nullptr, 14, 42, 70, 8},
        {D::kYBefore, DlgKind::Edit, "", nullptr, 90, 40, 90, 12},
        {D::kXBeforeLabel, DlgKind::Static, "", nullptr, 14, 58, 70, 8},
        {D::kXBefore, DlgKind::Edit, "", nullptr, 90, 56, 90, 12},
        {-1, DlgKind::GroupBox, "Constants to subtract from new LO", nullptr, 7, 84, 180, 50},
        {D::kYAfterLabel, DlgKind::Static, "", nullptr, 14, 98, 70, 8},
        {D::kYAfter, DlgKind::Edit, "", nullptr, 90, 96, 90, 12},
        {D::kXAfterLabel, DlgKind::Static, "", nullptr, 14, 114, 70, 8},
        {D::kXAfter, DlgKind::Edit, "", nullptr, 90, 112, 90, 12},
        {-1, DlgKind::GroupBox, "Convert...", nullptr, 7, 140, 180, 40},
        {D::kSelected, DlgKind::RadioButton, "Selected points", "points", 14, 153, 160, 10},
        {D::kAll, DlgKind::RadioButton, "All points", "points", 14, 165, 160, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 41, 187, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 103, 187, 50, 14},
    },
    194,
    208,
};

constexpr std::array<DbfToolTip, 8> kTips{{
    {D::kOldLo, "Read-onlt display of the current project prime longitude"},
    {D::kNewLo, "Central meridian of the destination degree panel central meridian"},
    {D::kYBefore, "Constants to add to coordinates before conversion"},
    {D::kXBefore, "Constants to add to coordinates before conversion"},
    {D::kYAfter, "Constants to subtract from coordinates after conversion"},
    {D::kXAfter, "Constants to subtract from coordinates after conversion"},
    {D::kSelected, "Convert individual points by specifying names"},
    {D::kAll, "Convert multiple points by point filter"},
}};

// The panel two degrees on from lo, away from Greenwich.
int NextPanel(int lo) {
    // The sign picks the direction: 29 gives 31 and -17 gives -19. Zero counts as east and gives
    // 2.
    return lo < 0 ? lo - 2 : lo + 2;
}

}  // namespace

// The edit controls live here, out of the header, so they must exist before OnInitDialog attaches
// them to the boxes. The constructor creates them for that reason.
struct CLoLoDetailDlg::Fields {
    CIntEdit oldLo;
    CIntEdit newLo;
    CFloatEdit yBefore;
    CFloatEdit xBefore;
    CFloatEdit yAfter;
    CFloatEdit xAfter;
};

CLoLoDetailDlg::CLoLoDetailDlg(CWnd* parent, const CONVDETAIL& detail)
    : CStoredPointsDetailDlg(kTemplate, parent, "LO_to_LO_Details_Dialog.htm", kTips, detail, D::kSelected,
                             D::kAll),
      m_fields(std::make_unique<Fields>()) {}

// Defined here, below Fields, because the owning pointer needs the complete type to delete it.
CLoLoDetailDlg::~CLoLoDetailDlg() = default;

BOOL CLoLoDetailDlg::OnInitDialog() {
    CStoredPointsDetailDlg::OnInitDialog();
    for (const int id : {kYBeforeLabel, kYAfterLabel})
        SetDlgItemText(id, dbfAxisName(0));
    for (const int id : {kXBeforeLabel, kXAfterLabel})
        SetDlgItemText(id, dbfAxisName(1));
    Fields& f = *m_fields;
    // This replaces whatever destinationLo the caller passed in, so the box opens on the
    // neighbouring panel. It must come before the newLo field is set up, which shows the value.
    m_detail.destinationLo = NextPanel(m_detail.sourceLo);
    // The old LO is for display: OnOK does not read it back, and sourceLo stays as the caller set
    // it.
    surveyLoField(f.oldLo, *this, kOldLo, m_detail.sourceLo, true);
    surveyLoField(f.newLo, *this, kNewLo, m_detail.destinationLo, false);
    surveyCoordinateField(f.yBefore, *this, kYBefore, SurveyAxis::kY, m_detail.oldYConstant);
    surveyCoordinateField(f.xBefore, *this, kXBefore, SurveyAxis::kX, m_detail.oldXConstant);
    surveyCoordinateField(f.yAfter, *this, kYAfter, SurveyAxis::kY, m_detail.newYConstant);
    surveyCoordinateField(f.xAfter, *this, kXAfter, SurveyAxis::kX, m_detail.newXConstant);
    return TRUE;
}

void CLoLoDetailDlg::OnOK() {
    Fields& f = *m_fields;
    // All five values are held in locals until the checks below have passed, so m_detail never
    // takes half of an entry.
    const int newLo = f.newLo.GetValue();
    const double yBefore = f.yBefore.GetValue();
    const double xBefore = f.xBefore.GetValue();
    const double yAfter = f.yAfter.GetValue();
    const double xAfter = f.xAfter.GetValue();
    // Taken into a variable before the test, so that a corrected constant cannot short-circuit the
    // call and leave this correction pending for the next OK.
    const bool loCorrected = f.newLo.TakeCorrection();
    if (surveyFieldsCorrected({&f.yBefore, &f.xBefore, &f.yAfter, &f.xAfter}) || loCorrected)
        return;
    m_detail.destinationLo = newLo;
    m_detail.oldYConstant = yBefore;
    m_detail.oldXConstant = xBefore;
    m_detail.newYConstant = yAfter;
    m_detail.newXConstant = xAfter;
    // The base stores the choice of points and goes on with the normal OK. The early return above
    // skips it, so the dialog stays open for the user to look at the corrected value.
    CStoredPointsDetailDlg::OnOK();
}
