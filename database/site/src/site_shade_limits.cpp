/*
 * Stores every slope and height limit together with the limit less and plus its own tolerance.
 */
#include "site_shade_limits.h"

#include "core/geometry_numeric.h"
#include "site_shade_triangles.h"

namespace {

ShadeEdge EdgeOf(double low, double high) {
    // The values stand in the member order of ShadeEdge; reordering either side would swap limits
    // silently.
    return {
        low, high, low - coreTolerance(low), high - coreTolerance(high), low + coreTolerance(low), high + coreTolerance(high)};
}

}  // namespace

ShadeLimits::ShadeLimits(const SiteShadingSettings& s) {
    for (int n = 0; n < kShadeClasses; ++n) {
        slope[n] = EdgeOf(s.slopeLow[n], s.slopeHigh[n]);
        height[n] = EdgeOf(s.heightLow[n], s.heightHigh[n]);
    }
}
