// The chainage walk over the whole alignment: curve by curve under the PI
// method, element by element under the element method, the interval
// switched between straights and curves and the walk set going again after
// each curve's key points.

#include <algorithm>
#include <cstdio>

#include "database/points/site_display.h"
#include "database/road/chainage_names.h"
#include "database/road/section_file.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/road_elements.h"
#include "horizontal/walk_state.h"
#include "shell/module_values.h"
#include "shell/walk_settings.h"

namespace {

bool Below(double a, double b) {
    return roadExceeds(b, a);
}

// Escape pressed or the chainage index at its end.
bool WalkInterrupted() {
    return dbfCheckEscape(horState().escape, 1) != 0 || horWalk().walkEnded != 0;
}

HorElementRow ElementOf(const HorCurveRec& entry) {
    HorElementRow row;
    row.type = entry.name[0];
    row.chainage = entry.trIn;
    row.y = entry.y;
    row.x = entry.x;
    row.number = entry.number;
    row.radius = entry.radius;
    row.bearing = entry.forwardBearing;
    return row;
}

}  // namespace

void CHorAlignment::StartWalk() {
    HorWalkState& w = horWalk();
    const WalkSettings& s = roadWalkSettings();
    // A listing that stores nothing must not take the key points out of the
    // index either.
    if (WalkStoresChainages())
        RemoveKeyChainages();
    w.walkChainage = s.startChainage;
    w.walkEnded = 0;
    w.lastWasKey = 0;
    w.sinceEscapePoll = 0;
    if (s.chainagesFromIndex && dbfFindChainage(w.walkChainage, 1) == 0)
        w.walkEnded = 1;
    w.lastChainage = w.walkChainage;
}

bool CHorAlignment::StartedWalkEnds() {
    StartWalk();
    return horWalk().walkEnded != 0;
}

bool CHorAlignment::ReseatWalk(double interval, bool closingStep) {
    HorWalkState& w = horWalk();
    const WalkSettings& s = roadWalkSettings();
    // Stopped inside the curve, the walk is over: set going again from its
    // last point, a step on another interval's grid could fall short of
    // the stop and be placed on the straight though it lies on the curve.
    if (roadExceeds(dbfChgEquation(w.walkChainage), s.stopChainage))
        return true;
    if (m_recoordinate == 0) {
        // Without the closing step the walk has listed nothing of this
        // curve yet (it starts inside it): stepping on from the last point
        // would pass over the start.
        if (closingStep) {
            w.walkChainage = w.lastChainage;
            if (!StepChainage())
                return false;
        }
    } else if (!s.roundToInterval) {
        dbfFindChainage(w.walkChainage, 0);
    } else {
        const double held = w.walkChainage;
        if (!w.offsetMode && closingStep) {
            w.walkChainage = w.lastChainage + interval;
            if (dbfFindChainage(w.walkChainage, 1) == 0 || w.walkChainage == kNoChainage)
                w.walkChainage = held;
        }
        if (closingStep && !StepChainage())
            return false;
    }
    if (Below(w.walkChainage, w.lastChainage))
        w.walkChainage = w.lastChainage;
    return true;
}

void CHorAlignment::WalkAlignment(int last) {
    if (StartedWalkEnds())
        return;
    HorWalkState& w = horWalk();
    const WalkSettings& s = roadWalkSettings();
    const HorCurveRec* pi = m_rows.get();
    if (last < 2) {
        WalkToCurveStart(1, last);
    } else {
        int i = 0;
        while (i < last &&
               (Below(pi[i].btcChainage, s.startChainage) ||
                (s.startChainage == 0.0 && pi[i].btcChainage == 0.0)) &&
               Below(pi[i].etcChainage, s.startChainage))
            ++i;
        bool firstKeyOut = true;
        for (int j = std::max(i, 1); j < last; ++j) {
            if (WalkToCurveStart(j, last) == 0)
                firstKeyOut = false;
            if (WalkInterrupted())
                return;
            w.walkInterval = s.curveInterval;
            if (!ReseatWalk(s.curveInterval, firstKeyOut))
                return;
            if (pi[j].trIn > 1e-12) {
                WalkEntryTransition(j, nullptr);
                if (WalkInterrupted())
                    return;
            }
            WalkArc(j);
            if (WalkInterrupted())
                return;
            if (pi[j].trOut > 1e-12) {
                WalkExitTransition(j, nullptr);
                if (WalkInterrupted())
                    return;
            }
            w.walkInterval = s.straightInterval;
            if (!ReseatWalk(s.straightInterval, true))
                return;
        }
        if (Below(dbfChgEquation(w.walkChainage), s.stopChainage))
            WalkToCurveStart(last, last);
    }
    if (WalkInterrupted())
        return;
    const HorCurveRec& end = pi[last];
    const double e = end.radius;
    if (roadExceeds(e - 0.005, s.stopChainage) || roadExceeds(e, dbfChgEquation(w.walkChainage)) ||
        !roadExceeds(e, dbfChgEquation(w.lastChainage)))
        return;
    w.walkPointY = end.y;
    w.walkPointX = end.x;
    w.walkBearing = end.backBearing;
    w.walkChainage = w.walkPointChainage = dbfEquationChg(e);
    OutputEndPoint();
}

void CHorAlignment::WalkElements(int last) {
    if (StartedWalkEnds())
        return;
    HorWalkState& w = horWalk();
    const WalkSettings& s = roadWalkSettings();
    HorElementRow previous;
    for (int i = 0; Below(dbfChgEquation(w.walkChainage), s.stopChainage) && i <= last; ++i) {
        const HorElementRow next = ElementOf(m_rows[static_cast<std::size_t>(i)]);
        if (i > 0) {
            WalkStraightElement(previous, next);
            w.walkInterval = s.curveInterval;
            WalkEntryTransitionElement(previous, next);
            WalkArcElement(previous, next);
            WalkExitTransitionElement(previous, next);
            m_rows[static_cast<std::size_t>(i - 1)].forwardBearing = previous.bearing;
            w.walkInterval = s.straightInterval;
        }
        previous = next;
        if (WalkInterrupted())
            return;
    }
    const double e = previous.chainage;
    if (!Below(e, dbfChgEquation(w.walkChainage)) || !roadExceeds(e, dbfChgEquation(w.lastChainage)) ||
        roadExceeds(e, s.stopChainage))
        return;
    w.walkPointY = previous.y;
    w.walkPointX = previous.x;
    // Element chainages are running; the end is printed as shown, as every
    // other point is.
    w.walkChainage = w.walkPointChainage = dbfEquationChg(e);
    OutputEndPoint();
}

void CHorAlignment::WalkWholeAlignment(int last) {
    if (roadModules().horizontal.elementMode)
        WalkElements(last);
    else
        WalkAlignment(last);
}

void CHorAlignment::OutputEndPoint() {
    HorWalkState& w = horWalk();
    char name[48];
    std::snprintf(name, sizeof name, "%.3lf", w.walkChainage);
    if (w.offsetMode)
        OutputOffsetPoints(name, w.walkPointY, w.walkPointX, w.walkBearing, nullptr);
    else
        OutputPoint(name, w.walkPointY, w.walkPointX, w.walkChainage, 0, 0);
    w.lastChainage = w.walkChainage;
    w.lastWasKey = 0;
}
