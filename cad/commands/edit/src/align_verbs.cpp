// The verbs of alignment.

#include "cad/edit/align.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

const tVerbRegistration kAlignVerbs{
    {"ALIGN", cadAlign},
    {"SETALIGN", cadSetAlign},
};

}  // namespace
