/*
 * Holds the ground rules of one menu: an item's identifier is kFirstMenuCommand plus its index in
 * items, so items may only be appended once identifiers are given out.
 */
#include "shell/menu_file.h"

#include <strings.h>

#include "shell/shell_helpers.h"

// A file without a MAINMENU section shows an empty menu bar.
MenuFile::MenuFile() {
    menu.CreateMenu();
}

MenuFile::~MenuFile() = default;

// Needs an empty list, so it runs before any section is read: the four commands then get
// kFirstMenuCommand + 0 to + 3.
void MenuFile::AddReservedItems() {
    // Commands the CAD window and toolbars send by these fixed identifiers.
    for (const char* command : {"#ABORT_REPEAT", "enterpt", "#toreponse", "spnlinearc"}) {
        auto item = std::make_unique<TopBarMenuItem>();
        item->command = command;
        items.push_back(std::move(item));
    }
}

// "C:\menus\cad.mnu" becomes "cad", the name that IsCadMenu compares.
void MenuFile::SetName(const char* path) {
    std::string base = path != nullptr ? path : "";
    if (const auto slash = base.find_last_of("\\/:"); slash != std::string::npos)
        base.erase(0, slash + 1);
    if (const auto dot = base.rfind('.'); dot != std::string::npos)
        base.erase(dot);
    name = base;
}

bool MenuFile::HasRoomForItem(int line) {
    if (kFirstMenuCommand + items.size() <= kLastMenuCommand)
        return true;
    // The flag keeps a long file from raising this warning again for each further line.
    if (!m_warnedFull) {
        m_warnedFull = true;
        WarningMessage(
            "Menu file '%s' has more commands than its 4096 identifiers allow; the command on "
            "line %d and those after it are left out",
            name.c_str(), line);
    }
    return false;
}

const TopBarMenuItem* MenuFile::ItemOf(UINT id) const {
    // The lower bound comes first because the unsigned subtraction would wrap for a smaller
    // identifier.
    if (id < kFirstMenuCommand || id - kFirstMenuCommand >= items.size())
        return nullptr;
    return items[id - kFirstMenuCommand].get();
}

CMenu* MenuFile::FileMenu() const {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        std::string title;
        menu.GetMenuString(static_cast<UINT>(i), title, MF_BYPOSITION);
        if (strcasecmp(title.c_str(), "&File") == 0 && menu.GetSubMenu(i) != nullptr)
            return menu.GetSubMenu(i);
    }
    return nullptr;
}
