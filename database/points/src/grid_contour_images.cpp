// The file images of the grid header and of the contour header and line.

#include <cstring>

#include "database/points/grid_contour_files.h"
#include "file_image.h"

static_assert(2 * 3 + 8 + 6 * 8 == kGridHeaderSize);
static_assert(2 * 2 + 2 * 8 + 4 * 8 == kContHeaderSize);
static_assert(1 + 2 + 8 + 2 * 4 + 1 + 7 == kContLineSize);

void dbfEncodeGridHeader(const GRIDHEADER& header, unsigned char* image) {
    dbfPut(image, 0, header.kind);
    dbfPut(image, 2, header.blocksPerRow);
    dbfPut(image, 4, header.blocks);
    std::memcpy(image + 6, header.unused, sizeof header.unused);
    dbfPut(image, 14, header.baseLevel);
    dbfPut(image, 22, header.spacing);
    dbfPut(image, 30, header.maxY);
    dbfPut(image, 38, header.minY);
    dbfPut(image, 46, header.minX);
    dbfPut(image, 54, header.maxX);
}

void dbfDecodeGridHeader(const unsigned char* image, GRIDHEADER& header) {
    header.kind = dbfGet<std::int16_t>(image, 0);
    header.blocksPerRow = dbfGet<std::int16_t>(image, 2);
    header.blocks = dbfGet<std::int16_t>(image, 4);
    std::memcpy(header.unused, image + 6, sizeof header.unused);
    header.baseLevel = dbfGet<double>(image, 14);
    header.spacing = dbfGet<double>(image, 22);
    header.maxY = dbfGet<double>(image, 30);
    header.minY = dbfGet<double>(image, 38);
    header.minX = dbfGet<double>(image, 46);
    header.maxX = dbfGet<double>(image, 54);
}

void dbfEncodeContHeader(const CONTHEADER& header, unsigned char* image) {
    dbfPut(image, 0, header.surface);
    dbfPut(image, 2, header.method);
    dbfPut(image, 4, header.interval1);
    dbfPut(image, 12, header.interval2);
    dbfPutRRect(image, 20, header.extents);
}

void dbfDecodeContHeader(const unsigned char* image, CONTHEADER& header) {
    header.surface = dbfGet<std::int16_t>(image, 0);
    header.method = dbfGet<std::int16_t>(image, 2);
    header.interval1 = dbfGet<double>(image, 4);
    header.interval2 = dbfGet<double>(image, 12);
    header.extents = dbfGetRRect(image, 20);
}

void dbfEncodeContLine(const CONTLINE& line, unsigned char* image) {
    image[0] = line.kind;
    dbfPut(image, 1, line.count);
    dbfPut(image, 3, line.height);
    dbfPut(image, 11, line.reserved1);
    dbfPut(image, 15, line.reserved2);
    image[19] = line.flag;
    std::memcpy(image + 20, line.uninterpreted, sizeof line.uninterpreted);
}

void dbfDecodeContLine(const unsigned char* image, CONTLINE& line) {
    line.kind = image[0];
    line.count = dbfGet<std::uint16_t>(image, 1);
    line.height = dbfGet<double>(image, 3);
    line.reserved1 = dbfGet<std::int32_t>(image, 11);
    line.reserved2 = dbfGet<std::int32_t>(image, 15);
    line.flag = image[19];
    std::memcpy(line.uninterpreted, image + 20, sizeof line.uninterpreted);
}
