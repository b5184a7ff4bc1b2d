/*
 * Checks the linear interpolation that gives a pipe crossing its levels on a long section. One
 * test passes both neighbours directly and weights by the point's chainage; the other passes only
 * the row before, so the row after has to be reached through the list, and weights by the
 * crossing's offset.
 */
#include <gtest/gtest.h>

#include "crossings_fixture.h"
#include "database/network/pipe_element.h"
#include "database/road/road_element.h"

namespace {

class LongSectionLevels : public CrossingsTest {};

TEST_F(LongSectionLevels, ACrossingPointTakesItsGroundLevelsBetweenItsNeighbours) {
    PipeEle previous, next, point;
    previous.chainage = 10, next.chainage = 30, point.chainage = 15;
    previous.groundLevel[0] = 100, next.groundLevel[0] = 104;
    previous.groundLevel[1] = 0, next.groundLevel[1] = 8;  // one side of a surface
    point.groundLevel[2] = 7;                              // neither neighbour has the third
    // The point lies (15 - 10) / (30 - 10) = 0.25 of the way, so 100 and 104 give 101, and 0 and 8
    // give 2: a zero on one side still counts as a level.
    CPipeCrossing::InterpolateLevels(&previous, &next, &point);
    EXPECT_DOUBLE_EQ(point.groundLevel[0], 101);
    EXPECT_DOUBLE_EQ(point.groundLevel[1], 2);
    EXPECT_DOUBLE_EQ(point.groundLevel[2], 7);
    // Without a previous neighbour the point keeps the levels it has.
    CPipeCrossing::InterpolateLevels(nullptr, &next, &point);
    EXPECT_DOUBLE_EQ(point.groundLevel[0], 101);
}

// Rows of two, three and four lines meet: only the lines all three hold
// are interpolated, never read past a row.
TEST_F(LongSectionLevels, ACrossingRowTakesTheLinesAllThreeRowsHold) {
    struct Case {
        int previousLines, nextLines, pointLines, longLines;
        std::vector<double> levels;
    };
    // At a quarter of the way the full row is 101, 0, 5, 202; the shortest row or a smaller
    // LongLines cuts this short.
    const Case cases[] = {
        {4, 4, 4, 20, {101, 0, 5, 202}}, {4, 2, 4, 20, {101, 0, -1, -1}}, {3, 4, 4, 20, {101, 0, 5, -1}},
        {4, 4, 3, 20, {101, 0, 5}},      {4, 4, 4, 2, {101, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        coreSetDefaultInt("Plot", "LongLines", c.longLines);
        UI_LIST rows;
        auto* previous = static_cast<RoadEle*>(rows.Add(new RoadEle(c.previousLines)));
        auto* next = static_cast<RoadEle*>(rows.Add(new RoadEle(c.nextLines)));
        previous->chainage = 100, next->chainage = 200;
        const double before[] = {100, 0, 0, 200}, after[] = {104, 0, 20, 208};
        for (int i = 0; i < c.previousLines; ++i)
            previous->elevations[i] = before[i];
        for (int i = 0; i < c.nextLines; ++i)
            next->elevations[i] = after[i];
        RoadEle point(c.pointLines);
        // -1 marks a line the call leaves alone.
        for (int i = 0; i < c.pointLines; ++i)
            point.elevations[i] = -1;
        point.elevations[1] = 0;
        CrossEle crossing;
        crossing.offset = 125;
        CPipeCrossing::InterpolateLongLines(previous, &point, &crossing);
        std::vector<double> levels(point.elevations.get(), point.elevations.get() + point.Count());
        EXPECT_EQ(levels, c.levels) << c.previousLines << c.nextLines << c.pointLines << " " << c.longLines;
    }
}

}  // namespace
