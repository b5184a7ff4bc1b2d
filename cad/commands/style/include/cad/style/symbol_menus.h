#pragma once
// The graphic menus of the symbol dialogs: pictures of the drawing's blocks
// ("&View Blocks" of the symbol line style) and of the loaded symbol file's
// symbols ("&View" of the symbol list). The CAD window, which owns the
// graphic menu and draws the pictures, gives them; without it the buttons
// pick nothing.

#include "cad/base/cad_export.h"

class tDrawingDocument;

struct tSymbolMenus {
    // The block picked (its place in the block list) or -1.
    int (*blocks)(tDrawingDocument& engine, int current) = nullptr;
    // The symbol picked of the first count, or -1.
    int (*symbols)(int count, int current) = nullptr;
};
CAD_EXPORT tSymbolMenus& cadSymbolMenus();

// The graphic menu "Select Symbol" over the symbol table (at most its first
// 119 entries) with the rubber band hidden meanwhile: the index picked or -1.
CAD_EXPORT int cadSelectSymbol(tDrawingDocument& engine);
// The graphic menu "Select Block for LineStyle" with the rubber band hidden
// meanwhile: the block picked or -1.
CAD_EXPORT int cadSelectBlock(tDrawingDocument& engine, int current);
