/*
 * Loads GDAL's function table once, on first use, for all callers.
 */
#include "gdal_api.h"

const tGdalApi& kitGdal() {
    static const tGdalApi api = [] {
        tGdalApi api{};
        TV_GDAL_FUNCTIONS(TV_GDAL_LOAD)
        return api;
    }();
    return api;
}
