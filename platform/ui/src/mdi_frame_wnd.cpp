/*
 * Builds a multiple-document frame from a QMainWindow with a QMdiArea in its centre, and keeps the
 * child frames informed of which one is active. Qt's activation signal leads to SwitchActiveChild,
 * which records the new child in the shared FrameData and sends WM_MDIACTIVATE to the child losing
 * activation and the one gaining it. Commands are offered to the active child before the frame.
 * Destroying the frame destroys its children first, while the area still exists.
 */
#include "platform/ui/mdi_frame_wnd.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "mdi_private.h"
#include "platform/ui/mdi_child_wnd.h"
#include "qt_app.h"
#include "title_bar_icons.h"
#include "window_impl.h"

namespace tvui {

CMDIChildWnd* ChildOfSubWindow(const QWidget* sub) {
    // The window handle is stored as a number in a property of the sub-window. No sub-window or no
    // property gives an invalid variant and so null; the cast below also gives null for a window
    // of another class.
    const QVariant handle = sub != nullptr ? sub->property("tvHwnd") : QVariant();
    if (!handle.isValid()) {
        return nullptr;
    }
    return dynamic_cast<CMDIChildWnd*>(WndOf(reinterpret_cast<HWND>(handle.value<qulonglong>())));
}

void SwitchActiveChild(CMDIFrameWnd& frame, QMdiSubWindow* now) {
    CMDIFrameWnd::FrameData& data = frame.Frame();
    CMDIChildWnd* gaining = ChildOfSubWindow(now);
    const HWND gainingHwnd = gaining != nullptr ? gaining->m_hWnd : nullptr;
    // A repeated notice for the same child ends here. This matters when a closing child has
    // already handed over activation and Qt's own signal for the new one follows.
    if (gainingHwnd == data.activeHwnd) {
        return;
    }
    const HWND losingHwnd = data.activeHwnd;
    // The record is updated before any message goes out, so a handler that causes another call for
    // the same child finds nothing left to do.
    data.active = now;
    data.activeHwnd = gainingHwnd;
    const auto wParam = reinterpret_cast<WPARAM>(losingHwnd);
    const auto lParam = reinterpret_cast<LPARAM>(gainingHwnd);
    // The losing child is looked up again by handle, because its object may be gone by now.
    if (CWnd* losing = CWnd::FromHandle(losingHwnd); losing != nullptr && losing->IsWindow()) {
        losing->SendMessage(WM_MDIACTIVATE, wParam, lParam);
    }
    if (gaining != nullptr) {
        gaining->SendMessage(WM_MDIACTIVATE, wParam, lParam);
    }
}

}  // namespace tvui

CMDIFrameWnd::CMDIFrameWnd() : m_frame(std::make_unique<FrameData>()) {}

CMDIFrameWnd::~CMDIFrameWnd() {
    // The child frames are destroyed (and delete themselves) rather than left windowless.
    if (m_hWnd != nullptr) {
        // This must happen here: m_frame, which DestroyWindow uses to reach the children, is gone
        // by the time the base class destructor runs.
        CMDIFrameWnd::DestroyWindow();
    }
}

