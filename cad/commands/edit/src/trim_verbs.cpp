// The verbs of the corner commands.

#include "cad/edit/trim_fillet.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

const tVerbRegistration kTrimVerbs{
    {"FILLET", cadFillet},
    {"TRIM", cadTrim},
    {"CHAMFER", cadChamfer},
};

}  // namespace
