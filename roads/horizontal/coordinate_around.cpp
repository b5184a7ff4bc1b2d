// The indexed chainages around a new one coordinated again: a walk over
// the index between its switched-on neighbours, or over the curve it lies
// in and one chainage beyond each end, the walk settings kept.

#include <algorithm>

#include "database/road/chainage_names.h"
#include "database/road/section_file.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/walk_state.h"
#include "shell/walk_settings.h"

namespace {

// From the indexed chainage at or after this one (as shown), the next or
// previous switched-on one; where there is none, the one found first.
double SwitchedOnBeyond(double chainage, bool next) {
    double at = chainage;
    if (dbfFindChainage(at, 1) == 0)
        return chainage;
    double beyond = at;
    const unsigned found = next ? dbfNextChainage(beyond, 0) : dbfPrevChainage(beyond, 0);
    return found != 0 ? beyond : at;
}

}  // namespace

void CHorAlignment::CoordinateAround(double chainage) {
    HorizontalState& state = horState();
    WalkSettings& s = roadWalkSettings();
    const WalkSettings kept = s;
    const int pi = state.currentPI;
    const double running = dbfChgEquation(chainage);
    double start = chainage;
    double stop = chainage;
    if (pi >= 1 && pi + 1 < state.piCount) {
        const HorCurveRec& curve = m_rows[static_cast<std::size_t>(pi)];
        if (roadExceeds(running, curve.btcChainage) && roadExceeds(curve.etcChainage, running)) {
            start = dbfEquationChg(curve.btcChainage);
            stop = dbfEquationChg(curve.etcChainage);
        }
    }
    s.startChainage = SwitchedOnBeyond(start, false);
    s.stopChainage = dbfChgEquation(SwitchedOnBeyond(stop, true));
    s.chainagesFromIndex = 1;
    s.roundToInterval = 0;
    // The walk's points go into the index only: nothing is listed.
    const int operation = state.operation;
    state.operation = kHorEditAlignment;
    state.escape = 0;
    HorWalkState& w = horWalk();
    w.offsetMode = 0;
    w.joinStarted = 0;
    w.walkInterval = s.straightInterval;
    m_recoordinate = 1;
    // The stop ends the walk within the curve after the next.
    WalkAlignment(std::clamp(pi + 2, 1, state.piCount - 1));
    state.operation = operation;
    s.startChainage = kept.startChainage;
    s.stopChainage = kept.stopChainage;
    s.chainagesFromIndex = kept.chainagesFromIndex;
    s.roundToInterval = kept.roundToInterval;
}
