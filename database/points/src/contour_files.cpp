// Contour files: a header, then lines each followed by their points.

#include <cstdio>
#include <vector>

#include "database/points/grid_contour_files.h"
#include "file_image.h"

namespace {

bool Write(const unsigned char* bytes, std::size_t size, FILE* file) {
    return file != nullptr && std::fwrite(bytes, 1, size, file) == size;
}

bool Read(unsigned char* bytes, std::size_t size, FILE* file) {
    return file != nullptr && std::fread(bytes, 1, size, file) == size;
}

}  // namespace

int dbfStoreContourHeader(CONTHEADER* header, FILE* file) {
    unsigned char image[kContHeaderSize];
    dbfEncodeContHeader(*header, image);
    return Write(image, sizeof image, file) ? 1 : 0;
}

int dbfReadContourHeader(CONTHEADER* header, FILE* file) {
    unsigned char image[kContHeaderSize];
    if (!Read(image, sizeof image, file))
        return 0;
    dbfDecodeContHeader(image, *header);
    return 1;
}

int dbfStoreContour(CONTLINE* line, CArray<PNT_2D_record>& points, FILE* file) {
    // A line cannot name more points than it is given.
    if (points.GetSize() < line->count)
        return 0;
    std::vector<unsigned char> image(kContLineSize + line->count * kContPointSize);
    dbfEncodeContLine(*line, image.data());
    for (int i = 0; i < line->count; ++i) {
        cadPut(image.data(), kContLineSize + i * kContPointSize, points[i].x);
        cadPut(image.data(), kContLineSize + i * kContPointSize + 8, points[i].y);
    }
    return Write(image.data(), image.size(), file) ? 1 : 0;
}

int dbfReadContour(CONTLINE* line, CArray<PNT_2D_record>& points, FILE* file) {
    unsigned char head[kContLineSize];
    if (!Read(head, sizeof head, file))
        return 0;
    dbfDecodeContLine(head, *line);
    std::vector<unsigned char> image(line->count * kContPointSize);
    if (!Read(image.data(), image.size(), file))
        return 0;
    points.SetSize(line->count);
    for (int i = 0; i < line->count; ++i)
        points[i] = {cadGet<double>(image.data(), i * kContPointSize),
                     cadGet<double>(image.data(), i * kContPointSize + 8)};
    return 1;
}
