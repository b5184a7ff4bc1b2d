#include "core/geometry_intersections.h"

#include <cmath>

#include "core/geometry_arcs.h"
#include "core/geometry_directions.h"
#include "core/geometry_lines.h"
#include "core/geometry_numeric.h"
#include "core/linked_list.h"
#include "geometry_tolerance.h"

using namespace geom;

namespace {

bool onSegmentParameter(double t) {
    return t >= -kTolerance && atMost(t, 1.0);
}

// Brings an arc angle into [0, 360) so that arcs given as, say, 350° to 360°
// or −10° to 10° are judged like the same arcs within one turn.
double normalisedDegrees(double degrees) {
    const double reduced = reduceToTurn(degrees, 360.0);
    return reduced < 0.0 ? 0.0 : reduced;
}

bool isFullCircle(const ARC_2D_record* arc) {
    return std::fabs(arc->endAngle - arc->startAngle) <= coreTolerance(arc->startAngle);
}

bool pointOnArc(const ARC_2D_record* arc, const PNT_2D_record& point) {
    if (isFullCircle(arc)) {
        return true;
    }
    const double start = normalisedDegrees(arc->startAngle);
    const double end = normalisedDegrees(arc->endAngle);
    if (coreNear(end, start)) {
        return true;  // whole turns apart: the full circle
    }
    const double alpha = tg_arcangle(1, &arc->centre, &point);
    if (atLeast(end, start)) {
        return atLeast(alpha, start) && atMost(alpha, end);
    }
    return !(greaterThan(alpha, end) && lessThan(alpha, start));
}

// Whether the segment can meet the arc at all, judged on their boxes.
bool boxesMeet(const RECT_2D_record& arcBox, const RECT_2D_record& segmentBox,
               const LINE_2D_record* segment) {
    const PNT_2D_record startXEndY{segment->start.x, segment->end.y};
    const PNT_2D_record endXStartY{segment->end.x, segment->start.y};
    const PNT_2D_record arcMinXMaxY{arcBox.minCorner.x, arcBox.maxCorner.y};
    const PNT_2D_record arcMaxXMinY{arcBox.maxCorner.x, arcBox.minCorner.y};
    if (tg_in_rectangle(&arcBox, &segment->start) || tg_in_rectangle(&arcBox, &segment->end) ||
        tg_in_rectangle(&segmentBox, &arcBox.minCorner) || tg_in_rectangle(&segmentBox, &arcBox.maxCorner) ||
        tg_in_rectangle(&arcBox, &startXEndY) || tg_in_rectangle(&arcBox, &endXStartY) ||
        tg_in_rectangle(&segmentBox, &arcMinXMaxY) || tg_in_rectangle(&segmentBox, &arcMaxXMinY)) {
        return true;
    }
    const LINE_2D_record diagonal{arcBox.minCorner, arcBox.maxCorner};
    return tg_lineloc(&diagonal, segment) == 1;
}

}  // namespace

int tg_intersect_ile(const implineeq_record* first, const implineeq_record* second, PNT_2D_record* result) {
    if (isZero(first->a - second->a) && isZero(first->b - second->b) && isZero(first->c - second->c)) {
        return 0;
    }
    const double determinant = first->a * second->b - second->a * first->b;
    if (isZero(determinant)) {
        return 0;
    }
    const double inverse = tg_inverse(determinant);
    result->x = (first->b * second->c - second->b * first->c) * inverse;
    result->y = (second->a * first->c - first->a * second->c) * inverse;
    return 1;
}

int tg_intersect_ils(const implineeq_record* line, const LINE_2D_record* segment, PNT_2D_record* result) {
    implineeq_record segmentLine{};
    if (tg_lineeq_ile(&segment->start, &segment->end, &segmentLine) != 0) {
        if (line->a * segment->start.x + line->b * segment->start.y == -line->c) {
            *result = segment->start;
            return 1;
        }
        return 0;
    }
    PNT_2D_record crossing{};
    if (!tg_intersect_ile(line, &segmentLine, &crossing) || !tg_inbetween(segment, &crossing)) {
        return 0;
    }
    *result = crossing;
    return 1;
}

int tg_intersectls(const LINE_2D_record* first, const LINE_2D_record* second, PNT_2D_record* result,
                   unsigned char* code) {
    const double d1x = first->end.x - first->start.x;
    const double d1y = first->end.y - first->start.y;
    const double d2x = second->end.x - second->start.x;
    const double d2y = second->end.y - second->start.y;
    const double determinant = d2x * d1y - d2y * d1x;
    if (isZero(determinant)) {
        *code = 1;
        return 0;
    }
    const double gx = second->start.x - first->start.x;
    const double gy = second->start.y - first->start.y;
    const double t1 = (d2x * gy - d2y * gx) / determinant;
    if (!onSegmentParameter(t1)) {
        *code = 2;
        return 0;
    }
    const double t2 = (d1x * gy - d1y * gx) / determinant;
    if (!onSegmentParameter(t2)) {
        *code = 2;
        return 0;
    }
    result->x = first->start.x + t1 * d1x;
    result->y = first->start.y + t1 * d1y;
    tg_set_zeropnt_2d(result);
    *code = 0;
    return 1;
}

int tg_intersect_ls(const LINE_2D_record* first, const LINE_2D_record* second, PNT_2D_record* result) {
    unsigned char code = 0;
    return tg_intersectls(first, second, result, &code);
}

