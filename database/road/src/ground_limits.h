#pragma once
// The limits of a ground section and the nearest crossings found beyond
// each, which become the section's end points. An end of height 0 is not
// added: the ground is taken to have none there.

#include <cmath>

#include "core/geometry_numeric.h"
#include "ground_scan.h"

class GroundLimits {
public:
    GroundLimits(double low, double high) : m_low(low), m_high(high) {}

    bool Within(double offset) const {
        return m_low - coreTolerance(m_low) <= offset && offset <= m_high + coreTolerance(m_high);
    }
    // A crossing outside the limits, kept when nearer than the last.
    void Remember(const GroundCrossing& crossing) {
        if (crossing.offset < m_low) {
            if (!m_below.found || crossing.offset > m_below.offset)
                m_below = {crossing.offset, crossing.elevation, true};
        } else if (!m_above.found || crossing.offset < m_above.offset) {
            m_above = {crossing.offset, crossing.elevation, true};
        }
    }
    // add (offset, elevation) for each end found, the low one first.
    template <class Add>
    void AddEnds(Add&& add) const {
        for (const End& end : {m_below, m_above})
            if (end.found && std::fabs(end.elevation) > 1e-12)
                add(end.offset, end.elevation);
    }

private:
    struct End {
        double offset = 0;
        double elevation = 0;
        bool found = false;
    };
    double m_low;
    double m_high;
    End m_below;
    End m_above;
};
