/*
 * Drives the shared input handler of the string commands with a small command of its own, whose
 * rubber band runs from a fixed anchor to the cursor. The fixture's mouse and suspend calls reach
 * AnchorHook, which passes them with the command table and state to stringsHookInput; that in turn
 * calls the draw, move and apply functions. The tests then compare the band segments left on
 * screen, the prompt and the snap mode.
 */
#include <set>
#include <string>
#include <vector>

#include "strings_hook.h"
#include "terrain_command_fixture.h"

namespace {

// A command whose band runs from a fixed anchor to the cursor, and which
// takes the snap over when a point is given.
constexpr double kAnchorH = 1100, kAnchorV = 2100;
PNT_2D_record g_bandEnd{};
std::vector<PNT_2D_record> g_applied;

void DrawAnchorBand(CCadWindow& cad) {
    cad.gsDisplayLine(kAnchorH, kAnchorV, g_bandEnd.x, g_bandEnd.y, 1, 1, 0.0f, nullptr);
}
void MoveAnchorBand(double x, double y) {
    g_bandEnd = {x, y};
}
// Switching the snap off here gives the end of the command something to restore; otherwise the
// snap check after the right click would pass by itself.
void ApplyAnchorPoint(CCadWindow& cad, double x, double y) {
    g_applied.push_back({x, y});
    cad.gsSetSnapMode(0);
}

const StringsHookCommand kAnchorCommand{"Indicate the new position", DrawAnchorBand, MoveAnchorBand,
                                        ApplyAnchorPoint};
// Like g_bandEnd, this outlives a test and is not reset in SetUp, so a newly started hook must not
// rely on what the last one left.
StringsHookState g_anchorState;

void AnchorHook(CCadWindow* cad, short code, double x, double y) {
    stringsHookInput(kAnchorCommand, g_anchorState, cad, code, x, y);
}

class StringsHook : public TerrainCommandTest {
protected:
    // The snap is read before the hook is installed, so m_userSnap holds the user's mode and not
    // one set by the command.
    void SetUp() override {
        TerrainCommandTest::SetUp();
        g_applied.clear();
        UserSnap(3);
        m_userSnap = CadSnap();
        m_cad->gsSetHoldStdPrompt(true);
        m_cad->FunctionHook(AnchorHook);
    }
    std::string Band(double h, double v) { return Segment(kAnchorH, kAnchorV, h, v); }
    char m_userSnap = 0;
};

TEST_F(StringsHook, TheBandFollowsTheCursorAndGoesWithASuspensionUntilTheResume) {
    ASSERT_TRUE(HookRunning());
    EXPECT_EQ(Prompt(), "Indicate the new position");
    EXPECT_EQ(CadSnap(), m_userSnap);
    // The band to (1300, 2280) has to be gone again after the second move, leaving just the one to
    // (1150, 2250).
    EXPECT_EQ(SegmentsLeftBy([this] {
                  MoveTo(1300, 2280);
                  MoveTo(1150, 2250);
              }),
              std::set<std::string>{Band(1150, 2250)});
    // Each lists the band it drew once: taken away, then back.
    EXPECT_EQ(SegmentsLeftBy([this] { Suspend(); }), std::set<std::string>{Band(1150, 2250)});
    EXPECT_EQ(Prompt(), "");
    EXPECT_EQ(SegmentsLeftBy([this] { Resume(); }), std::set<std::string>{Band(1150, 2250)});
    EXPECT_EQ(Prompt(), "Indicate the new position");
}

TEST_F(StringsHook, APointIsAppliedAndARightClickEndsGivingTheSnapBack) {
    MoveTo(1200, 2200);
    Click(1200, 2200);
    ASSERT_EQ(g_applied.size(), 1u);
    EXPECT_NEAR(g_applied[0].x, 1200, 1e-6);
    EXPECT_NEAR(g_applied[0].y, 2200, 1e-6);
    // A point does not end the command; more can follow until the right click.
    ASSERT_TRUE(HookRunning());
    EXPECT_EQ(SegmentsLeftBy([this] { RightClick(1200, 2200); }), std::set<std::string>{Band(1200, 2200)});
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Prompt(), "");
    EXPECT_EQ(CadSnap(), m_userSnap);
}

TEST_F(StringsHook, AnEndBeforeAnyMoveDrawsNothing) {
    EXPECT_TRUE(SegmentsLeftBy([this] { End(); }).empty());
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Prompt(), "");
    // With the hook gone, a later move must not bring the band back.
    EXPECT_TRUE(SegmentsLeftBy([this] { MoveTo(1250, 2250); }).empty());
}

}  // namespace
