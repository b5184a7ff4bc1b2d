#include <unistd.h>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "message_queue.h"
#include "platform/gdi/vector_state.h"
#include "platform/ui/notify_message.h"
#include "platform/ui/win_app.h"
#include "qt_app.h"
#include "screen_pacing.h"
#include "window_impl.h"

namespace {

// Input caught while PeekMessage runs the waiting work, kept as the thread's
// message queue until it is taken or dispatched.
struct QueuedInput {
    MSG msg;
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
};

std::deque<QueuedInput>& InputQueue() {
    static std::deque<QueuedInput> queue;
    return queue;
}

// The input last taken out, so DispatchMessage can hand it to its widget.
std::deque<QueuedInput>& TakenInput() {
    static std::deque<QueuedInput> taken;
    return taken;
}

std::atomic<bool> g_quitPosted{false};
std::atomic<int> g_quitCode{0};
DWORD g_serial = 0;
// The user-interface thread, once it has looked at its queue.
std::atomic<DWORD> g_uiThread{0};

// A message posted to the user-interface thread (no window): it joins the
// queue PeekMessage reads once the thread runs its waiting work.
const QEvent::Type kThreadMessageEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class ThreadMessageEvent : public QEvent {
public:
    explicit ThreadMessageEvent(const MSG& msg) : QEvent(kThreadMessageEvent), message(msg) {}
    MSG message;
};

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

// The message a piece of input would arrive as.
MSG MessageOf(QObject* receiver, QEvent* event) {
    MSG msg;
    auto* widget = qobject_cast<QWidget*>(receiver);
    CWnd* wnd = tvui::WndOfWidget(widget);
    msg.hwnd = wnd != nullptr ? wnd->m_hWnd : nullptr;
    msg.time = ++g_serial;
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            msg.message = tvui::KeyMessageOf(event->type(), key->key(), key->modifiers());
            msg.wParam = tvui::VirtualKeyOf(key->key());
            msg.lParam = event->type() == QEvent::KeyPress ? 1 : static_cast<LPARAM>(0xC0000001u);
            break;
        }
        case QEvent::Wheel:
            msg.message = WM_MOUSEWHEEL;
            msg.wParam = MAKELONG(
                0, static_cast<WORD>(static_cast<short>(static_cast<QWheelEvent*>(event)->angleDelta().y())));
            break;
        default: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int column = mouse->button() == Qt::RightButton    ? 3
                               : mouse->button() == Qt::MiddleButton ? 6
                                                                     : 0;
            const UINT step = event->type() == QEvent::MouseButtonPress     ? 0
                              : event->type() == QEvent::MouseButtonRelease ? 1
                                                                            : 2;
            msg.message = WM_LBUTTONDOWN + column + step;
            msg.wParam = tvui::MouseFlagsOf(mouse->buttons(), mouse->modifiers());
            msg.lParam = MAKELPARAM(static_cast<WORD>(mouse->position().x()),
                                    static_cast<WORD>(mouse->position().y()));
            msg.pt = POINT{static_cast<LONG>(mouse->globalPosition().x()),
                           static_cast<LONG>(mouse->globalPosition().y())};
            break;
        }
    }
    return msg;
}

// A paint held back by a peek that does not take every window's WM_PAINT, as
// Windows leaves a window invalid until a loop takes it: asked for again when
// the peek ends.
struct DeferredPaint {
    QPointer<QObject> receiver;
    QEvent::Type type;
    QSize resizedFrom{};  // a held resize's size before it
};

bool IsPaint(QEvent::Type type) {
    return type == QEvent::UpdateRequest || type == QEvent::UpdateLater || type == QEvent::Expose;
}

// The desktop resizing a window (its edge dragged, a window manager placing
// it): Qt paints the window as it takes the new size.
bool IsDesktopResize(const QObject* receiver, QEvent::Type type) {
    return type == QEvent::Resize && receiver->isWindowType();
}

// A window's picture going onto the screen, as against its first showing.
bool IsScreenUpdate(QEvent::Type type) {
    return type == QEvent::UpdateRequest || type == QEvent::UpdateLater;
}

