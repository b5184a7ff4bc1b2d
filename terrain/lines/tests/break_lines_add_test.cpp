// Break and feature lines drawn point to point from scripted clicks, and the
// lines a new break line crosses.

#include <string>

#include "cad/base/cad_library.h"
#include "core/defaults.h"
#include "terrain/break_lines.h"
#include "terrain_command_fixture.h"

namespace {

// Scripted clicks drive the add commands through the fixture: points go in by name, a command is
// started, clicks and moves reach it through its hook, and the stored lines are read back as pairs
// of names with a feature flag. Expected pairs name the point picked first, then the one joined to
// it. The crossing tests extend the same setup with a fixed site and a snapshot of its lines,
// against which each result is compared. An answer to a question must be queued before the click
// that raises it.
class BreakLinesAdd : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        // The call flips the display, so it is made only when lines are off; made regardless, it
        // would hide them whenever they start out shown.
        if (dbfIsShowLine() == 0)
            dbfToggleLines();
    }
    // A click a little off the point, as a user's is.
    void ClickNear(double h, double v) { Click(h + 3, v - 2); }
    static std::string Prompt() { return cadLibrary().prompt; }
};

// The right click drops C as the start, so the next pick, D, opens a chain and the last line is D
// to C. Had the chain survived, the line would have run from C to D.
TEST_F(BreakLinesAdd, EachPointPickedJoinsTheLastUntilARightClickStartsANewChain) {
    Point("A", 1100, 2100, 10);
    Point("B", 1200, 2100, 11);
    Point("C", 1200, 2200, 12);
    Point("D", 1300, 2200, 13);
    Start(terrainAddBreakLine);
    EXPECT_EQ(Prompt(), "Break Line: Snap on start point");
    ClickNear(1100, 2100);
    // The click landed at 1103, 2098, so this holds only if the pick moved the cursor onto A
    // itself.
    EXPECT_EQ(Cursor(), (std::pair<double, double>{1100, 2100}));
    EXPECT_EQ(Prompt(), "Break Line: Snap on next point");
    MoveTo(1150, 2130);
    ClickNear(1200, 2100);
    MoveTo(1180, 2150);
    ClickNear(1200, 2200);
    RightClick(1250, 2250);
    EXPECT_EQ(Prompt(), "Break Line: Snap on start point");
    ClickNear(1300, 2200);
    ClickNear(1200, 2200);
    // A right click ends the chain but not the command, which goes on taking clicks until End.
    EXPECT_TRUE(HookRunning());
    End();
    EXPECT_EQ(Prompt(), "");
    EXPECT_EQ(Lines(), (LineSet{{{"A", "B"}, false}, {{"B", "C"}, false}, {{"D", "C"}, false}}));
}

TEST_F(BreakLinesAdd, TheBandFollowsTheCursorAndLeavesOnlyTheLinesDrawn) {
    coreSetJobDefault("Terrain", "LineTypes", "1,1");  // continuous, so each line is one segment
    Point("A", 1100, 2100, 10);
    Point("B", 1200, 2100, 11);
    Point("C", 1200, 2200, 12);
    // End is called inside the measured block, so any band still on screen when the command
    // finishes would count as a leftover segment. C is never clicked and the chain ends at B,
    // which leaves A-B as the one line.
    const auto shown = SegmentsLeftBy([&] {
        Start(terrainAddBreakLine);
        ClickNear(1100, 2100);
        MoveTo(1150, 2130);
        MoveTo(1160, 2170);
        ClickNear(1200, 2100);
        MoveTo(1230, 2140);
        RightClick(1230, 2140);
        // With the chain ended there is no start point, so this move must not leave a band either.
        MoveTo(1250, 2250);
        End();
    });
    EXPECT_EQ(shown, (std::set<std::string>{Segment(1100, 2100, 1200, 2100)}));
}

TEST_F(BreakLinesAdd, TheLineDisplayIsSwitchedOnForTheCommand) {
    // SetUp left the display on, so one toggle turns it off, and the assertion below confirms that
    // before the command starts.
    dbfToggleLines();
    ASSERT_EQ(dbfIsShowLine(), 0);
    Start(terrainAddFeatureLine);
    EXPECT_EQ(dbfIsShowLine(), 1);
    EXPECT_EQ(Prompt(), "Feature Line: Snap on start point");
}

