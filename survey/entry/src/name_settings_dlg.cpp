#include "survey/entry/name_settings_dlg.h"

#include <array>
#include <string>
#include <utility>

#include "core/grid_window.h"
#include "core/messages.h"
#include "platform/ui/ui_defs.h"

namespace {

using N = CNameSettingsDlg;

const DlgTemplate kTemplate{
    N::kResourceId,
    "Point Type Details",
    {
        {N::kGrid, DlgKind::Static, "", nullptr, 7, 7, 150, 120, SS_BLACKFRAME},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 25, 134, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 89, 134, 50, 14},
    },
    164,
    155,
};

constexpr std::array<DbfToolTip, 1> kTips{{
    {N::kGrid, "Indicate the free or fixed status for each of the points"},
}};

constexpr int kRowHeadingWidth = 40;
constexpr int kNameWidth = 18;
constexpr int kFreeWidth = 6;

const char* Toggled(const std::string& text) {
    return !text.empty() && (text[0] == 'Y' || text[0] == 'y') ? "No" : "Yes";
}

}  // namespace

CNameSettingsDlg::CNameSettingsDlg(CWnd* parent, std::span<const ADJ_STATION> stations)
    : CSurveyDialog(kTemplate, parent, "Point_Type_Details_Dialog.htm", kTips),
      m_stations(stations.begin(), stations.end()) {}

CNameSettingsDlg::~CNameSettingsDlg() = default;

BOOL CNameSettingsDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    m_grid = std::make_unique<CGridWindow>();
    if (!m_grid->AttachGrid(this, kGrid)) {
        m_grid.reset();
        return TRUE;
    }
    CGridWindow& grid = *m_grid;
    grid.SetRepaint(0);
    grid.SetMaxCol(2);
    grid.SetMaxRow(static_cast<long>(m_stations.size()));
    grid.SetSH_Width(kRowHeadingWidth);
    grid.SetColumn(kNameColumn, GRIDCOL_TEXT, kNameWidth, "Name");
    grid.SetColumn(kFreeColumn, GRIDCOL_TEXT, kFreeWidth, "Free");
    grid.QuickSetText(-1, -1, "Point");
    for (std::size_t i = 0; i < m_stations.size(); ++i) {
        const long row = static_cast<long>(i) + 1;
        grid.SetRowText(row, std::to_string(row).c_str());
        grid.SetTextRC(row, kNameColumn, m_stations[i].name.c_str());
        grid.SetTextRC(row, kFreeColumn, "Yes");
    }
    grid.FitToWindow(0, 1);
    grid.SetEditable(false);
    grid.SetModifiedFlag(false);
    grid.SetRepaint(1);
    return TRUE;
}

LRESULT CNameSettingsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GRIDRBUTTONUP) {
        OnCellRightClick(static_cast<long>(wParam), static_cast<int>(lParam));
        return 0;
    }
    return CSurveyDialog::WindowProc(message, wParam, lParam);
}

void CNameSettingsDlg::OnCellRightClick(long row, int col) {
    if (m_grid == nullptr || col != kFreeColumn || row < 1 || row > m_grid->GetMaxRow())
        return;
    m_grid->SetTextRC(row, col, Toggled(m_grid->GetTextRC(row, col)));
    m_grid->RedrawCell(col - 1, row - 1);
}

void CNameSettingsDlg::OnOK() {
    std::vector<ADJ_STATION> stations = m_stations;
    int fixed = 0;
    int freeIndex = 0;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const bool free =
            m_grid != nullptr && m_grid->GetTextRC(static_cast<long>(i) + 1, kFreeColumn) == "Yes";
        stations[i].free = free ? 1 : 0;
        stations[i].freeIndex = free ? freeIndex++ : -1;
        fixed += free ? 0 : 1;
    }
    // Statuses the adjustment cannot solve keep the dialog open, and the
    // caller's stations as they were until they are acceptable.
    if (fixed < 2) {
        ErrorMessage("There must be at least two fixed (non-free) points", m_hWnd);
        return;
    }
    if (freeIndex == 0) {
        ErrorMessage("There must be at least one free (non-fixed) point", m_hWnd);
        return;
    }
    m_stations = std::move(stations);
    CSurveyDialog::OnOK();
}

void CNameSettingsDlg::OnDestroy() {
    CSurveyDialog::OnDestroy();
    m_grid.reset();
}
