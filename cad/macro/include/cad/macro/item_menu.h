#pragma once
// The item menu of a question: items separated by commas; '&' marks the next
// character as the hot key (the '&' stays, so the menu underlines it); an
// item holding '#' is a separator line; '!' anywhere is removed and checks the
// item; blanks around an item are dropped. Items get the numbers 1, 2, 3 ...
// in order, separators none.

#include <string>
#include <vector>

#include "cad/base/cad_export.h"

struct tMenuItem {
    std::string text;
    int number = 0;  // 0 for a separator
    bool checked = false;
};

CAD_EXPORT std::vector<tMenuItem> cadMenuItems(const char* items);

// Pops the menu up at the mouse, owned by the "Cadpopup" window (made once,
// hidden, owned by the host's frame): the item number picked, -1 when the menu
// closed without a pick or its command did not arrive within a second.
CAD_EXPORT int cadTrackItemMenu(const char* items);
