#pragma once
// An independent reckoning of the computed PI alignment: the centre line
// densified (straights between their key points, arcs about their centres,
// transitions from the clothoid integrated numerically) as a GEOS line, on
// which GEOS projects points and intersects section lines. Coordinates are
// the PI array's (Y, X); chainages run from the start's.

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "horizontal/hor_records.h"

class AlignmentGeosReference {
public:
    // entries 0 to count-1 of a computed PI array.
    AlignmentGeosReference(const HorCurveRec* pi, int count)
        : m_handle(GEOS_init_r()), m_start(pi[0].radius) {
        Add(pi[0].y, pi[0].x);
        for (int i = 1; i + 1 < count; ++i) {
            const HorCurveRec& c = pi[i];
            if (c.trIn > 0)
                AddSpiral(c.btcY, c.btcX, c.backBearing, c.turn, c.radius, c.trIn, false);
            AddArc(c);
            if (c.trOut > 0)
                AddSpiral(c.etcY, c.etcX, c.forwardBearing + kPi, -c.turn, c.radius, c.trOut, true);
        }
        Add(pi[count - 1].y, pi[count - 1].x);
        GEOSCoordSequence* coords =
            GEOSCoordSeq_create_r(m_handle, static_cast<unsigned>(m_points.size()), 2);
        for (std::size_t k = 0; k < m_points.size(); ++k)
            GEOSCoordSeq_setXY_r(m_handle, coords, static_cast<unsigned>(k), m_points[k].first,
                                 m_points[k].second);
        m_line = GEOSGeom_createLineString_r(m_handle, coords);
    }
    ~AlignmentGeosReference() {
        GEOSGeom_destroy_r(m_handle, m_line);
        GEOS_finish_r(m_handle);
    }
    AlignmentGeosReference(const AlignmentGeosReference&) = delete;
    AlignmentGeosReference& operator=(const AlignmentGeosReference&) = delete;

    struct Place {
        double y, x, chainage;
        // The tangent's bearing there.
        double bearing;
    };
    // The centre line's point nearest to (y, x).
    Place Nearest(double y, double x) const {
        GEOSGeometry* point = GEOSGeom_createPointFromXY_r(m_handle, y, x);
        const double along = GEOSProject_r(m_handle, m_line, point);
        GEOSGeom_destroy_r(m_handle, point);
        return At(m_start + along);
    }
    // The point at a running chainage.
    Place At(double chainage) const {
        const double along = chainage - m_start;
        const auto [y, x] = Interpolated(along);
        // GEOS counts a negative distance from the end.
        const auto [y0, x0] = Interpolated(std::max(0.0, along - 0.05));
        const auto [y1, x1] = Interpolated(std::min(Length(), along + 0.05));
        return {y, x, chainage, std::atan2(y1 - y0, x1 - x0)};
    }
    // Where the segment crosses the centre line; false when it does not once.
    bool Crossing(double y1, double x1, double y2, double x2, Place& place) const {
        GEOSCoordSequence* coords = GEOSCoordSeq_create_r(m_handle, 2, 2);
        GEOSCoordSeq_setXY_r(m_handle, coords, 0, y1, x1);
        GEOSCoordSeq_setXY_r(m_handle, coords, 1, y2, x2);
        GEOSGeometry* segment = GEOSGeom_createLineString_r(m_handle, coords);
        GEOSGeometry* meet = GEOSIntersection_r(m_handle, m_line, segment);
        GEOSGeom_destroy_r(m_handle, segment);
        const bool one = meet && GEOSGeomTypeId_r(m_handle, meet) == GEOS_POINT;
        if (one) {
            double y = 0, x = 0;
            GEOSGeomGetX_r(m_handle, meet, &y);
            GEOSGeomGetY_r(m_handle, meet, &x);
            place = Nearest(y, x);
        }
        if (meet)
            GEOSGeom_destroy_r(m_handle, meet);
        return one;
    }
    // How far (y, x) lies from the centre line's offset curve (mitred; a
    // negative offset to the left), and that curve's length.
    double OffsetDistance(double offset, double y, double x) const {
        GEOSGeometry* curve = OffsetCurve(offset);
        GEOSGeometry* point = GEOSGeom_createPointFromXY_r(m_handle, y, x);
        double distance = 0;
        GEOSDistance_r(m_handle, curve, point, &distance);
        GEOSGeom_destroy_r(m_handle, point);
        GEOSGeom_destroy_r(m_handle, curve);
        return distance;
    }
    double OffsetLength(double offset) const {
        GEOSGeometry* curve = OffsetCurve(offset);
        double length = 0;
        GEOSLength_r(m_handle, curve, &length);
        GEOSGeom_destroy_r(m_handle, curve);
        return length;
    }
    double Length() const {
        double length = 0;
        GEOSLength_r(m_handle, m_line, &length);
        return length;
    }

private:
    static constexpr double kPi = 3.14159265358979323846;
    static constexpr double kStep = 0.05;

