#include "map/records/dlg_status_bar.h"

#include "platform/ui/cmd_ui.h"

CDlgStatusBar::CDlgStatusBar() = default;

CDlgStatusBar::~CDlgStatusBar() {
    if (m_hWnd != nullptr) {
        DestroyWindow();
    }
}

LRESULT CDlgStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_IDLEUPDATECMDUI) {
        if (IsVisible()) {
            OnUpdateCmdUI(GetParent(), static_cast<BOOL>(wParam));
        }
        return 0;
    }
    return CStatusBar::WindowProc(message, wParam, lParam);
}
