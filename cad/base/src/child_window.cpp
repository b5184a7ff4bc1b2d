#include "cad/base/child_window.h"

#include "platform/ui/wnd.h"

void cadMoveChildWindow(CWnd* window, int x, int y, int width, int height, BOOL repaint) {
    if (window == nullptr || window->m_hWnd == nullptr)
        return;
    POINT corner{x, y};
    // An owned pop-up also has a parent, but is placed on the screen.
    CWnd* parent = window->GetParent();
    if (parent != nullptr && (window->GetStyle() & WS_CHILD) != 0)
        parent->ScreenToClient(&corner);
    window->MoveWindow(corner.x, corner.y, width, height, repaint);
}
