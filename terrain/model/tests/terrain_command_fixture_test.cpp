// The command fixture gives a hook what the window gives it, at the world
// points the test names, and reads back what was drawn where.

#include <vector>

#include "database/points/site_primitives.h"
#include "terrain_command_fixture.h"

namespace {

// One call as the hook received it, kept so that the whole sequence can be compared after the last
// action.
struct HookCall {
    short code;
    double h, v;
};
// At file scope because the hook is a plain function with no state of its own; the test empties it
// before installing the hook.
std::vector<HookCall> gCalls;

void HookRecordingCalls(CCadWindow*, short code, double h, double v) {
    gCalls.push_back({code, h, v});
}

class TerrainCommandFixture : public TerrainCommandTest {};

}  // namespace

TEST_F(TerrainCommandFixture, TheHookHearsEachActionAtItsWorldPoint) {
    // A free cursor, as the point commands set it, so that no grid moves the click.
    m_cad->gsSetSnapMode(0);
    gCalls.clear();
    m_cad->FunctionHook(HookRecordingCalls);
    MoveTo(1010.5, 2290.25);
    Click(1390.75, 2003.5);
    RightClick(1200, 2150);
    Typed(1001.125, 2299.5);
    Suspend();
    Resume();
    End();
    // Nine codes from eight steps: installing the hook gives kCodeStart, and the one right click
    // gives two calls, down and up. A clicked and a typed point both arrive as kCodePoint.
    const std::vector<short> codes = {kCodeStart, kCodeMove,    kCodePoint,  kCodeRightDown, kCodeRightUp,
                                      kCodePoint, kCodeSuspend, kCodeResume, kCodeEnd};
    // Fatal on a mismatch, since the loops below index gCalls by position.
    ASSERT_EQ(gCalls.size(), codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i)
        EXPECT_EQ(gCalls[i].code, codes[i]) << i;
    // The first member is an index into gCalls. The typed point is call 5 because the right click
    // takes calls 3 and 4.
    const struct {
        std::size_t call;
        double h, v;
    } at[] = {{1, 1010.5, 2290.25}, {2, 1390.75, 2003.5}, {3, 1200, 2150}, {5, 1001.125, 2299.5}};
    for (const auto& want : at) {
        SCOPED_TRACE(want.call);
        EXPECT_NEAR(gCalls[want.call].h, want.h, 1e-6);
        EXPECT_NEAR(gCalls[want.call].v, want.v, 1e-6);
    }
    EXPECT_FALSE(HookRunning());
}

TEST_F(TerrainCommandFixture, WhatTheWindowDrawsIsReadBackAtTheWorldPointsPixels) {
    // Comparing whole sets also fails on a segment drawn anywhere else.
    const auto drawn = SegmentsLeftBy([] { dbfDisplayLine(1100, 2050, 1300, 2250, 1, 0); });
    EXPECT_EQ(drawn, std::set<std::string>{Segment(1100, 2050, 1300, 2250)});
    // An exclusive-or line drawn twice leaves nothing.
    const auto rubber = SegmentsLeftBy([] {
        dbfSetDrawMode(kDrawInvert);
        dbfDisplayLine(1100, 2050, 1300, 2250, 1, 0);
        dbfDisplayLine(1100, 2050, 1300, 2250, 1, 0);
        dbfSetDrawMode(kDrawNormal);
    });
    EXPECT_TRUE(rubber.empty());
}

TEST_F(TerrainCommandFixture, PointsAndLinesAreInTheOpenDatabase) {
    const unsigned a = Point("A1", 1100, 2100, 12.5);
    const unsigned b = Point("B1", 1150, 2120, 13);
    Point("C1", 1160, 2130, 14, 2);
    Line(a, b, true);
    SURVCOORD rec{};
    ASSERT_TRUE(Named("C1", rec));
    // The first coordinate given to Point comes back in rec.y and the second in rec.x.
    EXPECT_DOUBLE_EQ(rec.y, 1160);
    EXPECT_DOUBLE_EQ(rec.x, 2130);
    EXPECT_EQ(rec.surface & 0xFF, 2);
    // One call of Line must be found from both of its ends.
    EXPECT_EQ(LinedWith("A1"), std::set<std::string>{"B1"});
    EXPECT_EQ(LinedWith("B1"), std::set<std::string>{"A1"});
    EXPECT_EQ(Names(), (std::vector<std::string>{"A1", "B1", "C1"}));
}
