#include "core/geometry_polygons.h"

#include <algorithm>
#include <new>
#include <vector>

#include "core/geometry_directions.h"
#include "core/geometry_lines.h"
#include "core/geometry_numeric.h"
#include "geometry_tolerance.h"

using namespace geom;

namespace {

int indexOfLowestVertex(const PNT_2D_record* vertices, int count) {
    int lowest = 0;
    PNT_2D_record best{3.4e30, 3.4e30};
    for (int i = 0; i < count; ++i) {
        const PNT_2D_record& v = vertices[i];
        if (lessThan(v.y, best.y) || (coreNear(v.y, best.y) && atMost(v.x, best.x))) {
            best = v;
            lowest = i;
        }
    }
    return lowest;
}

bool isPositiveSense(const PNT_2D_record* vertices, int count) {
    if (count == 3) {
        const PNT_2D_record& p0 = vertices[0];
        const PNT_2D_record& p1 = vertices[1];
        const PNT_2D_record& p2 = vertices[2];
        const double twiceArea =
            p0.x * p1.y + p0.y * p2.x + p2.y * p1.x - p0.y * p1.x - p1.y * p2.x - p0.x * p2.y;
        return twiceArea > kTolerance;
    }
    // From the lowest vertex every other vertex lies in the upper half-plane,
    // so the directions to its two neighbours tell the sense.
    const double toLast = tg_arcangle(0, &vertices[0], &vertices[count - 1]);
    const double toNext = tg_arcangle(0, &vertices[0], &vertices[1]);
    return lessThan(toNext, toLast);
}

// Crossing count of the ray from the point towards +x. A vertex on the ray's
// line counts as lying above it, so a boundary that passes through the line at
// a vertex or along a horizontal run crosses once, and one that only touches
// it crosses twice or not at all.
bool insideByCrossings(const PNT_2D_record& point, const PNT_2D_record* vertices, int count) {
    const double lineTolerance = coreTolerance(point.y);
    const double leftLimit = point.x - coreTolerance(point.x);
    auto onOrAbove = [&](const PNT_2D_record& v) { return v.y >= point.y - lineTolerance; };
    auto onLine = [&](const PNT_2D_record& v) { return std::fabs(v.y - point.y) <= lineTolerance; };
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const PNT_2D_record& a = vertices[j];
        const PNT_2D_record& b = vertices[i];
        if (onOrAbove(a) == onOrAbove(b)) {
            continue;
        }
        double crossingX = 0.0;
        if (onLine(a)) {
            crossingX = a.x;
        } else if (onLine(b)) {
            crossingX = b.x;
        } else {
            crossingX = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
        }
        if (crossingX >= leftLimit) {
            inside = !inside;
        }
    }
    return inside;
}

struct Crossing {
    double t;
    int edge;
};

}  // namespace

int tg_orderpolygon(int orderType, PNT_2D_record* vertices, int count) {
    if (count < 1) {
        return 0;
    }
    std::rotate(vertices, vertices + indexOfLowestVertex(vertices, count), vertices + count);
    if ((orderType != 1 && orderType != 2) || count < 2) {
        return 0;
    }
    const bool positive = isPositiveSense(vertices, count);
    if ((orderType == 1 && positive) || (orderType == 2 && !positive)) {
        std::reverse(vertices + 1, vertices + count);
    }
    return 0;
}

int tg_inpolygon(const PNT_2D_record* point, const PNT_2D_record* vertices, const int* count,
                 int* remembered) {
    const int n = *count;
    if (n < 3) {
        return 0;
    }
    if (*remembered == 0) {
        int largest = 0;
        for (int i = 1; i < n; ++i) {
            if (atLeast(vertices[i].x, vertices[largest].x)) {
                largest = i;
            }
        }
        *remembered = largest;
    }
    // The ray runs past every vertex, so the remembered vertex does not limit it.
    return insideByCrossings(*point, vertices, n) ? 1 : 0;
}

int tg_clippolygon(const PNT_2D_record* vertices, const int* count, const LINE_2D_record* line, int mode,
                   clipsegrecord_record* result, int* resultCount) {
    *resultCount = 0;
    const int n = *count;
    if (n < 3) {
        return 41;
    }
    if (mode != 0 && mode != 1) {
        return 1;
    }
    PM_LINE_2D_record ple{};
    if (tg_lineeq_ple(&line->start, &line->end, &ple) != 0) {
        return 0;
    }
    try {
        std::vector<Crossing> crossings;
        for (int i = 0; i < n; ++i) {
            const PNT_2D_record& a = vertices[i];
            const PNT_2D_record& b = vertices[(i + 1) % n];
            const double ex = b.x - a.x;
            const double ey = b.y - a.y;
            if (isZero(ex) && isZero(ey)) {
                continue;
            }
            const double determinant = ple.dx * ey - ple.dy * ex;
            if (isZero(determinant)) {
                continue;
            }
            const double gx = a.x - ple.x0;
            const double gy = a.y - ple.y0;
            const double t = (gx * ey - gy * ex) / determinant;
            const double u = (gx * ple.dy - gy * ple.dx) / determinant;
            if (t >= -kTolerance && t <= 1.0 + 2 * kTolerance && u >= -kTolerance &&
                u <= 1.0 + 2 * kTolerance) {
                crossings.push_back({t, i});
            }
        }
        std::stable_sort(crossings.begin(), crossings.end(),
                         [](const Crossing& l, const Crossing& r) { return l.t < r.t; });

        // The piece ends: the line's start, the crossings (one per place, the
        // earliest edge winning where edges meet) and the line's end.
        std::vector<Crossing> bounds{{0.0, 0}};
        for (size_t i = 0; i < crossings.size();) {
            Crossing kept = crossings[i];
            size_t j = i + 1;
            while (j < crossings.size() && coreNear(crossings[j].t, crossings[i].t)) {
                kept.edge = std::min(kept.edge, crossings[j].edge);
                ++j;
            }
            bounds.push_back(kept);
            i = j;
        }
        bounds.push_back({1.0, 0});

        // Each stretch between neighbouring bounds is judged at its middle,
        // away from the boundary, so a line that touches a vertex or starts on
        // an edge is cut only where it really passes in or out.
        auto pointAt = [&](double t) { return PNT_2D_record{ple.x0 + t * ple.dx, ple.y0 + t * ple.dy}; };
        const size_t lastBound = bounds.size() - 1;
        auto emit = [&](size_t bound) {
            const PNT_2D_record p = bound == 0           ? line->start
                                    : bound == lastBound ? line->end
                                                         : pointAt(bounds[bound].t);
            result[(*resultCount)++] = {p.x, p.y, bounds[bound].edge};
        };
        long pieceStart = -1;
        for (size_t i = 0; i < lastBound; ++i) {
            if (bounds[i + 1].t - bounds[i].t <= kTolerance) {
                continue;
            }
            const PNT_2D_record middle = pointAt((bounds[i].t + bounds[i + 1].t) / 2.0);
            const bool kept = insideByCrossings(middle, vertices, n) == (mode == 0);
            if (kept && pieceStart < 0) {
                pieceStart = static_cast<long>(i);
            } else if (!kept && pieceStart >= 0) {
                emit(pieceStart);
                emit(i);
                pieceStart = -1;
            }
        }
        if (pieceStart >= 0) {
            emit(pieceStart);
            emit(lastBound);
        }
    } catch (const std::bad_alloc&) {
        *resultCount = 0;
        return 1;
    }
    return 0;
}
