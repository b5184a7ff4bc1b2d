// The count of changes that tells a pass keeping what it read when it is
// stale: it moves on every kind of change of the points, their surfaces and
// the open database, and stays while they are only read; its log says which
// buckets and blocks each record's change touched, or that it cannot.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "database/points/point_blocks.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "points_fixture.h"

namespace {

class PointChangesTest : public PointsTest {
protected:
    void SetUp() override {
        PointsTest::SetUp();
        m_a = Add("A", 1, 2, 3);
        m_b = Add("B", 4, 5, 6);
        ASSERT_EQ(dbfAddLine(m_a, m_b, 0, 0), 1);
    }
    unsigned m_a = 0, m_b = 0;
};

TEST_F(PointChangesTest, ReadsLeaveTheCountAsItIs) {
    const std::uint64_t before = dbfPointChanges();
    SURVCOORD rec{};
    EXPECT_TRUE(dbfGrabCoord(rec, m_a));
    RRect window{10, 0, 0, 10};
    int walked = 0;
    for (unsigned ref = dbfStartCoord(rec, &window); ref; ref = dbfNextCoord(rec, ref))
        ++walked;
    EXPECT_EQ(walked, 2);
    int visited = 0;
    const tPointBlocks blocks = dbfBlocksOf(window);
    dbfVisitBlock(blocks.minRow, blocks.minColumn, [&](unsigned, const tPointImage&) { ++visited; });
    EXPECT_GT(visited, 0);
    EXPECT_EQ(dbfGetSurfaceStatus(1, 0x03), 0x03);
    EXPECT_EQ(dbfPointChanges(), before);
}

struct tChange {
    const char* what;
    std::function<void()> change;
};

// Changes of the surfaces, the open database and the walks' raw mode.
std::vector<tChange> ChangesThatCannotSayWhere() {
    return {
        {"a surface switched off", [] { dbfSetSurfaceStatus(2, 0, 0); }},
        {"every surface switched on", [] { dbfSelectAllSurfaces(); }},
        {"a scan of the site's limits, which walks every point raw",
         [] {
             RRect limits;
             dbfBuckLimit(&limits, 1);
         }},
        {"the database closed and opened again",
         [] {
             uiQueueAnswer(IDNO);
             dbfTerrainInit(0);
             dbfTerrainInit(1);
         }},
    };
}

TEST_F(PointChangesTest, EachKindOfChangeMovesTheCount) {
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a record stored as it was",
         [&] {
             SURVCOORD rec = Grab(m_a);
             dbfStoreCoord(rec, m_a, 1);
         }},
        {"a point added", [&] { Add("C", 7, 8, 9); }},
        {"a line added", [&] { dbfAddLine(m_b, Add("D", 9, 9, 9), 0, 0); }},
        {"a line deleted", [&] { dbfDelLine(m_a, m_b, 0, 1); }},
        {"a point removed", [&] { dbfRemCoord(m_b); }},
    };
    for (const auto& c : changes) {
        const std::uint64_t before = dbfPointChanges();
        c.change();
        EXPECT_GT(dbfPointChanges(), before) << c.what;
    }
    for (const tChange& c : ChangesThatCannotSayWhere()) {
        const std::uint64_t before = dbfPointChanges();
        c.change();
        EXPECT_GT(dbfPointChanges(), before) << c.what;
    }
}

// What the log gives since count: (bucket, row, column) of each change,
// or nothing when it cannot say.
std::optional<std::set<std::tuple<std::uint32_t, int, int>>> LoggedSince(std::uint64_t count) {
    std::set<std::tuple<std::uint32_t, int, int>> logged;
    if (!dbfPointChangesSince(count, [&](std::uint32_t bucket, int row, int column) {
            logged.insert({bucket, row, column});
        }))
        return std::nullopt;
    return logged;
}

// The bucket and block of the point at ref, where a walk finds it.
std::tuple<std::uint32_t, int, int> PlaceOf(unsigned ref) {
    SURVCOORD rec{};
    EXPECT_TRUE(dbfGrabCoord(rec, ref));
    const RRect at{rec.y, rec.y, rec.x, rec.x};
    const tPointBlocks blocks = dbfBlocksOf(at);
    return {dbfBucketOfPoint(ref), blocks.minRow, blocks.minColumn};
}

