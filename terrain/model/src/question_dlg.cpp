/*
 * Asks for one number under a caption and question given by the caller. The constructor keeps the
 * texts and the starting value, SetParameters may set the limits and format before the dialog
 * runs, OnInitDialog passes them to the field, and OnOK takes the number back into m_value, where
 * it outlasts the window.
 */
#include "question_dlg.h"

#include "core/number_edit.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "terrain_state.h"

namespace {

using D = CQuestionDlg;

constexpr std::size_t kLongestText = 255;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Title",
    {
        {D::kQuestion, DlgKind::Static, "Question ?", nullptr, 7, 9, 110, 8},
        {D::kValue, DlgKind::Edit, "", nullptr, 122, 7, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 76, 28, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 132, 28, 50, 14},
    },
    189,
    49,
};

// A null text becomes empty, and one longer than 255 characters is cut.
std::string Kept(const char* text) {
    return std::string(text != nullptr ? text : "").substr(0, kLongestText);
}

}  // namespace

struct CQuestionDlg::Controls {
    CFloatEdit value;
};

CQuestionDlg::CQuestionDlg(CWnd* parent, const char* caption, const char* question, double value)
    : CDialog(kTemplate, parent),
      m_caption(Kept(caption)),
      m_question(Kept(question)),
      m_value(value),
      m_controls(std::make_unique<Controls>()) {}

CQuestionDlg::~CQuestionDlg() = default;

// Takes effect only when called before DoModal, as OnInitDialog passes the values to the field
// once. A null format gives three decimals.
void CQuestionDlg::SetParameters(double minimum, double maximum, const char* format) {
    m_minimum = minimum;
    m_maximum = maximum;
    m_format = format != nullptr ? format : "%.3lf";
}

BOOL CQuestionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CFloatEdit& value = m_controls->value;
    value.SubclassDlgItem(kValue, this);
    value.SetParameters(m_minimum, m_maximum, m_format.c_str());
    value.SetValue(m_value);
    SetDlgItemText(kQuestion, m_question.c_str());
    SetWindowText(m_caption);
    GotoDlgCtrl(&value);
    // Selects the whole number, so that typing replaces it.
    value.SetSel(0, -1);
    return FALSE;  // the focus is set
}

void CQuestionDlg::OnOK() {
    // Reading the field puts a number typed out of range back into it.
    m_value = m_controls->value.GetValue();
    CDialog::OnOK();
}

int terrainAskQuestion(const char* caption, const char* question, double* value) {
    // The starting number is read through value before the dialog is shown, so the pointer must
    // not be null; Cancel leaves the number as it was.
    CQuestionDlg dialog(terrainState().frame, caption, question, *value);
    if (dialog.DoModal() != IDOK)
        return 0;
    *value = dialog.GetValue();
    return 1;
}