// The third click tells where the chain stands: a line A-C means the start stayed at A after the
// duplicate was refused, while B-C would mean it had moved on.
TEST_F(BreakLinesAdd, ALineAlreadyThereIsNotStoredAgainAndTheChainStaysAtItsStart) {
    const unsigned a = Point("A", 1100, 2100, 10);
    const unsigned b = Point("B", 1200, 2100, 11);
    Point("C", 1100, 2200, 12);
    Line(a, b);
    Start(terrainAddBreakLine);
    ClickNear(1100, 2100);
    ClickNear(1200, 2100);
    ClickNear(1100, 2200);
    EXPECT_EQ(Lines(), (LineSet{{{"A", "B"}, false}, {{"A", "C"}, false}}));
}

// Unlike a plain duplicate, the change of A-B from break to feature counts as a line drawn, so the
// chain moves to B and the last click gives B-C rather than A-C.
TEST_F(BreakLinesAdd, AFeatureLineDrawnOverABreakLineMakesItAFeatureLineAndTheChainGoesOn) {
    const unsigned a = Point("A", 1100, 2100, 10);
    const unsigned b = Point("B", 1200, 2100, 11);
    Point("C", 1200, 2200, 12);
    Line(a, b);
    Start(terrainAddFeatureLine);
    ClickNear(1100, 2100);
    EXPECT_EQ(Prompt(), "Feature Line: Snap on next point");
    ClickNear(1200, 2100);
    ClickNear(1200, 2200);
    EXPECT_EQ(Lines(), (LineSet{{{"A", "B"}, true}, {{"B", "C"}, true}}));
}

// E lies exactly under the second click but is on surface 2, so the search passes over it and
// takes F, ten units to the right.
TEST_F(BreakLinesAdd, TheNextPointIsLookedForOnlyOnTheStartPointsSurface) {
    Point("A", 1100, 2100, 10);
    Point("E", 1200, 2100, 11, 2);
    Point("F", 1210, 2100, 12);
    Start(terrainAddBreakLine);
    ClickNear(1100, 2100);
    Click(1200, 2100);
    EXPECT_EQ(Cursor(), (std::pair<double, double>{1210, 2100}));
    EXPECT_EQ(Lines(), (LineSet{{{"A", "F"}, false}}));
}

TEST_F(BreakLinesAdd, APickFarFromEveryPointChangesNothing) {
    Point("A", 1100, 2100, 10);
    Start(terrainAddBreakLine);
    // This is 200 across and 150 up from A, 250 units away, too far to snap. It is tried both
    // before and after a start is chosen, since a miss must keep whichever prompt was showing.
    Click(1300, 2250);
    EXPECT_EQ(Prompt(), "Break Line: Snap on start point");
    ClickNear(1100, 2100);
    Click(1300, 2250);
    EXPECT_EQ(Prompt(), "Break Line: Snap on next point");
    EXPECT_TRUE(Lines().empty());
}

// Suspending clears the prompt but not the chosen start, so one click after resuming is enough to
// complete A-B.
TEST_F(BreakLinesAdd, ASuspendedChainGoesOnFromItsStartWhenResumed) {
    Point("A", 1100, 2100, 10);
    Point("B", 1200, 2100, 11);
    Start(terrainAddBreakLine);
    ClickNear(1100, 2100);
    Suspend();
    EXPECT_EQ(Prompt(), "");
    Resume();
    EXPECT_EQ(Prompt(), "Break Line: Snap on next point");
    ClickNear(1200, 2100);
    EXPECT_EQ(Lines(), (LineSet{{{"A", "B"}, false}}));
}

