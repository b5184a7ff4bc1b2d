#include "database/points/survey_coord.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "cad/store/byte_io.h"

static_assert(17 + 3 * 8 + 2 + 1 + 4 * kOwnLines + 4 * kShadowLines + 6 == kSurvCoordSize);

namespace {

// A record's line slots, read and written at every line's edit: on a
// little-endian machine the slots' bytes are the file's, copied at once.
template <std::size_t N>
void getReferences(const unsigned char* image, std::int32_t offset, std::uint32_t (&references)[N]) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(references, image + offset, sizeof references);
    } else {
        for (std::size_t i = 0; i < N; ++i)
            references[i] = cadGet<std::uint32_t>(image, offset + static_cast<std::int32_t>(4 * i));
    }
}

template <std::size_t N>
void putReferences(unsigned char* image, std::int32_t offset, const std::uint32_t (&references)[N]) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(image + offset, references, sizeof references);
    } else {
        for (std::size_t i = 0; i < N; ++i)
            cadPut(image, offset + static_cast<std::int32_t>(4 * i), references[i]);
    }
}

}  // namespace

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
    getReferences(image, 44, rec.lines);
    getReferences(image, 76, rec.shadows);
}

void dbfEncodeLinks(const SURVCOORD& rec, unsigned char* image) {
    image[43] = rec.features;
    putReferences(image, 44, rec.lines);
    putReferences(image, 76, rec.shadows);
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
