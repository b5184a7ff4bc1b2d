#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QToolTip>
#include <QWheelEvent>

#include "gdi_private.h"
#include "idle_private.h"
#include "platform/gdi/vector_state.h"
#include "platform/ui/controls.h"
#include "window_impl.h"

namespace tvui {

UINT VirtualKeyOf(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<UINT>(key);  // Qt's codes for these are their ASCII codes, as Windows'
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    }
    switch (key) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        case Qt::Key_Pause:
            return VK_PAUSE;
        case Qt::Key_CapsLock:
            return VK_CAPITAL;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Print:
            return VK_SNAPSHOT;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Help:
            return VK_HELP;
        case Qt::Key_NumLock:
            return VK_NUMLOCK;
        case Qt::Key_ScrollLock:
            return VK_SCROLL;
        case Qt::Key_Asterisk:
            return VK_MULTIPLY;
        case Qt::Key_Plus:
            return VK_ADD;
        case Qt::Key_Minus:
            return 0xBD;  // VK_OEM_MINUS
        case Qt::Key_Period:
            return 0xBE;  // VK_OEM_PERIOD
        case Qt::Key_Comma:
            return 0xBC;  // VK_OEM_COMMA
        case Qt::Key_Slash:
            return VK_DIVIDE;
        default:
            return 0;
    }
}

int QtKeyOf(UINT virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) {
        return static_cast<int>(virtualKey);
    }
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 24) {
        return Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1);
    }
    static constexpr int kKeys[] = {Qt::Key_Backspace, Qt::Key_Tab,   Qt::Key_Return, Qt::Key_Shift,
                                    Qt::Key_Control,   Qt::Key_Alt,   Qt::Key_Pause,  Qt::Key_CapsLock,
                                    Qt::Key_Escape,    Qt::Key_Space, Qt::Key_PageUp, Qt::Key_PageDown,
                                    Qt::Key_End,       Qt::Key_Home,  Qt::Key_Left,   Qt::Key_Up,
                                    Qt::Key_Right,     Qt::Key_Down,  Qt::Key_Insert, Qt::Key_Delete,
                                    Qt::Key_NumLock,   Qt::Key_ScrollLock};
    for (int key : kKeys) {
        if (VirtualKeyOf(key) == virtualKey) {
            return key;
        }
    }
    return 0;
}

UINT KeyMessageOf(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
    if (type == QEvent::KeyPress)
        return WM_KEYDOWN;
    const bool system = (modifiers & Qt::AltModifier) != 0 || key == Qt::Key_Alt || key == Qt::Key_F10;
    return system ? WM_SYSKEYUP : WM_KEYUP;
}

UINT MouseFlagsOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    UINT flags = 0;
    flags |= (buttons & Qt::LeftButton) ? MK_LBUTTON : 0;
    flags |= (buttons & Qt::RightButton) ? MK_RBUTTON : 0;
    flags |= (buttons & Qt::MiddleButton) ? MK_MBUTTON : 0;
    flags |= (modifiers & Qt::ShiftModifier) ? MK_SHIFT : 0;
    flags |= (modifiers & Qt::ControlModifier) ? MK_CONTROL : 0;
    return flags;
}

namespace {

// The input event being dispatched: GetKeyState answers from its modifiers.
const QInputEvent* g_input = nullptr;
// The key event last offered to the filters and the window it came to; Qt
// hands an unused key on to the parent widgets, whose windows must not filter
// it a second time.
const QEvent* g_offeredKey = nullptr;
HWND g_offeredTo = nullptr;

bool IsAncestorOf(const CWnd& ancestor, HWND handle) {
    for (CWnd* wnd = WndOf(handle); wnd != nullptr && wnd != &ancestor;) {
        wnd = wnd->GetParent();
        if (wnd == &ancestor) {
            return true;
        }
    }
    return false;
}

bool IsTopLevel(const CWnd& wnd) {
    const QWidget* widget = wnd.Data().widget.data();
    return widget == nullptr || widget->isWindow();
}

// Offers the message to the window's PreTranslateMessage; a key message also
// to each parent's in turn, up to the top-level window (the frame's message
// filter sees the keys of its children). True when one took it.
bool PreTranslated(CWnd& wnd, QEvent* event, MSG& msg) {
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) {
        return wnd.PreTranslateMessage(&msg) != FALSE;
    }
    if (event != nullptr && event == g_offeredKey && IsAncestorOf(wnd, g_offeredTo)) {
        return false;
    }
    g_offeredKey = event;
    g_offeredTo = wnd.m_hWnd;
    for (CWnd* asked = &wnd; asked != nullptr && asked->m_hWnd != nullptr; asked = asked->GetParent()) {
        if (asked->PreTranslateMessage(&msg)) {
            return true;
        }
        if (IsTopLevel(*asked)) {
            break;
        }
    }
    return false;
}

}  // namespace

