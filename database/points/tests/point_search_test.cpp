#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "point_database_fixture.h"

namespace {

struct Sample {
    unsigned ref;
    double y;
    double x;
};

// Random points over a site of 100 x 100 blocks of 100, a few on one spot.
class PointSearch : public PointDatabaseTest {
protected:
    unsigned Slots() const override { return 3; }  // most buckets live in the file

    void MakeSample(int count) {
        MakeAndOpen(1250, 1250, 2041);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> across(0, 2500);
        for (int i = 0; i < count; ++i) {
            const double y = across(random);
            const double x = across(random);
            m_points.push_back({Add(("P" + std::to_string(i)).c_str(), y, x, 0, 1), y, x});
        }
    }

    std::vector<Sample> m_points;
};

TEST_F(PointSearch, AWindowReturnsExactlyThePointsInsideIt) {
    MakeSample(3000);
    const RRect windows[] = {
        {1300, 1000, 200, 900},     // inside the grid
        {2500, 0, 0, 2500},         // all of it
        {1234.5, 1234.5, 0, 2500},  // a line
        {-10, -20, -20, -10},       // outside
    };
    for (RRect window : windows) {
        std::multiset<unsigned> expected;
        for (const Sample& p : m_points)
            if (p.y <= window.maxY && p.y >= window.minY && p.x >= window.minX && p.x <= window.maxX)
                expected.insert(p.ref);
        std::multiset<unsigned> found;
        SURVCOORD rec;
        for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref)) {
            found.insert(ref);
            EXPECT_TRUE(rec.y <= window.maxY && rec.y >= window.minY && rec.x >= window.minX &&
                        rec.x <= window.maxX);
        }
        EXPECT_EQ(found, expected) << window.minY << " " << window.minX;
    }
}

// A small window, and a larger one over the blocks it covers less than half
// of, reads its buckets' sorted positions: it gives the points a window over
// everything gives there, in the same order, also after records change.
TEST_F(PointSearch, AWindowOverPartOfItsBlocksWalksAsALargeOneDoesThere) {
    MakeSample(3000);
    std::vector<unsigned> moved;
    for (std::size_t i = 0; i < m_points.size(); i += 7)
        moved.push_back(m_points[i].ref);
    const auto walk = [](RRect window) {
        std::vector<std::pair<unsigned, PNT_2D_record>> found;
        SURVCOORD rec;
        for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref))
            found.push_back({ref, {rec.x, rec.y}});
        return found;
    };
    std::mt19937 random(13);
    std::uniform_real_distribution<double> across(0, 2500);
    for (int round = 0; round < 2; ++round) {
        const auto everything = walk({2500, 0, 0, 2500});
        // Half sides under a quarter block, then over parts of two to four blocks.
        for (int i = 0; i < 60; ++i) {
            const double half = i % 3 == 0 ? 20 : i % 3 == 1 ? 60 : 140;
            const double y = across(random), x = across(random);
            const RRect small{y + half, y - half, x - half, x + half};
            std::vector<unsigned> expected;
            for (const auto& [ref, p] : everything)
                if (p.y <= small.maxY && p.y >= small.minY && p.x >= small.minX && p.x <= small.maxX)
                    expected.push_back(ref);
            std::vector<unsigned> found;
            for (const auto& [ref, p] : walk(small))
                found.push_back(ref);
            EXPECT_EQ(found, expected) << x << "," << y;
        }
        // Records moved within their buckets' reach change the positions kept.
        for (unsigned ref : moved) {
            SURVCOORD rec = Grab(ref);
            rec.x += 3;
            rec.y -= 2;
            dbfStoreCoord(rec, ref, 0);
        }
    }
}

// The records a small window's walk has still to give, moved away while it
// walks, are not given at their old places.
TEST_F(PointSearch, ASmallWindowWalkGivesNoRecordMovedOutOfItMeanwhile) {
    MakeSample(3000);
    const RRect small{1270, 1230, 1230, 1270};
    for (int i = 0; i < 30; ++i)  // a crowd inside it
        Add(("Q" + std::to_string(i)).c_str(), 1231 + i * 1.3, 1269 - i * 1.2, 0, 1);
    const auto inside = [&small](const SURVCOORD& rec) {
        return rec.y <= small.maxY && rec.y >= small.minY && rec.x >= small.minX && rec.x <= small.maxX;
    };
    std::vector<unsigned> ahead;
    SURVCOORD rec;
    for (unsigned ref = dbfStartCoord(rec, const_cast<RRect*>(&small)); ref != 0;
         ref = dbfNextCoord(rec, ref))
        ahead.push_back(ref);
    ASSERT_GT(ahead.size(), 3u);
    unsigned ref = dbfStartCoord(rec, const_cast<RRect*>(&small));
    ASSERT_EQ(ref, ahead[0]);
    for (std::size_t i = 1; i < ahead.size(); ++i) {
        SURVCOORD moving = Grab(ahead[i]);
        moving.x += 0.6 * (small.maxX - small.minX);  // out of the window, near its bucket
        if (inside(moving))
            moving.x += small.maxX - small.minX;
        dbfStoreCoord(moving, ahead[i], 0);
    }
    for (ref = dbfNextCoord(rec, ref); ref != 0; ref = dbfNextCoord(rec, ref))
        EXPECT_TRUE(inside(rec)) << ref << " at " << rec.x << "," << rec.y;
}

