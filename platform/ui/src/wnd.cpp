/*
 * Puts a window object on top of Qt widgets, from creation to destruction, and routes messages to
 * its virtual handlers. CreateEx builds a frame with a client area and two scroll bars,
 * AttachWidget gives it a handle and a bridge that listens to its events, and WM_CREATE follows
 * before the window is shown. Messages enter through SendMessage; WindowProc unpacks their
 * parameters and calls the handler. The base input handlers call Default, which marks the Qt event
 * as passed on to the widget. The handle decides whether a window is alive: once it is null,
 * SendMessage answers 0 without calling a handler.
 */
#include "platform/ui/wnd.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QScrollBar>
#include <map>
#include <string>

#include "message_queue.h"
#include "platform/gdi/vector_state.h"
#include "qt_app.h"
#include "title_bar_icons.h"
#include "window_impl.h"

namespace {

// What a class name made by AfxRegisterWndClass stands for. CreateEx uses these defaults, with a
// white background, when the class name is null or not in the table.
struct WindowClass {
    UINT style = 0;
    HCURSOR cursor = nullptr;
    COLORREF background = RGB(255, 255, 255);
};

std::map<std::string, WindowClass>& Classes() {
    static std::map<std::string, WindowClass> classes;
    return classes;
}

// Mouse coordinates are signed 16-bit halves of lParam: a low word of 0xFFFB reads as -5, as
// happens when the pointer is left of the client area.
short SignedLow(LPARAM v) {
    return static_cast<short>(LOWORD(static_cast<std::uintptr_t>(v)));
}
short SignedHigh(LPARAM v) {
    return static_cast<short>(HIWORD(static_cast<std::uintptr_t>(v)));
}

}  // namespace

LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, COLORREF background) {
    // Equal arguments build an equal name: style 3, a null cursor and background 255 give
    // TvWnd:3:0:255. The second registration then finds the entry already there and adds nothing.
    const std::string name = "TvWnd:" + std::to_string(classStyle) + ":" +
                             std::to_string(reinterpret_cast<std::uintptr_t>(cursor)) + ":" +
                             std::to_string(background);
    auto [it, added] = Classes().emplace(name, WindowClass{classStyle, cursor, background});
    // Entries of a std::map stay where they are when others are added, and none is erased here, so
    // the returned pointer stays good as long as the table does.
    return it->first.c_str();
}

namespace tvui {

void AttachWidget(CWnd& wnd, QWidget* widget, UINT id, DWORD style, bool owns) {
    CWnd::Impl& d = wnd.Data();
    // WndOfWidget climbs to the parents too, so the object found must hold this very widget.
    // Without that test a control not yet attached would take its dialog's window object for its
    // own and strip it of its handle.
    if (CWnd* previous = WndOfWidget(widget); previous != nullptr && previous->Data().widget == widget) {
        // Subclassing: the earlier object lets go of the widget.
        widget->removeEventFilter(previous->Data().bridge.get());
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            area->viewport()->removeEventFilter(previous->Data().bridge.get());
        }
        UnregisterHandle(previous->m_hWnd);
        // With neither widget nor handle left, the earlier object will not delete the widget in
        // its destructor, even if it used to own it.
        previous->Data().widget = nullptr;
        previous->m_hWnd = nullptr;
    }
    d.widget = widget;
    d.ownsWidget = owns;
    d.id = id;
    d.style = style;
    // Replacing a bridge left from an earlier attachment also ends the destroyed connection made
    // with it, since the bridge is that connection's context.
    d.bridge = std::make_unique<WndBridge>(&wnd);
    widget->installEventFilter(d.bridge.get());
    wnd.m_hWnd = RegisterHandle(&wnd);
    AttachItemArea(wnd);
    // A control goes with its dialog (a child window with its parent); its
    // window object then names no window and keeps no timer, so that the
    // window it is made into again starts afresh.
    CWnd* object = &wnd;
    // The lambda holds a bare pointer to the window object. Having the bridge as context means
    // that the connection ends with the bridge, so it cannot fire into an object whose bridge is
    // already gone.
    QObject::connect(widget, &QObject::destroyed, d.bridge.get(), [object] {
        UnregisterHandle(object->m_hWnd);
        object->m_hWnd = nullptr;
        object->Data().KillTimers();
    });
    widget->setProperty("tvId", id);
    // Kept as a plain number, which WndOfWidget turns back into a handle and looks up in the
    // registry. A number left behind on a widget therefore resolves to nothing instead of a dead
    // object.
    widget->setProperty(
        "tvHwnd", QVariant::fromValue(static_cast<qulonglong>(reinterpret_cast<std::uintptr_t>(wnd.m_hWnd))));
}

