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

}  // namespace

bool dbfIsSpike(const CVertexEle* a, const CVertexEle* b, const CVertexEle* c) {
    if (a == nullptr || b == nullptr || c == nullptr || atOrigin(*a) || atOrigin(*c) ||
        same(b->m_vertexRef, a->m_vertexRef) || same(b->m_vertexRef, c->m_vertexRef))
        return false;
    double turn = std::fabs(direction(*b, *c) - direction(*a, *b));
    if (turn > std::numbers::pi)
        turn = 2 * std::numbers::pi - turn;
    constexpr double kTurnBack = 3 * std::numbers::pi / 4;
    return turn >= kTurnBack - (kTurnBack * 1e-12 + 1e-12);
}
