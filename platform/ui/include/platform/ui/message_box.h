#pragma once
// Message boxes. Every box goes through the modal-answer queue first
// (modal_answers.h), so tests answer ahead and never wait for a person.

#include "platform/win/windefs.h"

// Shows text with caption, the buttons, icon and default button of type
// (MB_* flags); returns the button chosen (IDOK, IDYES ...).
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// Sounds the system's beep for the kind of box (MB_ICON* or MB_OK).
BOOL MessageBeep(UINT type);
