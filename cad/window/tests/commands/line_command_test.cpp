// The LINE and PTLINE commands driven by typed-ahead points and by clicks.
#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "cad/base/compiled_operands.h"
#include "cad/base/macro_state.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"
#include "cad/window/cad_app.h"
#include "click_feeder.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

struct Segment {
    double x1, y1, x2, y2;
};

// Reads the drawing back through the window's own gs calls, so the tests compare what a command
// stored and not what it drew on the screen.
class LineCommandTest : public WindowTest {
public:
    // The lines of the drawing in world units, in stored order.
    std::vector<Segment> Lines() {
        CCadWindow& w = Window();
        std::vector<Segment> out;
        const long handle = w.gsGetListHandle(3, -1, 0, 0, 0, 0, 0, 0, 0);
        // The walk ends at the first type that is zero or negative.
        for (int type; (type = w.gsGetNextPrim(handle)) > 0;) {
            if (type != 3)
                continue;
            // Elements of another type, such as the circle in the tangent snap test, have been
            // passed over here, so the counts the tests check are of lines alone.
            Segment s;
            // The call takes no handle, so it answers for the primitive the loop has just stepped
            // to and must come before the next gsGetNextPrim.
            w.gsGetLine(s.x1, s.y1, s.x2, s.y2);
            out.push_back(s);
        }
        w.gsFreeListHandle(handle);
        return out;
    }
};

// The ends are compared in order, so the same line stored from its other end fails. EXPECT lets
// all four numbers be reported for one bad line.
void ExpectSegment(const Segment& s, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(s.x1, x1, 1e-6);
    EXPECT_NEAR(s.y1, y1, 1e-6);
    EXPECT_NEAR(s.x2, x2, 1e-6);
    EXPECT_NEAR(s.y2, y2, 1e-6);
}

TEST_F(LineCommandTest, TypedPointsChainLinesUntilTheEndMarker) {
    CCadWindow& w = Window();
    // Three points give two lines, each starting where the last one ended. The third point parts
    // its numbers with a blank instead of a comma, and [#] ends the entry without adding a point.
    w.Engine().ExecuteCommandLine("LINE [0,0] [100,0] [100 50] [#]");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectSegment(lines[0], 0, 0, 100, 0);
    ExpectSegment(lines[1], 100, 0, 100, 50);
}

TEST_F(LineCommandTest, SingleLinesTakeANewFirstPointEachTime) {
    // Four points pair up into two lines. A chain would have given three, with one from (10, 0) to
    // (20, 0) in between.
    Window().Engine().ExecuteCommandLine("PTLINE [0,0] [10,0] [20,0] [30,5] [#]");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectSegment(lines[0], 0, 0, 10, 0);
    ExpectSegment(lines[1], 20, 0, 30, 5);
}

TEST_F(LineCommandTest, PointMarkedLastEndsTheChainAfterIt) {
    // The # inside the brackets comes with numbers, so the point is still used and no separate [#]
    // has to follow.
    Window().Engine().ExecuteCommandLine("LINE [5,5] [#15,5]");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    ExpectSegment(lines[0], 5, 5, 15, 5);
}

TEST_F(LineCommandTest, RelativePointsMoveFromTheCursor) {
    // The % point puts the cursor at (10, 10), and @5,0 is then counted from there: (10 + 5, 10 +
    // 0) = (15, 10).
    Window().Engine().ExecuteCommandLine("LINE [%10,10] [@5,0] [#]");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    ExpectSegment(lines[0], 10, 10, 15, 10);
}

TEST_F(LineCommandTest, ATypedPointsNumbersAreAnswersThatMayBeExpressionsAndVariables) {
    CCadWindow& w = Window();
    // The macro is entered before EAST is set and freed after the command has read the variable.
    cadMacroState().EnterTextMacro("/tmp/points.mac");
    ASSERT_GE(w.gsSetMacVar("EAST", 30), 0);
    // The first point moves the cursor there; a number left out keeps the
    // cursor's; a blank before the bracket is no number.
    w.Engine().ExecuteCommandLine("LINE [%10+20,2*25][EAST, EAST-10 ] [40] [#]");
    const auto lines = Lines();
    // Freed ahead of the size check, because a failed ASSERT returns from the test at once and
    // would leave the macro state to later tests.
    cadFreeMacroState();
    ASSERT_EQ(lines.size(), 2u);
    ExpectSegment(lines[0], 30, 50, 30, 20);
    // The y of 50 is the cursor's, put there by the % point. The second point had no % and did not
    // move the cursor; had it done so, this line would end at y = 20.
    ExpectSegment(lines[1], 30, 20, 40, 50);
}

