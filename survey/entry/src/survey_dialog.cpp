/*
 * Gives survey dialogs shared help and tooltip handling, and sets up number fields with limits
 * that depend on their axis. Messages not answered here go on to CDialog. A field is bound once
 * with surveyCoordinateField, and surveyFieldsCorrected later tells whether any of a group had its
 * value corrected.
 */
#include "survey/entry/survey_dialog.h"

#include "core/number_edit.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_dialog_help.h"

namespace {

// The survey's fields: the first axis within ten million, the second within
// a hundred million, heights within ten thousand.
double Limit(SurveyAxis axis) {
    switch (axis) {
        case SurveyAxis::kY:
            return 10000000.0;
        case SurveyAxis::kX:
            return 100000000.0;
        case SurveyAxis::kHeight:
            return 10000.0;
    }
    return 0.0;
}

}  // namespace

CSurveyDialog::CSurveyDialog(const DlgTemplate& table, CWnd* parent, const char* page,
                             std::span<const DbfToolTip> tips)
    : CDialog(table, parent), m_page(page), m_tips(tips) {}

BOOL CSurveyDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    surveyEnableToolTips(*this);
    return TRUE;
}

// A click on the Help button takes the same path as a help request to the window, so both open
// m_page.
BOOL CSurveyDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED) {
        OnHelpInfo(nullptr);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CSurveyDialog::OnHelpInfo(void* /*helpInfo*/) {
    surveyShowDialogHelp(m_hWnd, m_page);
    return TRUE;
}

BOOL CSurveyDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (dbfAnswerToolTip(*this, lParam, m_tips))
        return TRUE;
    return CDialog::OnNotify(wParam, lParam, result);
}

void surveyCoordinateField(CFloatEdit& edit, CDialog& dialog, int id, SurveyAxis axis, double value) {
    edit.SubclassDlgItem(id, &dialog);
    edit.SetParameters(-Limit(axis), Limit(axis), "%.3lf");
    edit.SetValue(value);
}

bool surveyFieldsCorrected(std::initializer_list<CFloatEdit*> edits) {
    bool corrected = false;
    // TakeCorrection stands left of the || so that it runs for each field; the other way round,
    // the first correction found would leave the later fields' corrections untaken.
    for (CFloatEdit* edit : edits)
        corrected = edit->TakeCorrection() || corrected;
    return corrected;
}