TEST_F(PointSearch, TheNearestPointInAWindowIsTheBruteForceAnswer) {
    MakeSample(3000);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> across(-50, 2550);
    for (int i = 0; i < 200; ++i) {
        const PNT_3D_record pos{across(random), across(random), 0};
        const RRect window{pos.y + 150, pos.y - 150, pos.x - 150, pos.x + 150};
        unsigned expected = 0;
        double best = 200;  // twice the block size
        for (const Sample& p : m_points) {
            const double d = std::hypot(pos.x - p.x, pos.y - p.y);
            if (p.y <= window.maxY && p.y >= window.minY && p.x >= window.minX && p.x <= window.maxX &&
                d < best) {
                best = d;
                expected = p.ref;
            }
        }
        EXPECT_EQ(dbfFindClosestInRect(window, pos, nullptr, 0, 0), expected) << pos.x << "," << pos.y;
    }
}

TEST_F(PointSearch, NothingFartherThanTwiceTheBlockSizeIsFound) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned near = Add("N", 500, 500);
    const RRect all{2500, 0, 0, 2500};
    EXPECT_EQ(dbfFindClosestInRect(all, {500 + 199, 500, 0}, nullptr, 0, 0), near);
    EXPECT_EQ(dbfFindClosestInRect(all, {500 + 201, 500, 0}, nullptr, 0, 0), 0u);
}

TEST_F(PointSearch, InAWindowANearerPointMustNotBeFurtherOffInHeight) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned level = Add("L", 500, 510, 10);
    Add("H", 500, 501, 50);  // nearer, far above
    Add("T", 510, 500, 10);  // as near as L, met later in the block
    const RRect all{2500, 0, 0, 2500};
    EXPECT_EQ(dbfFindClosestInRect(all, {500, 500, 10}, nullptr, 0, 0), level);
}

// The search keeps its own sorted positions of a cached bucket; they must
// follow every change to the bucket's records while it stays cached.
using NearestWhileCached = PointDatabaseTest;

TEST_F(NearestWhileCached, TheNearestFollowsMovesRemovalsAndAdditions) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned near = Add("Near", 500, 502);
    const unsigned farther = Add("Far", 500, 520);
    const RRect all{2500, 0, 0, 2500};
    const PNT_3D_record at{500, 500, 0};
    ASSERT_EQ(dbfFindClosestInRect(all, at, nullptr, 0, 0), near);

    SURVCOORD moved = Grab(near);
    moved.x = 530;
    dbfStoreCoord(moved, near, 0);
    EXPECT_EQ(dbfFindClosestInRect(all, at, nullptr, 0, 0), farther);

    const unsigned nearer = Add("Nearer", 501, 500);
    EXPECT_EQ(dbfFindClosestInRect(all, at, nullptr, 0, 0), nearer);

    dbfRemCoord(nearer);
    const unsigned found = dbfFindClosestInRect(all, at, nullptr, 0, 0);
    ASSERT_NE(found, 0u);
    EXPECT_STREQ(Grab(found).name, "Far");
}

// Storing a point's lines keeps the bucket's positions; a height change in
// the same store must not.
TEST_F(NearestWhileCached, TheNearestFollowsAHeightChangeStoredAfterLines) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned level = Add("L", 500, 510, 10);
    const unsigned high = Add("H", 500, 501, 50);  // nearer, far above
    const RRect all{2500, 0, 0, 2500};
    const PNT_3D_record at{500, 500, 10};
    ASSERT_EQ(dbfFindClosestInRect(all, at, nullptr, 0, 0), level);
    ASSERT_EQ(dbfAddLine(level, high, 0, 0), 1);
    EXPECT_EQ(dbfFindClosestInRect(all, at, nullptr, 0, 0), level);
    SURVCOORD lowered = Grab(high);
    lowered.z = 10;
    dbfStoreCoord(lowered, high, 0);
    EXPECT_EQ(dbfFindClosestInRect(all, at, nullptr, 0, 0), high);
}