TEST_F(LineCommandTest, ClicksAddLinesAndTheEndSnapJumpsToTheNearestEnd) {
    CCadWindow& w = Window();
    UnitView();
    // This line is there to give the end snap two ends to find, and it is lines[0] below.
    w.Engine().ExecuteCommandLine("LINE [50,20] [80,20] [#]");
    PromptFrame frame;
    initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
    w.Cursor().SetSnapLetter('J');
    // Pixel y grows downwards from world (0, 0) at (200, 150), so the end (50, 20) lies at pixel
    // (250, 130) and the first click at (253, 128).
    ClickFeeder feed(w, {CPoint(200 + 53, 150 - 22),    // 3 pixels beside the end (50, 20)
                         CPoint(200 - 40, 150 - 30),    // no end near: asked again
                         CPoint(200 + 81, 150 - 19)});  // beside (80, 20)
    // Three clicks give one line: the middle one found no end, so it did not count as a point and
    // the prompt was repeated with the reason.
    EXPECT_EQ(w.Input().DrawLines(true), 1);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectSegment(lines[1], 50, 20, 80, 20);
    unInitCadAPI();
    const std::vector<std::string> expected = {"Enter first point of line", "Enter next point of line",
                                               "Enter next point of line (No snap found, Try again.)"};
    // A prompt may stand anywhere in the record; order and repeats are not checked.
    for (const std::string& prompt : expected)
        EXPECT_NE(std::find(frame.prompts.begin(), frame.prompts.end(), prompt), frame.prompts.end())
            << prompt;
}

TEST_F(LineCommandTest, FreeClicksLandWhereTheMouseIs) {
    CCadWindow& w = Window();
    UnitView();
    w.Cursor().SetSnapLetter('F');
    ClickFeeder feed(w, {CPoint(200, 150), CPoint(250, 100), CPoint(250, 50)});
    EXPECT_EQ(w.Input().DrawLines(true), 2);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // A pixel's top left corner is its drawing position.
    ExpectSegment(lines[0], 0, 0, 50, 50);
    // Pixel (250, 50) is 250 - 200 = 50 across and 150 - 50 = 100 up.
    ExpectSegment(lines[1], 50, 50, 50, 100);
}

// The rubber band as it stood just before a click. With shape 0 there is no band, and the test
// then leaves the anchor unchecked.
struct BandSeen {
    int shape;
    double anchorX, anchorY;
};

TEST_F(LineCommandTest, TheBandRunsFromTheLastPointAndGoesWhenTheCommandEnds) {
    struct Case {
        bool chained;
        std::vector<BandSeen> expected;  // before each click
    };
    // The clicks fall at (0, 0), (50, 50), (50, 100) and (100, 100). In a chain the anchor follows
    // the last point; with single lines the second click completes a line, so the third finds no
    // band and the fourth finds one from (50, 100).
    const Case cases[] = {
        {true, {{0, 0, 0}, {1, 0, 0}, {1, 50, 50}}},
        // A single line: the next first point is asked with no band.
        {false, {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 50, 100}}},
    };
    for (const Case& c : cases) {
        CCadWindow& w = Window();
        UnitView();
        w.Cursor().SetSnapLetter('F');
        // Both cases use the same fixture window, so the band is cleared first and the first
        // click's shape 0 does not depend on the case before.
        w.Cursor().SetRubberOff();
        std::vector<BandSeen> seen;
        ClickFeeder feed(w, {CPoint(200, 150), CPoint(250, 100), CPoint(250, 50), CPoint(300, 50)},
                         [&](CCadWindow& window) {
                             const tCursor& cursor = window.Cursor();
                             double x = cursor.AnchorX(), y = cursor.AnchorY();
                             // The cursor's anchor is in drawing units and is converted here, so
                             // the expected values can be world points.
                             window.Engine().DrawingToWorld(x, y);
                             seen.push_back({cursor.Get16(CursorLayout::kRubberShape), x, y});
                         });
        w.Input().DrawLines(c.chained);
        EXPECT_EQ(w.Cursor().Get16(CursorLayout::kRubberShape), 0) << c.chained;
        // At least as many, not equal: the chained case lists three states for four clicks.
        ASSERT_GE(seen.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(seen[i].shape, c.expected[i].shape) << c.chained << " click " << i;
            if (c.expected[i].shape != 0) {
                EXPECT_NEAR(seen[i].anchorX, c.expected[i].anchorX, 1e-6) << c.chained << " click " << i;
                EXPECT_NEAR(seen[i].anchorY, c.expected[i].anchorY, 1e-6) << c.chained << " click " << i;
            }
        }
    }
}

