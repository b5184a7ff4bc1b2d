// The verbs of the basic element commands, and the fault-test verbs that do nothing.

#include "cad/draw/basic_elements.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

// Binds the command names of the basic elements to their handlers. Commands that take just the
// engine go through cadVerb, while the rectangle and data item commands need a second argument,
// which small wrappers fix.
std::int32_t Rectangles(tCadEngine& engine) {
    return cadRectanglesCommand(engine, true);
}
std::int32_t RectanglesInCurrentObject(tCadEngine& engine) {
    return cadRectanglesCommand(engine, false);
}
std::int32_t DataItems(tCadEngine& engine) {
    return cadDataItemCommand(engine, false);
}
std::int32_t DataItemsOfKind(tCadEngine& engine) {
    return cadDataItemCommand(engine, true);
}

// Nothing refers to this object by name: constructing it during static initialisation is what
// hands the table over. A new command needs its row here.
const tVerbRegistration kBasicElementVerbs{
    {"CIR", cadVerb<cadCircleCommand>},
    {"CIR2P", cadVerb<cadCircleTwoPointsCommand>},
    {"CIRDIA", cadVerb<cadCircleDiametersCommand>},
    {"ARC", cadVerb<cadArcCommand>},
    {"ARCR", cadVerb<cadArcRadiusCommand>},
    {"RECT", Rectangles},
    {"RECTPERIM", RectanglesInCurrentObject},
    {"POINT", cadVerb<cadPointCommand>},
    {"TEXT", cadVerb<cadTextCommand>},
    {"DATA", DataItems},
    {"DATA_EX", DataItemsOfKind},
    {"DIE13", cadVerb<cadFaultTestCommand>},
    {"DIEFP", cadVerb<cadFaultTestCommand>},
};

}  // namespace

std::int32_t cadFaultTestCommand(tCadEngine&) {
    return 0;
}
