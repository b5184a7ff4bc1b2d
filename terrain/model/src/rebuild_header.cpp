// What the rebuild can trust of a damaged file's header.

#include <strings.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "cad/store/byte_io.h"
#include "core/file_functions.h"
#include "rebuild_database.h"

namespace {

constexpr std::size_t kBucketsOffset = 52;

// The last bucket whose every point a 32-bit point number can name.
constexpr std::uint64_t kLastNamedBucket = (UINT32_MAX - kRebuildBucketPoints) / kRebuildBucketPoints;

// The bucket table takes 4 bytes a bucket where the file takes a page. A file
// cut short keeps the size of the whole, so the pages left cannot bound it:
// a table as large as the file itself can.
std::uint64_t bucketsHeld(std::int64_t length) {
    const auto bytes = static_cast<std::uint64_t>(std::max<std::int64_t>(length, 0));
    return std::min(bytes / sizeof(std::uint32_t), kLastNamedBucket);
}

}  // namespace

bool terrainReadRebuildHeader(std::FILE* file, const std::string& path, std::int64_t length,
                              RebuildHeader& header, std::string& refusal) {
    unsigned char image[kRebuildHeaderSize] = {};
    if (coreFileSetPointer(0, 0, file) != 1 || std::fread(image, 1, sizeof image, file) != sizeof image) {
        char text[512];
        std::snprintf(text, sizeof text, "The header of %s cannot be read: the file ends at byte %" PRId64,
                      path.c_str(), length);
        refusal = text;
        return false;
    }
    if (strncasecmp(reinterpret_cast<const char*>(image), "XXXY", 4) != 0) {
        refusal = "Data file is not a version 6 file";
        return false;
    }
    header.version = cadGet<std::int16_t>(image, 4);
    header.datum = cadGet<std::uint16_t>(image, 6);
    header.buckets = cadGet<std::uint32_t>(image, kBucketsOffset);
    header.pages = cadGet<std::uint32_t>(image, 56);
    header.projection = cadGet<std::int16_t>(image, 98);
    header.scaleFactor = cadGet<double>(image, 100);
    header.latitudeOrigin = cadGet<double>(image, 108);
    header.falseEasting = cadGet<double>(image, 116);
    header.falseNorthing = cadGet<double>(image, 124);
    header.southern = cadGet<std::uint32_t>(image, 132);
    header.centralMeridian = cadGet<std::int32_t>(image, 136);
    if (header.version < 600 || header.version > 602) {
        refusal = "Data file header is too corrupt to read";
        return false;
    }
    // The bucket table is sized by this value: a damaged one could ask for
    // gigabytes.
    if (header.buckets > bucketsHeld(length)) {
        char text[512];
        std::snprintf(
            text, sizeof text,
            "Data file header is too corrupt to read\n%s: the bucket list size at byte %zu (%" PRIu32
            ") is more than its %" PRId64 " bytes can hold",
            path.c_str(), kBucketsOffset, header.buckets, length);
        refusal = text;
        return false;
    }
    return true;
}
