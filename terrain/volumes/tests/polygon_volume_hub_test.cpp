// Polygon volumes of a plane over a point with more triangle lines than its
// slots hold: the ground sampled inside a fence round the point is the
// plane's, as over the same outside triangulated from a few points.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/defaults.h"
#include "grid_volume_site.h"
#include "hub_ring.h"
#include "polygon_volume.h"
#include "terrain/polygon_volume.h"

namespace {

constexpr double kPolyHubY = kHubPlaneY, kPolyHubX = kHubPlaneX;

class PolyVolumeHub : public GridVolumeSiteTest {
protected:
    void Site(int count) {
        NewSite(kPolyHubY, kPolyHubX);
        PlaceHubOnPlane([](const std::string& name, double y, double x, double z) { Point(name, y, x, z); },
                        count);
        Triangulate();
        View(kPolyHubY - 150, kPolyHubX - 150, kPolyHubY + 150, kPolyHubX + 150);
    }
    // The cut to level 5 inside a fence 70 m by 50 m round the hub.
    double Cut() {
        const double y1 = kPolyHubY - 35.5, x1 = kPolyHubX - 25.25, y2 = kPolyHubY + 34.5,
                     x2 = kPolyHubX + 24.75;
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
    EXPECT_NEAR(plain, 70 * 50 * (HubPlane(kPolyHubY - 0.5, kPolyHubX - 0.25) - 5), 0.01 * plain);
    for (const int count : {30, 60}) {
        SCOPED_TRACE(count);
        Site(count);
        ASSERT_EQ(LinedWith("HUB").size(), 24u);
        EXPECT_NEAR(Cut(), plain, 1e-6 * plain);
    }
}

}  // namespace
