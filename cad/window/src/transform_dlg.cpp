// The transform parameters dialog over CAD.INI [Transform].
#include "cad/window/transform_dlg.h"

#include <cstdio>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/style/centre_on_parent.h"
#include "cad/window/cad_window.h"
#include "core/grid_window.h"
#include "platform/win/profile.h"

namespace {

const DlgTemplate kTransformTemplate{
    0,
    "Transform Parameters",
    {
        {CTransformDlg::kGrid, DlgKind::Static, "", nullptr, 7, 7, 320, 180},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 218, 193, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 277, 193, 50, 14},
    },
    334,
    214,
};

constexpr int kWidth = 14;
constexpr int kRowDataSize = 256;
constexpr double kLimit = 9999999.999;

const char* const kSection = "Transform";

const char* IniPath() {
    return GetAllPaths()->cadIniPath.c_str();
}

void Key(char (&key)[16], int row) {
    std::snprintf(key, sizeof key, "Coord%d", row);
}

}  // namespace

CTransformDlg::CTransformDlg(CWnd* parent) : CDialog(kTransformTemplate, parent) {}

CTransformDlg::~CTransformDlg() = default;

BOOL CTransformDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_grid = std::make_unique<CGridWindow>();
    if (!m_grid->AttachGrid(this, kGrid)) {
        m_grid.reset();
        return TRUE;
    }
    CGridWindow& grid = *m_grid;
    grid.SetRepaint(0);
    grid.SetMaxCol(4);
    grid.SetMaxRow(kRows);
    const char* const heads[4][2] = {{"Existing", "Y Coordinate"},
                                     {"Existing", "X Coordinate"},
                                     {"New", "Y Coordinate"},
                                     {"New", "X Coordinate"}};
    for (int col = 1; col <= 4; ++col) {
        grid.SetColumn(col, GRIDCOL_NUMBER, kWidth, heads[col - 1][0], heads[col - 1][1]);
        grid.SetMinMax(col, -kLimit, kLimit, 3);
    }
    for (int row = 1; row <= kRows; ++row) {
        char key[16];
        Key(key, row);
        grid.SetRowText(row, key + 5);  // the number after "Coord"
        char value[kRowDataSize] = {};
        GetPrivateProfileString(kSection, key, "", value, sizeof value, IniPath());
        if (value[0] != '\0')
            grid.SetRowData(row, value);
    }
    grid.SetRepaint(1);
    cadCentreOnParent(*this);
    return TRUE;
}

void CTransformDlg::OnOK() {
    if (m_grid != nullptr) {
        // Only the pair keys are replaced: the section also keeps the LO
        // that VLKTRANSFORM offers next time.
        for (int row = 1; row <= kRows; ++row) {
            char key[16];
            Key(key, row);
            char value[kRowDataSize] = {};
            const bool filled = m_grid->GetRowData(row, value, sizeof value) > 0;
            WritePrivateProfileString(kSection, key, filled ? value : nullptr, IniPath());
        }
    }
    CDialog::OnOK();
}

void CTransformDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_grid.reset();
}

int cadShowTransformDialog(CWnd* parent) {
    CTransformDlg dialog(parent);
    const INT_PTR result = dialog.DoModal();
    if (CCadWindow* view = cadGetCurrentView(); view != nullptr && view->m_hWnd != nullptr)
        view->SetFocus();
    return result == IDOK ? 1 : 0;
}
