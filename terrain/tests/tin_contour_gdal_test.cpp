// The contours of a triangulated plane and cone beside GDAL's contours of a
// raster whose cells are centred on the same points: the same levels, each
// line within a grid spacing of the other's.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tin_contour_fixture.h"

namespace {

// Runs the program's contouring and the gdal_contour command on the same node heights and compares
// the stored results. Compare builds the site, contours it at interval 1 and gathers both sets
// into maps keyed by whole level. The key sets must match, then vertices are measured against the
// other side's segments in both directions.
constexpr int kNodes = 21;
constexpr double kGap = 10;

using tPolyline = std::vector<PNT_2D_record>;  // survey x, y
using tLevels = std::map<long, std::vector<tPolyline>>;

// Over the 200 by 200 site this runs from -1.7 (dy 200, dx 0) to 11.3 (dy 0, dx 200), so levels
// below zero and zero itself are crossed.
double Plane(double dy, double dx) {
    return 3.3 - dy / 40 + dx / 25;
}

double Cone(double dy, double dx) {
    return 30.5 - std::hypot(dy - 100, dx - 100) / 10;
}

// Clamping t to 0..1 measures to the segment, not its endless line; a segment of zero length gives
// t = 0, the distance to a.
double Distance(const PNT_2D_record& p, const PNT_2D_record& a, const PNT_2D_record& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    double t = length > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length : 0;
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// With no segment to measure, the result stays 1e300 and fails the caller's limit.
double DistanceToLevel(const PNT_2D_record& p, const std::vector<tPolyline>& lines) {
    double best = 1e300;
    for (const tPolyline& line : lines)
        for (std::size_t i = 1; i < line.size(); ++i)
            best = std::fmin(best, Distance(p, line[i - 1], line[i]));
    return best;
}

class TinContourGdal : public TinContourTest {
protected:
    // GDAL's contours at every whole level of the nodes as a raster, east
    // along survey y and north along survey x; its lines run on half a cell
    // to the raster's edge, so only their vertices over the grid count.
    tLevels GdalContours(const std::function<double(double, double)>& height) {
        const std::string grid = (m_folder / "nodes.asc").string();
        const std::string out = (m_folder / "gdal.csv").string();
        {
            // The inner block closes the stream, so the grid is fully on disk before the command
            // reads it.
            std::ofstream asc(grid);
            // 17 digits bring a double back exactly; the default 6 would round heights and corner.
            asc.precision(17);
            // The corner is that of the cell, not its centre: half a cell out puts column 0's
            // centre at kY0.
            asc << "ncols " << kNodes << "\nnrows " << kNodes << "\nxllcorner " << kY0 - kGap / 2
                << "\nyllcorner " << kX0 - kGap / 2 << "\ncellsize " << kGap << "\n";
            // An ASCII grid lists its northernmost row first.
            for (int row = kNodes - 1; row >= 0; --row) {
                for (int column = 0; column < kNodes; ++column)
                    asc << height(column * kGap, row * kGap) << " ";
                asc << "\n";
            }
        }
        const std::string command = "gdal_contour -q -a elev -i 1 -f CSV -lco GEOMETRY=AS_WKT '" + grid +
                                    "' '" + out + "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        tLevels levels;
        std::ifstream csv(out);
        std::string row;
        std::getline(csv, row);
        while (std::getline(csv, row)) {
            const std::size_t open = row.find('('), close = row.find(')');
            // The level is the last field, and the commas inside the geometry all come before it.
            const double level = std::stod(row.substr(row.rfind(',') + 1));
            std::stringstream pairs(row.substr(open + 1, close - open - 1));
            tPolyline line;
            std::string pair;
            while (std::getline(pairs, pair, ',')) {
                double east = 0, north = 0;
                std::istringstream(pair) >> east >> north;
                if (east >= kY0 && east <= kY0 + (kNodes - 1) * kGap && north >= kX0 &&
                    north <= kX0 + (kNodes - 1) * kGap)
                    line.push_back(PNT_2D_record{north, east});
            }
            // A single vertex has no segment to measure to.
            if (line.size() > 1)
                levels[std::lround(level)].push_back(line);
        }
        return levels;
    }
    static tLevels Ours() {
        tLevels levels;
        for (const tStoredContour& line : ReadContours().lines)
            levels[std::lround(line.record.height)].push_back(line.points);
        return levels;
    }
    void Compare(const std::function<double(double, double)>& height) {
        Site(height, kNodes, kGap);
        ByInterval(1);
        const tLevels ours = Ours(), gdal = GdalContours(height);
        // Without this, two empty sets would agree and the test would pass.
        ASSERT_FALSE(ours.empty());
        std::vector<long> ourLevels, gdalLevels;
        for (const auto& [level, lines] : ours)
            ourLevels.push_back(level);
        for (const auto& [level, lines] : gdal)
            gdalLevels.push_back(level);
        EXPECT_EQ(ourLevels, gdalLevels);
        for (const auto& [level, lines] : ours) {
            // The key comparison has already reported such a level, and at() would throw on it.
            if (gdal.count(level) == 0)
                continue;
            for (const tPolyline& line : lines)
                for (const PNT_2D_record& p : line)
                    EXPECT_LE(DistanceToLevel(p, gdal.at(level)), kGap)
                        << level << " at " << p.y << "," << p.x;
            // The reverse direction catches a GDAL line that ours lacks altogether.
            for (const tPolyline& line : gdal.at(level))
                for (const PNT_2D_record& p : line)
                    EXPECT_LE(DistanceToLevel(p, lines), kGap) << level << " at " << p.y << "," << p.x;
        }
    }
};

TEST_F(TinContourGdal, APlaneFallingAcrossAndRisingUpGivesGdalsLevelsAndLines) {
    Compare(Plane);
}

// Level 21 is a closed ring of radius 95; level 20, at radius 105, leaves just arcs in the four
// corners.
TEST_F(TinContourGdal, AConeGivesGdalsLevelsAndRings) {
    Compare(Cone);
}

}  // namespace
