#pragma once
// The suite's standard message boxes. A null owner means the main window of
// the calling thread.

#include "platform/win/windefs.h"

// Captioned "Error", error icon, OK button.
void ErrorMessage(const char* text, HWND owner = nullptr);
// Captioned "Information", information icon, OK button.
void InfoMessage(const char* text, HWND owner = nullptr);
// Captioned "Confirm", Yes and No buttons, the error icon when errorIcon is
// set, else the question icon. Returns IDYES (6) or IDNO (7).
int ConfirmMessage(const char* text, HWND owner = nullptr, BOOL errorIcon = FALSE);
