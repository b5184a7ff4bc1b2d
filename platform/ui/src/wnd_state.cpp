/*
 * Carries CWnd calls for text, cursor, capture, keys, visibility, focus, style, timers and scroll
 * bars over to the Qt widget held in the window's Impl. A missing widget is tolerated by the calls
 * that reach for it, which then do nothing or answer zero, FALSE or null. Focus, capture and
 * cursors act on the inner client widget where there is one, while coordinates are measured from
 * the viewport of a scroll area. Capture, current cursor and key toggles are shared by the whole
 * process. Scroll state lives in Impl::bars: the setters clamp it and push it to the Qt bar
 * through ApplyBar, and user actions come back as messages.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <cstring>

#include "gdi_private.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/win_app.h"
#include "qt_app.h"
#include "scroll_bar_control.h"
#include "window_impl.h"

namespace tvui {

// The widget's class decides which property counts as its text; anything not matched below, such
// as a dialog, answers with its window title. SetTextOf tests the same classes, so a kind added
// here needs its branch there too.
QString TextOf(const QWidget* widget) {
    if (widget == nullptr) {
        return {};
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) {
        // Multi-line edits hand their lines out with Windows line breaks.
        return edit->toPlainText().replace('\n', "\r\n");
    }
    if (auto* edit = qobject_cast<const QTextEdit*>(widget)) {
        // Line separators become newlines before newlines are widened, so a soft break also ends
        // up as "\r\n"; in the other order it would stay a bare "\n".
        return edit->toPlainText().replace(QChar::LineSeparator, '\n').replace('\n', "\r\n");
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return group->title();
    }
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
        return combo->currentText();
    }
    return widget->windowTitle();
}

void SetTextOf(QWidget* widget, const QString& text) {
    if (widget == nullptr) {
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        // Carriage returns are dropped so that text from TextOf goes back in unchanged: "a\r\nb"
        // is stored as "a\nb" and read out again as "a\r\nb". The copy is needed because remove()
        // edits the string in place.
        edit->setPlainText(QString(text).remove('\r'));
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        rich->setPlainText(QString(text).remove('\r'));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->isEditable()) {
            combo->setEditText(text);
        } else {
            // A list without an edit field can show nothing but its own items. Text that matches
            // none gives index -1, which leaves the combo with no selection.
            combo->setCurrentIndex(combo->findText(text));
        }
    } else {
        widget->setWindowTitle(text);
    }
}

}  // namespace tvui

namespace {

// Kept as a handle and looked up through FromHandle at each use, so the code that reads it must
// expect a null window.
HWND g_capture = nullptr;
HCURSOR g_cursor = nullptr;

// The widget that takes mouse, focus and cursor: the client widget if the window has one, else the
// window's own widget. The result can be null, so callers test it.
QWidget* InputWidget(const CWnd::Impl& d) {
    return d.client ? d.client.data() : d.widget.data();
}

// The client area: a scroll area's viewport (inside the border and scroll
// bars of a tree or list), the widget of other controls.
const QWidget* ClientWidget(const CWnd::Impl& d) {
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(d.widget.data());
        area != nullptr && !d.client) {
        return area->viewport();
    }
    return InputWidget(d);
}

// Undoes the encoding of LoadStandardCursor, where a handle is the shape's number plus one. The
// cursor must not be null, as there is no shape for it; callers check first.
Qt::CursorShape ShapeOf(HCURSOR cursor) {
    return static_cast<Qt::CursorShape>(reinterpret_cast<std::uintptr_t>(cursor) - 1);
}

// The window of the first control of that id below parent, each child
// before what lies below it. A control's handle is a property set on its
// widget, which most widgets of a dialog (a combo's field and list, scroll
// bars) never have; asking each of them by name would search its class's
// properties first.
CWnd* FindControl(const QObject& parent, int id) {
    for (QObject* child : parent.children()) {
        // The handle property has to be tested before the id: a widget without "tvId" reads as 0,
        // so a search for id 0 would otherwise stop at the first unmarked widget. The widget test
        // comes first and makes the cast below valid.
        if (child->isWidgetType() && child->dynamicPropertyNames().contains("tvHwnd") &&
            child->property("tvId").toInt() == id) {
            return tvui::WndOfWidget(static_cast<QWidget*>(child));
        }
        if (CWnd* found = FindControl(*child, id)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// Names are compared as pointer values, not as text, because the IDC_ names are numbers dressed as
// string pointers and must not be read through. A name outside the table gives null.
HCURSOR LoadStandardCursor(LPCSTR name) {
    struct Pair {
        LPCSTR id;
        Qt::CursorShape shape;
    };
    const Pair pairs[] = {{IDC_ARROW, Qt::ArrowCursor},        {IDC_IBEAM, Qt::IBeamCursor},
                          {IDC_WAIT, Qt::WaitCursor},          {IDC_CROSS, Qt::CrossCursor},
                          {IDC_UPARROW, Qt::UpArrowCursor},    {IDC_SIZEALL, Qt::SizeAllCursor},
                          {IDC_SIZENWSE, Qt::SizeFDiagCursor}, {IDC_SIZENESW, Qt::SizeBDiagCursor},
                          {IDC_SIZEWE, Qt::SizeHorCursor},     {IDC_SIZENS, Qt::SizeVerCursor},
                          {IDC_NO, Qt::ForbiddenCursor},       {IDC_HAND, Qt::PointingHandCursor},
                          {IDC_APPSTARTING, Qt::BusyCursor}};
    for (const Pair& pair : pairs) {
        if (pair.id == name) {
            // One is added because Qt::ArrowCursor is 0 and would look like a null handle. The
            // arrow becomes 1 and the I-beam, shape 4, becomes 5.
            return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(pair.shape) + 1);
        }
    }
    return nullptr;
}

// Returns the cursor set by the previous call, taken from g_cursor rather than from the widget,
// whose own cursor may have been set through SetClassCursor.
HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous = g_cursor;
    g_cursor = cursor;
    QWidget* target = QApplication::widgetAt(QCursor::pos());
    // While a window holds the capture, the cursor belongs to it even if the pointer is over
    // another widget.
    if (CWnd* captured = CWnd::GetCapture()) {
        target = InputWidget(captured->Data());
    }
    if (target != nullptr) {
        if (cursor != nullptr) {
            target->setCursor(ShapeOf(cursor));
        } else {
            // With its own cursor removed, the widget shows its parent's again.
            target->unsetCursor();
        }
    }
    return previous;
}

BOOL ReleaseCapture() {
    CWnd* captured = CWnd::FromHandle(g_capture);
    // Cleared before the message below goes out, so a WM_CAPTURECHANGED handler already finds no
    // capture, and a nested ReleaseCapture returns at once instead of sending the message again.
    g_capture = nullptr;
    if (captured == nullptr) {
        return TRUE;
    }
    if (QWidget* w = InputWidget(captured->Data())) {
        w->releaseMouse();
    }
    captured->SendMessage(WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

// Reads the application palette on each call, so a changed palette shows at the next call. An
// index not listed gives 0, which is also the value of black, so callers can't tell the two apart.
COLORREF GetSysColor(int index) {
    tvui::EnsureApplication();
    const QPalette palette = QApplication::palette();
    QPalette::ColorRole role = QPalette::Window;
    QPalette::ColorGroup group = QPalette::Active;
    switch (index) {
        case COLOR_WINDOW:
            role = QPalette::Base;
            break;
        case COLOR_MENU:
            role = QPalette::Window;
            break;
        case COLOR_WINDOWTEXT:
            role = QPalette::Text;
            break;
        case COLOR_APPWORKSPACE:
            role = QPalette::Mid;
            break;
        case COLOR_HIGHLIGHT:
            role = QPalette::Highlight;
            break;
        case COLOR_HIGHLIGHTTEXT:
            role = QPalette::HighlightedText;
            break;
        case COLOR_BTNFACE:
            role = QPalette::Button;
            break;
        case COLOR_GRAYTEXT:
            // Grey text has no role of its own in Qt: it is the normal text role taken from the
            // disabled group.
            role = QPalette::Text;
            group = QPalette::Disabled;
            break;
        case COLOR_BTNTEXT:
            role = QPalette::ButtonText;
            break;
        case COLOR_BTNSHADOW:
            role = QPalette::Dark;
            break;
        case COLOR_3DHILIGHT:
            role = QPalette::Light;
            break;
        case COLOR_3DDKSHADOW:
            role = QPalette::Shadow;
            break;
        case COLOR_3DLIGHT:
            role = QPalette::Midlight;
            break;
        default:
            return 0;
    }
    return ColorRefOf(palette.color(group, role).rgb());
}

namespace {

// Toggle states are kept by counting key presses reported to NoteKeyForToggles; they start as off.
struct ToggleKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
    const QEvent* lastPress = nullptr;  // the press counted, until a release
};

ToggleKeys& Toggles() {
    static ToggleKeys toggles;
    return toggles;
}

// Points into the shared state, so a caller can flip the toggle as well as read it. Null means the
// key is not a toggle key, which both callers use as their test.
bool* ToggleOf(UINT virtualKey) {
    ToggleKeys& toggles = Toggles();
    switch (virtualKey) {
        case VK_CAPITAL:
            return &toggles.caps;
        case VK_NUMLOCK:
            return &toggles.num;
        case VK_SCROLL:
            return &toggles.scroll;
        default:
            return nullptr;
    }
}

}  // namespace

// Flips a toggle once for a press, even if the same event object is reported several times on its
// way through widgets. The event's address identifies it; lastPress is compared but not
// dereferenced, so it may outlive the event.
void tvui::NoteKeyForToggles(const QEvent* event, UINT virtualKey) {
    ToggleKeys& toggles = Toggles();
    if (event->type() != QEvent::KeyPress) {
        // A later press may be created at the same address as an earlier one. Forgetting the
        // address here keeps that new press from being taken for the one already counted.
        toggles.lastPress = nullptr;
        return;
    }
    bool* toggle = ToggleOf(virtualKey);
    if (toggle == nullptr || event == toggles.lastPress) {
        return;
    }
    toggles.lastPress = event;
    *toggle = !*toggle;
}

SHORT GetKeyState(int virtualKey) {
    // The low bit: the key's toggle state.
    if (const bool* toggle = ToggleOf(static_cast<UINT>(virtualKey)); toggle != nullptr) {
        return *toggle ? 1 : 0;
    }
    // Other keys are reported in the high bit, as held or not. Modifiers and mouse buttons are the
    // ones known here; any other key reads as up.
    const Qt::KeyboardModifiers modifiers = tvui::KeyboardModifiersNow();
    const Qt::MouseButtons buttons = QApplication::mouseButtons();
    bool down = false;
    switch (virtualKey) {
        case VK_SHIFT:
            down = modifiers & Qt::ShiftModifier;
            break;
        case VK_CONTROL:
            down = modifiers & Qt::ControlModifier;
            break;
        case VK_MENU:
            down = modifiers & Qt::AltModifier;
            break;
        case VK_LBUTTON:
            down = buttons & Qt::LeftButton;
            break;
        case VK_RBUTTON:
            down = buttons & Qt::RightButton;
            break;
        case VK_MBUTTON:
            down = buttons & Qt::MiddleButton;
            break;
        default:
            break;
    }
    // As a SHORT this value is negative, so both a test for less than zero and a test of the
    // 0x8000 bit work.
    return down ? static_cast<SHORT>(0x8000) : 0;
}

void CWnd::SetWindowText(LPCSTR text) {
    tvui::SetTextOf(m_impl->widget, QString::fromUtf8(text != nullptr ? text : ""));
}

void CWnd::GetWindowText(std::string& text) const {
    text = tvui::TextOf(m_impl->widget).toStdString();
}

// Copies as many UTF-8 bytes as fit and always ends them with a zero. With maxCount 4, "hello"
// becomes "hel" and the result is 3, the terminator not being counted.
int CWnd::GetWindowText(LPSTR buffer, int maxCount) const {
    if (buffer == nullptr || maxCount <= 0) {
        return 0;
    }
    std::string text;
    GetWindowText(text);
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(maxCount - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

// Counts UTF-8 bytes, not characters, and includes the carriage returns TextOf adds: "é" counts 2.
// A buffer for GetWindowText needs one more byte for the terminator.
int CWnd::GetWindowTextLength() const {
    std::string text;
    GetWindowText(text);
    return static_cast<int>(text.size());
}

// The result tells whether the window was disabled before, not whether the call worked. Qt also
// reports a widget as disabled while its parent is, so the result can be TRUE for a control that
// was not disabled itself.
BOOL CWnd::EnableWindow(BOOL enable) {
    if (!m_impl->widget) {
        return FALSE;
    }
    const BOOL wasDisabled = m_impl->widget->isEnabled() ? FALSE : TRUE;
    m_impl->widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    return m_impl->widget && m_impl->widget->isEnabled() ? TRUE : FALSE;
}

// Returns the visibility before the call, so FALSE is the normal answer when a hidden window is
// shown.
BOOL CWnd::ShowWindow(int command) {
    if (!m_impl->widget) {
        return FALSE;
    }
    const BOOL wasVisible = m_impl->widget->isVisible() ? TRUE : FALSE;
    switch (command) {
        case SW_HIDE:
            m_impl->widget->hide();
            break;
        case SW_SHOWMAXIMIZED:
            m_impl->widget->showMaximized();
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
            m_impl->widget->showMinimized();
            break;
        case SW_SHOWNORMAL:  // restores a minimised or maximised window too
        case SW_RESTORE:
            m_impl->widget->showNormal();
            break;
        default:
            // Plain show() leaves a minimised or maximised state as it is, unlike showNormal()
            // above.
            m_impl->widget->show();
            break;
    }
    return wasVisible;
}

BOOL CWnd::BringWindowToTop() {
    if (!m_impl->widget) {
        return FALSE;
    }
    // For a control this raises the top-level window that contains it, not the control among its
    // siblings.
    m_impl->widget->window()->raise();
    return TRUE;
}

BOOL CWnd::IsWindowVisible() const {
    return m_impl->widget && m_impl->widget->isVisible() ? TRUE : FALSE;
}
BOOL CWnd::IsWindow() const {
    return m_hWnd != nullptr && m_impl->widget ? TRUE : FALSE;
}

// The rectangle starts at 0,0, so right and bottom are the width and height. Without a widget it
// is filled with zeros rather than left as it was.
void CWnd::GetClientRect(RECT* rect) const {
    if (rect == nullptr) {
        return;
    }
    const QWidget* w = ClientWidget(*m_impl);
    *rect = w != nullptr ? RECT{0, 0, w->width(), w->height()} : RECT{};
}

void CWnd::ClientToScreen(POINT* point) const {
    const QWidget* w = ClientWidget(*m_impl);
    if (point != nullptr && w != nullptr) {
        const QPoint p = w->mapToGlobal(QPoint(point->x, point->y));
        *point = POINT{p.x(), p.y()};
    }
}

void CWnd::ScreenToClient(POINT* point) const {
    const QWidget* w = ClientWidget(*m_impl);
    if (point != nullptr && w != nullptr) {
        const QPoint p = w->mapFromGlobal(QPoint(point->x, point->y));
        *point = POINT{p.x(), p.y()};
    }
}

// A RECT is handled as two points, left with top and right with bottom, relying on the members
// lying next to each other in that order. The rectangle must not be null.
void CWnd::ClientToScreen(RECT* rect) const {
    ClientToScreen(reinterpret_cast<POINT*>(&rect->left));
    ClientToScreen(reinterpret_cast<POINT*>(&rect->right));
}

void CWnd::ScreenToClient(RECT* rect) const {
    ScreenToClient(reinterpret_cast<POINT*>(&rect->left));
    ScreenToClient(reinterpret_cast<POINT*>(&rect->right));
}

CWnd* CWnd::GetParent() const {
    QWidget* parent = m_impl->widget ? m_impl->widget->parentWidget() : nullptr;
    // A laid-out group box is no window of its controls, as on Windows: their
    // notifications go to the dialog.
    while (parent != nullptr && parent->property(tvui::kHoldsRowsOnly).toBool()) {
        parent = parent->parentWidget();
    }
    return tvui::WndOfWidget(parent);
}

// The owner is a handle remembered separately from the Qt parent, which GetParent follows.
CWnd* CWnd::GetOwner() const {
    return m_impl->ownerWindow != nullptr ? CWnd::FromHandle(m_impl->ownerWindow) : nullptr;
}

int CWnd::GetDlgCtrlID() const {
    return static_cast<int>(m_impl->id);
}

// Looks through the whole tree below the window, so a control inside a group box is found from the
// dialog. If an id occurs twice, the first one met wins.
CWnd* CWnd::GetDlgItem(int id) const {
    if (!m_impl->widget) {
        return nullptr;
    }
    return FindControl(*m_impl->widget, id);
}

CWnd* CWnd::SetFocus() {
    // Read before the focus moves, as afterwards it would name the new holder.
    CWnd* previous = GetFocus();
    if (QWidget* w = InputWidget(*m_impl)) {
        w->setFocus(Qt::OtherFocusReason);
    }
    return previous;
}

CWnd* CWnd::GetFocus() {
    return tvui::WndOfWidget(QApplication::focusWidget());
}

// A different holder is released first and gets WM_CAPTURECHANGED before this window grabs the
// mouse. Taking the capture again for the same window sends no such message. The handle is stored
// last because ReleaseCapture clears it.
CWnd* CWnd::SetCapture() {
    CWnd* previous = GetCapture();
    if (previous != nullptr && previous != this) {
        ReleaseCapture();
    }
    if (QWidget* w = InputWidget(*m_impl)) {
        w->grabMouse();
    }
    g_capture = m_hWnd;
    return previous;
}

CWnd* CWnd::GetCapture() {
    return FromHandle(g_capture);
}

// A null cursor is recorded but leaves the widget's present cursor alone, unlike SetCursor, which
// removes it.
void CWnd::SetClassCursor(HCURSOR cursor) {
    m_impl->cursor = cursor;
    if (QWidget* w = InputWidget(*m_impl); w != nullptr && cursor != nullptr) {
        w->setCursor(ShapeOf(cursor));
    }
}

BOOL CWnd::EnableToolTips(BOOL enable) {
    const BOOL was = m_impl->toolTips ? TRUE : FALSE;
    m_impl->toolTips = enable != FALSE;
    return was;
}

void CWnd::SetToolTip(LPCSTR text) {
    if (m_impl->widget) {
        m_impl->widget->setToolTip(QString::fromUtf8(text != nullptr ? text : ""));
    }
}

DWORD CWnd::GetStyle() const {
    // The visible and disabled bits are taken from the widget at the time of the call, so whatever
    // the stored style says about them is masked out first.
    DWORD style = m_impl->style & ~(WS_VISIBLE | WS_DISABLED);
    if (IsWindowVisible()) {
        style |= WS_VISIBLE;
    }
    if (!IsWindowEnabled()) {
        style |= WS_DISABLED;
    }
    return style;
}

// Changes the stored style word, not the widget. The visible and disabled bits are ignored in both
// arguments, since GetStyle works them out; ShowWindow and EnableWindow change those. A bit in
// both arguments ends up set. With 0x5 stored, removing 0x1 and adding 0x2 leaves 0x6 and returns
// TRUE; adding 0x4, already there, returns FALSE.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT /*flags*/) {
    const DWORD kept = WS_VISIBLE | WS_DISABLED;
    const DWORD before = m_impl->style;
    m_impl->style = (before & ~(remove & ~kept)) | (add & ~kept);
    return m_impl->style != before ? TRUE : FALSE;
}

