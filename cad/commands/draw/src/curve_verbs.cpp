// The verbs of the curve, ellipse and freehand commands.

#include "cad/draw/curves.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

// Registers five drawing verbs in one table, kCurveVerbs. ELL and ELLBIT share cadAddEllipses and
// differ only in the flag their wrapper passes, so the wrappers must stay matched to their names.
std::int32_t Ellipses(tCadEngine& engine) {
    return cadAddEllipses(engine, false);
}
std::int32_t EllipseSnips(tCadEngine& engine) {
    return cadAddEllipses(engine, true);
}

const tVerbRegistration kCurveVerbs{
    {"SPLINE", cadVerb<cadCircularSplineCommand>},
    {"CURVE", cadVerb<cadCubicSplineCurveCommand>},
    {"ELL", Ellipses},
    {"ELLBIT", EllipseSnips},
    {"FREEHAND", cadVerb<cadFreehandCommand>},
};

}  // namespace
