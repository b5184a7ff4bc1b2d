#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "database/crossings/plan_index.h"

namespace {

using crossings::tBox;

std::vector<int> MeetingAll(const std::vector<tBox>& boxes, const tBox& q) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].minX <= q.maxX && q.minX <= boxes[i].maxX && boxes[i].minY <= q.maxY &&
            q.minY <= boxes[i].maxY)
            ids.push_back(static_cast<int>(i));
    return ids;
}

// Small boxes, long thin ones across the whole extent, points and a far
// query: the index answers what a walk over every box answers, in order,
// with cells sized by the boxes, several box sides wide, or one cell, and
// with the boxes renumbered in plan order.
TEST(PlanIndex, FindsWhatAWalkOverEveryBoxFindsInItsOrder) {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> at(-1000, 1000), size(0, 30);
    for (const double leastCellInSides : {1.0, 10.0, 1e6})
        for (int round = 0; round < 20; ++round) {
            std::vector<tBox> boxes;
            const int count = round == 0 ? 1 : 50 * round;
            for (int i = 0; i < count; ++i) {
                const double x = at(random), y = at(random);
                if (i % 17 == 0)
                    boxes.push_back({-1000, y, 1000, y + 1});  // wide
                else if (i % 13 == 0)
                    boxes.push_back({x, y, x, y});  // a point
                else
                    boxes.push_back({x, y, x + size(random), y + size(random)});
            }
            crossings::tPlanIndex index, planIndex;
            index.Build(boxes, leastCellInSides);
            std::vector<int> planOrder;
            planIndex.Build(boxes, leastCellInSides, &planOrder);
            std::vector<int> everyBox(boxes.size());
            std::iota(everyBox.begin(), everyBox.end(), 0);
            std::vector<int> placed = planOrder;
            std::sort(placed.begin(), placed.end());
            EXPECT_EQ(placed, everyBox) << "plan order of round " << round;
            std::vector<int> found, unordered, given;
            for (int q = 0; q < 40; ++q) {
                const double x = at(random), y = at(random), w = q % 10 == 0 ? 1500 : size(random) * 3;
                const tBox query = q == 39 ? tBox{1e9, 1e9, 2e9, 2e9} : tBox{x, y, x + w, y + w};
                const std::vector<int> expected = MeetingAll(boxes, query);
                const auto where = ::testing::Message() << "cell " << leastCellInSides << " sides, round "
                                                        << round << " query " << q;
                index.Query(query, found);
                EXPECT_EQ(found, expected) << where;
                index.Meeting(query, unordered);
                std::sort(unordered.begin(), unordered.end());
                EXPECT_EQ(unordered, expected) << where;
                // Renumbered in plan order: the same boxes, ids ascending.
                planIndex.Query(query, found);
                EXPECT_TRUE(std::is_sorted(found.begin(), found.end())) << where;
                given.clear();
                for (int id : found)
                    given.push_back(planOrder[id]);
                std::sort(given.begin(), given.end());
                EXPECT_EQ(given, expected) << where;
            }
        }
    crossings::tPlanIndex empty;
    std::vector<int> planOrder{4};
    empty.Build(std::vector<tBox>{}, 1, &planOrder);
    EXPECT_TRUE(planOrder.empty());
    std::vector<int> found{3};
    empty.Query({0, 0, 1, 1}, found);
    EXPECT_TRUE(found.empty());
}

// Boxes whose sides fall on cell edges, points, boxes all alike and a lone
// box, near the origin and a long way off either side of it: cells reckoned
// by a multiply must still hold every box a query meets (the tile sides are
// ones where a multiply and a divide put an edge in different cells, so a
// query reckoned unlike its boxes misses some). Each box is asked
// for itself, its corners and the plan just past each of its sides.
TEST(PlanIndex, BoxesOnCellEdgesFarOffOrAllAlikeAreFoundAsAWalkFindsThem) {
    const auto tiles = [](double origin, double side, bool points) {
        std::vector<tBox> boxes;
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 12; ++column) {
                const double x = origin + column * side, y = origin + row * side;
                boxes.push_back(points ? tBox{x, y, x, y} : tBox{x, y, x + side, y + side});
            }
        return boxes;
    };
    const struct {
        const char* what;
        std::vector<tBox> boxes;
    } cases[] = {
        {"one box", {{3, 4, 5, 6}}},
        {"one point", {{-2, 7, -2, 7}}},
        {"boxes all alike", std::vector<tBox>(40, tBox{1e7, -1e7, 1e7 + 0.3, -1e7 + 0.3})},
        {"points all alike", std::vector<tBox>(40, tBox{-1e7, 1e7, -1e7, 1e7})},
        {"tiles of 3.53", tiles(0, 3.53, false)},
        {"tiles of 3.2 far off", tiles(1e7, 3.2, false)},
        {"tiles of 3.2 far below", tiles(-1e7, 3.2, false)},
        {"tiles of 1.1 far below", tiles(-1e7, 1.1, false)},
        {"points 0.1 apart far off", tiles(1e7, 0.1, true)},
        {"points 0.3 apart far below", tiles(-1e7, 0.3, true)},
        {"points 0.87 apart", tiles(0, 0.87, true)},
    };
    const auto queries = [](const tBox& b) {
        const auto past = [](double v, double to) { return std::nextafter(v, to); };
        return std::vector<tBox>{b,
                                 {b.minX, b.minY, b.minX, b.minY},
                                 {b.maxX, b.maxY, b.maxX, b.maxY},
                                 {past(b.maxX, 1e300), b.minY, past(b.maxX, 1e300), b.maxY},
                                 {b.minX, past(b.maxY, 1e300), b.maxX, past(b.maxY, 1e300)},
                                 {past(b.minX, -1e300), b.minY, past(b.minX, -1e300), b.maxY},
                                 {b.minX, past(b.minY, -1e300), b.maxX, past(b.minY, -1e300)},
                                 {-1e300, -1e300, 1e300, 1e300}};
    };
    std::vector<int> found, planOrder;
    for (const auto& c : cases)
        for (const double leastCellInSides : {1.0, 2.5}) {
            crossings::tPlanIndex index, planIndex;
            index.Build(c.boxes, leastCellInSides);
            planIndex.Build(c.boxes, leastCellInSides, &planOrder);
            for (const tBox& b : c.boxes)
                for (const tBox& query : queries(b)) {
                    const std::vector<int> expected = MeetingAll(c.boxes, query);
                    const auto where = ::testing::Message()
                                       << c.what << ", cell " << leastCellInSides << " sides, query "
                                       << query.minX << " " << query.minY << " " << query.maxX << " "
                                       << query.maxY;
                    index.Query(query, found);
                    EXPECT_EQ(found, expected) << where;
                    planIndex.Query(query, found);
                    for (int& id : found)
                        id = planOrder[static_cast<std::size_t>(id)];
                    std::sort(found.begin(), found.end());
                    EXPECT_EQ(found, expected) << where;
                }
        }
}

}  // namespace
