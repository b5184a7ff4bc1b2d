#pragma once
// A rectangle in drawing units: left, bottom, right, top.

#include <algorithm>

#include "cad/base/cad_export.h"

inline constexpr double kLargestCoordinate = 9.9e100;

struct CAD_EXPORT CadRect {
    double left = 0, bottom = 0, right = 0, top = 0;

    static CadRect Empty() {
        return {kLargestCoordinate, kLargestCoordinate, -kLargestCoordinate, -kLargestCoordinate};
    }
    static CadRect Unbounded() {
        return {-kLargestCoordinate, -kLargestCoordinate, kLargestCoordinate, kLargestCoordinate};
    }

    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    bool ContainsRect(const CadRect& r) const {
        return r.left > left && r.right < right && r.bottom > bottom && r.top < top;
    }
    bool ContainsPoint(double x, double y) const { return left < x && x < right && bottom < y && y < top; }
    bool ContainsPointTol(double x, double y) const;
    void ExtendToPoint(double x, double y) {
        left = std::min(left, x);
        bottom = std::min(bottom, y);
        right = std::max(right, x);
        top = std::max(top, y);
    }
    void Offset(double dx, double dy) {
        left += dx;
        right += dx;
        bottom += dy;
        top += dy;
    }
    void Centre(double& x, double& y) const {
        x = (left + right) / 2;
        y = (bottom + top) / 2;
    }
    // The four values in the store's order (min x, min y, max x, max y).
    void CopyTo(double out[4]) const {
        out[0] = left;
        out[1] = bottom;
        out[2] = right;
        out[3] = top;
    }
    static CadRect From(const double r[4]) { return {r[0], r[1], r[2], r[3]}; }
    // True when the two do not overlap (touching edges overlap).
    bool DisjointFrom(const CadRect& o) const {
        return left > o.right || bottom > o.top || right < o.left || top < o.bottom;
    }
};

// The rectangle primitives of the editing commands, by their library names.
// Each minimum becomes the smaller, each maximum the larger of itself and the point.
inline void cadExtendRect(double x, double y, CadRect& rect) {
    rect.ExtendToPoint(x, y);
}
// True when inner lies strictly inside outer (a shared edge is not inside).
inline bool cadRectContains(const CadRect& inner, const CadRect& outer) {
    return outer.ContainsRect(inner);
}
// True when the two do not meet; rectangles that touch at an edge meet.
inline bool cadRectsDisjoint(const CadRect& a, const CadRect& b) {
    return a.DisjointFrom(b);
}
// The common part of a and b (touching rectangles give a degenerate one),
// the empty rectangle when they are disjoint; written to out and returned.
inline CadRect& cadRectIntersection(CadRect& out, const CadRect& a, const CadRect& b) {
    out = cadRectsDisjoint(a, b) ? CadRect::Empty()
                                 : CadRect{std::max(a.left, b.left), std::max(a.bottom, b.bottom),
                                           std::min(a.right, b.right), std::min(a.top, b.top)};
    return out;
}
