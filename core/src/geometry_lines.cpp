/*
 * Measures distances, builds line equations and classifies how points and segments lie to each
 * other, in the plane apart from one 3D distance. The line builders refuse coinciding points, so
 * the return code must be checked before the line is read. tg_lineloc draws on the rest: it takes
 * signs from sideOf, then asks tg_pointonline about the segment ends, and only then intersects b's
 * line with a. No state is kept between calls.
 */
#include "core/geometry_lines.h"

#include <algorithm>
#include <cmath>

#include "core/geometry_directions.h"
#include "core/geometry_intersections.h"
#include "core/geometry_numeric.h"
#include "geometry_tolerance.h"

using namespace geom;

namespace {

// v within [min(a, b), max(a, b)], each bound with its own tolerance.
bool withinBounds(double v, double a, double b) {
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    return atLeast(v, low) && atMost(v, high);
}

// Signed area of the point against the line through the segment.
double sideOf(const LINE_2D_record* segment, const PNT_2D_record& point) {
    // The value is the point's distance from the line times the segment's length, positive to the
    // left of start -> end. Segment (0,0)-(4,0) with point (1,2) gives 4 * 2 - 0 * 1 = 8.
    const double dx = segment->end.x - segment->start.x;
    const double dy = segment->end.y - segment->start.y;
    return dx * (point.y - segment->start.y) - dy * (point.x - segment->start.x);
}

}  // namespace

double tg_distance(const PNT_2D_record* first, const PNT_2D_record* second) {
    const double dx = second->x - first->x;
    const double dy = second->y - first->y;
    return std::sqrt(dx * dx + dy * dy);
}

