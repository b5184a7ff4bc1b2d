#include "vertex_spike.h"

#include <cmath>
#include <numbers>

#include "core/survey_functions.h"

namespace {

bool same(double a, double b) {
    return std::fabs(a - b) <= std::fabs(b) * 1e-12 + 1e-12;
}

bool atOrigin(const SpikeVertex& v) {
    return same(v.x, 0) && same(v.y, 0);
}

double direction(const SpikeVertex& from, const SpikeVertex& to) {
    double angle = coreGetAngle(to.y - from.y, to.x - from.x);
    while (angle < -1e-12)
        angle += 2 * std::numbers::pi;
    return angle;
}

}  // namespace

bool dbfTurnsBack(const SpikeVertex& a, const SpikeVertex& b, const SpikeVertex& c) {
    if (atOrigin(a) || atOrigin(c) || same(b.vertexRef, a.vertexRef) || same(b.vertexRef, c.vertexRef))
        return false;
    double turn = std::fabs(direction(b, c) - direction(a, b));
    if (turn > std::numbers::pi)
        turn = 2 * std::numbers::pi - turn;
    constexpr double kTurnBack = 3 * std::numbers::pi / 4;
    return turn >= kTurnBack - (kTurnBack * 1e-12 + 1e-12);
}
