// The verbs of drawing lines, taking points and the element commands.

#include "cad/draw/element_adding.h"
#include "cad/draw/parallel_lines.h"
#include "cad/draw/perimeters_to_lines.h"
#include "cad/draw/symbol_files.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/input_verbs.h"
#include "cad/input/spline_switches.h"
#include "cad/macro/live_verbs.h"

namespace {

// Most commands go in through the cadVerb wrapper. SETMACUNDO and PARLLDEF are entered as plain
// functions; cadSetMacroUndoCommand already takes the engine and returns a std::int32_t. A verb is
// tied to its function only by its row, so a renamed verb must be changed in this table.
const tVerbRegistration kDrawingVerbs{
    {"LINE", cadVerb<cadLineCommand>},
    {"PTLINE", cadVerb<cadPointLineCommand>},
    {"ESCAPE", cadVerb<cadEscapeCommand>},
    {"DONE", cadVerb<cadDoneCommand>},
    {"ENTERPT", cadVerb<cadEnterPointCommand>},
    {"HOME", cadVerb<cadHomeCommand>},
    {"TORESPONSE", cadVerb<cadFocusResponseCommand>},
    {"HATCHTOL", cadVerb<cadHatchToLinesCommand>},
    {"SETMACUNDO", cadSetMacroUndoCommand},
    {"PARLLDEF", cadParallelDefaults},
    {"NEWSYMFL", cadVerb<cadNewSymbolFileCommand>},
    {"MAKESYM", cadVerb<cadMakeSymbolsCommand>},
    {"SPNLINEARC", cadVerb<cadSplineLineArcCommand>},
};

}  // namespace
