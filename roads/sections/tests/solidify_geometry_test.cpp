// The solidify's crossings on their own: the nearest crossing of a ray with
// a section and a layer's base carried out to the batter slope, both against
// GEOS on sections that are not symmetric.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sections/solidify_geometry.h"
#include "solidify_geos_reference.h"

namespace {

std::unique_ptr<XSECTION> GeoSection(const std::vector<std::pair<double, double>>& points) {
    auto section = std::make_unique<XSECTION>();
    section->capacity = kSectionCapacity;
    section->count = 0;
    for (const auto& [offset, level] : points)
        dbfAddOffsetElevation(offset, level, 0, 0, section.get());
    return section;
}

}  // namespace

// Rays up, down, sideways and aslant over a section that folds back on
// itself in level: the nearest crossing ahead of the start, as GEOS finds
// it, or none (a ray pointing away, a ray passing beside the section).
TEST(SolidifyGeometry, TheNearestRayCrossingIsTheOneGeosFindsAheadOfTheStart) {
    const auto section = GeoSection({{-12, 96.2}, {-7, 99.1}, {-3.5, 101.3}, {0, 101.0}, {2.2, 100.4},
                                     {6.5, 103.7}, {11, 97.9}});
    const struct {
        double x1, y1, x2, y2;
        int segment;  // the end point's number, -1 none
    } cases[] = {
        {-5, 90, -5.0005, 90.3, 2},     // up, nearly straight
        {1, 110, 1.2, 109, 5},          // down, a little right, past a rise
        {-20, 100, -19, 100, 2},        // to the right: the first of three crossings
        {20, 100, 19, 100, 6},          // to the left from the right
        {-20, 100, -21, 100, -1},       // pointing away
        {-14, 80, -14, 81, -1},         // beside the section
        {8, 95, 7, 96, 5},              // aslant up to the left
        {0, 101.0, 0, 105, 3},          // from a point: the first segment ending there
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
        double x = 0, y = 0;
        const int k = nearestSectionIntersection(*section, c.x1, c.y1, c.x2, c.y2, x, y);
        double gx = 0, gy = 0;
        const bool geos = SolGeosRayCrossing(*section, c.x1, c.y1, c.x2, c.y2, gx, gy);
        EXPECT_EQ(k, c.segment);
        ASSERT_EQ(k >= 0, geos);
        if (k >= 0) {
            EXPECT_NEAR(x, gx, 1e-9);
            EXPECT_NEAR(y, gy, 1e-9);
        }
    }
}

// A layer's base line carried left and right to the batter slopes of an
// uneven batter section: the end moves to GEOS's crossing and is
// remembered; where the slope is missed a remembered point further out
// is added with the end set beside it on the base line.
TEST(SolidifyGeometry, TheBaseCarriedToTheBatterEndsWhereGeosPutsTheCrossing) {
    const auto reference =
        GeoSection({{-11.3, 97.0}, {-6, 100.2}, {-4, 100.6}, {0, 100.6}, {4, 100.5}, {7.9, 98.1}});
    // The outline: corners above the base's ends, a base falling 2% right.
    auto outline = GeoSection({{-4.0005, 100.45}, {-4, 100.25}, {0, 100.17}, {4, 100.09}, {4.0005, 100.29}});
    BatterPoints remembered;
    ASSERT_EQ(BatterIntersect(*reference, *outline, -1, remembered), 1);
    double gx = 0, gy = 0;
    ASSERT_TRUE(SolGeosRayCrossing(*reference, -4, 100.25, -4.1, 100.25 + 0.1 * 0.02, gx, gy));
    EXPECT_NEAR(outline->points[0].offset, gx, 1e-9);
    EXPECT_NEAR(outline->points[0].elevation, gy, 1e-9);
    EXPECT_NEAR(remembered.left.offset, gx, 1e-9);
    ASSERT_EQ(BatterIntersect(*reference, *outline, 1, remembered), 1);
    ASSERT_TRUE(SolGeosRayCrossing(*reference, 4, 100.09, 4.1, 100.09 - 0.1 * 0.02, gx, gy));
    EXPECT_NEAR(outline->points[outline->count - 1].offset, gx, 1e-9);
    EXPECT_NEAR(outline->points[outline->count - 1].elevation, gy, 1e-9);

    // A lower layer whose base passes under the fill slope's foot: missed,
    // so the remembered point is added and the end set 5 mm inside it.
    auto lower = GeoSection({{-4.0005, 95.4}, {-4, 95.2}, {0, 95.2}, {4, 95.2}, {4.0005, 95.4}});
    const SECTMEM left = remembered.left;
    EXPECT_EQ(BatterIntersect(*reference, *lower, -1, remembered), 0);
    ASSERT_EQ(lower->count, 6);
    EXPECT_DOUBLE_EQ(lower->points[0].offset, left.offset);
    EXPECT_DOUBLE_EQ(lower->points[0].elevation, left.elevation);
    EXPECT_NEAR(lower->points[1].offset, left.offset + 0.005, 1e-12);
    EXPECT_NEAR(lower->points[1].elevation, 95.2, 1e-12);
}
