// A comma in a stored name would split the name in the comma-separated
// files and lists a walk of the points makes: the walk gives it as '_'.
#include <gtest/gtest.h>

#include "points_fixture.h"

namespace {

class PointNameCommasTest : public PointsTest {};

TEST_F(PointNameCommasTest, TheWalkGivesEveryCommaOfANameAsAnUnderscore) {
    const struct {
        const char* stored;
        const char* read;
    } cases[] = {
        {"PLAIN", "PLAIN"},
        {",FIRST", "_FIRST"},
        {"LAST,", "LAST_"},
        {"A,B,C", "A_B_C"},
        {"SIXTEEN,CHARS,,", "SIXTEEN_CHARS__"},
    };
    double y = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const unsigned ref = Add(c.stored, y, 20);
        RRect window{y + 0.5, y - 0.5, 19.5, 20.5};
        SURVCOORD walked{};
        ASSERT_EQ(dbfStartCoord(walked, &window), ref);
        EXPECT_STREQ(walked.name, c.read);
        y += 10;
    }
}

}  // namespace
