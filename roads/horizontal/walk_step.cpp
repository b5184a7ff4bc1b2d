// The chainage walk's step, its end tests and its upkeep of the road's
// chainage index.

#include <cmath>

#include "core/geometry_numeric.h"
#include "database/points/site_display.h"
#include "database/road/chainage_names.h"
#include "database/road/section_file.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/walk_state.h"
#include "shell/walk_settings.h"

namespace {

// Escape pumps the message queue; once every few points keeps a long walk
// from spending its time there.
constexpr int kEscapePollPoints = 32;

}  // namespace

HorWalkState& horWalk() {
    static HorWalkState state;
    return state;
}

int CHorAlignment::StepChainage() {
    HorWalkState& w = horWalk();
    const WalkSettings& s = roadWalkSettings();
    if (s.chainagesFromIndex) {
        if (dbfNextChainage(w.walkChainage, 0) == 0) {
            w.walkEnded = 1;
            return 0;
        }
        return 1;
    }
    const double interval = w.walkInterval;
    double next = w.walkChainage + interval;
    if (s.roundToInterval) {
        next = interval + std::floor(w.walkChainage / interval) * interval;
        if (std::round(next * 1000.0) == std::round(w.walkChainage * 1000.0))
            next = std::round(w.walkChainage * 10000.0) / 10000.0 + interval;
    }
    w.walkChainage = next;
    return 1;
}

bool CHorAlignment::WalkStops() {
    HorWalkState& w = horWalk();
    if (w.sinceEscapePoll++ % kEscapePollPoints == 0)
        dbfCheckEscape(horState().escape, 1);
    return horState().escape != 0 || w.walkEnded != 0 ||
           roadExceeds(dbfChgEquation(w.walkChainage), roadWalkSettings().stopChainage);
}

bool CHorAlignment::KeyPointDue(double running) const {
    const double last = dbfChgEquation(horWalk().lastChainage);
    return running >= last - coreTolerance(last) && !roadExceeds(running, roadWalkSettings().stopChainage);
}

bool CHorAlignment::WalkStoresChainages() const {
    const HorWalkState& w = horWalk();
    return !w.offsetMode && !(horState().operation == kHorPlacingData && !w.collectStations);
}

void CHorAlignment::StoreWalkChainage(double chainage, double y, double x, int kind, int number) {
    const HorWalkState& w = horWalk();
    if (horState().operation == kHorPlacingData && !w.collectStations)
        return;
    const WalkSettings& s = roadWalkSettings();
    const double shown = kind != 0 ? dbfEquationChg(chainage) : chainage;
    CHGBASE record{};
    const unsigned at = dbfInsertChainage(shown, &record);
    if (at == 0)
        return;
    record.x = x;
    record.y = y;
    record.labelKind = static_cast<std::uint8_t>(kind);
    record.keyPoint = static_cast<std::uint16_t>(number);
    const bool listed = kind == 0 || (s.keyChainagesOn && kind >= 1 && kind <= 4);
    if (listed) {
        if (!s.chainagesFromIndex)
            record.switchedOff = 0;
    } else if (at != 1) {
        record.switchedOff = 1;
    }
    dbfStoreChg(at, &record);
}

void CHorAlignment::RemoveKeyChainages() {
    const WalkSettings& s = roadWalkSettings();
    const double start = dbfRoundChg(s.startChainage);
    // The index holds chainages as shown, the stop is a running one: a key
    // point just beyond it in an equation range would go and not come back.
    const double stop = dbfRoundChg(dbfEquationChg(s.stopChainage));
    double chainage = start;
    unsigned at = dbfFindChainage(chainage, 1);
    CHGBASE record{};
    while (at != 0 && chainage <= stop + coreTolerance(stop)) {
        dbfGrabChg(at, &record);
        const bool key = record.labelKind != 0 && record.labelKind != 6;
        // The search from below the deleted one may land before the range.
        if (key && chainage >= start - coreTolerance(start)) {
            const double deleted = chainage;
            dbfDelChainage(deleted);
            chainage = deleted - 1.0;
            at = dbfFindChainage(chainage, 1);
            continue;
        }
        at = dbfNextChainage(chainage, 1);
    }
}
