// The pump of long loops and waits, and the Escape test they poll.

#include <chrono>

#include <gtest/gtest.h>

#include "map/database/map_pump_messages.h"
#include "map/database/map_state.h"
#include "platform/ui/dialog.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

constexpr UINT kNote = WM_USER + 11;

// A window that counts the kNote messages reaching it, which shows whether the pump delivered what
// was posted.
class tCountingDlg : public CDialog {
public:
    tCountingDlg() : CDialog(Template()) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kNote)
            ++received;
        return CDialog::WindowProc(message, wParam, lParam);
    }
    int received = 0;

private:
    // Static, so the reference handed to the base class stays valid after the constructor returns.
    static const DlgTemplate& Template() {
        static const DlgTemplate table{2403, "Wait", {{-1, DlgKind::Static, "Waiting", nullptr, 7, 7, 60, 8}}, 80, 30};
        return table;
    }
};

TEST(MapPumpMessages, RunsWhatWaitsUntilTheTimeIsUp) {
    tCountingDlg window;
    ASSERT_TRUE(window.Create(nullptr));
    // Posting only queues the message; the count rises once the pump dispatches it.
    PostMessage(window.GetSafeHwnd(), kNote, 0, 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(mapPumpMessages(120), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(120));
    EXPECT_EQ(window.received, 1);
    PostMessage(window.GetSafeHwnd(), kNote, 0, 0);
    // Even with no time to wait, what is already queued gets delivered.
    EXPECT_EQ(mapPumpMessages(0), 1);
    EXPECT_EQ(window.received, 2);
    window.DestroyWindow();
}

class MapEscape : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The escape check reads the abort flag through this pointer, so it is set once the window
        // exists and reset before the base class tears it down.
        mapState().cad = &Window();
    }
    void TearDown() override {
        mapState().cad = nullptr;
        WindowTest::TearDown();
    }
};

// The second argument asks for the window's flag to be cleared after reading. The stop itself is
// remembered in the caller's variable, so the answer stays 1 when the flag is gone.
TEST_F(MapEscape, StopsOnTheCadWindowsAbortAndStaysStopped) {
    int stopped = 0;
    EXPECT_EQ(mapCheckEscape(stopped, 1), 0);
    Window().SetAbortFlag(true);
    EXPECT_EQ(mapCheckEscape(stopped, 0), 1);
    EXPECT_TRUE(Window().GetAbortFlag());  // not cleared without clear
    EXPECT_EQ(mapCheckEscape(stopped, 1), 1);
    EXPECT_FALSE(Window().GetAbortFlag());
    // Once stopped, a loop stays stopped.
    EXPECT_EQ(mapCheckEscape(stopped, 1), 1);
    // A new variable carries no earlier stop, so 0 here proves that the flag was really cleared.
    int fresh = 0;
    EXPECT_EQ(mapCheckEscape(fresh, 1), 0);
}

}  // namespace
