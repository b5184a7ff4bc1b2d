/*
 * Finds a datum's ellipsoid by number: first in a cache, otherwise by reading the datum's
 * identification, letting PROJ resolve it and storing the answer. The cache and the PROJ calls
 * share one mutex, which is released while the identification is read. Stored answers stay until
 * the cache is cleared.
 */
#include "datum_ellipsoid.h"

#include <map>
#include <string>

#include "proj_context.h"
#include "project_constants.h"

namespace tvproj {
namespace {

constexpr Ellipsoid kWgs84{6378137.0, 298.257223563};

std::map<int, Ellipsoid>& Found() {
    static std::map<int, Ellipsoid> found;
    return found;
}

// Call with ProjMutex held.
bool Resolve(const std::string& identification, Ellipsoid& ellipsoid) {
    PJ_CONTEXT* context = ProjContext();
    PJ* object = proj_create(context, identification.c_str());
    if (!object)
        return false;
    // An identification may name an ellipsoid itself. Then found is object, and the comparison
    // below keeps it from being destroyed twice.
    PJ* found = proj_get_type(object) == PJ_TYPE_ELLIPSOID ? object : proj_get_ellipsoid(context, object);
    double semiMajor = 0, semiMinor = 0, inverseFlattening = 0;
    int computed = 0;
    const bool ok = found &&
                    proj_ellipsoid_get_parameters(context, found, &semiMajor, &semiMinor, &computed,
                                                  &inverseFlattening) &&
                    semiMajor > 0;
    if (found && found != object)
        proj_destroy(found);
    proj_destroy(object);
    // Equal axes mean a sphere, stored with inverse flattening 0.
    if (ok)
        ellipsoid = {semiMajor, semiMinor == semiMajor ? 0.0 : inverseFlattening};
    return ok;
}

}  // namespace

Ellipsoid DatumEllipsoid(int datumNumber) {
    {
        std::lock_guard lock(ProjMutex());
        if (auto it = Found().find(datumNumber); it != Found().end())
            return it->second;
    }
    // The record is read outside the lock: the source may show a message.
    const std::string identification = DatumIdentification(datumNumber);
    std::lock_guard lock(ProjMutex());
    Ellipsoid ellipsoid = kWgs84;
    if (!identification.empty() && !Resolve(identification, ellipsoid))
        ellipsoid = kWgs84;
    // The fallback is stored too, so an unresolved datum is not looked up again at each
    // conversion.
    Found()[datumNumber] = ellipsoid;
    return ellipsoid;
}

void ForgetDatumEllipsoids() {
    std::lock_guard lock(ProjMutex());
    Found().clear();
}

}  // namespace tvproj
