#pragma once
// The intelli-line dialog's controls with none of the command's work round
// them: the window layer building the same table, its editable name boxes
// each holding the names every one offers, shown, answered and closed. What
// the toolkit alone asks of the options dialog.

#include <string>

#include "auto_line_dlg.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "terrain_state.h"

class tBareAutoLineDialog : public CDialog {
public:
    tBareAutoLineDialog() : CDialog(CAutoLineDlg::Layout(), terrainState().frame) {}

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        for (int pass = 0; pass < 4; ++pass)
            for (int i = 0; i < 4; ++i) {
                Offer(m_include[pass][i], CAutoLineDlg::Include(pass, i));
                Offer(m_exclude[pass][i], CAutoLineDlg::Exclude(pass, i));
            }
        return TRUE;
    }

    // The dialog run on the command's own answer.
    static void Run(const std::string& script) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, script);
        tBareAutoLineDialog().DoModal();
    }

private:
    void Offer(CComboBox& box, int id) {
        box.SubclassDlgItem(static_cast<UINT>(id), this);
        for (const char* name : {"ALL", "NONE", "--"})
            box.AddString(name);
    }

    CComboBox m_include[4][4];
    CComboBox m_exclude[4][4];
};