double tg_distancespace(const PNT_3D_record& first, const PNT_3D_record& second) {
    const double dx = second.x - first.x;
    const double dy = second.y - first.y;
    const double dz = second.z - first.z;
    if (isZero(dx) && isZero(dy) && isZero(dz)) {
        return 0.0;
    }
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Writes the nearest point of the segment to foot on every path. The distance is measured after
// that write, so foot must not be the same object as point.
double tg_distpntline(const PNT_2D_record* point, PNT_2D_record* foot, const PNT_2D_record* start,
                      const PNT_2D_record* end) {
    const double dx = end->x - start->x;
    const double dy = end->y - start->y;
    const double lengthSquared = dx * dx + dy * dy;
    // The exact comparison only keeps the division below from dividing by zero.
    if (lengthSquared == 0.0) {
        *foot = *start;
        return tg_distance(point, foot);
    }
    // The foot is judged by its parameter: rounding in start·(1 − t) + end·t
    // could put a foot on an axis-parallel segment just outside its box.
    const double t = ((point->x - start->x) * dx + (point->y - start->y) * dy) / lengthSquared;
    // For start (0,0), end (4,0) and point (1,3), t = 4 / 16 = 0.25, so the foot is (1,0) and the
    // distance 3.
    if (t >= 0.0 && t <= 1.0) {
        foot->x = start->x * (1.0 - t) + end->x * t;
        foot->y = start->y * (1.0 - t) + end->y * t;
        return tg_distance(point, foot);
    }
    // The projection falls beyond an end, so the nearer end becomes the foot; on a tie it is end.
    const double toStart = tg_distance(point, start);
    const double toEnd = tg_distance(point, end);
    *foot = toStart < toEnd ? *start : *end;
    return std::min(toStart, toEnd);
}

void tg_midpoint(const PNT_2D_record* first, const PNT_2D_record* second, PNT_2D_record* result) {
    result->x = (first->x + second->x) / 2.0;
    result->y = (first->y + second->y) / 2.0;
}

int tg_lineeq_ile(const PNT_2D_record* first, const PNT_2D_record* second, implineeq_record* line) {
    if (tg_samepnt(first, second)) {
        return 2;
    }
    // Coefficients of a*x + b*y + c = 0, not normalised. Points (0,1) and (2,1) give a = 0, b = 2,
    // c = -2, which is y = 1.
    line->a = -(second->y - first->y);
    line->b = second->x - first->x;
    line->c = first->x * second->y - second->x * first->y;
    return 0;
}

int tg_lineeq_ple(const PNT_2D_record* first, const PNT_2D_record* second, PM_LINE_2D_record* line) {
    if (tg_samepnt(first, second)) {
        return 2;
    }
    line->x0 = first->x;
    line->y0 = first->y;
    // The direction keeps its full length, so parameter 0 is first and 1 is second; tg_clippolygon
    // relies on that range.
    line->dx = second->x - first->x;
    line->dy = second->y - first->y;
    return 0;
}

int tg_normal_ple(PM_LINE_2D_record* line) {
    const double lengthSquared = line->dx * line->dx + line->dy * line->dy;
    // The tolerance applies to the squared length, so directions up to about 1e-6 long are refused
    // and left unchanged.
    if (lengthSquared <= kTolerance) {
        return 4;
    }
    const double length = std::sqrt(lengthSquared);
    line->dx /= length;
    line->dy /= length;
    return 0;
}

void tg_line_rect(const LINE_2D_record* segment, RECT_2D_record* box) {
    box->minCorner = {std::min(segment->start.x, segment->end.x), std::min(segment->start.y, segment->end.y)};
    box->maxCorner = {std::max(segment->start.x, segment->end.x), std::max(segment->start.y, segment->end.y)};
}

// Tests only the segment's bounding box; tg_pointonline adds the slope check for oblique segments.
int tg_inbetween(const LINE_2D_record* segment, const PNT_2D_record* point) {
    return withinBounds(point->x, segment->start.x, segment->end.x) &&
                   withinBounds(point->y, segment->start.y, segment->end.y)
               ? 1
               : 0;
}

int tg_in_rectangle(const RECT_2D_record* rect, const PNT_2D_record* point) {
    if (tg_samepnt(&rect->minCorner, &rect->maxCorner)) {
        return tg_samepnt(&rect->minCorner, point);
    }
    return atMost(point->x, rect->maxCorner.x) && atMost(point->y, rect->maxCorner.y) &&
                   atLeast(point->x, rect->minCorner.x) && atLeast(point->y, rect->minCorner.y)
               ? 1
               : 0;
}

int tg_pointonline(const LINE_2D_record* segment, const PNT_2D_record* point) {
    const PNT_2D_record& start = segment->start;
    const PNT_2D_record& end = segment->end;
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    if (isZero(dx) && isZero(dy)) {
        return coreNear(start.x, point->x) && coreNear(start.y, point->y) ? 1 : 0;
    }
    // A vertical segment has no finite slope, so it is settled by its column and y range.
    if (isZero(dx)) {
        return withinBounds(point->y, start.y, end.y) && coreNear(point->x, start.x) ? 1 : 0;
    }
    if (isZero(dy)) {
        return withinBounds(point->x, start.x, end.x) && coreNear(point->y, start.y) ? 1 : 0;
    }
    if (!tg_inbetween(segment, point)) {
        return 0;
    }
    if (tg_samepnt(point, &start) || tg_samepnt(point, &end)) {
        return 1;
    }
    // On an oblique line only the start has this x, and the start was accepted above. The return
    // also protects the division below.
    if (isZero(point->x - start.x)) {
        return 0;
    }
    const double slopeToPoint = (point->y - start.y) / (point->x - start.x);
    return coreNear(dy / dx, slopeToPoint) ? 1 : 0;
}

int tg_pnts_in_line(const PNT_2D_record* first, const PNT_2D_record* second, const PNT_2D_record* third) {
    // Folds opposite directions together, so points on either side of first still match: 0.5 and
    // 0.5 + pi both become 0.5.
    auto halfTurnDirection = [first](const PNT_2D_record* to) {
        const double direction = tg_arcangle(2, first, to);
        return atLeast(direction, kPi) ? direction - kPi : direction;
    };
    return coreNear(halfTurnDirection(second), halfTurnDirection(third)) ? 1 : 0;
}

int tg_lineloc(const LINE_2D_record* a, const LINE_2D_record* b) {
    // Equal signs put both ends of a on one side of b's line (2), opposite signs on different
    // sides (1). The line is unbounded here, so 1 does not mean that the segments meet.
    const double product = sideOf(b, a->start) * sideOf(b, a->end);
    if (product > kTolerance) {
        return 2;
    }
    if (product < -kTolerance) {
        return 1;
    }
    const bool aStartOnB = tg_pointonline(b, &a->start);
    const bool aEndOnB = tg_pointonline(b, &a->end);
    // Both ends must be tested before either alone, or a segment lying wholly on b would be
    // reported as 4 instead of 3.
    if (aStartOnB && aEndOnB) {
        return 3;
    }
    if (aStartOnB) {
        return 4;
    }
    if (aEndOnB) {
        return 5;
    }
    const bool bStartOnA = tg_pointonline(a, &b->start);
    const bool bEndOnA = tg_pointonline(a, &b->end);
    if (bStartOnA && bEndOnA) {
        return 6;
    }
    if (bStartOnA) {
        return 8;
    }
    if (bEndOnA) {
        return 9;
    }
    // No end touches the other segment, yet an end of a may lie on the extension of b; 7 and 10
    // report that for its start and end.
    implineeq_record bLine{};
    PNT_2D_record crossing{};
    if (tg_lineeq_ile(&b->start, &b->end, &bLine) != 0 || !tg_intersect_ils(&bLine, a, &crossing)) {
        return 0;
    }
    if (tg_samepnt(&crossing, &a->start)) {
        return 7;
    }
    if (tg_samepnt(&crossing, &a->end)) {
        return 10;
    }
    return 0;
}
