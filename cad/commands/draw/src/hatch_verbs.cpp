// The verbs of the hatch and area commands.

#include "cad/draw/hatch_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

// Pairs the verbs with their commands in a static object, constructed at program start; the
// strings are the exact words, HATCHSYLEAPPLY included.
const tVerbRegistration kHatchVerbs{
    {"HATCH", cadHatchCommand},       {"HATCHPERIM", cadHatchPerimeterCommand},
    {"ADDHATCH", cadAddHatchCommand}, {"HATCHWS", cadSelectHatchPerimeter},
    {"PICKHATX", cadPickHatchIndex},  {"HATCHSYLEAPPLY", cadApplyHatchStyle},
    {"QRYAREA", cadAreaQueryCommand}, {"QRYAREAPERIM", cadAreaQueryPerimeterCommand},
};

}  // namespace
