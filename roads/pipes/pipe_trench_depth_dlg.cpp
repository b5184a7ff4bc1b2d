/*
 * Edits the pay depth thicknesses in a one-column grid that is filled from the shared pipe
 * settings when the dialog opens. OK copies the cells back only if the grid was modified, then
 * writes the thicknesses to the job. The grid is created in OnInitDialog and released in
 * OnDestroy, and OnOK allows for its absence.
 */
#include "pipes/pipe_trench_depth_dlg.h"

#include <string>

#include "core/grid_window.h"
#include "database/points/dialog_help.h"
#include "pipes/pipe_trench_bands.h"
#include "pipes/pipe_trench_settings.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"

namespace {

using D = CPipeDepthCategoryDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Depth Categories",
    {
        {D::kGrid, DlgKind::Static, "", nullptr, 7, 7, 110, 200},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 124, 7, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 124, 25, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 124, 43, 50, 14},
    },
    181,
    214,
};

constexpr const char* kHelpTopic = "Vazuv/Dialogs/Depth_Categories_Dialog.htm";

}  // namespace

CPipeDepthCategoryDlg::CPipeDepthCategoryDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CPipeDepthCategoryDlg::~CPipeDepthCategoryDlg() = default;

BOOL CPipeDepthCategoryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_grid = std::make_unique<CGridWindow>();
    // If the grid cannot be attached the dialog still opens, and the null pointer tells OnOK that
    // there are no cells to read.
    if (!m_grid->AttachGrid(this, kGrid)) {
        m_grid.reset();
        return TRUE;
    }
    CGridWindow& grid = *m_grid;
    grid.SetRepaint(0);
    grid.SetMaxCol(1);
    grid.SetMaxRow(kDepthCategories);
    grid.SetSH_Width(40);
    grid.SetColumn(1, GRIDCOL_NUMBER, 5, "Depth");
    grid.SetMinMax(1, 0, 100, 3);
    const PipeValues& v = roadModules().pipe;
    // Grid rows count from 1 and the array from 0, so row 3 shows depthCategories[2]; OnOK uses
    // the same shift on the way back.
    for (long row = 1; row <= kDepthCategories; ++row) {
        grid.SetRowText(row, std::to_string(row).c_str());
        grid.SetNumberRC(row, 1, v.depthCategories[row - 1]);
    }
    grid.SetEditable(true);
    // Cleared after the cells are filled, so that OnOK does not take the filling for a change by
    // the user.
    grid.SetModifiedFlag(false);
    grid.SetRepaint(1);
    return TRUE;
}

BOOL CPipeDepthCategoryDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, kHelpTopic);
    return TRUE;
}

BOOL CPipeDepthCategoryDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDHELP)
        return OnHelpInfo(nullptr);
    return CDialog::OnCommand(wParam, lParam);
}

void CPipeDepthCategoryDlg::OnOK() {
    PipeValues& v = roadModules().pipe;
    if (m_grid != nullptr && m_grid->GetModifiedFlag())
        for (long row = 1; row <= kDepthCategories; ++row)
            v.depthCategories[row - 1] = m_grid->GetNumberRC(row, 1);
    // Runs without an edit too; the job then receives the thicknesses already held in memory.
    StoreDepthCategories(v);
    CDialog::OnOK();
}

void CPipeDepthCategoryDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_grid.reset();
}
