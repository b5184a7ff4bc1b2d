/*
 * Computes triangle areas and splits a polygon into triangles by cutting off ears.
 * tg_decomposepoly3d keeps the indices of the uncut vertices, removes the clear ear with the
 * shortest closing side on each pass, and appends it to the caller's list; tg_lasttriangle3d
 * orients the final three. Shape is judged from x and y alone, with z merely carried along, so the
 * vertices must run in the positive sense when seen in the plan.
 */
#include "core/geometry_triangles.h"

#include <cmath>
#include <new>
#include <vector>

#include "core/geometry_lines.h"
#include "core/geometry_numeric.h"
#include "core/linked_list.h"
#include "geometry_tolerance.h"

using namespace geom;

namespace {

// Twice the signed plan area of the corner a -> b -> c; positive when it turns
// in the positive sense.
double twiceSignedArea(const PNT_3D_record& a, const PNT_3D_record& b, const PNT_3D_record& c) {
    // For a (0,0), b (4,0), c (0,3) this is 4 * 3 - 0 * 0 = 12, twice the area of 6.
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

PNT_2D_record plan(const PNT_3D_record& p) {
    return {p.x, p.y};
}

// Inside the triangle or on its sides, judged in the plan.
bool inTriangle(const PNT_3D_record& point, const PNT_3D_record& a, const PNT_3D_record& b,
                const PNT_3D_record& c) {
    const double ab = twiceSignedArea(a, b, point);
    const double bc = twiceSignedArea(b, c, point);
    const double ca = twiceSignedArea(c, a, point);
    const bool hasNegative = ab < -kTolerance || bc < -kTolerance || ca < -kTolerance;
    const bool hasPositive = ab > kTolerance || bc > kTolerance || ca > kTolerance;
    // Only mixed signs put the point outside, so either winding works, and a near-zero value
    // counts as lying on a side.
    return !(hasNegative && hasPositive);
}

// An ear is clear when no other remaining vertex lies in its triangle; the box
// test spares the triangle test for most vertices.
bool earIsClear(const PNT_3D_record* vertices, const std::vector<int>& remaining, int p, int v, int q) {
    const PNT_3D_record& a = vertices[p];
    const PNT_3D_record& b = vertices[v];
    const PNT_3D_record& c = vertices[q];
    RECT_2D_record box{};
    box.minCorner = {tg_rmin(tg_rmin(a.x, b.x), c.x), tg_rmin(tg_rmin(a.y, b.y), c.y)};
    box.maxCorner = {tg_rmax(tg_rmax(a.x, b.x), c.x), tg_rmax(tg_rmax(a.y, b.y), c.y)};
    const PNT_2D_record corners[3] = {plan(a), plan(b), plan(c)};
    for (int index : remaining) {
        if (index == p || index == v || index == q) {
            continue;
        }
        const PNT_2D_record other = plan(vertices[index]);
        // A vertex repeating a corner's plan position would count as on the boundary and block the
        // ear, so it is passed over.
        if (tg_samepnt(&other, &corners[0]) || tg_samepnt(&other, &corners[1]) ||
            tg_samepnt(&other, &corners[2])) {
            continue;
        }
        if (tg_in_rectangle(&box, &other) && inTriangle(vertices[index], a, b, c)) {
            return false;
        }
    }
    return true;
}

bool appendTriangle(link_list_hdr* list, const PNT_3D_record& a, const PNT_3D_record& b,
                    const PNT_3D_record& c) {
    TRIAG_3D_record* triangle = tg_create_triag_3d();
    if (triangle == nullptr) {
        return false;
    }
    *triangle = {a, b, c};
    // If the list refuses the record, nothing else refers to it, so it is freed here.
    if (!ll_add_list_item(list, LL_LAST, triangle, LL_TYPE_TRIAG_3D)) {
        tg_delete_triag_3d(triangle);
        return false;
    }
    return true;
}

}  // namespace

double tg_areatriangle(double sideA, double sideB, double sideC) {
    if (sideA <= kTolerance || sideB <= kTolerance || sideC <= kTolerance) {
        return 0.0;
    }
    const double s = (sideA + sideB + sideC) * 0.5;
    // Heron's formula: sides 3, 4, 5 give s = 6, a product of 6 * 3 * 2 * 1 = 36 and area 6.
    const double product = s * (s - sideA) * (s - sideB) * (s - sideC);
    // Sides that cannot close a triangle have no area (not the root of a
    // negative number).
    return product > 0.0 ? std::sqrt(product) : 0.0;
}

double tg_areatriangle(PNT_2D_record first, PNT_2D_record second, PNT_2D_record third) {
    return std::fabs(
        ((second.x - first.x) * (third.y - first.y) - (third.x - first.x) * (second.y - first.y)) / 2.0);
}

double tg_areatriangle(PNT_3D_record first, PNT_3D_record second, PNT_3D_record third) {
    const double ux = second.x - first.x;
    const double uy = second.y - first.y;
    const double uz = second.z - first.z;
    const double vx = third.x - first.x;
    const double vy = third.y - first.y;
    const double vz = third.z - first.z;
    const double baseSquared = ux * ux + uy * uy + uz * uz;
    const double base = std::sqrt(baseSquared);
    if (base <= kTolerance) {
        return 0.0;
    }
    // Removing the part of v along u leaves the height. With u = (4,0,0) and v = (1,3,0), along is
    // 0.25, the height vector (0,3,0) and the area 4 * 0.5 * 3 = 6.
    const double along = (ux * vx + uy * vy + uz * vz) / baseSquared;
    const double hx = vx - ux * along;
    const double hy = vy - uy * along;
    const double hz = vz - uz * along;
    return std::fabs(base * 0.5 * std::sqrt(hx * hx + hy * hy + hz * hz));
}

// Returns the number of triangles, count - 2 on success, or 0. Triangles appended before a later
// failure stay in the list, so 0 does not mean the list is unchanged.
int tg_decomposepoly3d(const PNT_3D_record* vertices, int count, double limit, link_list_hdr* list) {
    if (count <= 1 || list == nullptr) {
        return 0;
    }
    std::vector<int> remaining;
    try {
        remaining.resize(count);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        remaining[i] = i;
    }
    if (count < 3) {
        return 0;
    }
    int triangles = 0;
    while (remaining.size() > 3) {
        const int m = static_cast<int>(remaining.size());
        // The limit bounds the squared plan length of a closing side: 100 admits sides shorter
        // than 10. The final triangle is not measured against it.
        double best = limit;
        int bestAt = -1;
        for (int k = 0; k < m; ++k) {
            const int p = remaining[(k + m - 1) % m];
            const int v = remaining[k];
            const int q = remaining[(k + 1) % m];
            // Reflex and straight corners cannot be ears.
            if (twiceSignedArea(vertices[p], vertices[v], vertices[q]) <= kTolerance) {
                continue;
            }
            const double dx = vertices[q].x - vertices[p].x;
            const double dy = vertices[q].y - vertices[p].y;
            const double closing = dx * dx + dy * dy;
            // The cheap length test comes first, so the scan over all remaining vertices runs only
            // for a candidate that would win. On a tie the earlier corner stays.
            if (lessThan(closing, best) && earIsClear(vertices, remaining, p, v, q)) {
                best = closing;
                bestAt = k;
            }
        }
        if (bestAt < 0) {
            return 0;
        }
        const int p = remaining[(bestAt + m - 1) % m];
        const int v = remaining[bestAt];
        const int q = remaining[(bestAt + 1) % m];
        if (!appendTriangle(list, vertices[p], vertices[v], vertices[q])) {
            return 0;
        }
        ++triangles;
        // Erasing keeps the order of the others, so neighbours stay adjacent, and each pass
        // shortens the list by one, which ends the loop.
        remaining.erase(remaining.begin() + bestAt);
    }
    const TRIAG_3D_record last =
        tg_lasttriangle3d(vertices[remaining[0]], vertices[remaining[1]], vertices[remaining[2]]);
    if (!appendTriangle(list, last.first, last.second, last.third)) {
        return 0;
    }
    return triangles + 1;
}

TRIAG_3D_record tg_lasttriangle3d(const PNT_3D_record& a, const PNT_3D_record& b, const PNT_3D_record& c) {
    // Swapping two corners reverses a negative triangle, so the result runs in the positive sense;
    // a flat one also takes the second form.
    return twiceSignedArea(c, a, b) > kTolerance ? TRIAG_3D_record{c, a, b} : TRIAG_3D_record{b, a, c};
}