class InputCatcher : public QObject {
public:
    bool catching = false;
    bool deferringPaints = false;
    bool holdingScreen = false;
    // The loop the catching or holding pass runs in: a loop started within
    // it (a dialog's own, opened by a timer or a posted message) takes its
    // input and shows its pictures as usual, or it could never be answered.
    int loopLevel = 0;
    std::vector<DeferredPaint> deferred;
    std::vector<QPointer<QWidget>> held;  // the top-level windows whose pictures wait
    // The windows one of whose client areas is painting, and their paints
    // and resizes asked meanwhile: Qt cannot paint a window within its own
    // paint, which a pump the paint's drawing runs would otherwise start.
    std::vector<QPointer<QWindow>> painting;
    std::vector<DeferredPaint> waitingForPaint;

    bool PaintingNow(QObject* receiver) const {
        QWindow* window = qobject_cast<QWindow*>(receiver);
        if (window == nullptr && receiver->isWidgetType()) {
            window = static_cast<QWidget*>(receiver)->window()->windowHandle();
        }
        return window != nullptr && std::find(painting.begin(), painting.end(), window) != painting.end();
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == kThreadMessageEvent) {
            MSG msg = static_cast<ThreadMessageEvent*>(event)->message;
            msg.time = ++g_serial;
            InputQueue().push_back(QueuedInput{msg, nullptr, nullptr});
            return true;
        }
        if (!painting.empty() && (IsPaint(event->type()) || IsDesktopResize(receiver, event->type())) &&
            PaintingNow(receiver)) {
            const QSize from =
                event->type() == QEvent::Resize ? static_cast<QResizeEvent*>(event)->oldSize() : QSize();
            waitingForPaint.push_back(DeferredPaint{receiver, event->type(), from});
            return true;
        }
        const bool ownLoop = QThread::currentThread()->loopLevel() == loopLevel;
        if (IsScreenUpdate(event->type()) && receiver->isWidgetType() && !(deferringPaints && ownLoop)) {
            if (holdingScreen && ownLoop) {
                deferred.push_back(DeferredPaint{receiver, event->type()});
                held.emplace_back(static_cast<QWidget*>(receiver));
                return true;
            }
            tvui::Screen().Shown();
        }
        if (!catching || !ownLoop) {
            return false;
        }
        if (deferringPaints && IsPaint(event->type())) {
            deferred.push_back(DeferredPaint{receiver, event->type()});
            return true;
        }
        if (!receiver->isWidgetType() || !IsInput(event->type())) {
            return false;
        }
        InputQueue().push_back(
            QueuedInput{MessageOf(receiver, event), receiver, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }

    void RepostDeferredPaints() { Repost(deferred); }

    static void Repost(std::vector<DeferredPaint>& waiting) {
        std::vector<DeferredPaint> paints;
        paints.swap(waiting);
        for (DeferredPaint& paint : paints) {
            if (!paint.receiver) {
                continue;
            }
            // The regions of later updates and exposures are not public: the whole
            // widget or window is painted again instead.
            auto* widget = qobject_cast<QWidget*>(paint.receiver.data());
            auto* window = qobject_cast<QWindow*>(paint.receiver.data());
            if (widget != nullptr && paint.type == QEvent::UpdateLater) {
                widget->update();
            } else if (window != nullptr && paint.type == QEvent::Expose) {
                QCoreApplication::postEvent(
                    window, new QExposeEvent(QRegion(QRect(QPoint(), window->size()))), Qt::LowEventPriority);
            } else if (window != nullptr && paint.type == QEvent::Resize) {
                // The window takes the size the desktop gave it last.
                QCoreApplication::postEvent(window, new QResizeEvent(window->size(), paint.resizedFrom));
            } else {
                QCoreApplication::postEvent(paint.receiver, new QEvent(paint.type), Qt::LowEventPriority);
            }
        }
    }
};

InputCatcher& Catcher() {
    static InputCatcher* catcher = [] {
        auto* c = new InputCatcher;
        tvui::EnsureApplication().installEventFilter(c);
        return c;
    }();
    return *catcher;
}

bool Matches(const MSG& msg, HWND wnd, UINT filterMin, UINT filterMax) {
    if (wnd != nullptr && msg.hwnd != wnd) {
        return false;
    }
    return (filterMin == 0 && filterMax == 0) || (msg.message >= filterMin && msg.message <= filterMax);
}

// Hands queued input to its widget, where the window's handlers see it.
void Deliver(QueuedInput& input) {
    if (input.receiver) {
        QCoreApplication::sendEvent(input.receiver, input.event.get());
    }
}

bool DeliverQueuedInput() {
    std::deque<QueuedInput> pending;
    pending.swap(InputQueue());
    for (QueuedInput& input : pending) {
        Deliver(input);
    }
    return !pending.empty();
}

}  // namespace

