#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
