#include "map/records/dialog_ex.h"

#include "core/messages.h"
#include "platform/grid/grid_ctrl.h"
#include "platform/ui/child_windows.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/win_app.h"

namespace {

constexpr UINT kDefaultIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

}  // namespace

CDialogEx::CDialogEx(const DlgTemplate& dialogTemplate, CWnd* parent) : CDialog(dialogTemplate, parent) {}

// The bars (and the tool bar's tip control) go with their members, before
// the dialog's window.
CDialogEx::~CDialogEx() {
    uiRemoveIdleWindow(this);
}

BOOL CDialogEx::SetupBars(BOOL keepTimer, BOOL toolTips, BOOL statusBar, const UINT* indicators,
                          int indicatorCount, const DlgToolBarResource* toolBar, DWORD toolBarStyle) {
    if (keepTimer) {
        m_keepTimer = true;
    }
    if (toolTips) {
        EnableToolTips(TRUE);
        m_toolTipsOn = true;
    }
    if (statusBar) {
        if (!m_statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)) {
            return FALSE;
        }
        if (indicators == nullptr) {
            indicators = kDefaultIndicators;
            indicatorCount = static_cast<int>(std::size(kDefaultIndicators));
        }
        if (!m_statusBar.SetIndicators(indicators, indicatorCount)) {
            return FALSE;
        }
        OnSetMessageString(AFX_IDS_IDLEMESSAGE);
        UINT paneId = 0;
        UINT paneStyle = 0;
        int paneWidth = 0;
        m_statusBar.GetPaneInfo(0, paneId, paneStyle, paneWidth);
        m_statusBar.SetPaneInfo(0, paneId, SBPS_STRETCH, 0);
        m_statusBarMade = true;
    }
    if (toolBar != nullptr) {
        if (!m_toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | toolBarStyle, CRect(0, 0, 0, 0),
                                AFX_IDW_TOOLBAR) ||
            !m_toolBar.LoadToolBar(*toolBar)) {
            return FALSE;
        }
        if (m_toolTipsOn) {
            m_toolBar.CreateToolTips();
            m_toolBar.EnableToolTips(TRUE);
        }
        m_toolBarMade = true;
    }
    if (statusBar || toolBar != nullptr) {
        MakeRoomForBars();
    }
    if (!m_modal) {
        m_timer = static_cast<UINT>(SetTimer(kUpdateTimer, kUpdatePeriod));
    }
    // Modal loops (and the main loop, for a modeless dialog) update the bars at their idle moments too.
    uiAddIdleWindow(this);
    return TRUE;
}

// The dialog grows by the bars and its controls move by the room the top
// and left bars take, so they keep their places relative to the client area left.
void CDialogEx::MakeRoomForBars() {
    CRect start;
    GetClientRect(&start);
    const CRect now = QueryBarsLayout();
    MoveChildren(now.left - start.left, now.top - start.top, FALSE);
    CRect window;
    GetWindowRect(&window);
    window.right += start.Width() - now.Width();
    window.bottom += start.Height() - now.Height();
    MoveWindow(&window, FALSE);
    CRect client;
    GetClientRect(&client);
    LayOutBars(client);
}

void CDialogEx::MoveChildren(int dx, int dy, BOOL repaint) {
    for (CWnd* child : uiChildWindows(*this)) {
        CRect place;
        child->GetWindowRect(&place);
        ScreenToClient(&place);
        place.OffsetRect(dx, dy);
        child->MoveWindow(&place, repaint);
    }
}

INT_PTR CDialogEx::DoModal() {
    m_modeless = false;
    m_modal = true;
    return CDialog::DoModal();
}

BOOL CDialogEx::UpdateData(BOOL /*saveAndValidate*/) {
    return TRUE;
}

void CDialogEx::OnOK() {
    if (!m_modeless) {
        CDialog::OnOK();
        return;
    }
    if (UpdateData(TRUE)) {
        DestroyWindow();
    }
}

void CDialogEx::OnCancel() {
    if (!m_modeless) {
        CDialog::OnCancel();
        return;
    }
    DestroyWindow();
}