QWidget* GiveUpControlPlace(CWnd* parent, UINT id) {
    CWnd* control = parent != nullptr ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    QWidget* old = control != nullptr ? control->Data().widget.data() : nullptr;
    if (old == nullptr) {
        return nullptr;
    }
    // Setting an invalid QVariant removes a dynamic property, so WndOfWidget passes over this
    // widget. It stays alive, and in its layout, so that TakeControlPlace can still read its
    // position.
    old->setProperty("tvId", QVariant());
    old->setProperty("tvHwnd", QVariant());
    old->hide();
    return old;
}

void TakeControlPlace(QWidget* old, QWidget* widget) {
    QWidget* host = old->parentWidget();
    if (host != nullptr && host->layout() != nullptr) {
        // replaceWidget returns the old widget's layout item, which the caller must delete, or
        // null when the widget was not in the layout; delete accepts both.
        delete host->layout()->replaceWidget(old, widget);
    }
    // In a host without a layout nothing else would position the newcomer.
    widget->setGeometry(old->geometry());
}

QWidget* ChildHostOf(const CWnd& wnd) {
    const CWnd::Impl& d = wnd.Data();
    // For a window made by CreateEx this is the frame. The client fills its top left cell without
    // margins, so both have the same origin and child coordinates need no shift.
    if (d.client && d.client->parentWidget() != nullptr) {
        return d.client->parentWidget();
    }
    return d.widget.data();
}

LRESULT NotifyParent(CWnd& control, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // A control that takes its own notification supplies the result, and the parent is then not
    // told. A control without a parent answers 0.
    if (control.OnChildNotify(message, wParam, lParam, &result)) {
        return result;
    }
    CWnd* parent = control.GetParent();
    return parent != nullptr ? parent->SendMessage(message, wParam, lParam) : 0;
}

}  // namespace tvui

CWnd::CWnd() : m_impl(std::make_unique<Impl>()) {
    m_impl->owner = this;
}

CWnd::~CWnd() {
    if (m_hWnd != nullptr) {
        // Too late for the derived class's handlers: only the layer's clean-up runs.
        tvui::UnregisterHandle(m_hWnd);
        // From here on SendMessage answers 0, so nothing in the clean-up below can reach
        // WindowProc.
        m_hWnd = nullptr;
    }
    m_impl->KillTimers();
    if (m_impl->widget && m_impl->bridge) {
        m_impl->widget->removeEventFilter(m_impl->bridge.get());
        if (m_impl->client) {
            m_impl->client->removeEventFilter(m_impl->bridge.get());
        }
    }
    // The QPointer is null if Qt already deleted the widget along with its parent, so it is not
    // deleted a second time.
    if (m_impl->ownsWidget && m_impl->widget) {
        delete m_impl->widget.data();
    }
}

CWnd* CWnd::FromHandle(HWND wnd) {
    return tvui::WndOf(wnd);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& /*cs*/) {
    return TRUE;
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, className, windowName, style, rect, parent, id);
}

