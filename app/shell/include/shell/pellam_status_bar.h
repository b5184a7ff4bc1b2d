#pragma once
// CPellamStatusBar: the main frame's status bar, its panes in a normal-weight
// Arial copy of the bar's font. Its panes are laid out by the main frame and
// written by it and, through the bar's window, by the CAD library.

#include "platform/gdi/gdi_objects.h"
#include "platform/ui/status_bar.h"

class CPellamStatusBar : public CStatusBar {
public:
    int OnCreate(LPCREATESTRUCT cs) override;

private:
    CFont m_font;
};
