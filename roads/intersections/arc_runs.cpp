#include "intersections/arc_runs.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "horizontal/plan_geometry.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

ArcRuns::ArcRuns(const PlanPoint& start, const PlanPoint& end, const PlanPoint& centre, double step,
                 double firstDistance)
    : m_start(start), m_end(end), m_centre(centre) {
    m_radius = plan::Distance(centre, start);
    m_startAngle = plan::Bearing(centre, start);
    m_endAngle = plan::Bearing(centre, end);
    if (m_startAngle - m_endAngle > kPi + coreTolerance(kPi))
        m_endAngle += 2.0 * kPi;
    else if (m_endAngle - m_startAngle > kPi + coreTolerance(kPi))
        m_startAngle += 2.0 * kPi;
    m_up = m_endAngle > m_startAngle + coreTolerance(m_endAngle);
    m_step = step / m_radius;
    // The start is the first point unless the first one lies further on.
    m_startPending = !(firstDistance > 1e-12);
    m_firstStep = m_startPending ? m_step : firstDistance / m_radius;
    // A step of no length, or ends that are no numbers, would never reach
    // the end: the arc then has its ends alone.
    m_reached = !(m_step > 0.0 && std::isfinite(m_step) && !std::isnan(m_firstStep) &&
                  std::isfinite(m_startAngle) && std::isfinite(m_endAngle));
}

int ArcRuns::Next(PlanPoint* points, int capacity) {
    int count = 0;
    while (count < capacity && !m_walked) {
        if (m_startPending) {
            points[count++] = m_start;
            m_startPending = false;
            continue;
        }
        if (m_reached) {
            points[count++] = m_end;
            m_walked = true;
            break;
        }
        // Each point from the arc's start, not from the point before, so
        // that a long arc gathers no drift.
        const double along = m_firstStep + static_cast<double>(m_steps++) * m_step;
        const double angle = m_up ? m_startAngle + along : m_startAngle - along;
        if (m_up ? angle >= m_endAngle - coreTolerance(m_endAngle)
                 : angle <= m_endAngle + coreTolerance(m_endAngle)) {
            m_reached = true;
            continue;
        }
        points[count++] = plan::Polar(m_centre, angle, m_radius);
    }
    return count;
}

double ArcRuns::EndTangent() const {
    double tangent = m_up ? m_endAngle + kPi / 2.0 : m_endAngle - kPi / 2.0;
    while (tangent >= 2.0 * kPi)
        tangent -= 2.0 * kPi;
    while (tangent < 0.0)
        tangent += 2.0 * kPi;
    return tangent;
}
