/*
 * Turns a parameter set into a PROJ transverse Mercator object and runs single points through it
 * in either direction. Both public functions refuse input that is not finite, then go through Run,
 * which holds the PROJ mutex while it finds or makes the object and uses it. Degrees become
 * radians on the way in and turn back on the way out. A failure gives false with both outputs NaN.
 */
#include "tm_transform.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "proj_context.h"

namespace tvproj {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Kept {
    TmParameters parameters{};
    PJ* pj = nullptr;
};

// A few projections side by side (the project's, a Lo-to-Lo conversion's
// second meridian), reused round-robin.
std::array<Kept, 4>& KeptTransforms() {
    static std::array<Kept, 4> kept;
    return kept;
}

PJ* Make(const TmParameters& p) {
    char definition[512];
    const Ellipsoid& e = p.ellipsoid;
    char shape[96];
    // An inverse flattening of zero stands for a sphere, given by its radius alone. Seventeen
    // digits carry a double through text unchanged.
    if (e.inverseFlattening > 0)
        std::snprintf(shape, sizeof shape, "+a=%.17g +rf=%.17g", e.semiMajor, e.inverseFlattening);
    else
        std::snprintf(shape, sizeof shape, "+R=%.17g", e.semiMajor);
    std::snprintf(definition, sizeof definition,
                  "+proj=tmerc +algo=poder_engsager +lat_0=%.17g +lon_0=%d +k=%.17g +x_0=%.17g +y_0=%.17g %s",
                  p.latitudeOrigin, p.centralMeridian, p.scaleFactor, p.falseEasting, p.falseNorthing, shape);
    return proj_create(ProjContext(), definition);
}

// Call with ProjMutex held; null when PROJ refuses the parameters.
PJ* Transform(const TmParameters& p) {
    static std::size_t next = 0;
    auto& kept = KeptTransforms();
    for (Kept& k : kept) {
        if (k.pj && k.parameters == p)
            return k.pj;
    }
    // The new object is made before a slot is given up, so refused parameters leave the kept ones
    // as they were.
    PJ* made = Make(p);
    if (!made)
        return nullptr;
    Kept& slot = kept[next];
    // With four slots filled, a fifth parameter set replaces the first one made.
    next = (next + 1) % kept.size();
    if (slot.pj)
        proj_destroy(slot.pj);
    slot = {p, made};
    return made;
}

bool Run(const TmParameters& p, PJ_DIRECTION direction, double first, double second, double& outFirst,
         double& outSecond) {
    // The lock must outlast the conversion, as another thread's Transform could destroy this
    // object to reuse its slot.
    std::lock_guard lock(ProjMutex());
    PJ* pj = Transform(p);
    outFirst = outSecond = kNaN;
    if (!pj)
        return false;
    // The object is reused, so an error left by an earlier point must not condemn this one.
    proj_errno_reset(pj);
    const PJ_COORD result = proj_trans(pj, direction, proj_coord(first, second, 0, 0));
    if (proj_errno(pj) != 0 || !std::isfinite(result.v[0]) || !std::isfinite(result.v[1]))
        return false;
    outFirst = result.v[0];
    outSecond = result.v[1];
    return true;
}

}  // namespace

bool TmForward(const TmParameters& p, double latitude, double longitude, double& easting, double& northing) {
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) {
        easting = northing = kNaN;
        return false;
    }
    // PROJ takes longitude before latitude here, in radians.
    return Run(p, PJ_FWD, proj_torad(longitude), proj_torad(latitude), easting, northing);
}

bool TmInverse(const TmParameters& p, double easting, double northing, double& latitude, double& longitude) {
    double lambda = 0, phi = 0;
    if (!std::isfinite(easting) || !std::isfinite(northing) ||
        !Run(p, PJ_INV, easting, northing, lambda, phi)) {
        latitude = longitude = kNaN;
        return false;
    }
    latitude = proj_todeg(phi);
    longitude = proj_todeg(lambda);
    return true;
}

}  // namespace tvproj
