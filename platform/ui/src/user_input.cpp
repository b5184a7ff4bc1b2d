/*
 * Plays keyboard, mouse and menu input into windows by sending Qt events straight to widgets. Each
 * call first finds the widget that would receive the input, by focus or by position, then delivers
 * the event synchronously with sendEvent, so its handlers have run when the call returns. Typing
 * is built on single key presses, and clicks on separate press and release events.
 * uiChooseMenuItem instead walks the menus by item text, opening one pop-up per level.
 */
#include "platform/ui/user_input.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <cctype>

#include "qt_app.h"
#include "window_impl.h"

namespace {

Qt::KeyboardModifiers ModifiersOf(UINT keys) {
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (keys & MK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (keys & MK_CONTROL)
        modifiers |= Qt::ControlModifier;
    return modifiers;
}

Qt::MouseButton ButtonOf(UINT button) {
    if (button & MK_RBUTTON)
        return Qt::RightButton;
    if (button & MK_MBUTTON)
        return Qt::MiddleButton;
    // Flags that name neither the right nor the middle button, 0 included, mean the left one.
    return Qt::LeftButton;
}

bool Within(const QWidget* root, const QWidget* widget) {
    return widget != nullptr && widget->isVisible() && (widget == root || root->isAncestorOf(widget));
}

// Where the keyboard goes: an open pop-up (a drop list, a menu) holds it;
// else the focus inside the window.
QWidget* KeyTarget(CWnd* wnd) {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    QWidget* root = wnd->Data().widget.data();
    if (root == nullptr)
        return nullptr;
    if (Within(root, QApplication::focusWidget()))
        return QApplication::focusWidget();
    // Qt remembers the child that last took the focus in a window even while that window is
    // inactive, so keys find it without activation.
    if (Within(root, root->focusWidget()))
        return root->focusWidget();
    if (Within(root, root->focusProxy()))
        return root->focusProxy();
    QWidget* client = wnd->Data().client.data();
    return client != nullptr ? client : root;
}

void SendKey(CWnd* wnd, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // The target is looked up for each event: if a key press moves the focus or closes a pop-up,
    // the release goes to the new target.
    QPointer<QWidget> target = KeyTarget(wnd);
    if (target.isNull())
        return;
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(target.data(), &event);
}

// The child at a point of the window's client area, and the point in it.
QWidget* MouseTarget(CWnd* wnd, POINT point, QPoint* local) {
    QWidget* root = wnd->Data().widget.data();
    if (root == nullptr)
        return nullptr;
    QPoint at(point.x, point.y);
    // The point comes in client coordinates, but childAt expects those of the root widget.
    if (QWidget* client = wnd->Data().client.data())
        at = client->mapTo(root, at);
    QWidget* child = root->childAt(at);
    // No child lies there, so the root itself takes the event.
    if (child == nullptr)
        child = root;
    *local = child->mapFrom(root, at);
    return child;
}

void SendMouse(CWnd* wnd, QEvent::Type type, POINT point, UINT button, UINT keys) {
    QPoint local;
    QPointer<QWidget> target = MouseTarget(wnd, point, &local);
    if (target.isNull())
        return;
    const Qt::MouseButton pressed = type == QEvent::MouseMove ? Qt::NoButton : ButtonOf(button);
    // In Qt the held buttons exclude the one just released. A move carries no button at all, even
    // between uiMouseDown and uiMouseUp.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(pressed);
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), pressed, held,
                      ModifiersOf(keys));
    QApplication::sendEvent(target.data(), &event);
}

}  // namespace

void uiPressKey(CWnd* wnd, UINT virtualKey, UINT keys, char character) {
    if (wnd == nullptr)
        return;
    tvui::EnsureApplication();
    int key = tvui::QtKeyOf(virtualKey);
    // For printable ASCII the Qt key code is the upper-case character, so 'a' becomes 65, which is
    // Qt::Key_A. The case that was typed survives in the event's text.
    if (key == 0 && std::isprint(static_cast<unsigned char>(character)))
        key = std::toupper(static_cast<unsigned char>(character));
    // Neither the virtual key nor the character names a key, so nothing is sent.
    if (key == 0)
        return;
    const QString text = character != 0 ? QString(QChar::fromLatin1(character)) : QString();
    const Qt::KeyboardModifiers modifiers = ModifiersOf(keys);
    SendKey(wnd, QEvent::KeyPress, key, modifiers, text);
    SendKey(wnd, QEvent::KeyRelease, key, modifiers, text);
}

namespace {

// A character beyond ASCII, given as its UTF-8 bytes, typed as one key.
void TypeCharacter(CWnd* wnd, const QString& character) {
    if (wnd == nullptr || character.isEmpty())
        return;
    tvui::EnsureApplication();
    // The key code holds only the first UTF-16 unit of the upper-case form; the complete character
    // travels as the text.
    const int key = static_cast<int>(character.toUpper().at(0).unicode());
    SendKey(wnd, QEvent::KeyPress, key, Qt::NoModifier, character);
    SendKey(wnd, QEvent::KeyRelease, key, Qt::NoModifier, character);
}

}  // namespace

