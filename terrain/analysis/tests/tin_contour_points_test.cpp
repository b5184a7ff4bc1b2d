// The points a contour run keeps, beside the database itself: the view's
// points in the walk's order, and every point of the model, in view or
// read later, with the position, height, numbering and lines the database
// gives and the same lines' directions for the polygon tracer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "database/points/point_bulk.h"
#include "database/points/point_records.h"
#include "database/points/point_source.h"
#include "tin_contour_fixture.h"
#include "tin_contour_points.h"

namespace {

class TinContourPointsKept : public TinContourTest {
protected:
    // Points at random over the site, triangulated: enough of them to fill
    // several buckets, so that references run high.
    void Scatter(int count) {
        std::mt19937 random(5);
        std::uniform_real_distribution<double> across(0, 200);
        for (int i = 0; i < count; ++i) {
            const double dy = across(random), dx = across(random);
            Point("K" + std::to_string(i), kY0 + dy, kX0 + dx, 10 + dy / 20 - dx / 30);
        }
        Triangulate();
    }
    // The references of the walk of the view the points keep, in its order.
    static std::vector<unsigned> ViewRefsOf(const ContourPoints& kept) {
        std::vector<unsigned> refs;
        for (std::uint32_t n = 0; n < kept.ViewCount(); ++n)
            refs.push_back(kept.RefOf(n));
        return refs;
    }
    static std::vector<unsigned> WalkOf(RRect window) {
        std::vector<unsigned> refs;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref))
            refs.push_back(ref);
        return refs;
    }
};

TEST_F(TinContourPointsKept, EveryPointReadsAsTheDatabaseGivesIt) {
    Scatter(1200);
    // A small view: few points read at the start, every other one later.
    const RRect view{kY0 + 112, kY0 + 100, kX0 + 100, kX0 + 112};
    ContourPoints kept(view);
    EXPECT_EQ(ViewRefsOf(kept), WalkOf(view));
    ASSERT_NE(kept.ViewCount(), 0u);
    const std::vector<unsigned> all = WalkOf(RRect{kY0 + 300, kY0 - 100, kX0 - 100, kX0 + 300});
    ASSERT_EQ(all.size(), 1200u);
    EXPECT_GT(*std::max_element(all.begin(), all.end()), 2000u);  // past the first buckets
    int lined = 0;
    for (unsigned ref : all) {
        SCOPED_TRACE("point " + std::to_string(ref));
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, ref));
        const ContourPoints::Point* point = kept.At(ref);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->x, rec.x);
        EXPECT_EQ(point->y, rec.y);
        EXPECT_EQ(point->z, rec.z);
        EXPECT_EQ(point->surface, rec.surface);
        EXPECT_EQ(point->work, dbfWorkRef(rec));
        EXPECT_TRUE(std::equal(std::begin(rec.lines), std::end(rec.lines), point->lines));
        // The shadows in their order, the empty slots after them.
        std::vector<unsigned> shadows;
        for (unsigned s : rec.shadows)
            if (s != 0)
                shadows.push_back(s);
        const SURVCOORD* found = kept.Find(ref);
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(std::equal(shadows.begin(), shadows.end(), found->shadows));
        EXPECT_TRUE(std::all_of(found->shadows + shadows.size(), std::end(found->shadows),
                                [](unsigned s) { return s == 0; }));
        unsigned ours[tLineAngles::kSlots], theirs[tLineAngles::kSlots];
        tTracerDirection ourWays[tLineAngles::kSlots], theirWays[tLineAngles::kSlots];
        const int count = kept.LineDirections(ref, ours, ourWays);
        ASSERT_EQ(count, dbfDatabasePoints().LineDirections(ref, theirs, theirWays));
        lined += count > 0 ? 1 : 0;
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(ours[k], theirs[k]);
            EXPECT_EQ(ourWays[k].x, theirWays[k].x);
            EXPECT_EQ(ourWays[k].y, theirWays[k].y);
        }
        double x = 0, y = 0, z = 0;
        EXPECT_TRUE(kept.Position(ref, x, y, z));
        EXPECT_EQ(x, rec.x);
    }
    EXPECT_EQ(lined, 1200);
    // A reference no point has, low or high, asked twice.
    for (unsigned none : {all.back() + 1, 0x7ffffff0u}) {
        EXPECT_EQ(kept.At(none), nullptr);
        EXPECT_EQ(kept.At(none), nullptr);
        double x = 0, y = 0, z = 0;
        EXPECT_FALSE(kept.Position(none, x, y, z));
        unsigned partners[tLineAngles::kSlots];
        tTracerDirection ways[tLineAngles::kSlots];
        EXPECT_EQ(kept.LineDirections(none, partners, ways), -1);
    }
    EXPECT_EQ(kept.At(0), nullptr);
}