// So must a surface change: a small window's walk leaves out a point moved
// to a surface not in use.
TEST_F(NearestWhileCached, ASmallWindowWalkFollowsASurfaceChangeStoredAfterLines) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned a = Add("A", 500, 500, 10);
    const unsigned b = Add("B", 505, 500, 10);
    dbfSetSurfaceStatus(3, 0, 0);
    const auto walked = [] {
        RRect small{510, 495, 495, 510};
        std::vector<unsigned> refs;
        SURVCOORD rec;
        for (unsigned ref = dbfStartCoord(rec, &small); ref != 0; ref = dbfNextCoord(rec, ref))
            refs.push_back(ref);
        return refs;
    };
    ASSERT_EQ(walked(), (std::vector<unsigned>{a, b}));
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    EXPECT_EQ(walked(), (std::vector<unsigned>{a, b}));
    SURVCOORD moved = Grab(b);
    moved.surface = 3;
    dbfStoreCoord(moved, b, 0);
    EXPECT_EQ(walked(), std::vector<unsigned>{a});
}

TEST_F(PointSearch, NamesAreFoundInTheCacheAndInTheFile) {
    MakeSample(3000);
    SURVCOORD rec;
    unsigned ref = 0;
    for (const int i : {0, 1234, 2999}) {
        char name[17];
        std::snprintf(name, sizeof name, " P%d ", i);
        ASSERT_EQ(dbfFindName(name, ref, rec), 1) << i;
        EXPECT_EQ(ref, m_points[static_cast<std::size_t>(i)].ref);
        EXPECT_EQ(rec.y, m_points[static_cast<std::size_t>(i)].y);
        ASSERT_EQ(dbfSearchName(name + 1, ref, rec, 1), 1);
        EXPECT_EQ(ref, m_points[static_cast<std::size_t>(i)].ref);
    }
    EXPECT_EQ(dbfFindName(const_cast<char*>("P30000"), ref, rec), 0);  // "P3000" starts no record
    EXPECT_EQ(ref, 0u);
    EXPECT_EQ(dbfSearchName("p1", ref, rec, 1), 0);  // names are compared exactly
}

TEST_F(PointSearch, SearchingOnContinuesAfterTheLastFind) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned first = Add("Twin", 100, 100);
    const unsigned second = Add("Twin", 2000, 2000);
    SURVCOORD rec;
    unsigned ref = 0;
    ASSERT_EQ(dbfSearchName("Twin", ref, rec, 1), 1);
    EXPECT_EQ(ref, first);
    ASSERT_EQ(dbfSearchName("Twin", ref, rec, 0), 1);
    EXPECT_EQ(ref, second);
    EXPECT_EQ(dbfSearchName("Twin", ref, rec, 0), 0);
}

}  // namespace

namespace {

using NearestInTheView = PointDatabaseTest;

TEST_F(NearestInTheView, TheSnapIsNamedOnTheHelpLine) {
    RRect view;
    dbfGetViewRect(view);
    const double half = std::min(view.SizeX(), view.SizeY()) / 12;
    const double y = (view.maxY + view.minY) / 2;
    const double x = (view.maxX + view.minX) / 2;
    MakeAndOpen(y, x, 2041);  // blocks of 100
    const double off = std::min(half, 200.0) / 2;
    const unsigned snap = Add("Snap", y + off, x, 0, 4);
    Add("Beyond", y + 2 * half + 1, x);
    EXPECT_EQ(dbfFindClosest({x, y, 0}, nullptr, 0, 1), snap);
    EXPECT_EQ(HelpLine(), "Last snap: Snap Srf: 4");
    EXPECT_EQ(dbfFindClosest({x + 3 * half, y - 3 * half, 0}, nullptr, 0, 1), 0u);
    EXPECT_EQ(HelpLine(), "Last snap: Snap Srf: 4");  // a miss only beeps
}

TEST_F(NearestInTheView, AFilterInUseLeavesOutWhatItRefuses) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned one = Add("One", 500, 501, 0, 1);
    const unsigned two = Add("Two", 500, 510, 0, 2);
    NAMEFILT filter;
    dbfResetFilter(filter);
    filter.surface = 2;
    const RRect all{2500, 0, 0, 2500};
    EXPECT_EQ(dbfFindClosestInRect(all, {500, 500, 0}, &filter, 1, 0), two);
    EXPECT_EQ(dbfFindClosestInRect(all, {500, 500, 0}, &filter, 0, 0), one);
}

}  // namespace
