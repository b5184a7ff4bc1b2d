// The verbs of arrows.

#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/style/arrow_commands.h"

namespace {

const tVerbRegistration kArrowVerbs{
    {"ARROW", cadArrowCommand},
    {"ARROWDEF", cadArrowDefaultsCommand},
};

}  // namespace
