// The LINE and PTLINE commands driven by typed-ahead points and by clicks.
#include <algorithm>
#include <string>
#include <vector>

#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

struct Segment {
    double x1, y1, x2, y2;
};

// Plays clicks into the window one at a time, each when a point input is
// waiting for it, then ends the input as the DONE key command does.
class ClickFeeder : public CWnd {
public:
    // DrawLines returns only when the entry is over, so the clicks have to come from inside its
    // wait: a timer on a hidden window delivers them with the messages handled there.
    ClickFeeder(CCadWindow& window, std::vector<CPoint> clicks)
        : m_window(window), m_clicks(std::move(clicks)) {
        Create(nullptr, "feeder", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 1, nullptr);
    }
    void OnTimer(UINT_PTR) override {
        // A tick that finds no point input waiting uses up no click; the timer goes on, and a
        // later tick tries again.
        if (!cadPointInput().waiting)
            return;
        // The timer is stopped before the command runs, so that no further tick can send #DONE a
        // second time.
        if (m_next == m_clicks.size()) {
            KillTimer(1);
            m_window.Engine().ExecuteCommandLine("#DONE");
            return;
        }
        // m_next moves on before the messages go out: SendMessage returns only after the window
        // has handled them, and a tick arriving meanwhile would otherwise play the same click
        // again.
        const CPoint p = m_clicks[m_next++];
        const LPARAM at = MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
        m_window.SendMessage(WM_MOUSEMOVE, 0, at);
        m_window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        m_window.SendMessage(WM_LBUTTONUP, 0, at);
    }

private:
    CCadWindow& m_window;
    std::vector<CPoint> m_clicks;
    std::size_t m_next = 0;
};

// The host's frame: notes the prompts the window shows.
class PromptFrame : public CWnd {
public:
    PromptFrame() { Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // wParam carries the prompt as a text pointer, so the text is copied at once and does not
        // depend on the sender keeping it.
        if (message == kCadPromptMessage)
            prompts.emplace_back(reinterpret_cast<const char*>(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::string> prompts;
};

class LineCommandTest : public WindowTest {
public:
    // The lines of the drawing in world units, in stored order.
    std::vector<Segment> Lines() {
        CCadWindow& w = Window();
        std::vector<Segment> out;
        const long handle = w.gsGetListHandle(3, -1, 0, 0, 0, 0, 0, 0, 0);
        // A result of 0 or less ends the walk. Type 3 is the line, the only kind gsGetLine is
        // called for here, and the handle is freed after the last step.
        for (int type; (type = w.gsGetNextPrim(handle)) > 0;) {
            if (type != 3)
                continue;
            Segment s;
            w.gsGetLine(s.x1, s.y1, s.x2, s.y2);
            out.push_back(s);
        }
        w.gsFreeListHandle(handle);
        return out;
    }
};

void ExpectSegment(const Segment& s, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(s.x1, x1, 1e-6);
    EXPECT_NEAR(s.y1, y1, 1e-6);
    EXPECT_NEAR(s.x2, x2, 1e-6);
    EXPECT_NEAR(s.y2, y2, 1e-6);
}

TEST_F(LineCommandTest, TypedPointsChainLinesUntilTheEndMarker) {
    CCadWindow& w = Window();
    // Three points give two lines because each end is the next start. A blank separates
    // coordinates as well as a comma does.
    w.Engine().ExecuteCommandLine("LINE [0,0] [100,0] [100 50] [#]");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectSegment(lines[0], 0, 0, 100, 0);
    ExpectSegment(lines[1], 100, 0, 100, 50);
}

TEST_F(LineCommandTest, SingleLinesTakeANewFirstPointEachTime) {
    // The four points pair up as (0,0)-(10,0) and (20,0)-(30,5); LINE would chain them into three
    // lines.
    Window().Engine().ExecuteCommandLine("PTLINE [0,0] [10,0] [20,0] [30,5] [#]");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectSegment(lines[0], 0, 0, 10, 0);
    ExpectSegment(lines[1], 20, 0, 30, 5);
}

TEST_F(LineCommandTest, PointMarkedLastEndsTheChainAfterIt) {
    // With the mark inside the brackets the point itself still counts, so one line is stored and
    // no separate [#] is needed.
    Window().Engine().ExecuteCommandLine("LINE [5,5] [#15,5]");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    ExpectSegment(lines[0], 5, 5, 15, 5);
}

TEST_F(LineCommandTest, RelativePointsMoveFromTheCursor) {
    // The second point is an offset from the first: (10,10) plus (5,0) gives (15,10).
    Window().Engine().ExecuteCommandLine("LINE [%10,10] [@5,0] [#]");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    ExpectSegment(lines[0], 10, 10, 15, 10);
}

TEST_F(LineCommandTest, ClicksAddLinesAndTheEndSnapJumpsToTheNearestEnd) {
    CCadWindow& w = Window();
    // The view puts the drawing's origin at pixel (200, 150), one unit to a pixel with y upwards,
    // so a click at pixel (253, 128) is the point (53, 22).
    UnitView();
    w.Engine().ExecuteCommandLine("LINE [50,20] [80,20] [#]");
    PromptFrame frame;
    initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
    w.Cursor().SetSnapLetter('J');
    ClickFeeder feed(w, {CPoint(200 + 53, 150 - 22),    // 3 pixels beside the end (50, 20)
                         CPoint(200 - 40, 150 - 30),    // no end near: asked again
                         CPoint(200 + 81, 150 - 19)});  // beside (80, 20)
    // The answer is the number of lines added. The middle click finds no end and adds nothing, so
    // three clicks make one line, stored after the typed one.
    EXPECT_EQ(w.Input().DrawLines(true), 1);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectSegment(lines[1], 50, 20, 80, 20);
    unInitCadAPI();
    const std::vector<std::string> expected = {"Enter first point of line", "Enter next point of line",
                                               "Enter next point of line (No snap found, Try again.)"};
    for (const std::string& prompt : expected)
        EXPECT_NE(std::find(frame.prompts.begin(), frame.prompts.end(), prompt), frame.prompts.end())
            << prompt;
}

TEST_F(LineCommandTest, FreeClicksLandWhereTheMouseIs) {
    CCadWindow& w = Window();
    UnitView();
    // With 'F' the points stay where they were clicked: pixel (250, 50) becomes (250 - 200, 150 -
    // 50) = (50, 100), and three clicks chain into two lines.
    w.Cursor().SetSnapLetter('F');
    ClickFeeder feed(w, {CPoint(200, 150), CPoint(250, 100), CPoint(250, 50)});
    EXPECT_EQ(w.Input().DrawLines(true), 2);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // A pixel's top left corner is its drawing position.
    ExpectSegment(lines[0], 0, 0, 50, 50);
    ExpectSegment(lines[1], 50, 50, 50, 100);
}

}  // namespace