    // GEOS offsets to the left for a positive width.
    GEOSGeometry* OffsetCurve(double offset) const {
        return GEOSOffsetCurve_r(m_handle, m_line, -offset, 8, GEOSBUF_JOIN_MITRE, 10.0);
    }
    std::pair<double, double> Interpolated(double along) const {
        GEOSGeometry* point = GEOSInterpolate_r(m_handle, m_line, along);
        double y = 0, x = 0;
        GEOSGeomGetX_r(m_handle, point, &y);
        GEOSGeomGetY_r(m_handle, point, &x);
        GEOSGeom_destroy_r(m_handle, point);
        return {y, x};
    }
    void Add(double y, double x) {
        if (m_points.empty() || std::hypot(y - m_points.back().first, x - m_points.back().second) > 1e-9)
            m_points.emplace_back(y, x);
    }
    // A clothoid from its straight end on the bearing, turning to the side
    // (+1 right) to the radius over the length; backwards adds it in reverse
    // (from the arc's end to the straight's).
    void AddSpiral(double y0, double x0, double bearing, int side, double radius, double length,
                   bool backwards) {
        std::vector<std::pair<double, double>> spiral{{y0, x0}};
        double y = y0, x = x0;
        const int steps = static_cast<int>(std::ceil(length / kStep));
        const double h = length / steps;
        auto heading = [&](double s) { return bearing + side * s * s / (2.0 * radius * length); };
        for (int k = 0; k < steps; ++k) {
            const double s = k * h;
            // Simpson over the step.
            const double a = heading(s), m = heading(s + h / 2), b = heading(s + h);
            y += h / 6 * (std::sin(a) + 4 * std::sin(m) + std::sin(b));
            x += h / 6 * (std::cos(a) + 4 * std::cos(m) + std::cos(b));
            spiral.emplace_back(y, x);
        }
        if (backwards)
            for (auto it = spiral.rbegin(); it != spiral.rend(); ++it)
                Add(it->first, it->second);
        else
            for (const auto& p : spiral)
                Add(p.first, p.second);
    }
    void AddArc(const HorCurveRec& c) {
        const double from = std::atan2(c.bcY - c.centreY, c.bcX - c.centreX);
        double to = std::atan2(c.ecY - c.centreY, c.ecX - c.centreX);
        // Bearings grow along a right-hand curve.
        while (c.turn > 0 && to < from)
            to += 2 * kPi;
        while (c.turn < 0 && to > from)
            to -= 2 * kPi;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) * c.radius / kStep)));
        for (int k = 0; k <= steps; ++k) {
            const double b = from + (to - from) * k / steps;
            Add(c.centreY + c.radius * std::sin(b), c.centreX + c.radius * std::cos(b));
        }
    }

    GEOSContextHandle_t m_handle;
    double m_start;
    std::vector<std::pair<double, double>> m_points;
    GEOSGeometry* m_line = nullptr;
};
