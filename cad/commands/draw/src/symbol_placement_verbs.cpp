// ADDSYM: one symbol inserted by name, for macros.

#include <string>

#include "cad/base/message_boxes.h"
#include "cad/draw/symbol_loading.h"
#include "cad/edit/selection.h"
#include "cad/draw/symbol_placement.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/point_sets.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/pattern_header.h"

namespace {

constexpr int kNameLength = 30;

}  // namespace

std::int32_t cadAddSymbolCommand(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::string name;
    if (prompts.AskString("Enter symbol name", name, kNameLength) != 0)
        return -1;
    const int n = cadFindSymbol(name.c_str(), true);
    if (n < 0) {
        cadErrorBox("Symbol not found");
        return -1;
    }
    double x = 0, y = 0;
    if (cadGetEntryPoint(engine, "Symbol position", x, y) != 0)
        return -1;
    double scale = 1, rotation = 0;
    prompts.AskTwoDoubles("Symbol scale and rot", scale, rotation);
    tSymbolPoint snip1, snip2;
    std::uint8_t* object = nullptr;
    if (cadInsertSymbol(engine, x, y, scale, scale, rotation, n, snip1, snip2, object, false) != 0)
        return -1;
    tPatternHeader(object).SetMark(1);
    cadMarkObjectElements(engine, object, 1);
    engine.DrawObject(object);
    return 1;
}

namespace {

const tVerbRegistration kSymbolInsertVerbs{
    {"ADDSYM", cadAddSymbolCommand},
};

}  // namespace
