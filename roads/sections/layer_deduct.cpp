#include "sections/layer_deduct.h"

#include <cmath>

#include "core/plane_functions.h"
#include "database/strings/section_points.h"
#include "sections/section_wizard.h"

namespace {

// The slope of the last segment whose span takes the offset (its left end
// strictly left of it); the old value when none does.
double CrossfallAt(const XSECTION& lowered, double offset, double previous) {
    double crossfall = previous;
    for (int k = 1; k < lowered.count; ++k) {
        const SECTMEM& a = lowered.points[k - 1];
        const SECTMEM& b = lowered.points[k];
        if (a.offset + sectionTol(a.offset) < offset && offset <= b.offset + sectionTol(b.offset))
            crossfall = (b.elevation - a.elevation) / (b.offset - a.offset + kSectionDivisorGuard);
    }
    return crossfall;
}

// Moves end to where the layer's end segment end-inner crosses the batter
// segment p-q; nothing when they do not cross.
bool MoveToCrossing(SECTMEM& end, const SECTMEM& inner, double px, double py, double qx, double qy, double& x,
                    double& y) {
    return coreIntOnLines(end.offset, end.elevation, inner.offset, inner.elevation, px, py, qx, qy, x, y) == 1;
}

void SnipFill(const XSECTION& s, XSECTION& b, int u) {
    double x = 0, y = 0;
    const SECTMEM& s0 = s.points[0];
    const SECTMEM& s1 = s.points[1];
    if (s0.elevation + sectionTol(s0.elevation) < s1.elevation &&
        MoveToCrossing(b.points[0], b.points[1], s0.offset, s0.elevation, s1.offset, s1.elevation, x, y)) {
        b.points[0].offset = x;
        b.points[0].elevation = y;
    }
    const int m = s.count - 1;
    const SECTMEM& sm = s.points[m];
    const SECTMEM& sn = s.points[m - 1];
    if (sm.elevation + sectionTol(sm.elevation) < sn.elevation &&
        MoveToCrossing(b.points[u], b.points[u - 1], sn.offset, sn.elevation, sm.offset, sm.elevation, x, y)) {
        b.points[u].offset = x;
        b.points[u].elevation = y;
    }
}

// The foot of a cut batter: the layer's end stops just inside the batter's
// inner point, at the level the end segment has there.
constexpr double kFootReach = 100.0;
constexpr double kFootInset = 0.0005;

void SnipCut(const XSECTION& s, XSECTION& b, int u) {
    double x = 0, y = 0;
    const SECTMEM& s0 = s.points[0];
    const SECTMEM& s1 = s.points[1];
    if (s1.elevation < s0.elevation - sectionTol(s0.elevation) &&
        MoveToCrossing(b.points[0], b.points[1], s1.offset, s1.elevation + kFootReach, s1.offset,
                       s1.elevation - kFootReach, x, y)) {
        b.points[0].offset = s1.offset + kFootInset;
        b.points[0].elevation = y;
    }
    const int m = s.count - 1;
    const SECTMEM& sm = s.points[m];
    const SECTMEM& sn = s.points[m - 1];
    if (sn.elevation < sm.elevation - sectionTol(sm.elevation) &&
        MoveToCrossing(b.points[u], b.points[u - 1], sn.offset, sn.elevation + kFootReach, sn.offset,
                       sn.elevation - kFootReach, x, y)) {
        b.points[u].offset = sn.offset - kFootInset;
        b.points[u].elevation = y;
    }
}

}  // namespace

bool LayerCutoffsByCodes(const XSECTION& surface, int leftCode, int rightCode, const LayerDeductSettings& settings,
                         double& leftCutoff, double& rightCutoff) {
    const int first = dbfRelativePtno(leftCode, surface) - 1;
    const int last = dbfRelativePtno(rightCode, surface) - 1;
    if (first < 0 || last < first)
        return false;
    leftCutoff = surface.points[first].offset - settings.leftExtension;
    rightCutoff = surface.points[last].offset + settings.rightExtension;
    return true;
}

bool DeductLayer(const XSECTION& surface, const LayerDeductSettings& settings, double leftCutoff,
                 double rightCutoff, LayerCrossfalls& crossfalls, XSECTION& result) {
    const double xl = settings.leftCrossfallOffset;
    const double xr = settings.rightCrossfallOffset;
    XSECTION& b = result;
    b.count = 0;
    b.capacity = kSectionCapacity;
    b.chainage = surface.chainage;

    // The lowered surface: the crossfalls are measured on it and the kept
    // points taken from it.
    XSECTION lowered;
    lowered.count = surface.count;
    lowered.capacity = kSectionCapacity;
    lowered.chainage = surface.chainage;
    for (int k = 0; k < surface.count; ++k) {
        lowered.points[k] = surface.points[k];
        lowered.points[k].elevation -= settings.depth;
    }
    crossfalls.left = CrossfallAt(lowered, xl, crossfalls.left);
    crossfalls.right = CrossfallAt(lowered, xr, crossfalls.right);

    tSectionFiller filler(b);
    for (int k = 0; k < lowered.count; ++k) {
        const SECTMEM& p = lowered.points[k];
        if (sectionAbove(p.offset, xl) && sectionBelow(p.offset, xr) &&
            filler.Add(p.offset, p.elevation, p.identifier, p.code) == 0)
            break;
    }
    if (b.count == 0)
        return false;

    const SECTMEM first = b.points[0];
    const SECTMEM last = b.points[b.count - 1];
    if (dbfAddOffsetElevation(leftCutoff, first.elevation - std::fabs(leftCutoff - first.offset) * crossfalls.left,
                              0.0, 0, &b) != 0)
        dbfAddOffsetElevation(rightCutoff, last.elevation + std::fabs(rightCutoff - last.offset) * crossfalls.right,
                              0.0, 0, &b);

    // The snips need a batter segment on the surface and an end segment on
    // the layer.
    const int u = b.count - 1;
    if (surface.count >= 2 && b.count >= 2) {
        if (settings.snipFill)
            SnipFill(surface, b, u);
        if (settings.snipCut)
            SnipCut(surface, b, u);
        // A layer that already reaches a cut batter's foot stops just inside
        // it, before its own last point: the section stays in offset order.
        dbfSortSect(&b);
    }
    return true;
}
