#pragma once
// What the multiple-document frames share behind their headers.

#include <QMdiArea>
#include <QPointer>

#include "platform/ui/mdi_frame_wnd.h"

class CMDIChildWnd;

struct CMDIFrameWnd::FrameData {
    QPointer<QMdiArea> area;  // the client area holding the child frames
};

namespace tvui {
// The child frame shown in a sub-window of the area, null for none.
CMDIChildWnd* ChildOfSubWindow(const QWidget* sub);
}  // namespace tvui