BOOL CMDIFrameWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                            CWnd* /*parent*/, UINT id) {
    if (m_hWnd != nullptr) {
        return FALSE;
    }
    tvui::EnsureApplication();
    tvui::ShareTitleBarIcons();
    // The frame is a top-level window: WS_CHILD is stripped and no parent is passed on.
    // PreCreateWindow may change cs, so the steps after it read cs and not the arguments.
    CREATESTRUCT cs =
        tvui::CreateStructOf(className, windowName, style & ~WS_CHILD, exStyle, rect, nullptr, id);
    if (!PreCreateWindow(cs)) {
        return FALSE;
    }
    auto* window = new QMainWindow;
    auto* area = new QMdiArea(window);
    window->setCentralWidget(area);
    m_frame->area = area;
    // Qt also reports no active sub-window when the whole program loses the
    // focus; a child stops being active only when another takes over or it goes.
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [this](QMdiSubWindow* now) {
        if (now != nullptr) {
            tvui::SwitchActiveChild(*this, now);
        }
    });
    tvui::AttachWidget(*this, window, cs.id, cs.style, true);
    m_impl->exStyle = cs.dwExStyle;
    // The client area is the area the child frames live in.
    m_impl->client = area->viewport();
    // Qt delivers the mouse and paint events of a scroll area to its viewport, so the bridge has
    // to watch that widget to see them.
    area->viewport()->installEventFilter(m_impl->bridge.get());
    if (cs.lpszName != nullptr) {
        window->setWindowTitle(QString::fromUtf8(cs.lpszName));
    }
    // An empty rectangle means no wish for a place: the window gets a default size and its
    // position is left to the desktop.
    if (cs.cx > 0 && cs.cy > 0) {
        window->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
    } else {
        window->resize(1024, 768);
    }
    PreSubclassWindow();
    if (!tvui::SendCreate(*this, cs)) {
        return FALSE;
    }
    if (cs.style & WS_VISIBLE) {
        window->show();
    }
    return TRUE;
}

BOOL CMDIFrameWnd::DestroyWindow() {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    if (m_frame->area) {
        // subWindowList returns a list of its own, so children may leave the area during the loop
        // without disturbing it.
        for (QMdiSubWindow* sub : m_frame->area->subWindowList()) {
            if (CMDIChildWnd* child = tvui::ChildOfSubWindow(sub)) {
                child->DestroyWindow();
            }
        }
    }
    return CWnd::DestroyWindow();
}

CMDIChildWnd* CMDIFrameWnd::CreateNewChild(const CRuntimeClass* childClass, UINT resourceId) {
    if (childClass == nullptr || m_hWnd == nullptr) {
        return nullptr;
    }
    CWnd* object = childClass->CreateObject();
    auto* child = dynamic_cast<CMDIChildWnd*>(object);
    // The class made something other than a child frame. Nobody else holds the object yet, so it
    // is deleted here; a null one does no harm.
    if (child == nullptr) {
        delete object;
        return nullptr;
    }
    // A frame that fails to be created deletes itself.
    if (!child->LoadFrame(resourceId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, this)) {
        return nullptr;
    }
    child->ShowWindow(SW_SHOW);
    MDIActivate(child);
    return child;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    // The current sub-window is the active one even while another program has the focus.
    return m_frame->area ? tvui::ChildOfSubWindow(m_frame->area->currentSubWindow()) : nullptr;
}

void CMDIFrameWnd::MDIActivate(CWnd* child) {
    if (child == nullptr || !m_frame->area) {
        return;
    }
    // A window that is not a sub-window of this very area is ignored.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(child->Data().widget.data());
        sub != nullptr && sub->mdiArea() == m_frame->area) {
        m_frame->area->setActiveSubWindow(sub);
    }
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::MDIGetChildren() const {
    std::vector<CMDIChildWnd*> children;
    if (m_frame->area) {
        for (QMdiSubWindow* sub : m_frame->area->subWindowList(QMdiArea::CreationOrder)) {
            if (CMDIChildWnd* child = tvui::ChildOfSubWindow(sub)) {
                children.push_back(child);
            }
        }
    }
    return children;
}

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    // The distance from the first child id is an index in creation order: the first id plus 2
    // activates the third child. The lower bound keeps the unsigned subtraction from wrapping, and
    // an id past the last child goes on to CWnd.
    if (HIWORD(wParam) == 0 && id >= AFX_IDM_FIRST_MDICHILD) {
        const std::vector<CMDIChildWnd*> children = MDIGetChildren();
        if (id - AFX_IDM_FIRST_MDICHILD < children.size()) {
            MDIActivate(children[id - AFX_IDM_FIRST_MDICHILD]);
            return TRUE;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
    // The frame's own handlers see just what the active child did not handle.
    if (CMDIChildWnd* active = MDIGetActive();
        active != nullptr && active->OnCmdMsg(id, code, extra, handlerInfo)) {
        return TRUE;
    }
    return CWnd::OnCmdMsg(id, code, extra, handlerInfo);
}