// Fails when the object already has a window, when PreCreateWindow refuses, or when WM_CREATE is
// answered with -1. In that last case SendCreate has already called DestroyWindow.
BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id) {
    if (m_hWnd != nullptr) {
        return FALSE;
    }
    tvui::EnsureApplication();
    tvui::ShareTitleBarIcons();
    // PreCreateWindow may change this record, so class, name, styles, id and placement are read
    // from cs after it. The parent widget alone still comes from the argument.
    CREATESTRUCT cs = tvui::CreateStructOf(className, windowName, style, exStyle, rect, parent, id);
    if (!PreCreateWindow(cs)) {
        return FALSE;
    }
    WindowClass windowClass;
    if (cs.lpszClass != nullptr) {
        if (auto found = Classes().find(cs.lpszClass); found != Classes().end()) {
            windowClass = found->second;
        }
    }
    QWidget* parentWidget = parent != nullptr ? tvui::ChildHostOf(*parent) : nullptr;
    if (!(cs.style & WS_CHILD)) {
        parentWidget = nullptr;  // a popup or overlapped window is a window of its own
    }
    auto* frame = new QWidget(parentWidget);
    if (!(cs.style & WS_CHILD)) {
        // For a window that is not a child, the parent is only an owner. It is remembered by
        // handle, so an owner destroyed in the meantime resolves to nothing.
        m_impl->ownerWindow = cs.hwndParent;
        if (cs.hwndParent != nullptr) {
            frame->setWindowFlag(Qt::Tool);  // an owned window has no task-bar button of its own
        }
        if ((cs.style & WS_POPUP) && !(cs.style & WS_CAPTION)) {
            frame->setWindowFlag(Qt::FramelessWindowHint);  // a popup without caption or border
        }
        if (cs.dwExStyle & WS_EX_TOPMOST) {
            frame->setWindowFlag(Qt::WindowStaysOnTopHint);
        }
    }
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget* client = tvui::MakeClientArea(*this, frame);
    layout->addWidget(client, 0, 0);
    m_impl->background = windowClass.background;
    m_impl->cursor = windowClass.cursor;
    // SB_HORZ is 0 and SB_VERT is 1, so they also index the bars array. The horizontal bar goes
    // below the client (row 1, column 0) and the vertical one to its right (row 0, column 1). Both
    // are made whatever the style says; one without its style bit starts hidden.
    for (int which : {SB_HORZ, SB_VERT}) {
        auto* bar = new QScrollBar(which == SB_HORZ ? Qt::Horizontal : Qt::Vertical, frame);
        layout->addWidget(bar, which == SB_HORZ ? 1 : 0, which == SB_HORZ ? 0 : 1);
        bar->setVisible((cs.style & (which == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0);
        m_impl->bars[which].bar = bar;
        QObject::connect(bar, &QScrollBar::actionTriggered,
                         [this, which](int action) { m_impl->OnBarAction(which, action); });
        QObject::connect(bar, &QScrollBar::sliderReleased, [this, which] { m_impl->OnBarReleased(which); });
        m_impl->ApplyBar(which);
    }
    // From here outer stands for the window as a whole, while frame keeps the layout with the
    // client and the bars. Without a host hook they are the same widget.
    QWidget* outer = m_impl->host ? m_impl->host(frame) : frame;
    if ((windowClass.style & CS_NOCLOSE) && outer != frame) {
        // Its title bar keeps the minimise and maximise buttons only.
        outer->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowMinMaxButtonsHint);
    }
    tvui::AttachWidget(*this, outer, cs.id, cs.style, true);
    m_impl->exStyle = cs.dwExStyle;
    m_impl->client = client;
    // Must follow AttachWidget, which creates the bridge and the handle. The client, and a hosted
    // frame, carry the same handle as outer, so a search that starts at either finds this window
    // directly.
    client->installEventFilter(m_impl->bridge.get());
    client->setProperty("tvHwnd", outer->property("tvHwnd"));
    if (outer != frame) {
        frame->setProperty("tvHwnd", outer->property("tvHwnd"));
    }
    if (m_impl->cursor != nullptr) {
        SetClassCursor(m_impl->cursor);
    }
    if (cs.lpszName != nullptr) {
        outer->setWindowTitle(QString::fromUtf8(cs.lpszName));
    }
    if (outer->isWindow()) {
        // Placed by its frame, as a window is: its title bar stays on the
        // screen where a window made at the screen's corner would lose it.
        outer->move(cs.x, cs.y);
        // Extents below 1 are raised to 1: a rectangle with left and right both 10 has cx 0 and
        // gives a window 1 pixel wide.
        outer->resize(std::max(cs.cx, 1), std::max(cs.cy, 1));
    } else {
        outer->setGeometry(cs.x, cs.y, std::max(cs.cx, 1), std::max(cs.cy, 1));
    }
    // A layout otherwise places its widgets only when a later event arrives. Activating the outer
    // layout first and the frame's second gives the client its size now, so that the surface made
    // from it fits before any handler runs.
    if (outer->layout() != nullptr) {
        outer->layout()->activate();
    }
    layout->activate();
    m_impl->ResizeSurface(client->size());
    PreSubclassWindow();
    // Sent once handle, client, bars and surface exist but before the window is shown, so OnCreate
    // can use them all and add child windows that appear together with it.
    if (!tvui::SendCreate(*this, cs)) {
        return FALSE;
    }
    if (cs.style & WS_DISABLED) {
        outer->setEnabled(false);
    }
    if (cs.style & WS_VISIBLE) {
        outer->show();
    }
    return TRUE;
}

namespace tvui {

CREATESTRUCT CreateStructOf(LPCSTR className, LPCSTR name, DWORD style, DWORD exStyle, const RECT& rect,
                            const CWnd* parent, UINT id) {
    CREATESTRUCT cs;
    cs.lpszClass = className;
    cs.lpszName = name;
    cs.style = style;
    cs.dwExStyle = exStyle;
    cs.x = rect.left;
    cs.y = rect.top;
    // The record holds extents, not corners: left 10 and right 110 give x 10 and cx 100.
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.hwndParent = parent != nullptr ? parent->m_hWnd : nullptr;
    cs.id = id;
    return cs;
}

bool SendCreate(CWnd& wnd, CREATESTRUCT& cs) {
    // The handler receives the address of the caller's record, so it must not keep that pointer
    // after WM_CREATE. Any answer other than -1 lets creation go on.
    if (wnd.SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        wnd.DestroyWindow();
        return false;
    }
    return true;
}

}  // namespace tvui

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    // OnDestroy runs while handle, widget and bridge are still in place, so it can still reach the
    // window and its children.
    SendMessage(WM_DESTROY);
    m_impl->KillTimers();
    // The handle goes before the widget, so a message raised while the widget is taken down finds
    // no window.
    tvui::UnregisterHandle(m_hWnd);
    m_hWnd = nullptr;
    // A window that ends itself in one of its own handlers (a list closing as
    // it loses the focus) goes once Qt is done with the event being handled.
    // So does one its own paint ends: Qt is still painting its client area;
    // and one ended by a paint of another area of its window (a view ending
    // its neighbour), as Qt goes on to paint the areas it found waiting.
    const bool inUse = m_impl->current != nullptr || !m_impl->painting.isEmpty() ||
                       tvui::WindowPaints(m_impl->widget.data());
    if (m_impl->widget) {
        m_impl->widget->removeEventFilter(m_impl->bridge.get());
        if (m_impl->ownsWidget && inUse) {
            // A scroll area's viewport has the bridge as a filter of its own. As the widget lives
            // on until its deferred deletion, the bridge has to come off there too.
            if (auto* area = qobject_cast<QAbstractScrollArea*>(m_impl->widget.data())) {
                area->viewport()->removeEventFilter(m_impl->bridge.get());
            }
            // The widget's destroyed signal will come after this call, when the window object may
            // be gone or attached to another widget, so it must not reach the handler set in
            // AttachWidget.
            QObject::disconnect(m_impl->widget.data(), nullptr, m_impl->bridge.get(), nullptr);
            m_impl->widget->hide();
            m_impl->widget->deleteLater();
        } else if (m_impl->ownsWidget) {
            // The destroyed handler set in AttachWidget runs inside this delete, while the bridge
            // still exists; handle and timers are already dealt with, so it has nothing left to
            // undo.
            delete m_impl->widget.data();
        }
    }
    if (inUse) {
        // The bridge may be the very object whose event handling led here, so it cannot be deleted
        // yet. Detach makes it forget this window, and release hands it to Qt's event loop, which
        // deletes it later.
        m_impl->bridge->Detach();
        m_impl->bridge.release()->deleteLater();
    } else {
        m_impl->bridge.reset();
    }
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Paints, timers, posted messages and commands all arrive here, often
    // straight after Qt painted: the handler's arithmetic starts clean.
    tvClearVectorState();
    // A direct call that returns when the handler is done. A handler that destroyed its window can
    // go on sending to it: each such send answers 0.
    return m_hWnd != nullptr ? WindowProc(message, wParam, lParam) : 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A null handle is not in the registry, whose numbers start at 0x100, so posting without a
    // window returns FALSE.
    return tvui::PostToHandle(m_hWnd, message, wParam, lParam) ? TRUE : FALSE;
}

