// Entering a point at an offset from the last point (the scale and rotate
// bars) ends a waiting point input with that point.
#include <algorithm>
#include <vector>

#include "cad/input/cursor.h"
#include "cad/input/input_verbs.h"
#include "cad/input/point_input.h"
#include "window_fixture.h"

namespace {

// Enters one offset point when a point input waits for it.
class OffsetFeeder : public CWnd {
public:
    OffsetFeeder(CCadWindow& window, double dx, double dy) : m_window(window), m_dx(dx), m_dy(dy) {
        Create(nullptr, "feeder", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 1, nullptr);
    }
    void OnTimer(UINT_PTR) override {
        if (!cadPointInput().waiting)
            return;
        KillTimer(1);
        cadEnterPointAt(m_dx, m_dy, &m_window);
    }

private:
    CCadWindow& m_window;
    double m_dx, m_dy;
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
    OffsetFeeder feed(w, 300, -500);
    double x = 0, y = 0;
    EXPECT_EQ(w.Input().PickPoint("Pick", x, y), 0);
    EXPECT_DOUBLE_EQ(x, 1300);
    EXPECT_DOUBLE_EQ(y, 1500);
    EXPECT_DOUBLE_EQ(w.Cursor().X(), 1300);
    EXPECT_DOUBLE_EQ(cadPointInput().lastPoint[0], 1300);  // the entered point is the new last point
    EXPECT_NE(std::find(g_codes.begin(), g_codes.end(), kCodePoint), g_codes.end());
    w.EndFunc();
}

}  // namespace
