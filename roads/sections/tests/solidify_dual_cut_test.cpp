// A dual road whose left edge lies in cut, solidified stepped in fill only:
// the left edge pinned there holds for the left carriageway's layers only,
// so the right carriageway's layers still run from the centre line out.

#include <gtest/gtest.h>

#include <string>

#include "solidify_fixture.h"

namespace {

// Ground falling 1 in 5 to the right; the formation at 100.5 from -5 to 5,
// cut 1 in 1.5 up to the ground on the left, fill 1 in 2 down on the right.
const double kPinCutRun = 0.5 / (2.0 / 3.0 - 0.2);
const tRunPoints kPinGround = {{-30, 106}, {30, 94}};
const tRunPoints kPinBatter = {
    {-5 - kPinCutRun, 100.5 + 2.0 / 3.0 * kPinCutRun}, {-5, 100.5, -100}, {0, 100.5}, {5, 100.5, 100}, {10, 98}};

}  // namespace

class SolidifyDualCut : public tSolidifyTest {
protected:
    void SetUp() override {
        tSolidifyTest::SetUp();
        Settings(4);
    }
    void MakeRoad() {
        MakeSolidifyRoad(*tSolidifyDualTemplate(), "[Carriageways]\nDual=1\n", {{10, &kPinGround, &kPinBatter}});
    }
    // The part of a merged layer after the left carriageway's, which ends
    // where the offsets turn back.
    static tRunPoints RightPart(short layer) {
        const tRunPoints all = Layer(10, layer);
        for (std::size_t i = 1; i < all.size(); ++i)
            if (all[i].offset < all[i - 1].offset)
                return tRunPoints(all.begin() + static_cast<long>(i), all.end());
        return {};
    }
};

TEST_F(SolidifyDualCut, TheLeftCutEdgeDoesNotPinTheRightCarriageway) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    RunCommand();

    // The base's right part is its bare outline from the centre line: its
    // top corner beside the centre line, the underside 0.2 down to the edge
    // (offsets are kept in single precision in the section file).
    const tRunPoints base = RightPart(3);
    ASSERT_EQ(base.size(), 4u);
    EXPECT_NEAR(base[0].offset, -0.0005, 1e-6);
    EXPECT_NEAR(base[0].level, 100.5, 1e-5);
    EXPECT_NEAR(base[1].offset, 0.0, 1e-6);
    EXPECT_NEAR(base[1].level, 100.3, 1e-5);
    EXPECT_NEAR(base[2].offset, 5.0, 1e-6);
    EXPECT_NEAR(base[3].offset, 5.0005, 1e-6);

    // The subbase's right part, the last layer, starts at the centre line
    // too and runs out to the fill batter's toe.
    const tRunPoints subbase = RightPart(4);
    ASSERT_FALSE(subbase.empty());
    EXPECT_GT(subbase.front().offset, -0.01);
    EXPECT_NEAR(subbase.front().level, 100.5, 1e-3);
    EXPECT_NEAR(subbase.back().offset, 10.0, 1e-6);
    for (const tRunPoint& p : subbase)
        EXPECT_GT(p.offset, -0.01);
}
