#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "database/points/point_blocks.h"
#include "database/points/point_lines.h"
#include "database/points/surfaces.h"
#include "point_database_fixture.h"

namespace {

// What a walk gives of a record.
using tWalked = std::tuple<unsigned, double, double, double, unsigned, std::vector<unsigned>>;

// A walk block by block against the window walk, over a site of 25 x 25
// blocks of 100 with a cache of three buckets, so that blocks of chained
// buckets are read through evictions.
class PointBlockWalk : public PointDatabaseTest {
protected:
    unsigned Slots() const override { return 3; }

    void SetUp() override {
        PointDatabaseTest::SetUp();
        MakeAndOpen(1250, 1250, 2041);
        dbfSetSurfaceStatus(1, 3, 0);
        dbfSetSurfaceStatus(2, 3, 0);
    }

    static std::vector<tWalked> ByWindowWalk(RRect window) {
        std::vector<tWalked> walked;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref)) {
            std::vector<unsigned> lines(std::begin(rec.lines), std::end(rec.lines));
            lines.insert(lines.end(), std::begin(rec.shadows), std::end(rec.shadows));
            walked.emplace_back(ref, rec.y, rec.x, rec.z, rec.surface, lines);
        }
        return walked;
    }
    static std::vector<tWalked> ByBlocks(const RRect& window) {
        std::vector<tWalked> walked;
        const tPointBlocks blocks = dbfBlocksOf(window);
        const tPointWalkBounds bounds(window);
        for (int row = blocks.minRow; row <= blocks.maxRow; ++row)
            for (int column = blocks.minColumn; column <= blocks.maxColumn; ++column)
                dbfVisitBlock(row, column, [&](unsigned ref, const tPointImage& image) {
                    double y = 0, x = 0;
                    image.Position(y, x);
                    if (!bounds.Contain(y, x))
                        return;
                    // The slots as a run, against each alone.
                    std::uint32_t own[kOwnLines], shadows[kShadowLines];
                    image.Lines(0, own);
                    image.Lines(kOwnLines, shadows);
                    std::vector<unsigned> lines(std::begin(own), std::end(own));
                    lines.insert(lines.end(), std::begin(shadows), std::end(shadows));
                    for (int k = 0; k < kOwnLines + kShadowLines; ++k)
                        EXPECT_EQ(lines[static_cast<std::size_t>(k)], image.Line(k)) << ref << " slot " << k;
                    walked.emplace_back(ref, y, x, image.Height(), image.Surface(), lines);
                });
        return walked;
    }
};

TEST_F(PointBlockWalk, TakesTheRecordsOfTheWindowWalkInItsOrderWithTheirFields) {
    std::mt19937 random(41);
    std::uniform_real_distribution<double> across(0, 2500), crowd(1210, 1290), height(-50, 50);
    std::uniform_int_distribution<int> edge(0, 25);
    std::vector<unsigned> refs;
    for (int i = 0; i < 2400; ++i) {
        const std::string name = "B" + std::to_string(i);
        // Scattered, a crowded block (a chain of buckets) and block edges.
        const double y = i < 1200 ? across(random) : i < 2200 ? crowd(random) : 100.0 * edge(random);
        const double x = i < 1200 ? across(random) : i < 2200 ? crowd(random) : across(random);
        refs.push_back(Add(name.c_str(), y, x, height(random), i % 7 == 0 ? 2 : 1));
    }
    for (std::size_t i = 1; i < refs.size(); i += 2)
        dbfAddLine(refs[i - 1], refs[i], 0, 0);
    const auto check = [&](const RRect& w) {
        EXPECT_EQ(ByBlocks(w), ByWindowWalk(w))
            << w.minY << ".." << w.maxY << " x " << w.minX << ".." << w.maxX;
    };
    std::uniform_real_distribution<double> side(0, 400);
    for (int i = 0; i < 60; ++i) {
        const double y = across(random), x = across(random);
        check({y + side(random), y, x, x + side(random)});
        // Small windows, which the window walk reads through sorted positions.
        check({y + 3, y, x, x + 3});
        const double ey = 100.0 * edge(random), ex = 100.0 * edge(random);
        check({ey, ey - 50, ex, ex + 50});
    }
    check({2500, 0, 0, 2500});
    check({-10, -60, 2490, 2530});  // partly off the site
    dbfSetSurfaceStatus(2, 0, 0);
    check({2500, 0, 0, 2500});
}

// A block of a chain of buckets read a bucket at a time: each bucket is
// asked for in the chain's order, and the records of those chosen are the
// whole block's records of them, in their order.
TEST_F(PointBlockWalk, ReadsOnlyTheBucketsOfTheChainItIsToldTo) {
    std::mt19937 random(43);
    std::uniform_real_distribution<double> crowd(1210, 1290);
    std::map<unsigned, double> heightOf;
    for (int i = 0; i < 1700; ++i)
        heightOf[Add(("C" + std::to_string(i)).c_str(), crowd(random), crowd(random), i,
                     i % 5 == 0 ? 2 : 1)] = i;
    dbfSetSurfaceStatus(2, 0, 0);  // hidden points are left out as a whole walk leaves them
    const tPointBlocks block = dbfBlocksOf({1250, 1250, 1250, 1250});
    const int row = block.minRow, column = block.minColumn;
    std::vector<unsigned> all;
    dbfVisitBlock(row, column, [&](unsigned ref, const tPointImage&) { all.push_back(ref); });
    std::vector<std::uint32_t> chain;
    dbfVisitBlockBuckets(
        row, column,
        [&](std::uint32_t bucket) {
            chain.push_back(bucket);
            return false;
        },
        [&](unsigned, const tPointImage&) { ADD_FAILURE() << "a record of a bucket not chosen"; });
    ASSERT_GE(chain.size(), 4u);
    std::vector<std::uint32_t> bucketsMet;
    for (unsigned ref : all)
        if (bucketsMet.empty() || bucketsMet.back() != dbfBucketOfPoint(ref))
            bucketsMet.push_back(dbfBucketOfPoint(ref));
    EXPECT_EQ(bucketsMet, chain);
    const std::vector<std::vector<std::uint32_t>> choices = {
        {chain.front()}, {chain.back()}, {chain[1], chain[3]}, chain, {}};
    for (const std::vector<std::uint32_t>& chosen : choices) {
        auto isChosen = [&](std::uint32_t b) {
            return std::find(chosen.begin(), chosen.end(), b) != chosen.end();
        };
        std::vector<unsigned> expected, read;
        for (unsigned ref : all)
            if (isChosen(dbfBucketOfPoint(ref)))
                expected.push_back(ref);
        std::vector<std::uint32_t> asked;
        dbfVisitBlockBuckets(
            row, column,
            [&](std::uint32_t bucket) {
                asked.push_back(bucket);
                return isChosen(bucket);
            },
            [&](unsigned ref, const tPointImage& image) {
                read.push_back(ref);
                EXPECT_EQ(image.Height(), heightOf[ref]);
            });
        EXPECT_EQ(asked, chain);
        EXPECT_EQ(read, expected) << chosen.size() << " buckets chosen";
    }
}

}  // namespace
