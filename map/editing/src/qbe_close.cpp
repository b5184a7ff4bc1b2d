// The form going (an open in-place edit ended first), its help and its
// sizing.

#include "map/database/map_dialog.h"
#include "map/editing/qbe_dlg.h"
#include "map/shell/map_services.h"
#include "platform/ui/ui_defs.h"

void CQBEDlg::OnClose() {
    CloseRecordSet();
    // Keeps the placement and deletes this object.
    mapCloseQBEDlg();
}

// Escape and a Cancel command close the form as its close box does, not
// just its window: the slot would keep a dead window. Posted, as the key
// that asked is still being handled by the window the close deletes.
void CQBEDlg::OnCancel() {
    PostMessage(WM_CLOSE);
}

void CQBEDlg::OnDestroy() {
    CDialogEx::OnDestroy();
    CloseRecordSet();
}

BOOL CQBEDlg::DestroyWindow() {
    if (m_grid.m_hWnd != nullptr) {
        m_grid.SetFocus();
        m_grid.EndEditing();
    }
    return CDialogEx::DestroyWindow();
}

BOOL CQBEDlg::OnHelpInfo(void* /*helpInfo*/) {
    mapShowDialogHelp(GetSafeHwnd(), "Query_By_Example_Dialog.htm");
    return TRUE;
}

void CQBEDlg::OnSize(UINT type, int cx, int cy) {
    CDialogEx::OnSize(type, cx, cy);
    if (IsIconic() || m_grid.m_hWnd == nullptr)
        return;
    CRect rect = GridRect();
    rect.right = cx - 3;
    rect.bottom = cy - 20;
    m_grid.MoveWindow(&rect, TRUE);
    FitColumns();
    CRect client;
    GetClientRect(&client);
    LayOutBars(client);
}
