/*
 * Loads GDAL's functions into one table on first use, and silences its error reports for the
 * lifetime of a tOgrQuiet.
 */
#include "ogr_api.h"

const tOgrApi& mitabOgr() {
    static const tOgrApi api = [] {
        tOgrApi api{};
        TV_OGR_FUNCTIONS(TV_GDAL_LOAD)
        api.GDALAllRegister();
        return api;
    }();
    return api;
}

tOgrQuiet::tOgrQuiet() {
    mitabOgr().CPLPushErrorHandler(mitabOgr().CPLQuietErrorHandler);
    mitabOgr().CPLErrorReset();
}

tOgrQuiet::~tOgrQuiet() {
    mitabOgr().CPLPopErrorHandler();
}
