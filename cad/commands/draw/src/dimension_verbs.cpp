// The verbs of the dimension commands.

#include "cad/draw/dimension_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

// RDIM and RDIMFULL differ only in how the arc is given: by picking an element, or by a point on
// it and its centre.
const tVerbRegistration kDimensionVerbs{
    {"HDIM", cadHorizontalDimensionCommand},     {"VDIM", cadVerticalDimensionCommand},
    {"SDIM", cadSkewedDimensionCommand},         {"ODIM", cadOrdinateDimensionCommand},
    {"ADIM", cadAngularDimensionCommand},        {"RDIM", cadRadialDimensionCommand},
    {"RDIMFULL", cadRadialDimensionFullCommand},
};

}  // namespace
