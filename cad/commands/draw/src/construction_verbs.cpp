// The verbs of the construction-geometry commands.

#include "cad/draw/construction_geometry.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

// Pairs each verb text with the function that carries it out. The object sits at namespace scope,
// so its constructor runs during static initialization and nothing here has to call it. It is also
// local to this translation unit, so a further construction verb is added as another pair in this
// list, with its function declared in an included header.
const tVerbRegistration kConstructionVerbs{
    {"GLINESLP", cadGeometryLineSlopeCommand},        {"GCROSS", cadGeometryCrossCommand},
    {"GLINEPP", cadGeometryLineTwoPointsCommand},     {"GCIR", cadGeometryCircleCommand},
    {"GCIRDIA", cadGeometryCircleDiametersCommand},   {"MAKEGEOM", cadMakeGeometryCommand},
    {"GLINEPRL", cadGeometryParallelCommand},         {"GC3POINT", cadGeometryCircle3PointsCommand},
    {"GCTANCPT", cadCircleTangentCirclePointCommand}, {"GCTANLL", cadCircleTangentLinesCommand},
    {"GCTANLC", cadCircleTangentLineCircleCommand},   {"GCTANCC", cadCircleTangentCirclesCommand},
    {"GCTANLP", cadCircleTangentLinePointCommand},    {"GCTAN3L", cadCircleTangentThreeLinesCommand},
    {"GLNTANC", cadLineTangentCircleCommand},         {"GLNTANCC", cadLineTangentCirclesCommand},
    {"GLNPERPB", cadGeometryPerpendicularCommand},    {"FILLGCIR", cadFillGeometryCircleCommand},
    {"FILLGARC", cadFillGeometryArcCommand},          {"FILLGEOM", cadFillGeometryCommand},
};

}  // namespace