LRESULT CDialogEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ENTERIDLE:
            OnEnterIdle(static_cast<UINT>(wParam), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
            return 0;
        case WM_POPMESSAGESTRING:
            return SendMessage(WM_SETMESSAGESTRING, wParam, lParam);
        case WM_SETMESSAGESTRING:
            return OnSetMessageString(static_cast<UINT>(wParam));
        case WM_MENUSELECT:
            OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
            return 0;
        case WM_INITMENUPOPUP:
            OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_KICKIDLE:
            return OnKickIdle(wParam, lParam);
        default:
            return CDialog::WindowProc(message, wParam, lParam);
    }
}

BOOL CDialogEx::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CDialog::OnCommand(wParam, lParam)) {
        return TRUE;
    }
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

BOOL CDialogEx::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
    if (code == CN_UPDATE_COMMAND_UI && extra != nullptr) {
        auto* cmdUI = static_cast<CCmdUI*>(extra);
        switch (id) {
            case ID_INDICATOR_CAPS:
            case ID_INDICATOR_NUM:
            case ID_INDICATOR_SCRL:
                OnUpdateKeyIndicator(cmdUI);
                return TRUE;
            case ID_VIEW_STATUS_BAR:
                cmdUI->SetCheck(m_statusBar.m_hWnd != nullptr && m_statusBar.IsVisible() ? 1 : 0);
                return TRUE;
            case ID_VIEW_TOOLBAR:
                cmdUI->SetCheck(m_toolBar.m_hWnd != nullptr && m_toolBar.IsVisible() ? 1 : 0);
                return TRUE;
            default:
                break;
        }
    } else if (code == CN_COMMAND) {
        // With handlerInfo the question is only whether the command has a handler.
        const bool run = handlerInfo == nullptr;
        switch (id) {
            case ID_VIEW_STATUS_BAR:
                if (run) {
                    OnViewStatusBar();
                }
                return TRUE;
            case ID_VIEW_TOOLBAR:
                if (run) {
                    OnViewToolBar();
                }
                return TRUE;
            case IDOK:
                if (run) {
                    OnOK();
                }
                return TRUE;
            case IDCANCEL:
                if (run) {
                    OnCancel();
                }
                return TRUE;
            default:
                break;
        }
    }
    return CDialog::OnCmdMsg(id, code, extra, handlerInfo);
}

void CDialogEx::UpdateBars() {
    if (m_statusBarMade) {
        m_statusBar.SendMessage(WM_IDLEUPDATECMDUI, FALSE, 0);
    }
    if (m_toolBarMade) {
        m_toolBar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    }
}

LRESULT CDialogEx::OnKickIdle(WPARAM /*wParam*/, LPARAM lParam) {
    UpdateBars();
    return lParam <= 2 ? TRUE : FALSE;
}

void CDialogEx::OnEnterIdle(UINT reason, CWnd* /*who*/) {
    if (AfxGetMainWnd() != this) {
        UpdateBars();
    }
    if (reason == MSGF_MENU && m_trackingId != m_lastMessageId) {
        OnSetMessageString(m_trackingId);
    }
}

void CDialogEx::OnTimer(UINT_PTR eventId) {
    if (!m_keepTimer && AfxGetMainWnd() == this && m_timer != 0 && !m_modal) {
        KillTimer(m_timer);
        m_timer = 0;
    } else if (eventId == kUpdateTimer) {
        UpdateBars();
    }
    CDialog::OnTimer(eventId);
}

void CDialogEx::OnSize(UINT type, int cx, int cy) {
    if (m_statusBarMade || m_toolBarMade) {
        LayOutBars(CRect(0, 0, cx, cy));
    }
    CDialog::OnSize(type, cx, cy);
}

void CDialogEx::OnMouseMove(UINT flags, CPoint point) {
    if (m_promptFromToolTip) {
        OnSetMessageString(AFX_IDS_IDLEMESSAGE);
        m_promptFromToolTip = false;
    }
    CDialog::OnMouseMove(flags, point);
}

bool CDialogEx::FlipEditing(CGridCtrl& grid, bool sourceIsTable, bool& editable) {
    if (!sourceIsTable) {
        ErrorMessage("Cannot edit non-table themes", GetSafeHwnd());
        return false;
    }
    editable = !editable;
    grid.SetEditable(editable ? TRUE : FALSE);
    if (ToolBarMade())
        ToolBar().GetToolBarCtrl().CheckButton(kEditRecordCommand, editable ? TRUE : FALSE);
    return true;
}
