// Crossings at the joint of two elements of a walk, counted once.

#include <cmath>

#include "crossing_sources.h"

namespace crossings {

namespace {

// A millimetre: the two elements' own sums put the one point met a little
// apart, and no pipe meets the alignment twice so near a joint.
constexpr double kJointReach = 0.001;

bool Near(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1) <= kJointReach;
}

}  // namespace

void tJointHits::Begin(const tPreparedElement& element) {
    m_joined = m_ended && Near(m_endX, m_endY, element.start.x, element.start.y);
    m_atJoint.clear();
    if (m_joined)
        m_atJoint.swap(m_atEnd);
    m_atEnd.clear();
    m_startX = element.start.x, m_startY = element.start.y;
    m_endX = element.end.x, m_endY = element.end.y;
    m_ended = true;
}

bool tJointHits::Repeated(const tServicePipes* service, std::size_t pipe, const tPipeHit& hit) {
    if (hit.along)
        return false;
    if (m_joined && Near(m_startX, m_startY, hit.x, hit.y) && m_atJoint.count({service, pipe}) != 0)
        return true;
    if (Near(m_endX, m_endY, hit.x, hit.y))
        m_atEnd.insert({service, pipe});
    return false;
}

}  // namespace crossings
