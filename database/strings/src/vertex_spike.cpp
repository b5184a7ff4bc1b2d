#include "vertex_spike.h"

#include <cmath>
#include <numbers>

#include "core/survey_functions.h"
#include "database/strings/string_records.h"

namespace {

bool same(double a, double b) {
    return std::fabs(a - b) <= std::fabs(b) * 1e-12 + 1e-12;
}

bool atOrigin(const CVertexEle& v) {
    return same(v.m_x, 0) && same(v.m_y, 0);
}

double direction(const CVertexEle& from, const CVertexEle& to) {
    double angle = coreGetAngle(to.m_y - from.m_y, to.m_x - from.m_x);
    while (angle < -1e-12)
        angle += 2 * std::numbers::pi;
    return angle;
}

// Legs meeting at less than a right angle, told without their bearings (a
// string's every vertex read is tested). Legs too short for their bearings
// to be sure are left to the bearings.
bool plainlyOnward(const CVertexEle& a, const CVertexEle& b, const CVertexEle& c) {
    const double ux = b.m_x - a.m_x, uy = b.m_y - a.m_y;
    const double vx = c.m_x - b.m_x, vy = c.m_y - b.m_y;
    constexpr double kSureLength2 = 1e-18;
    return ux * ux + uy * uy > kSureLength2 && vx * vx + vy * vy > kSureLength2 && ux * vx + uy * vy > 0;
}

}  // namespace

bool dbfIsSpike(const CVertexEle* a, const CVertexEle* b, const CVertexEle* c) {
    if (a == nullptr || b == nullptr || c == nullptr || atOrigin(*a) || atOrigin(*c) ||
        same(b->m_vertexRef, a->m_vertexRef) || same(b->m_vertexRef, c->m_vertexRef))
        return false;
    if (plainlyOnward(*a, *b, *c))
        return false;
    double turn = std::fabs(direction(*b, *c) - direction(*a, *b));
    if (turn > std::numbers::pi)
        turn = 2 * std::numbers::pi - turn;
    constexpr double kTurnBack = 3 * std::numbers::pi / 4;
    return turn >= kTurnBack - (kTurnBack * 1e-12 + 1e-12);
}
