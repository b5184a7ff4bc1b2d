/*
 * Checks that a comma-separated element line becomes a horele and that copying one carries its
 * values. A table of lines goes through the constructor and the ten values are compared field by
 * field. A second test then copies and assigns an element that sits on a UI_LIST. Neither test
 * needs a file or a fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "database/crossings/alignment_element.h"

namespace {

// Fields stand in the order of the line's text, so a row reads against its line; y comes before x
// and centreY before centreX.
struct ElementCase {
    const char* line;
    char type;
    double chainage, radius, y, x, direction;
    int number;
    double centreY, centreX;
    const char* name;
};

TEST(AlignmentElement, ALineGivesItsTenValuesAndMissingOnesReadAsZero) {
    const ElementCase cases[] = {
        {"s,10", 's', 10, 0, 0, 0, 0, 0, 0, 0, ""},
        {"s,0.000,0.000,-12.500000,3000.125000,30.15300000,0", 's', 0, 0, -12.5, 3000.125, 30.153, 0, 0, 0,
         ""},
        {"t,90.000,0.000,10.000000,20.000000,100.00000000,2", 't', 90, 0, 10, 20, 100, 2, 0, 0, ""},
        {"c,98.000,-40.000,1.5,2.5,100.0,7,-30.25,60.75,P2", 'c', 98, -40, 1.5, 2.5, 100, 7, -30.25, 60.75,
         "P2"},
        {"c,1,2,3,4,5,12.9,6,7", 'c', 1, 2, 3, 4, 5, 12, 6, 7, ""},  // the number truncated
        {"", ' ', 0, 0, 0, 0, 0, 0, 0, 0, ""},
        {"s,1,0,0,0,0,1e30", 's', 1, 0, 0, 0, 0, 0, 0, 0, ""},  // a damaged number reads as 0
    };
    for (const ElementCase& c : cases) {
        // No tolerance: the parse must give the very double the compiler makes of the decimal, as
        // for 30.15300000 and 30.153.
        const horele e(c.line);
        EXPECT_EQ(e.type, c.type) << c.line;
        EXPECT_EQ(e.chainage, c.chainage) << c.line;
        EXPECT_EQ(e.radius, c.radius) << c.line;
        EXPECT_EQ(e.y, c.y) << c.line;
        EXPECT_EQ(e.x, c.x) << c.line;
        EXPECT_EQ(e.direction, c.direction) << c.line;
        EXPECT_EQ(e.number, c.number) << c.line;
        EXPECT_EQ(e.centreY, c.centreY) << c.line;
        EXPECT_EQ(e.centreX, c.centreX) << c.line;
        EXPECT_STREQ(e.name, c.name) << c.line;
    }
}

TEST(AlignmentElement, CopiesTakeEveryValueAndStayOffTheList) {
    const horele empty;
    EXPECT_EQ(empty.type, ' ');
    EXPECT_STREQ(empty.name, "");
    UI_LIST list;
    auto* listed = static_cast<horele*>(list.Add(new horele("c,98,-40,1,2,3,4,5,6,Bend")));
    // With a second element behind it, listed has a Next() of its own, so a copy that took the
    // links over would fail the nullptr check.
    list.Add(new horele);
    const horele copy(*listed);
    EXPECT_EQ(copy.Next(), nullptr);
    EXPECT_EQ(copy.type, 'c');
    EXPECT_EQ(copy.number, 4);
    EXPECT_EQ(copy.centreX, 6);
    EXPECT_STREQ(copy.name, "Bend");
    horele target;
    target = *listed;
    EXPECT_EQ(target.radius, -40);
    EXPECT_STREQ(target.name, "Bend");
    const CoordPnt point(12.5, -3, 4);
    EXPECT_EQ(point.chainage, 12.5);
    EXPECT_EQ(point.y, -3);
    EXPECT_EQ(point.x, 4);
}

}  // namespace