// A compiled macro that supplies points.
class MacroPoints : public tCompiledOperands, public tCompiledPoints {
public:
    // One answer of the macro: the code ReadMacroPoint returns, and the flags and point it fills
    // in.
    struct Code {
        int code, flags;
        double x, y;
    };
    explicit MacroPoints(std::deque<Code> codes) : m_codes(std::move(codes)) {}
    // Points are all this macro has to give, so the other readers return fixed values and leave
    // their arguments alone.
    int ReadString(std::string&) override { return -1; }
    int ReadNumber(double&) override { return -1; }
    int ReadYesNo(bool&) override { return -1; }
    bool TakeKeepDefault() override { return false; }
    bool TakeMessageAnswer() override { return false; }
    // Hands out the queued answers from the front, one a call. Once the queue is empty it returns
    // kCodeAskUser and leaves flags, x and y as they were.
    int ReadMacroPoint(int& flags, double& x, double& y) override {
        if (m_codes.empty())
            return kCodeAskUser;
        // Copied before the pop, which destroys the element; a reference to it would dangle.
        const Code c = m_codes.front();
        m_codes.pop_front();
        flags = c.flags;
        x = c.x;
        y = c.y;
        return c.code;
    }

private:
    std::deque<Code> m_codes;
};

TEST_F(LineCommandTest, CompiledMacroPointsChainLinesAndItsLastPointEndsThem) {
    CCadWindow& w = Window();
    // The flags lead to (10, 10), then (10 + 5, 10 + 0) = (15, 10), then (15, 20), which ends the
    // chain before the empty queue is asked: three points, two lines.
    MacroPoints macro({{295, 1, 10, 10},    // moves the cursor there too
                       {295, 2, 5, 0},      // relative to the cursor
                       {295, 4, 15, 20}});  // the last point
    tMacroState& state = cadMacroState();
    state.CompiledOperands = &macro;
    state.CompiledRunning = 1;
    EXPECT_EQ(w.Input().DrawLines(true), 2);
    state.CompiledRunning = 0;
    // The state holds the address of a local object. It is cleared before the checks, since a
    // failed ASSERT would return and destroy the macro while the state still pointed to it.
    state.CompiledOperands = nullptr;
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectSegment(lines[0], 10, 10, 15, 10);
    ExpectSegment(lines[1], 15, 10, 15, 20);
}

TEST_F(LineCommandTest, CompiledMacroWithoutMorePointsEndsTheCommand) {
    CCadWindow& w = Window();
    // The first answer is a point and the second, code 304, ends the entry. One point alone makes
    // no line, hence the count of 0.
    MacroPoints macro({{295, 0, 0, 0}, {304, 0, 0, 0}});
    tMacroState& state = cadMacroState();
    state.CompiledOperands = &macro;
    state.CompiledRunning = 1;
    EXPECT_EQ(w.Input().DrawLines(true), 0);
    state.CompiledRunning = 0;
    state.CompiledOperands = nullptr;
    EXPECT_TRUE(Lines().empty());
}

}  // namespace

