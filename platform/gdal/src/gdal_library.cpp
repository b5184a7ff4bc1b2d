/*
 * Looks names up with dlsym in one handle that is never closed here, so returned addresses stay
 * usable.
 */
#include "platform/gdal/gdal_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void GdalMissing(const char* what) {
    std::fprintf(stderr, "GDAL (%s) cannot be used: %s\n", TV_GDAL_LIBRARY, what);
    std::abort();
}

void* LoadGdal() {
    // RTLD_NOW makes unresolved functions fail here, not in a later call.
    void* library = dlopen(TV_GDAL_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (library == nullptr)
        GdalMissing(dlerror());
    return library;
}

}  // namespace

void* gdalFunction(const char* name) {
    // Initialised once, even when threads race to the first call.
    static void* const library = LoadGdal();
    void* function = dlsym(library, name);
    if (function == nullptr) {
        std::fprintf(stderr, "GDAL (%s) cannot be used: it has no %s\n", TV_GDAL_LIBRARY, name);
        std::abort();
    }
    return function;
}
