#include "core/convex_hull.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {

struct HullPoint {
    double x;
    double y;
};

// Positive when the path previous -> last -> next turns in the positive sense.
inline double turn(const HullPoint& previous, const HullPoint& last, const HullPoint& next) {
    return (next.x - last.x) * (previous.y - last.y) - (next.y - last.y) * (previous.x - last.x);
}

// Smallest x first, the larger y first among equal x: the hull starts there.
inline bool before(const HullPoint& a, const HullPoint& b) {
    return a.x < b.x || (a.x == b.x && a.y > b.y);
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
    HullPoint corners[8];
    int edges = 0;
    for (int i = 0; i < 8; ++i) {
        const HullPoint& a = extremes[i];
        const HullPoint& b = extremes[(i + 1) % 8];
        if (a.x != b.x || a.y != b.y)
            corners[edges++] = a;
    }
    if (edges == 0)
        return;
    HullPoint next[8];
    for (int i = 0, j = 0; i < 8; ++i) {
        const HullPoint& a = extremes[i];
        const HullPoint& b = extremes[(i + 1) % 8];
        if (a.x != b.x || a.y != b.y)
            next[j++] = b;
    }
    auto strictlyInside = [&](const HullPoint& p) {
        for (int i = 0; i < edges; ++i) {
            const HullPoint& a = corners[i];
            const HullPoint& b = next[i];
            if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) <= 0.0)
                return false;
        }
        return true;
    };
    std::erase_if(points, strictlyInside);
}

}  // namespace

// Andrew's monotone chain in one work area of the call's own (the size is not
// limited and calls on several threads do not meet). The points off the line
// from the first to the last corner are split into those below it and those
// above it, so each chain sorts and keeps its corners in place in its own part.
void coreConvexHull(double* xy, unsigned& count) {
    if (count == 0)
        return;
    std::vector<HullPoint> points;
    try {
        points.reserve(count);
    } catch (const std::bad_alloc&) {
        return;  // the caller's points stay as they were
    }
    for (unsigned i = 0; i < count; ++i) {
        // A point without finite coordinates cannot be a corner; it would
        // also break the ordering the chains depend on.
        if (std::isfinite(xy[2 * i]) && std::isfinite(xy[2 * i + 1]))
            points.push_back({xy[2 * i], xy[2 * i + 1]});
    }
    if (points.empty()) {
        count = 0;
        return;
    }
    dropInteriorPoints(points);
    HullPoint* p = points.data();
    const std::size_t n = points.size();
    // The first corner to the front, the last to the back.
    std::iter_swap(p, std::min_element(p, p + n, before));
    if (n > 1)
        std::iter_swap(p + n - 1, std::max_element(p + 1, p + n, before));
    const HullPoint first = p[0], last = p[n - 1];
    if (first.x == last.x && first.y == last.y) {
        xy[0] = first.x;
        xy[1] = first.y;
        count = 1;
        return;
    }
    // Below or on the line first -> last to the front of the middle, above it to the back.
    HullPoint* split =
        std::partition(p + 1, p + n - 1, [&](const HullPoint& q) { return turn(first, last, q) <= 0.0; });
    std::sort(p + 1, split, before);
    std::sort(split, p + n - 1, before);
    // Lower chain: a stack growing up from the first corner, never past the point read.
    std::size_t lower = 1;
    for (HullPoint* q = p + 1; q <= split; ++q) {
        const HullPoint& next = q < split ? *q : last;
        while (lower >= 2 && turn(p[lower - 2], p[lower - 1], next) <= 0.0)
            --lower;
        if (q < split)
            p[lower++] = next;
    }
    // Upper chain: a stack growing down from the last corner.
    std::size_t upper = 1;  // p[n - upper .. n - 1]
    for (HullPoint* q = p + n - 2; q >= split - 1; --q) {
        const HullPoint& next = q >= split ? *q : first;
        while (upper >= 2 && turn(p[n - upper + 1], p[n - upper], next) <= 0.0)
            --upper;
        if (q >= split)
            p[n - 1 - upper++] = next;
        if (q == split - 1)
            break;
    }
    // The corners: the lower chain, then the upper one from the last corner on.
    std::reverse(p + n - upper, p + n);
    std::memmove(p + lower, p + n - upper, upper * sizeof(HullPoint));
    const std::size_t corners = lower + upper;
    for (std::size_t i = 0; i < corners; ++i) {
        xy[2 * i] = p[i].x;
        xy[2 * i + 1] = p[i].y;
    }
    count = static_cast<unsigned>(corners);
}
