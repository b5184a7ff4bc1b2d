// The verb of the polygon snip.

#include "cad/edit/polygon_snip.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

const tVerbRegistration kPolygonSnipVerbs{
    {"POLYSNIP", cadPolySnip},
};

}  // namespace
