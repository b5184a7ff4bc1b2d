#include "gdal_api.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void GdalMissing(const char* what) {
    std::fprintf(stderr, "GDAL (%s) cannot be used: %s\n", TV_GDAL_LIBRARY, what);
    std::abort();
}

tGdalApi LoadGdal() {
    void* library = dlopen(TV_GDAL_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (library == nullptr)
        GdalMissing(dlerror());
    tGdalApi api{};
#define TV_GDAL_LOAD(name)                                                   \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(library, #name)); \
    if (api.name == nullptr)                                                 \
        GdalMissing("it has no " #name);
    TV_GDAL_FUNCTIONS(TV_GDAL_LOAD)
#undef TV_GDAL_LOAD
    return api;
}

}  // namespace

const tGdalApi& kitGdal() {
    static const tGdalApi api = LoadGdal();
    return api;
}
