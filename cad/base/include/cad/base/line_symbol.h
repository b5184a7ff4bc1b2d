#pragma once
// The keys of symbol-line blocks already scaled during one transformation run.

#include <cstdint>

#include "core/ui_list.h"

class LineSymbol : public UI_ELEMENT {
public:
    explicit LineSymbol(std::int16_t blockKey = 0) : key(blockKey) {}
    std::int16_t key;
};

// True when a LineSymbol with that key is in the list; false for no list.
bool cadLineSymbolListHas(const UI_LIST* list, std::int16_t key);
// Appends a LineSymbol with that key; nothing for no list.
void cadLineSymbolListAdd(UI_LIST* list, std::int16_t key);
