/*
 * Writes the names of a projection and of an ellipsoid into the caller's buffer. Both calls work
 * on the record given, or on the project's settings for null, and leave without writing when there
 * is no buffer or no room. The projection's name comes from a fixed list; the ellipsoid's needs
 * the datum's identification first and then PROJ, under its mutex.
 */
#include <cstdio>
#include <string>

#include "platform/proj/projection.h"
#include "proj_context.h"
#include "project_constants.h"

namespace {

// What a datum PROJ cannot resolve is taken as: WGS 84's ellipsoid.
constexpr const char* kWgs84Ellipsoid = "WGS 84";

// Call with ProjMutex held.
std::string EllipsoidName(const std::string& identification) {
    PJ_CONTEXT* context = tvproj::ProjContext();
    PJ* object = proj_create(context, identification.c_str());
    PJ* ellipsoid = nullptr;
    if (object)
        ellipsoid = proj_get_type(object) == PJ_TYPE_ELLIPSOID ? object : proj_get_ellipsoid(context, object);
    const char* found = ellipsoid ? proj_get_name(ellipsoid) : nullptr;
    // Copied into a string before the objects are destroyed, because PROJ's text lives only as
    // long as its object.
    std::string name = found && *found ? found : kWgs84Ellipsoid;
    if (ellipsoid && ellipsoid != object)
        proj_destroy(ellipsoid);
    proj_destroy(object);
    return name;
}

void CopyName(const std::string& name, char* buffer, int size) {
    // Cuts a long name and still ends it with a null: with size 4, "WGS 84" becomes "WGS".
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", name.c_str());
}

}  // namespace

void projGetProjection(char* buffer, int size, LOLATCONST* c) {
    if (!buffer || size <= 0)
        return;
    // The names the project's projection list offers.
    switch (tvproj::Constants(c).projection) {
        case -1:
            CopyName("Local", buffer, size);
            return;
        case 0:
            CopyName("Transverse Mercator", buffer, size);
            return;
        case 1:
            CopyName("UTM", buffer, size);
            return;
        case 2:
            CopyName("New Zealand TM", buffer, size);
            return;
        // A number outside the list stays visible: 5 gives "Unknown projection 5".
        default:
            CopyName("Unknown projection " + std::to_string(tvproj::Constants(c).projection), buffer, size);
            return;
    }
}

void projGetEllipsoid(char* buffer, int size, LOLATCONST* c) {
    if (!buffer || size <= 0)
        return;
    // The record is read outside the lock: the source may show a message.
    const std::string identification = tvproj::DatumIdentification(tvproj::Constants(c).datum);
    std::string name = kWgs84Ellipsoid;
    if (!identification.empty()) {
        std::lock_guard lock(tvproj::ProjMutex());
        name = EllipsoidName(identification);
    }
    CopyName(name, buffer, size);
}
