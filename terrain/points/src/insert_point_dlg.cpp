/*
 * Lets the user edit a proposed point in the shared point fields. The caller's record is written
 * only after both checks in OnOK pass, so closing the dialog any other way leaves the proposal as
 * it was.
 */
#include "insert_point_dlg.h"

#include "database/points/dialog_help.h"
#include "database/points/survey_coord.h"

namespace {

const DlgTemplate kTemplate{
    CInsertPointDlg::kResourceId,
    "Point Details",
    pointDetailsControls({
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Close"},
    }),
};

}  // namespace

CInsertPointDlg::CInsertPointDlg(CWnd* parent, SURVCOORD* point)
    : CDialog(kTemplate, parent), m_point(point) {}

CInsertPointDlg::~CInsertPointDlg() = default;

BOOL CInsertPointDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A new point's name is a plain name: suffix characters mark stored points.
    m_fields.Attach(*this, false);
    m_fields.Show(*m_point, m_point->surface);
    return TRUE;
}

void CInsertPointDlg::OnOK() {
    if (m_fields.Corrected())
        return;
    // Zero means no surface was accepted; the dialog then stays open.
    const unsigned short surface = m_fields.AcceptedSurface(*this);
    if (surface == 0)
        return;
    m_fields.Take(*m_point);
    // Set before the report line, which prints the whole record.
    m_point->surface = surface;
    pointDetailsReport("  New Point: %-16s  %11.3lf  %13.3lf  %9.3lf  %d", *m_point);
    CDialog::OnOK();
}

BOOL CInsertPointDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Insert_Point_Dialog.htm");
    return TRUE;
}
