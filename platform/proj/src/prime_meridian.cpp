#include <cstdio>
#include <string>

#include "platform/proj/projection.h"
#include "proj_context.h"
#include "project_constants.h"

namespace {

// What a datum PROJ cannot resolve falls back to (WGS 84's ellipsoid and meridian).
constexpr const char* kGreenwich = "Greenwich";

// Call with ProjMutex held.
std::string PrimeMeridianName(const std::string& identification) {
    PJ_CONTEXT* context = tvproj::ProjContext();
    PJ* object = proj_create(context, identification.c_str());
    PJ* meridian = object ? proj_get_prime_meridian(context, object) : nullptr;
    const char* found = meridian ? proj_get_name(meridian) : nullptr;
    std::string name = found && *found ? found : kGreenwich;
    proj_destroy(meridian);
    proj_destroy(object);
    return name;
}

}  // namespace

void projGetPrimaryMeridian(char* buffer, int size, LOLATCONST* c) {
    if (!buffer || size <= 0)
        return;
    // The record is read outside the lock: the source may show a message.
    const std::string identification = tvproj::DatumIdentification(tvproj::Constants(c).datum);
    std::string name = kGreenwich;
    if (!identification.empty()) {
        std::lock_guard lock(tvproj::ProjMutex());
        name = PrimeMeridianName(identification);
    }
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", name.c_str());
}
