// The verbs of line styles, pen colours, dimension defaults and hatch plotting.

#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/hatch_object.h"
#include "cad/style/dimension_verbs.h"
#include "cad/style/line_style.h"
#include "cad/style/pen_colour_verbs.h"
#include "cad/style/symbol_line_verbs.h"
#include "cad/style/text_defaults_verb.h"

namespace {

// Ties macro verb names to their functions; the table is built during static initialisation and
// nothing in this file refers to it by name. Functions that take a tCadEngine& and return
// std::int32_t, such as cadSetColourCommand, stand here bare, while several others go through
// cadVerb. A new verb needs its own line here.
const tVerbRegistration kStyleVerbs{
    {"PLOTHAT", cadVerb<cadPlotHatchesCommand>},
    {"PLOTWHAT", cadVerb<cadPlotWhatCommand>},
    {"LINETYPE", cadLineTypeCommand},
    {"TAKELPEN", cadVerb<cadTakeLinePen>},
    {"PLINEDEF", cadPolylineDefaults},
    {"LINESTYLEAPPLY", cadApplyLineDefaults},
    {"LINETYPEDLG", cadVerb<cadLineTypeDialog>},
    {"DIMPARM", cadDimensionParameters},
    {"DIMDEF", cadDimensionDefaults},
    {"PEN", cadPenCommand},
    {"WIDTH", cadWidthCommand},
    {"LINESYMBOL", cadLineSymbolCommand},
    {"TEXTDEF", cadVerb<cadTextDefaultsCommand>},
    {"SETCOLOR", cadSetColourCommand},
    {"SETACADCOLORMODE", cadSetAcadColourModeCommand},
};

}  // namespace
