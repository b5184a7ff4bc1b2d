#include "shell/dialog_fields.h"

#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "platform/ui/ui_defs.h"
#include "shell/road_state.h"

BOOL CRoadHelpDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED) {
        OnHelpInfo(nullptr);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CRoadHelpDialog::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, m_helpTopic);
    return TRUE;
}

BOOL CRoadHelpDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (!m_tips.empty() && dbfAnswerToolTip(*this, lParam, m_tips))
        return TRUE;
    return CDialog::OnNotify(wParam, lParam, result);
}

void roadNumberField(CFloatEdit& edit, CDialog& dialog, int id, double minimum, double maximum, double value) {
    edit.SubclassDlgItem(id, &dialog);
    edit.SetParameters(minimum, maximum, "%.3lf");
    edit.SetValue(value);
}

bool roadFieldsCorrected(std::initializer_list<CFloatEdit*> edits) {
    bool corrected = false;
    for (CFloatEdit* edit : edits)
        corrected = edit->TakeCorrection() || corrected;
    return corrected;
}

std::string roadNumberList(std::initializer_list<double> values) {
    std::string text;
    for (const double value : values) {
        char number[48];
        std::snprintf(number, sizeof number, "%.3lf", value);
        if (!text.empty())
            text += ',';
        text += number;
    }
    return text;
}

void roadStoreDesignRange(double start, double stop) {
    dbfSetRoadDefault("Vazuv", "Range", roadNumberList({start, stop}).c_str());
}

void roadEnableDialogTips(CDialog& dialog) {
    dialog.EnableToolTips(roadState().toolTips != 0 ? TRUE : FALSE);
}
