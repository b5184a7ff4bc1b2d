// The drawing API's symbol insertion.

#include "cad/base/message_boxes.h"
#include "cad/draw/symbol_loading.h"
#include "cad/draw/symbol_placement.h"
#include "cad/store/pattern_header.h"
#include "cad/window/cad_window.h"

// Returns 1 once the symbol is placed and drawn, 0 when the name is unknown or the insertion
// fails. object is filled in by cadInsertSymbol and so is used only after that call has returned
// 0.
int CCadWindow::gsAddSymbol(const char* name, double x, double y, double size, double angle) {
    const int n = cadFindSymbol(name, true);
    if (n < 0) {
        cadErrorBox("Symbol not found");
        return 0;
    }
    tSymbolPoint snip1, snip2;
    std::uint8_t* object = nullptr;
    // A program's call: nobody to answer attribute questions.
    if (cadInsertSymbol(*engine, x, y, size, size, angle, n, snip1, snip2, object, true) != 0)
        return 0;
    tPatternHeader(object).SetMark(1);
    engine->DrawObject(object);
    return 1;
}
