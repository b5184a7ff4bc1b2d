// The graphical edge editor driven by the road window's events: its modes
// from the buttons, popup items and keys, picks deleting and moving the
// Crossfalls and Widths rows on their graphs, the cancels, and the graph
// the cursor is over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edge_editor_fixture.h"

namespace edge_editor_hook_test {

class EdgeEditorHookTest : public EdgeEditorTest {
protected:
    static std::vector<std::string> Boxes() { return tMessageBoxTexts(); }
};

TEST_F(EdgeEditorHookTest, TheButtonsPopupItemsAndKeysSetTheModeAndItsPrompt) {
    ASSERT_NE(OpenedWithRows(), nullptr);
    struct Case {
        int code;
        int mode;
        const char* prompt;
    };
    const Case cases[] = {
        {0, 2, "Indicate position for new super/width elevation change"},
        {1, 0, "Indicate super/width point to edit"},
        {2, 1, "Indicate super/width elevation point to delete"},
        {3, 8, "Indicate super/width elevation point to move"},
        {113, 13, "Indicate a curve to edit"},
        {123, 14, "Indicate the Start of the Auxiliary lane, on the correct side fo the CL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Key(27);
        Key(c.code);
        EXPECT_EQ(Mode(), c.mode);
        EXPECT_EQ(Prompt(), c.prompt);
    }
    // Escape leaves the editor idle: Enter, a pick at the cursor otherwise,
    // then does nothing.
    Key(2);
    Key(27);
    EXPECT_EQ(Mode(), 99);
    EXPECT_EQ(Prompt(), "");
    dbfRoadSetCursorPos({40, -6});
    Key(13);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(Rows(1, 1), (std::vector<std::string>{"0", "40", "100", "140"}));
}

TEST_F(EdgeEditorHookTest, DeletingAsksByTheGraphUnderTheCursorAndDeletesThatSheetsRow) {
    struct Case {
        const char* what;
        double x, y;
        int answer;
        const char* asked;
        std::vector<std::string> crossfalls, widths;
    };
    const Case cases[] = {
        {"crossfall graph, Yes",
         55,
         -4,
         IDYES,
         "Delete: Delete super elevation point 2",
         {"0", "100", "140"},
         {"0", "60", "200"}},
        {"crossfall graph, No",
         55,
         -4,
         IDNO,
         "Delete: Delete super elevation point 2",
         {"0", "40", "100", "140"},
         {"0", "60", "200"}},
        {"width graph, Yes",
         55,
         18,
         IDYES,
         "Delete: Delete width break point 2",
         {"0", "40", "100", "140"},
         {"0", "200"}},
        {"the first crossfall row",
         3,
         -4,
         IDYES,
         "Delete: Delete super elevation point 1",
         {"40", "100", "140"},
         {"0", "60", "200"}},
        {"the last width row",
         199,
         18,
         IDYES,
         "Delete: Delete width break point 3",
         {"0", "40", "100", "140"},
         {"0", "60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(OpenedWithRows(), nullptr);
        Key(2);
        MoveTo(c.x, c.y);
        uiQueueAnswer(c.answer);
        Click(c.x, c.y);
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.asked});
        EXPECT_EQ(Rows(1, 1), c.crossfalls);
        EXPECT_EQ(Rows(2, 1), c.widths);
        EXPECT_EQ(roadModules().edge.changed, 1);
        uiClearAnswers();
        TearDown();
        SetUp();
    }
}

TEST_F(EdgeEditorHookTest, ThePickIsInTheWidthGraphAboveTenWhichShowsTheOffsetFromTheEdgeSpacing) {
    ASSERT_NE(OpenedWithRows(), nullptr);
    auto* frame = static_cast<CRoadFrame*>(dbfRoadWnd()->GetParent());
    MoveTo(30, 10.5);
    EXPECT_EQ(m_control->ActiveGraph(), 1);
    EXPECT_EQ(frame->StatusBar().GetPaneText(3), "Off: 30.000  Ele: -4.500");
    MoveTo(30, 10.0);
    EXPECT_EQ(m_control->ActiveGraph(), 0);
    // While a move waits for its drop the graph stays the one picked in.
    Key(3);
    MoveTo(45, -5);
    Click(45, -5);
    MoveTo(45, 18);
    EXPECT_EQ(m_control->ActiveGraph(), 0);
}

TEST_F(EdgeEditorHookTest, AMovePastANeighbourPutsTheRowInItsPlaceAndKeepsTheOthersValues) {
    struct Case {
        const char* what;
        double from, to, y;
        std::vector<std::string> crossfalls, widths;
    };
    const Case cases[] = {
        {"forward past two",
         40,
         120,
         -5,
         {"0,-2,-2,0", "100,-6,6,0", "120,-6,6,5", "140,-2,-2,0"},
         {"0,3.5,3", "60,4,3.2", "200,4.5,3.4"}},
        {"back past one",
         100,
         20,
         -5,
         {"0,-2,-2,0", "20,-6,6,0", "40,-6,6,5", "140,-2,-2,0"},
         {"0,3.5,3", "60,4,3.2", "200,4.5,3.4"}},
        {"back to the first",
         140,
         0.5,
         -5,
         {"0,-2,-2,0", "0.5,-2,-2,0", "40,-6,6,5", "100,-6,6,0"},
         {"0,3.5,3", "60,4,3.2", "200,4.5,3.4"}},
        {"within its neighbours",
         40,
         70,
         -5,
         {"0,-2,-2,0", "70,-6,6,5", "100,-6,6,0", "140,-2,-2,0"},
         {"0,3.5,3", "60,4,3.2", "200,4.5,3.4"}},
        // Held at the alignment's end, beside the row there.
        {"a width row past the last",
         60,
         205,
         18,
         {"0,-2,-2,0", "40,-6,6,5", "100,-6,6,0", "140,-2,-2,0"},
         {"0,3.5,3", "200,4,3.2", "200,4.5,3.4"}},
        {"a width row back past the first",
         60,
         -5,
         18,
         {"0,-2,-2,0", "40,-6,6,5", "100,-6,6,0", "140,-2,-2,0"},
         {"0,3.5,3", "0,4,3.2", "200,4.5,3.4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(OpenedWithRows(), nullptr);
        Key(3);
        MoveTo(c.from, c.y);
        Click(c.from, c.y);
        EXPECT_EQ(Prompt(), "Indicate new position for super elevation point");
        MoveTo((c.from + c.to) / 2, c.y);
        MoveTo(c.to, c.y);
        Click(c.to, c.y);
        EXPECT_EQ(Prompt(), "Indicate super elevation point to move");
        EXPECT_EQ(Rows(1, 4), c.crossfalls);
        EXPECT_EQ(Rows(2, 3), c.widths);
        TearDown();
        SetUp();
    }
}

// A width row moved past a neighbour either way takes its own blanks
// with it; the neighbour keeps its values.
TEST_F(EdgeEditorHookTest, AWidthRowMovedPastANeighbourKeepsItsBlanks) {
    const struct {
        double from, to;
        std::vector<std::string> widths;
    } cases[] = {
        {60, 150, {"0,3.5,3", "100,4,3.3", "150,,3.2", "200,4.5,3.4"}},
        {100, 30, {"0,3.5,3", "30,4,3.3", "60,,3.2", "200,4.5,3.4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        ASSERT_NE(OpenedWithRows(), nullptr);
        Fill(2, {{"0", "3.5", "3"}, {"60", "", "3.2"}, {"100", "4", "3.3"}, {"200", "4.5", "3.4"}});
        Key(3);
        MoveTo(c.from, 18);
        Click(c.from, 18);
        MoveTo(c.to, 18);
        Click(c.to, 18);
        EXPECT_EQ(Rows(2, 3), c.widths);
        TearDown();
        SetUp();
    }
}

TEST_F(EdgeEditorHookTest, ThePictureAfterAMoveIsAFreshRedrawsPicture) {
    ASSERT_NE(OpenedWithRows(), nullptr);
    Key(3);
    MoveTo(40, -5);
    Click(40, -5);
    MoveTo(90, -5);
    MoveTo(120, -5);
    const std::vector<std::string> moved = roadWindowCalls([] {
        Click(120, -5);
        Paint();
    });
    ASSERT_FALSE(moved.empty());
    const std::vector<std::string> fresh = roadWindowCalls([] { Paint(); });
    // What the drop leaves is the picture every later paint draws.
    const auto tail = std::vector<std::string>(moved.end() - static_cast<long>(fresh.size()), moved.end());
    EXPECT_EQ(tail, fresh);

    TearDown();
    SetUp();
    ASSERT_NE(Opened(), nullptr);
    Fill(
        1,
        {{"0", "-2", "-2", "0"}, {"100", "-6", "6", "0"}, {"120", "-6", "6", "5"}, {"140", "-2", "-2", "0"}});
    Fill(2, {{"0", "3.5", "3"}, {"60", "4", "3.2"}, {"200", "4.5", "3.4"}});
    EXPECT_EQ(roadWindowCalls([] { Paint(); }), fresh);
}

TEST_F(EdgeEditorHookTest, EscapeOrTheRightButtonDuringAMoveLeavesTheSheet) {
    for (const int cancel : {27, int{kRoadRightDown}, int{kRoadAbort}}) {
        SCOPED_TRACE(cancel);
        ASSERT_NE(OpenedWithRows(), nullptr);
        Key(3);
        MoveTo(40, -5);
        Click(40, -5);
        MoveTo(120, -5);
        if (cancel == 27)
            Key(27);
        else
            Send(cancel, 120, -5);
        EXPECT_EQ(edgeEditor().secondPick, 0);
        EXPECT_EQ(Mode(), cancel == 27 ? 99 : 8);
        // The next pick starts a move again (or, idle, does nothing).
        Click(120, -5);
        EXPECT_EQ(Rows(1, 1), (std::vector<std::string>{"0", "40", "100", "140"}));
        TearDown();
        SetUp();
    }
}

// A lane's first pick dropped: no dialog opens on the next pick, which
// (the mode chosen again) is a first pick once more.
TEST_F(EdgeEditorHookTest, EscapeOrTheRightButtonBetweenALanesPicksAddsNoLane) {
    for (const int cancel : {27, int{kRoadRightDown}, int{kRoadAbort}}) {
        SCOPED_TRACE(cancel);
        ASSERT_NE(OpenedWithRows(), nullptr);
        Key(123);
        MoveTo(60, 13);
        Click(60, 13);
        MoveTo(140, 13);
        if (cancel == 27)
            Key(27);
        else
            Send(cancel, 140, 13);
        EXPECT_EQ(edgeEditor().secondPick, 0);
        uiClearAnswers();
        Click(140, 13);
        if (cancel == 27) {
            EXPECT_EQ(edgeEditor().secondPick, 0);
            Key(123);
            Click(140, 13);
        }
        EXPECT_EQ(edgeEditor().secondPick, 1);
        EXPECT_EQ(Prompt(), "Indicate the End of the Auxiliary lane");
        EXPECT_EQ(Rows(2, 3), (std::vector<std::string>{"0,3.5,3", "60,4,3.2", "200,4.5,3.4"}));
        TearDown();
        SetUp();
    }
}

TEST_F(EdgeEditorHookTest, JAndHPutTheCursorOnTheNearestRowAndElementStartAndKeepTheRowMoved) {
    ASSERT_NE(Opened("s,0,0,0,0,0,0\nc,70,500,0,70,0,1\ns,130,0,0,130,0,0\ns,200,0,0,200,0,0\n"), nullptr);
    Fill(1,
         {{"0", "-2", "-2", "0"}, {"40", "-6", "6", "5"}, {"100", "-6", "6", "0"}, {"140", "-2", "-2", "0"}});
    dbfRoadSetCursorPos({60, -3});
    MoveTo(60, -3);
    Key('j');
    EXPECT_DOUBLE_EQ(Cursor().x, 40);
    EXPECT_DOUBLE_EQ(Cursor().y, -3);
    MoveTo(105, -3);
    Key('H');
    EXPECT_DOUBLE_EQ(Cursor().x, 130);
    MoveTo(95, -3);
    Key('h');
    EXPECT_DOUBLE_EQ(Cursor().x, 70);

    Key(3);
    MoveTo(100, -5);
    Click(100, -5);
    MoveTo(125, -5);
    Key('J');
    EXPECT_DOUBLE_EQ(Cursor().x, 140);
    EXPECT_EQ(edgeEditor().dragRow, 3);
    EXPECT_DOUBLE_EQ(edgeEditor().dragChainage, 125);
    // H takes the move's preview along to the element start.
    Key('H');
    EXPECT_DOUBLE_EQ(Cursor().x, 130);
    EXPECT_DOUBLE_EQ(edgeEditor().dragChainage, 130);
    Click(Cursor().x - 3, -5);
    EXPECT_EQ(Rows(1, 1), (std::vector<std::string>{"0", "40", "127", "140"}));
}

TEST_F(EdgeEditorHookTest, ASlaveEditIsPickedOnTheCrossfallGraphOnly) {
    // A straight road: the crossfall graph's pick finds no curve to slave.
    ASSERT_NE(OpenedWithRows(), nullptr);
    Key(113);
    MoveTo(100, 18);
    Click(100, 18);
    EXPECT_TRUE(uiModalRecords().empty());
    MoveTo(100, -3);
    uiQueueAnswer(IDOK);
    Click(100, -3);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error: No curve found at this position."});
    EXPECT_EQ(Rows(1, 1), (std::vector<std::string>{"0", "40", "100", "140"}));
}

TEST_F(EdgeEditorHookTest, NothingIsHandledWhileTheObjectIsMadeOrGoes) {
    ASSERT_NE(OpenedWithRows(), nullptr);
    Key(2);
    for (int* flag : {&edgeState().constructing, &edgeState().closing}) {
        *flag = 1;
        Click(40, -5);
        *flag = 0;
    }
    EXPECT_TRUE(uiModalRecords().empty());
    // The view closing ends the editor and takes the object down.
    uiQueueAnswer(IDNO);
    Send(kRoadClosed);
    EXPECT_EQ(edgeState().current, nullptr);
    uiClearAnswers();
    Click(40, -5);
    EXPECT_TRUE(uiModalRecords().empty());
    m_control = nullptr;
}

int gKills = 0;
void CountedKill() {
    ++gKills;
    CEdgeControl::OnEdgeClassKill();
}

// The object's kill closes the view, whose hook hears it close; and it pumps
// as it clears the prompt, where a paint of the view waiting reaches the hook
// too. Either came with the object half gone, and the hook ended the road
// again: it killed the object within its own kill, and from the paint closed
// the road window within the main frame's paint.
TEST_F(EdgeEditorHookTest, TheViewsCloseOrPaintWhileTheObjectGoesEndsNothingAgain) {
    for (const bool paintWaiting : {false, true}) {
        SCOPED_TRACE(paintWaiting);
        ASSERT_NE(OpenedWithRows(), nullptr);
        gKills = 0;
        dbfSetCurrentClass(&CountedKill);
        if (paintWaiting)
            dbfRoadRefresh();
        tCloseEditorUnsaved();
        EXPECT_EQ(gKills, 1);
        EXPECT_EQ(edgeState().current, nullptr);
        EXPECT_EQ(dbfCurrentClass(), nullptr);
        m_control = nullptr;
        TearDown();
        SetUp();
    }
}

}  // namespace edge_editor_hook_test
