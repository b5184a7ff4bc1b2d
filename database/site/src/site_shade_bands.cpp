#include "site_shade_bands.h"

#include <algorithm>
#include <cmath>

#include "core/survey_functions.h"
#include "site_shade_joins.h"
#include "site_shade_limits.h"

namespace {

// A strip walks from band to band; more steps than bands only come of
// limits that overlap or leave gaps, which may not make it end.
constexpr int kMostStrips = 4 * kShadeClasses;

void BandPiece(tShadePieces& out, ShadeAreas& areas, const ShadeCorner& a, const ShadeCorner& b,
               const ShadeCorner& c, int index) {
    areas.Add(index, ShadeArea(a, b, c));
    const ShadeCorner corners[3] = {a, b, c};
    out.Piece(corners, 3, index);
}

// Cuts a triangle with a level edge from that edge towards its apex.
void dbfShadeBandStrips(const ShadeTriangle& t, const ShadeLimits& s, tShadePieces& out, ShadeAreas& areas,
                        tShadeJoins& joins) {
    int ia = 1, ib = 2, it = 0;
    if (ShadeLevel(t.c[0].z, t.c[1].z))
        ia = 0, ib = 1, it = 2;
    else if (ShadeLevel(t.c[0].z, t.c[2].z))
        ia = 0, ib = 2, it = 1;
    ShadeCorner a = t.c[ia], b = t.c[ib];
    const ShadeCorner& apex = t.c[it];
    for (int strip = 0; strip < kMostStrips; ++strip) {
        const BandStep step = dbfBandStep(a.z, apex.z, s);
        ShadeCorner a2{}, b2{};
        dbfStepToHeight(a, apex, step.dz, a2, joins);
        if (dbfStepToHeight(b, apex, step.dz, b2, joins)) {
            BandPiece(out, areas, a, apex, b, step.band);
            return;
        }
        areas.Add(step.band, ShadeArea(a, a2, b2) + ShadeArea(a, b, b2));
        const ShadeCorner corners[4] = {a, a2, b2, b};
        out.Piece(corners, 4, step.band);
        a = a2;
        b = b2;
    }
}

// The first corner level with the height.
const ShadeCorner& dbfVertexAtHeight(const ShadeTriangle& t, double z) {
    if (ShadeLevel(t.c[0].z, z))
        return t.c[0];
    return ShadeLevel(t.c[1].z, z) ? t.c[1] : t.c[2];
}

}  // namespace

int dbfHeightClass(const ShadeTriangle& t, const ShadeLimits& s) {
    const double m = (t.c[0].z + t.c[1].z + t.c[2].z) / 3;
    for (int n = 0; n < kShadeClasses; ++n)
        if (s.height[n].lowBelow <= m && m < s.height[n].highBelow)
            return n + 1;
    return s.height[0].lowBelow > m ? kUnderBands + 1 : kOverBands + 1;
}

void dbfShadeHeightTriangle(const ShadeTriangle& t, const ShadeLimits& s, tShadePieces& out,
                            ShadeAreas& areas, tShadeJoins& joins) {
    const double z1 = t.c[0].z, z2 = t.c[1].z, z3 = t.c[2].z;
    if (ShadeLevel(z1, z2) && ShadeLevel(z1, z3)) {
        BandPiece(out, areas, t.c[0], t.c[1], t.c[2], dbfHeightClass(t, s) - 1);
        return;
    }
    if (ShadeLevel(z1, z2) || ShadeLevel(z1, z3) || ShadeLevel(z2, z3)) {
        dbfShadeBandStrips(t, s, out, areas, joins);
        return;
    }
    double z[3] = {z1, z2, z3};
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i + 1 < 3 - pass; ++i)
            if (z[i] > z[i + 1] + coreTolerance(z[i + 1]))
                std::swap(z[i], z[i + 1]);
    const ShadeCorner& low = dbfVertexAtHeight(t, z[0]);
    const ShadeCorner& middle = dbfVertexAtHeight(t, z[1]);
    const ShadeCorner& high = dbfVertexAtHeight(t, z[2]);
    ShadeCorner p{};
    dbfStepToHeight(low, high, middle.z - low.z, p, joins);
    dbfShadeBandStrips({{middle, p, high}}, s, out, areas, joins);
    dbfShadeBandStrips({{middle, p, low}}, s, out, areas, joins);
}

BandStep dbfBandStep(double z, double zApex, const ShadeLimits& s) {
    if (s.height[0].lowBelow > z)
        return {s.height[0].low - z, kUnderBands};
    const bool down = zApex <= z + coreTolerance(z);
    const ShadeEdge& top = s.height[kShadeClasses - 1];
    if ((!down && z >= top.highBelow) || (down && z > top.highAbove))
        return {top.high - z, kOverBands};
    int band = -1;
    for (int i = 0; i < kShadeClasses && band < 0; ++i) {
        const ShadeEdge& e = s.height[i];
        const bool holds = down ? e.lowAbove < z && z <= e.highAbove : e.lowBelow <= z && z < e.highBelow;
        if (holds)
            band = i;
    }
    // A height between bands takes the under colour and the limits of the last band.
    const ShadeEdge& e = s.height[band < 0 ? kShadeClasses - 1 : band];
    double dz = down ? e.low - z : e.high - z;
    if (std::fabs(dz) <= 1e-12)
        dz = down ? -(e.high - e.low) : e.high - e.low;
    return {dz, band < 0 ? kUnderBands : band};
}

bool dbfStepToHeight(const ShadeCorner& a, const ShadeCorner& t, double dz, ShadeCorner& point,
                     tShadeJoins& joins) {
    const bool reached = ShadeLevel(a.z, t.z) || std::fabs(dz) <= 1e-12 ||
                         (dz > 1e-12 && a.z + dz >= t.z - coreTolerance(t.z)) ||
                         (dz < -1e-12 && a.z + dz <= t.z + coreTolerance(t.z));
    if (reached) {
        point = t;
        return true;
    }
    const tShadeJoin& join = joins.Of(a, t);
    coreSurvPolar(a.y, a.x, join.heading, join.distance * dz / (t.z - a.z), point.y, point.x);
    point.z = a.z + dz;
    return false;
}
