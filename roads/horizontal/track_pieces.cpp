#include "horizontal/track_pieces.h"

#include <cmath>
#include <optional>

#include "horizontal/curve_tolerance.h"
#include "horizontal/plan_geometry.h"
#include "shell/ang_subtract.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Pieces shorter than this add nothing to the drawing.
constexpr double kLeast = 1e-6;

double Normalised(double bearing) {
    bearing = std::fmod(bearing, 2.0 * kPi);
    return bearing < 0.0 ? bearing + 2.0 * kPi : bearing;
}

using plan::Bearing;
using plan::Distance;
using plan::Polar;

// Walks the key points in order, keeping the centre-line point P it has
// reached and the track's end T.
class TrackWalk {
public:
    TrackWalk(double start, double stop, double offset)
        : m_start(start), m_stop(stop), m_side(offset < 0.0 ? -1 : 1), m_distance(std::fabs(offset)) {}

    std::vector<TrackPiece> Walk(const TrackAlignment& a) {
        m_p = a.start.at;
        m_c = a.start.chainage;
        for (const TrackCurve& curve : a.curves)
            if (!Curve(curve))
                return m_pieces;
        if (InRange(a.end.chainage))
            Straight(a.end, std::nullopt);
        return m_pieces;
    }

private:
    bool InRange(double chainage) const { return !roadExceeds(m_start, chainage) && !roadExceeds(chainage, m_stop); }
    bool Passes(double chainage) const { return roadExceeds(chainage, m_stop); }
    double Normal(double bearing) const { return Normalised(bearing + m_side * kPi / 2.0); }

    // The bearing from P to q; the known tangent when they meet.
    double BearingTo(const PlanPoint& q, double tangent) const {
        return Distance(m_p, q) > kLeast ? Bearing(m_p, q) : tangent;
    }
    // Along the segment of bearing v: the track begins at the start
    // chainage, and where it has not begun yet its first point is P's offset.
    void Begin(double v) {
        if (roadExceeds(m_start, m_c)) {
            m_p = Polar(m_p, v, m_start - m_c);
            m_c = m_start;
        }
        if (!m_started) {
            m_t = Polar(m_p, Normal(v), m_distance);
            m_started = true;
        }
    }
    void Line(const PlanPoint& to) {
        if (Distance(m_t, to) > kLeast)
            m_pieces.push_back({false, m_t, to, {}, false});
        m_t = to;
    }
    void MoveTo(const TrackKeyPoint& key) {
        m_p = key.at;
        m_c = key.chainage;
    }
    // The segment from P to a key point, offset there square to its tangent
    // (a transition's chord so meets the straight beyond it without a step);
    // without one, square to the segment. Any bearing is a tangent: one
    // reckoned from element rows may lie below zero.
    void Straight(const TrackKeyPoint& key, std::optional<double> tangent) {
        const double v = tangent ? BearingTo(key.at, *tangent) : Bearing(m_p, key.at);
        Begin(v);
        Line(Polar(key.at, Normal(tangent.value_or(v)), m_distance));
    }
    // The circle's offset radius: wider outside the bend, narrower inside.
    double OffsetRadius(const TrackCurve& c) const { return c.radius - m_side * c.turn * m_distance; }
    PlanPoint OnOffsetCircle(const TrackCurve& c, const PlanPoint& p) const {
        return Polar(c.centre, Bearing(c.centre, p), OffsetRadius(c));
    }

    bool Curve(const TrackCurve& c) {
        if (Passes(c.btc.chainage))
            return false;
        if (c.entry) {
            if (InRange(c.btc.chainage))
                Straight(c.btc, c.backBearing);
            MoveTo(c.btc);
        }
        if (Passes(c.bc.chainage))
            return false;
        PlanPoint beforeCorner = m_t;
        if (InRange(c.bc.chainage)) {
            const double v = BearingTo(c.bc.at, c.backBearing);
            Begin(v);
            if (c.radius > 0.0) {
                Line(OnOffsetCircle(c, c.bc.at));
            } else {
                // The straight before an angle point is drawn with its corner.
                beforeCorner = m_t;
                m_t = Polar(c.bc.at, Normal(c.backBearing), m_distance);
            }
        }
        MoveTo(c.bc);
        if (Passes(c.ec.chainage))
            return false;
        if (InRange(c.ec.chainage)) {
            if (c.radius > 0.0)
                Arc(c);
            else
                Corner(c, beforeCorner);
        }
        MoveTo(c.ec);
        if (c.exit) {
            if (Passes(c.etc.chainage))
                return false;
            if (InRange(c.etc.chainage))
                Straight(c.etc, c.forwardBearing);
            MoveTo(c.etc);
        }
        return true;
    }
    void Arc(const TrackCurve& c) {
        if (roadExceeds(m_start, m_c)) {
            const double along = Bearing(c.centre, m_p) +
                                 c.turn * (m_start - m_c) / c.radius;
            m_p = Polar(c.centre, along, c.radius);
            m_c = m_start;
        }
        if (!m_started) {
            m_t = OnOffsetCircle(c, m_p);
            m_started = true;
        }
        const PlanPoint end = OnOffsetCircle(c, c.ec.at);
        if (Distance(m_t, end) > kLeast)
            m_pieces.push_back({true, m_t, end, c.centre, c.turn > 0});
        m_t = end;
    }
    // The offset straights on both sides of an angle point meet beyond the
    // PI's offset outside the bend and short of it inside.
    void Corner(const TrackCurve& c, const PlanPoint& beforeCorner) {
        const double a = AngSubtract(Normal(c.backBearing), Normal(c.forwardBearing));
        const double along = m_side == c.turn ? -1.0 : 1.0;
        const PlanPoint corner = Polar(m_t, c.backBearing, along * m_distance * std::tan(a / 2.0));
        m_t = beforeCorner;
        Line(corner);
    }

    double m_start, m_stop;
    int m_side;
    double m_distance;
    PlanPoint m_p;
    double m_c = 0.0;
    PlanPoint m_t;
    bool m_started = false;
    std::vector<TrackPiece> m_pieces;
};

}  // namespace

std::vector<TrackPiece> TrackPieces(const TrackAlignment& alignment, double start, double stop, double offset) {
    return TrackWalk(start, stop, offset).Walk(alignment);
}
