#include "cad/macro/text_inp_dlg.h"

#include "cad/base/window_services.h"

namespace {

const DlgTemplate kTextInputTemplate{
    CTextInpDlg::IDD,
    "Text Input",
    {
        {CTextInpDlg::kLabel, DlgKind::Static, ""},
        {CTextInpDlg::kTextEdit, DlgKind::Edit, ""},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

}  // namespace

CTextInpDlg::CTextInpDlg(std::pair<const char*, std::string*> promptAndText, CWnd* parent)
    : CDialog(kTextInputTemplate, parent), m_prompt(promptAndText.first), m_text(promptAndText.second) {}

BOOL CTextInpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_prompt != nullptr ? m_prompt : "");
    SetDlgItemText(kTextEdit, m_text->c_str());
    cadCentreWindow(0, this);
    return TRUE;
}

void CTextInpDlg::OnOK() {
    std::string text;
    GetDlgItemText(kTextEdit, text);
    *m_text = text.substr(0, kLongestText);
    CDialog::OnOK();
}

int cadTextInputDialog(const char* prompt, std::string& text) {
    CTextInpDlg dialog({prompt, &text});
    return dialog.DoModal() == IDOK ? 0 : 1;
}
