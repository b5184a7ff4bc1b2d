#include "core/geometry_curves.h"

#include <new>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/linked_list.h"
#include "geometry_tolerance.h"

using namespace geom;

namespace {

double stepOfType(int stepType) {
    switch (stepType) {
        case 0:
            return 0.01;
        case 1:
            return 0.02;
        case 2:
            return 0.04;
        case 4:
            return 0.1;
        case 5:
            return 0.2;
        case 6:
            return 0.5;
        default:
            return 0.05;
    }
}

bool appendPoint(link_list_hdr* output, double x, double y, int number) {
    POLY_2D_record* point = tg_create_poly_2d();
    if (point == nullptr) {
        return false;
    }
    tg_set_poly_2d(x, y, number, point);
    if (!ll_add_list_item(output, LL_LAST, point, LL_TYPE_POLY_2D)) {
        tg_purge_poly_2d(point);
        return false;
    }
    return true;
}

}  // namespace

int tg_catrom_curve_2d(int controlCount, link_list_hdr* controls, int stepType, double tension,
                       int& pointCount, link_list_hdr* output) {
    pointCount = 0;
    if (controls == nullptr || output == nullptr) {
        return 1;
    }
    if (controlCount < 4 || ll_get_list_count(controls) < controlCount) {
        return 33;
    }
    std::vector<const POLY_2D_record*> points;
    try {
        points.reserve(controlCount);
    } catch (const std::bad_alloc&) {
        return 80;
    }
    for (const link_list_node* node = controls->first;
         node != nullptr && static_cast<int>(points.size()) < controlCount; node = node->next) {
        points.push_back(static_cast<const POLY_2D_record*>(node->data));
    }
    const double step = stepOfType(stepType);
    const double t = tension;
    for (int run = 0; run + 3 < controlCount; ++run) {
        const POLY_2D_record& p0 = *points[run];
        const POLY_2D_record& p1 = *points[run + 1];
        const POLY_2D_record& p2 = *points[run + 2];
        const POLY_2D_record& p3 = *points[run + 3];
        for (double u = 0.0; u < 1.0 - coreTolerance(1.0); u += step) {
            const double u2 = u * u;
            const double u3 = u2 * u;
            const double w0 = -t * u3 + 2 * t * u2 - t * u;
            const double w1 = (2 - t) * u3 + (t - 3) * u2 + 1;
            const double w2 = (t - 2) * u3 + (3 - 2 * t) * u2 + t * u;
            const double w3 = t * u3 - t * u2;
            const double x = p0.x * w0 + p1.x * w1 + p2.x * w2 + p3.x * w3;
            const double y = p0.y * w0 + p1.y * w1 + p2.y * w2 + p3.y * w3;
            if (!appendPoint(output, x, y, pointCount)) {
                return 80;
            }
            ++pointCount;
        }
    }
    const POLY_2D_record& last = *points[controlCount - 2];
    if (!appendPoint(output, last.x, last.y, pointCount)) {
        return 80;
    }
    ++pointCount;
    return 0;
}
