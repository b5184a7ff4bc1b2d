#include "core/convex_hull.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <optional>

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

inline bool finite(const double* xy) { return std::isfinite(xy[0]) && std::isfinite(xy[1]); }

// The set's extreme points in eight directions, in the positive sense from
// the first corner (left) round to itself; their polygon holds points that
// cannot be corners. Left and right are the first and last corners.
struct Octagon {
    enum { kLeft, kBottomLeft, kBottom, kBottomRight, kRight, kTopRight, kTop, kTopLeft };
    HullPoint at[8];

    explicit Octagon(const HullPoint& p) { std::fill(at, at + 8, p); }
    void Take(const HullPoint& p) {
        if (before(p, at[kLeft]))
            at[kLeft] = p;
        if (p.x + p.y < at[kBottomLeft].x + at[kBottomLeft].y)
            at[kBottomLeft] = p;
        if (p.y < at[kBottom].y)
            at[kBottom] = p;
        if (p.x - p.y > at[kBottomRight].x - at[kBottomRight].y)
            at[kBottomRight] = p;
        if (before(at[kRight], p))
            at[kRight] = p;
        if (p.x + p.y > at[kTopRight].x + at[kTopRight].y)
            at[kTopRight] = p;
        if (p.y > at[kTop].y)
            at[kTop] = p;
        if (p.y - p.x > at[kTopLeft].y - at[kTopLeft].x)
            at[kTopLeft] = p;
    }
    // Strictly on the inner side of the edges from corner `from` to `from +
    // count` (round the octagon) and of the closing edge back to `from`; edges
    // of no length are passed over. A point so placed winds the polygon, so
    // it lies inside the hull of the corners.
    bool StrictlyInside(const HullPoint& p, int from, int count) const {
        const HullPoint* a = &at[from];
        for (int i = 1; i <= count; ++i) {
            const HullPoint& b = at[(from + i) % 8];
            if (b.x == a->x && b.y == a->y)
                continue;
            if (turn(p, *a, b) <= 0.0)
                return false;
            a = &b;
        }
        // A polygon of one corner holds nothing; one that closes on itself is passed.
        const HullPoint& b = at[from];
        if (a == &at[from])
            return false;
        return (b.x == a->x && b.y == a->y) || turn(p, *a, b) > 0.0;
    }
};

// A box wholly inside the octagon, so that most interior points of a survey
// are known as such by four comparisons; empty when no such box is found.
// It starts at 0.7 of the extremes' box about its middle (a regular octagon
// holds that share) and shrinks until its corners are inside.
struct InnerBox {
    double xMin = 0, xMax = -1, yMin = 0, yMax = -1;

    explicit InnerBox(const Octagon& o) {
        const HullPoint* a = o.at;
        const double cx = (a[Octagon::kLeft].x + a[Octagon::kRight].x) / 2;
        const double cy = (a[Octagon::kBottom].y + a[Octagon::kTop].y) / 2;
        const double halfWidth = (a[Octagon::kRight].x - a[Octagon::kLeft].x) / 2;
        const double halfHeight = (a[Octagon::kTop].y - a[Octagon::kBottom].y) / 2;
        for (double share = 0.7; share > 0.05; share *= 0.8) {
            const double w = halfWidth * share, h = halfHeight * share;
            const HullPoint corners[4] = {{cx - w, cy - h}, {cx + w, cy - h}, {cx + w, cy + h}, {cx - w, cy + h}};
            // The octagon's inside is convex: with the four corners in it, the box is.
            if (std::all_of(corners, corners + 4, [&](const HullPoint& c) { return o.StrictlyInside(c, 0, 7); })) {
                xMin = cx - w;
                xMax = cx + w;
                yMin = cy - h;
                yMax = cy + h;
                return;
            }
        }
    }
    bool Holds(const HullPoint& p) const { return p.x > xMin && p.x < xMax && p.y > yMin && p.y < yMax; }
};

