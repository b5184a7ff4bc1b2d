#include "core/geometry_arcs.h"

#include <cmath>

#include "core/geometry_directions.h"
#include "core/geometry_lines.h"
#include "core/geometry_numeric.h"
#include "core/linked_list.h"
#include "geometry_tolerance.h"

using namespace geom;

void tg_circle_2pnts(const PNT_2D_record* first, const PNT_2D_record* second, PNT_2D_record* centre,
                     double* radius) {
    tg_midpoint(first, second, centre);
    *radius = tg_distance(first, second) / 2.0;
}

int tg_circle_3pnts(const PNT_2D_record* first, const PNT_2D_record* second, const PNT_2D_record* third,
                    PNT_2D_record* centre, double* radius) {
    const double b = third->y - first->y;
    const double d = second->x - first->x;
    const double k = third->x - first->x;
    const double m = second->y - first->y;
    const double e = b * d - k * m;
    if (isZero(e)) {
        return 5;
    }
    const double inverse = 1.0 / (2.0 * e);
    const double s2 = d * d + m * m;
    const double s3 = k * k + b * b;
    const double offsetX = (b * s2 - m * s3) * inverse;
    const double offsetY = (d * s3 - k * s2) * inverse;
    *radius = std::sqrt(offsetX * offsetX + offsetY * offsetY);
    centre->x = first->x + offsetX;
    centre->y = first->y + offsetY;
    return 0;
}

int tg_circle_tan_3p(const PNT_2D_record* first, const PNT_2D_record* second, const PNT_2D_record* third,
                     CIRCLE_2D_record* circle) {
    const bool firstSecond = tg_samepnt(first, second);
    const bool firstThird = tg_samepnt(first, third);
    const bool secondThird = tg_samepnt(second, third);
    if (firstSecond && firstThird) {
        return 1;
    }
    if (tg_pnts_in_line(first, second, third)) {
        return 1;
    }
    if (firstSecond || firstThird) {
        tg_circle_2pnts(first, firstSecond ? third : second, &circle->centre, &circle->radius);
        return 0;
    }
    if (secondThird) {
        tg_circle_2pnts(first, second, &circle->centre, &circle->radius);
        return 0;
    }
    return tg_circle_3pnts(first, second, third, &circle->centre, &circle->radius) == 0 ? 0 : 1;
}

void tg_arc_end_pnts(const ARC_2D_record* arc, PNT_2D_record* start, PNT_2D_record* end) {
    tg_pntangledist(0, &arc->centre, arc->radius, arc->startAngle, start);
    tg_pntangledist(0, &arc->centre, arc->radius, arc->endAngle, end);
}

void tg_samequadrant(LINE_2D_record* box, const PNT_2D_record* start, const PNT_2D_record* end, int quadrant,
                     const ARC_2D_record* arc) {
    const bool staysInQuadrant =
        quadrant == 1 || quadrant == 2 ? greaterThan(start->x, end->x) : greaterThan(end->x, start->x);
    if (staysInQuadrant) {
        box->start = {tg_rmin(start->x, end->x), tg_rmin(start->y, end->y)};
        box->end = {tg_rmax(start->x, end->x), tg_rmax(start->y, end->y)};
        return;
    }
    box->start = {arc->centre.x - arc->radius, arc->centre.y - arc->radius};
    box->end = {arc->centre.x + arc->radius, arc->centre.y + arc->radius};
}

void tg_arcrectangle(const ARC_2D_record* arc, const PNT_2D_record* start, const PNT_2D_record* end,
                     LINE_2D_record* box) {
    const PNT_2D_record startVector{start->x - arc->centre.x, start->y - arc->centre.y};
    const PNT_2D_record endVector{end->x - arc->centre.x, end->y - arc->centre.y};
    const int startQuadrant = tg_quadrant_pnt(&startVector);
    const int endQuadrant = tg_quadrant_pnt(&endVector);
    if (startQuadrant == endQuadrant) {
        tg_samequadrant(box, start, end, startQuadrant, arc);
        return;
    }
    box->start = {tg_rmin(start->x, end->x), tg_rmin(start->y, end->y)};
    box->end = {tg_rmax(start->x, end->x), tg_rmax(start->y, end->y)};
    // Widen to the circle's extreme on each axis the arc passes on its way.
    for (int quadrant = startQuadrant; quadrant != endQuadrant; quadrant = quadrant % 4 + 1) {
        switch (quadrant) {
            case 1:
                box->end.y = arc->centre.y + arc->radius;
                break;
            case 2:
                box->start.x = arc->centre.x - arc->radius;
                break;
            case 3:
                box->start.y = arc->centre.y - arc->radius;
                break;
            default:
                box->end.x = arc->centre.x + arc->radius;
                break;
        }
    }
}

void tg_arc_rect(const ARC_2D_record* arc, const PNT_2D_record* start, const PNT_2D_record* end,
                 RECT_2D_record* rect) {
    LINE_2D_record box{};
    tg_arcrectangle(arc, start, end, &box);
    rect->minCorner = box.start;
    rect->maxCorner = box.end;
}

void tg_arcpnts(const ARC_2D_record* arc, int steps, link_list_hdr* list, int* count) {
    *count = 0;
    if (list == nullptr) {
        return;
    }
    const int n = steps < 1 ? 1 : steps;
    auto reduce = [](double angle) {
        if (angle > kTwoPi * 1e6) {
            angle = std::fmod(angle, kTwoPi);
        }
        while (angle > kTwoPi + coreTolerance(kTwoPi)) {
            angle -= kTwoPi;
        }
        return angle;
    };
    const double start = reduce(arc->startAngle * kDegToRad);
    const double end = reduce(arc->endAngle * kDegToRad);
    const double step = greaterThan(start, end) ? (end + kTwoPi - start) / n : (end - start) / n;
    const int countBefore = ll_get_list_count(list);
    for (int i = 0; i <= n; ++i) {
        double theta = start + i * step;
        if (theta > kTwoPi + coreTolerance(kTwoPi)) {
            theta -= kTwoPi;
        }
        PNT_2D_record vertex{};
        const PNT_2D_record& c = arc->centre;
        const double r = arc->radius;
        if (coreNear(theta, 0.0) || coreNear(theta, kTwoPi)) {
            vertex = {c.x + r, c.y};
        } else if (coreNear(theta, kHalfPi)) {
            vertex = {c.x, c.y + r};
        } else if (coreNear(theta, kRoundedPi)) {
            vertex = {c.x - r, c.y};
        } else if (coreNear(theta, kThreeHalfPi)) {
            vertex = {c.x, c.y - r};
        } else {
            tg_pntangledist(1, &c, r, theta, &vertex);
        }
        POLY_2D_record* item = tg_create_poly_2d();
        if (item == nullptr || !ll_add_list_item(list, LL_LAST, item, LL_TYPE_POLY_2D)) {
            // Take back only this call's points; the caller's items stay.
            tg_purge_poly_2d(item);
            while (ll_get_list_count(list) > countBefore) {
                tg_purge_poly_2d(static_cast<POLY_2D_record*>(ll_delete_list_item(list, LL_LAST, LL_LAST)));
            }
            return;
        }
        tg_set_poly_2d(vertex.x, vertex.y, i, item);
    }
    *count = ll_get_list_count(list);
}
