// What ENQUIRE reads from the commands: the element nearest a point, the
// AskJump switch, the parallel defaults and the single parallel copies.

#include "cad/base/option_bars.h"
#include "cad/draw/parallel_generation.h"
#include "cad/draw/parallel_lines.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/enquiry.h"
#include "cad/view/cursor_moves.h"

namespace {

// The picked elements are dropped and just the result is passed on; a value of kNothingFound or
// more means that no element was found.
double NearestElement(tDrawingDocument& document, double x, double y, int kind) {
    tElementPicks picks;
    return cadNearestElement(document, x, y, kind, picks);
}

void ParallelDefaults(tCadEngine& engine, double values[7]) {
    const tParallelDefaults defaults = cadParallelDefaultsOf(engine);
    values[0] = defaults.GetDrawFresh();
    values[1] = defaults.GetStartAngle();
    values[2] = defaults.GetEndAngle();
    values[3] = defaults.GetStraight();
    values[4] = defaults.GetCloseEnds();
    values[5] = defaults.GetFillet();
    values[6] = defaults.GetCount();
}

// The order of the four values is what the reader relies on; the two switches are given as 1 or 0.
void ParallelCopies(double values[4]) {
    values[0] = cadParallelCopyBySpacing ? 1 : 0;
    values[1] = cadBarOptions().parallelSpacing;
    values[2] = cadParallelCopyCount;
    values[3] = cadParallelCopyTrim ? 1 : 0;
}

bool ParallelLine(tCadEngine& engine, int line, double values[4]) {
    const tParallelDefaults defaults = cadParallelDefaultsOf(engine);
    if (line < 1 || line > defaults.GetCount() || line > kMaxParallelLines)
        return false;
    values[0] = defaults.GetLineType(line);
    values[1] = defaults.GetPen(line);
    values[2] = defaults.GetWidth(line);
    values[3] = defaults.GetOffset(line);
    return true;
}

// The flag exists for its initialiser, which fills in the shared service table during static
// initialisation. The askJump entry reads the switch at each call, so later changes are seen.
const bool kRegistered = [] {
    tEnquiryServices& services = cadEnquiryServices();
    services.nearestElement = NearestElement;
    services.askJump = [] { return cadAskJump; };
    services.parallelDefaults = ParallelDefaults;
    services.parallelLine = ParallelLine;
    services.parallelCopies = ParallelCopies;
    return true;
}();

}  // namespace
