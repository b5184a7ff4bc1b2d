// The grid's click command and end-of-edit notification are the record
// commands' to handle; until they are, commands and notifications take
// their ordinary course.

#include "map/records/theme_grid_dlg.h"

BOOL CThemeGridDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    return CDialogEx::OnCommand(wParam, lParam);
}

BOOL CThemeGridDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return CDialogEx::OnNotify(wParam, lParam, result);
}
