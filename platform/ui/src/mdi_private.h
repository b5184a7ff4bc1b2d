#pragma once
// What the multiple-document frames share behind their headers.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "platform/ui/mdi_frame_wnd.h"

class CMDIChildWnd;

struct CMDIFrameWnd::FrameData {
    QPointer<QMdiArea> area;  // the client area holding the child frames
    // The child told last that it is active (its handle outlives the object).
    QPointer<QMdiSubWindow> active;
    HWND activeHwnd = nullptr;
};

namespace tvui {
// The child frame shown in a sub-window of the area, null for none.
CMDIChildWnd* ChildOfSubWindow(const QWidget* sub);
// Tells the child losing activation and the one gaining it (WM_MDIACTIVATE:
// wParam the one deactivated, lParam the one activated, either may be null).
void SwitchActiveChild(CMDIFrameWnd& frame, QMdiSubWindow* now);
}  // namespace tvui
