#pragma once
// The flash message: a short text shown in a small pop-up centred on the
// screen for a given time, while the user interface keeps running. One at a
// time; a flash shown while another is up takes over its window.

#include "cad/base/cad_export.h"

class CWnd;

// Shows text for the given milliseconds (by cadTickCount), pumping messages
// (cadPumpAllMessages) meanwhile, then removes the pop-up.
CAD_EXPORT void cadFlashMessage(const char* text, int milliseconds);
// The pop-up while a flash message shows, else null.
CAD_EXPORT CWnd* cadFlashWindow();
