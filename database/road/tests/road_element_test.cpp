#include <gtest/gtest.h>

#include <cstring>

#include "database/road/road_element.h"

namespace {

TEST(RoadElement, ANewRowHoldsZeroElevationsTheDatumMarkAndNoLabel) {
    const RoadEle row(3);
    ASSERT_EQ(row.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row.elevations[i], 0.0);
    EXPECT_DOUBLE_EQ(row.datum, -999.999);
    EXPECT_STREQ(row.label, "");
    EXPECT_EQ(row.chainage, 0.0);
    EXPECT_EQ(row.kind, 0);
    EXPECT_EQ(row.endFlag, 0);
}

TEST(RoadElement, ACopyHasItsOwnElevationsAndEveryValue) {
    RoadEle row(2);
    row.chainage = 120.5;
    row.kind = 7;
    std::strcpy(row.label, "A label of 27 characters ..");
    row.datum = 88.25;
    row.endFlag = 1;
    row.elevations[0] = 101.5;
    row.elevations[1] = -3.25;
    RoadEle copy(row, 2);
    copy.elevations[0] = 5;
    EXPECT_EQ(row.elevations[0], 101.5);
    EXPECT_EQ(copy.elevations[1], -3.25);
    EXPECT_EQ(copy.chainage, 120.5);
    EXPECT_EQ(copy.kind, 7);
    EXPECT_STREQ(copy.label, "A label of 27 characters ..");
    EXPECT_EQ(copy.datum, 88.25);
    EXPECT_EQ(copy.endFlag, 1);
}

// A table of more lines than the copied row: the row's elevations and zeros,
// never what lies past the row's array.
TEST(RoadElement, ACopyOfMoreLinesThanTheRowFillsTheRestWithZeros) {
    struct Case {
        int rowCount, copyCount;
    };
    for (const Case c : {Case{2, 5}, Case{5, 2}, Case{0, 3}, Case{3, 0}}) {
        RoadEle row(c.rowCount);
        for (int i = 0; i < row.Count(); ++i)
            row.elevations[i] = 10 + i;
        const RoadEle copy(row, c.copyCount);
        ASSERT_EQ(copy.Count(), c.copyCount);
        for (int i = 0; i < c.copyCount; ++i)
            EXPECT_EQ(copy.elevations[i], i < c.rowCount ? 10 + i : 0) << c.rowCount << " to " << c.copyCount;
    }
}

}  // namespace
