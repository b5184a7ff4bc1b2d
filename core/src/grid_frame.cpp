#include "core/grid_frame.h"

namespace {

constexpr std::size_t kTitleChars = 259;

}  // namespace

CGridFrame::CGridFrame() = default;

CGridFrame::CGridFrame(const char* title)
    : m_title(std::string(title != nullptr ? title : "").substr(0, kTitleChars)) {}

CGridFrame::~CGridFrame() = default;

CWnd* CGridFrame::CreateObject() {
    return new CGridFrame;
}

const CRuntimeClass CGridFrame::classCGridFrame{"CGridFrame", &CGridFrame::CreateObject};

BOOL CGridFrame::PreCreateWindow(CREATESTRUCT& cs) {
    // The base first: it would put the client edge back.
    if (!CMDIChildWnd::PreCreateWindow(cs)) {
        return FALSE;
    }
    cs.lpszName = m_title.c_str();
    cs.style &= ~FWS_ADDTOTITLE;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    cs.lpszClass = AfxRegisterWndClass(0);
    return TRUE;
}

int CGridFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CMDIChildWnd::OnCreate(cs) == -1) {
        return -1;
    }
    // The grid's own creation is not examined: the frame stands either way.
    m_grid.CreateGrid(WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{0, 0, 200, 200}, this, kGridId);
    return 0;
}

void CGridFrame::OnSize(UINT type, int cx, int cy) {
    CMDIChildWnd::OnSize(type, cx, cy);
    if (m_grid.m_hWnd != nullptr) {
        RECT client;
        GetClientRect(&client);
        m_grid.MoveWindow(&client);
        m_grid.RedrawAll();
    }
}

void CGridFrame::OnDestroy() {
    CMDIChildWnd::OnDestroy();
}