Qt::KeyboardModifiers KeyboardModifiersNow() {
    return g_input != nullptr ? g_input->modifiers() : QApplication::keyboardModifiers();
}

InputScope::InputScope(const QInputEvent* input) : m_outer(g_input) {
    g_input = input;
}

InputScope::~InputScope() {
    g_input = m_outer;
}

// Dispatches one message for the Qt event being handled; true when the
// handler passed it on to the widget.
bool Dispatch(CWnd& wnd, QEvent* event, UINT message, WPARAM wParam, LPARAM lParam, bool* filtered) {
    CWnd::Impl& d = wnd.Data();
    QEvent* outerEvent = d.current;
    const bool outerPass = d.passOn;
    const QInputEvent* outerInput = g_input;
    d.current = event;
    d.passOn = false;
    if (event != nullptr && event->isInputEvent()) {
        g_input = static_cast<const QInputEvent*>(event);
    }
    MSG msg{wnd.m_hWnd, message, wParam, lParam, 0, {}};
    NoteMessageArrived(message);
    // Input reaches the filters and the window procedure here, straight
    // from Qt's event handling: the handler's arithmetic starts clean.
    tvClearVectorState();
    const bool taken = PreTranslated(wnd, event, msg);
    if (!taken) {
        wnd.WindowProc(message, wParam, lParam);
    }
    if (filtered != nullptr) {
        *filtered = taken;
    }
    const bool passed = d.passOn;
    d.current = outerEvent;
    d.passOn = outerPass;
    g_input = outerInput;
    return passed;
}

namespace {

LPARAM PointParam(QPointF p) {
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(p.x())),
                      static_cast<WORD>(static_cast<short>(p.y())));
}

