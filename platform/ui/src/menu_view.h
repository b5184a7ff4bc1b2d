#pragma once
// Qt's view of a menu handle: the items of a menu added to a Qt menu or menu
// bar, pop-ups filled afresh each time they open. With a frame, the frame
// hears WM_INITMENUPOPUP before a pop-up opens, WM_MENUSELECT as items are
// highlighted and when the menus close, and gets the chosen command posted
// as WM_COMMAND. A tracked menu's owner hears the same, but its pick is the
// tracking's answer, never posted.

#include <QMenu>

#include "menu_private.h"

namespace tvui {

class PopupView : public QMenu {
public:
    // position: the pop-up's place in the menu that holds it. tracked: a
    // menu TrackPopupMenu shows, built whole at once (its answer may pick
    // from a pop-up never opened), frame being its owner.
    PopupView(HMENU menu, HWND frame, int position, QWidget* parent, bool tracked = false);

private:
    void Fill();

    HMENU m_menu;
    HWND m_frame;
    int m_position;
    bool m_tracked;
};

// Adds the menu's items to a QMenu or QMenuBar; the chosen command is each
// action's data.
void AddMenuItems(QWidget* view, HMENU menu, HWND frame, bool tracked = false);
// Takes the items off a view, deleting them and their pop-ups once control
// is back in the event loop (an item may be the one being chosen).
void ClearMenuView(QWidget* view);

}  // namespace tvui
