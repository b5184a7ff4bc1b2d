// Polygon volumes of a plane over a point with more triangle lines than its
// slots hold: the ground sampled inside a fence round the point is the
// plane's, as over the same outside triangulated from a few points.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/defaults.h"
#include "grid_volume_site.h"
#include "polygon_volume.h"
#include "terrain/polygon_volume.h"

namespace {

constexpr double kPolyHubY = 1200, kPolyHubX = 2150;
constexpr double kPolyHubPi = 3.14159265358979323846;

double PolyHubPlane(double y, double x) {
    return 10.5 + (y - kPolyHubY) / 100 + (x - kPolyHubX) / 50;
}

class PolyVolumeHub : public GridVolumeSiteTest {
protected:
    void Site(int count) {
        NewSite(kPolyHubY, kPolyHubX);
        const auto ring = [&](const std::string& prefix, int n, double r) {
            for (int k = 0; k < n; ++k) {
                const double t = (360.0 * k / n + 0.2 * std::sin(2.3 * k)) * kPolyHubPi / 180;
                const double radius = r + 0.03 * std::cos(1.7 * k);
                const double y = kPolyHubY + radius * std::cos(t), x = kPolyHubX + radius * std::sin(t);
                Point(prefix + std::to_string(k), y, x, PolyHubPlane(y, x));
            }
        };
        Point("HUB", kPolyHubY, kPolyHubX, PolyHubPlane(kPolyHubY, kPolyHubX));
        ring("R", count, 50);
        ring("O", 12, 90);
        Triangulate();
        View(kPolyHubY - 150, kPolyHubX - 150, kPolyHubY + 150, kPolyHubX + 150);
    }
    // The cut to level 5 inside a fence 70 m by 50 m round the hub.
    double Cut() {
        const double y1 = kPolyHubY - 35.5, x1 = kPolyHubX - 25.25, y2 = kPolyHubY + 34.5, x2 = kPolyHubX + 24.75;
        StoredFence("Fence Names", 1, "Pit", "Pit", {{y1, x1}, {y1, x2}, {y2, x2}, {y2, x1}, {y1, x1}});
        coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
        coreSetJobDefaultInt("Terrain", "WorkSurf", 2);
        coreSetJobDefault("PolyVolume", "FenceName", "Pit");
        coreSetJobDefaultInt("PolyVolume", "ByPolygon", 0);
        coreSetJobDefaultInt("PolyVolume", "ByLevel", 1);
        coreSetJobDefaultDouble("PolyVolume", "Level", 5, 3);
        // Every point of the site within the search: the long lines reach far.
        coreSetJobDefaultDouble("PolyVolume", "Search", 200, 3);
        coreSetJobDefaultInt("DTM", "BandVol", 1);
        coreSetJobDefaultDouble("DTM", "Compact", 100, 3);
        coreSetJobDefaultDouble("DTM", "Topsoil", 0, 3);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK);
        terrainDtmPolygonVolume();
        return terrainPolyVolume().cutVolume;
    }
};

TEST_F(PolyVolumeHub, APlaneOverTheFullPointHasTheVolumeOfThePlaneWithoutIt) {
    Site(0);
    const double plain = Cut();
    // The fence's area by the plane's height at its middle above level 5.
    EXPECT_NEAR(plain, 70 * 50 * (PolyHubPlane(kPolyHubY - 0.5, kPolyHubX - 0.25) - 5), 0.01 * plain);
    for (const int count : {30, 60}) {
        SCOPED_TRACE(count);
        Site(count);
        ASSERT_EQ(LinedWith("HUB").size(), 24u);
        EXPECT_NEAR(Cut(), plain, 1e-6 * plain);
    }
}

}  // namespace