int tg_intcircleln_ls(const CIRCLE_2D_record* circle, const LINE_2D_record* segment, PNT_2D_record* first,
                      PNT_2D_record* second, int* count) {
    *count = 0;
    PM_LINE_2D_record line{};
    if (tg_lineeq_ple(&segment->start, &segment->end, &line) != 0 || tg_normal_ple(&line) != 0) {
        return 0;
    }
    const double cx = circle->centre.x - segment->start.x;
    const double cy = circle->centre.y - segment->start.y;
    const double h = line.dx * cy - line.dy * cx;
    const double e = line.dx * cx + line.dy * cy;
    const double g = circle->radius * circle->radius - h * h;
    if (g < -kTolerance) {
        return 0;
    }
    auto alongSegment = [&](double distance) {
        return PNT_2D_record{segment->start.x + distance * line.dx, segment->start.y + distance * line.dy};
    };
    if (isZero(g)) {
        const PNT_2D_record touch = alongSegment(e);
        if (tg_inbetween(segment, &touch)) {
            *first = touch;
            *count = 1;
        }
        return *count > 0 ? 1 : 0;
    }
    const double root = std::sqrt(g);
    const PNT_2D_record nearer = alongSegment(e - root);
    const PNT_2D_record farther = alongSegment(e + root);
    if (tg_inbetween(segment, &nearer)) {
        *first = nearer;
        *count = 1;
    }
    if (tg_inbetween(segment, &farther)) {
        *(*count == 0 ? first : second) = farther;
        ++*count;
    }
    return *count > 0 ? 1 : 0;
}

int tg_intarcline_ls(const ARC_2D_record* arc, const LINE_2D_record* segment, PNT_2D_record* first,
                     PNT_2D_record* second, int* count) {
    *count = 0;
    PNT_2D_record arcStart{};
    PNT_2D_record arcEnd{};
    tg_arc_end_pnts(arc, &arcStart, &arcEnd);
    RECT_2D_record arcBox{};
    tg_arc_rect(arc, &arcStart, &arcEnd, &arcBox);
    RECT_2D_record segmentBox{};
    tg_line_rect(segment, &segmentBox);
    if (!boxesMeet(arcBox, segmentBox, segment)) {
        return 0;
    }
    const CIRCLE_2D_record circle{arc->centre, arc->radius};
    PNT_2D_record crossings[2]{};
    int circleCount = 0;
    tg_intcircleln_ls(&circle, segment, &crossings[0], &crossings[1], &circleCount);
    if (circleCount == 1 &&
        !(tg_inbetween(segment, &crossings[0]) && tg_in_rectangle(&arcBox, &crossings[0]))) {
        return 0;
    }
    for (int i = 0; i < circleCount; ++i) {
        if (pointOnArc(arc, crossings[i])) {
            *(*count == 0 ? first : second) = crossings[i];
            ++*count;
        }
    }
    return *count > 0 ? 1 : 0;
}

int tg_intlnpoly_2d(const LINE_2D_record* segment, link_list_hdr* polyline, int* count,
                    link_list_hdr* output) {
    *count = 0;
    if (output == nullptr || polyline == nullptr || ll_get_list_count(polyline) < 1) {
        return 0;
    }
    const double dx = segment->end.x - segment->start.x;
    const double dy = segment->end.y - segment->start.y;
    const int appendedBefore = ll_get_list_count(output);
    PNT_2D_record lastCrossing{};
    bool haveLast = false;
    bool outOfMemory = false;

    // The walk follows the nodes, leaving the polyline's current position alone.
    for (const link_list_node* node = polyline->first; node != nullptr && node->next != nullptr;
         node = node->next) {
        const auto* previous = static_cast<const POLY_2D_record*>(node->data);
        const auto* next = static_cast<const POLY_2D_record*>(node->next->data);
        const double ex = previous->x - next->x;
        const double ey = previous->y - next->y;
        const double determinant = ex * dy - ey * dx;
        if (isZero(determinant)) {
            continue;
        }
        const double qx = next->x - segment->start.x;
        const double qy = next->y - segment->start.y;
        const double t = (ex * qy - ey * qx) / determinant;
        const double v = (dx * qy - dy * qx) / determinant;
        const PNT_2D_record crossing{segment->start.x + t * dx, segment->start.y + t * dy};
        if (!onSegmentParameter(t) || !onSegmentParameter(v) ||
            (haveLast && tg_samepnt(&crossing, &lastCrossing))) {
            continue;
        }
        POLY_2D_record* item = tg_create_poly_2d();
        if (item == nullptr || !ll_add_list_item(output, LL_LAST, item, LL_TYPE_POLY_2D)) {
            tg_purge_poly_2d(item);
            outOfMemory = true;
            break;
        }
        tg_set_poly_2d(crossing.x, crossing.y, *count, item);
        ++*count;
        lastCrossing = crossing;
        haveLast = true;
    }
    if (outOfMemory) {
        // Only the crossings of this call are taken back; what the caller had
        // in the list stays.
        while (ll_get_list_count(output) > appendedBefore) {
            tg_purge_poly_2d(static_cast<POLY_2D_record*>(ll_delete_list_item(output, LL_LAST, LL_LAST)));
        }
        *count = 0;
        return 0;
    }
    return *count > 0 ? 1 : 0;
}
