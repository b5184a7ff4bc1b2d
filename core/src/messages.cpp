#include "core/messages.h"

#include "platform/ui/message_box.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

// A box without an owner stands over the program's main window.
HWND OwnerOr(HWND owner) {
    if (owner != nullptr)
        return owner;
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

}  // namespace

void ErrorMessage(const char* text, HWND owner) {
    MessageBox(OwnerOr(owner), text, "Error", MB_OK | MB_ICONERROR);
}

void InfoMessage(const char* text, HWND owner) {
    MessageBox(OwnerOr(owner), text, "Information", MB_OK | MB_ICONINFORMATION);
}

int ConfirmMessage(const char* text, HWND owner, BOOL errorIcon) {
    return MessageBox(OwnerOr(owner), text, "Confirm",
                      MB_YESNO | (errorIcon ? MB_ICONERROR : MB_ICONQUESTION));
}
