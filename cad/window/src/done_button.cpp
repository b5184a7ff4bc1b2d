/*
 * Shows and hides a single modeless button whose press sends DONE to the current view, and
 * supplies a text input dialog and two menu helpers that answer through the macro prompts. The
 * button dialog hangs on gDoneButton: cadShowDoneButton builds it when it is missing, otherwise
 * shows or hides the same one, and cadFreeDoneButton ends it. Its placement is saved when it is
 * hidden and restored when it is next initialised. The input dialog cuts its texts to a fixed
 * length and leaves the answer in a member that outlives its window.
 */
#include "cad/window/done_button.h"

#include <cstdlib>

#include "cad/base/cad_library.h"
#include "cad/base/window_placement.h"
#include "cad/base/window_services.h"
#include "cad/macro/macro_dialogue_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/window/button_colour.h"
#include "cad/window/cad_window.h"

namespace {

constexpr const char* kPlacementSection = "DoneButton";
constexpr COLORREF kDoneColour = 255;  // red

const DlgTemplate kDoneTemplate{
    102, "", {{IDOK, DlgKind::DefPushButton, "DONE", nullptr, 1, 2, 50, 14}}, 51, 17, 0,
};

const DlgTemplate kInputTemplate{
    135,
    "Text Input",
    {
        {CInputDlg::kPrompt, DlgKind::Static, "", nullptr, 7, 7, 285, 8},
        {CInputDlg::kEdit, DlgKind::Edit, "", nullptr, 7, 18, 285, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 188, 42, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 242, 42, 50, 14},
    },
    299,
    63,
    0,
};

// One per process, kept from its first showing to the library's end.
CDoneDlg* gDoneButton = nullptr;

// A null text becomes an empty one, so the dialog's constructor takes null for caption or prompt.
std::string Cut(const char* text) {
    std::string s = text != nullptr ? text : "";
    if (s.size() > CInputDlg::kMaxText)
        s.resize(CInputDlg::kMaxText);
    return s;
}

}  // namespace

CDoneDlg::CDoneDlg(CWnd* parent) : CDialog(kDoneTemplate, parent) {}

BOOL CDoneDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadRestoreWindowPlacement(this, kPlacementSection);
    SetDlgItemText(IDOK, "Done");
    return TRUE;
}

// The base class is not called, so a press leaves the button on screen. Without a current view the
// press does nothing.
void CDoneDlg::OnOK() {
    if (CCadWindow* view = cadGetCurrentView())
        view->Engine().ExecuteCommandLine("DONE");
}

void cadShowDoneButton(CCadWindow& window, bool show) {
    if (!window.gsGetShowDoneButton())
        return;
    if (show) {
        // The window it was made on may be gone, and its window with it.
        if (gDoneButton != nullptr && gDoneButton->m_hWnd == nullptr)
            cadFreeDoneButton();
        if (gDoneButton == nullptr) {
            gDoneButton = new CDoneDlg(&window);
            gDoneButton->Create(&window);
        }
        gDoneButton->ShowWindow(SW_SHOW);
        cadSubclassColourButton(*gDoneButton->GetDlgItem(IDOK), kDoneColour);
        // Focus goes back to the drawing window, so that typing reaches it and not the button.
        window.SetFocus();
    } else if (gDoneButton != nullptr && gDoneButton->m_hWnd != nullptr) {
        // Placement is saved while the button is still visible, before the hide below.
        cadSaveWindowPlacement(gDoneButton, kPlacementSection);
        cadClearButtonColour(*gDoneButton->GetDlgItem(IDOK));
        gDoneButton->ShowWindow(SW_HIDE);
    }
}

CDoneDlg* cadDoneButton() {
    return gDoneButton;
}

// The window must go before its object. Clearing the pointer lets the next showing build a new
// dialog and makes a second call harmless.
void cadFreeDoneButton() {
    if (gDoneButton != nullptr && gDoneButton->m_hWnd != nullptr)
        gDoneButton->DestroyWindow();
    delete gDoneButton;
    gDoneButton = nullptr;
}

CInputDlg::CInputDlg(CWnd* parent, const char* caption, const char* prompt)
    : CDialog(kInputTemplate, parent), m_caption(Cut(caption)), m_prompt(Cut(prompt)) {}

BOOL CInputDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_caption.c_str());
    SetDlgItemText(kPrompt, m_prompt.c_str());
    // Whatever m_answer holds before the dialog opens appears as the suggested text.
    SetDlgItemText(kEdit, m_answer.c_str());
    cadCentreWindow(0, this);
    return TRUE;
}

void CInputDlg::OnOK() {
    // One place more than kMaxText, for the terminating zero.
    char text[kMaxText + 1] = {};
    GetDlgItemText(kEdit, text, sizeof text);
    m_answer = text;
    EndDialog(IDOK);
}

void CInputDlg::OnCancel() {
    // Clearing keeps a suggested text from being taken for an answer after Cancel.
    m_answer.clear();
    EndDialog(IDCANCEL);
}

int cadSideMenu(const char* title, const std::vector<std::string>& items, CCadWindow* window, int, int, int) {
    if (window == nullptr)
        return 0;
    const std::string prompt = std::string("Sidemenu:") + (title != nullptr ? title : "");
    std::string answer = cadSideMenuAnswer(items);
    window->Engine().Commands().Prompts().PromptInput(prompt.c_str(), answer);
    // Leading digits count and other text gives 0: "12 Walls" returns 12, "Walls" returns 0, the
    // same as a null window.
    return static_cast<int>(std::strtol(answer.c_str(), nullptr, 10));
}

int cadPickMenu(const char* menuText, CCadWindow* window, int, int, int) {
    if (window == nullptr)
        return 0;
    return window->Engine().Commands().Prompts().AskMenu(menuText);
}

void CCadWindow::ShowDoneButton(bool show) {
    cadShowDoneButton(*this, show);
}
