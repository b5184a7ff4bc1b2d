/*
 * Converts coordinates from the project's system to another central meridian and, if asked,
 * another datum, behind an opaque handle. Each point goes from Lo to degrees, through the datum
 * shift if there is one, and back to Lo on the target. vlkInitTransform copies the project's
 * settings into the handle, so later changes to the project do not reach it. When the datum
 * changes, one of the two area calls must succeed before points convert, because it chooses the
 * shift.
 */
#include "platform/proj/vlk_transform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

#include "datum_shift.h"
#include "platform/proj/projection.h"
#include "project_constants.h"

namespace {

constexpr short kLocalProjection = -1;

struct VlkTransform {
    int fromMeridian = 0;
    int toMeridian = 0;
    LOLATCONST from;  // the project's settings when the handle was made
    LOLATCONST to;    // the same on the target datum
    bool shiftsDatum = false;
    std::unique_ptr<tvproj::DatumShift> shift;  // chosen for the area
};

bool ToGeographic(const VlkTransform& t, double y, double x, double& latitude, double& longitude) {
    // The projection calls take a pointer to a record that is not const, so they are given a copy.
    LOLATCONST from = t.from;
    projLOToLatLong(y, x, t.fromMeridian, latitude, longitude, &from);
    // projLOToLatLong returns no status; a failed conversion shows as NaN, which the validation
    // refuses.
    return projValidateGeoCoord(latitude, longitude, &from);
}

// A geographic position on the project's datum into the target system.
bool ConvertGeographic(const VlkTransform& t, double latitude, double longitude, double& newY, double& newX) {
    // A handle that changes datum but has no shift chosen yet fails here, so points are not
    // converted with the shift left out.
    if (t.shiftsDatum && !(t.shift && t.shift->Shift(latitude, longitude, latitude, longitude)))
        return false;
    LOLATCONST to = t.to;
    double ty = 0, tx = 0;
    projLatLongToLO(latitude, longitude, t.toMeridian, ty, tx, &to);
    if (!std::isfinite(ty) || !std::isfinite(tx))
        return false;
    newY = ty;
    newX = tx;
    return true;
}

bool Convert(const VlkTransform& t, double y, double x, double& newY, double& newX) {
    double latitude = 0, longitude = 0;
    return ToGeographic(t, y, x, latitude, longitude) && ConvertGeographic(t, latitude, longitude, newY, newX);
}

// The site in degrees: its corners and the middles of its edges, as a Lo
// rectangle's edges bow on the ellipsoid.
bool SiteInDegrees(const VlkTransform& t, double y1, double x1, double y2, double x2, tvproj::GeoArea& site) {
    // The area starts inside out, so the first point sets all four limits.
    site = {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    // Shares of 0, 0.5 and 1 each way give nine points, the centre included. The corners may come
    // in either order, as min and max sort the results.
    for (double yShare : {0.0, 0.5, 1.0}) {
        for (double xShare : {0.0, 0.5, 1.0}) {
            double latitude = 0, longitude = 0;
            if (!ToGeographic(t, y1 + (y2 - y1) * yShare, x1 + (x2 - x1) * xShare, latitude, longitude))
                return false;
            site.west = std::min(site.west, longitude);
            site.east = std::max(site.east, longitude);
            site.south = std::min(site.south, latitude);
            site.north = std::max(site.north, latitude);
        }
    }
    return true;
}

}  // namespace

int vlkInitTransform(void** handle, int centralMeridian, HWND /*window*/, unsigned short targetDatum) {
    *handle = nullptr;
    // The handle is already null here, so each refusal below leaves it null.
    if (centralMeridian < -180 || centralMeridian > 180)
        return 0;
    const LOLATCONST project = projGetProjectConstants();
    // Naming the project's own datum is the same as asking for no change; only the meridian then
    // differs.
    const bool shiftsDatum = targetDatum != kVlkProjectDatum && targetDatum != project.datum;
    // Local coordinates are not degrees on a datum, and a shift needs both datums identified.
    if (shiftsDatum && (project.projection == kLocalProjection || tvproj::DatumIdentification(project.datum).empty() ||
                        tvproj::DatumIdentification(targetDatum).empty()))
        return 0;
    auto* t = new (std::nothrow) VlkTransform;
    if (t == nullptr)
        return 0;
    t->fromMeridian = project.centralMeridian;
    t->toMeridian = centralMeridian;
    t->from = t->to = project;
    t->shiftsDatum = shiftsDatum;
    // Only the datum number changes; scale, origins and hemisphere stay the project's.
    if (shiftsDatum)
        t->to.datum = targetDatum;
    *handle = t;
    return 1;
}

int vlkInitCoordTransform(void* handle, double y1, double x1, double y2, double x2) {
    if (handle == nullptr)
        return 0;
    auto& t = *static_cast<VlkTransform*>(handle);
    if (!t.shiftsDatum) {
        double y = 0, x = 0;
        // With no shift to choose, converting two opposite corners is the whole test, and the
        // results are dropped.
        return Convert(t, y1, x1, y, x) && Convert(t, y2, x2, y, x) ? 1 : 0;
    }
    tvproj::GeoArea site{};
    // A failure also clears a shift chosen earlier, so the handle converts nothing until an area
    // call succeeds.
    t.shift = SiteInDegrees(t, y1, x1, y2, x2, site) ? tvproj::DatumShift::ForSite(t.from.datum, t.to.datum, site)
                                                     : nullptr;
    return t.shift ? 1 : 0;
}

int vlkInitGeoTransform(void* handle, double minLongitude, double minLatitude, double maxLongitude,
                        double maxLatitude) {
    // Written as negated comparisons so that NaN is refused along with reversed limits; equal
    // limits pass.
    if (handle == nullptr || !(minLongitude <= maxLongitude) || !(minLatitude <= maxLatitude))
        return 0;
    auto& t = *static_cast<VlkTransform*>(handle);
    LOLATCONST from = t.from;
    for (double longitude : {minLongitude, maxLongitude})
        for (double latitude : {minLatitude, maxLatitude})
            if (!projValidateGeoCoord(latitude, longitude, &from))
                return 0;
    if (!t.shiftsDatum) {
        double y = 0, x = 0;
        return ConvertGeographic(t, minLatitude, minLongitude, y, x) &&
                       ConvertGeographic(t, maxLatitude, maxLongitude, y, x)
                   ? 1
                   : 0;
    }
    t.shift = tvproj::DatumShift::ForSite(t.from.datum, t.to.datum,
                                          tvproj::GeoArea{minLongitude, minLatitude, maxLongitude, maxLatitude});
    return t.shift ? 1 : 0;
}

int vlkTransformCoord(void* handle, double y, double x, double* newY, double* newX) {
    if (handle == nullptr)
        return 0;
    double ty = 0, tx = 0;
    // The caller's outputs are written only after success, so they keep their values on failure.
    if (!Convert(*static_cast<VlkTransform*>(handle), y, x, ty, tx))
        return 0;
    *newY = ty;
    *newX = tx;
    return 1;
}

int vlkDatumOperation(void* handle, char* buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return 0;
    // Emptied first, so a handle without a shift leaves an empty string and not old text.
    buffer[0] = '\0';
    const auto* t = static_cast<const VlkTransform*>(handle);
    if (t == nullptr || !t->shift)
        return 0;
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", t->shift->Description().c_str());
    return 1;
}

void vlkFreeTransform(void* handle) {
    // Deleting null does nothing, and the chosen shift goes with the handle.
    delete static_cast<VlkTransform*>(handle);
}
