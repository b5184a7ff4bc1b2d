#include "database/roadwindow/road_frame.h"

#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/window_placement.h"
#include "database/points/database_app.h"
#include "database/points/dialog_help.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "platform/ui/image_list.h"
#include "platform/ui/string_table.h"
#include "road_frame_resources.h"
#include "road_hook_call.h"
#include "road_window_slot.h"

namespace {

constexpr int kRoadPaneCount = 4;
constexpr int kRoadPaneWidths[3] = {65, 60, 145};
// Flat, docked at the top with a bottom border, tool tips, fly-by help, dynamic size.
constexpr DWORD kRoadToolBarStyle =
    WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
constexpr const char* kRoadFramePlacement = "RoadFrame";
constexpr const char* kRoadHelpTopic = "Vazuv/Alignment_menu/Hot_Keys.htm";

// A button's text is its prompt, a line feed and its tip.
std::string ButtonTextPart(UINT id, bool tip) {
    std::string text;
    if (!AfxLoadString(id, text))
        return {};
    const std::size_t feed = text.find('\n');
    if (tip)
        return feed == std::string::npos ? std::string() : text.substr(feed + 1);
    return text.substr(0, feed);
}

}  // namespace

const CRuntimeClass CRoadFrame::kRuntimeClass{"CRoadFrame", &CRoadFrame::CreateObject};

CWnd* CRoadFrame::CreateObject() {
    return new CRoadFrame;
}

CRoadFrame::CRoadFrame()
    : m_roadWnd(std::make_unique<CRoadWnd>()), m_buttonImages(std::make_unique<CImageList>()) {}

CRoadFrame::~CRoadFrame() {
    ForgetRoadFrameAfterHook(this);
}

BOOL CRoadFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    cs.style &= ~FWS_ADDTOTITLE;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return TRUE;
}

int CRoadFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CMDIChildWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_roadWnd->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{0, 0, 0, 0}, this,
                           AFX_IDW_PANE_FIRST))
        return -1;
    RegisterRoadFrameStrings();
    if (!m_toolBar.CreateEx(this, TBSTYLE_FLAT, kRoadToolBarStyle, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !LoadRoadToolbar(m_toolBar, *m_buttonImages))
        return -1;
    const UINT indicators[kRoadPaneCount] = {ID_SEPARATOR, kRoadPaneIds[0], kRoadPaneIds[1], kRoadPaneIds[2]};
    if (!m_statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_statusBar.SetIndicators(indicators, kRoadPaneCount))
        return -1;
    m_statusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH, 0);
    for (int pane = 1; pane < kRoadPaneCount; ++pane)
        m_statusBar.SetPaneInfo(pane, kRoadPaneIds[pane - 1], SBPS_NORMAL, kRoadPaneWidths[pane - 1]);
    m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
    m_toolBar.SetBarStyle((m_toolBar.GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) | CBRS_LEFT);
    EnableButtons(false);
    LayOut();
    return 0;
}

void CRoadFrame::SetPaneText0(const char* text) {
    m_status = text != nullptr ? text : "";
    SetPaneText(0, text);
}

void CRoadFrame::SetPaneText(int pane, const char* text) {
    if (m_statusBar.GetSafeHwnd() == nullptr)
        return;
    m_statusBar.SetPaneText(pane, text != nullptr ? text : "");
    m_statusBar.UpdateWindow();
}

// Most road windows never show the bar: it is built when first shown or given values.
bool CRoadFrame::BuildInfoBar() {
    if (m_infoBarTried)
        return m_infoBar.GetSafeHwnd() != nullptr;
    m_infoBarTried = true;
    // Without its template the frame goes on without the bar.
    if (!m_infoBar.Create(this, &CVertInfoBarDlg::Template(), CBRS_TOP | CBRS_GRIPPER | CBRS_FLYBY,
                          CVertInfoBarDlg::kTemplateId))
        return false;
    m_infoBar.ShowWindow(SW_HIDE);
    m_infoBar.EnableDocking(CBRS_ALIGN_ANY);
    return true;
}

void CRoadFrame::ShowInfoValues(const SInfoBarData& data) {
    if (BuildInfoBar())
        m_infoBar.ShowValues(data);
}

void CRoadFrame::ShowInfoBar(int show) {
    if (show != SW_HIDE)
        BuildInfoBar();
    if (m_infoBar.GetSafeHwnd() != nullptr)
        m_infoBar.ShowWindow(show);
    m_infoBarShown = show != SW_HIDE;
    LayOut();
}

void CRoadFrame::EnableButtons(bool enable) {
    m_buttonsEnabled = enable ? 1 : 0;
    if (m_toolBar.GetSafeHwnd() == nullptr)
        return;
    CToolBarCtrl& buttons = m_toolBar.GetToolBarCtrl();
    for (int index = 0; index < m_toolBar.GetCount(); ++index)
        if (RoadToolbarButton(m_toolBar.GetItemID(index)) != nullptr)
            buttons.EnableButton(static_cast<int>(m_toolBar.GetItemID(index)), enable ? TRUE : FALSE);
}

