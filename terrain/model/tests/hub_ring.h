#pragma once
// Points on a ring round a middle, at a radius and spacing a little uneven,
// as airborne ground points fan round one point: the sites where a point
// has more triangle lines than its slots hold.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using RingPlace = std::pair<double, double>;  // survey (y, x)

// count points round (cy, cx) at about radius r, from angle from to angle to
// (degrees from the y axis towards x); a whole turn has no point twice.
inline void AddRing(std::vector<RingPlace>& at, double cy, double cx, double r, int count, double from = 0,
                    double to = 360) {
    constexpr double kRingPi = 3.14159265358979323846;
    const bool closed = to - from >= 360;
    for (int k = 0; k < count; ++k) {
        const double t = from + (to - from) * k / (closed ? count : count - 1) + 0.2 * std::sin(2.3 * k);
        const double radius = r + 0.03 * std::cos(1.7 * k);
        at.push_back({cy + radius * std::cos(t * kRingPi / 180), cx + radius * std::sin(t * kRingPi / 180)});
    }
}

// A plane 10.5 high at the hub, rising 1 in 100 along y and 1 in 50 along x.
constexpr double kHubPlaneY = 1200, kHubPlaneX = 2150;

inline double HubPlane(double y, double x) {
    return 10.5 + (y - kHubPlaneY) / 100 + (x - kHubPlaneX) / 50;
}

// The hub on the plane, count points round it at 50 (R0, R1, ...) and the
// outside's twelve at 90 (O0 ... O11), each given to point(name, y, x, z);
// the outside's places, in order round it.
template <class AddPoint>
std::vector<RingPlace> PlaceHubOnPlane(AddPoint&& point, int count) {
    point(std::string("HUB"), kHubPlaneY, kHubPlaneX, HubPlane(kHubPlaneY, kHubPlaneX));
    std::vector<RingPlace> ring, outside;
    AddRing(ring, kHubPlaneY, kHubPlaneX, 50, count);
    AddRing(outside, kHubPlaneY, kHubPlaneX, 90, 12);
    for (std::size_t k = 0; k < ring.size(); ++k)
        point("R" + std::to_string(k), ring[k].first, ring[k].second,
              HubPlane(ring[k].first, ring[k].second));
    for (std::size_t k = 0; k < outside.size(); ++k)
        point("O" + std::to_string(k), outside[k].first, outside[k].second,
              HubPlane(outside[k].first, outside[k].second));
    return outside;
}
