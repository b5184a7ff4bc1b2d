// The browser's tool-bar commands: each command with a handler runs it, and
// answers the frame's question whether it has one (so its button shows
// enabled). A command without a row shows disabled.

#include <vector>

#include "map/records/theme_grid_dlg.h"

namespace {

struct tGridCommand {
    UINT id;
    CThemeGridDlg::tCommandHandler handler;
};

// In the order of the tool bar's message map; the editing commands are
// added by their own layer when the library loads.
std::vector<tGridCommand>& Commands() {
    static std::vector<tGridCommand> commands = {
        {CThemeGridDlg::kPrintSelected, &CThemeGridDlg::OnPrintSelected},
        {CThemeGridDlg::kSelectByPolygon, &CThemeGridDlg::OnSelectByPolygon},
        {CThemeGridDlg::kSelectByCircle, &CThemeGridDlg::OnSelectByCircle},
        {CThemeGridDlg::kSelectBySQL, &CThemeGridDlg::OnSelectBySQL},
        {CThemeGridDlg::kSelectByPicking, &CThemeGridDlg::OnSelectByPicking},
        {CThemeGridDlg::kInvertSelection, &CThemeGridDlg::OnInvertSelection},
        {CThemeGridDlg::kShowOnlySelected, &CThemeGridDlg::OnShowOnlySelected},
        {CThemeGridDlg::kEditRecord, &CThemeGridDlg::OnEditRecord},
        {CThemeGridDlg::kSelectFields, &CThemeGridDlg::OnSelectFields},
        {CThemeGridDlg::kCopyToNewTheme, &CThemeGridDlg::OnCopyToNewTheme},
        {CThemeGridDlg::kDeleteRecords, &CThemeGridDlg::OnDeleteRecords},
        {CThemeGridDlg::kAddRecords, &CThemeGridDlg::OnAddRecords},
        {CThemeGridDlg::kSummarise, &CThemeGridDlg::OnSummarise},
        {CThemeGridDlg::kSelectSortField, &CThemeGridDlg::OnSelectSortField},
    };
    return commands;
}

}  // namespace

void CThemeGridDlg::AddCommand(UINT id, tCommandHandler handler) {
    Commands().push_back({id, handler});
}

BOOL CThemeGridDlg::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
    return RunCommand(*this, Commands(), id, code, handlerInfo) || CDialogEx::OnCmdMsg(id, code, extra, handlerInfo);
}
