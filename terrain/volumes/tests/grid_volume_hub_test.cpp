// Grid volumes of a plane over a point with more triangle lines than its
// slots hold: the rows cross the faces round the lines left out as any
// others, so the volumes are those of the same plane over the same outside
// triangulated from a few points.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "grid_volume_compute.h"
#include "grid_volume_site.h"
#include "hub_ring.h"

namespace {

constexpr double kGridHubY = kHubPlaneY, kGridHubX = kHubPlaneX;

class GridVolumeHub : public GridVolumeSiteTest {
protected:
    // The outside's twelve points at 90 round the middle, with a hub and
    // count points at 50 round it, or only the middle point.
    void Site(int count) {
        NewSite(kGridHubY, kGridHubX);
        const std::vector<RingPlace> outside = PlaceHubOnPlane(
            [](const std::string& name, double y, double x, double z) { Point(name, y, x, z); }, count);
        Triangulate();
        m_outsideArea = m_centroidY = m_centroidX = 0;
        for (std::size_t i = 0; i < outside.size(); ++i) {
            const auto& [y1, x1] = outside[i];
            const auto& [y2, x2] = outside[(i + 1) % outside.size()];
            const double cross = (y1 - kGridHubY) * (x2 - kGridHubX) - (y2 - kGridHubY) * (x1 - kGridHubX);
            m_outsideArea += cross / 2;
            m_centroidY += (y1 + y2 - 2 * kGridHubY) * cross;
            m_centroidX += (x1 + x2 - 2 * kGridHubX) * cross;
        }
        m_centroidY = kGridHubY + m_centroidY / (6 * m_outsideArea);
        m_centroidX = kGridHubX + m_centroidX / (6 * m_outsideArea);
        m_outsideArea = std::fabs(m_outsideArea);
        View(kGridHubY - 150, kGridHubX - 150, kGridHubY + 150, kGridHubX + 150);
    }
    std::pair<double, double> Volumes() {
        // Crossings of the few long lines lie far apart: no holes between them.
        Wizard(kGridSingleSurface, 1000, 1000);
        Lay(4);
        uiQueueAnswer(IDOK);  // the Print Manager
        terrainGridCompute(m_header, m_sheets);
        return {Family().datumVolume, Family().perimeterBaseVolume};
    }
    double m_outsideArea = 0, m_centroidY = 0, m_centroidX = 0;
};

TEST_F(GridVolumeHub, APlaneOverTheFullPointHasTheVolumesOfThePlaneWithoutIt) {
    Site(0);
    const auto [datum, base] = Volumes();
    ASSERT_GT(datum, 0);
    // Under the straight lines between the rows' ends lies the plane over
    // the outside polygon: its area by its centroid's height above the datum,
    // less what the rows 4 m apart leave at the polygon's corners.
    EXPECT_NEAR(datum - base, m_outsideArea * (HubPlane(m_centroidY, m_centroidX) - m_header.baseLevel),
                5e-3 * datum);
    for (const int count : {30, 60}) {
        SCOPED_TRACE(count);
        Site(count);
        ASSERT_EQ(LinedWith("HUB").size(), 24u);
        const auto [hubDatum, hubBase] = Volumes();
        EXPECT_NEAR(hubDatum, datum, 1e-6 * datum);
        EXPECT_NEAR(hubBase, base, 1e-6 * std::fabs(datum));
    }
}

}  // namespace
