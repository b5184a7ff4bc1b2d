// Moving a picked point: only its position changes; a right click drops a
// pending move; with terrain snap the new position lands on a point.

#include <map>
#include <set>
#include <string>

#include "terrain/point_edit.h"
#include "terrain_command_fixture.h"

namespace {

class PointEditMove : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        Line(Point("A1", 1100, 2100, 12.5, 0x8000 | 2), Point("B1", 1150, 2120, 13, 2));
        Point("T", 1300, 2250, 40, 1);
        m_cad->gsSetSnapMode(0);
    }
    static SURVCOORD A1() {
        SURVCOORD rec{};
        EXPECT_TRUE(Named("A1", rec));
        return rec;
    }
};

}  // namespace

TEST_F(PointEditMove, OnlyThePositionChanges) {
    Start(terrainMovePoint);
    Click(1102, 2097);
    EXPECT_EQ(Prompt(), "Indicate new position for point");
    Click(1210, 2180);
    const SURVCOORD rec = A1();
    EXPECT_EQ(rec.y, 1210);
    EXPECT_EQ(rec.x, 2180);
    EXPECT_EQ(rec.z, 12.5);
    EXPECT_EQ(rec.surface, 0x8000 | 2);
    EXPECT_EQ(LinedWith("A1"), std::set<std::string>{"B1"});
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_EQ(Prompt(), "Snap on point to move");
}

TEST_F(PointEditMove, ARightClickDropsThePendingMove) {
    Start(terrainMovePoint);
    Click(1102, 2097);
    RightClick(1210, 2180);
    EXPECT_EQ(Prompt(), "Snap on point to move");
    // The next click picks again, far from any point: nothing moves.
    Click(1210, 2180);
    EXPECT_EQ(A1().y, 1100);
    EXPECT_EQ(A1().x, 2100);
}

TEST_F(PointEditMove, TerrainSnapPutsTheNewPositionOnAPointAndTheCadSnapsServeWithoutIt) {
    const struct {
        int snap;
        double h, v;   // the new position's click
        double y, x;   // where the point goes
        char cadSnap;  // while the new position is wanted
    } cases[] = {{0, 1250, 2200, 1250, 2200, 'I'}, {1, 1303, 2252, 1300, 2250, 'F'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.snap);
        terrainState().snapMode = c.snap;
        UserSnap(3);
        Start(terrainMovePoint);
        EXPECT_EQ(CadSnap(), 'F');
        Click(A1().y + 2, A1().x - 3);
        // Picking the new position: the point snap, or the user's CAD snap.
        EXPECT_EQ(CadSnap(), c.cadSnap);
        // And so after a suspension, the point still waiting to be placed.
        Suspend();
        Resume();
        EXPECT_EQ(CadSnap(), c.cadSnap);
        EXPECT_EQ(Prompt(), "Indicate new position for point");
        UserSnap(0);
        Click(c.h, c.v);
        const SURVCOORD rec = A1();
        EXPECT_EQ(rec.y, c.y);
        EXPECT_EQ(rec.x, c.x);
        End();
    }
}

TEST_F(PointEditMove, APointWaitingForItsPositionIsHighlightedOnlyWhileTheHookRuns) {
    Start(terrainMovePoint);
    // What the pick highlights: the point and its line, exclusive-or.
    const std::set<std::string> highlight = VisibleSegments(CallsWhile([&] { Click(1102, 2097); }));
    ASSERT_FALSE(highlight.empty());
    std::map<std::string, int> plain, marked;
    for (const std::string& segment : highlight) {
        plain[segment] = 13;
        marked[segment] = 7;
    }
    // A suspension draws it plain, the resume highlights it again.
    EXPECT_EQ(LastDrawModes(CallsWhile([&] { Suspend(); }), highlight), plain);
    EXPECT_EQ(LastDrawModes(CallsWhile([&] { Resume(); }), highlight), marked);
    // Escape ends the move: the point plain where it was.
    EXPECT_EQ(LastDrawModes(CallsWhile([&] { End(); }), highlight), plain);
    EXPECT_EQ(A1().y, 1100);
    EXPECT_EQ(A1().x, 2100);
    // Without a point waiting nothing is drawn.
    Start(terrainMovePoint);
    EXPECT_TRUE(VisibleSegments(CallsWhile([&] { End(); })).empty());
}
