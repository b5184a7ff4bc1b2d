#pragma once
// Small pieces of point and text input: the floating Done button that ends
// the running command with the mouse while a point is asked for (shown only
// when [Settings] PopUpDoneButton of CAD.INI is 1, and put back where it was
// left), the text input dialog that asks for one name, and the two menu
// prompts of the macro language and the import menu.

#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class CCadWindow;

// The Done button's window: one push button that runs DONE on the current view.
class CAD_EXPORT CDoneDlg : public CDialog {
public:
    explicit CDoneDlg(CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;
};

// Shows (creating it the first time) or hides the Done button for the window;
// nothing unless the setting switches it on. Hiding stores where it was.
CAD_EXPORT void cadShowDoneButton(CCadWindow& window, bool show);
// The Done button's window while it exists, else null.
CAD_EXPORT CDoneDlg* cadDoneButton();
// Destroys the Done button's window (the library's end).
CAD_EXPORT void cadFreeDoneButton();

// A modal prompt for one line of text (at most 255 characters) under a caption and a prompt line.
class CAD_EXPORT CInputDlg : public CDialog {
public:
    static constexpr int kEdit = 2520, kPrompt = 2521;
    static constexpr std::size_t kMaxText = 255;
    CInputDlg(CWnd* parent, const char* caption, const char* prompt);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // Empty until OK is pressed.
    const std::string& GetAnswer() const { return m_answer; }
    // The text the field shows when the dialog opens (at most 255 characters).
    void SetText(const std::string& text) { m_answer = text.substr(0, kMaxText); }

private:
    std::string m_caption, m_prompt, m_answer;
};

// The macro language's side menu: the items offered as the default answer of
// "Sidemenu:<title>" (joined by commas while shorter than 80 characters, up
// to the first empty item), the answer read as a number.
CAD_EXPORT int cadSideMenu(const char* title, const std::vector<std::string>& items, CCadWindow* window, int,
                           int, int);
// The window engine's menu prompt for the menu text.
CAD_EXPORT int cadPickMenu(const char* menuText, CCadWindow* window, int, int, int);