namespace {

// Sets the frame's next command as the host does before running it.
class CommandFeeder : public CWnd {
public:
    // The tiny popup is there to own a timer, whose messages arrive while PickPoint is waiting and
    // the test itself cannot act.
    CommandFeeder(CCadWindow& window, const char* command) : m_window(window), m_command(command) {
        Create(nullptr, "feeder", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 1, nullptr);
    }
    void OnTimer(UINT_PTR) override {
        // A tick that comes before the wait has begun is passed over with the timer left running,
        // so the command is set during the wait.
        if (!cadPointInput().waiting)
            return;
        // Stopped before the command is set, so later ticks cannot set it a second time.
        KillTimer(1);
        m_window.Input().SetPendingCommand(m_command);
        if (m_command[0] == '#')  // a command that runs inside the wait does not end it
            m_window.Engine().ExecuteCommandLine("#DONE");
    }

private:
    CCadWindow& m_window;
    // The pointer is kept and the text is not copied, so it must outlive the feeder, as the string
    // literals passed here do.
    const char* m_command;
};

TEST_F(LineCommandTest, AFrameCommandEndsTheWaitUnlessItRunsInside) {
    CCadWindow& w = Window();
    PromptFrame frame;
    initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
    {
        CommandFeeder feed(w, "ZOOM");
        double x = 0, y = 0;
        // PickPoint returns 1 in both halves of this test, so it is the interrupted value that
        // tells a wait broken by the frame's command (2) from one ended by DONE (0).
        EXPECT_EQ(w.Input().PickPoint("Where", x, y), 1);
        EXPECT_EQ(cadPointInput().interrupted, 2);
    }
    w.CancelInput();  // the frame's command starts: the break is over
    EXPECT_EQ(cadPointInput().interrupted, 0);
    {
        CommandFeeder feed(w, "#ZOOM");
        double x = 0, y = 0;
        EXPECT_EQ(w.Input().PickPoint("Where", x, y), 1);  // ended by DONE, not by the command
        EXPECT_EQ(cadPointInput().interrupted, 0);
    }
    unInitCadAPI();
}

}  // namespace

namespace {

TEST_F(LineCommandTest, PerpendicularAndTangentSnapsCorrectTheLine) {
    CCadWindow& w = Window();
    UnitView();
    // gsSetLine gives the values and gsAddPrim stores them. This line is lines[0], which makes the
    // PTLINE result lines[1].
    w.gsSetLine(-50, 10, 50, 10);
    w.gsAddPrim();
    w.gsSetArc(25, 0, 20, 0, 25, 0, 0, 1, 0);  // a full circle of radius 5 about (20, 0)
    w.gsAddPrim();
    w.Cursor().SetSnapLetter('F');
    // The second point under the perpendicular snap near the line y = 10.
    w.Engine().ExecuteCommandLine("PTLINE [0,0] [&P 3,9] [&F #]");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The foot of the perpendicular from (0, 0) on y = 10 is (0, 10). The typed (3, 9) serves to
    // find the line and is not the end point.
    ExpectSegment(lines[1], 0, 0, 0, 10);
    // The second point under the tangent snap near the circle: the touching point nearer it.
    w.Engine().ExecuteCommandLine("PTLINE [&F 0,0] [&T 19,5] [&F #]");
    lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // From (0, 0) a tangent touches the circle at x = (20 * 20 - 5 * 5) / 20 = 18.75, which is
    // 1.25 from the centre. There are two such points, above and below; the typed (19, 5) takes
    // the upper one.
    EXPECT_NEAR(lines[2].x2, 18.75, 1e-6);
    EXPECT_NEAR(lines[2].y2, std::sqrt(25 - 1.25 * 1.25), 1e-6);
    EXPECT_NEAR(lines[2].x1, 0, 1e-9);
}

TEST_F(LineCommandTest, TangentToALineIsRefusedAndEndsTheChain) {
    CCadWindow& w = Window();
    UnitView();
    w.gsSetLine(-50, 10, 50, 10);
    w.gsAddPrim();
    // The message box is modal and comes up inside the command, so its answer has to be waiting
    // beforehand.
    uiQueueAnswer(IDOK);
    w.Engine().ExecuteCommandLine("LINE [&F 0,0] [&T 3,9] [&F 5,5] [#]");
    EXPECT_EQ(Lines().size(), 1u);  // only the line drawn first
    const auto& records = uiModalRecords();
    // ASSERT rather than EXPECT, because back() on an empty vector is undefined.
    ASSERT_FALSE(records.empty());
    EXPECT_NE(records.back().text.find("Tangent or Perp Snap invalid"), std::string::npos);
    // The chain ended at the &T point, before the later &F was used, so the free snap is put back
    // here.
    w.Cursor().SetSnapLetter('F');
}

}  // namespace
