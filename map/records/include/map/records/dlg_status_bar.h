#pragma once
// The status bar of the record dialogs: its panes follow the dialog's
// update handlers (the keyboard-state panes) at every update.

#include "platform/ui/status_bar.h"

class CDlgStatusBar : public CStatusBar {
public:
    CDlgStatusBar();
    ~CDlgStatusBar() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
