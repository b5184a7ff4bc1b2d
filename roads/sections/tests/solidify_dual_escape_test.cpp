// Escape pressed while a dual road's chainage is being solidified: the
// chainage is finished, both carriageways joined in each layer, and the
// run ends before the next chainage; no layer is left with its left
// carriageway's part alone.

#include <gtest/gtest.h>

#include "escape_at_report_line.h"
#include "solidify_fixture.h"

namespace {

const tRunPoints kEscDualGround = {{-30, 98.5}, {30, 98.5}};
const tRunPoints kEscDualBatter = {{-9, 98.5}, {-5, 100.5, -100}, {0, 100.5}, {5, 100.5, 100}, {9, 98.5}};

}  // namespace

class SolidifyDualEscape : public tSolidifyTest {
protected:
    void SetUp() override {
        tSolidifyTest::SetUp();
        Settings(2);
    }
    void MakeRoad() {
        MakeSolidifyRoad(*tSolidifyDualTemplate(), "[Carriageways]\nDual=1\n",
                         {{0, &kEscDualGround, &kEscDualBatter}, {10, &kEscDualGround, &kEscDualBatter}});
    }
};

TEST_F(SolidifyDualEscape, EscapeDuringTheLeftCarriagewayFinishesTheChainage) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    // The title's three lines, the chainage, the left carriageway's two and
    // its first layer's line: Escape comes as that layer is listed.
    ASSERT_NO_FATAL_FAILURE(tRunEscapedAtReportLine(*m_cad, *m_report, 7, 1000, [] { RunCommand(); }));

    EXPECT_TRUE(Listed("  Right carriageway"));
    EXPECT_FALSE(Listed("  Chainage 10.000"));
    for (const short layer : {3, 4}) {
        SCOPED_TRACE(layer);
        const tRunPoints joined = Layer(0, layer);
        ASSERT_FALSE(joined.empty());
        EXPECT_LT(joined.front().offset, -4.9);
        EXPECT_GT(joined.back().offset, 4.9);
    }
    EXPECT_TRUE(Layer(10, 3).empty());
}
