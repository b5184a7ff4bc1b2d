#include "pipes/check_grid.h"

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"

CCheckGrid::CCheckGrid(const char* showText) {
    m_menu.CreatePopupMenu();
    m_menu.AppendMenu(MF_STRING, kShowCommand, showText);
    m_menu.AppendMenu(MF_STRING, kLongSectionCommand, "Long Section");
}

CCheckGrid::~CCheckGrid() = default;

void CCheckGrid::GetCurrentCell(int& row, int& col) const {
    row = m_row;
    col = m_col;
}

std::vector<CheckMarker> CCheckGrid::MarkerPoints() const {
    std::vector<CheckMarker> points;
    for (int row = 1; row <= GetMaxRow(); ++row)
        points.push_back(MarkerPoint(row));
    return points;
}

void CCheckGrid::OnRButtonDown(UINT flags, CPoint point) {
    const CCellID cell = GetCellFromPt(point);
    m_row = cell.row;
    m_col = cell.col;
    // The grid's own handling first, as it would make the clicked cell active.
    CGridWnd::OnRButtonDown(flags, point);
    if (m_row < 1)
        return;
    SetActiveCell(m_row, 1);
    POINT screen = point;
    ClientToScreen(&screen);
    m_menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
}

BOOL CCheckGrid::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
        case kShowCommand:
            ShowMarker();
            return TRUE;
        case kLongSectionCommand:
            ShowLongSection();
            return TRUE;
        default:
            return CGridWnd::OnCommand(wParam, lParam);
    }
}

void CCheckGrid::ShowMarker() {
    if (m_busy)
        return;
    if (CWnd* owner = GetParent())
        owner->SendMessage(kWantPenMessage, 0, 0);
    // Row 0 is the heading; a row past the end went with a new check.
    if (m_row < 1 || m_row > GetMaxRow())
        return;
    CCadWindow* cad = cadGetCurrentView();
    if (cad == nullptr)
        return;
    const CheckMarker at = MarkerPoint(m_row);
    const ZoomWindow zoom = ZoomAround(m_row);
    cad->gsZoomRect(zoom.first.horizontal, zoom.first.vertical, zoom.second.horizontal, zoom.second.vertical);
    cad->gsSetCurrCoord(at.horizontal, at.vertical);
    for (const double radius : kShownRadii)
        cad->gsDisplayCircle(at.horizontal, at.vertical, radius, m_pen, 1, 0.0f, nullptr);
}

// Selecting the row's network element and opening its quick long section
// are the network commands' work; until the program has them nothing is
// selected here, so the long-section flag stays as it is.
void CCheckGrid::ShowLongSection() {
    if (!m_busy)
        WriteLongSectionSettings();
}
