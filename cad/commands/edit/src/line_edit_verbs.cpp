// The verbs of the single-element line edits.

#include "cad/edit/line_edits.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

// CHPTHOOK and OBJHOOK lead to the same handler, so a change to cadChangeHookPoint shows under
// both names.
const tVerbRegistration kLineEditVerbs{
    {"DIVIDE", cadDivide},
    {"JOINLINE", cadJoinLine},
    {"TRIMLINELEN", cadTrimLineLength},
    {"TRIMMULTILINE", cadTrimMultipleLines},
    {"CHPTHOOK", cadChangeHookPoint},
    {"OBJHOOK", cadChangeHookPoint},
    {"MOVE1EL", cadMoveElement},
    {"ADDRBALN", cadAddRemoveBalloon},
};

}  // namespace