// A null text types nothing.
void uiTypeText(CWnd* wnd, const char* text) {
    for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
        if (static_cast<unsigned char>(*c) >= 0x80) {
            const char* end = c + 1;
            // Continuation bytes have 10 as their top bits. For the bytes C3 A9 the scan stops
            // behind A9, and both go out as one key. The terminating null is no continuation byte,
            // so the scan cannot run past the end.
            while ((static_cast<unsigned char>(*end) & 0xC0) == 0x80)
                ++end;
            TypeCharacter(wnd, QString::fromUtf8(c, end - c));
            // The loop's own increment then steps to the next character.
            c = end - 1;
            continue;
        }
        switch (*c) {
            case '\n':
                // The Return key carries a carriage return as its text, not the newline of the
                // string.
                uiPressKey(wnd, VK_RETURN, 0, '\r');
                break;
            case '\t':
                uiPressKey(wnd, VK_TAB, 0, '\t');
                break;
            case '\b':
                uiPressKey(wnd, VK_BACK, 0, '\b');
                break;
            default:
                uiPressKey(wnd, 0, 0, *c);
                break;
        }
    }
}

void uiMouseDown(CWnd* wnd, POINT point, UINT button, UINT keys) {
    if (wnd != nullptr)
        SendMouse(wnd, QEvent::MouseButtonPress, point, button, keys);
}

void uiMouseMove(CWnd* wnd, POINT point) {
    if (wnd != nullptr)
        SendMouse(wnd, QEvent::MouseMove, point, 0, 0);
}

void uiMouseUp(CWnd* wnd, POINT point, UINT button, UINT keys) {
    if (wnd != nullptr)
        SendMouse(wnd, QEvent::MouseButtonRelease, point, button, keys);
}

void uiClick(CWnd* wnd, POINT point, UINT button, UINT keys) {
    uiMouseDown(wnd, point, button, keys);
    uiMouseUp(wnd, point, button, keys);
}

void uiDoubleClick(CWnd* wnd, POINT point) {
    uiClick(wnd, point);
    // Qt reports the second press as a double-click event in place of a normal press, so the order
    // is press, release, double click, release.
    if (wnd != nullptr)
        SendMouse(wnd, QEvent::MouseButtonDblClick, point, MK_LBUTTON, 0);
    uiMouseUp(wnd, point);
}

void uiHover(CWnd* wnd, POINT point) {
    if (wnd == nullptr)
        return;
    QPoint local;
    QPointer<QWidget> target = MouseTarget(wnd, point, &local);
    if (target.isNull())
        return;
    // Sends the tip request at once, without the resting time of a real mouse. Over a toolbar this
    // is the event ButtonHints answers.
    QHelpEvent event(QEvent::ToolTip, local, target->mapToGlobal(local));
    QApplication::sendEvent(target.data(), &event);
}

namespace {

bool IsTitled(const QAction* action, const std::string& title) {
    const QString text = action->text();
    const QString wanted = QString::fromStdString(title);
    // The text behind a tab is the shortcut, so "Save" also finds "Save\tCtrl+S". Mnemonic
    // ampersands are part of the text and must be given in the title.
    return text == wanted || text.section('\t', 0, 0) == wanted;
}

// Returns the first match, even a disabled one; uiChooseMenuItem tests that itself.
QAction* ItemTitled(const QWidget* view, const std::string& title) {
    for (QAction* action : view->actions())
        if (!action->isSeparator() && IsTitled(action, title))
            return action;
    return nullptr;
}

// Opens an item's pop-up beside it, as hovering there would.
QMenu* OpenPopupOf(QWidget* view, QAction* action) {
    QMenu* popup = action->menu();
    if (popup == nullptr)
        return nullptr;
    QPoint at;
    if (auto* bar = qobject_cast<QMenuBar*>(view)) {
        bar->setActiveAction(action);
        at = bar->mapToGlobal(bar->actionGeometry(action).bottomLeft());
    } else {
        auto* menu = static_cast<QMenu*>(view);
        menu->setActiveAction(action);
        at = menu->mapToGlobal(menu->actionGeometry(action).topRight());
    }
    // Activating the item may already have opened the pop-up.
    if (!popup->isVisible())
        popup->popup(at);
    return popup;
}

}  // namespace

BOOL uiChooseMenuItem(CWnd* frame, const std::vector<std::string>& path) {
    auto* window = frame != nullptr ? qobject_cast<QMainWindow*>(frame->Data().widget.data()) : nullptr;
    QWidget* view = window != nullptr ? window->menuWidget() : nullptr;
    if (view == nullptr || path.empty())
        return FALSE;
    // Guarded pointers, because a menu may be deleted while the path is being walked.
    std::vector<QPointer<QMenu>> opened;
    bool chosen = false;
    for (std::size_t i = 0; i < path.size(); ++i) {
        QAction* action = ItemTitled(view, path[i]);
        // A missing or disabled item ends the walk with chosen still false, so the menus opened so
        // far are hidden below and the result is FALSE.
        if (action == nullptr || !action->isEnabled())
            break;
        // Every title but the last must lead to a pop-up, in which the next title is looked up.
        if (i + 1 < path.size()) {
            QMenu* popup = OpenPopupOf(view, action);
            if (popup == nullptr)
                break;
            opened.emplace_back(popup);
            view = popup;
            continue;
        }
        if (opened.empty()) {
            action->trigger();  // an item of the bar itself
        } else {
            // Return on the active item makes the innermost menu choose it as a user would, which
            // closes the whole chain; trigger alone would leave the menus open.
            opened.back()->setActiveAction(action);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(opened.back(), &enter);
        }
        chosen = true;
    }
    // Choosing closes them all; otherwise they close from the innermost out.
    for (auto popup = opened.rbegin(); !chosen && popup != opened.rend(); ++popup)
        if (!popup->isNull())
            (*popup)->hide();
    // The closing of the menus and the posted command arrive now.
    QApplication::sendPostedEvents();
    QApplication::sendPostedEvents();
    return chosen ? TRUE : FALSE;
}
