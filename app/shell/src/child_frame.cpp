/*
 * Common behaviour of the MDI child frames: it switches the main frame's menu and toolbars when
 * the first child appears or the last one goes, and keeps the list of open windows in the Windows
 * menu. The list is not patched but removed and built again on each update, and its entries are
 * recognised by their command ids alone. All of it does nothing without a main frame.
 */
#include "shell/child_frame.h"

#include <string>

#include "platform/ui/popup_menu.h"
#include "shell/main_frame.h"

namespace {

constexpr const char* kWindowMenuTitle = "&Windows";
constexpr UINT kFirstWindowListId = AFX_IDM_FIRST_MDICHILD;
constexpr int kMaxListedTitle = 99;

// The title must match exactly, with its ampersand. Returns null if the bar has no such menu.
CMenu* FindWindowMenu(CMenu& bar) {
    for (int i = 0; i < bar.GetMenuItemCount(); ++i) {
        std::string title;
        bar.GetMenuString(i, title, MF_BYPOSITION);
        if (title == kWindowMenuTitle)
            return bar.GetSubMenu(i);
    }
    return nullptr;
}

void RemoveWindowList(CMenu& menu) {
    // Runs backwards, so deleting an item doesn't shift the ones still to be looked at.
    for (int n = menu.GetMenuItemCount() - 1; n >= 0; --n) {
        const UINT id = menu.GetMenuItemID(n);
        // The entry with the first id is the top of the list, and the item above it is the
        // separator UpdateWindowMenu added. Both go and the search ends, which leaves the fixed
        // items above alone.
        if (id == kFirstWindowListId) {
            menu.DeleteMenu(n, MF_BYPOSITION);
            if (n > 0)
                menu.DeleteMenu(n - 1, MF_BYPOSITION);
            return;
        }
        // Sub-menus answer -1; they are not entries of the list.
        if (id > kFirstWindowListId && id != static_cast<UINT>(-1))
            menu.DeleteMenu(n, MF_BYPOSITION);
    }
}

// "&3" for 3, "1&2" for 12: the mnemonic is the last digit.
std::string ListNumber(int number) {
    std::string digits = std::to_string(number);
    digits.insert(digits.size() - 1, "&");
    return digits;
}

}  // namespace

void CChildFrame::OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd) {
    CMDIChildWnd::OnMDIActivate(activate, activateWnd, deactivateWnd);
    if (g_mainFrame == nullptr)
        return;
    // No window taking over means the last child is going, and no window giving way means the
    // first has come. A change between two children passes through neither branch. The toolbar
    // positions are saved before the toolbars are hidden.
    if (!activate && activateWnd == nullptr) {
        g_mainFrame->SaveToolbarPositions();
        g_mainFrame->ShowHideToolbars(0);
        g_mainFrame->LoadDefaultMenu();
    } else if (activate && deactivateWnd == nullptr) {
        g_mainFrame->SelectMenu(true);
        g_mainFrame->ShowHideToolbars(5);
    }
}

// A null active window just clears the old list.
void CChildFrame::UpdateWindowMenu(CMDIChildWnd* active) {
    if (g_mainFrame == nullptr)
        return;
    CMenu* bar = g_mainFrame->GetMenu();
    CMenu* menu = bar != nullptr ? FindWindowMenu(*bar) : nullptr;
    if (menu == nullptr)
        return;
    RemoveWindowList(*menu);
    if (active == nullptr)
        return;
    const std::vector<CMDIChildWnd*> children = g_mainFrame->MDIGetChildren();
    if (children.empty())
        return;
    menu->AppendMenu(MF_SEPARATOR);
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::string title;
        children[i]->GetWindowText(title);
        if (title.size() > kMaxListedTitle)
            title.resize(kMaxListedTitle);
        const std::string text = ListNumber(static_cast<int>(i) + 1) + " " + title;
        const UINT flags = MF_STRING | (children[i] == active ? MF_CHECKED : 0);
        // The id follows the position: the third child gets the first id plus 2 and a text that
        // starts with "&3". RemoveWindowList relies on the first entry having exactly the first
        // id.
        menu->AppendMenu(flags, kFirstWindowListId + i, text.c_str());
    }
}
