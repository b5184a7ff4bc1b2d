// The verbs of the editing commands.

#include "cad/edit/delete_commands.h"
#include "cad/edit/geometry_edit.h"
#include "cad/edit/rescale.h"
#include "cad/edit/stretch.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"

namespace {

// Adapts the engine's method to the signature of a verb, which takes the engine alone, by
// supplying cadPlaceCursor; the method's result becomes the verb's result.
std::int32_t DeletePreviousElements(tCadEngine& engine) {
    return engine.DeletePreviousElements(cadPlaceCursor);
}

// DELPREV names the wrapper above, and CENTERPAPER goes through the cadVerb template.
const tVerbRegistration kEditVerbs{
    {"NEWSCALE", cadNewScaleCommand},
    {"STRETCH", cadStretchCommand},
    {"CENTERPAPER", cadVerb<cadCenterPaperCommand>},
    {"ISODRAW", cadIsoDrawCommand},
    {"DELINBOX", cadDeleteInBoxCommand},
    {"DELEL", cadDeletePickedElement},
    {"DELPAT", cadDeletePickedObject},
    {"DELHATCH", cadDeleteHatch},
    {"DELGEOEL", cadDeleteGeometryElement},
    {"DELGEOM", cadDeleteAllGeometry},
    {"DELPREV", DeletePreviousElements},
};

}  // namespace
