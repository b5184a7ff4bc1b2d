// The verbs of the perimeter entry.

#include "cad/draw/perimeter_entry.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

// Ties verb names to their functions. cadShowPerimeter takes a tDrawingDocument rather than a
// tCadEngine, so it is wrapped in cadVerb.
const tVerbRegistration kPerimeterVerbs{
    {"CIRPERIM", cadCirclePerimeter},         {"OBJPERIM", cadObjectPerimeter},
    {"SHOWPERIM", cadVerb<cadShowPerimeter>}, {"SETUSEWIDTHPERIM", cadSetUseWidthInPerimeter},
    {"AUTOPERIM", cadAutoPerimeterCommand},   {"INTERSECTPERIM", cadIntersectionPerimeter},
};

}  // namespace
