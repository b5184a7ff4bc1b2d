#include "cad/base/prompt_bar_text.h"

#include "cad/base/cad_library.h"

void cadSetStatusText(const char* text) {
    if (CWnd* bar = CWnd::FromHandle(cadLibrary().statusWindow))
        bar->SetWindowText(text != nullptr ? text : "");
}

void cadShowInputText(const char* text) {
    cadSetStatusText(text);
}
