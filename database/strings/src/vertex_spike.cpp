#include "vertex_spike.h"

#include <cmath>
#include <numbers>

#include "core/survey_functions.h"
#include "database/strings/string_records.h"

namespace {

bool same(double a, double b) {
    return std::fabs(a - b) <= std::fabs(b) * 1e-12 + 1e-12;
}

// What the test reads of a vertex, whichever form it is read in.
struct SpikeVertex {
    double x, y, vertexRef;
};

SpikeVertex spikeVertex(const CVertexEle& v) {
    return {v.m_x, v.m_y, v.m_vertexRef};
}

SpikeVertex spikeVertex(const VertexValues& v) {
    return {v.x, v.y, v.vertexRef};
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

// Legs meeting at less than a right angle, told without their bearings (a
// string's every vertex read is tested). Legs too short for their bearings
// to be sure are left to the bearings.
inline bool plainlyOnward(const SpikeVertex& a, const SpikeVertex& b, const SpikeVertex& c) {
    const double ux = b.x - a.x, uy = b.y - a.y;
    const double vx = c.x - b.x, vy = c.y - b.y;
    constexpr double kSureLength2 = 1e-18;
    return ux * ux + uy * uy > kSureLength2 && vx * vx + vy * vy > kSureLength2 && ux * vx + uy * vy > 0;
}

template <class Vertex>
bool isSpike(const Vertex* va, const Vertex* vb, const Vertex* vc) {
    if (va == nullptr || vb == nullptr || vc == nullptr)
        return false;
    const SpikeVertex a = spikeVertex(*va), b = spikeVertex(*vb), c = spikeVertex(*vc);
    if (atOrigin(a) || atOrigin(c) || same(b.vertexRef, a.vertexRef) || same(b.vertexRef, c.vertexRef))
        return false;
    if (plainlyOnward(a, b, c))
        return false;
    double turn = std::fabs(direction(b, c) - direction(a, b));
    if (turn > std::numbers::pi)
        turn = 2 * std::numbers::pi - turn;
    constexpr double kTurnBack = 3 * std::numbers::pi / 4;
    return turn >= kTurnBack - (kTurnBack * 1e-12 + 1e-12);
}

}  // namespace

bool dbfIsSpike(const CVertexEle* a, const CVertexEle* b, const CVertexEle* c) {
    return isSpike(a, b, c);
}

bool dbfIsSpike(const VertexValues* a, const VertexValues* b, const VertexValues* c) {
    return isSpike(a, b, c);
}
