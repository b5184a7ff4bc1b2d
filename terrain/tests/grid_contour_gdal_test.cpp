// Grid contours of a cone and a saddle beside GDAL's contours of the same
// nodes as a raster whose cells are centred on them: the same levels, each
// line within a node spacing of the other's.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "grid_contour_fixture.h"

namespace {

// Survey x runs north from kGdalMinX and survey y runs west from kGdalMaxY, so the sheet is fixed
// by its south-east corner.
constexpr double kGdalMinX = 2050, kGdalMaxY = 1300, kGdalSpacing = 5;
constexpr double kSide = (kGridSide - 1) * kGdalSpacing;

using tGdalPolyline = std::vector<PNT_2D_record>;  // survey x, y
using tGdalLevels = std::map<long, std::vector<tGdalPolyline>>;

// The top, 30.5 at y 1217, x 2167, lies between two levels. The slope is 0.1, so level 30 is a
// ring of radius 5 and each level below lies 10 further out, until the sheet's edge cuts the
// rings.
double Cone(double y, double x) {
    return 30.5 - std::hypot(y - (kGdalMaxY - 83), x - (kGdalMinX + 117)) / 10;
}

// The saddle point lies at dy = -0.15, that is y 1194, x 2150, with height 20.3475. No whole level
// passes through it, so no contour crosses itself: level 21 splits into an east and a west branch,
// level 20 into a north and a south one.
double Saddle(double y, double x) {
    const double dy = (y - (kGdalMaxY - 100)) / 40, dx = (x - (kGdalMinX + 100)) / 40;
    return 20.37 + dy * dy - dx * dx + 0.3 * dy;
}

double SegmentDistance(const PNT_2D_record& p, const PNT_2D_record& a, const PNT_2D_record& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    // Clamping t to 0..1 measures to the nearer end when p lies past the segment: from (0,0) to
    // (10,0), p (13,4) gives t 1.3, cut to 1, and distance 5. A segment of no length takes t = 0,
    // which avoids dividing by zero.
    const double t = length > 0 ? std::fmax(0, std::fmin(1, ((p.x - a.x) * dx + (p.y - a.y) * dy) / length)) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double DistanceToLines(const PNT_2D_record& p, const std::vector<tGdalPolyline>& lines) {
    // With no lines to measure this value is returned, far above any limit, so the caller's check
    // fails.
    double best = 1e300;
    for (const tGdalPolyline& line : lines) {
        // A line of one point has no segment, so the loop below would pass over it.
        if (line.size() == 1)
            best = std::fmin(best, std::hypot(p.x - line[0].x, p.y - line[0].y));
        for (std::size_t i = 1; i < line.size(); ++i)
            best = std::fmin(best, SegmentDistance(p, line[i - 1], line[i]));
    }
    return best;
}

class GridContourGdal : public GridContourTest {
protected:
    // GDAL's contours of the sheet's nodes, east along survey y and north
    // along survey x; only vertices over the nodes' extent count, as GDAL's
    // lines may run on half a cell beyond it.
    tGdalLevels GdalContours(const GridTestSheet& sheet) {
        const std::string grid = (m_folder / "nodes.asc").string();
        const std::string out = (m_folder / "gdal.csv").string();
        {
            // The inner block ends the stream's life, so the grid is flushed and closed before
            // gdal_contour reads it.
            std::ofstream asc(grid);
            asc.precision(17);
            // The header gives the outer corner of the corner cell, half a spacing outside the
            // node: 2050 - 2.5 = 2047.5 puts the first cell's centre on 2050.
            asc << "ncols " << kGridSide << "\nnrows " << kGridSide << "\nxllcorner "
                << kGdalMaxY - kSide - kGdalSpacing / 2 << "\nyllcorner " << kGdalMinX - kGdalSpacing / 2
                << "\ncellsize " << kGdalSpacing << "\n";
            for (int j = kGridSide; j >= 1; --j) {  // north first
                // The raster wants each row from west to east, while i = 1 is the sheet's eastern
                // column, so i counts down. Stored values are thousandths: 30500 is written as
                // 30.5.
                for (int i = kGridSide; i >= 1; --i)
                    asc << sheet.values[(j - 1) * kGridSide + (i - 1)] / 1000.0 << " ";
                asc << "\n";
            }
        }
        const std::string command = "gdal_contour -q -a elev -i 1 -f CSV -lco GEOMETRY=AS_WKT '" + grid +
                                    "' '" + out + "' > /dev/null 2>&1";
        // EXPECT, since a function that returns a value cannot use gtest's ASSERT.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        tGdalLevels levels;
        std::ifstream csv(out);
        std::string row;
        std::getline(csv, row);
        while (std::getline(csv, row)) {
            // A row reads like "LINESTRING (1100 2060,1105 2062)",0,12: the pairs stand between
            // the brackets and the level after the last comma.
            const std::size_t open = row.find('('), close = row.find(')');
            const double level = std::stod(row.substr(row.rfind(',') + 1));
            std::stringstream pairs(row.substr(open + 1, close - open - 1));
            tGdalPolyline line;
            std::string pair;
            while (std::getline(pairs, pair, ',')) {
                double east = 0, north = 0;
                std::istringstream(pair) >> east >> north;
                if (east >= kGdalMaxY - kSide && east <= kGdalMaxY && north >= kGdalMinX && north <= kGdalMinX + kSide)
                    line.push_back(PNT_2D_record{north, east});
            }
            // A line with fewer than two vertices left over the nodes is dropped, so a level met
            // only in the outer half cell does not count as one of GDAL's.
            if (line.size() > 1)
                levels[std::lround(level)].push_back(line);
        }
        return levels;
    }

    void Compare(const std::function<double(double, double)>& height) {
        const GridTestSheet sheet = Sheet(kGdalMinX, kGdalMaxY, kGdalSpacing, height);
        WriteGrid(0, 0, kGdalSpacing, {sheet});
        ContourAt(1);
        tGdalLevels ours;
        for (const GridTestContour& line : ContourLines())
            ours[std::lround(line.record.height)].push_back(line.points);
        const tGdalLevels gdal = GdalContours(sheet);
        // Two empty results would agree in every check below.
        ASSERT_FALSE(ours.empty());
        std::vector<long> ourLevels, gdalLevels;
        for (const auto& [level, lines] : ours)
            ourLevels.push_back(level);
        for (const auto& [level, lines] : gdal)
            gdalLevels.push_back(level);
        // Both maps iterate in rising level, so the lists compare without sorting.
        EXPECT_EQ(ourLevels, gdalLevels);
        for (const auto& [level, lines] : ours) {
            // The missing level has already failed the check above, and gdal.at would throw for
            // it.
            if (gdal.count(level) == 0)
                continue;
            for (const tGdalPolyline& line : lines)
                for (const PNT_2D_record& p : line)
                    EXPECT_LE(DistanceToLines(p, gdal.at(level)), kGdalSpacing) << level << " at " << p.y << "," << p.x;
            // The second direction catches a branch that GDAL has and ours lacks; measuring only
            // our vertices would pass it.
            for (const tGdalPolyline& line : gdal.at(level))
                for (const PNT_2D_record& p : line)
                    EXPECT_LE(DistanceToLines(p, lines), kGdalSpacing) << level << " at " << p.y << "," << p.x;
        }
    }
};

TEST_F(GridContourGdal, AConeGivesGdalsLevelsAndRings) {
    Compare(Cone);
}

TEST_F(GridContourGdal, ASaddleGivesGdalsLevelsAndBranches) {
    Compare(Saddle);
}

}  // namespace
