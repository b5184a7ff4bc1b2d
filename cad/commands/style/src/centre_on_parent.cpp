/*
 * Moves a dialog, at its present size, to the middle of its parent window, or hands it to
 * cadCentreWindow when there is no parent with a window handle.
 */
#include "cad/style/centre_on_parent.h"

#include "cad/base/window_services.h"
#include "platform/ui/wnd.h"

void cadCentreOnParent(CWnd& dialog) {
    CWnd* parent = dialog.GetParent();
    if (parent == nullptr || parent->m_hWnd == nullptr) {
        cadCentreWindow(0, &dialog);
        return;
    }
    RECT outer{}, own{};
    parent->GetWindowRect(&outer);
    dialog.GetWindowRect(&own);
    const int width = own.right - own.left, height = own.bottom - own.top;
    dialog.MoveWindow(outer.left + (outer.right - outer.left - width) / 2,
                      outer.top + (outer.bottom - outer.top - height) / 2, width, height, FALSE);
}
