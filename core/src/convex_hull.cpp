#include "core/convex_hull.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

struct HullPoint {
    double x;
    double y;
};

// Positive when the path previous -> last -> next turns in the positive sense.
double turn(const HullPoint& previous, const HullPoint& last, const HullPoint& next) {
    return (next.x - last.x) * (previous.y - last.y) - (next.y - last.y) * (previous.x - last.x);
}

// Leaves out the points strictly inside the polygon of the set's extreme
// points in eight directions: they cannot be corners, and with them gone the
// sort works on a small remainder for most surveys. A degenerate polygon
// (every extreme on one line) leaves out nothing.
void dropInteriorPoints(std::vector<HullPoint>& points) {
    HullPoint extremes[8] = {points[0], points[0], points[0], points[0],
                             points[0], points[0], points[0], points[0]};
    for (const HullPoint& p : points) {
        if (p.y < extremes[0].y)
            extremes[0] = p;  // bottom
        if (p.x - p.y > extremes[1].x - extremes[1].y)
            extremes[1] = p;  // bottom right
        if (p.x > extremes[2].x)
            extremes[2] = p;  // right
        if (p.x + p.y > extremes[3].x + extremes[3].y)
            extremes[3] = p;  // top right
        if (p.y > extremes[4].y)
            extremes[4] = p;  // top
        if (p.y - p.x > extremes[5].y - extremes[5].x)
            extremes[5] = p;  // top left
        if (p.x < extremes[6].x)
            extremes[6] = p;  // left
        if (p.x + p.y < extremes[7].x + extremes[7].y)
            extremes[7] = p;  // bottom left
    }
    auto strictlyInside = [&extremes](const HullPoint& p) {
        bool anyEdge = false;
        for (int i = 0; i < 8; ++i) {
            const HullPoint& a = extremes[i];
            const HullPoint& b = extremes[(i + 1) % 8];
            if (a.x == b.x && a.y == b.y) {
                continue;
            }
            anyEdge = true;
            if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) <= 0.0) {
                return false;
            }
        }
        return anyEdge;
    };
    std::erase_if(points, strictlyInside);
}

}  // namespace

// Monotone chain over a work area of the call's own, so the size is not
// limited and calls on several threads do not meet.
void coreConvexHull(double* xy, unsigned& count) {
    if (count == 0) {
        return;
    }
    try {
        std::vector<HullPoint> points;
        points.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            // A point without finite coordinates cannot be a corner; it would
            // also break the ordering the chains depend on.
            if (std::isfinite(xy[2 * i]) && std::isfinite(xy[2 * i + 1])) {
                points.push_back({xy[2 * i], xy[2 * i + 1]});
            }
        }
        if (points.empty()) {
            count = 0;
            return;
        }
        dropInteriorPoints(points);
        std::sort(points.begin(), points.end(), [](const HullPoint& a, const HullPoint& b) {
            return a.x < b.x || (a.x == b.x && a.y > b.y);
        });
        std::vector<HullPoint> hull;
        hull.reserve(points.size() + 1);
        auto pushKeepingConvex = [&hull](const HullPoint& next, size_t chainStart) {
            while (hull.size() >= chainStart + 2 && turn(hull[hull.size() - 2], hull.back(), next) <= 0.0) {
                hull.pop_back();
            }
            hull.push_back(next);
        };
        for (const HullPoint& p : points) {
            pushKeepingConvex(p, 0);
        }
        const size_t upperStart = hull.size() - 1;
        for (size_t i = points.size() - 1; i-- > 0;) {
            pushKeepingConvex(points[i], upperStart);
        }
        if (hull.size() > 1) {
            hull.pop_back();  // the first point, reached again
        }
        if (hull.size() == 2 && hull[0].x == hull[1].x && hull[0].y == hull[1].y) {
            hull.pop_back();  // every point the same
        }
        for (size_t i = 0; i < hull.size(); ++i) {
            xy[2 * i] = hull[i].x;
            xy[2 * i + 1] = hull[i].y;
        }
        count = static_cast<unsigned>(hull.size());
    } catch (const std::bad_alloc&) {
        // The caller's points stay as they were.
    }
}
