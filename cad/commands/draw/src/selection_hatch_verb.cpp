// SELECTHATCH: the hatch perimeters picked become the selection, its
// counters and handles following.
#include "cad/draw/hatch_commands.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

std::int32_t SelectHatchPerimeters(tCadEngine& engine) {
    const std::int32_t result = cadSelectHatchPerimeter(engine);
    cadUpdateHandles(engine, 1);
    return result;
}

const tVerbRegistration kSelectHatchVerb{{"SELECTHATCH", SelectHatchPerimeters}};

}  // namespace