void CWnd::PreSubclassWindow() {}

LRESULT CWnd::Default() {
    // Only sets a flag, which tells the dispatcher, once the handler returns, to let the Qt event
    // go on to the widget. Nothing is forwarded at this point, so the 0 returned says nothing
    // about what the widget will do.
    m_impl->passOn = true;
    return 0;
}

// Reached for messages without a case in WindowProc, and for WM_COMMAND and WM_NOTIFY that no
// handler took. The low four bits of a system command are masked off before the comparison: 0xF063
// becomes 0xF060, which is SC_CLOSE.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    // The close box's command, unless the window kept it for itself, asks the window to close.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
        // Sent as a message instead of destroying the window directly, so that an OnClose override
        // can keep it open.
        SendMessage(WM_CLOSE, 0, 0);
        return 0;
    }
    // Input and notifications the class leaves alone go on to the control.
    if ((message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
        (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_SETFOCUS ||
        message == WM_KILLFOCUS) {
        // A message such as WM_SYSKEYDOWN, which has no case in WindowProc, gets to the widget
        // this way.
        Default();
    }
    return 0;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Worked out for every message but meaningful only for the mouse cases; elsewhere lParam may
    // be a pointer or a handle. An lParam of 0x0014FFFB gives x -5 and y 20.
    const CPoint point(SignedLow(lParam), SignedHigh(lParam));
    const UINT flags = static_cast<UINT>(wParam);
    switch (message) {
        case WM_CREATE:
            // The answer travels back to SendCreate, where -1 cancels the creation.
            return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_CLOSE:
            OnClose();
            return 0;
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_ERASEBKGND:
            // Here wParam carries a CDC pointer, whereas the WM_CTLCOLOR messages below carry an
            // HDC that has to be turned into one. Senders must keep to this difference.
            return OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));
        case WM_SIZE:
            OnSize(flags, LOWORD(static_cast<std::uintptr_t>(lParam)),
                   HIWORD(static_cast<std::uintptr_t>(lParam)));
            return 0;
        case WM_TIMER:
            OnTimer(wParam);
            return 0;
        case WM_MOUSEMOVE:
            OnMouseMove(flags, point);
            return 0;
        case WM_LBUTTONDOWN:
            OnLButtonDown(flags, point);
            return 0;
        case WM_LBUTTONUP:
            OnLButtonUp(flags, point);
            return 0;
        case WM_LBUTTONDBLCLK:
            OnLButtonDblClk(flags, point);
            return 0;
        case WM_RBUTTONDOWN:
            OnRButtonDown(flags, point);
            return 0;
        case WM_RBUTTONUP:
            OnRButtonUp(flags, point);
            return 0;
        case WM_RBUTTONDBLCLK:
            OnRButtonDblClk(flags, point);
            return 0;
        case WM_MBUTTONDOWN:
            OnMButtonDown(flags, point);
            return 0;
        case WM_MBUTTONUP:
            OnMButtonUp(flags, point);
            return 0;
        case WM_MOUSEWHEEL:
            // wParam holds the key flags in its low word and the signed wheel distance in its high
            // word: 0xFF88 is -120, one notch towards the user.
            return OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), point);
        case WM_KEYDOWN:
            // For key messages wParam is the virtual key; the low word of lParam is the repeat
            // count and the high word the key flags.
            OnKeyDown(flags, LOWORD(static_cast<std::uintptr_t>(lParam)),
                      HIWORD(static_cast<std::uintptr_t>(lParam)));
            return 0;
        case WM_KEYUP:
            OnKeyUp(flags, LOWORD(static_cast<std::uintptr_t>(lParam)),
                    HIWORD(static_cast<std::uintptr_t>(lParam)));
            return 0;
        case WM_SYSKEYUP:
            OnSysKeyUp(flags, LOWORD(static_cast<std::uintptr_t>(lParam)),
                       HIWORD(static_cast<std::uintptr_t>(lParam)));
            return 0;
        case WM_CHAR:
            OnChar(flags, LOWORD(static_cast<std::uintptr_t>(lParam)),
                   HIWORD(static_cast<std::uintptr_t>(lParam)));
            return 0;
        case WM_SETFOCUS:
            // The other window comes as a handle, and FromHandle gives nullptr for one that is
            // null or stale, so handlers have to accept a null pointer.
            OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
            return 0;
        case WM_KILLFOCUS:
            OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL: {
            // Up-down controls send these too; they are no scroll bars.
            auto* bar = dynamic_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam)));
            // bar is also null when lParam is null, which is how a window's own built-in bars
            // report on Windows. The position has only 16 bits here, so one above 65535 does not
            // arrive whole.
            if (message == WM_HSCROLL) {
                OnHScroll(LOWORD(wParam), HIWORD(wParam), bar);
            } else {
                OnVScroll(LOWORD(wParam), HIWORD(wParam), bar);
            }
            return 0;
        }
        case WM_SETCURSOR:
            return OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)),
                               LOWORD(static_cast<std::uintptr_t>(lParam)),
                               HIWORD(static_cast<std::uintptr_t>(lParam)));
        case WM_CAPTURECHANGED:
            OnCaptureChanged(FromHandle(reinterpret_cast<HWND>(lParam)));
            return 0;
        case WM_MOUSEACTIVATE:
            return OnMouseActivate(FromHandle(reinterpret_cast<HWND>(wParam)),
                                   LOWORD(static_cast<std::uintptr_t>(lParam)),
                                   HIWORD(static_cast<std::uintptr_t>(lParam)));
        case WM_GETDLGCODE:
            return static_cast<LRESULT>(OnGetDlgCode());
        case WM_HELP:
            return OnHelpInfo(reinterpret_cast<void*>(lParam));
        case WM_GETMINMAXINFO:
            OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            return reinterpret_cast<LRESULT>(OnCtlColor(
                CDC::FromHandle(reinterpret_cast<HDC>(wParam)), FromHandle(reinterpret_cast<HWND>(lParam)),
                message == WM_CTLCOLOREDIT ? CTLCOLOR_EDIT : CTLCOLOR_STATIC));
        case WM_COMMAND:
            if (OnCommand(wParam, lParam)) {
                return 0;
            }
            break;
        case WM_NOTIFY: {
            LRESULT result = 0;
            // The result counts only when OnNotify returns TRUE; otherwise it is dropped and
            // DefWindowProc answers.
            if (OnNotify(wParam, lParam, &result)) {
                return result;
            }
            break;
        }
        default:
            break;
    }
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
    // The low word is the command id and the high word the notification code: 0x00010064 gives id
    // 100 and code 1.
    return OnCmdMsg(LOWORD(wParam), static_cast<int>(HIWORD(wParam)), nullptr, nullptr);
}
BOOL CWnd::OnCmdMsg(UINT /*id*/, int /*code*/, void* /*extra*/, void* /*handlerInfo*/) {
    return FALSE;
}
BOOL CWnd::OnNotify(WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT* /*result*/) {
    return FALSE;
}
BOOL CWnd::OnChildNotify(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT* /*result*/) {
    // FALSE makes NotifyParent pass the notification on to the parent.
    return FALSE;
}
BOOL CWnd::PreTranslateMessage(MSG* /*msg*/) {
    return FALSE;
}

