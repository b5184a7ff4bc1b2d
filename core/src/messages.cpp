#include "core/messages.h"

#include "platform/ui/message_box.h"

void ErrorMessage(const char* text, HWND owner) {
    MessageBox(owner, text, "Error", MB_OK | MB_ICONERROR);
}

void InfoMessage(const char* text, HWND owner) {
    MessageBox(owner, text, "Information", MB_OK | MB_ICONINFORMATION);
}

int ConfirmMessage(const char* text, HWND owner, BOOL errorIcon) {
    return MessageBox(owner, text, "Confirm", MB_YESNO | (errorIcon ? MB_ICONERROR : MB_ICONQUESTION));
}
