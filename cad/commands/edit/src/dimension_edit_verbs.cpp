// The verbs of the dimension and arrow edits of this area.

#include "cad/edit/dimension_edits.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

const tVerbRegistration kDimensionEditVerbs{
    {"CUTDIMLN", cadCutDimensionLine},
    {"EDARROW", cadEditArrowHeads},
    {"DIMALTER", cadAlterDimension},
};

}  // namespace
