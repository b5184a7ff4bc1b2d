#include "datum_shift.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "proj_context.h"
#include "project_constants.h"

namespace tvproj {
namespace {

// PROJ objects released when the scope ends; call with ProjMutex held.
struct Owned {
    PJ* pj = nullptr;
    explicit Owned(PJ* made) : pj(made) {}
    ~Owned() { proj_destroy(pj); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    PJ* Release() {
        PJ* kept = pj;
        pj = nullptr;
        return kept;
    }
};

bool IsGeographic(PJ* crs) {
    const PJ_TYPE type = proj_get_type(crs);
    return type == PJ_TYPE_GEOGRAPHIC_2D_CRS || type == PJ_TYPE_GEOGRAPHIC_3D_CRS;
}

// The geographic system of what the datums file names: the system itself, or
// the one a projected or compound system is based on.
PJ* GeographicSystem(PJ_CONTEXT* context, const std::string& identification) {
    PJ* object = proj_create(context, identification.c_str());
    if (!object || IsGeographic(object))
        return object;
    PJ* base = proj_crs_get_geodetic_crs(context, object);
    proj_destroy(object);
    if (base && !IsGeographic(base)) {
        proj_destroy(base);
        return nullptr;
    }
    return base;
}

bool LatitudeFirst(PJ_CONTEXT* context, PJ* crs) {
    Owned system(proj_crs_get_coordinate_system(context, crs));
    const char* direction = nullptr;
    return system.pj &&
           proj_cs_get_axis_info(context, system.pj, 0, nullptr, nullptr, &direction, nullptr, nullptr,
                                 nullptr, nullptr) &&
           direction && std::strcmp(direction, "north") == 0;
}

// The operation PROJ uses at the centre, which is the one with the best
// accuracy whose area holds it. Where only a ballpark holds the centre, as
// for a site across a border with its centre just beyond, the one it uses
// at the first of the corners and edge middles that a real operation serves.
PJ* OperationForSite(PJ_CONTEXT* context, PJ* from, PJ* to, const GeoArea& site) {
    PJ_AREA* area = proj_area_create();
    proj_area_set_bbox(area, site.west, site.south, site.east, site.north);
    Owned candidates(proj_create_crs_to_crs_from_pj(context, from, to, area, nullptr));
    proj_area_destroy(area);
    if (!candidates.pj)
        return nullptr;
    const bool latitudeFirst = LatitudeFirst(context, from);
    for (const double southShare : {0.5, 0.0, 1.0}) {
        for (const double westShare : {0.5, 0.0, 1.0}) {
            const double latitude = site.south + (site.north - site.south) * southShare;
            const double longitude = site.west + (site.east - site.west) * westShare;
            const PJ_COORD position = latitudeFirst ? proj_coord(latitude, longitude, 0, 0)
                                                    : proj_coord(longitude, latitude, 0, 0);
            proj_errno_reset(candidates.pj);
            const PJ_COORD moved = proj_trans(candidates.pj, PJ_FWD, position);
            if (proj_errno(candidates.pj) != 0 || !std::isfinite(moved.v[0]) || moved.v[0] == HUGE_VAL)
                continue;
            Owned used(proj_trans_get_last_used_operation(candidates.pj));
            if (used.pj && !proj_coordoperation_has_ballpark_transformation(context, used.pj))
                return used.Release();
        }
    }
    return nullptr;
}

std::string Describe(PJ_CONTEXT* context, PJ* operation) {
    std::string text;
    if (const char* authority = proj_get_id_auth_name(operation, 0))
        text = std::string(authority) + ":" + proj_get_id_code(operation, 0) + ", ";
    text += proj_get_name(operation) ? proj_get_name(operation) : "unnamed operation";
    const double accuracy = proj_coordoperation_get_accuracy(context, operation);
    if (accuracy >= 0) {
        char metres[48];
        std::snprintf(metres, sizeof metres, ", %g m", accuracy);
        text += metres;
    }
    return text;
}

// An operation with no area known serves everywhere.
GeoArea AreaOfUse(PJ_CONTEXT* context, PJ* operation) {
    GeoArea use{-180, -90, 180, 90};
    double west = 0, south = 0, east = 0, north = 0;
    if (proj_get_area_of_use(context, operation, &west, &south, &east, &north, nullptr) && west > -1000 &&
        south > -1000 && east > -1000 && north > -1000)
        use = {west, south, east, north};
    return use;
}

bool Inside(const GeoArea& area, double latitude, double longitude) {
    if (!(latitude >= area.south && latitude <= area.north))
        return false;
    // An area across the antimeridian has its west beyond its east.
    return area.west <= area.east ? longitude >= area.west && longitude <= area.east
                                  : longitude >= area.west || longitude <= area.east;
}

}  // namespace

std::unique_ptr<DatumShift> DatumShift::ForSite(int fromDatum, int toDatum, const GeoArea& site) {
    // The records are read outside the lock: the source may show a message.
    const std::string fromName = DatumIdentification(fromDatum), toName = DatumIdentification(toDatum);
    if (fromName.empty() || toName.empty())
        return nullptr;
    std::lock_guard lock(ProjMutex());
    PJ_CONTEXT* context = ProjContext();
    Owned from(GeographicSystem(context, fromName)), to(GeographicSystem(context, toName));
    if (!from.pj || !to.pj)
        return nullptr;
    Owned chosen(OperationForSite(context, from.pj, to.pj, site));
    if (!chosen.pj || proj_coordoperation_has_ballpark_transformation(context, chosen.pj))
        return nullptr;
    Owned lonLat(proj_normalize_for_visualization(context, chosen.pj));
    if (!lonLat.pj)
        return nullptr;
    return std::unique_ptr<DatumShift>(
        new DatumShift(lonLat.Release(), AreaOfUse(context, chosen.pj), Describe(context, chosen.pj)));
}

DatumShift::DatumShift(PJ* operation, const GeoArea& use, std::string description)
    : operation_(operation), use_(use), description_(std::move(description)) {}

DatumShift::~DatumShift() {
    std::lock_guard lock(ProjMutex());
    proj_destroy(operation_);
}

bool DatumShift::Shift(double latitude, double longitude, double& newLatitude, double& newLongitude) const {
    if (!Inside(use_, latitude, longitude))
        return false;
    std::lock_guard lock(ProjMutex());
    proj_errno_reset(operation_);
    const PJ_COORD moved = proj_trans(operation_, PJ_FWD, proj_coord(longitude, latitude, 0, 0));
    if (proj_errno(operation_) != 0 || !std::isfinite(moved.v[0]) || !std::isfinite(moved.v[1]) ||
        moved.v[0] == HUGE_VAL)
        return false;
    newLongitude = moved.v[0];
    newLatitude = moved.v[1];
    return true;
}

}  // namespace tvproj