int CWnd::OnMouseActivate(CWnd* /*desktopWnd*/, UINT /*hitTest*/, UINT /*message*/) {
    // Activates the window and still lets the click through as a mouse message.
    return MA_ACTIVATE;
}
UINT CWnd::OnGetDlgCode() {
    return 0;
}

int CWnd::OnCreate(LPCREATESTRUCT /*cs*/) {
    // Any value but -1 lets the creation go on.
    return 0;
}
void CWnd::OnDestroy() {}
void CWnd::OnClose() {
    // Closing means destroying unless a derived class overrides this; an override that does not
    // call the base leaves the window open.
    DestroyWindow();
}
void CWnd::OnSize(UINT /*type*/, int /*cx*/, int /*cy*/) {}
void CWnd::OnTimer(UINT_PTR /*eventId*/) {}
void CWnd::OnMouseMove(UINT, CPoint) {
    // As in the input handlers below, the base version leaves the event to the widget. An override
    // that calls neither the base nor Default keeps the widget from seeing it.
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnMButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnMButtonUp(UINT, CPoint) {
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) {
    // The flag set here, not the FALSE returned, is what lets the widget do its own wheel
    // scrolling.
    Default();
    return FALSE;
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {
    Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    // Leaves the choice of cursor to the widget; FALSE says that no handler set one.
    Default();
    return FALSE;
}
void CWnd::OnCaptureChanged(CWnd*) {}
BOOL CWnd::OnHelpInfo(void*) {
    return FALSE;
}
// The record stays as the sender filled it, so a class without an override adds no size limits.
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {}
