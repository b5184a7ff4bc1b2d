// The contours of a triangulated plane and cone beside GDAL's contours of a
// raster whose cells are centred on the same points: the same levels, each
// line within a grid spacing of the other's.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "gdal_contour_reference.h"
#include "tin_contour_fixture.h"

namespace {

constexpr int kNodes = 21;
constexpr double kGap = 10;

double Plane(double dy, double dx) {
    return 3.3 - dy / 40 + dx / 25;
}

double Cone(double dy, double dx) {
    return 30.5 - std::hypot(dy - 100, dx - 100) / 10;
}

class TinContourGdal : public TinContourTest {
protected:
    void Compare(const std::function<double(double, double)>& height) {
        Site(height, kNodes, kGap);
        ByInterval(1);
        tGdalLevels ours;
        for (const tStoredContour& line : ReadContours().lines)
            ours[std::lround(line.record.height)].push_back(line.points);
        const tGdalLevels gdal = GdalContourLevels(m_folder, kNodes, kNodes, kY0, kX0, kGap,
                                                   [&](int c, int r) { return height(c * kGap, r * kGap); });
        ExpectGdalsContours(ours, gdal, kGap);
    }
};

TEST_F(TinContourGdal, APlaneFallingAcrossAndRisingUpGivesGdalsLevelsAndLines) {
    Compare(Plane);
}

TEST_F(TinContourGdal, AConeGivesGdalsLevelsAndRings) {
    Compare(Cone);
}

}  // namespace
