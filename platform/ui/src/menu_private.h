#pragma once
// The menus behind their handles: each live menu's items, kept by the layer
// so that menu objects, frames and tracking all read the same menu.

#include <string>
#include <vector>

#include "platform/ui/popup_menu.h"

namespace tvui {

struct MenuItem {
    UINT flags = 0;
    UINT command = 0;       // 0 for separators and sub-menus
    HMENU popup = nullptr;  // the sub-menu of an MF_POPUP item
    std::string text;
};

struct MenuData {
    std::vector<MenuItem> items;
    bool bar = false;
};

// The items of a live menu, null for a handle that names none.
MenuData* MenuOf(HMENU menu);

}  // namespace tvui
