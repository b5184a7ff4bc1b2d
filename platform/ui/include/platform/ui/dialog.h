#pragma once
// CDialog: a dialog built from its control table (dialog_template.h), run
// modal (DoModal) or modeless (Create). Modal dialogs go through the
// modal-answer queue: a queued answer's text is a script run on the dialog
// after OnInitDialog, steps separated by ';':
//   check ID | uncheck ID | type ID text | paste ID text | key ID name |
//   focus ID | select ID text | press ID | up ID | down ID | wait MS | heading ID column |
//   scroll ID lineup|linedown|pageup|pagedown|thumb POS | click ID [x y] | rclick ID [x y] |
//   move ID [x y]
// ("type" replaces the field's text, line breaks and all, and then leaves the
// field, so its kill-focus handling runs; "paste" puts text at the field's
// selection as the user's paste does, within its text limit; "key" presses
// a key on the control: Enter, Escape, Tab, Space, Backspace, F1, a letter or a
// digit, each may follow Ctrl+, Shift+ or Alt+; "focus" gives the control
// the focus; "select" picks a combo's, list's or tab's item, or a tree's first entry of the text
// (parents before their children); "press" clicks a button, or sends the command
// when the dialog has no such control; "up" and "down" click an up-down
// control's arrow; "wait MS" runs the message loop until the dialog ends or MS
// milliseconds pass (input from outside, a device, may end it); "check ID text" and "uncheck ID text" select
// and clear a line of a multiple-selection list box, or click a check list's box of that line when it has to
// change); "heading" clicks a list view's column heading; "click" and "rclick"
// press and release the left or right mouse button at x y of the control's
// client area (its middle without them), "move" moves the mouse there; with ID 0
// the point is the dialog's and the window lying there takes the input; "scroll" clicks a scroll bar's arrow or
// its track beside the thumb, or drags the thumb to POS and lets it go. When the script leaves the dialog open, a nonzero answer result is pressed after it; with result 0
// the dialog waits for the next queued answer. Without answers, headless, the dialog is cancelled.

#include <memory>
#include <string>

#include "platform/ui/dialog_template.h"
#include "platform/ui/wnd.h"

using INT_PTR = std::intptr_t;

// The high word of GetDefID when the dialog has a default button.
inline constexpr WORD DC_HASDEFID = 0x534B;

class CDialog : public CWnd {
public:
    explicit CDialog(const DlgTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    // Builds and shows the dialog modeless.
    virtual BOOL Create(CWnd* parent = nullptr);
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void GotoDlgCtrl(CWnd* control);
    // The close box of the title bar, as the system menu's Close item: a
    // greyed one does nothing (Escape and the buttons still answer).
    void EnableCloseBox(BOOL enable);
    // MAKELONG(id, DC_HASDEFID) of the button Enter presses; 0 when there is none.
    DWORD GetDefID() const;
    const DlgTemplate& GetTemplate() const { return m_template; }

protected:
    // Builds the dialog as a child window of parent (a property sheet's page)
    // and sends WM_INITDIALOG; Escape and Enter inside it go to parent.
    BOOL CreateAsChild(CWnd* parent);
    // The control a script step names: GetDlgItem, unless the dialog holds
    // children whose ids overlap (a sheet's pages).
    virtual CWnd* ScriptItem(int id) const;

private:
    BOOL Build(CWnd* parent, bool child = false);
    void RunScript(const std::string& script);
    void PressButton(int id);

    const DlgTemplate& m_template;
    CWnd* m_parentWnd;
    int m_result = -1;
    bool m_ended = false;
    bool m_modal = false;
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
