#include "database/points/survey_coord.h"

#include <cstring>

namespace {

template <typename T>
void put(unsigned char* image, std::size_t offset, T value) {
    std::memcpy(image + offset, &value,
                sizeof value);  // little-endian hosts only, as every build of the suite
}

template <typename T>
T get(const unsigned char* image, std::size_t offset) {
    T value;
    std::memcpy(&value, image + offset, sizeof value);
    return value;
}

}  // namespace

static_assert(17 + 3 * 8 + 2 + 1 + 4 * kOwnLines + 4 * kShadowLines + 6 == kSurvCoordSize);

void dbfEncodeCoord(const SURVCOORD& rec, unsigned char* image) {
    std::memcpy(image, rec.name, 17);
    put(image, 17, rec.x);
    put(image, 25, rec.y);
    put(image, 33, rec.z);
    put(image, 41, rec.surface);
    image[43] = rec.features;
    for (int i = 0; i < kOwnLines; ++i)
        put(image, 44 + 4 * i, rec.lines[i]);
    for (int i = 0; i < kShadowLines; ++i)
        put(image, 76 + 4 * i, rec.shadows[i]);
    std::memcpy(image + 140, rec.work, 6);
}

void dbfDecodeCoord(const unsigned char* image, SURVCOORD& rec) {
    std::memcpy(rec.name, image, 17);
    rec.name[16] = '\0';
    rec.x = get<double>(image, 17);
    rec.y = get<double>(image, 25);
    rec.z = get<double>(image, 33);
    rec.surface = get<std::uint16_t>(image, 41);
    rec.features = image[43];
    for (int i = 0; i < kOwnLines; ++i)
        rec.lines[i] = get<std::uint32_t>(image, 44 + 4 * i);
    for (int i = 0; i < kShadowLines; ++i)
        rec.shadows[i] = get<std::uint32_t>(image, 76 + 4 * i);
    std::memcpy(rec.work, image + 140, 6);
}