class PointChangesLogTest : public PointChangesTest {
protected:
    void SetUp() override {
        PointChangesTest::SetUp();
        // Far from A and B, in a block of its own.
        m_far = Add("F", 900, 700, 1);
        ASSERT_NE(std::get<0>(PlaceOf(m_far)), std::get<0>(PlaceOf(m_a)));
    }
    unsigned m_far = 0;
};

TEST_F(PointChangesLogTest, EachWriteOfARecordLogsItsBucketAndBlock) {
    const struct {
        const char* what;
        std::function<std::vector<unsigned>()> change;  // the points whose records changed
    } changes[] = {
        {"a record stored",
         [&] {
             SURVCOORD rec = Grab(m_far);
             rec.z = 4;
             dbfStoreCoord(rec, m_far, 1);
             return std::vector{m_far};
         }},
        {"a record's flags stored",
         [&] {
             SURVCOORD rec = Grab(m_far);
             rec.work[0] = 1;
             dbfStoreCoordFlags(rec, m_far);
             return std::vector{m_far};
         }},
        {"a point added", [&] { return std::vector{Add("G", 905, 705, 1)}; }},
        {"a line added at both its ends",
         [&] {
             EXPECT_EQ(dbfAddLine(m_far, m_a, 0, 0), 1);
             return std::vector{m_far, m_a};
         }},
        {"a line deleted at both its ends",
         [&] {
             EXPECT_EQ(dbfDelLine(m_a, m_b, 0, 1), 1);
             return std::vector{m_a, m_b};
         }},
        {"a point removed with its partner's line",
         [&] {
             const unsigned c = Add("C", 906, 706, 1);
             EXPECT_EQ(dbfAddLine(c, m_far, 0, 0), 1);
             const std::uint64_t before = dbfPointChanges();
             const auto place = PlaceOf(c);
             dbfRemCoord(c);
             const auto logged = LoggedSince(before);
             EXPECT_TRUE(logged && logged->contains(place) && logged->contains(PlaceOf(m_far)));
             return std::vector<unsigned>{};
         }},
    };
    for (const auto& c : changes) {
        const std::uint64_t before = dbfPointChanges();
        const std::vector<unsigned> changed = c.change();
        const auto logged = LoggedSince(before);
        ASSERT_TRUE(logged) << c.what;
        for (unsigned ref : changed)
            EXPECT_TRUE(logged->contains(PlaceOf(ref))) << c.what;
        EXPECT_FALSE(logged->empty()) << c.what;
    }
}

// A block's only point removed takes its bucket out of the chain: its
// block is logged though no other record changed.
TEST_F(PointChangesLogTest, TheLastPointOfABucketRemovedLogsItsBlock) {
    const auto place = PlaceOf(m_far);
    const std::uint64_t before = dbfPointChanges();
    dbfRemCoord(m_far);
    const auto logged = LoggedSince(before);
    ASSERT_TRUE(logged);
    EXPECT_TRUE(logged->contains(place));
}

// A bucket given back and taken again for a point of another block: both
// blocks stay logged under its number, and a later change of the new point
// is logged under its block alone.
TEST_F(PointChangesLogTest, ABucketTakenAgainForAnotherBlockKeepsBothBlocksLogged) {
    const auto was = PlaceOf(m_far);
    const std::uint64_t before = dbfPointChanges();
    dbfRemCoord(m_far);
    const unsigned again = Add("G", 100, 900, 1);
    const auto now = PlaceOf(again);
    ASSERT_EQ(std::get<0>(now), std::get<0>(was));
    ASSERT_NE(now, was);
    const auto logged = LoggedSince(before);
    ASSERT_TRUE(logged);
    EXPECT_TRUE(logged->contains(was));
    EXPECT_TRUE(logged->contains(now));
    const std::uint64_t after = dbfPointChanges();
    SURVCOORD rec = Grab(again);
    dbfStoreCoord(rec, again, 1);
    const auto later = LoggedSince(after);
    ASSERT_TRUE(later);
    EXPECT_EQ(*later, (std::set{now}));
}

