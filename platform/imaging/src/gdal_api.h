#pragma once
// GDAL's functions as the kit calls them. GDAL is loaded with the kit's first
// image, not with every program that links the kit: loading it and the hundred
// libraries below it costs each start of a program a tenth of a second.

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal.h>

#include "platform/gdal/gdal_library.h"

// Every GDAL function the kit uses, once: the table's members and its loader.
#define TV_GDAL_FUNCTIONS(FUNCTION) \
    FUNCTION(CPLQuietErrorHandler) \
    FUNCTION(CPLSetConfigOption) \
    FUNCTION(CPLSetErrorHandler) \
    FUNCTION(GDALAllRegister) \
    FUNCTION(GDALClose) \
    FUNCTION(GDALComputeRasterMinMax) \
    FUNCTION(GDALCreate) \
    FUNCTION(GDALCreateColorTable) \
    FUNCTION(GDALCreateCopy) \
    FUNCTION(GDALDataTypeIsFloating) \
    FUNCTION(GDALDataTypeIsSigned) \
    FUNCTION(GDALDatasetRasterIO) \
    FUNCTION(GDALDatasetRasterIOEx) \
    FUNCTION(GDALDestroyColorTable) \
    FUNCTION(GDALGetBlockSize) \
    FUNCTION(GDALGetColorEntry) \
    FUNCTION(GDALGetColorEntryCount) \
    FUNCTION(GDALGetDataTypeSizeBits) \
    FUNCTION(GDALGetDatasetDriver) \
    FUNCTION(GDALGetDriverByName) \
    FUNCTION(GDALGetDriverShortName) \
    FUNCTION(GDALGetGeoTransform) \
    FUNCTION(GDALGetMetadataItem) \
    FUNCTION(GDALGetRasterBand) \
    FUNCTION(GDALGetRasterColorInterpretation) \
    FUNCTION(GDALGetRasterColorTable) \
    FUNCTION(GDALGetRasterCount) \
    FUNCTION(GDALGetRasterDataType) \
    FUNCTION(GDALGetRasterXSize) \
    FUNCTION(GDALGetRasterYSize) \
    FUNCTION(GDALOpenEx) \
    FUNCTION(GDALRasterIO) \
    FUNCTION(GDALRasterIOEx) \
    FUNCTION(GDALSetColorEntry) \
    FUNCTION(GDALSetRasterColorTable) \
    FUNCTION(VSIFCloseL) \
    FUNCTION(VSIFileFromMemBuffer) \
    FUNCTION(VSIGetMemFileBuffer) \
    FUNCTION(VSIUnlink)

struct tGdalApi {
    TV_GDAL_FUNCTIONS(TV_GDAL_MEMBER)
};

// The functions, GDAL loaded on the first call.
const tGdalApi& kitGdal();