DWORD CWnd::GetExStyle() const {
    return m_impl->exStyle;
}

// The id is recorded even if its picture can't be loaded, so GetIcon still returns it. Big and
// small ids are stored apart, but the widget has one window icon, which the latest successful call
// sets.
void CWnd::SetIcon(int iconResource, BOOL bigIcon) {
    m_impl->icons[bigIcon ? 1 : 0] = iconResource;
    CBitmap picture;
    if (m_impl->widget && AfxLoadIconPicture(picture, AfxResourceName(iconResource).c_str())) {
        m_impl->widget->setWindowIcon(QIcon(QPixmap::fromImage(picture.Data().image)));
    }
}

int CWnd::GetIcon(BOOL bigIcon) const {
    return m_impl->icons[bigIcon ? 1 : 0];
}

// The timer runs on the bridge object under a number chosen by Qt, and the map ties that number to
// the caller's event id. The caller gets its own id back; 0 means failure, which is why an event
// id of 0 is refused.
UINT_PTR CWnd::SetTimer(UINT_PTR eventId, UINT elapse, void* /*timerProc*/) {
    if (!m_impl->bridge || eventId == 0) {
        return 0;
    }
    KillTimer(eventId);  // setting a timer again restarts it
    // At least one millisecond, as Qt runs a timer of 0 whenever the event loop is idle.
    const int timer = m_impl->bridge->startTimer(static_cast<int>(std::max<UINT>(elapse, 1)));
    if (timer == 0) {
        return 0;
    }
    m_impl->timers.emplace(timer, eventId);
    return eventId;
}

