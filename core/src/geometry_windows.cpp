#include "core/geometry_windows.h"

#include <algorithm>

#include "core/geometry_intersections.h"
#include "geometry_tolerance.h"

using namespace geom;

namespace {

// Region of a point against the window:
//   1 2 3   (y above ymax)
//   4 0 5
//   6 7 8   (y below ymin)
int regionCode(const LINE_2D_record* window, const PNT_2D_record& p) {
    const int column = lessThan(p.x, window->start.x) ? 0 : greaterThan(p.x, window->end.x) ? 2 : 1;
    const int row = greaterThan(p.y, window->end.y) ? 0 : lessThan(p.y, window->start.y) ? 2 : 1;
    static constexpr int kCodes[3][3] = {{1, 2, 3}, {4, 0, 5}, {6, 7, 8}};
    return kCodes[row][column];
}

bool leftOf(int code) {
    return code == 1 || code == 4 || code == 6;
}
bool rightOf(int code) {
    return code == 3 || code == 5 || code == 8;
}
bool above(int code) {
    return code >= 1 && code <= 3;
}
bool below(int code) {
    return code >= 6 && code <= 8;
}

enum class Side { YMax, XMax, YMin, XMin };

LINE_2D_record sideSegment(const LINE_2D_record* window, Side side) {
    const double xmin = window->start.x;
    const double ymin = window->start.y;
    const double xmax = window->end.x;
    const double ymax = window->end.y;
    switch (side) {
        case Side::YMax:
            return {{xmin, ymax}, {xmax, ymax}};
        case Side::XMax:
            return {{xmax, ymin}, {xmax, ymax}};
        case Side::YMin:
            return {{xmin, ymin}, {xmax, ymin}};
        default:
            return {{xmin, ymin}, {xmin, ymax}};
    }
}

// The point where the line passes a side facing the region of one of its
// outside ends; false when it passes none.
bool crossingOnFacingSides(const LINE_2D_record* window, const LINE_2D_record* line, int code,
                           PNT_2D_record* crossing) {
    Side sides[2]{};
    int sideCount = 0;
    if (above(code)) {
        sides[sideCount++] = Side::YMax;
    }
    if (below(code)) {
        sides[sideCount++] = Side::YMin;
    }
    if (leftOf(code)) {
        sides[sideCount++] = Side::XMin;
    }
    if (rightOf(code)) {
        sides[sideCount++] = Side::XMax;
    }
    for (int i = 0; i < sideCount; ++i) {
        const LINE_2D_record side = sideSegment(window, sides[i]);
        if (tg_intersect_ls(line, &side, crossing)) {
            return true;
        }
    }
    return false;
}

bool withinPair(double v, double a, double b) {
    return atLeast(v, std::min(a, b)) && atMost(v, std::max(a, b));
}

}  // namespace

void tg_clipwindow(const LINE_2D_record* window, const LINE_2D_record* line, int mode, LINE_2D_record* first,
                   LINE_2D_record* second) {
    *first = {};
    *second = {};
    const int startCode = regionCode(window, line->start);
    const int endCode = regionCode(window, line->end);
    if (startCode == 0 && endCode == 0) {
        if (mode == 0) {
            *first = *line;
        }
        return;
    }
    const bool sameOuterSide = (leftOf(startCode) && leftOf(endCode)) ||
                               (rightOf(startCode) && rightOf(endCode)) ||
                               (above(startCode) && above(endCode)) || (below(startCode) && below(endCode));
    PNT_2D_record entry = line->start;
    PNT_2D_record exit = line->end;
    const bool misses = sameOuterSide ||
                        (startCode != 0 && !crossingOnFacingSides(window, line, startCode, &entry)) ||
                        (endCode != 0 && !crossingOnFacingSides(window, line, endCode, &exit));
    if (misses) {
        if (mode == 1) {
            *first = *line;
        }
        return;
    }
    if (mode == 0) {
        *first = {entry, exit};
        return;
    }
    if (startCode != 0) {
        *first = {line->start, entry};
    }
    if (endCode != 0) {
        *second = {exit, line->end};
    }
}

int tg_rect_intersect_2d(const RECT_2D_record* first, const RECT_2D_record* second, RECT_2D_record* result) {
    // Axis-parallel rectangles overlap exactly when both their x and their y
    // ranges overlap, each bound under its tolerance.
    const bool overlap =
        atMost(first->minCorner.x, second->maxCorner.x) && atMost(second->minCorner.x, first->maxCorner.x) &&
        atMost(first->minCorner.y, second->maxCorner.y) && atMost(second->minCorner.y, first->maxCorner.y);
    if (!overlap) {
        *result = {};
        return 0;
    }
    result->minCorner = {std::max(first->minCorner.x, second->minCorner.x),
                         std::max(first->minCorner.y, second->minCorner.y)};
    result->maxCorner = {std::min(first->maxCorner.x, second->maxCorner.x),
                         std::min(first->maxCorner.y, second->maxCorner.y)};
    return 1;
}

int point_in_rect(const _bsRECT& rect, const PNT_2D_record& point) {
    return withinPair(point.x, rect.left, rect.right) && withinPair(point.y, rect.bottom, rect.top) ? 1 : 0;
}

int rect_in_rect(const _bsRECT& outer, const _bsRECT& inner) {
    const bool xInside = atLeast(std::min(inner.left, inner.right), std::min(outer.left, outer.right)) &&
                         atMost(std::max(inner.left, inner.right), std::max(outer.left, outer.right));
    const bool yInside = atLeast(std::min(inner.bottom, inner.top), std::min(outer.bottom, outer.top)) &&
                         atMost(std::max(inner.bottom, inner.top), std::max(outer.bottom, outer.top));
    return xInside && yInside ? 1 : 0;
}
