// The transform parameters dialog over CAD.INI [Transform].
#include "cad/window/transform_dlg.h"

#include <cstdio>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/style/centre_on_parent.h"
#include "cad/window/cad_window.h"
#include "core/grid_window.h"
#include "core/string_functions.h"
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

// A stored row keeps its values in their columns: an empty value stays an
// empty cell, so "100,,300,400" does not slide 300 into the second column.
void LoadRow(CGridWindow& grid, int row, const char* value) {
    for (int col = 1; col <= CTransformDlg::kColumns; ++col) {
        char field[kRowDataSize] = {};
        coreGetField(value, "", field, sizeof field, col, ',');
        if (field[0] != '\0')
            grid.SetFormattedTextRC(row, col, field);
    }
}

// The row's four cells in their places; empty when every cell is, so a
// pair whose first value is missing is still kept.
std::string StoredRow(const CGridWindow& grid, int row) {
    std::string value;
    bool filled = false;
    for (int col = 1; col <= CTransformDlg::kColumns; ++col) {
        const std::string cell = grid.GetTextRC(row, col);
        filled = filled || !cell.empty();
        value += (col > 1 ? "," : "") + cell;
    }
    return filled ? value : std::string();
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
    grid.SetMaxCol(kColumns);
    grid.SetMaxRow(kRows);
    const char* const heads[4][2] = {{"Existing", "Y Coordinate"},
                                     {"Existing", "X Coordinate"},
                                     {"New", "Y Coordinate"},
                                     {"New", "X Coordinate"}};
    for (int col = 1; col <= kColumns; ++col) {
        grid.SetColumn(col, GRIDCOL_NUMBER, kWidth, heads[col - 1][0], heads[col - 1][1]);
        grid.SetMinMax(col, -kLimit, kLimit, 3);
    }
    for (int row = 1; row <= kRows; ++row) {
        char key[16];
        Key(key, row);
        grid.SetRowText(row, key + 5);  // the number after "Coord"
        char value[kRowDataSize] = {};
        GetPrivateProfileString(kSection, key, "", value, sizeof value, IniPath());
        LoadRow(grid, row, value);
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
            const std::string value = StoredRow(*m_grid, row);
            WritePrivateProfileString(kSection, key, value.empty() ? nullptr : value.c_str(), IniPath());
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
