/*
 * Keeps a set of 16-bit keys as LineSymbol elements in a UI_LIST, where a null list counts as
 * empty and ignores additions.
 */
#include "cad/base/line_symbol.h"

bool cadLineSymbolListHas(const UI_LIST* list, std::int16_t key) {
    if (!list)
        return false;
    for (UI_ELEMENT* e = list->First(); e; e = e->Next()) {
        if (static_cast<LineSymbol*>(e)->key == key)
            return true;
    }
    return false;
}

// Does not look for the key first, so adding it twice gives two elements.
void cadLineSymbolListAdd(UI_LIST* list, std::int16_t key) {
    if (list)
        list->Add(static_cast<UI_ELEMENT*>(new LineSymbol(key)));
}
