// The verbs of the boundary tidy and of lines to polyline.

#include "cad/edit/boundary_tidy.h"
#include "cad/edit/line_to_polyline.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

const tVerbRegistration kBoundaryVerbs{
    {"TIDYPOLY", cadTidyPoly},
    {"LINETOPOLY", cadLineToPoly},
};

}  // namespace
