// A coordinate walk moved part way: the walk it went to goes on from the
// same row and, at the table's end, leaves the cache; the walk it left
// returns no rows. Either is destroyed first (the sanitizer build catches a
// statement or file released twice).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "gindex_fixture.h"

namespace {

using tWalkedRow = std::tuple<int, int, double, double, int>;

const std::vector<tMapObject> kWalkedObjects = {
    {7, {{18.5, -33.5}, {18.4, -33.6}, {18.6, -33.6}, {18.5, -33.4}}},
    {9, {{19.0, -34.0}, {19.0, -34.0}}},
};
constexpr CadRect kWalkedArea{17, -35, 20, -32};

class CoordIteratorMove : public GindexTest {
protected:
    void SetUp() override {
        GindexTest::SetUp();
        CTheme& theme = OpenZones(kWalkedObjects);
        Index().SetExtents(&kWalkedArea);
        theme.ReGraphicIndex();
        ASSERT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    }
    static bool Next(CCoordIterator& walk, std::vector<tWalkedRow>& rows) {
        int id, sequence, mask;
        double lon, lat;
        if (walk.GetNextRow(id, sequence, lon, lat, mask) != 0)
            return false;
        rows.emplace_back(id, sequence, lon, lat, mask);
        return true;
    }
    static std::vector<tWalkedRow> Rest(CCoordIterator& walk) {
        std::vector<tWalkedRow> rows;
        while (Next(walk, rows)) {
        }
        return rows;
    }
    std::vector<tWalkedRow> WholeWalk() {
        CCoordIterator walk(kCoords, &kWalkedArea);
        return Rest(walk);
    }
};

TEST_F(CoordIteratorMove, AWalkMovedPartWayGoesOnWhereItWasAndTheOneLeftEnds) {
    // From the table (its read statement open), then from the cache file it left.
    const std::vector<tWalkedRow> whole = WholeWalk();
    ASSERT_EQ(whole.size(), 6u);
    std::filesystem::remove(CacheFile());
    for (const bool fromCache : {false, true}) {
        for (const bool leftFirst : {true, false}) {
            auto walk = std::make_unique<CCoordIterator>(kCoords, &kWalkedArea);
            ASSERT_EQ(walk->IsWriting(), fromCache ? 0 : 1);
            std::vector<tWalkedRow> rows;
            ASSERT_TRUE(Next(*walk, rows));
            ASSERT_TRUE(Next(*walk, rows));
            auto moved = std::make_unique<CCoordIterator>(std::move(*walk));
            EXPECT_EQ(moved->GetRowsWanted(), 2);
            EXPECT_EQ(moved->IsWriting(), fromCache ? 0 : 1);
            EXPECT_TRUE(Rest(*walk).empty());
            if (leftFirst)
                walk.reset();
            const std::vector<tWalkedRow> rest = Rest(*moved);
            rows.insert(rows.end(), rest.begin(), rest.end());
            EXPECT_EQ(rows, whole) << fromCache << leftFirst;
            walk.reset();
            moved.reset();
            // The walk that reached the end left the cache (or read it).
            EXPECT_TRUE(std::filesystem::exists(CacheFile())) << fromCache << leftFirst;
            if (!fromCache && leftFirst)
                std::filesystem::remove(CacheFile());
        }
    }
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(CoordIteratorMove, AWalkMovedOntoALiveWalkReplacesItAndLeavesNoCacheOfIt) {
    for (const bool targetFirst : {true, false}) {
        std::filesystem::remove(CacheFile());
        auto target = std::make_unique<CCoordIterator>(kCoords, &kWalkedArea);
        std::vector<tWalkedRow> ignored;
        ASSERT_TRUE(Next(*target, ignored));
        auto source = std::make_unique<CCoordIterator>(kCoords, &kWalkedArea);
        std::vector<tWalkedRow> rows;
        ASSERT_TRUE(Next(*source, rows));
        *target = std::move(*source);
        if (targetFirst) {
            target.reset();
            EXPECT_TRUE(Rest(*source).empty());
            source.reset();
            // Neither walk reached the end: no cache.
            EXPECT_FALSE(std::filesystem::exists(CacheFile()));
        } else {
            source.reset();
            const std::vector<tWalkedRow> rest = Rest(*target);
            rows.insert(rows.end(), rest.begin(), rest.end());
            EXPECT_EQ(rows.size(), 6u);
            target.reset();
        }
    }
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

}  // namespace
