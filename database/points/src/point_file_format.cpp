/*
 * Converts the file header and page headers between structs and byte images, field by field at
 * fixed offsets, so that padding and member order in the structs do not shape the file. Each
 * encoder and its decoder are mirrored lists, and a field's offset and type must agree in both.
 * Values are not validated here; dbfCheckDbase does that for a file being opened.
 */
#include "point_file_format.h"

#include <cstring>

#include "cad/store/byte_io.h"

namespace {

// Reads a field into a member of its own type.
template <typename T>
void get(const unsigned char* image, std::size_t offset, T& value) {
    // T comes from the member, so changing a member's type in the struct also changes how many
    // bytes are read for it.
    value = cadGet<T>(image, offset);
}

}  // namespace

void dbfEncodeHeader(const DbfHeader& h, unsigned char* image) {
    std::memcpy(image, h.magic, 4);
    cadPut(image, 4, h.version);
    cadPut(image, 6, h.datum);
    cadPut(image, 8, h.minY);
    cadPut(image, 16, h.minX);
    cadPut(image, 24, h.maxY);
    cadPut(image, 32, h.maxX);
    cadPut(image, 40, h.blockSize);
    cadPut(image, kPageSizeOffset, h.pageSize);
    cadPut(image, kPagesOffset, h.pages);
    cadPut(image, kPagesInUseOffset, h.pagesInUse);
    cadPut(image, kBlocksPerSideOffset, h.blocksPerSide);
    cadPut(image, 62, h.limitsValid);
    // The limits run maxY, minY, minX, maxX, unlike the grid corners above. At 66, 74, 82 and 90
    // they are not aligned for a double, so the image cannot be read by casting a pointer into it.
    cadPut(image, 66, h.limits.maxY);
    cadPut(image, 74, h.limits.minY);
    cadPut(image, 82, h.limits.minX);
    cadPut(image, 90, h.limits.maxX);
    cadPut(image, 98, h.projection);
    cadPut(image, 100, h.scaleFactor);
    cadPut(image, 108, h.latitudeOrigin);
    cadPut(image, 116, h.falseEasting);
    cadPut(image, 124, h.falseNorthing);
    cadPut(image, 132, h.hemisphereFlag);
    cadPut(image, 136, h.primeMeridian);
    // Carried through as they were read, so rewriting a header keeps what the file held there.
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
    // dbfCheckDbase and brokenChain add 4, 8 and 12 to a page's offset as plain numbers, so moving
    // a field here means changing them too.
    cadPut(image, 0, page.bucket);
    cadPut(image, 4, page.next);
    cadPut(image, 8, page.previous);
    cadPut(image, 12, page.count);
    // Written as zero and ignored by the decoder.
    cadPut(image, 14, std::uint16_t{0});
}

void dbfDecodePageHeader(const unsigned char* image, PageHeader& page) {
    get(image, 0, page.bucket);
    get(image, 4, page.next);
    get(image, 8, page.previous);
    get(image, 12, page.count);
}
