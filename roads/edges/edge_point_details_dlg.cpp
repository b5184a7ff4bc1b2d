/*
 * Edits one crossfall point through four number fields driven by a table that ties each control to
 * a member of the record and its limit. OnInitDialog loads the edits from the caller's record and
 * OnOK writes them back, both walking the table by the same index. The record is held by pointer
 * and must outlive the dialog.
 */
#include "edges/edge_point_details_dlg.h"

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "horizontal/road_elements.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CEdgePointDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Super Details",
    {
        {-1, DlgKind::Static, "Chainage", nullptr, 7, 9, 60, 8},
        {D::kChainage, DlgKind::Edit, "", nullptr, 72, 7, 70, 12},
        {-1, DlgKind::Static, "Round", nullptr, 7, 27, 60, 8},
        {D::kRound, DlgKind::Edit, "", nullptr, 72, 25, 70, 12},
        {-1, DlgKind::Static, "Left Grade", nullptr, 7, 45, 60, 8},
        {D::kLeftGrade, DlgKind::Edit, "", nullptr, 72, 43, 70, 12},
        {-1, DlgKind::Static, "Right Grade", nullptr, 7, 63, 60, 8},
        {D::kRightGrade, DlgKind::Edit, "", nullptr, 72, 61, 70, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 20, 82, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 80, 82, 50, 14},
    },
    150,
    103,
};

struct Field {
    int id;
    double EdgePointData::*value;
    double limit;
};
// Entry i belongs to edits[i]. A new field needs an entry here, a control in the template, a
// larger edits array and higher bounds in the loops and the values array.
constexpr Field kFields[] = {
    {D::kChainage, &EdgePointData::chainage, 1000000.0},
    {D::kRound, &EdgePointData::halfRounding, 1000000.0},
    {D::kLeftGrade, &EdgePointData::leftCrossfall, 100.0},
    {D::kRightGrade, &EdgePointData::rightCrossfall, 100.0},
};

}  // namespace

struct CEdgePointDetailsDlg::Fields {
    CFloatEdit edits[4];
};

CEdgePointDetailsDlg::CEdgePointDetailsDlg(CWnd* parent, EdgePointData* point)
    : CDialog(kTemplate, parent), m_fields(std::make_unique<Fields>()), m_point(point) {}

// Defined here because the unique_ptr can delete Fields only where the type is complete.
CEdgePointDetailsDlg::~CEdgePointDetailsDlg() = default;

BOOL CEdgePointDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int i = 0; i < 4; ++i) {
        CFloatEdit& edit = m_fields->edits[i];
        const Field& f = kFields[i];
        edit.SubclassDlgItem(f.id, this);
        // The rounding is a length: never below 0.
        edit.SetParameters(f.id == kRound ? 0.0 : -f.limit, f.limit, "%.3lf");
        edit.SetValue(m_point->*f.value);
    }
    dbfSetDialogToolTips(*this, {{kLeftGrade, "Enter the left super elevation grade (in %)"},
                                 {kRightGrade, "Enter the right super elevation grade (in %)"},
                                 {kChainage, "Enter the chainage of the point to edit or insert"},
                                 {kRound, "Enter toe rounding length"}});
    return TRUE;
}

void CEdgePointDetailsDlg::OnOK() {
    double values[4];
    bool corrected = false;
    for (int i = 0; i < 4; ++i) {
        values[i] = m_fields->edits[i].GetValue();
        // TakeCorrection stands before the || so that it is called for each edit; the other way
        // round, the first correction would skip the rest and leave theirs pending for the next
        // OK.
        corrected = m_fields->edits[i].TakeCorrection() || corrected;
    }
    // A value put back into range is shown to the user before it is taken.
    if (corrected)
        return;
    // The record is written only after all four values have passed, so a refused OK changes none
    // of it.
    for (int i = 0; i < 4; ++i)
        m_point->*kFields[i].value = values[i];
    CDialog::OnOK();
}

BOOL CEdgePointDetailsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Edge_Levels_detail_dialog.htm#Super");
    return TRUE;
}
