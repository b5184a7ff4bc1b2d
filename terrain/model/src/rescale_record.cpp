/*
 * Encodes a point to its whole file image but stores only the leading bytes, and decodes it back
 * from them.
 */
#include "rescale_record.h"

#include "core/file_functions.h"
#include "database/points/survey_coord.h"
#include "rescale_work_file.h"

static_assert(kRescaleRecordSize == 44 + 4 * kOwnLines, "the record ends with the eight own lines");

bool terrainWriteRescaleRecord(const SURVCOORD& rec, RescaleWorkFile& file) {
    unsigned char image[kSurvCoordSize];
    dbfEncodeCoord(rec, image);
    return file.Write(image, kRescaleRecordSize);
}

bool terrainReadRescaleRecord(SURVCOORD& rec, std::FILE* file) {
    // Zeroed because the read fills 76 bytes at most and the decoder takes the whole image.
    unsigned char image[kSurvCoordSize] = {};
    if (coreFileBinRead(image, kRescaleRecordSize, file) != 1)
        return false;
    dbfDecodeCoord(image, rec);
    return true;
}
