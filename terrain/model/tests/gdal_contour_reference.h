#pragma once
// GDAL's contours (the gdal_contour program) of a raster whose cells are
// centred on a test's nodes, and the check that a command's contours have
// the same levels and lie within a distance of GDAL's lines, and GDAL's of
// theirs.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/geometry_records.h"

using tGdalPolyline = std::vector<PNT_2D_record>;  // survey x, y
using tGdalLevels = std::map<long, std::vector<tGdalPolyline>>;

// Every whole level of columns by rows nodes spacing apart, height(column,
// row) counted from the south-west node at (west, south): east along survey
// y, north along survey x. GDAL's lines run on half a cell to the raster's
// edge, so only their vertices over the nodes count.
inline tGdalLevels GdalContourLevels(const std::filesystem::path& folder, int columns, int rows, double west,
                                     double south, double spacing,
                                     const std::function<double(int column, int row)>& height) {
    const std::string grid = (folder / "nodes.asc").string();
    const std::string out = (folder / "gdal.csv").string();
    {
        std::ofstream asc(grid);
        asc.precision(17);
        asc << "ncols " << columns << "\nnrows " << rows << "\nxllcorner " << west - spacing / 2
            << "\nyllcorner " << south - spacing / 2 << "\ncellsize " << spacing << "\n";
        for (int row = rows - 1; row >= 0; --row) {  // north first
            for (int column = 0; column < columns; ++column)
                asc << height(column, row) << " ";
            asc << "\n";
        }
    }
    std::filesystem::remove(out);
    const std::string command = "gdal_contour -q -a elev -i 1 -f CSV -lco GEOMETRY=AS_WKT '" + grid + "' '" +
                                out + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const double east = west + (columns - 1) * spacing, north = south + (rows - 1) * spacing;
    tGdalLevels levels;
    std::ifstream csv(out);
    std::string row;
    std::getline(csv, row);
    while (std::getline(csv, row)) {
        const std::size_t open = row.find('('), close = row.find(')');
        const double level = std::stod(row.substr(row.rfind(',') + 1));
        std::stringstream pairs(row.substr(open + 1, close - open - 1));
        tGdalPolyline line;
        std::string pair;
        while (std::getline(pairs, pair, ',')) {
            double e = 0, n = 0;
            std::istringstream(pair) >> e >> n;
            if (e >= west && e <= east && n >= south && n <= north)
                line.push_back(PNT_2D_record{n, e});
        }
        if (line.size() > 1)
            levels[std::lround(level)].push_back(line);
    }
    return levels;
}

inline double GdalSegmentDistance(const PNT_2D_record& p, const PNT_2D_record& a, const PNT_2D_record& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    const double t =
        length > 0 ? std::fmax(0, std::fmin(1, ((p.x - a.x) * dx + (p.y - a.y) * dy) / length)) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

inline double GdalDistanceToLines(const PNT_2D_record& p, const std::vector<tGdalPolyline>& lines) {
    double best = 1e300;
    for (const tGdalPolyline& line : lines) {
        if (line.size() == 1)
            best = std::fmin(best, std::hypot(p.x - line[0].x, p.y - line[0].y));
        for (std::size_t i = 1; i < line.size(); ++i)
            best = std::fmin(best, GdalSegmentDistance(p, line[i - 1], line[i]));
    }
    return best;
}

// The same levels, and every vertex of either within `within` of the
// other's lines of its level.
inline void ExpectGdalsContours(const tGdalLevels& ours, const tGdalLevels& gdal, double within) {
    ASSERT_FALSE(ours.empty());
    std::vector<long> ourLevels, gdalLevels;
    for (const auto& [level, lines] : ours)
        ourLevels.push_back(level);
    for (const auto& [level, lines] : gdal)
        gdalLevels.push_back(level);
    EXPECT_EQ(ourLevels, gdalLevels);
    for (const auto& [level, lines] : ours) {
        if (gdal.count(level) == 0)
            continue;
        for (const tGdalPolyline& line : lines)
            for (const PNT_2D_record& p : line)
                EXPECT_LE(GdalDistanceToLines(p, gdal.at(level)), within)
                    << level << " at " << p.y << "," << p.x;
        for (const tGdalPolyline& line : gdal.at(level))
            for (const PNT_2D_record& p : line)
                EXPECT_LE(GdalDistanceToLines(p, lines), within) << level << " at " << p.y << "," << p.x;
    }
}
