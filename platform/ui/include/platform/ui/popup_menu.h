#pragma once
// Menus by handle: menu bars (CreateMenu) and pop-up menus (CreatePopupMenu)
// with string items, separators and sub-menus, tracked at a screen point or
// installed on a frame (CWnd::SetMenu). A CMenu object stands for one handle;
// destroying a menu destroys its sub-menus.
// Tracking goes through the modal-answer queue first (modal_answers.h): a
// queued answer with IDOK picks the command whose number its text holds (a
// number the menu does not have, or any other answer, closes it without a
// pick); unanswered without a screen it closes without a pick.

#include <memory>
#include <string>

#include "platform/ui/ui_defs.h"

class CWnd;

struct HMENU__;
using HMENU = HMENU__*;

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
// The item begins a new column of its pop-up: kept with the item, while the
// toolkit's menu lays its columns out by the screen's height alone.
inline constexpr UINT MF_MENUBARBREAK = 0x0020;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_HILITE = 0x0080;
// Sent to the frame before a pop-up of its menu bar opens: wParam the
// pop-up's handle, lParam MAKELPARAM(position in its parent menu, FALSE).
inline constexpr UINT WM_INITMENUPOPUP = 0x0117;
// Sent to the frame as an item of its menus is highlighted: wParam
// MAKEWPARAM(command, or position for a pop-up; flags), lParam the menu
// holding it; MAKEWPARAM(0, 0xFFFF) with no menu when the menus close.
inline constexpr UINT WM_MENUSELECT = 0x011F;
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) {
    return static_cast<WPARAM>(MAKELONG(lo, hi));
}
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
// Items are picked with either button (as they always are here).
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

class CMenu {
public:
    CMenu();
    // Destroys the menu it stands for, if any.
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    // The object standing for a live menu: the one attached to it, else one
    // the layer keeps until the menu is destroyed. Null for no live menu.
    static CMenu* FromHandle(HMENU menu);
    BOOL Attach(HMENU menu);
    HMENU Detach();

    // A new empty menu bar or pop-up menu; FALSE when the object already has one.
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // Destroys the menu and its sub-menus; FALSE when there was none.
    BOOL DestroyMenu();

    // A command item (MF_STRING, with MF_CHECKED, MF_GRAYED; '&' marks its hot
    // key, text after a tab is shown as the key hint), a separator line
    // (MF_SEPARATOR) or a sub-menu (MF_POPUP, id being its handle; the menu
    // then owns it).
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCSTR text = nullptr);
    // Removes an item by command (searching sub-menus too) or by position
    // (MF_BYPOSITION): DeleteMenu destroys a sub-menu it held, RemoveMenu
    // leaves it to the caller.
    BOOL DeleteMenu(UINT item, UINT flags);
    BOOL RemoveMenu(UINT item, UINT flags);
    // -1 for no menu.
    int GetMenuItemCount() const;
    // The command of the item at a position: 0 for a separator, -1 (as UINT)
    // for a sub-menu or no item.
    UINT GetMenuItemID(int position) const;
    CMenu* GetSubMenu(int position) const;
    // The item's text; the length copied, 0 when there is no such item.
    int GetMenuString(UINT item, LPSTR text, int maxCount, UINT flags) const;
    int GetMenuString(UINT item, std::string& text, UINT flags) const;
    // A command item's new command and text (MF_STRING); a sub-menu's item
    // keeps its sub-menu and takes the text only.
    BOOL ModifyMenu(UINT item, UINT flags, UINT_PTR id, LPCSTR text);
    // Set or clear the check mark, gray or enable an item; the previous state
    // (MF_CHECKED / MF_UNCHECKED, MF_GRAYED | MF_DISABLED / MF_ENABLED), or
    // -1 (as UINT) when there is no such item.
    UINT CheckMenuItem(UINT item, UINT check);
    UINT EnableMenuItem(UINT item, UINT enable);
    // The item's flags (MF_CHECKED, MF_GRAYED, MF_SEPARATOR, MF_POPUP ...), -1 when none.
    UINT GetMenuState(UINT item, UINT flags) const;

    // The menu at x, y (TPM_CENTERALIGN: centred across x). The command picked
    // is posted to the owner as WM_COMMAND; with TPM_RETURNCMD it is returned
    // instead (0: none). Without it the result is TRUE when one was picked.
    // The owner hears the menu as a frame its menu bar's (WM_INITMENUPOPUP,
    // WM_MENUSELECT, the closing) and its idle moments (WM_ENTERIDLE).
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);
};

// Destroys a menu and its sub-menus; FALSE when it is no live menu.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// The mouse position in screen coordinates.
BOOL GetCursorPos(POINT* point);
