/*
 * Serves as the common base of dialogs that work on stored points. It keeps a copy of the settings
 * and stores the radio button choice in m_allPoints before the base OnOK runs, while the buttons
 * can still be read.
 */
#include "survey/conversions/stored_points_detail_dlg.h"

CStoredPointsDetailDlg::CStoredPointsDetailDlg(const DlgTemplate& table, CWnd* parent, const char* page,
                                               std::span<const DbfToolTip> tips, const CONVDETAIL& detail,
                                               int selected, int all)
    : CSurveyDialog(table, parent, page, tips), m_detail(detail), m_points{selected, all, false} {}

BOOL CStoredPointsDetailDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    m_points.Show(*this, 0);
    return TRUE;
}

void CStoredPointsDetailDlg::OnOK() {
    m_allPoints = m_points.Taken(*this);
    CSurveyDialog::OnOK();
}
