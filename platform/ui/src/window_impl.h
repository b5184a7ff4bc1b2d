#pragma once
// What a CWnd holds behind its header: its widget, the bridge turning Qt
// events into messages, the surface its client area is painted on, its
// timers and scroll bars.

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "platform/ui/wnd.h"

class QInputEvent;

class QScrollBar;

namespace tvui {

// Event type of a message posted to a window.
inline const QEvent::Type kPostedMessageEvent = static_cast<QEvent::Type>(QEvent::User + 1);

struct PostedMessage : QEvent {
    PostedMessage(UINT m, WPARAM w, LPARAM l)
        : QEvent(kPostedMessageEvent), message(m), wParam(w), lParam(l) {}
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Turns the Qt events of a window's widgets into messages for its CWnd.
class WndBridge : public QObject {
public:
    explicit WndBridge(CWnd* wnd) : m_wnd(wnd) {}
    // The window let go of the bridge, which waits to be deleted.
    void Detach() { m_wnd = nullptr; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    CWnd* m_wnd;
};

// Handles: registered CWnd objects by handle, safe to look up from any thread.
HWND RegisterHandle(CWnd* wnd);
void UnregisterHandle(HWND handle);
CWnd* WndOf(HWND handle);
// Posts under the registry's lock, so a window cannot go away meanwhile.
bool PostToHandle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
// The window object of the nearest widget (or ancestor) that has one.
CWnd* WndOfWidget(const QWidget* widget);
// Set on a laid-out group box that holds its group's rows: a control inside
// it is still a child of the dialog, as GetParent tells.
inline constexpr const char* kHoldsRowsOnly = "tvHoldsRowsOnly";
// Drag and drop events on a window's frame: files dropped on a window that
// accepts them arrive as WM_DROPFILES. False for other events.
bool OfferDroppedFiles(CWnd& wnd, QEvent* event);
QWidget* WidgetOf(HWND handle);

// Makes wnd the window object of an existing widget (a dialog's control):
// its events arrive as messages, and a handler not passing them on keeps
// them from the widget. A widget attached to another object moves over.
void AttachWidget(CWnd& wnd, QWidget* widget, UINT id, DWORD style, bool owns);
// Lets a control that paints items on a viewport (trees, lists) hear
// WM_ERASEBKGND before each paint.
void AttachItemArea(CWnd& wnd);
// The widget a child window of wnd goes into: the one holding wnd's client
// area (so child coordinates are client coordinates), or the control itself.
QWidget* ChildHostOf(const CWnd& wnd);
// A dialog control that another window takes the place of: hidden, without
// its id and handle, so the newcomer alone answers to them. Null when parent
// has no such control.
QWidget* GiveUpControlPlace(CWnd* parent, UINT id);
// Puts widget where old stood: its geometry and its place in the layout.
void TakeControlPlace(QWidget* old, QWidget* widget);
// The client area of a window the layer paints: WM_PAINT into the surface,
// then the surface onto the screen.
QWidget* MakeClientArea(CWnd& wnd, QWidget* frame);
// Sends WM_PAINT now to every client area in the windows that Qt would paint
// (shown, not covered, invalid, its redraw not held), as their paint would.
void PaintWaitingClientAreas(const std::vector<QPointer<QWidget>>& windows);
// Dispatches one message for the Qt event being handled (PreTranslateMessage,
// then WindowProc); true when the handler passed it on to the widget.
// Key messages are offered to the PreTranslateMessage of the window and its
// parents up to the top-level one; filtered tells whether one of them took it.
bool Dispatch(CWnd& wnd, QEvent* event, UINT message, WPARAM wParam, LPARAM lParam, bool* filtered = nullptr);
// Caps, Num and Scroll Lock turn their toggle state over at each press the
// program sees (the desktop does not tell it); a press passed on to a
// window's parents counts once.
void NoteKeyForToggles(const QEvent* event, UINT virtualKey);
// The modifiers down at the input message being dispatched (the
// application's when none is).
Qt::KeyboardModifiers KeyboardModifiersNow();
// Makes input the event GetKeyState answers from while it lives, for input a
// widget handles itself rather than through a window's messages.
class InputScope {
public:
    explicit InputScope(const QInputEvent* input);
    ~InputScope();
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;

private:
    const QInputEvent* m_outer;
};
// WM_SIZE to a dialog (a top-level window without a client area of its own)
// whose size changed since it was last told; a hidden dialog gets no resize
// events, so MoveWindow tells it too.
void TellDialogSize(CWnd& wnd);
// The smallest outer size a top-level window asks with WM_GETMINMAXINFO (0
// for none); the widget's minimum is set from it, so the desktop keeps to it.
QSize AskMinimumSize(CWnd& wnd);
// A top-level window placed while shown but not yet framed by the desktop
// was sized as if it had no frame: once the frame is known, the outer
// rectangle asked for is given again.
void PlaceOnceFramed(CWnd& wnd);
// The creation record of a window made with these arguments.
CREATESTRUCT CreateStructOf(LPCSTR className, LPCSTR name, DWORD style, DWORD exStyle, const RECT& rect,
                            const CWnd* parent, UINT id);
// WM_CREATE with the record; a window that answers -1 is destroyed and false returned.
bool SendCreate(CWnd& wnd, CREATESTRUCT& cs);
// Sends a control's notification to the control first, then its parent.
LRESULT NotifyParent(CWnd& control, UINT message, WPARAM wParam, LPARAM lParam);

// The text a control or window shows, as GetWindowText reads it.
QString TextOf(const QWidget* widget);
void SetTextOf(QWidget* widget, const QString& text);

// Translations between Qt input and Windows message parameters.
UINT VirtualKeyOf(int qtKey);
// The Qt key of a virtual key; 0 for a key the layer does not translate.
int QtKeyOf(UINT virtualKey);
// WM_KEYDOWN for a press; for a release WM_SYSKEYUP when Alt is held or the key is
// Alt or F10 (as on the system the programs were written for), else WM_KEYUP.
UINT KeyMessageOf(QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers);
UINT MouseFlagsOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
// A pointer move the program made (SetCursorPos) and the desktop reports now:
// true once for it, so it does not reach a window a second time.
void RememberProgramPointerMove(QPoint global);
bool TakeProgramPointerMove(QPoint global);

}  // namespace tvui

struct CWnd::Impl {
    CWnd* owner = nullptr;
    QPointer<QWidget> widget;  // the window (frame of the client and scroll bars) or the control
    QPointer<QWidget> client;  // the area painted through device contexts; null for controls
    bool ownsWidget = false;
    std::unique_ptr<tvui::WndBridge> bridge;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND ownerWindow = nullptr;  // the owner of a popup or overlapped window
    UINT id = 0;
    COLORREF background = RGB(255, 255, 255);
    HCURSOR cursor = nullptr;
    bool toolTips = false;  // the controls' tips are asked of this window
    int icons[2] = {0, 0};  // small and large icon resources given to SetIcon
    // While set, creation puts the new window's frame into the widget it returns
    // (a multiple-document child's sub-window), which then stands for the window.
    std::function<QWidget*(QWidget* frame)> host;
    QSize sizeTold{-1, -1};  // a dialog's size last sent with WM_SIZE
    QRect outerAsked;         // the outer rectangle asked before the desktop framed the window

    QImage surface;
    QRegion invalid;
    bool eraseNeeded = false;
    bool redrawHeld = false;  // SetRedraw(FALSE): painting waits
    QRegion painting;  // the area of the paint in progress
    QSize surfaceWaiting;  // a size taken while a context still drew on the surface

    std::map<int, UINT_PTR> timers;  // Qt timer id -> event id

    struct Bar {
        QScrollBar* bar = nullptr;
        int minPos = 0;
        int maxPos = 100;
        int page = 0;
        int pos = 0;
        int trackPos = 0;
    };
    Bar bars[2];

    // The Qt event being dispatched and whether the handler passed it on.
    QEvent* current = nullptr;
    bool passOn = false;

    void Paint();
    void ResizeSurface(const QSize& size);
    void SurfaceLetGo();
    void ApplyBar(int which);
    void OnBarAction(int which, int action);
    void OnBarReleased(int which);
    // The window went: its timers go with it.
    void KillTimers();
};
