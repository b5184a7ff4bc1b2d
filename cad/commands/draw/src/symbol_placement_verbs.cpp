// ADDSYM: one symbol inserted by name, for macros.

#include <string>

#include "cad/base/message_boxes.h"
#include "cad/draw/symbol_loading.h"
#include "cad/draw/symbol_placement.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/point_sets.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/pattern_header.h"

namespace {

// Finds a symbol by name, inserts it at a point with one scale and a rotation, and draws it. The
// verb handler collects these values through prompts and passes them to the insert function, which
// asks nothing itself. The registration at the end ties the handler to its verb.
constexpr int kNameLength = 30;

}  // namespace

std::uint8_t* cadInsertSymbolByName(tCadEngine& engine, const char* name, double x, double y, double scale,
                                    double rotation, bool select) {
    const int n = cadFindSymbol(name, true);
    if (n < 0) {
        cadErrorBox("Symbol not found");
        return nullptr;
    }
    tSymbolPoint snip1, snip2;
    std::uint8_t* object = nullptr;
    // The single scale fills both scale arguments. A non-zero result returns null with no message
    // from here, before anything is marked or drawn.
    if (cadInsertSymbol(engine, x, y, scale, scale, rotation, n, snip1, snip2, object, false) != 0)
        return nullptr;
    if (select) {
        // The header and the elements are marked by separate calls, both before the object is
        // drawn.
        tPatternHeader(object).SetMark(1);
        cadMarkObjectElements(engine, object, 1);
    }
    engine.DrawObject(object);
    return object;
}

std::int32_t cadAddSymbolCommand(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::string name;
    if (prompts.AskString("Enter symbol name", name, kNameLength) != 0)
        return -1;
    // Tested before the position is asked, so an unknown name ends the verb early; the insert
    // function repeats the lookup for its own callers.
    if (cadFindSymbol(name.c_str(), true) < 0) {
        cadErrorBox("Symbol not found");
        return -1;
    }
    double x = 0, y = 0;
    if (cadGetEntryPoint(engine, "Symbol position", x, y) != 0)
        return -1;
    double scale = 1, rotation = 0;
    prompts.AskTwoDoubles("Symbol scale and rot", scale, rotation);
    // The symbol placed is the selection.
    return cadInsertSymbolByName(engine, name.c_str(), x, y, scale, rotation, true) != nullptr ? 1 : -1;
}

namespace {

const tVerbRegistration kSymbolInsertVerbs{
    {"ADDSYM", cadAddSymbolCommand},
};

}  // namespace
