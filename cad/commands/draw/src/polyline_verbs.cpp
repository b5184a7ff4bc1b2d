// The vertex verbs, SETID and the registration of the polyline verbs.

#include <cstdint>

#include "cad/base/macro_state.h"
#include "cad/draw/polyline_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/input/point_sets.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/polyline_adding.h"

namespace {

constexpr long kNoId = 2147483646;  // proposed answer: no id given

std::int32_t AppendVertices(tCadEngine& engine, const char* prompt, int kind) {
    std::int32_t count = 0;
    double x = 0, y = 0;
    // Points are taken until the entry is ended or cancelled, so one verb can append several
    // vertices of the same kind.
    while (cadGetEntryPoint(engine, prompt, x, y) == 0) {
        cadBeginCommand(engine);
        // Without a polyline to take it nothing is added; the count still grows.
        cadAddPolylineVertex(engine, tPolylineVertex::Point(x, y, kind));
        ++count;
    }
    return count;
}

const tVerbRegistration kPolylineVerbs{
    {"PLINE", cadVerb<cadPline>},
    {"PVERTEX", cadVerb<cadPolylineVertex>},
    {"PCWARCVERTEX", cadVerb<cadPolylineCwArcVertex>},
    {"PCCWARCVERTEX", cadVerb<cadPolylineCcwArcVertex>},
    {"SETID", cadVerb<cadSetElementIds>},
    {"COPYTOPOLY", cadVerb<cadCopyToPolyline>},
    {"POLYBULGE", cadVerb<cadPolyBulge>},
};

}  // namespace

std::int32_t cadPolylineVertex(tCadEngine& engine) {
    return AppendVertices(engine, "Enter next vertex", kVertexPoint);
}

// This enters only the centre; the arc's ends are the vertices before and after it, which must be
// entered as points.
std::int32_t cadPolylineCwArcVertex(tCadEngine& engine) {
    return AppendVertices(engine, "Enter next vertex arc center", kVertexCwCentre);
}

std::int32_t cadPolylineCcwArcVertex(tCadEngine& engine) {
    return AppendVertices(engine, "Enter next vertex arc center", kVertexCcwCentre);
}

// The pending list starts empty on each run, so giving no id clears what an earlier run left.
std::int32_t cadSetElementIds(tCadEngine& engine) {
    tElementIdState& ids = cadElementIds();
    ids.count = 0;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    if (cadMacroState().CompiledRunning != 0) {
        // A compiled macro reads as many ids as it has operands, up to kMaxPendingIds. The result
        // of AskLong is not looked at: an unanswered id is stored as 0.
        while (ids.count < macOperandCount() && ids.count < kMaxPendingIds) {
            long id = 0;
            prompts.AskLong("Enter next element id", id);
            ids.pending[ids.count++] = static_cast<std::int32_t>(id);
        }
        return 0;
    }
    do {
        // Accepting the proposed kNoId ends the list, so that number cannot be given as an id.
        long id = kNoId;
        if (prompts.AskLong("Enter next element id", id) != 0 || id == kNoId)
            break;
        // Answers beyond the capacity are still read from the typed-ahead input but not stored.
        if (ids.count < kMaxPendingIds)
            ids.pending[ids.count++] = static_cast<std::int32_t>(id);
    } while (cadMacroState().TypedAheadLeft());
    return 0;
}
