/*
 * Turns the items of a menu handle into Qt actions and passes what the user does with them back to
 * the owning window as Windows menu messages. AddMenuItems makes a PopupView for an item with a
 * submenu, and a PopupView fills itself through AddMenuItems, so the two recurse down the menu. An
 * untracked pop-up with a frame stays empty until it is about to show, when Fill rebuilds it from
 * the handle; a tracked or frameless one is built whole in its constructor.
 */
#include "menu_view.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>

#include "window_impl.h"

namespace tvui {

namespace {

// The window is looked up afresh at each send; a handle with no CWnd behind it gets nothing and
// answers 0.
LRESULT SendToFrame(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = WndOf(frame);
    return wnd != nullptr ? wnd->SendMessage(message, wParam, lParam) : 0;
}

// The menus are closed once no pop-up of the bar is open any more; moving
// from one pop-up of the bar to the next is no closing.
void TellClosedWhenDone(QMenuBar* bar, HWND frame) {
    QPointer<QMenuBar> watched(bar);
    // Queued so the check runs after this pop-up has hidden and, on a move along the bar, the next
    // one has shown; checked at once, the gap between them could pass for a close.
    QMetaObject::invokeMethod(
        bar,
        [watched, frame] {
            if (watched.isNull())
                return;
            for (const PopupView* view : watched->findChildren<PopupView*>())
                if (view->isVisible())
                    return;
            // Flags of 0xFFFF with a null menu are how WM_MENUSELECT says that the menu has
            // closed.
            SendToFrame(frame, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        },
        Qt::QueuedConnection);
}

}  // namespace

PopupView::PopupView(HMENU menu, HWND frame, int position, QWidget* parent, bool tracked)
    : QMenu(parent), m_menu(menu), m_frame(frame), m_position(position), m_tracked(tracked) {
    if (tracked || frame == nullptr) {
        // A pop-up nested in another sends nothing while it is built: AddMenuItems is then walking
        // the parent's items, which a handler could change.
        const bool top = dynamic_cast<PopupView*>(parent) == nullptr;
        // The tracked menu itself is told to its owner before it is built;
        // its pop-ups are built at once and told again as they open.
        if (top && frame != nullptr)
            Fill();
        else
            AddMenuItems(this, m_menu, m_frame, true);
        if (!top && frame != nullptr)
            connect(this, &QMenu::aboutToShow, this, &PopupView::Fill);
        return;
    }
    connect(this, &QMenu::aboutToShow, this, &PopupView::Fill);
    if (auto* bar = qobject_cast<QMenuBar*>(parent); bar != nullptr)
        connect(this, &QMenu::aboutToHide, bar, [bar, frame] { TellClosedWhenDone(bar, frame); });
}

void PopupView::Fill() {
    if (m_frame != nullptr) {
        // Sent before the items are read, so what the frame changes in the menu shows in this very
        // opening. FALSE says it is not the window menu.
        SendToFrame(m_frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_menu),
                    MAKELPARAM(static_cast<WORD>(m_position), FALSE));
        ClearMenuView(this);
    }
    AddMenuItems(this, m_menu, m_frame, m_tracked);
}

void AddMenuItems(QWidget* view, HMENU menu, HWND frame, bool tracked) {
    const MenuData* data = MenuOf(menu);
    if (data == nullptr)
        return;
    int position = 0;
    for (const MenuItem& item : data->items) {
        auto* action = new QAction(QString::fromStdString(item.text), view);
        action->setSeparator((item.flags & MF_SEPARATOR) != 0);
        action->setEnabled((item.flags & (MF_GRAYED | MF_DISABLED)) == 0);
        // Comes before setChecked, which Qt ignores on an action that is not checkable.
        action->setCheckable((item.flags & MF_CHECKED) != 0);
        action->setChecked((item.flags & MF_CHECKED) != 0);
        action->setData(item.command);
        if (item.popup != nullptr)
            action->setMenu(new PopupView(item.popup, frame, position, view, tracked));
        if (frame != nullptr) {
            // A pop-up is named by its position, a command by its id: a pop-up in third place,
            // separators counted, sends 2.
            const WORD highlighted = static_cast<WORD>(item.popup != nullptr ? position : item.command);
            const WORD flags = static_cast<WORD>((item.flags & ~MF_BYPOSITION) | MF_HILITE);
            QObject::connect(action, &QAction::hovered, view, [frame, highlighted, flags, menu] {
                SendToFrame(frame, WM_MENUSELECT, MAKEWPARAM(highlighted, flags),
                            reinterpret_cast<LPARAM>(menu));
            });
            if (!tracked && item.popup == nullptr && !(item.flags & MF_SEPARATOR)) {
                // Copied, since the item itself may be gone from the menu when the action is
                // triggered.
                const UINT command = item.command;
                QObject::connect(action, &QAction::triggered, view,
                                 [frame, command] { PostToHandle(frame, WM_COMMAND, command, 0); });
            }
        }
        view->addAction(action);
        ++position;
    }
}

void ClearMenuView(QWidget* view) {
    for (QAction* action : view->actions()) {
        view->removeAction(action);
        // A QAction does not own its menu; the pop-up is a child of the view and would otherwise
        // pile up with each refill.
        if (QMenu* popup = action->menu())
            popup->deleteLater();
        action->deleteLater();
    }
}

}  // namespace tvui
