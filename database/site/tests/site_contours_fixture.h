#pragma once
// Contour files written for a test, as the terrain library writes them: by
// default the display surface's.

#include <cstdio>
#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "platform/win/array.h"
#include "site_contours_file.h"

struct tContourLine {
    double level;
    std::vector<PNT_2D_record> points;  // survey (x up, y across)
    int startLabel = 0;
    int endLabel = 0;
    int orientation = 1;
    int kind = 2;
};

inline constexpr double kNoRangeLow = 2147483647.0;
inline constexpr double kNoRangeHigh = -2147483647.0;

// The contour file of surface s, named as the contour command names it.
inline std::string ContourFileOf(int surface) {
    char name[32], path[1024];
    std::snprintf(name, sizeof name, "%d.cnt", surface);
    dbfFileName(path, name, 2, 0);
    return path;
}

inline bool WriteContourFile(short surface, short kind, double low, double high,
                             const std::vector<tContourLine>& lines, const std::string& path = SiteContourFilePath()) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    CONTHEADER header{surface, kind, low, high, {}};
    bool ok = dbfStoreContourHeader(&header, file) != 0;
    for (const tContourLine& l : lines) {
        CONTLINE record{};
        record.kind = static_cast<std::uint8_t>(l.kind);
        record.count = static_cast<std::uint16_t>(l.points.size());
        record.height = l.level;
        record.startLabel = l.startLabel;
        record.endLabel = l.endLabel;
        record.orientation = static_cast<std::uint8_t>(l.orientation);
        CArray<PNT_2D_record> points;
        for (const PNT_2D_record& p : l.points)
            points.Add(p);
        ok = ok && dbfStoreContour(&record, points, file) != 0;
    }
    return std::fclose(file) == 0 && ok;
}