TEST_F(TinContourPointsKept, AWalkOfTheViewComesFromMemoryAndAnyOtherFromTheDatabase) {
    Scatter(300);
    const RRect view{kY0 + 150, kY0 + 40, kX0 + 40, kX0 + 150};
    ContourPoints kept(view);
    const auto walked = [&](const RRect& window) {
        std::vector<std::pair<unsigned, double>> seen;
        kept.Walk(window, [&](unsigned ref, const SURVCOORD& rec) {
            seen.push_back({ref, rec.y + rec.z});
            return seen.size() < 40;  // stopped part way
        });
        return seen;
    };
    std::vector<std::pair<unsigned, double>> expected;
    for (unsigned ref : WalkOf(view)) {
        SURVCOORD rec{};
        dbfGrabCoord(rec, ref);
        if (expected.size() < 40)
            expected.push_back({ref, rec.y + rec.z});
    }
    EXPECT_EQ(walked(view), expected);
    const RRect other{kY0 + 60, kY0 + 10, kX0 + 10, kX0 + 60};
    std::vector<std::pair<unsigned, double>> otherExpected;
    for (unsigned ref : WalkOf(other)) {
        SURVCOORD rec{};
        dbfGrabCoord(rec, ref);
        if (otherExpected.size() < 40)
            otherExpected.push_back({ref, rec.y + rec.z});
    }
    ASSERT_FALSE(otherExpected.empty());
    EXPECT_EQ(walked(other), otherExpected);
}

// A new work reference reaches the points kept, in view or read since, and
// no other: a point asked for later reads as the database has it.
TEST_F(TinContourPointsKept, RenumberingChangesOnlyThePointsKept) {
    Scatter(1200);
    const RRect view{kY0 + 112, kY0 + 100, kX0 + 100, kX0 + 112};
    ContourPoints kept(view);
    ASSERT_NE(kept.ViewCount(), 0u);
    std::vector<unsigned> all = WalkOf(RRect{kY0 + 300, kY0 - 100, kX0 - 100, kX0 + 300});
    std::sort(all.begin(), all.end());
    const unsigned inView = kept.RefOf(0), readLow = all.front(), readHigh = all.back();
    const std::vector<unsigned> viewed = ViewRefsOf(kept);
    const unsigned unread = *std::find_if(all.begin() + 1, all.end(), [&](unsigned ref) {
        return std::find(viewed.begin(), viewed.end(), ref) == viewed.end();
    });
    ASSERT_NE(kept.At(readLow), nullptr);
    ASSERT_NE(kept.At(readHigh), nullptr);
    for (unsigned ref : {inView, readLow, readHigh, unread, 0u, readHigh + 7})
        kept.Renumber(ref, 0xC0FFEEu + ref);
    for (unsigned ref : {inView, readLow, readHigh})
        EXPECT_EQ(kept.At(ref)->work, 0xC0FFEEu + ref) << ref;
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, unread));
    ASSERT_NE(dbfWorkRef(rec), 0xC0FFEEu + unread);
    ASSERT_NE(kept.At(unread), nullptr);
    EXPECT_EQ(kept.At(unread)->work, dbfWorkRef(rec));
    EXPECT_EQ(kept.At(readHigh + 7), nullptr);
}

// A view of one point: the first directions asked read every far end from
// the database, each adding its own shadow lines to the store the point's
// are kept in, while the point's are still being gone through.
TEST_F(TinContourPointsKept, DirectionsOfALoneViewPointReadTheirFarEndsAsTheyGo) {
    Scatter(200);
    int shadowed = 0;
    for (unsigned ref : WalkOf(RRect{kY0 + 300, kY0 - 100, kX0 - 100, kX0 + 300})) {
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, ref));
        shadowed += std::count_if(std::begin(rec.shadows), std::end(rec.shadows),
                                  [](unsigned s) { return s != 0; }) > 1;
        ContourPoints kept(RRect{rec.y + 1e-3, rec.y - 1e-3, rec.x - 1e-3, rec.x + 1e-3});
        ASSERT_EQ(ViewRefsOf(kept), std::vector<unsigned>{ref});
        unsigned ours[tLineAngles::kSlots], theirs[tLineAngles::kSlots];
        tTracerDirection ourWays[tLineAngles::kSlots], theirWays[tLineAngles::kSlots];
        const int count = kept.LineDirections(ref, ours, ourWays);
        ASSERT_EQ(count, dbfDatabasePoints().LineDirections(ref, theirs, theirWays)) << ref;
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(ours[k], theirs[k]) << ref;
            EXPECT_EQ(ourWays[k].x, theirWays[k].x) << ref;
            EXPECT_EQ(ourWays[k].y, theirWays[k].y) << ref;
        }
    }
    EXPECT_GT(shadowed, 50);
}

}  // namespace
