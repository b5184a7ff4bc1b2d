// The verbs of the transform commands.

#include "cad/edit/transform_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

// Pairs each verb name with the command function it runs; being a namespace-scope constant, the
// table is constructed without a call from this code.
const tVerbRegistration kTransformVerbs{
    {"NEARPWS", cadObjectToWorkspace},
    {"FLASHWS", cadFlashWorkspace},
    {"MIRROR", cadMirror},
    {"MOVE", cadMove},
    {"SCALE", cadScale},
    {"PSCALE", cadPScale},
    {"ROTATE", cadRotate},
    {"REPEAT", cadRepeat},
    {"SCALEREPEAT", cadScaleRepeat},
    {"DROP", cadDrop},
};

}  // namespace
