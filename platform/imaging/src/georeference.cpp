#include "platform/imaging/georeference.h"

#include "gdal_api.h"
#include "gdal_dataset.h"

bool kitReadEmbeddedGeoTransform(const char* path, tImageGeoTransform& transform) {
    if (path == nullptr)
        return false;
    // Only what the file itself holds: world files are read by their own reader.
    static const char* const kInternal[] = {"GEOREF_SOURCES=INTERNAL", nullptr};
    static const char* const kDrivers[] = {"GTiff", "JP2OpenJPEG", nullptr};
    tGdalDataset dataset(path, kDrivers, kInternal);
    double gt[6];
    if (!dataset || kitGdal().GDALGetGeoTransform(dataset.Get(), gt) != CE_None)
        return false;
    transform = {gt[0], gt[1], gt[2], gt[3], gt[4], gt[5]};
    return true;
}
