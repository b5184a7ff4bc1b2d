// Grid contours of a cone and a saddle beside GDAL's contours of the same
// nodes as a raster whose cells are centred on them: the same levels, each
// line within a node spacing of the other's.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "gdal_contour_reference.h"
#include "grid_contour_fixture.h"

namespace {

constexpr double kGdalMinX = 2050, kGdalMaxY = 1300, kGdalSpacing = 5;
constexpr double kSide = (kGridSide - 1) * kGdalSpacing;

double Cone(double y, double x) {
    return 30.5 - std::hypot(y - (kGdalMaxY - 83), x - (kGdalMinX + 117)) / 10;
}

double Saddle(double y, double x) {
    const double dy = (y - (kGdalMaxY - 100)) / 40, dx = (x - (kGdalMinX + 100)) / 40;
    return 20.37 + dy * dy - dx * dx + 0.3 * dy;
}

class GridContourGdal : public GridContourTest {
protected:
    void Compare(const std::function<double(double, double)>& height) {
        const GridTestSheet sheet = Sheet(kGdalMinX, kGdalMaxY, kGdalSpacing, height);
        WriteGrid(0, 0, kGdalSpacing, {sheet});
        ContourAt(1);
        tGdalLevels ours;
        for (const GridTestContour& line : ContourLines())
            ours[std::lround(line.record.height)].push_back(line.points);
        const tGdalLevels gdal = GdalContourLevels(
            m_folder, kGridSide, kGridSide, kGdalMaxY - kSide, kGdalMinX, kGdalSpacing,
            [&](int c, int r) { return sheet.values[r * kGridSide + (kGridSide - 1 - c)] / 1000.0; });
        ExpectGdalsContours(ours, gdal, kGdalSpacing);
    }
};

TEST_F(GridContourGdal, AConeGivesGdalsLevelsAndRings) {
    Compare(Cone);
}

TEST_F(GridContourGdal, ASaddleGivesGdalsLevelsAndBranches) {
    Compare(Saddle);
}

}  // namespace
