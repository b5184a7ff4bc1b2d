/*
 * Asks a yes/no question in a modal dialog whose two buttons stand for the default answer and the
 * other answer, not for yes and no. cadYesNoDialog runs the question dialog and turns the pressed
 * button back into 1 for yes or 0 for no. The base class saves the mouse position while it
 * initialises; the question dialog then puts the mouse on the default button and moves it back
 * when an answer arrives, so the base initialisation has to come first.
 */
#include "cad/macro/yes_no_dlg.h"

#include "cad/base/save_bits.h"
#include "platform/ui/modal_defaults.h"
#include "platform/ui/popup_menu.h"

namespace {

const DlgTemplate kYesNoTemplate{
    CYesNoDlg::IDD,
    "",
    {
        {IDOK, DlgKind::DefPushButton, "&Yes"},
        {CYesNoDlg::kOtherAnswer, DlgKind::PushButton, "&No"},
    },
};

// Copies the controls of the template above, so it must stay below it: objects in one file are
// initialised in the order of their definitions.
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
            // Takes only the position from the corner window; the dialog keeps its own width and
            // height.
            MoveWindow(corner.left, corner.top, own.right - own.left, own.bottom - own.top);
        }
        // Comes after the move, because the button's screen rectangle depends on where the dialog
        // stands.
        if (CWnd* button = GetDlgItem(IDOK)) {
            RECT r{};
            button->GetWindowRect(&r);
            SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        }
        return TRUE;
    }

    // Every answer gives the mouse back where the question found it.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const int id = LOWORD(wParam);
        if (id == IDOK || id == IDCANCEL || id == kOtherAnswer)
            SetCursorPos(m_savedMouse.x, m_savedMouse.y);
        return CYesNoDlg::OnCommand(wParam, lParam);
    }

private:
    // The text is held by pointer, so it must outlive the dialog.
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
    GetCursorPos(&m_savedMouse);
    // IDOK stays the default button in both cases; only the labels change places.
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
    // Reduces a nonzero default such as 5 to 1, so that 1 - yes is the opposite answer.
    const short yes = defaultYes ? 1 : 0;
    CYesNoQuestionDlg dialog(question != nullptr ? question : "", yes, corner);
    const INT_PTR button = dialog.DoModal();
    // Unanswered without a screen, the question takes its default answer.
    if (button == IDOK || (button == IDCANCEL && uiLastAnswerDefaulted()))
        return yes;
    // With default 0 the other button gives 1 - 0 = 1, which is yes. A cancel by the user ends
    // here too and gives 0, whatever the default.
    return button == CYesNoDlg::kOtherAnswer ? 1 - yes : 0;
}
