// A point the database refuses to store, here a position its projection
// cannot hold: the details dialog of a stored point stays open with the
// point as it was and nothing listed; an inserted point is reported lost
// and the next name stays; a moved point stays where it was.

#include <set>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "platform/proj/projection.h"
#include "terrain/point_edit.h"
#include "terrain_command_fixture.h"

namespace {

constexpr const char* kRefusal =
    "Large coordinate impossible for current projection.\nCheck your data or use Local projection.";

// The site's database made again in a projection whose scale leaves the
// far end of the horizontal field off the map.
class PointEditRefusedStore : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        ReopenInNarrowProjection();
        View(kViewLeft, kViewBottom, kViewLeft + kViewWidth, kViewBottom + kViewHeight);
        Point("A1", 1100, 2100, 12.5);
        m_cad->gsSetSnapMode(0);
    }
    void TearDown() override {
        RestoreProjection();
        TerrainCommandTest::TearDown();
    }
    static std::vector<std::string> Told() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }
};

}  // namespace

TEST_F(PointEditRefusedStore, TheEditDialogStaysOpenWithThePointAsItWas) {
    Start(terrainEditPoint);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1002 9999999");
    uiQueueAnswer(IDOK);          // the database's refusal
    uiQueueAnswer(IDCANCEL, "");  // the dialog still open: Close
    Click(1103, 2098);
    EXPECT_EQ(Told(), std::vector<std::string>{kRefusal});
    SURVCOORD rec{};
    ASSERT_TRUE(Named("A1", rec));
    EXPECT_NEAR(rec.y, 1100, 1e-6);
    EXPECT_TRUE(ReportLines().empty());
    // A position the projection holds is then stored and listed.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1002 9999999");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, "type 1002 1200");
    Click(1103, 2098);
    ASSERT_TRUE(Named("A1", rec));
    EXPECT_NEAR(rec.y, 1200, 1e-6);
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{
                                 "  Previous: A1                    1100.000       2100.000     12.500  1",
                                 "   Altered: A1                    1200.000       2100.000     12.500  1",
                                 "",
                             }));
    EXPECT_EQ(Names().size(), 1u);
}

TEST_F(PointEditRefusedStore, ARefusedNewPointIsReportedAndTheNextNameStays) {
    Start(terrainInsertPoint);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1002 9999999");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    Click(1300, 2050);
    EXPECT_EQ(Told(), (std::vector<std::string>{kRefusal, "Error adding point to database"}));
    EXPECT_EQ(Names(), std::vector<std::string>{"A1"});
    uiQueueAnswer(IDOK);
    Click(1300, 2050);
    SURVCOORD rec{};
    EXPECT_TRUE(Named("C1", rec));
    EXPECT_EQ(Prompt(), "Indicate position for new point");
}

TEST_F(PointEditRefusedStore, ARefusedMoveLeavesThePointWhereItWasDrawnPlain) {
    Start(terrainMovePoint);
    uiClearAnswers();
    const std::set<std::string> highlight = VisibleSegments(CallsWhile([&] { Click(1103, 2098); }));
    ASSERT_FALSE(highlight.empty());
    uiQueueAnswer(IDOK);  // the database's refusal
    const std::vector<std::string> calls = CallsWhile([&] { Typed(9999999, 2100); });
    EXPECT_EQ(Told(), std::vector<std::string>{kRefusal});
    for (const auto& [segment, mode] : LastDrawModes(calls, highlight))
        EXPECT_EQ(mode, 13) << segment;
    SURVCOORD rec{};
    ASSERT_TRUE(Named("A1", rec));
    EXPECT_NEAR(rec.y, 1100, 1e-6);
    EXPECT_EQ(Prompt(), "Snap on point to move");
    // A right click now draws it plain where it is, not where it was sent.
    const std::vector<std::string> right = CallsWhile([&] { RightClick(1300, 2050); });
    for (const auto& [segment, mode] : LastDrawModes(right, highlight))
        EXPECT_EQ(mode, 13) << segment;
}
