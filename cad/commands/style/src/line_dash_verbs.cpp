// SETLINEDASH and the retired SETLNSTY.

#include "cad/style/line_dash_verbs.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <string>

#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/line_types.h"
#include "cad/store/line_type_table.h"

namespace {

// Limit for a style name, used both for the prompt and for the cut afterwards.
constexpr int kNameLength = 33;
constexpr char kContinuous[] = "CONTINUOUS";

}  // namespace

// Edits one entry of the shared line type table in place. The numeric answers go straight into the
// entry, so there is no step that takes them back.
std::int32_t cadEditLineStyles(tCadEngine& engine) {
    tLineTypeTable& table = cadLineTypes();
    try {
        // Makes room for the whole range first, so that each number the clamp below lets through
        // has an entry.
        table.Reserve(kMaxLineTypes);
    } catch (const std::bad_alloc&) {
        cadLowMemoryBox("Reading Line styles");
        return -1;
    }
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::int16_t number = 0;
    prompts.AskShort("Enter number of line for style change", number);
    if (number == kSymbolLineStyle)
        return -1;
    // Numbers out of range are moved to the nearest end: 0 or -3 edits entry 1.
    const int n = std::clamp<int>(number, 1, kMaxLineTypes - 1);
    tLineType& type = table.Entry(n);
    std::string name = type.name;
    prompts.AskString("Enter new style name", name, kNameLength);
    name.resize(std::min<std::size_t>(name.size(), kNameLength));
    // The unsigned char parameter matters, as toupper is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    type.name = name;
    prompts.AskDouble("Enter new repeat factor", type.repeatFactor);
    type.repeatFactor = std::max(type.repeatFactor, 1.0);
    prompts.AskShort("Enter new pixel repeat factor for screen", type.screenRepeat);
    std::int16_t* v = type.points;
    prompts.AskThreeShorts("First 3 values", v[0], v[1], v[2]);
    prompts.AskThreeShorts("Next 3 values", v[3], v[4], v[5]);
    prompts.AskThreeShorts("Next 3 values", v[6], v[7], v[8]);
    prompts.AskTwoShorts("Last 2 values", v[9], v[10]);
    // A first stretch that runs the whole pattern is continuous, whatever it was called.
    if (v[1] == 100)
        type.name = kContinuous;
    // Has to follow the questions, since the pattern is prepared from the values just entered.
    cadPrepareLineTypePattern(n);
    return 0;
}

std::int32_t cadObsoleteLineStyle(tCadEngine& /*engine*/) {
    // Keeps a macro that calls the verb repeatedly from raising the box each time; the result is
    // -1 on every call.
    static bool told = false;
    if (!told) {
        told = true;
        cadInfoBox(
            "This function SETLNSTY is obsolete. Use SETLINEDASH instead. Function probably called from "
            "LINETYPE.MAC");
    }
    return -1;
}

namespace {

const tVerbRegistration kLineDashVerbs{
    {"SETLINEDASH", cadEditLineStyles},
    {"SETLNSTY", cadObsoleteLineStyle},
};

}  // namespace