TEST_F(PointChangesLogTest, ChangesThatCannotSayWhereLeaveNothingToAskAfter) {
    for (const tChange& c : ChangesThatCannotSayWhere()) {
        const std::uint64_t before = dbfPointChanges();
        c.change();
        EXPECT_FALSE(LoggedSince(before)) << c.what;
        // What comes after is logged again.
        const std::uint64_t after = dbfPointChanges();
        const unsigned added = Add("H", 10, 10, 1);
        const auto logged = LoggedSince(after);
        ASSERT_TRUE(logged) << c.what;
        EXPECT_TRUE(logged->contains(PlaceOf(added))) << c.what;
        dbfRemCoord(added);
    }
}

// Many more changes than the log holds, over two buckets in turn: each
// bucket is logged once, and a count taken between them still answers
// only what came after it. A count not yet reached is not answered.
TEST_F(PointChangesLogTest, ManyChangesOverFewBucketsStayLoggedAndACountNotYetReachedIsNot) {
    EXPECT_FALSE(LoggedSince(dbfPointChanges() + 1));
    const std::uint64_t before = dbfPointChanges();
    SURVCOORD a = Grab(m_a), far = Grab(m_far);
    std::uint64_t between = 0;
    for (int i = 0; i < 5000; ++i) {
        dbfStoreCoord(a, m_a, 1);
        if (i == 4000)
            between = dbfPointChanges();
        dbfStoreCoord(far, m_far, 1);
    }
    const auto all = LoggedSince(before);
    ASSERT_TRUE(all);
    EXPECT_EQ(*all, (std::set{PlaceOf(m_a), PlaceOf(m_far)}));
    const std::uint64_t after = dbfPointChanges();
    dbfStoreCoord(a, m_a, 1);
    const auto logged = LoggedSince(after);
    ASSERT_TRUE(logged);
    EXPECT_EQ(*logged, (std::set{PlaceOf(m_a)}));
    const auto since = LoggedSince(between);
    ASSERT_TRUE(since);
    EXPECT_EQ(*since, (std::set{PlaceOf(m_a), PlaceOf(m_far)}));
}

}  // namespace

namespace {

// Changes of one bucket straight after each other: a count taken between
// them still answers the later one, and one taken after both answers
// nothing until the next.
TEST_F(PointChangesLogTest, ABucketChangedAgainStraightAfterIsLoggedWithItsLaterChange) {
    SURVCOORD a = Grab(m_a);
    dbfStoreCoord(a, m_a, 1);
    const std::uint64_t between = dbfPointChanges();
    dbfStoreCoord(a, m_a, 1);
    const std::uint64_t after = dbfPointChanges();
    EXPECT_GT(after, between);
    const auto since = LoggedSince(between);
    ASSERT_TRUE(since);
    EXPECT_EQ(*since, (std::set{PlaceOf(m_a)}));
    const auto none = LoggedSince(after);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

}  // namespace

namespace {

// The bucket a pass works out from a reference is the one the log names for
// its record, at the first and last place of a full bucket too.
TEST_F(PointChangesLogTest, ABucketsFirstAndLastPlacesAreLoggedUnderTheBucketOfTheirReferences) {
    std::vector<unsigned> refs;
    for (int i = 0; i < static_cast<int>(kPointsPerBucket) + 2; ++i)
        refs.push_back(Add(("N" + std::to_string(i)).c_str(), 900 + 0.01 * i, 700, 1));
    std::set<unsigned> places;
    for (unsigned ref : refs)
        if (ref % kPointsPerBucket <= 1)
            places.insert(ref);
    ASSERT_GE(places.size(), 2u);
    for (unsigned ref : places) {
        const std::uint64_t before = dbfPointChanges();
        SURVCOORD rec = Grab(ref);
        rec.z += 1;
        dbfStoreCoord(rec, ref, 1);
        const auto logged = LoggedSince(before);
        ASSERT_TRUE(logged);
        EXPECT_EQ(*logged, (std::set{PlaceOf(ref)})) << ref;
    }
}

}  // namespace
