/*
 * Moves the listed controls, then shortens the dialog; each id must be one of its controls.
 */
#include "dialog_raise_controls.h"

#include "platform/ui/wnd.h"

void terrainRaiseControls(CWnd& dialog, std::span<const int> ids, int rise) {
    for (int id : ids) {
        CWnd* control = dialog.GetDlgItem(id);
        RECT at{};
        control->GetWindowRect(&at);
        POINT corner{at.left, at.top};
        // GetWindowRect gives screen coordinates, but MoveWindow places a child in its parent's
        // client area.
        dialog.ScreenToClient(&corner);
        control->MoveWindow(corner.x, corner.y - rise, at.right - at.left, at.bottom - at.top);
    }
    RECT whole{};
    dialog.GetWindowRect(&whole);
    dialog.MoveWindow(whole.left, whole.top, whole.right - whole.left, whole.bottom - whole.top - rise);
}
