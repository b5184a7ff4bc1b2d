#pragma once
// The base of the CAD child frames: it switches the main frame between its
// two menu states when the first child opens or the last one goes, and keeps
// the window list of the "&Windows" menu.

#include "platform/ui/mdi_child_wnd.h"

class CChildFrame : public CMDIChildWnd {
public:
    // Whether the frame may close now; a CAD frame asks its CAD window.
    virtual bool MayClose() { return true; }

    void OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd) override;

    // Rebuilds the window list of the main frame's "&Windows" menu for the active child.
    static void UpdateWindowMenu(CMDIChildWnd* active);
};
