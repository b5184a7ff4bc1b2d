#include "database/points/yes_all_message_box.h"

#include "database/points/dialog_help.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/ui_defs.h"
#include "question_bitmap.h"

namespace {

constexpr std::size_t kMaxPrompt = 255;
constexpr std::size_t kMaxCaption = 63;

using B = CYessAllMessageBox;

// Laid out as a message box: the picture left of the question, the three
// answers in a row below.
const DlgTemplate kTemplate{
    B::kResourceId,
    "",
    {
        {B::kPicture, DlgKind::Static, "", nullptr, 7, 7, 21, 20},
        {B::kText, DlgKind::Static, "", nullptr, 36, 7, 190, 34},
        {IDOK, DlgKind::DefPushButton, "&Yes", nullptr, 30, 48, 55, 14},
        {IDCANCEL, DlgKind::PushButton, "&No", nullptr, 90, 48, 55, 14},
        {B::kYesToAll, DlgKind::PushButton, "Yes to &All", nullptr, 150, 48, 55, 14},
    },
    233,
    69,
};

}  // namespace

CYessAllMessageBox::CYessAllMessageBox(CWnd* parent) : CDialog(kTemplate, parent) {}

CYessAllMessageBox::CYessAllMessageBox(const char* prompt, const char* caption, CWnd* parent)
    : CDialog(kTemplate, parent),
      m_prompt(std::string(prompt).substr(0, kMaxPrompt)),
      m_caption(std::string(caption).substr(0, kMaxCaption)) {}

BOOL CYessAllMessageBox::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_caption.c_str());
    SetDlgItemText(kText, m_prompt.c_str());
    CBitmap question;
    dbfMakeQuestionBitmap(question);
    uiSetPicture(*GetDlgItem(kPicture), question);
    return TRUE;
}

BOOL CYessAllMessageBox::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kYesToAll) {
        m_yesToAll = true;
        EndDialog(IDOK);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CYessAllMessageBox::OnOK() {
    m_yesToAll = false;
    CDialog::OnOK();
}

void CYessAllMessageBox::OnCancel() {
    m_yesToAll = false;
    CDialog::OnCancel();
}

BOOL CYessAllMessageBox::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "");
    return TRUE;
}
