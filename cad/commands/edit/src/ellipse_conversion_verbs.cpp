// The verbs of the ellipse and arc conversions.

#include "cad/edit/ellipse_conversion.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

const tVerbRegistration kEllipseConversionVerbs{
    {"EL2ARC", static_cast<std::int32_t (*)(tCadEngine&)>(cadEllipseToArcs)},
    {"ARCTOPNTS", cadArcToPoints},
};

}  // namespace
