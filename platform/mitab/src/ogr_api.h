#pragma once
// GDAL's vector functions as the MapInfo calls use them, GDAL loaded with the
// first file opened or created (platform/gdal).

#include <cpl_error.h>
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include "platform/gdal/gdal_library.h"

#define TV_OGR_FUNCTIONS(FUNCTION)       \
    FUNCTION(CPLErrorReset)              \
    FUNCTION(CPLGetLastErrorMsg)         \
    FUNCTION(CPLGetLastErrorNo)          \
    FUNCTION(CPLGetLastErrorType)        \
    FUNCTION(CPLPopErrorHandler)         \
    FUNCTION(CPLPushErrorHandler)        \
    FUNCTION(CPLQuietErrorHandler)       \
    FUNCTION(GDALAllRegister)            \
    FUNCTION(GDALClose)                  \
    FUNCTION(GDALCreate)                 \
    FUNCTION(GDALDatasetCreateLayer)     \
    FUNCTION(GDALDatasetGetLayer)        \
    FUNCTION(GDALDatasetGetLayerCount)   \
    FUNCTION(GDALGetDriverByName)        \
    FUNCTION(GDALOpenEx)                 \
    FUNCTION(OGR_FD_GetFieldCount)       \
    FUNCTION(OGR_FD_GetFieldDefn)        \
    FUNCTION(OGR_F_Create)               \
    FUNCTION(OGR_F_Destroy)              \
    FUNCTION(OGR_F_GetFID)               \
    FUNCTION(OGR_F_GetFieldAsString)     \
    FUNCTION(OGR_F_GetGeometryRef)       \
    FUNCTION(OGR_F_GetStyleString)       \
    FUNCTION(OGR_F_IsFieldSetAndNotNull) \
    FUNCTION(OGR_F_SetFieldString)       \
    FUNCTION(OGR_F_SetGeometryDirectly)  \
    FUNCTION(OGR_F_SetStyleString)       \
    FUNCTION(OGR_Fld_Create)             \
    FUNCTION(OGR_Fld_Destroy)            \
    FUNCTION(OGR_Fld_GetNameRef)         \
    FUNCTION(OGR_Fld_GetPrecision)       \
    FUNCTION(OGR_Fld_GetSubType)         \
    FUNCTION(OGR_Fld_GetType)            \
    FUNCTION(OGR_Fld_GetWidth)           \
    FUNCTION(OGR_Fld_SetPrecision)       \
    FUNCTION(OGR_Fld_SetSubType)         \
    FUNCTION(OGR_Fld_SetWidth)           \
    FUNCTION(OGR_GT_Flatten)             \
    FUNCTION(OGR_G_AddGeometryDirectly)  \
    FUNCTION(OGR_G_CreateGeometry)       \
    FUNCTION(OGR_G_DestroyGeometry)      \
    FUNCTION(OGR_G_GetGeometryCount)     \
    FUNCTION(OGR_G_GetGeometryRef)       \
    FUNCTION(OGR_G_GetGeometryType)      \
    FUNCTION(OGR_G_GetPointCount)        \
    FUNCTION(OGR_G_GetPoints)            \
    FUNCTION(OGR_G_SetPoints)            \
    FUNCTION(OGR_L_CreateFeature)        \
    FUNCTION(OGR_L_CreateField)          \
    FUNCTION(OGR_L_GetFeature)           \
    FUNCTION(OGR_L_GetLayerDefn)         \
    FUNCTION(OGR_L_GetNextFeature)       \
    FUNCTION(OGR_L_ResetReading)         \
    FUNCTION(OSRImportFromMICoordSys)    \
    FUNCTION(OSRNewSpatialReference)     \
    FUNCTION(OSRRelease)

struct tOgrApi {
    TV_OGR_FUNCTIONS(TV_GDAL_MEMBER)
};

// The functions, GDAL loaded and its drivers registered on the first call.
const tOgrApi& mitabOgr();

// GDAL's reports kept from the terminal while a call runs, its last failure
// cleared at the start; the call reads the failure's text when one fails.
class tOgrQuiet {
public:
    tOgrQuiet();
    ~tOgrQuiet();
    tOgrQuiet(const tOgrQuiet&) = delete;
    tOgrQuiet& operator=(const tOgrQuiet&) = delete;
};
