#include "platform/ui/mdi_child_wnd.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <algorithm>

#include "mdi_private.h"
#include "message_queue.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "window_impl.h"

struct CMDIChildWnd::ChildData {
    // Outlives nothing: a deferred deletion finds the object gone through it.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    bool destroyed = false;  // PostNcDestroy has run
};

namespace {

// Where the desktop would put a new child: cascaded below the others, three
// quarters of the client area in size.
RECT DefaultPlace(const QMdiArea& area) {
    const QSize size = area.viewport()->size();
    const int step = 24 * static_cast<int>(area.subWindowList().size() % 8);
    const int width = std::max(size.width() * 3 / 4, 400);
    const int height = std::max(size.height() * 3 / 4, 300);
    return RECT{step, step, step + width, step + height};
}

}  // namespace

CMDIChildWnd::CMDIChildWnd() : m_child(std::make_unique<ChildData>()) {}

CMDIChildWnd::~CMDIChildWnd() = default;

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= WS_CHILD;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    if (cs.lpszClass == nullptr) {
        cs.lpszClass =
            AfxRegisterWndClass(CS_DBLCLKS, LoadStandardCursor(IDC_ARROW), GetSysColor(COLOR_WINDOW));
    }
    return TRUE;
}

BOOL CMDIChildWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                            CWnd* parent, UINT id) {
    if (m_hWnd != nullptr) {
        return FALSE;
    }
    auto* frame = dynamic_cast<CMDIFrameWnd*>(parent);
    QMdiArea* area = frame != nullptr && frame->m_hWnd != nullptr ? frame->Frame().area.data() : nullptr;
    if (area == nullptr) {
        PostNcDestroy();
        return FALSE;
    }
    RECT place = rect;
    if (place.right <= place.left || place.bottom <= place.top) {
        place = DefaultPlace(*area);
    }
    m_impl->host = [area](QWidget* inner) -> QWidget* {
        auto* sub = new QMdiSubWindow;
        sub->setWidget(inner);
        area->addSubWindow(sub);
        return sub;
    };
    const BOOL created = CWnd::CreateEx(exStyle, className, windowName, style | WS_CHILD, place, parent, id);
    m_impl->host = nullptr;
    if (!created) {
        if (!m_child->destroyed) {
            PostNcDestroy();
        }
        return FALSE;
    }
    return TRUE;
}

BOOL CMDIChildWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent) {
    m_nIDHelp = resourceId;
    return CreateEx(0, nullptr, "", style, RECT{}, parent, 0);
}

BOOL CMDIChildWnd::DestroyWindow() {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    HandOverActivation();
    // The sub-window may be the one whose close is being handled: it leaves
    // the area now and goes once that handling is over. One a paint of the
    // main frame ends (a view's paint ending its command) stays in the area,
    // hidden, where Qt goes on painting the views it holds, and leaves it as
    // it goes.
    QPointer<QWidget> sub = m_impl->widget.data();
    const bool painted = tvui::WindowPaints(sub.data());
    m_impl->ownsWidget = false;
    if (sub) {
        sub->hide();
    }
    CWnd::DestroyWindow();
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(sub.data()); subWindow != nullptr && !painted) {
        if (QMdiArea* area = subWindow->mdiArea()) {
            area->removeSubWindow(subWindow);
        }
    }
    if (sub) {
        sub->deleteLater();
    }
    m_child->destroyed = true;
    PostNcDestroy();
    return TRUE;
}

void CMDIChildWnd::HandOverActivation() {
    CMDIFrameWnd* frame = GetMDIFrame();
    if (frame == nullptr || frame->Frame().activeHwnd != m_hWnd || !frame->Frame().area) {
        return;
    }
    // The child used most recently before this one takes over, as the desktop
    // does; not one destroyed within the same paint, still in the area.
    QMdiArea& area = *frame->Frame().area;
    QMdiSubWindow* next = nullptr;
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::ActivationHistoryOrder)) {
        if (sub != m_impl->widget.data() && tvui::ChildOfSubWindow(sub) != nullptr) {
            next = sub;
        }
    }
    tvui::SwitchActiveChild(*frame, next);
    if (next != nullptr) {
        area.setActiveSubWindow(next);
    }
}

LRESULT CMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MDIACTIVATE) {
        const auto losing = reinterpret_cast<HWND>(wParam);
        const auto gaining = reinterpret_cast<HWND>(lParam);
        OnMDIActivate(gaining == m_hWnd, CWnd::FromHandle(gaining), CWnd::FromHandle(losing));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CMDIChildWnd::OnMDIActivate(BOOL /*activate*/, CWnd* /*activateWnd*/, CWnd* /*deactivateWnd*/) {}

void CMDIChildWnd::PostNcDestroy() {
    m_child->destroyed = true;
    if (!m_bAutoDelete) {
        return;
    }
    // Not at once: the message that destroyed the window is still being handled.
    std::weak_ptr<int> alive = m_child->alive;
    const auto deleteFrame = [this, alive] {
        if (!alive.expired()) {
            delete this;
        }
    };
    // Within a paint of the main frame, the views' widgets the object takes
    // along may be the next Qt paints: it goes once that paint is over, which
    // a pump the paint runs (polling for Escape) does not end.
    if (tvui::WindowPaints(m_impl->widget.data())) {
        auto* paintOver = new QObject;
        QObject::connect(paintOver, &QObject::destroyed, deleteFrame);
        paintOver->deleteLater();
        return;
    }
    QTimer::singleShot(0, QCoreApplication::instance(), deleteFrame);
}

void CMDIChildWnd::OnSize(UINT /*type*/, int cx, int cy) {
    if (CWnd* pane = GetPane()) {
        pane->MoveWindow(0, 0, cx, cy);
    }
}

void CMDIChildWnd::OnSetFocus(CWnd* oldWnd) {
    if (CWnd* pane = GetPane()) {
        pane->SetFocus();
    } else {
        CWnd::OnSetFocus(oldWnd);
    }
}

BOOL CMDIChildWnd::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
    if (CWnd* pane = GetPane(); pane != nullptr && pane->OnCmdMsg(id, code, extra, handlerInfo)) {
        return TRUE;
    }
    return CWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

CWnd* CMDIChildWnd::GetPane() const {
    return GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST));
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    return dynamic_cast<CMDIFrameWnd*>(GetParent());
}
