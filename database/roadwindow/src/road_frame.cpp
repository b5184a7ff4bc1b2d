#include "database/roadwindow/road_frame.h"

#include <memory>

#include "database/roadwindow/road_wnd.h"
#include "road_window_slot.h"

namespace {

constexpr int kPaneCount = 4;
constexpr int kSidePaneWidth = 120;

}  // namespace

const CRuntimeClass CRoadFrame::kRuntimeClass{"CRoadFrame", &CRoadFrame::CreateObject};

CWnd* CRoadFrame::CreateObject() {
    return new CRoadFrame;
}

CRoadFrame::CRoadFrame() = default;

CRoadFrame::~CRoadFrame() = default;

int CRoadFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CMDIChildWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_statusBar.Create(this))
        return -1;
    const UINT panes[kPaneCount] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
    m_statusBar.SetIndicators(panes, kPaneCount);
    m_statusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH, 0);
    for (int pane = 1; pane < kPaneCount; ++pane)
        m_statusBar.SetPaneInfo(pane, ID_SEPARATOR, SBPS_NORMAL, kSidePaneWidth);
    m_roadWnd = std::make_unique<CRoadWnd>();
    return m_roadWnd->Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, this, AFX_IDW_PANE_FIRST)
               ? 0
               : -1;
}

void CRoadFrame::OnSize(UINT /*type*/, int cx, int cy) {
    int barHeight = 0;
    if (m_statusBar.GetSafeHwnd() != nullptr) {
        RECT bar{};
        m_statusBar.GetWindowRect(&bar);
        barHeight = bar.bottom - bar.top;
        m_statusBar.MoveWindow(0, cy - barHeight, cx, barHeight);
    }
    if (m_roadWnd && m_roadWnd->GetSafeHwnd() != nullptr)
        m_roadWnd->MoveWindow(0, 0, cx, cy > barHeight ? cy - barHeight : 0);
}

void CRoadFrame::ShowFrame(int show) {
    ShowWindow(show);
    RECT client{};
    GetClientRect(&client);
    OnSize(0, client.right - client.left, client.bottom - client.top);
}

void CRoadFrame::OnDestroy() {
    ForgetRoadWnd(m_roadWnd.get());
    CMDIChildWnd::OnDestroy();
}