// The octagon of a sample of the points: a few thousand are enough to hold
// most interior points of a survey, and any points of the set will do.
std::optional<Octagon> SampleOctagon(const double* xy, unsigned count, unsigned step) {
    std::optional<Octagon> octagon;
    for (unsigned i = 0; i < count; i += step) {
        if (!finite(xy + 2 * i))
            continue;
        if (!octagon)
            octagon.emplace(HullPoint{xy[2 * i], xy[2 * i + 1]});
        else
            octagon->Take({xy[2 * i], xy[2 * i + 1]});
    }
    return octagon;
}

}  // namespace

// Andrew's monotone chain over the points that a sample's octagon of extremes
// does not hold, read in one pass; they are split at the line from the first
// to the last corner so that each chain sorts and keeps its corners in place
// in its own part of one work area of the call's own (any size; calls on
// several threads do not meet).
void coreConvexHull(double* xy, unsigned& count) {
    if (count == 0)
        return;
    constexpr unsigned kSample = 4096;
    std::optional<Octagon> octagon = SampleOctagon(xy, count, std::max(1u, count / kSample));
    if (!octagon)
        octagon = SampleOctagon(xy, count, 1);
    if (!octagon) {
        count = 0;  // no point with finite coordinates
        return;
    }
    std::unique_ptr<HullPoint[]> work(new (std::nothrow) HullPoint[count + 1]);
    if (!work)
        return;  // the caller's points stay as they were
    const InnerBox box(*octagon);
    // A point without finite coordinates cannot be a corner; it would also
    // break the ordering the chains depend on.
    HullPoint* const p = work.get();
    std::size_t kept = 0;
    for (unsigned i = 0; i < count; ++i) {
        const HullPoint q{xy[2 * i], xy[2 * i + 1]};
        if (!box.Holds(q) && std::isfinite(q.x) && std::isfinite(q.y) && !octagon->StrictlyInside(q, 0, 7))
            p[kept++] = q;
    }
    // The corners of a hull are never inside the octagon: the first and last are kept.
    const HullPoint first = *std::min_element(p, p + kept, before);
    const HullPoint last = *std::max_element(p, p + kept, before);
    if (first.x == last.x && first.y == last.y) {
        xy[0] = first.x;
        xy[1] = first.y;
        count = 1;
        return;
    }
    // Below or on the line first -> last (the two among them) to the front, above it to the back.
    HullPoint* const split =
        std::partition(p, p + kept, [&](const HullPoint& q) { return turn(first, last, q) <= 0.0; });
    std::sort(p, split, before);
    std::sort(split, p + kept, before);
    // Lower chain: a stack growing up from the first corner to the last, never past the point read.
    std::size_t lower = 1;
    for (HullPoint* q = p + 1; q < split; ++q) {
        while (lower >= 2 && turn(p[lower - 2], p[lower - 1], *q) <= 0.0)
            --lower;
        p[lower++] = *q;
    }
    // Upper chain: a stack growing down from the last corner, never below the point read.
    HullPoint* const top = p + kept;
    *top = last;
    std::size_t upper = 1;  // top[1 - upper] .. top[0]
    for (HullPoint* q = top - 1;; --q) {
        const bool done = q < split;
        const HullPoint& next = done ? first : *q;
        while (upper >= 2 && turn(*(top - upper + 2), *(top - upper + 1), next) <= 0.0)
            --upper;
        if (done)
            break;
        *(top - upper++) = next;
    }
    // The corners: the lower chain to before the last corner, then the upper one from it.
    std::size_t out = 0;
    for (std::size_t i = 0; i + 1 < lower; ++i, ++out) {
        xy[2 * out] = p[i].x;
        xy[2 * out + 1] = p[i].y;
    }
    for (std::size_t i = 0; i < upper; ++i, ++out) {
        xy[2 * out] = top[-static_cast<std::ptrdiff_t>(i)].x;
        xy[2 * out + 1] = top[-static_cast<std::ptrdiff_t>(i)].y;
    }
    count = static_cast<unsigned>(out);
}