// The bridge may already be gone, in which case its timers ended with it and just the map is left
// to empty.
void CWnd::Impl::KillTimers() {
    for (const auto& [timer, id] : timers) {
        if (bridge) {
            bridge->killTimer(timer);
        }
    }
    timers.clear();
}

BOOL CWnd::KillTimer(UINT_PTR eventId) {
    // The map is keyed by Qt's timer number, so the event id has to be searched for. One match is
    // enough, as SetTimer removes an old entry before adding another; returning at once also
    // avoids using the erased iterator.
    for (auto it = m_impl->timers.begin(); it != m_impl->timers.end(); ++it) {
        if (it->second == eventId) {
            m_impl->bridge->killTimer(it->first);
            m_impl->timers.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

// Scroll bars keep the position the window sets: a user's request is only
// reported (WM_HSCROLL, WM_VSCROLL), as the window decides where to go.
void CWnd::Impl::ApplyBar(int which) {
    Bar& b = bars[which];
    if (b.bar == nullptr) {
        return;
    }
    // Keeps the changes below from being signalled as if the user had scrolled.
    const QSignalBlocker block(b.bar);
    const int page = std::max(b.page, 1);
    // Here maxPos is the last unit of the content, while Qt's maximum is the highest position the
    // slider can take. With 0 to 99 and a page of 10, Qt gets 0 to 90. A page of 0 counts as 1 and
    // gives 0 to 99. A page larger than the content leaves minPos as the single position.
    b.bar->setRange(b.minPos, std::max(b.minPos, b.maxPos - page + 1));
    // Without a page size, a page step is a tenth of the range but at least 1: for 0 to 99 it is
    // 9.
    b.bar->setPageStep(b.page > 0 ? b.page : std::max(1, (b.maxPos - b.minPos) / 10));
    b.bar->setSingleStep(1);
    b.bar->setValue(b.pos);
}

void CWnd::Impl::OnBarAction(int which, int action) {
    Bar& b = bars[which];
    UINT code = SB_ENDSCROLL;
    if (!tvui::ScrollCodeOf(action, code)) {
        return;
    }
    // Stored before the message is sent, so the handler can ask GetScrollInfo for the full value.
    // The message carries just 16 bits of it: 70000 would arrive as 4464.
    b.trackPos = b.bar->sliderPosition();
    const UINT message = which == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    owner->SendMessage(message, MAKELONG(static_cast<WORD>(code), static_cast<WORD>(b.trackPos)), 0);
    // The handler may have set a new position or refused to move; either way the slider goes to
    // b.pos. During a thumb drag it stays under the mouse, and OnBarReleased settles it.
    if (code != SB_THUMBTRACK) {
        b.bar->setSliderPosition(b.pos);
    }
}

// Ends a drag: the window first gets the final thumb position, then the end of scrolling. ApplyBar
// runs last, so the slider lands on the position the handlers chose, or returns to the old one if
// they set none.
void CWnd::Impl::OnBarReleased(int which) {
    Bar& b = bars[which];
    const UINT message = which == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    owner->SendMessage(message, MAKELONG(static_cast<WORD>(SB_THUMBPOSITION), static_cast<WORD>(b.trackPos)),
                       0);
    owner->SendMessage(message, MAKELONG(static_cast<WORD>(SB_ENDSCROLL), 0), 0);
    ApplyBar(which);
}

namespace {
// Uses the same upper limit as ApplyBar, so the stored position and the Qt bar agree. For 0 to 99
// with a page of 10 the top is 90, and 95 becomes 90. The outer max keeps the top from falling
// below minPos, which std::clamp requires.
int ClampPos(const CWnd::Impl::Bar& b, int pos) {
    const int top = std::max(b.minPos, b.maxPos - std::max(b.page - 1, 0));
    return std::clamp(pos, b.minPos, top);
}
}  // namespace

int CWnd::SetScrollPos(int bar, int pos, BOOL /*redraw*/) {
    // The bar number is used as an index into bars, so any other value has to be turned away
    // first.
    if (bar != SB_HORZ && bar != SB_VERT) {
        return 0;
    }
    Impl::Bar& b = m_impl->bars[bar];
    const int previous = b.pos;
    b.pos = ClampPos(b, pos);
    m_impl->ApplyBar(bar);
    return previous;
}

int CWnd::GetScrollPos(int bar) const {
    if (bar != SB_HORZ && bar != SB_VERT) {
        return 0;
    }
    // A list or view without bars of ours scrolls itself: its own bar holds the place.
    const auto* view = qobject_cast<const QAbstractItemView*>(m_impl->widget.data());
    if (m_impl->bars[bar].bar == nullptr && view != nullptr) {
        return (bar == SB_HORZ ? view->horizontalScrollBar() : view->verticalScrollBar())->value();
    }
    return m_impl->bars[bar].pos;
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL /*redraw*/) {
    if (bar != SB_HORZ && bar != SB_VERT) {
        return;
    }
    Impl::Bar& b = m_impl->bars[bar];
    b.minPos = std::min(minPos, maxPos);
    b.maxPos = std::max(minPos, maxPos);
    // A narrower range can leave the old position outside it: with no page set, position 80
    // becomes 50 when the range shrinks to 0 to 50.
    b.pos = ClampPos(b, b.pos);
    m_impl->ApplyBar(bar);
}

void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const {
    if (bar != SB_HORZ && bar != SB_VERT) {
        return;
    }
    if (minPos != nullptr) {
        *minPos = m_impl->bars[bar].minPos;
    }
    if (maxPos != nullptr) {
        *maxPos = m_impl->bars[bar].maxPos;
    }
}

// The order matters: the page is limited by the new range, and the position by both. For a range
// of 0 to 9, a page of 50 is cut to 10 and the position can then be 0 alone. Parts not named in
// the mask keep their values, but the position is clamped again in any case.
BOOL CWnd::SetScrollInfo(int bar, SCROLLINFO* info, BOOL /*redraw*/) {
    if ((bar != SB_HORZ && bar != SB_VERT) || info == nullptr) {
        return FALSE;
    }
    Impl::Bar& b = m_impl->bars[bar];
    if (info->fMask & SIF_RANGE) {
        b.minPos = std::min(info->nMin, info->nMax);
        b.maxPos = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE) {
        b.page = static_cast<int>(std::min<UINT>(info->nPage, static_cast<UINT>(b.maxPos - b.minPos + 1)));
    }
    if (info->fMask & SIF_POS) {
        b.pos = info->nPos;
    }
    b.pos = ClampPos(b, b.pos);
    m_impl->ApplyBar(bar);
    return TRUE;
}

// The mask argument decides what is filled in and replaces info->fMask; fields not asked for are
// left untouched. nPos is the position the window has set, nTrackPos the slider's place at the
// last reported user action.
BOOL CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask) const {
    if ((bar != SB_HORZ && bar != SB_VERT) || info == nullptr) {
        return FALSE;
    }
    const Impl::Bar& b = m_impl->bars[bar];
    info->fMask = mask;
    if (mask & SIF_RANGE) {
        info->nMin = b.minPos;
        info->nMax = b.maxPos;
    }
    if (mask & SIF_PAGE) {
        info->nPage = static_cast<UINT>(b.page);
    }
    if (mask & SIF_POS) {
        info->nPos = b.pos;
    }
    if (mask & SIF_TRACKPOS) {
        info->nTrackPos = b.trackPos;
    }
    return TRUE;
}

// Affects visibility alone: range, page and position are kept while a bar is hidden. A direction
// without a bar of its own is passed over.
void CWnd::ShowScrollBar(UINT bar, BOOL show) {
    QWidget* frame = nullptr;
    for (int which : {SB_HORZ, SB_VERT}) {
        if ((bar == static_cast<UINT>(which) || bar == SB_BOTH) && m_impl->bars[which].bar != nullptr) {
            m_impl->bars[which].bar->setVisible(show != FALSE);
            frame = m_impl->bars[which].bar->parentWidget();
        }
    }
    // The client area takes its new size at once, as the caller measures it next.
    if (frame != nullptr && frame->layout() != nullptr) {
        frame->layout()->activate();
    }
}
