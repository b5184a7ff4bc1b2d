#pragma once
// A road laid out by hand in plan (straights, curves either way and a
// transition), its points and centres worked out here from first
// principles, and its elements as the edge control keeps them.

#include <cmath>
#include <functional>
#include <vector>

#include "horizontal/road_elements.h"

namespace edge_hand_road {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

struct Spot {
    double y;
    double x;
};

// A point a distance along a bearing (clockwise from X, Y across).
inline Spot Along(Spot from, double bearing, double distance) {
    return {from.y + distance * std::sin(bearing), from.x + distance * std::cos(bearing)};
}

// The point reached along a path whose bearing the function gives, by
// Simpson's rule in fine steps.
inline Spot Walked(Spot from, double length, const std::function<double(double)>& heading) {
    const int n = 20000;
    const double h = length / n;
    for (int i = 0; i < n; ++i) {
        const double a = heading(i * h), m = heading((i + 0.5) * h), b = heading((i + 1) * h);
        from.y += h / 6 * (std::sin(a) + 4 * std::sin(m) + std::sin(b));
        from.x += h / 6 * (std::cos(a) + 4 * std::cos(m) + std::cos(b));
    }
    return from;
}

// The road laid out by hand: a straight of 100 at 30 degrees, a right curve
// of 200 over 80, a left curve of 150 over 90, a straight of 50, a
// transition of 40 into a right curve of 300 over 30, and a last straight.
struct HandRoad {
    Spot p0{1000, 5000}, p1, c1, p2, c2, p3, p4, p5, c3, p6, p7;
    double b0 = 30 * kDegree, b2 = 0, b3 = 0, b5 = 0, b6 = 0;
    // The bearing along the transition s metres from its start.
    double TransitionHeading(double s) const { return b3 + s * s / (2 * 300.0 * 40.0); }

    HandRoad() {
        p1 = Along(p0, b0, 100);
        c1 = Along(p1, b0 + 90 * kDegree, 200);
        p2 = Along(c1, b0 - 90 * kDegree + 80.0 / 200.0, 200);
        b2 = b0 + 80.0 / 200.0;
        c2 = Along(p2, b2 - 90 * kDegree, 150);
        p3 = Along(c2, b2 + 90 * kDegree - 90.0 / 150.0, 150);
        b3 = b2 - 90.0 / 150.0;
        p4 = Along(p3, b3, 50);
        p5 = Walked(p4, 40, [this](double s) { return TransitionHeading(s); });
        b5 = TransitionHeading(40);
        c3 = Along(p5, b5 + 90 * kDegree, 300);
        p6 = Along(c3, b5 - 90 * kDegree + 30.0 / 300.0, 300);
        b6 = b5 + 30.0 / 300.0;
        p7 = Along(p6, b6, 60);
    }
    std::vector<HorElement*> Elements() const {
        const auto e = [](char type, double chainage, double radius, Spot at, double bearing) {
            auto* made = new HorElement;
            made->type = type;
            made->startChainage = chainage;
            made->radius = radius;
            made->y = at.y;
            made->x = at.x;
            made->bearing = bearing;
            return made;
        };
        return {e('s', 0, 0, p0, b0),   e('c', 100, 200, p1, b0), e('c', 180, -150, p2, b2),
                e('s', 270, 0, p3, b3), e('t', 320, 300, p4, b3), e('c', 360, 300, p5, b5),
                e('s', 390, 0, p6, b6), e('s', 450, 0, p7, b6)};
    }
};

}  // namespace edge_hand_road