void CRoadFrame::OnSize(UINT /*type*/, int /*cx*/, int /*cy*/) {
    LayOut();
}

// The information bar along the top, the toolbar down the left below it, the
// status bar along the bottom and the road window in what is left.
void CRoadFrame::LayOut() {
    RECT client{};
    GetClientRect(&client);
    const int width = client.right - client.left;
    int top = 0;
    int bottom = client.bottom - client.top;
    // Whether the bar was shown, not whether it shows now: a frame being
    // maximised or restored is laid out while it is hidden for a moment.
    if (m_infoBar.GetSafeHwnd() != nullptr && m_infoBarShown) {
        const CSize bar = m_infoBar.CalcFixedLayout(TRUE, TRUE);
        m_infoBar.MoveWindow(0, 0, width, bar.cy);
        top = bar.cy;
    }
    if (m_statusBar.GetSafeHwnd() != nullptr) {
        RECT bar{};
        m_statusBar.GetWindowRect(&bar);
        const int height = bar.bottom - bar.top;
        m_statusBar.MoveWindow(0, bottom - height, width, height);
        bottom -= height;
    }
    int left = 0;
    if (m_toolBar.GetSafeHwnd() != nullptr) {
        const CSize bar = m_toolBar.CalcDynamicLayout(-1, LM_VERTDOCK);
        m_toolBar.MoveWindow(0, top, bar.cx, bottom > top ? bottom - top : 0);
        left = bar.cx;
    }
    if (m_roadWnd->GetSafeHwnd() != nullptr)
        m_roadWnd->MoveWindow(left, top, width > left ? width - left : 0, bottom > top ? bottom - top : 0);
}

BOOL CRoadFrame::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
    if (CMDIChildWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    const tRoadButton* button = RoadToolbarButton(id);
    if (button == nullptr || code != 0)
        return FALSE;
    // A disabled button's command is still this frame's: it must not reach the main frame.
    if (m_buttonsEnabled != 0)
        (m_roadWnd.get()->*button->click)();
    return TRUE;
}

BOOL CRoadFrame::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    TOOLTIPTEXT* request = dbfToolTipRequest(lParam);
    if (request == nullptr || RoadToolbarButton(static_cast<UINT>(request->hdr.idFrom)) == nullptr)
        return CMDIChildWnd::OnNotify(wParam, lParam, result);
    const std::string tip = ButtonTextPart(static_cast<UINT>(request->hdr.idFrom), true);
    std::snprintf(request->szText, sizeof request->szText, "%s", tip.c_str());
    request->lpszText = nullptr;
    return TRUE;
}

void CRoadFrame::ShowButtonPrompt(UINT id) {
    if (m_statusBar.GetSafeHwnd() == nullptr)
        return;
    const std::string text = id == AFX_IDS_IDLEMESSAGE ? m_status : ButtonTextPart(id, false);
    m_statusBar.SetPaneText(0, text.c_str());
}

void CRoadFrame::OnClose() {
    const CCadWindow* cad = dbfCadWindow();
    if (dbfIsRoadBusyInit() != 0 || (cad != nullptr && cad->gsGetRedrawFlag() != 0))
        return;
    if (coreGetDefaultInt("Global", "RoadWindow", 0) == 1) {
        m_roadWnd->CloseCalled();
        ShowWindow(SW_MINIMIZE);
        return;
    }
    dbfRoadWindowClosed();
    CMDIChildWnd::OnClose();
}

void CRoadFrame::OnDestroy() {
    if (IsIconic() == FALSE && IsZoomed() == FALSE) {
        CWindowPlacement placement;
        placement.Save(kRoadFramePlacement, this);
    }
    // The road window hears of its end (its hook may need to) before the frame goes.
    if (m_roadWnd && m_roadWnd->GetSafeHwnd() != nullptr)
        m_roadWnd->DestroyWindow();
    ForgetRoadWnd(m_roadWnd.get());
    CMDIChildWnd::OnDestroy();
}

// A hook that closed the view may be running a modal loop inside one of the
// road window's handlers, which still uses the window.
void CRoadFrame::PostNcDestroy() {
    if (tRoadHookCall::Running())
        DeleteRoadFrameAfterHook(this);
    else
        CMDIChildWnd::PostNcDestroy();
}

BOOL CRoadFrame::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, kRoadHelpTopic);
    return TRUE;
}

LRESULT CRoadFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CRoadWnd::kViewClosedMessage) {
        ShowInfoBar(SW_HIDE);
        return 0;
    }
    if (message == WM_SETMESSAGESTRING) {
        ShowButtonPrompt(static_cast<UINT>(wParam));
        return 0;
    }
    return CMDIChildWnd::WindowProc(message, wParam, lParam);
}
