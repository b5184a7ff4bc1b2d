/*
 * Gives survey property pages their help topic and tooltips. A tooltip request gets its text from
 * ToolTip, by the control's id and whether it is enabled, so a greyed control can explain itself
 * differently. Other notifications go on to CPropertyPage.
 */
#include "survey/entry/survey_page.h"

#include "database/points/dialog_help.h"
#include "survey/entry/survey_dialog_help.h"

CSurveyPropertyPage::CSurveyPropertyPage(const DlgTemplate& table, const char* topic)
    : CPropertyPage(table), m_topic(topic) {}

BOOL CSurveyPropertyPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    surveyEnableToolTips(*this);
    return TRUE;
}

BOOL CSurveyPropertyPage::OnHelpInfo(void* /*helpInfo*/) {
    surveyShowDialogHelp(m_hWnd, m_topic);
    return TRUE;
}

BOOL CSurveyPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    TOOLTIPTEXT* tip = dbfToolTipRequest(lParam);
    if (tip == nullptr)
        return CPropertyPage::OnNotify(wParam, lParam, result);
    // Without a matching control the text stays as it was, but the request still counts as
    // handled.
    if (const CWnd* control = dbfToolTipControl(*this, *tip))
        tip->lpszText = ToolTip(control->GetDlgCtrlID(), control->IsWindowEnabled() != FALSE);
    return TRUE;
}
