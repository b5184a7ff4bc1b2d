// The lowering of one link: the connections say how far each end must come
// down; the slope, outlet and drop rules then keep the link at or above its
// minimum slope and bring the next node down when the outlet passes it.

#include "pipes/erf_update_rules.h"
#include "core/geometry_numeric.h"

#include <cmath>
#include <cstdlib>

namespace {

// Both ends of a lowering get this much more, so the connection clears.
constexpr double kClearance = 0.05;

bool NotBelow(double a, double b) {
    return a + coreTolerance(a) >= b;
}

class LinkLowering {
public:
    explicit LinkLowering(const ErfLinkLevels& link)
        : m_link(link),
          m_p(link.inLevel),
          m_q(link.outLevel),
          m_length(link.length),
          m_slope(link.slope),
          m_smin(link.minimumSlope),
          m_fi(link.fixInvert),
          m_p4(link.hasNextNode ? link.nextInLevel : link.outLevel),
          m_p3(link.hasNextNode ? link.nextFixInvert : 0.0) {}

    ErfLinkResult Run(const std::vector<ErfConnectionLevels>& connections) {
        for (const ErfConnectionLevels& c : connections)
            Serve(c);
        if (!ErfIsZero(m_up)) {
            m_up += kClearance;
            if (ErfIsZero(m_fi) || ErfExceeds(m_fi, m_p - m_up))
                m_fi = m_p - m_up;
            if (ErfIsZero(m_down)) {
                SlopeRule(true);
                OutletRule();
            }
        } else if (ErfIsZero(m_fi)) {
            m_fi = m_p;
        }
        if (!ErfIsZero(m_down)) {
            m_down += kClearance;
            DropRule();
        }
        if (ErfIsZero(m_up) && ErfIsZero(m_down) && !ErfIsZero(m_fi)) {
            SlopeRule(false);
            OutletRule();
        }
        ErfLinkResult result;
        result.fixInvert = m_fi;
        result.fixSlope = m_fs;
        result.nextFixInvert = m_link.hasNextNode ? m_p3 : 0.0;
        result.finite = std::isfinite(m_fi) && std::isfinite(m_fs) && std::isfinite(result.nextFixInvert);
        return result;
    }

private:
    bool LengthIsZero() const { return ErfIsZero(m_length); }
    bool IsDrop() const { return m_link.nextBottom == "Drop"; }

    // The lowering one connection asks of the link's upstream or downstream end.
    void Serve(const ErfConnectionLevels& c) {
        double r = c.connectionInvert - m_link.increment;
        if (ErfExceeds(r, c.highestSewerInvert))
            r = c.highestSewerInvert;
        if (ErfBelow(m_length / 2, c.distance)) {
            const double g = (m_p - m_up - r) / c.distance * 100;
            const double taken = ErfExceeds(m_smin, g) ? m_smin : g;
            const double need = m_q - (m_p - m_up - m_length * taken / 100);
            if (ErfBelow(m_down, need))
                m_down = need;
            return;
        }
        // A connection at or past the outlet (a link of no length) has no
        // run to the outlet to slope over: it takes the minimum slope.
        const double run = m_length - c.distance;
        double need = m_p - (r + c.distance * m_smin / 100);
        if (ErfExceeds(run, 0)) {
            const double g = (r - m_q) / run * 100;
            if (!ErfExceeds(m_smin, g))
                need = m_p - (m_q + m_length * g / 100);
        }
        if (ErfBelow(m_up, need))
            m_up = need;
    }

    // The flatter slope that keeps the outlet, never below the minimum; after
    // an upstream lowering only while the flow stays above the minimum velocity.
    void SlopeRule(bool velocityCondition) {
        if (LengthIsZero())
            return;
        const double g = (m_fi - m_q) / m_length * 100;
        if (ErfExceeds(m_slope, g) && !ErfExceeds(m_smin, g) &&
            (!velocityCondition || ErfBelow(m_link.minimumVelocity, m_link.velocity)))
            m_slope = g;
        else if (ErfExceeds(m_smin, g))
            m_slope = m_smin;
    }

    void OutletRule() {
        double o = m_fi - m_length * m_slope / 100;
        const std::string& mb = m_link.nextBottom;
        if (mb != "Invert" && mb != "Soffit" && mb != "Drop")
            o -= std::strtod(mb.c_str(), nullptr);
        if (ErfExceeds(m_p4, o)) {
            if (ErfIsZero(m_p3) || ErfExceeds(m_p3, o))
                m_p3 = o;
        } else if (IsDrop()) {
            m_fs = m_slope;
        }
    }

    // After a downstream lowering: the next node comes down with the outlet,
    // or a drop manhole takes the difference.
    void DropRule() {
        if (!IsDrop()) {
            if (ErfIsZero(m_p3) || ErfExceeds(m_p3, m_p4 - m_down))
                m_p3 = m_p4 - m_down;
            if (!LengthIsZero()) {
                const double d = m_q - m_p4;
                const double g = (m_fi - (m_p3 + d)) / m_length * 100;
                if (ErfExceeds(m_smin, g))
                    m_p3 = m_fi - m_smin * m_length / 100 - d;
            }
            return;
        }
        // A next node not fixed (0) is judged by its inlet alone: below the
        // datum its 0 would lie above the outlet and bring the node up.
        const double t = m_q - m_down;
        if (NotBelow(m_p4, t) || (!ErfIsZero(m_p3) && NotBelow(m_p3, t))) {
            m_p3 = t;
            if (!LengthIsZero())
                m_fs = (m_fi - m_p3) / m_length * 100;
            if (ErfExceeds(m_smin, m_fs)) {
                m_fs = m_smin;
                m_p3 = m_fi - m_smin * m_length / 100;
            }
        } else if (!LengthIsZero()) {
            const double g = (m_fi - t) / m_length * 100;
            m_fs = ErfExceeds(m_smin, g) ? m_smin : g;
        }
    }

    const ErfLinkLevels& m_link;
    const double m_p, m_q, m_length;
    double m_slope;
    const double m_smin;
    double m_fi;
    double m_fs = 0;
    const double m_p4;
    double m_p3;
    double m_up = 0, m_down = 0;
};

}  // namespace

bool ErfExceeds(double a, double b) {
    return a - coreTolerance(a) > b;
}

bool ErfBelow(double a, double b) {
    return a + coreTolerance(a) < b;
}

bool ErfIsZero(double a) {
    return std::fabs(a) <= 1e-12;
}

ErfLinkResult UpdateLinkLevels(const ErfLinkLevels& link,
                               const std::vector<ErfConnectionLevels>& connections) {
    return LinkLowering(link).Run(connections);
}
