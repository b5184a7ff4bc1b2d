// The verbs of the dimension and arrow edits of this area.

#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/style/dimension_arrow_edits.h"

namespace {

const tVerbRegistration kDimensionEditVerbs{
    {"EDDIM", cadEditDimensions},
    {"ARRSIZE", cadArrowSize},
};

}  // namespace
