#include "cad/macro/yes_no_dlg.h"

#include "cad/base/save_bits.h"
#include "platform/ui/modal_defaults.h"

namespace {

const DlgTemplate kYesNoTemplate{
    CYesNoDlg::IDD,
    "",
    {
        {IDOK, DlgKind::DefPushButton, "&Yes"},
        {CYesNoDlg::kOtherAnswer, DlgKind::PushButton, "&No"},
    },
};

const DlgTemplate kQuestionTemplate{0, "YesNo", kYesNoTemplate.controls};

class CYesNoQuestionDlg : public CYesNoDlg {
public:
    CYesNoQuestionDlg(const char* question, short defaultYes, CWnd* corner)
        : CYesNoDlg(kQuestionTemplate, defaultYes, nullptr), m_question(question), m_corner(corner) {}

    BOOL OnInitDialog() override {
        CYesNoDlg::OnInitDialog();
        SetWindowText(m_question);
        if (m_corner != nullptr && m_corner->GetSafeHwnd() != nullptr) {
            RECT own{}, corner{};
            GetWindowRect(&own);
            m_corner->GetWindowRect(&corner);
            MoveWindow(corner.left, corner.top, own.right - own.left, own.bottom - own.top);
        }
        return TRUE;
    }

private:
    const char* m_question;
    CWnd* m_corner;
};

}  // namespace

CYesNoDlg::CYesNoDlg(short defaultYes, CWnd* parent) : CYesNoDlg(kYesNoTemplate, defaultYes, parent) {}

CYesNoDlg::CYesNoDlg(const DlgTemplate& dialogTemplate, short defaultYes, CWnd* parent)
    : CDialog(dialogTemplate, parent), m_default(defaultYes) {}

BOOL CYesNoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadSaveBitsStyle(this);
    if (m_default == 0) {
        SetDlgItemText(IDOK, "&NO");
        SetDlgItemText(kOtherAnswer, "&YES");
    }
    return TRUE;
}

BOOL CYesNoDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kOtherAnswer) {
        EndDialog(kOtherAnswer);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

int cadYesNoDialog(const char* question, int defaultYes, CWnd* corner) {
    const short yes = defaultYes ? 1 : 0;
    CYesNoQuestionDlg dialog(question != nullptr ? question : "", yes, corner);
    const INT_PTR button = dialog.DoModal();
    // Unanswered without a screen, the question takes its default answer.
    if (button == IDOK || (button == IDCANCEL && uiLastAnswerDefaulted()))
        return yes;
    return button == CYesNoDlg::kOtherAnswer ? 1 - yes : 0;
}
