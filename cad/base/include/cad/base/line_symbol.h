#pragma once
// The keys of symbol-line blocks already scaled during one transformation run.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "core/ui_list.h"

class CAD_EXPORT LineSymbol : public UI_ELEMENT {
public:
    explicit LineSymbol(std::int16_t blockKey = 0) : key(blockKey) {}
    std::int16_t key;
};

// True when a LineSymbol with that key is in the list; false for no list.
CAD_EXPORT bool cadLineSymbolListHas(const UI_LIST* list, std::int16_t key);
// Appends a LineSymbol with that key; nothing for no list.
CAD_EXPORT void cadLineSymbolListAdd(UI_LIST* list, std::int16_t key);