UINT MouseMessageOf(QEvent::Type type, Qt::MouseButton button) {
    const int column = button == Qt::RightButton ? 1 : button == Qt::MiddleButton ? 2 : 0;
    static constexpr UINT kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static constexpr UINT kUp[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    static constexpr UINT kDouble[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
    switch (type) {
        case QEvent::MouseButtonPress:
            return kDown[column];
        case QEvent::MouseButtonRelease:
            return kUp[column];
        default:
            return kDouble[column];
    }
}

// The area a control paints its items on: a scroll area's viewport.
QWidget* ItemArea(const CWnd::Impl& d) {
    auto* area = qobject_cast<QAbstractScrollArea*>(d.widget.data());
    return d.client == nullptr && area != nullptr ? area->viewport() : nullptr;
}

// WM_ERASEBKGND before a control paints its items. A handler that erases
// itself draws on a picture of the area, which goes under the items; one that
// passes it on leaves the control its own background.
void EraseItemArea(CWnd& wnd, QWidget* area, QPaintEvent* event) {
    QImage picture(area->size(), QImage::Format_RGB32);
    picture.fill(area->palette().color(area->backgroundRole()));
    CDC dc;
    tvgdi::AttachSurface(dc, &picture, nullptr);
    const bool passed = Dispatch(wnd, event, WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
    dc.Data().End();
    if (!passed && wnd.m_hWnd != nullptr) {
        QPainter painter(area);
        painter.drawImage(event->rect(), picture, event->rect());
    }
}

// A control's tip, asked of its parent when the parent's tool tips are on;
// false leaves the event to the control's own tip.
bool ShowAskedToolTip(CWnd& control, QHelpEvent* event) {
    CWnd* parent = control.GetParent();
    if (parent == nullptr || !parent->Data().toolTips) {
        return false;
    }
    TOOLTIPTEXT request;
    request.hdr = NMHDR{parent->m_hWnd, reinterpret_cast<UINT_PTR>(control.m_hWnd), TTN_NEEDTEXT};
    request.uFlags = TTF_IDISHWND;
    parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(control.GetDlgCtrlID()),
                        reinterpret_cast<LPARAM>(&request));
    request.szText[sizeof request.szText - 1] = '\0';
    const char* text = request.lpszText != nullptr ? request.lpszText : request.szText;
    // A dialog that gives no text leaves the control's own tip, as the
    // dialogs that set each control's tip and answer no request rely on.
    if (*text == '\0' && !control.Data().widget->toolTip().isEmpty()) {
        return false;
    }
    if (*text == '\0') {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(event->globalPos(), QString::fromUtf8(text), control.Data().widget);
    }
    return true;
}

}  // namespace

void AttachItemArea(CWnd& wnd) {
    if (QWidget* area = ItemArea(wnd.Data())) {
        area->installEventFilter(wnd.Data().bridge.get());
    }
}

bool WndBridge::eventFilter(QObject* watched, QEvent* event) {
    if (m_wnd == nullptr) {
        return false;
    }
    CWnd& wnd = *m_wnd;
    CWnd::Impl& d = wnd.Data();
    if (wnd.m_hWnd == nullptr) {
        return false;
    }
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched == d.widget) {
        PlaceOnceFramed(wnd);
    }
    if (event->type() == QEvent::ToolTip && d.client == nullptr &&
        (watched == d.widget || watched == ItemArea(d))) {
        return ShowAskedToolTip(wnd, static_cast<QHelpEvent*>(event));
    }
    if (event->type() == QEvent::Paint && watched == ItemArea(d)) {
        EraseItemArea(wnd, static_cast<QWidget*>(watched), static_cast<QPaintEvent*>(event));
        return false;
    }
    const bool isClient = d.client != nullptr && watched == d.client;
    // A list box hears the mouse on its lines (its viewport) as its own.
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    const bool onLines =
        mouse && d.client == nullptr && watched == ItemArea(d) && dynamic_cast<CListBox*>(&wnd) != nullptr;
    const bool isControl = d.client == nullptr && (watched == d.widget || onLines);
    const bool isFrame = d.client != nullptr && watched == d.widget;
    if (isFrame) {
        if (OfferDroppedFiles(wnd, event)) {
            return true;
        }
        if (event->type() == QEvent::Close) {
            // The close box is the system's close command; by default it becomes WM_CLOSE, whose
            // OnClose destroys the window unless the class says otherwise.
            Dispatch(wnd, event, WM_SYSCOMMAND, SC_CLOSE, 0);
            event->ignore();
            return true;
        }
        return false;
    }
    if (!isClient && !isControl) {
        return false;
    }
    // Own windows do their work in their handlers; controls do theirs unless the handler kept the input.
    auto result = [isControl](bool passed) { return isControl && !passed; };
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const UINT message = MouseMessageOf(event->type(), mouse->button());
            if (event->type() == QEvent::MouseButtonPress) {
                CWnd* top = WndOfWidget(d.widget->window());
                const LRESULT activate = wnd.SendMessage(
                    WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top != nullptr ? top->m_hWnd : nullptr),
                    MAKELPARAM(HTCLIENT, message));
                if (activate == MA_ACTIVATEANDEAT || activate == MA_NOACTIVATEANDEAT ||
                    wnd.m_hWnd == nullptr) {
                    return true;
                }
            }
            return result(Dispatch(wnd, event, message, MouseFlagsOf(mouse->buttons(), mouse->modifiers()),
                                   PointParam(mouse->position())));
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (TakeProgramPointerMove(mouse->globalPosition().toPoint())) {
                return true;
            }
            return result(Dispatch(wnd, event, WM_MOUSEMOVE,
                                   MouseFlagsOf(mouse->buttons(), mouse->modifiers()),
                                   PointParam(mouse->position())));
        }
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            const WPARAM w = MAKELONG(static_cast<WORD>(MouseFlagsOf(wheel->buttons(), wheel->modifiers())),
                                      static_cast<WORD>(static_cast<short>(wheel->angleDelta().y())));
            return result(Dispatch(wnd, event, WM_MOUSEWHEEL, w, PointParam(wheel->globalPosition())));
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool down = event->type() == QEvent::KeyPress;
            const UINT vk = VirtualKeyOf(key->key());
            if (!key->isAutoRepeat()) {
                NoteKeyForToggles(event, vk);
            }
            // Repeat count 1; bit 30: the key was down before; bit 31: released.
            LPARAM flags = 1;
            if (key->isAutoRepeat() || !down) {
                flags |= 1 << 30;
            }
            if (!down) {
                flags |= static_cast<LPARAM>(1u << 31);
            }
            bool passed = true;
            if (vk != 0) {
                bool filtered = false;
                passed = Dispatch(wnd, event, KeyMessageOf(event->type(), key->key(), key->modifiers()), vk,
                                  flags, &filtered);
                if (filtered) {
                    return true;  // a message filter took the key: no character, no widget, no parents
                }
            }
            const QString text = key->text();
            if (down && !text.isEmpty() && wnd.m_hWnd != nullptr) {
                passed = Dispatch(wnd, event, WM_CHAR, text.at(0).unicode(), flags) && passed;
            }
            if (down && vk == VK_F1 && wnd.m_hWnd != nullptr) {
                // Help goes to the window with the focus, then up its parents
                // until one handles it, as far as the top window.
                for (CWnd* asked = &wnd; asked != nullptr && asked->m_hWnd != nullptr;) {
                    const bool top = asked->Data().widget == nullptr || asked->Data().widget->isWindow();
                    if (asked->SendMessage(WM_HELP, 0, 0) != 0 || top) {
                        break;
                    }
                    asked = asked->GetParent();
                }
                // The chain has asked the parents already: the key must not go up to them again.
                event->accept();
                return true;
            }
            if (isControl && passed && wnd.m_hWnd != nullptr &&
                (wnd.SendMessage(WM_GETDLGCODE, vk, 0) & DLGC_WANTALLKEYS) != 0) {
                // The control does its work and the key goes no further (no dialog's Enter or Escape).
                static_cast<QObject*>(d.widget.data())->event(event);
                event->accept();
                return true;
            }
            return result(passed);
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            CWnd* other = WndOfWidget(QApplication::focusWidget());
            const WPARAM otherHandle =
                reinterpret_cast<WPARAM>(other != nullptr && other != &wnd ? other->m_hWnd : nullptr);
            Dispatch(wnd, event, event->type() == QEvent::FocusIn ? WM_SETFOCUS : WM_KILLFOCUS, otherHandle,
                     0);
            return false;  // focus changes always take place
        }
        case QEvent::Resize:
            if (isClient) {
                auto* resize = static_cast<QResizeEvent*>(event);
                d.ResizeSurface(resize->size());
                Dispatch(wnd, event, WM_SIZE, 0,
                         MAKELPARAM(static_cast<WORD>(resize->size().width()),
                                    static_cast<WORD>(resize->size().height())));
            } else if (d.widget->isWindow()) {
                TellDialogSize(wnd);
            }
            return false;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            if (isControl && d.widget->isWindow()) {
                Dispatch(wnd, event, WM_ACTIVATE,
                         event->type() == QEvent::WindowActivate ? WA_ACTIVE : WA_INACTIVE, 0);
            }
            return false;
        case QEvent::Show:
            if (isControl && d.widget->isWindow()) {
                AskMinimumSize(wnd);  // before the user can drag the frame
            }
            return false;
        case QEvent::Enter:
            if (d.cursor == nullptr) {
                Dispatch(wnd, event, WM_SETCURSOR, reinterpret_cast<WPARAM>(wnd.m_hWnd),
                         MAKELPARAM(1, WM_MOUSEMOVE));
            }
            return false;
        default:
            return false;
    }
}

bool WndBridge::event(QEvent* event) {
    if (event->type() == kPostedMessageEvent) {
        auto* posted = static_cast<PostedMessage*>(event);
        if (m_wnd != nullptr && m_wnd->m_hWnd != nullptr) {
            NoteMessageArrived(posted->message);
            m_wnd->SendMessage(posted->message, posted->wParam, posted->lParam);
        }
        return true;
    }
    return QObject::event(event);
}

void WndBridge::timerEvent(QTimerEvent* event) {
    if (m_wnd == nullptr) {
        return;
    }
    auto& timers = m_wnd->Data().timers;
    if (auto found = timers.find(event->timerId()); found != timers.end()) {
        NoteMessageArrived(WM_TIMER);
        m_wnd->SendMessage(WM_TIMER, found->second, 0);
    }
}

}  // namespace tvui
