// PARLLINE and PARLLINEPERIM: the setting-out run (drawn fresh or an existing
// perimeter), one parallel line per line of the parallel defaults, and the
// lines closing off the ends of an open run.

#include <algorithm>
#include <cmath>

#include "cad/draw/parallel_generation.h"
#include "cad/draw/perimeter_entry.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/input_verbs.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/virtual_drawing.h"
#include "parallel_end_joins.h"

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

// The direction of travel of a run element at its start or at its end.
double TravelAt(const tRunElement& e, bool atEnd) {
    double a;
    if (e.type == kRecLine) {
        a = std::atan2(e.ey - e.sy, e.ex - e.sx) / kRad;
    } else {
        const double px = atEnd ? e.ex : e.sx, py = atEnd ? e.ey : e.sy;
        a = std::atan2(e.cy - py, e.cx - px) / kRad + (e.cw ? 90.0 : -90.0);
    }
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}

// A line across the parallel lines at one end of the run.
void CloseEnd(tDrawingDocument& engine, tParallelDefaults defaults, double px, double py, double theta,
              double angle, double least, double most) {
    double cosine = std::cos((angle - 90.0) * kRad);
    if (std::fabs(cosine) < 0.01)
        cosine = cosine < 0 ? -0.01 : 0.01;
    const double t = (theta - 180.0 + angle) * kRad;
    const double l1 = least / cosine, l2 = most / cosine;
    cadAddLine(engine, px + l1 * std::cos(t), py + l1 * std::sin(t), px + l2 * std::cos(t),
               py + l2 * std::sin(t), defaults.GetEndPen(), defaults.GetEndLineType(), defaults.GetEndWidth(),
               cadLineArcDefaults(engine).symbol);
}

const tVerbRegistration kParallelLineVerbs{
    {"PARLLINE", [](tCadEngine& engine) { return cadParallelLines(engine, false); }},
    {"PARLLINEPERIM", [](tCadEngine& engine) { return cadParallelLines(engine, true); }},
};

}  // namespace

std::int32_t cadParallelLines(tCadEngine& engine, bool perimeter) {
    tParallelDefaults defaults = cadParallelDefaultsOf(engine);
    const tLineArcDefaults lad = cadLineArcDefaults(engine);
    defaults.SetEndPen(lad.pen);
    defaults.SetEndLineType(static_cast<std::int16_t>(lad.lineType));
    defaults.SetEndWidth(static_cast<float>(lad.width));
    tVirtualDrawing& drawing = engine.GetVirtualDrawing();
    if (!perimeter) {
        drawing.addpat("_");
        cadBeginCommand(engine);
    }

    std::vector<tRunElement> run;
    // Where the run starts among the lines and arcs of the current object.
    std::size_t before = 0;
    if (defaults.GetDrawFresh() != 0) {
        before = cadRunElements(drawing.CurrentObject()).size();
        if (defaults.GetStraight() != 0)
            cadLineCommand(engine);
        else
            cadBentLine(engine);
        run = cadRunElements(drawing.CurrentObject());
        run.erase(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(std::min(before, run.size())));
        if (run.empty())
            return -1;
        cadBeginCommand(engine);
    } else {
        if (!perimeter && cadEnterPerimeter(engine, 1) == 0)
            return -1;
        run = cadRunElements(drawing.CurrentObject());
        if (run.empty())
            return -1;
        // Without draw fresh the perimeter is not kept: the lines take its place.
        engine.EraseObject(drawing.CurrentObject());
        drawing.InitCurrentPattern("_");
        cadBeginCommand(engine);
    }

    const bool closed = cadRunIsClosed(run);
    const int count = std::clamp<int>(defaults.GetCount(), 0, kMaxParallelLines);
    std::int32_t generated = 0;
    int lastAdded = 0;
    double least = 0, most = 0;
    for (int k = 1; k <= count; ++k) {
        lastAdded = cadAddParallelLine(engine, defaults, k, run, closed);
        if (lastAdded > 0)
            ++generated;
        const double d = engine.WorldToDrawingLength(defaults.GetOffset(k));
        least = std::min(least, d);
        most = std::max(most, d);
    }

    // A single fresh line may end on the lines it meets instead of being capped.
    bool startJoined = false, endJoined = false;
    if (defaults.GetDrawFresh() != 0 && count == 1 && lastAdded > 0) {
        const std::size_t parallel = before + run.size();
        startJoined = cadJoinParallelEndToCrossingLine(engine, before, parallel, false);
        endJoined = cadJoinParallelEndToCrossingLine(engine, parallel - 1,
                                                     parallel + static_cast<std::size_t>(lastAdded) - 1, true);
    }

    if (defaults.GetCloseEnds() != 0 && !closed) {
        const double s = std::clamp(defaults.GetStartAngle(), 1.0, 189.0);
        const double e = std::clamp(defaults.GetEndAngle(), 1.0, 189.0);
        if (!startJoined)
            CloseEnd(engine, defaults, run.front().sx, run.front().sy, TravelAt(run.front(), false), s, least,
                     most);
        if (!endJoined)
            CloseEnd(engine, defaults, run.back().ex, run.back().ey, TravelAt(run.back(), true), e, least,
                     most);
    }
    return generated;
}