LRESULT SendMessage(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* target = CWnd::FromHandle(wnd);
    return target != nullptr ? target->SendMessage(message, wParam, lParam) : 0;
}

BOOL SendNotifyMessage(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* target = CWnd::FromHandle(wnd);
    if (target == nullptr)
        return FALSE;
    target->SendMessage(message, wParam, lParam);
    return TRUE;
}

BOOL PostMessage(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (wnd == nullptr && message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(wParam));
        return TRUE;
    }
    // A posted key press joins the window's input, where PeekMessage sees it as typed.
    if (message == WM_KEYDOWN || message == WM_KEYUP) {
        // Keys go where the window takes its input: the client area of a window that has one.
        CWnd* target = CWnd::FromHandle(wnd);
        QWidget* widget =
            target != nullptr && target->Data().client ? target->Data().client.data() : tvui::WidgetOf(wnd);
        const int key = tvui::QtKeyOf(static_cast<UINT>(wParam));
        if (widget == nullptr || key == 0) {
            return FALSE;
        }
        const QString text = key < 0x80 && QChar(key).isLetterOrNumber() ? QString(QChar(key)) : QString();
        QCoreApplication::postEvent(
            widget, new QKeyEvent(message == WM_KEYDOWN ? QEvent::KeyPress : QEvent::KeyRelease, key,
                                  Qt::NoModifier, text));
        return TRUE;
    }
    return tvui::PostToHandle(wnd, message, wParam, lParam) ? TRUE : FALSE;
}

DWORD GetCurrentThreadId() {
    return static_cast<DWORD>(::gettid());
}

BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return FALSE;
    }
    if (QThread::currentThread() == app->thread()) {
        Catcher();
        g_uiThread = GetCurrentThreadId();
    }
    if (threadId == 0 || threadId != g_uiThread) {
        return FALSE;
    }
    MSG msg;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    QCoreApplication::postEvent(app, new ThreadMessageEvent(msg));
    return TRUE;
}

UINT RegisterWindowMessage(LPCSTR name) {
    static std::mutex mutex;
    static std::map<std::string, UINT> messages;
    if (name == nullptr || *name == '\0') {
        return 0;
    }
    std::lock_guard lock(mutex);
    auto [it, added] = messages.emplace(name, static_cast<UINT>(0xC000 + messages.size()));
    return it->second <= 0xFFFF ? it->second : 0;
}

void PostQuitMessage(int exitCode) {
    g_quitCode = exitCode;
    g_quitPosted = true;
    if (auto* dispatcher = QAbstractEventDispatcher::instance(
            QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr)) {
        dispatcher->wakeUp();
    }
}

BOOL PeekMessage(MSG* msg, HWND wnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    tVectorStateGuard clearOnReturn;
    InputCatcher& catcher = Catcher();
    g_uiThread = GetCurrentThreadId();
    // Only a peek at every window's messages, paints among them, lets paints run.
    const bool takesPaint = wnd == nullptr && ((filterMin == 0 && filterMax == 0) ||
                                               (filterMin <= WM_PAINT && WM_PAINT <= filterMax));
    catcher.catching = true;
    catcher.deferringPaints = !takesPaint;
    const int outerLevel = std::exchange(catcher.loopLevel, QThread::currentThread()->loopLevel());
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    catcher.loopLevel = outerLevel;
    catcher.catching = false;
    catcher.deferringPaints = false;
    catcher.RepostDeferredPaints();
    MSG quit;
    quit.message = WM_QUIT;
    if (g_quitPosted && wnd == nullptr && Matches(quit, nullptr, filterMin, filterMax)) {
        if (msg != nullptr) {
            quit.wParam = static_cast<WPARAM>(g_quitCode.load());
            quit.time = ++g_serial;
            *msg = quit;
        }
        if (removeFlags & PM_REMOVE) {
            g_quitPosted = false;
        }
        return TRUE;
    }
    auto& queue = InputQueue();
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (!Matches(it->msg, wnd, filterMin, filterMax)) {
            continue;
        }
        if (msg != nullptr) {
            *msg = it->msg;
        }
        if (removeFlags & PM_REMOVE) {
            auto& taken = TakenInput();
            taken.push_back(std::move(*it));
            queue.erase(it);
            while (taken.size() > 16) {
                taken.pop_front();
            }
        }
        return TRUE;
    }
    return FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
    // Characters come with the key events themselves (WM_CHAR after WM_KEYDOWN).
    return msg != nullptr && msg->message == WM_KEYDOWN ? TRUE : FALSE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (msg == nullptr) {
        return 0;
    }
    auto& taken = TakenInput();
    for (auto it = taken.begin(); it != taken.end(); ++it) {
        if (it->msg.time == msg->time && it->msg.message == msg->message) {
            QueuedInput input = std::move(*it);
            taken.erase(it);
            Deliver(input);
            return 0;
        }
    }
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

