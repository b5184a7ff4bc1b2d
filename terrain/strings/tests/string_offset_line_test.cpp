#include <cmath>
#include <string>

#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "string_edit_fixture.h"
#include "terrain/strings_commands.h"

namespace {

// The child made 3 left of the master (north of its first straight), its
// vertex 1 skewed by 0.5 from the square at the parent vertex (1110, 2100).
class SkewedLeftChild : public CurveFamilies {
protected:
    void SetUp() override {
        CurveFamilies::SetUp();
        SkewOffsetChildLeft();
    }
};

// Dropped 5 from the parent vertex, turned 1.4 from its square (north) away
// from the skew: ahead of the parent vertex on the square, so the vertex is
// not held back at the parent vertex and the recalculation lays it there.
TEST_F(SkewedLeftChild, AVertexMovedAheadOfItsParentVertexLandsWhereItWasDropped) {
    const auto start = Read("OPEN");
    const auto& child = start.at("OPEN_OFF");
    const EastNorth parent{1110, 2100}, old{child[1].y, child[1].x};
    ASSERT_NEAR(std::hypot(old.east - parent.east, old.north - parent.north), 3, 1e-6);
    const double skewSide = old.east > parent.east ? -1 : 1;
    const EastNorth drop{parent.east + skewSide * 5 * std::sin(1.4), parent.north + 5 * std::cos(1.4)};
    Typed(At(old));
    Start(stringsVertexMove);
    ASSERT_TRUE(HookRunning());
    UserSnap(0);
    MoveTo(drop.east, drop.north);
    Click(drop.east, drop.north);
    EXPECT_FALSE(HookRunning());
    Recalculate("OPEN");
    const auto family = Read("OPEN");
    EXPECT_NEAR(family.at("OPEN_OFF")[1].y, drop.east, 1e-3);
    EXPECT_NEAR(family.at("OPEN_OFF")[1].x, drop.north, 1e-3);
    ExpectSettled("OPEN");
}

}  // namespace
