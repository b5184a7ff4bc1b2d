// Entering a point at an offset from the last point (the scale and rotate
// bars) ends a waiting point input with that point, and so does curve
// entry's completion flag, with the point the mouse stands on.
#include <algorithm>
#include <functional>
#include <vector>

#include "cad/input/cursor.h"
#include "cad/input/input_verbs.h"
#include "cad/input/point_input.h"
#include "window_fixture.h"

namespace {

// Does one thing once a point input waits.
class WaitFeeder : public CWnd {
public:
    explicit WaitFeeder(std::function<void()> act) : m_act(std::move(act)) {
        Create(nullptr, "feeder", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 1, nullptr);
    }
    void OnTimer(UINT_PTR) override {
        if (!cadPointInput().waiting)
            return;
        KillTimer(1);
        m_act();
    }

private:
    std::function<void()> m_act;
};

std::vector<short> g_codes;
void Hook(CCadWindow*, short code, double, double) {
    g_codes.push_back(code);
}

class EnterPointTest : public WindowTest {};

TEST_F(EnterPointTest, OffsetFromTheLastPointEndsTheWait) {
    CCadWindow& w = Window();
    UnitView();
    w.Cursor().SetSnapLetter('F');
    w.Input().SetLastPoint(1000, 2000);
    g_codes.clear();
    w.FunctionHook(Hook);
    WaitFeeder feed([&w] { cadEnterPointAt(300, -500, &w); });
    double x = 0, y = 0;
    EXPECT_EQ(w.Input().PickPoint("Pick", x, y), 0);
    EXPECT_DOUBLE_EQ(x, 1300);
    EXPECT_DOUBLE_EQ(y, 1500);
    EXPECT_DOUBLE_EQ(w.Cursor().X(), 1300);
    EXPECT_DOUBLE_EQ(cadPointInput().lastPoint[0], 1300);  // the entered point is the new last point
    EXPECT_NE(std::find(g_codes.begin(), g_codes.end(), kCodePoint), g_codes.end());
    w.EndFunc();
}

TEST_F(EnterPointTest, CurveEntrysCompletionEndsTheWaitAsAccepted) {
    CCadWindow& w = Window();
    UnitView();
    w.Cursor().SetSnapLetter('F');
    // The point the mouse stands on when curve entry completes.
    WaitFeeder feed([] {
        cadPointInput().currentPoint[0] = 250;
        cadPointInput().currentPoint[1] = 750;
        gCurveEntryDone = 1;
    });
    double x = 0, y = 0;
    EXPECT_EQ(w.Input().PickPoint("Pick", x, y), 0);
    gCurveEntryDone = 0;
    EXPECT_DOUBLE_EQ(x, 250);
    EXPECT_DOUBLE_EQ(y, 750);
    w.EndFunc();
}

}  // namespace
