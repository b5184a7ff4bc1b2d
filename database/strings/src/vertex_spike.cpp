/*
 * Decides whether a string doubles back at b by comparing the directions of its two legs.
 * dbfIsSpike comes here only when dbfPlainlyOnward has not already ruled a spike out.
 */
#include "vertex_spike.h"

#include <cmath>
#include <numbers>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"

namespace {

bool atOrigin(const SpikeVertex& v) {
    return coreNear(v.x, 0) && coreNear(v.y, 0);
}

double direction(const SpikeVertex& from, const SpikeVertex& to) {
    double angle = coreGetAngle(to.y - from.y, to.x - from.x);
    while (angle < -1e-12)
        angle += 2 * std::numbers::pi;
    return angle;
}

}  // namespace

bool dbfTurnsBack(const SpikeVertex& a, const SpikeVertex& b, const SpikeVertex& c) {
    if (atOrigin(a) || atOrigin(c) || coreNear(b.vertexRef, a.vertexRef) || coreNear(b.vertexRef, c.vertexRef))
        return false;
    double turn = std::fabs(direction(b, c) - direction(a, b));
    // Directions of 10 and 350 degrees differ by 340, but the turn between them is 20.
    if (turn > std::numbers::pi)
        turn = 2 * std::numbers::pi - turn;
    constexpr double kTurnBack = 3 * std::numbers::pi / 4;
    return turn >= kTurnBack - coreTolerance(kTurnBack);
}