namespace tvui {
bool QuitPosted() {
    return g_quitPosted;
}
int QuitCode() {
    return g_quitCode;
}
void ClearQuit() {
    g_quitPosted = false;
}
bool DeliverWaitingInput() {
    return DeliverQueuedInput();
}

WindowPainting::WindowPainting(QWidget* area)
    : m_window(area != nullptr ? area->window()->windowHandle() : nullptr) {
    if (m_window != nullptr) {
        Catcher().painting.emplace_back(m_window);
    }
}

WindowPainting::~WindowPainting() {
    InputCatcher& catcher = Catcher();
    auto& painting = catcher.painting;
    if (const auto it = std::find(painting.begin(), painting.end(), m_window); it != painting.end()) {
        painting.erase(it);
    }
    // Once no area of any window paints, what waited is asked for again.
    std::erase(painting, nullptr);
    if (painting.empty()) {
        InputCatcher::Repost(catcher.waitingForPaint);
    }
}

bool WindowPaints(QWidget* widget) {
    return widget != nullptr && Catcher().PaintingNow(widget);
}

PicturesShownInLoop::PicturesShownInLoop() : m_outerHold(std::exchange(Catcher().holdingScreen, false)) {
    if (m_outerHold) {
        Catcher().RepostDeferredPaints();
    }
}

PicturesShownInLoop::~PicturesShownInLoop() {
    Catcher().holdingScreen = m_outerHold;
}
}  // namespace tvui

BOOL PeekAndPump() {
    tVectorStateGuard clearOnReturn;
    tvui::EnsureApplication();
    DeliverQueuedInput();
    InputCatcher& catcher = Catcher();
    // Sooner than a screen shows another picture, the windows still paint
    // (what they draw afterwards lands on what they painted now), but what
    // they painted waits to be shown.
    const bool hold = !tvui::Screen().Due();
    const bool outerHold = std::exchange(catcher.holdingScreen, hold);
    const int outerLevel = std::exchange(catcher.loopLevel, QThread::currentThread()->loopLevel());
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    catcher.loopLevel = outerLevel;
    catcher.holdingScreen = outerHold;
    if (hold) {
        std::vector<QPointer<QWidget>> held;
        held.swap(catcher.held);
        tvui::PaintWaitingClientAreas(held);
        catcher.RepostDeferredPaints();
    }
    if (g_quitPosted) {
        return FALSE;  // the quit stays posted for the main loop
    }
    return TRUE;
}

BOOL WaitAndPump(int mostMilliseconds) {
    tVectorStateGuard clearOnReturn;
    tvui::EnsureApplication();
    // Input a nested pump left queued counts as the message waiting; only
    // with none does the pump wait for the next one.
    const bool delivered = DeliverQueuedInput();
    if (g_quitPosted)
        return FALSE;
    if (delivered) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } else {
        // The timer bounds the wait for a caller whose loop also watches
        // what changes without a message. It has no parent: an application
        // a test makes and ends must not take it along.
        static QTimer* const bound = [] {
            auto* timer = new QTimer();
            timer->setSingleShot(true);
            return timer;
        }();
        if (mostMilliseconds >= 0)
            bound->start(mostMilliseconds);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        bound->stop();
    }
    return g_quitPosted ? FALSE : TRUE;
}
