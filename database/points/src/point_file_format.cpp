#include "point_file_format.h"

#include <cstring>

namespace {

template <typename T>
void put(unsigned char* image, std::size_t offset, T value) {
    std::memcpy(image + offset, &value, sizeof value);  // little-endian hosts only
}

template <typename T>
void get(const unsigned char* image, std::size_t offset, T& value) {
    std::memcpy(&value, image + offset, sizeof value);
}

}  // namespace

void dbfEncodeHeader(const DbfHeader& h, unsigned char* image) {
    std::memcpy(image, h.magic, 4);
    put(image, 4, h.version);
    put(image, 6, h.datum);
    put(image, 8, h.minY);
    put(image, 16, h.minX);
    put(image, 24, h.maxY);
    put(image, 32, h.maxX);
    put(image, 40, h.blockSize);
    put(image, kPageSizeOffset, h.pageSize);
    put(image, kPagesOffset, h.pages);
    put(image, kPagesInUseOffset, h.pagesInUse);
    put(image, kBlocksPerSideOffset, h.blocksPerSide);
    put(image, 62, h.limitsValid);
    put(image, 66, h.limits.maxY);
    put(image, 74, h.limits.minY);
    put(image, 82, h.limits.minX);
    put(image, 90, h.limits.maxX);
    put(image, 98, h.projection);
    put(image, 100, h.scaleFactor);
    put(image, 108, h.latitudeOrigin);
    put(image, 116, h.falseEasting);
    put(image, 124, h.falseNorthing);
    put(image, 132, h.hemisphereFlag);
    put(image, 136, h.primeMeridian);
    std::memcpy(image + 140, h.reserved, sizeof h.reserved);
    std::memcpy(image + 268, h.surfaces, sizeof h.surfaces);
}

void dbfDecodeHeader(const unsigned char* image, DbfHeader& h) {
    std::memcpy(h.magic, image, 4);
    get(image, 4, h.version);
    get(image, 6, h.datum);
    get(image, 8, h.minY);
    get(image, 16, h.minX);
    get(image, 24, h.maxY);
    get(image, 32, h.maxX);
    get(image, 40, h.blockSize);
    get(image, kPageSizeOffset, h.pageSize);
    get(image, kPagesOffset, h.pages);
    get(image, kPagesInUseOffset, h.pagesInUse);
    get(image, kBlocksPerSideOffset, h.blocksPerSide);
    get(image, 62, h.limitsValid);
    get(image, 66, h.limits.maxY);
    get(image, 74, h.limits.minY);
    get(image, 82, h.limits.minX);
    get(image, 90, h.limits.maxX);
    get(image, 98, h.projection);
    get(image, 100, h.scaleFactor);
    get(image, 108, h.latitudeOrigin);
    get(image, 116, h.falseEasting);
    get(image, 124, h.falseNorthing);
    get(image, 132, h.hemisphereFlag);
    get(image, 136, h.primeMeridian);
    std::memcpy(h.reserved, image + 140, sizeof h.reserved);
    std::memcpy(h.surfaces, image + 268, sizeof h.surfaces);
}

void dbfEncodePageHeader(const PageHeader& page, unsigned char* image) {
    put(image, 0, page.bucket);
    put(image, 4, page.next);
    put(image, 8, page.previous);
    put(image, 12, page.count);
    put(image, 14, std::uint16_t{0});
}

void dbfDecodePageHeader(const unsigned char* image, PageHeader& page) {
    get(image, 0, page.bucket);
    get(image, 4, page.next);
    get(image, 8, page.previous);
    get(image, 12, page.count);
}
