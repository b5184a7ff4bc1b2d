// DATA and DATA_EX: labelled data items, each answer proposed again for the next.

#include <string>

#include "cad/draw/basic_elements.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/input/data_items.h"
#include "cad/input/point_sets.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"

namespace {

constexpr int kMostDataText = 150;

// The last answers, proposed by the next data item of any drawing.
std::string gLastText;
std::int32_t gLastKind = 0;

}  // namespace

std::int32_t cadDataItemCommand(tCadEngine& engine, bool askKind) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::int32_t added = 0;
    double x = 0, y = 0;
    while (cadGetEntryPoint(engine, "Enter location for data point", x, y) == 0) {
        if (prompts.AskString("Enter text for data point", gLastText, kMostDataText) != 0)
            break;
        const int visible = prompts.AskYesNo("Should this data item be visible ?", 1);
        if (askKind && prompts.AskInt("Enter data item type (1-5)", gLastKind) != 0)
            break;
        cadBeginCommand(engine);
        cadAddDataItem(engine, x, y, askKind ? gLastKind : 0, 0, visible, gLastText.c_str());
        ++added;
    }
    return added;
}
