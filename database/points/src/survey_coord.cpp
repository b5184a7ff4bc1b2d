#include "database/points/survey_coord.h"

#include <cstring>

#include "cad/store/byte_io.h"

static_assert(17 + 3 * 8 + 2 + 1 + 4 * kOwnLines + 4 * kShadowLines + 6 == kSurvCoordSize);

void dbfEncodeCoord(const SURVCOORD& rec, unsigned char* image) {
    std::memcpy(image, rec.name, 17);
    cadPut(image, 17, rec.x);
    cadPut(image, 25, rec.y);
    cadPut(image, 33, rec.z);
    cadPut(image, 41, rec.surface);
    dbfEncodeLinks(rec, image);
    std::memcpy(image + 140, rec.work, 6);
}

void dbfDecodeLinks(const unsigned char* image, SURVCOORD& rec) {
    rec.surface = cadGet<std::uint16_t>(image, 41);
    rec.features = image[43];
    cadGetArray(image, 44, rec.lines);
    cadGetArray(image, 76, rec.shadows);
}

void dbfEncodeLinks(const SURVCOORD& rec, unsigned char* image) {
    image[43] = rec.features;
    cadPutArray(image, 44, rec.lines);
    cadPutArray(image, 76, rec.shadows);
}

void dbfDecodeCoord(const unsigned char* image, SURVCOORD& rec) {
    std::memcpy(rec.name, image, 17);
    rec.name[16] = '\0';
    rec.x = cadGet<double>(image, 17);
    rec.y = cadGet<double>(image, 25);
    rec.z = cadGet<double>(image, 33);
    dbfDecodeLinks(image, rec);
    std::memcpy(rec.work, image + 140, 6);
}