// A new line from W to E across R-S (a break line) and P-Q (a feature line,
// met after R-S in the walk); W-G shares W, and H-I ends on the new line.
class BreakLinesCrossing : public BreakLinesAdd {
protected:
    void SetUp() override {
        BreakLinesAdd::SetUp();
        const unsigned r = Point("R", 1100, 2120, 10);
        const unsigned s = Point("S", 1100, 2180, 11);
        const unsigned p = Point("P", 1105, 2120, 12);
        const unsigned q = Point("Q", 1105, 2180, 13);
        const unsigned w = Point("W", 1050, 2150, 14);
        Point("E", 1250, 2150, 15);
        const unsigned g = Point("G", 1060, 2250, 16);
        const unsigned h = Point("H", 1200, 2150, 17);
        const unsigned i = Point("I", 1200, 2250, 18);
        // K has no lines and sits straight below W, so a line W-K crosses nothing and can show
        // where the chain stands after a refusal.
        Point("K", 1050, 2050, 19);
        Line(r, s);
        Line(p, q, true);
        Line(w, g);
        Line(h, i);
        // The snapshot must follow the last Line call, because the expected sets are built from
        // it.
        m_before = Lines();
    }
    // The command is left running, so a test can click on along the chain or call End itself.
    void DrawWE(void (*command)()) {
        Start(command);
        Click(1050, 2150);
        Click(1250, 2150);
    }
    // Lines are erased by their pair of names in stored order, so S-R would not match R-S and
    // would leave it in place.
    LineSet Without(std::initializer_list<std::pair<std::string, std::string>> gone,
                    std::pair<std::pair<std::string, std::string>, bool> added) const {
        LineSet lines = m_before;
        for (const auto& line : gone)
            lines.erase(line);
        lines.insert(added);
        return lines;
    }
    LineSet m_before;
};

TEST_F(BreakLinesCrossing, YesRemovesEveryCrossedLineAndKeepsTheNewOne) {
    uiQueueAnswer(IDYES);
    DrawWE(terrainAddBreakLine);
    const auto boxes = Boxes("Remove feature line?");
    // Two lines are crossed but only one box is expected, because R-S is a break line and goes
    // without a question. The assertion stops the test before the box is indexed.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "You are drawing a breakline over a feature line. Continuing will cause\n"
              "the feature line to be removed. This dialog is an optional terrain setting.\n"
              "Do you want to continue?");
    EXPECT_EQ(Lines(), Without({{"R", "S"}, {"P", "Q"}}, {{"W", "E"}, false}));
}

// R-S is met before the question about P-Q is asked, so a No has to leave it in place as well. The
// click on K then gives W-K, which shows that the start is still W and not E.
TEST_F(BreakLinesCrossing, NoLeavesEveryLineAsItWasAndTheChainAtItsStart) {
    uiQueueAnswer(IDNO);
    DrawWE(terrainAddBreakLine);
    EXPECT_EQ(Boxes("Remove feature line?").size(), 1u);
    EXPECT_EQ(Lines(), m_before);
    Click(1050, 2050);
    EXPECT_EQ(Lines().count({"W", "K"}), 1u);
}

TEST_F(BreakLinesCrossing, WithoutTheQuestionOrForAFeatureLineCrossedLinesGoUnasked) {
    const struct {
        const char* what;
        void (*command)();
        int featPrompt;
        bool feature;
    } cases[] = {
        {"break line, FeatPrompt 0", terrainAddBreakLine, 0, false},
        {"break line, FeatPrompt 2", terrainAddBreakLine, 2, false},
        {"feature line, FeatPrompt 1", terrainAddFeatureLine, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case removes R-S and P-Q, so the site is put back before the next one.
        SetLines(m_before);
        coreSetDefaultInt("Terrain", "FeatPrompt", c.featPrompt);
        uiClearAnswers();
        DrawWE(c.command);
        End();
        EXPECT_TRUE(Boxes("Remove feature line?").empty());
        EXPECT_EQ(Lines(), Without({{"R", "S"}, {"P", "Q"}}, {{"W", "E"}, c.feature}));
    }
}

TEST_F(BreakLinesCrossing, WithNoDatabaseTheCommandsDoNothing) {
    uiQueueAnswer(IDNO);
    // The answer is queued ahead of this call and cleared after it, so the commands below run with
    // none waiting.
    dbfTerrainInit(0);
    uiClearAnswers();
    for (void (*command)() :
         {terrainAddBreakLine, terrainAddFeatureLine, terrainRemoveBreakLine, terrainRemoveFeatureLine,
          terrainRemoveAllBreakLine, terrainRemoveAllFeatureLine, terrainConvertBreakFeature,
          terrainConvertFeatureBreak}) {
        Start(command);
        // Each command must return without installing its hook, and the check after the loop
        // covers message boxes for all eight.
        EXPECT_FALSE(HookRunning());
    }
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace
